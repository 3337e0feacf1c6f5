// The receipt and payment screen driven as a user drives it, offscreen, on a real company
// file: a line keyed against a customer's bills with ticks, edited, saved with F5; the refusals
// of a line and of a save; a voucher reopened from the list for change and for deletion, or
// refused while a cheque return holds it; the prints of F6 and F7.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "moneyfixture.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "vouchers/core/moneyposting.h"
#include "vouchers/core/moneyvoucher.h"
#include "vouchers/frmrect.h"

namespace {

class MoneyScreen : public MoneyTest, public ScreenDriver<frmrect> {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    gMode = "I";
    gSelVno = 0;
    Screens().reset();
    registerMoneyVoucherScreens();
    b1 = bill(QStringLiteral("SALE"), QStringLiteral("B1"), QStringLiteral("CUST01"), 200, QDate(2024, 3, 1));
    b2 = bill(QStringLiteral("SALE"), QStringLiteral("B2"), QStringLiteral("CUST01"), 400, QDate(2024, 3, 2));
    b3 = bill(QStringLiteral("SALE"), QStringLiteral("B3"), QStringLiteral("CUST01"), 50, QDate(2024, 3, 3));
  }
  void TearDown() override {
    closeScreen();
    Screens().reset();
    MoneyTest::TearDown();
  }

  frmrect* openScreen(const QString& vtype, const QString& mode = QStringLiteral("I"), long long vno = 0) {
    if (screen) {
      screen->Dirty = false;
      delete screen.data();
    }
    gMode = mode;
    gSelVno = vno;
    screen = qobject_cast<frmrect*>(Screens().show(QStringLiteral("frmrect"), {{"GblVType", vtype}}));
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    return screen;
  }
  QString text(const QString& box) { return ctl<QLineEdit>(box)->text(); }
  void press(Qt::Key key, const QString& field = QStringLiteral("txtAmount")) { KeyOn(screen, field, key); }
  // What the account lookup writes before it calls the screen back.
  void pick(const QString& id, const QString& name) {
    screen->setLookupLabel("lblAcc", id, name);
    screen->HLP();
  }
  QTreeWidget* bills() { return ctl<QTreeWidget>("lstBills"); }
  // The listed bills as "number due adjust" with a + when ticked.
  QStringList listed() {
    QStringList out;
    for (int r = 0; r < bills()->topLevelItemCount(); ++r) {
      const QTreeWidgetItem* item = bills()->topLevelItem(r);
      out << item->text(0) + " " + item->text(3) + " " + item->text(4) +
                 (item->checkState(0) == Qt::Checked ? "+" : "");
    }
    return out;
  }
  // A click into the tick box of the bill numbered `billNo`.
  void tick(const QString& billNo, bool on = true) {
    for (int r = 0; r < bills()->topLevelItemCount(); ++r)
      if (bills()->topLevelItem(r)->text(0) == billNo)
        return bills()->topLevelItem(r)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    ADD_FAILURE() << "no bill " << billNo.toStdString();
  }
  void add() { ctl<QPushButton>("cmdAdd")->click(); }
  QStringList gridRows() {
    auto* grid = ctl<QTableWidget>("grdLines");
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
      out << grid->item(r, 3)->text() + " " + grid->item(r, 1)->text() + " " + grid->item(r, 2)->text();
    return out;
  }

  long long b1 = 0, b2 = 0, b3 = 0;
};

}  // namespace

// Guards keying a line against bills: each tick takes the smaller of the bill's balance and
// what is free, a tick with nothing free is refused and undone, an untick gives back only its
// own amount, retyping the amount unticks all; the line keeps its ticks in order and F5 saves
// them with the ledger lines.
TEST_F(MoneyScreen, LineKeyedAgainstBillsIsSavedWithItsSettlements) {
  openScreen("RECEIPT");
  EXPECT_EQ(screen->windowTitle(), "Receipt Entry");
  pick("CUST01", "Ravi Traders");
  EXPECT_EQ(listed(), (QStringList{"B1 200.00 0", "B2 400.00 0", "B3 50.00 0"}));
  tick("B1");  // no amount yet: undone without a word
  EXPECT_EQ(listed()[0], "B1 200.00 0");
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  Type(screen, "txtAmount", "500");
  tick("B1");
  EXPECT_EQ(text("txtAdj"), "300.00");
  tick("B2");
  EXPECT_EQ(text("txtAdj"), "0.00");
  tick("B3");
  EXPECT_EQ(messages().last(), "No Amount To Adjust ");
  EXPECT_EQ(listed(), (QStringList{"B1 200.00 200.00+", "B2 400.00 300.00+", "B3 50.00 0"}));
  tick("B1", false);
  EXPECT_EQ(listed(), (QStringList{"B1 200.00 0", "B2 400.00 300.00+", "B3 50.00 0"}));
  EXPECT_EQ(text("txtAdj"), "200.00");
  Type(screen, "txtAmount", "450");
  EXPECT_EQ(listed(), (QStringList{"B1 200.00 0", "B2 400.00 0", "B3 50.00 0"}));
  tick("B3");
  tick("B2");
  Type(screen, "txtNarr", "March bills");
  add();
  EXPECT_EQ(gridRows(), QStringList{"CUST01 450.00 March bills"});
  EXPECT_EQ(text("txtTotal"), "450.00");
  EXPECT_EQ(bills()->topLevelItemCount(), 0);
  EXPECT_EQ(text("txtAmount"), "");
  EXPECT_EQ(ctl<QLabel>("lblAcc")->text(), "Ravi Traders");  // the account stays chosen

  pick("CUST02", "D'Souza & Sons");  // no bills: all of it on account
  EXPECT_EQ(bills()->topLevelItemCount(), 0);
  Type(screen, "txtAmount", "25.5");
  add();
  press(Qt::Key_F5);
  const long long vno = lastVoucher("RECEIPT");
  ASSERT_GT(vno, 0) << messages().texts().join('|').toStdString();
  EXPECT_EQ(ledger(vno), (QStringList{"1 CUST01 0.00 450.00 0 March bills|", "2 CUST02 0.00 25.50 0 |",
                                      "4 CASHAC 475.50 0.00 0 |"}));
  EXPECT_EQ(settlements(vno), (QStringList{"1 B3 50.00 CUST01", "2 B2 400.00 CUST01"}));
  // A new voucher follows, without a word.
  EXPECT_EQ(screen->EntryMode, "I");
  EXPECT_TRUE(gridRows().isEmpty());
  EXPECT_EQ(text("txtTotal"), "0.00");
  EXPECT_FALSE(messages().saw("Data Error, Please Save Again"));
}

// Guards a line picked again from the grid: its bills come back ticked with their amounts and
// the free amount is what is left, and adding overwrites the line instead of adding another.
TEST_F(MoneyScreen, LinePickedFromTheGridIsEditedInPlace) {
  openScreen("RECEIPT");
  pick("CUST01", "Ravi Traders");
  Type(screen, "txtAmount", "300");
  tick("B2");
  Type(screen, "txtChq", "77");
  add();
  auto* grid = ctl<QTableWidget>("grdLines");
  grid->setFocus();
  grid->selectRow(0);
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(text("txtAmount"), "300.00");
  EXPECT_EQ(text("txtAdj"), "0.00");
  // Entering the amount selects it: the new figure replaces the old one as it is typed.
  ctl<QLineEdit>("txtAmount")->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ctl<QLineEdit>("txtAmount")->selectedText() == "300.00"; }));
  EXPECT_EQ(listed(), (QStringList{"B1 200.00 0", "B2 400.00 300.00+", "B3 50.00 0"}));
  pick("CUST01", "Ravi Traders");  // the same account again is fine while the line is edited
  EXPECT_FALSE(messages().saw(" Account already Entered "));
  Type(screen, "txtAmount", "250");
  tick("B1");
  tick("B3");
  add();
  EXPECT_EQ(gridRows(), QStringList{"CUST01 250.00 "});
  const std::vector<MoneyEntryLine> lines = ReadMoneyLines(screen->TrnNo);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].settlements, (std::vector<Settlement>{{b1, 200}, {b3, 50}}));
  // The remove button takes the selected line.
  grid->selectRow(0);
  ctl<QPushButton>("cmdRemove")->click();
  EXPECT_TRUE(gridRows().isEmpty());
  EXPECT_EQ(text("txtTotal"), "0.00");
}

// Guards the refusals with their exact words: an account already entered, the voucher's own
// cash or bank account, no account, an empty, zero or negative amount, a bank voucher without
// its bank and a voucher without lines; nothing is written by any of them.
TEST_F(MoneyScreen, RefusalsSayWhyAndWriteNothing) {
  openScreen("RECEIPT");
  pick("CUST01", "Ravi Traders");
  Type(screen, "txtAmount", "10");
  add();
  pick("CUST01", "Ravi Traders");
  EXPECT_EQ(messages().last(), " Account already Entered ");
  EXPECT_EQ(ctl<QLabel>("lblAcc")->property("Tag").toString(), "");
  pick("CASHAC", "Cash");
  EXPECT_EQ(messages().last(), " You Cannot select this account");
  messages().clear();
  add();
  EXPECT_EQ(messages().last(), "Accounts Code Not Entered");
  pick("RENT", "Rent");
  for (const char* amount : {"", "0", "-50"}) {
    messages().clear();
    Type(screen, "txtAmount", QLatin1String(amount));
    add();
    EXPECT_EQ(messages().last(), "Amount not Entered") << amount;
  }
  EXPECT_EQ(ReadMoneyLines(screen->TrnNo).size(), 1u);

  // Bank without a bank, and no lines: both messages, one after the other.
  openScreen("PAYMENTS");
  EXPECT_EQ(screen->windowTitle(), "Payment Entry");
  ctl<QRadioButton>("optBank")->click();
  messages().clear();
  press(Qt::Key_F5);
  EXPECT_EQ(messages().texts(), (QStringList{"Select The Bank First", "Please Enter Amount "}));
  EXPECT_EQ(count("select count(*) from masvoucher where Vtype in ('RECEIPT', 'PAYMENTS')"), 0);
}

// Guards reopening from the list: in modify mode the bills offer again what the voucher took,
// F5 unchanged writes the same rows under a new number; in delete mode the question comes up,
// Yes deletes with "Deleted" and reopens the bills; a voucher a cheque return holds is refused
// with its message and the screen stays new.
TEST_F(MoneyScreen, ReopenedForChangeAndForDeletion) {
  openScreen("RECEIPT");
  ctl<QRadioButton>("optBank")->click();
  Choose(ctl<QComboBox>("dbcBank"), "Bank Current Account");
  pick("CUST01", "Ravi Traders");
  Type(screen, "txtAmount", "250");
  tick("B1");
  tick("B3");
  Type(screen, "txtChq", "4711");
  add();
  press(Qt::Key_F5);
  const long long first = lastVoucher("RECEIPT");
  ASSERT_GT(first, 0);
  const QStringList lines = ledger(first), rows = settlements(first);
  EXPECT_EQ(lines.last(), "3 BANK01 250.00 0.00 0 |");

  openScreen("RECEIPT", "M", first);
  EXPECT_TRUE(ctl<QRadioButton>("optBank")->isChecked());
  EXPECT_EQ(ctl<DataCombo>("dbcBank")->BoundText(), "BANK01");
  EXPECT_EQ(gridRows(), QStringList{"CUST01 250.00 "});
  auto* grid = ctl<QTableWidget>("grdLines");
  grid->setFocus();
  grid->selectRow(0);
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(listed(), (QStringList{"B1 200.00 200.00+", "B2 400.00 0", "B3 50.00 50.00+"}));
  add();
  press(Qt::Key_F5);
  const long long second = lastVoucher("RECEIPT");
  ASSERT_GT(second, first);
  EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {first}), 0);
  EXPECT_EQ(ledger(second), lines);
  EXPECT_EQ(settlements(second), rows);
  EXPECT_EQ(gMode, "I");

  messages().answer(MsgAnswer::No);
  openScreen("RECEIPT", "D", second);
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages().saw("Are You Sure to Delete"); }));
  EXPECT_EQ(ledger(second), lines);
  EXPECT_EQ(screen->EntryMode, "I");
  messages().clear();
  messages().answer(MsgAnswer::Yes);
  openScreen("RECEIPT", "D", second);
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages().saw("Deleted"); }));
  EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {second}), 0);
  EXPECT_EQ(open(b1, "CUST01"), 200);
  EXPECT_EQ(open(b3, "CUST01"), 50);

  const long long held = AddVoucher(QStringLiteral("PAYMENTS"), {}, QDate(2024, 3, 15), {}, 0);
  PostLdgr(QStringLiteral("CUST01"), 10, false, false, 1, QDate(2024, 3, 15), held);
  PostLdgr(QStringLiteral("BANK01"), -10, false, false, 2, QDate(2024, 3, 15), held);
  messages().clear();
  openScreen("PAYMENTS", "M", held);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return messages().saw(MoneyVoucherLockMessage(MoneyVoucherLock::ChequeReturn)); }));
  EXPECT_EQ(screen->EntryMode, "I");
  EXPECT_TRUE(gridRows().isEmpty());
  EXPECT_EQ(count("select count(*) from ldgr where vno = ?", {held}), 2);
}

// Guards the prints: F6 saves and prints the voucher under the heading of cash or bank, F7 the
// receipt on receipts only; a payment has no receipt entry and F7 does nothing; a save that
// rolled back prints nothing and keeps the lines.
TEST_F(MoneyScreen, PrintsFollowOnlyACommittedSave) {
  openScreen("RECEIPT");
  pick("CUST01", "Ravi Traders");
  Type(screen, "txtAmount", "120");
  add();
  press(Qt::Key_F6);
  EXPECT_TRUE(Printed("Voucher").contains("Cash Voucher")) << Printed("Voucher").toStdString();
  pick("CUST02", "D'Souza & Sons");
  Type(screen, "txtAmount", "80");
  add();
  press(Qt::Key_F7);
  const QString receipt = Printed("Receipt");
  EXPECT_TRUE(receipt.contains("RECEIPT") && receipt.contains("D'Souza & Sons")) << receipt.toStdString();
  EXPECT_EQ(count("select count(*) from masvoucher where Vtype = 'RECEIPT'"), 2);

  openScreen("PAYMENTS");
  auto* toolbar = ctl<QToolBar>("toolbar");
  QMenu* menu = ToolbarButton(toolbar, "Print")->menu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->findChild<QAction*>("Receipt")->isVisible());
  ctl<QRadioButton>("optBank")->click();
  Choose(ctl<QComboBox>("dbcBank"), "Bank Current Account");
  pick("SUPP01", "Kiran Steels");
  Type(screen, "txtAmount", "60");
  add();
  QFile::remove(printDir.path() + "/Voucher.pdf");
  press(Qt::Key_F7);
  EXPECT_EQ(count("select count(*) from masvoucher where Vtype = 'PAYMENTS'"), 0);
  BreakWrites(QStringLiteral("ldgr"));
  press(Qt::Key_F6);
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_FALSE(QFile::exists(printDir.path() + "/Voucher.pdf"));
  EXPECT_EQ(gridRows(), QStringList{"SUPP01 60.00 "});
  gDb->exsql(QStringLiteral("drop trigger break_ldgr_insert"));
  press(Qt::Key_F6);
  EXPECT_TRUE(Printed("Voucher").contains("Bank Voucher"));
  const long long vno = lastVoucher("PAYMENTS");
  EXPECT_EQ(ledger(vno), (QStringList{"1 SUPP01 60.00 0.00 0 |", "3 BANK01 0.00 60.00 0 |"}));
}

// Guards the screen chosen again while open: the other kind must not keep the first kind's
// voucher type (a payment saved as a receipt), unsaved lines are not dropped without asking,
// and a voucher chosen from the list is loaded into the open screen.
TEST_F(MoneyScreen, ChosenAgainWhileOpenTakesTheNewKind) {
  openScreen("RECEIPT");
  pick("CUST01", "Ravi Traders");
  Type(screen, "txtAmount", "40");
  add();
  screen->Dirty = true;
  messages().answer(MsgAnswer::No);
  gMode = "I";
  EXPECT_EQ(Screens().show(QStringLiteral("frmrect"), {{"GblVType", "PAYMENTS"}}), screen.data());
  EXPECT_EQ(messages().last(), "Do You Want To Exit Without Save ?");
  EXPECT_EQ(screen->GblVType, "RECEIPT");
  EXPECT_EQ(gridRows(), QStringList{"CUST01 40.00 "});
  messages().answer(MsgAnswer::Yes);
  Screens().show(QStringLiteral("frmrect"), {{"GblVType", "PAYMENTS"}});
  EXPECT_EQ(screen->GblVType, "PAYMENTS");
  EXPECT_EQ(screen->windowTitle(), "Payment Entry");
  EXPECT_FALSE(ToolbarButton(ctl<QToolBar>("toolbar"), "Print")->menu()->findChild<QAction*>("Receipt")->isVisible());
  EXPECT_TRUE(gridRows().isEmpty());
  pick("SUPP01", "Kiran Steels");
  Type(screen, "txtAmount", "70");
  add();
  press(Qt::Key_F5);
  const long long payment = lastVoucher("PAYMENTS");
  ASSERT_GT(payment, 0);
  EXPECT_EQ(ledger(payment).first(), "1 SUPP01 70.00 0.00 0 |");

  gMode = "M";
  gSelVno = payment;
  Screens().show(QStringLiteral("frmrect"), {{"GblVType", "PAYMENTS"}});
  EXPECT_EQ(screen->EntryMode, "M");
  EXPECT_EQ(screen->OpenVno, payment);
  EXPECT_EQ(gridRows(), QStringList{"SUPP01 70.00 "});
}
