// The statement of account on screen: the three ledger kinds as row tables (opening row or
// none, running balances, marks, closing labels), walking the accounts, picking one, the monthly
// summary, the period and branch choices, a voucher's items, Update Party and the openers.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/appscreens.h"
#include "books/frmledger.h"
#include "ledgerfixture.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"

namespace {

class Ledger : public LedgerTest {
 protected:
  static void key(frmledger* screen, int k) { QTest::keyClick(screen, static_cast<Qt::Key>(k)); }
  static QString label(const frmledger* screen, const char* name) { return screen->findChild<QLabel*>(name)->text(); }
  static bool enabled(const frmledger* screen, const char* tool) { return screen->tool(tool)->isEnabled(); }

  // The visible rows as "date|particulars|lf|debit|credit|balance".
  static QStringList Rows(const frmledger* screen) {
    QStringList rows;
    const ReportView& g = *screen->grid();
    if (!g.gridShown()) return rows;
    for (int r = 1; r <= g.dataRowCount(); ++r) {
      QStringList cells;
      for (int c = kStmtDate; c <= kStmtBalance; ++c) cells << g.TextMatrix(r, c);
      rows << cells.join('|');
    }
    return rows;
  }
  // The month rows as "month|first|second".
  static QStringList Months(const frmledger* screen) {
    QStringList rows;
    const ReportView& g = *screen->grid();
    for (int r = 1; r <= g.dataRowCount(); ++r)
      rows << QStringList{g.TextMatrix(r, kSumMonth), g.TextMatrix(r, kSumFirst), g.TextMatrix(r, kSumSecond)}.join('|');
    return rows;
  }
  static void setPeriod(frmledger* screen, QDate from, QDate to) {
    QTimer::singleShot(0, [from, to] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      dialog->findChild<QDateEdit*>("dtpicker(0)")->setDate(from);
      dialog->findChild<QDateEdit*>("dtpicker(1)")->setDate(to);
      dialog->findChild<QPushButton*>("cmddate(0)")->click();
    });
    key(screen, Qt::Key_F4);
  }
};

// Guards the three kinds' statements as the user reads them: the opening row only for an
// opening that is not nil (a credit opening under Credit with " CR"), lines by date with the
// running balance, "S" and "P" marks only on SALE and PAYMENTS lines, nil lines left out, the
// totals with the opening, the closing label, the caption; and a statement with nothing to show.
TEST_F(Ledger, EachKindShowsItsStatement) {
  struct Case {
    QString repType, accid, caption;
    QStringList rows;
    QString closing;
    double debit, credit;
  };
  const std::vector<Case> cases = {
      {"CL", kAnand, "Customer Ledger - 05/03/2024 To 15/03/2024",
       {"05/03/2024|Opening Balance||1000.00||1000.00", "05/03/2024|Rate difference||0.00|40.00|960.00",
        "10/03/2024|Bill S-1|S|1000.00|0.00|1960.00", "10/03/2024|Freight on S-1|S|40.00|0.00|2000.00",
        "12/03/2024|Cash received||0.00|2500.00|500.00 CR", "14/03/2024|Service bill||300.00|0.00|200.00 CR",
        "15/03/2024|Refund|P|100.00|0.00|100.00 CR"},
       "Balance:100.00 Cr", 2440, 2540},
      {"SP", kRao, "Supplier Ledger - 05/03/2024 To 15/03/2024",
       {"05/03/2024|Opening Balance|||1500.00|1500.00 CR", "11/03/2024|Bill 9||0.00|2000.00|3500.00 CR",
        "13/03/2024|Paid|P|3500.00|0.00|0.00"},
       "Balance:0.0 /-", 3500, 3500},
      {"GL", "RENT", "Statement of Account - 05/03/2024 To 15/03/2024",
       {"08/03/2024|March rent||500.00|0.00|500.00"}, "Balance:500.00 Dr", 500, 0},
      {"CL", kBose, "Customer Ledger - 05/03/2024 To 15/03/2024", {}, "Balance:0.0 /-", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.repType + " " + c.accid).toStdString());
    frmledger* screen = open(c.repType);
    EXPECT_EQ(screen->windowTitle(), c.caption);
    screen->ShowAccount(c.accid);
    EXPECT_EQ(label(screen, "lblAccount"), LedgerAccountName(c.accid));
    EXPECT_EQ(Rows(screen), c.rows);
    EXPECT_EQ(screen->grid()->gridShown(), !c.rows.isEmpty());
    EXPECT_EQ(label(screen, "Label3"), c.closing);
    if (!c.rows.isEmpty()) {
      EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(kStmtDebit), c.debit);
      EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(kStmtCredit), c.credit);
      EXPECT_EQ(ReportTest::Headings(*screen->grid()),
                (QStringList{"Date", "Particulars", "LF", "Debit", "Credit", "Balance"}));
      EXPECT_GE(screen->grid()->ColWidth(kStmtParticulars), 3700);  // and what the window leaves
    }
    delete screen;
  }
}

// Guards walking the list: the first account by name shows at opening, PageUp (Next) and
// PageDown (Previous) move and switch each other on, each end switches its own button off, and a
// list of one account only switches Previous on.
TEST_F(Ledger, PreviousAndNextWalkTheKindsAccounts) {
  frmledger* screen = open("CL");
  EXPECT_EQ(label(screen, "lblAccount"), "Anand Traders");
  EXPECT_FALSE(enabled(screen, "Previous"));
  EXPECT_TRUE(enabled(screen, "Next"));
  key(screen, Qt::Key_PageUp);
  EXPECT_EQ(label(screen, "lblAccount"), "Bose Stores");
  EXPECT_FALSE(screen->grid()->gridShown());
  EXPECT_TRUE(enabled(screen, "Previous"));
  key(screen, Qt::Key_PageDown);
  EXPECT_EQ(label(screen, "lblAccount"), "Anand Traders");
  EXPECT_FALSE(enabled(screen, "Previous"));
  EXPECT_EQ(Rows(screen).size(), 7);
  for (int i = 0; i < 4; ++i) key(screen, Qt::Key_PageUp);
  EXPECT_EQ(label(screen, "lblAccount"), "Zenith Traders");
  EXPECT_FALSE(enabled(screen, "Next"));
  EXPECT_EQ(Rows(screen), (QStringList{"13/03/2024|Bill S-3|S|60.00|0.00|60.00"}));
  key(screen, Qt::Key_PageUp);  // switched off: nothing moves
  EXPECT_EQ(label(screen, "lblAccount"), "Zenith Traders");
  delete screen;

  gDb->exsql("delete from accmst where accid = 'CPURC'");
  screen = open("SP");
  EXPECT_EQ(label(screen, "lblAccount"), "Rao Mills");
  EXPECT_TRUE(enabled(screen, "Next"));
  screen->tool("Next")->trigger();
  EXPECT_EQ(label(screen, "lblAccount"), "Rao Mills");
  EXPECT_TRUE(enabled(screen, "Previous"));
  EXPECT_EQ(Rows(screen).size(), 3);
}

// Guards a pick through the account picker: any account shows (a cash account in the general
// ledger too), Previous and Next go off until All (F3) lists the kind again from its first.
TEST_F(Ledger, PickedAccountAndAll) {
  frmledger* screen = open("GL");
  screen->setLookupLabel("lblAcc", "CASHAC", "Cash");
  screen->HLP();
  EXPECT_TRUE(screen->accountPicked());
  EXPECT_EQ(label(screen, "lblAccount"), "Cash");
  EXPECT_FALSE(enabled(screen, "Previous"));
  EXPECT_FALSE(enabled(screen, "Next"));
  EXPECT_EQ(Rows(screen).first(), "05/03/2024|Opening Balance||500.00||500.00");
  key(screen, Qt::Key_F3);
  EXPECT_FALSE(screen->accountPicked());
  EXPECT_TRUE(enabled(screen, "Next"));
  EXPECT_EQ(screen->currentAccount(), LedgerAccountList(LedgerKindFor("GL")).front().accid);
}

// Guards the monthly summary: F9 switches it on and off, Print goes off while it is down (F6
// still prints the statement), each kind's captions and column order, months in date order
// across the year, and the summary following the account through Next.
TEST_F(Ledger, MonthlySummaryByKind) {
  const long long april = Voucher("SALE", "S-A", QDate(2023, 4, 20), kAnand, "B1");
  Line(april, 1, kAnand, 100, 0, "April bill");
  frmledger* screen = open("CL");
  setPeriod(screen, QDate(2023, 4, 1), QDate(2024, 3, 31));
  EXPECT_EQ(screen->windowTitle(), "Statement of Account 01/04/2023 To 31/03/2024");
  key(screen, Qt::Key_F9);
  EXPECT_TRUE(screen->tool("SUMMARY")->isChecked());
  EXPECT_TRUE(screen->findChild<QCheckBox*>("chkMonthly")->isChecked());
  EXPECT_FALSE(enabled(screen, "PRINT"));
  EXPECT_EQ(ReportTest::Headings(*screen->grid()), (QStringList{"Month", "Sale", "Receipt"}));
  EXPECT_EQ(Months(screen), (QStringList{"April 2023|100.00|", "February 2024|800.00|", "March 2024|2514.00|3115.00"}));
  EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(kSumFirst), 3414);
  key(screen, Qt::Key_PageUp);  // Bose Stores: no lines, no summary
  EXPECT_FALSE(screen->grid()->gridShown());
  answerPrintAll(0);  // no account picked: the print-all dialog, "Selective"
  key(screen, Qt::Key_F6);
  EXPECT_TRUE(Printed("ledger").contains("Statement of Account - Bose Stores"));
  key(screen, Qt::Key_F9);
  EXPECT_TRUE(enabled(screen, "PRINT"));
  EXPECT_FALSE(screen->grid()->gridShown());
  delete screen;

  for (const auto& [repType, accid, headings] :
       std::vector<std::tuple<QString, QString, QStringList>>{{"SP", kRao, {"Month", "Purchase", "Paid"}},
                                                              {"GL", "RENT", {"Month", "Debit", "Credit"}}}) {
    screen = open(repType);
    screen->ShowAccount(accid);
    key(screen, Qt::Key_F9);
    EXPECT_EQ(ReportTest::Headings(*screen->grid()), headings);
    EXPECT_GE(screen->grid()->ColWidth(kSumMonth), 3650);  // and what the window leaves
    delete screen;
  }
}

// Guards the period and branch choices: a period kept as it was changes nothing, a new one shows
// the same account again, and a branch limits the opening, the lines and the closing label.
TEST_F(Ledger, PeriodAndBranch) {
  gBranchOn = true;
  frmledger* screen = open("CL");
  setPeriod(screen, QDate(2024, 3, 5), QDate(2024, 3, 15));
  EXPECT_EQ(screen->windowTitle(), "Customer Ledger - 05/03/2024 To 15/03/2024");
  setPeriod(screen, QDate(2024, 3, 10), QDate(2024, 3, 12));
  EXPECT_EQ(Rows(screen), (QStringList{"10/03/2024|Opening Balance||960.00||960.00",
                                       "10/03/2024|Bill S-1|S|1000.00|0.00|1960.00",
                                       "10/03/2024|Freight on S-1|S|40.00|0.00|2000.00",
                                       "12/03/2024|Cash received||0.00|2500.00|500.00 CR"}));
  EXPECT_EQ(label(screen, "Label3"), "Balance:500.00 Cr");
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* list = dialog->findChild<QTreeWidget*>("ListView");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      list->topLevelItem(i)->setCheckState(0, list->topLevelItem(i)->text(1) == "B1" ? Qt::Checked : Qt::Unchecked);
    dialog->findChild<QPushButton*>("CmdGo")->click();
  });
  key(screen, Qt::Key_F5);
  EXPECT_EQ(Rows(screen), (QStringList{"10/03/2024|Opening Balance||800.00||800.00",
                                       "10/03/2024|Bill S-1|S|1000.00|0.00|1800.00",
                                       "10/03/2024|Freight on S-1|S|40.00|0.00|1840.00"}));
  EXPECT_EQ(label(screen, "Label3"), "Balance:1840.00 Dr");
}

// Guards the item grid: a click on a line of a voucher with stock lines lists them, a line of a
// voucher without any and the opening row hide it.
TEST_F(Ledger, ClickedVoucherShowsItsItems) {
  frmledger* screen = open("CL");
  auto* items = screen->findChild<ReportView*>("ProductView");
  auto click = [&](int row) {
    screen->grid()->setRow(row);
    emit screen->grid()->Click();
  };
  click(3);  // Bill S-1
  ASSERT_TRUE(items->gridShown());
  EXPECT_EQ(ReportTest::Column(*items, kItemProduct), (QStringList{"Bolt 10mm", "Nut 10mm"}));
  EXPECT_EQ(ReportTest::Column(*items, kItemAmount), (QStringList{"62.50", "30.00"}));
  click(5);  // the receipt
  EXPECT_FALSE(items->gridShown());
  click(4);
  EXPECT_TRUE(items->gridShown());
  click(1);  // the opening row
  EXPECT_FALSE(items->gridShown());
}

// Guards a kind without accounts (and one the screen does not know): the toolbar is off and no
// statement is shown, but the screen still opens.
TEST_F(Ledger, KindWithoutAccountsDisablesTheToolbar) {
  gDb->exsql("delete from accmst where grpid = 'BL023'");
  for (const char* repType : {"SP", "XX"}) {
    frmledger* screen = open(repType);
    for (QAction* button : screen->toolbar()->actions()) EXPECT_FALSE(button->isEnabled()) << repType;
    EXPECT_FALSE(screen->grid()->gridShown());
    EXPECT_TRUE(screen->currentAccount().isEmpty());
    delete screen;
  }
}

// Guards Update Party: shown only in the MARROT edition's customer and supplier ledgers; No
// changes nothing; Yes replaces the account's lines by one balance line, says "Deleted" and
// moves on to the next account; the box unticks either way.
TEST_F(Ledger, UpdatePartyInItsEdition) {
  frmledger* screen = open("CL");
  auto* box = screen->findChild<QCheckBox*>("ChkUpdate");
  EXPECT_TRUE(box->isHidden());
  delete screen;
  gEdition = "MARROT";
  screen = open("GL");
  EXPECT_TRUE(screen->findChild<QCheckBox*>("ChkUpdate")->isHidden());
  delete screen;
  screen = open("CL");
  box = screen->findChild<QCheckBox*>("ChkUpdate");
  EXPECT_FALSE(box->isHidden());
  const int lines = gDb->scalar("select count(*) from ldgr where Accid = '#C1'").toInt();
  messages().answer(MsgAnswer::No);
  box->click();
  EXPECT_EQ(messages().last(), "Party updation will permanently delete records of Anand Traders\nWant to continue....");
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(gDb->scalar("select count(*) from ldgr where Accid = '#C1'").toInt(), lines);
  messages().answer(MsgAnswer::Yes);
  box->click();
  EXPECT_EQ(messages().last(), "Deleted");
  EXPECT_FALSE(box->isChecked());
  EXPECT_EQ(label(screen, "lblAccount"), "Bose Stores");
  key(screen, Qt::Key_PageDown);
  EXPECT_EQ(Rows(screen), (QStringList{"14/03/2024|Last Updated on 15/03/2024||0.00|100.00|100.00 CR"}));
  EXPECT_EQ(label(screen, "Label3"), "Balance:100.00 Cr");
}

// Guards the openers: the menu's members choose the kind, the single instance takes another
// kind when opened again, and ShowStatementOf or a drill-down naming an account opens the
// ledger the account belongs to on it.
TEST_F(Ledger, OpenersChooseTheKind) {
  Screens().reset();
  RegisterAllScreens();
  QPointer<QWidget> shown = Screens().show("frmledger", {{"RepType", "SP"}});
  auto* screen = qobject_cast<frmledger*>(shown.data());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(gRepKind, "SUPPLIERLEDGER");
  Screens().show("frmledger", {{"RepType", "CL"}, {"gfrmprvs", "frmBalance"}, {"gGroup", "G"}});
  EXPECT_EQ(screen->windowTitle(), "Customer Ledger - 05/03/2024 To 15/03/2024");
  EXPECT_EQ(screen->gfrmprvs, "frmBalance");
  EXPECT_EQ(gRepKind, "CUSTOMERLEDGER");
  EXPECT_EQ(ShowStatementOf("RENT"), screen);
  EXPECT_EQ(screen->RepType, "GL");
  EXPECT_EQ(screen->currentAccount(), "RENT");
  EXPECT_TRUE(screen->accountPicked());
  EXPECT_EQ(Rows(screen).size(), 1);
  EXPECT_EQ(ShowStatementOf(kRao)->RepType, "SP");
  EXPECT_EQ(ShowStatementOf("NOSUCH"), nullptr);
  // The trial balance's drill-down names only the account.
  Screens().show("frmledger", {{"gAccid", kAnand}, {"gfrmprvs", "frmtrial"}});
  EXPECT_EQ(screen->RepType, "CL");
  EXPECT_EQ(screen->currentAccount(), kAnand);
  EXPECT_EQ(Rows(screen).size(), 7);
  QTest::keyClick(screen, Qt::Key_Escape);
  QTRY_VERIFY(shown.isNull() || !shown->isVisible());
  Screens().reset();
}

}  // namespace
