// The cheque lists of a bank account: the cheque issue register and the post-dated cheques in
// hand and issued (rows, currency run totals, bank stepping and prints).
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "data/recordset.h"
#include "receivables/core/cheques.h"
#include "receivables/frmchqissregister.h"
#include "receivables/frmchqtodeposit.h"
#include "receivables/frmpdcinhand.h"
#include "receivablesfixture.h"
#include "ui/reportview.h"

namespace {

class Cheques : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    testenv::setToday(asOn);
    Account("#A", "Anand Traders", "BL023");
    Account("#B", "Bose & Co", "BL023");
    // "Rent" (RENT) is an account every company is delivered with.
  }
  // Only our own banks (a new company comes with one).
  static void NoBanks() { gDb->exsql("delete from accmst where grpid = 'BA021' and accid <> 'CASHAC'"); }
  void Banks() {
    NoBanks();
    Account("B1", "State Bank", "BA021");
    Account("B0", "Axis Bank", "BA021");  // second in the table's order though first by name
  }
  // A payment from `money` with the debited lines (account, amount, cheque number).
  static long long Pay(const QString& money, const QDate& date,
                       const std::vector<std::tuple<QString, double, QString>>& lines,
                       const QString& vtype = "PAYMENTS") {
    const long long vno = Voucher(vtype, "", date, std::get<0>(lines.front()));
    double total = 0;
    int srno = 1;
    for (const auto& [accid, amount, cheque] : lines) {
      Line(vno, srno, accid, amount, 0);
      gDb->exsql("update ldgr set chqno = ? where vno = ? and srno = ?", {cheque, vno, srno});
      total += amount;
      ++srno;
    }
    Line(vno, srno, money, 0, total);
    return vno;
  }
  static QStringList GridRows(const ReportView& g) {
    QStringList rows;
    if (!g.Visible()) return rows;
    for (int r = 1; r <= g.dataRowCount(); ++r)
      rows << QStringList({g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3), g.TextMatrix(r, 4)}).join('|');
    return rows;
  }
};

// Guards which lines are cheques issued from the bank: every debited line of its payments in
// the period (both ends), by cheque number; not cash payments, receipts into the bank, another
// bank's payments, the bank's own line, or payments outside the period.
TEST_F(Cheques, IssueRegisterRows) {
  Banks();
  Pay("B1", {2024, 3, 1}, {{"#B", 300, "000102"}, {"RENT", 50, "000101"}});
  Pay("B1", {2024, 2, 15}, {{"#A", 200, "000103"}});
  Pay("B1", {2024, 2, 14}, {{"#A", 999, "000090"}});  // before the period
  Pay("B1", {2024, 3, 16}, {{"#A", 999, "000091"}});  // after it
  Pay(kCash, {2024, 3, 2}, {{"#A", 999, "000092"}});
  Pay("B0", {2024, 3, 3}, {{"#A", 999, "000093"}});
  const long long receipt = Voucher("RECEIPT", "", {2024, 3, 4}, "#A");
  Line(receipt, 1, "B1", 999, 0);
  Line(receipt, 2, "#A", 0, 999);

  const BoundSql q = ChequeIssuesSql("B1", gFromDate, gToDate);
  const Recordset rs = gDb->openrset(q.text, q.params);
  QStringList rows;
  for (int r = 0; r < rs.recordCount(); ++r)
    rows << QString("%1|%2|%3|%4")
                .arg(rs.at(r, 0).toDate().toString("dd/MM/yyyy"), rs.at(r, 1).toString(), rs.at(r, 2).toString())
                .arg(rs.at(r, 3).toDouble(), 0, 'f', 2);
  EXPECT_EQ(rows, QStringList({"01/03/2024|000101|Rent|50.00", "01/03/2024|000102|Bose & Co|300.00",
                               "15/02/2024|000103|Anand Traders|200.00"}));
}

// Guards the screen: the first bank of the table opens, Previous/Next step and stop at the
// ends, the Option menu picks a bank, a period chosen again unchanged keeps the list, and the
// print carries the bank, the period and the total.
TEST_F(Cheques, IssueRegisterScreen) {
  Banks();
  Pay("B1", {2024, 3, 1}, {{"#B", 300, "000102"}, {"RENT", 50, "000101"}});
  Pay("B0", {2024, 3, 3}, {{"#A", 125.5, "000777"}});

  auto* screen = new frmchqissregister;
  screen->show();
  ReportView& g = *screen->grid();
  EXPECT_EQ(screen->windowTitle(), "Cheque Issue Register of  State Bank15/02/2024 To 15/03/2024");
  EXPECT_EQ(Headings(g), QStringList({"Date", "Cheque No", "A/c Name", "Amount"}));
  EXPECT_EQ(GridRows(g), QStringList({"01/03/2024|000101|Rent|50.00", "01/03/2024|000102|Bose & Co|300.00"}));
  EXPECT_DOUBLE_EQ(g.ColumnTotal(4), 350);

  screen->tool("NEXT")->trigger();
  EXPECT_EQ(screen->windowTitle(), "Cheque Issue Register of Axis Bank15/02/2024 To 15/03/2024");
  EXPECT_EQ(GridRows(g), QStringList({"03/03/2024|000777|Anand Traders|125.50"}));
  EXPECT_FALSE(screen->tool("NEXT")->isEnabled());
  screen->tool("PREVIOUS")->trigger();
  EXPECT_TRUE(screen->tool("NEXT")->isEnabled());
  EXPECT_FALSE(screen->tool("PREVIOUS")->isEnabled());
  EXPECT_EQ(Column(g, 2), QStringList({"000101", "000102"}));

  ASSERT_NE(screen->toolEntry("OPTION", "B0"), nullptr);
  screen->toolEntry("OPTION", "B0")->trigger();
  EXPECT_TRUE(screen->tool("PREVIOUS")->isEnabled());
  EXPECT_EQ(Column(g, 2), QStringList({"000777"}));

  // The same period again: nothing is listed anew (a new payment stays unseen).
  Pay("B0", {2024, 3, 4}, {{"#A", 10, "000778"}});
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>("cmddate(0)")->click();
  });
  screen->tool("DATE")->trigger();
  EXPECT_EQ(Column(g, 2), QStringList({"000777"}));

  screen->tool("PRINT")->trigger();
  const QString printed = Printed("ChqIssRegister");
  EXPECT_TRUE(printed.contains("Cheque Issue Register Of Axis Bank")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("From 15/02/2024 To 15/03/2024")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("03/03/2024 000777 Anand Traders 125.50")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Total 125.50")) << printed.toStdString();
}

// Guards the screen without any bank account: the message, and nothing listed.
TEST_F(Cheques, IssueRegisterWithoutBank) {
  NoBanks();
  auto* screen = new frmchqissregister;
  screen->show();
  EXPECT_TRUE(messages().saw(" No Bank Name Found For Cheque Issue Register "));
  EXPECT_FALSE(screen->grid()->Visible());
}

// Guards the run totals per currency: a total where the next row's currency differs and on
// the last row, so A, A, B, A totals on rows 2, 3 and 4; without names only the grand total.
TEST_F(Cheques, CurrencyRunTotals) {
  struct Case {
    std::vector<std::pair<double, QString>> rows;
    std::vector<QString> cells;
  };
  const std::vector<Case> cases = {
      {{{10, "A"}, {20.5, "A"}, {5, "B"}, {1, "A"}}, {"", "A 30.50", "B 5.00", "A 1.00"}},
      {{{0.1, ""}, {0.2, ""}, {0.3, ""}}, {"", "", " 0.60"}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CurrencyRunTotals(c.rows), c.cells);
}

// Guards which cheques are post-dated: receipts into the bank dated after today (tomorrow yes,
// today no, after 01/01/3000 no), their party lines' credits, two party lines as two rows,
// never the bank's own line; issued are the payments' debited lines; other banks never.
TEST_F(Cheques, PostDatedRows) {
  Banks();
  auto receipt = [](const QDate& date, const std::vector<std::pair<QString, double>>& parties, const QString& bank) {
    const long long vno = Voucher("RECEIPT", "", date, parties.front().first);
    double total = 0;
    int srno = 1;
    for (const auto& [accid, amount] : parties) {
      Line(vno, srno, accid, 0, amount);
      gDb->exsql("update ldgr set chqno = ? where vno = ? and srno = ?", {QString("R%1").arg(vno * 10 + srno), vno, srno});
      total += amount;
      ++srno;
    }
    Line(vno, srno, bank, total, 0);
    return vno;
  };
  receipt(asOn, {{"#A", 111}}, "B1");  // today
  const long long tomorrow = receipt(asOn.addDays(1), {{"#A", 100}, {"#B", 50}}, "B1");
  receipt({3000, 1, 2}, {{"#A", 111}}, "B1");
  receipt(asOn.addDays(2), {{"#A", 111}}, "B0");
  Pay("B1", asOn.addDays(3), {{"#B", 70, "P1"}});
  gDb->exsql("update masvoucher set currname = 'USD' where vno = ?", {tomorrow});

  auto rows = [](const BoundSql& q) {
    const Recordset rs = gDb->openrset(q.text, q.params);
    QStringList out;
    for (int r = 0; r < rs.recordCount(); ++r)
      out << QString("%1|%2|%3|%4|%5")
                 .arg(rs.at(r, 0).toDate().toString("dd/MM/yyyy"), rs.at(r, 1).toString(), rs.at(r, 2).toString())
                 .arg(rs.at(r, 3).toDouble(), 0, 'f', 2)
                 .arg(rs.at(r, 5).toString());
    return out;
  };
  const QString r1 = QString("R%1").arg(tomorrow * 10 + 1), r2 = QString("R%1").arg(tomorrow * 10 + 2);
  EXPECT_EQ(rows(PostDatedChequesSql("B1", true, asOn)),
            QStringList({"16/03/2024|Anand Traders|" + r1 + "|100.00|USD", "16/03/2024|Bose & Co|" + r2 + "|50.00|USD"}));
  EXPECT_EQ(rows(PostDatedChequesSql("B1", false, asOn)), QStringList({"18/03/2024|Bose & Co|P1|70.00|"}));
}

// Guards the post-dated cheques screen: caption with the bank and today's period, amounts with
// their currency, run totals, Next stopping at the last bank, the issued mode, and the print.
TEST_F(Cheques, PostDatedScreen) {
  Banks();
  Pay("B1", asOn.addDays(1), {{"#A", 40, "P1"}});
  Pay("B1", asOn.addDays(2), {{"#B", 60, "P2"}});
  Pay("B0", asOn.addDays(2), {{"#B", 5, "P3"}});

  auto* screen = new frmpdcinhand({{"Status", "ISSUE"}});
  screen->show();
  ReportView& g = *screen->grid();
  EXPECT_EQ(screen->windowTitle(), "PDC Issued State Bank 15/03/2024 To 15/03/2024");
  EXPECT_EQ(Headings(g), QStringList({"Date", "Party", "ChqNo", "Amount", "Total"}));
  EXPECT_EQ(Column(g, 4), QStringList({"40.00 ", "60.00 "}));
  EXPECT_EQ(Column(g, 5), QStringList({"", " 100.00"}));

  screen->tool("NEXT")->trigger();
  EXPECT_EQ(Column(g, 3), QStringList({"P3"}));
  EXPECT_FALSE(screen->tool("NEXT")->isEnabled());
  screen->tool("NEXT")->trigger();
  EXPECT_EQ(Column(g, 3), QStringList({"P3"}));
  screen->tool("PREVIOUS")->trigger();
  EXPECT_TRUE(screen->tool("NEXT")->isEnabled());
  EXPECT_EQ(Column(g, 3), QStringList({"P1", "P2"}));

  screen->tool("PRINT")->trigger();
  const QString printed = Printed("PDCInHand");
  EXPECT_TRUE(printed.contains("PDC Issued State Bank 15/03/2024 To 15/03/2024 Report")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("17/03/2024 Bose & Co P2 60.00 100.00")) << printed.toStdString();

  auto* inHand = new frmpdcinhand({{"Status", "INHAND"}});
  inHand->show();
  EXPECT_FALSE(inHand->grid()->Visible());  // no receipt dated after today
}

// Guards the deposit list: receipts into the chosen bank on either end date listed (two party
// lines two cheques), other banks, cash and payments never; unticking leaves a cheque out of the
// print but not the total; Save ticks it again; Deselect All prints an empty list; leaving with
// unticked lines asks first and No keeps the screen.
TEST_F(Cheques, DepositScreen) {
  Banks();
  auto receipt = [](const QDate& date, const std::vector<std::pair<QString, double>>& parties, const QString& bank) {
    const long long vno = Voucher("RECEIPT", "", date, parties.front().first);
    double total = 0;
    int srno = 1;
    for (const auto& [accid, amount] : parties) {
      Line(vno, srno++, accid, 0, amount, "chq of " + accid);
      total += amount;
    }
    Line(vno, srno, bank, total, 0);
  };
  receipt({2024, 3, 1}, {{"#A", 100}, {"#B", 50}}, "B1");
  receipt({2024, 3, 15}, {{"#B", 25}}, "B1");
  receipt({2024, 3, 2}, {{"#A", 999}}, "B0");
  receipt({2024, 3, 2}, {{"#A", 999}}, kCash);
  receipt({2024, 2, 29}, {{"#A", 999}}, "B1");
  Pay("B1", {2024, 3, 3}, {{"#A", 999, "P1"}});

  auto* screen = new frmchqtodeposit;
  screen->show();
  auto* list = screen->findChild<QTreeWidget*>("lviewbk");
  EXPECT_EQ(list->topLevelItemCount(), 0);  // no bank chosen yet
  screen->findChild<QDateEdit*>("dtpbdt(0)")->setDate({2024, 3, 1});
  auto* bank = screen->findChild<QComboBox*>("dbcbobank");
  bank->setCurrentIndex(bank->findData("B1"));
  emit bank->activated(bank->currentIndex());
  auto names = [list] {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      out << list->topLevelItem(i)->text(0) + "|" + list->topLevelItem(i)->text(3) +
                 (list->topLevelItem(i)->checkState(0) == Qt::Checked ? "|x" : "|");
    return out;
  };
  EXPECT_EQ(names(), QStringList({"Anand Traders|100.00|x", "Bose & Co|50.00|x", "Bose & Co|25.00|x"}));
  auto* total = screen->findChild<QLineEdit*>("txtTotal");
  EXPECT_EQ(total->text(), " 175.00");

  list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(total->text(), " 175.00");
  screen->tool("PRINT")->trigger();
  QString printed = Printed("ChqToDeposit");
  EXPECT_TRUE(printed.contains("Cheques To Deposit")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("01/03/2024 Bose & Co chq of #B 50.00")) << printed.toStdString();
  EXPECT_FALSE(printed.contains("Anand Traders")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("75.00")) << printed.toStdString();

  messages().answer(MsgAnswer::No);
  screen->tool("EXIT")->trigger();
  EXPECT_TRUE(messages().saw("Do You Want To Exit Without Save  ?"));
  EXPECT_TRUE(screen->isVisible());
  screen->tool("SAVE")->trigger();
  EXPECT_EQ(names().first(), "Anand Traders|100.00|x");

  screen->toolEntry("OPTION", "DALL")->trigger();
  ForgetPrints();
  screen->tool("PRINT")->trigger();
  printed = Printed("ChqToDeposit");
  EXPECT_FALSE(printed.contains("Bose")) << printed.toStdString();
}

}  // namespace
