// The bank reconciliation: the lines listed for a bank, the balances, ticks and clearance
// dates on screen, the saved marks and the printed statement.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "receivables/core/bankrecon.h"
#include "receivables/frmreconcilations.h"
#include "receivablesfixture.h"
#include "ui/dateedit.h"

namespace {

class BankReconTest : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    Account("HDFC01", "HDFC Bank", "BA021");
    Account("ANAND", "Anand Stores", "BA027");
    Account("DSOUZA", "D'Souza Agencies", "BA027");
    Account("SUPPL1", "Kiran Suppliers", "BA030");
    // Book balance on 15/03: 400 + 100 - 50 = 450 Dr; the receipt of 20/03 is after the date.
    first = Receipt("ANAND", {2024, 3, 10}, 400);
    second = Receipt("DSOUZA", {2024, 3, 12}, 100);
    payment = Voucher("PAYMENTS", "", {2024, 3, 13}, "SUPPL1");
    Line(payment, 1, "SUPPL1", 50, 0);
    Line(payment, 2, "HDFC01", 0, 50);
    gDb->exsql("update ldgr set chqno = '000123' where vno = ? and accid = 'SUPPL1'", {payment});
    Receipt("ANAND", {2024, 3, 20}, 999);
  }
  static long long Receipt(const QString& party, const QDate& date, double amount) {
    const long long vno = Voucher("RECEIPT", "", date, party);
    Line(vno, 1, party, 0, amount);
    Line(vno, 2, "HDFC01", amount, 0);
    return vno;
  }
  frmReconcilations* open() {
    auto* screen = new frmReconcilations();
    screen->show();
    auto* bank = screen->findChild<QComboBox*>("dbcbobank");
    bank->setCurrentIndex(bank->findData("HDFC01"));
    QTest::keyClick(bank, Qt::Key_Return);
    return screen;
  }
  static QString box(QWidget* screen, int i) { return screen->findChild<QLineEdit*>(QString("txtbal%1").arg(i))->text(); }
  static QTreeWidget* list(QWidget* screen) { return screen->findChild<QTreeWidget*>("lviewbk"); }
  static QStringList column(QWidget* screen, int c) {
    QStringList cells;
    for (int r = 0; r < list(screen)->topLevelItemCount(); ++r) cells << list(screen)->topLevelItem(r)->text(c);
    return cells;
  }
  static QVariantList marks(long long vno) {
    const Recordset rs = gDb->openrset("select clrdt, chqclr from ldgr where vno = ? and accid <> 'HDFC01'", {vno});
    return {rs.at(0, 0), rs.at(0, 1)};
  }
  long long first = 0, second = 0, payment = 0;
};

// Guards the balance texts and the comparison with the bank statement: the side of an amount,
// the difference on the same and on the other side, and clearance dates that must be later
// than the voucher's (a cheque of December cleared in January).
TEST_F(BankReconTest, BalanceTextsAndClearanceDates) {
  const struct {
    double amount;
    QString text;
  } sides[] = {{500, "500.00 Dr"}, {-400.5, "400.50 Cr"}, {0, "0.00 Cr"}, {1e-9, "0.00 Cr"}};
  for (const auto& c : sides) EXPECT_EQ(SidedText(c.amount, "0.00"), c.text) << c.amount;
  const struct {
    QString reconciled, side;
    double typed;
    QString difference;
  } differences[] = {{"500.00 Dr", "Dr", 500, "0.00"}, {"500.00 Dr", "Cr", 500, "1000.00"},
                     {"400.00 Cr", "Cr", 100, "300.00"}, {"0.00 Cr", "Dr", 25.5, "25.50"}};
  for (const auto& c : differences)
    EXPECT_EQ(NetDifference(c.reconciled, c.side, c.typed), c.difference) << c.reconciled.toStdString() << c.side.toStdString();
  ReconLine cheque;
  cheque.date = QDate(2023, 12, 28);
  EXPECT_TRUE(ValidClearanceDate(cheque, QDate(2024, 1, 2)));
  EXPECT_FALSE(ValidClearanceDate(cheque, QDate(2023, 12, 28)));
  EXPECT_FALSE(ValidClearanceDate(cheque, QDate(2023, 12, 27)));
  // Uncleared deposits of 0.10 and 0.20 against a book of 0.30 leave nothing, to the paisa.
  ReconLine a, b;
  a.deposit = 0.10;
  b.deposit = 0.20;
  EXPECT_EQ(SidedText(ReconciledBalance(0.30, Uncleared({a, b})), "0.00"), "0.00 Cr");
}

// Guards the reconciliation on screen: the lines up to the as-on date, the book and reconciled
// balances, a tick moving a deposit out of the uncleared total, a clearance date not later than
// the voucher refused, the net difference, and the saved marks read back in both modes.
TEST_F(BankReconTest, TicksClearanceDatesAndSavedMarks) {
  auto* screen = open();
  EXPECT_EQ(column(screen, frmReconcilations::AcName),
            QStringList({"Anand Stores", "D'Souza Agencies", "Kiran Suppliers"}));
  EXPECT_EQ(column(screen, frmReconcilations::Deposit), QStringList({"400.00", "100.00", "0.00"}));
  EXPECT_EQ(column(screen, frmReconcilations::ChequeNo), QStringList({"", "", "000123"}));
  EXPECT_EQ(box(screen, 0), "450.00 Dr");
  EXPECT_EQ(box(screen, 2), "500.00");
  EXPECT_EQ(box(screen, 3), "50.00");
  EXPECT_EQ(box(screen, 1), "0.00 Cr");

  list(screen)->topLevelItem(0)->setCheckState(0, Qt::Checked);
  EXPECT_EQ(column(screen, frmReconcilations::ClrDate), QStringList({"10/03/2024", "", ""}));
  EXPECT_EQ(box(screen, 2), "100.00");
  EXPECT_EQ(box(screen, 1), "400.00 Dr");
  EXPECT_EQ(box(screen, 5), "400.00 Dr");

  auto* clr = screen->findChild<DateEdit*>("dtpclrdt");
  clr->setDate(QDate(2024, 3, 9));
  EXPECT_EQ(messages().last(), "Enter Valid Clearance Date ");
  EXPECT_EQ(column(screen, frmReconcilations::ClrDate).first(), "10/03/2024");
  clr->setDate(QDate(2024, 3, 11));
  EXPECT_EQ(column(screen, frmReconcilations::ClrDate).first(), "11/03/2024");

  auto* typed = screen->findChild<QLineEdit*>("txtbal4");
  typed->clear();
  QTest::keyClicks(typed, "400");
  EXPECT_EQ(box(screen, 5), "0.00");
  screen->findChild<QComboBox*>("DrCr")->setCurrentText("Cr");
  EXPECT_EQ(box(screen, 5), "800.00");

  QMetaObject::invokeMethod(screen->tool("SAVE"), "trigger");
  EXPECT_EQ(messages().last(), "Saved");
  EXPECT_EQ(marks(first), QVariantList({"2024-03-11", -1}));
  EXPECT_EQ(marks(second).at(1).toInt(), 0);
  EXPECT_EQ(marks(payment).at(1).toInt(), 0);
  // Pending entries no longer list the cleared deposit; all entries show it ticked with its date.
  EXPECT_EQ(column(screen, frmReconcilations::AcName), QStringList({"D'Souza Agencies", "Kiran Suppliers"}));
  EXPECT_EQ(box(screen, 1), "400.00 Dr");
  QMetaObject::invokeMethod(screen->toolEntry("OPTION", "ALL"), "trigger");
  EXPECT_EQ(column(screen, frmReconcilations::ClrDate), QStringList({"11/03/2024", "", ""}));
  EXPECT_EQ(list(screen)->topLevelItem(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(box(screen, 2), "100.00");
}

// Guards the save as one transaction: a failing line rolls every mark back, the message is the
// shared one, and the ticks stay on screen; an empty list is refused before anything is written.
TEST_F(BankReconTest, FailedSaveStoresNothing) {
  auto* screen = open();
  list(screen)->topLevelItem(0)->setCheckState(0, Qt::Checked);
  list(screen)->topLevelItem(2)->setCheckState(0, Qt::Checked);
  gDb->exsql("create trigger refuse_payment before update on ldgr when old.vno = " + QString::number(payment) +
             " begin select raise(abort, 'refused'); end");
  messages().expect("Could Not Save ");
  messages().expect("Data Error, Please Save Again");
  QMetaObject::invokeMethod(screen->tool("SAVE"), "trigger");
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_FALSE(messages().saw("Saved"));
  EXPECT_EQ(marks(first).at(1).toInt(), 0);
  EXPECT_EQ(list(screen)->topLevelItem(0)->checkState(0), Qt::Checked);

  auto* other = new frmReconcilations();
  other->show();
  QMetaObject::invokeMethod(other->tool("SAVE"), "trigger");
  EXPECT_EQ(messages().last(), "First Select records to save");
}

// Guards the printed statement against the screen: a deposit ticked but not yet saved is not
// printed as uncleared, and the printed balances are those the screen shows.
TEST_F(BankReconTest, PrintShowsTheLinesAsTicked) {
  auto* screen = open();
  list(screen)->topLevelItem(0)->setCheckState(0, Qt::Checked);
  QTest::keyClick(screen, Qt::Key_F3);
  const QString printed = Printed("Bankrecon");
  EXPECT_TRUE(printed.contains("Bank Reconciliation Statement Of HDFC Bank")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Balance As Per Book 450.00 Dr")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Kiran Suppliers 50.00")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("D'Souza Agencies 100.00")) << printed.toStdString();
  EXPECT_FALSE(printed.contains("Anand Stores")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Balance As Per Bank 400.00 Dr")) << printed.toStdString();
}

// Guards leaving with unsaved ticks: Esc asks first, and No keeps the screen and its ticks.
TEST_F(BankReconTest, LeavingWithUnsavedTicksAsks) {
  QPointer<frmReconcilations> screen = open();
  list(screen)->topLevelItem(1)->setCheckState(0, Qt::Checked);
  messages().answer(MsgAnswer::No);
  QTest::keyClick(list(screen), Qt::Key_Escape);
  EXPECT_EQ(messages().last(), "Do You Want To Exit Without Save  ?");
  ASSERT_FALSE(screen.isNull());
  EXPECT_TRUE(screen->isVisible());
  messages().answer(MsgAnswer::Yes);
  QTest::keyClick(list(screen), Qt::Key_Escape);
  QTRY_VERIFY(screen.isNull() || !screen->isVisible());
}

}  // namespace
