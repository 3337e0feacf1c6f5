// The credit and debit note screen driven offscreen on a real company file: a keyed note
// adjusted against a bill, the debit note's captions, reopen and save again, delete, and a
// failed save.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "invoicefixture.h"
#include "invoicing/frmnote.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"

namespace {
class NoteScreen : public CompanyTest, public ScreenDriver<frmCrNote> {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    fixture::Party("CUST01", "Ravi Traders", 100000);
    fixture::Product("P001", "Steel Rod", 100);
    fixture::Series("CN1", "CN001", "CN");
    fixture::Series("DN1", "DN001", "DN");
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) "
               "values ('SALE', 'INV001', '2024-02-01', 'CUST01', 'X')");
    bill = gDb->lastInsertId();
    gDb->exsql("insert into ldgr (vno, srno, Accid, Damount, Camount, TrnDate) values (?, 1, 'CUST01', 1000, 0, "
               "'2024-02-01')", {bill});
  }
  void TearDown() override {
    closeScreen();
    CompanyTest::TearDown();
  }
  void open(const QString& kind) {
    closeScreen();
    show(new frmCrNote(kind));
  }


  // Party, account and one line of 2 units at 100: 200 + 12.5 % = 225.
  void keyNote() {
    screen->setLookupLabel("lblAcc", "CUST01", "Ravi Traders");
    screen->HLP();
    auto* account = ctl<DataCombo>("dbcsales(0)");
    account->setBoundText("SAL001");
    emit account->activated(account->currentIndex());
    keyLine("2");
  }
  void keyLine(const QString& qty) {
    screen->setLookupLabel("lblProd", "P001", "Steel Rod");
    screen->PRDHLP();
    Type(screen, "txtprd(0)", qty);
    ctl("cmdprd(0)")->setFocus();
    press("cmdprd(0)", Qt::Key_Return);
  }
  QTreeWidgetItem* billRow(int row) { return ctl<QTreeWidget>("lstview")->topLevelItem(row); }
  void tickBill(int row) { billRow(row)->setCheckState(0, Qt::Checked); }
  double openAmount() {
    const Recordset rs = BillsRs("SALE", "CUST01", 0, BillTypes::Exact);
    return rs.recordCount() == 1 ? Round(Val(rs.at(0, "openamt")), 2) : -1;
  }
  long long saveKeyedNote() {
    open("CREDIT");
    keyNote();
    tickBill(0);
    press("txtSale(0)", Qt::Key_F5);
    return Scalar("select max(vno) from masvoucher where Vtype = 'CREDIT'").toLongLong();
  }

  long long bill = 0;
};
}  // namespace

// The road of a credit note: keyed, set off against the customer's bill and saved, it must
// credit the customer, take the goods back and settle the bill by the note amount.
TEST_F(NoteScreen, KeyedCreditNoteSettlesTheTickedBill) {
  open("CREDIT");
  EXPECT_EQ(screen->windowTitle(), "Credit Note");
  EXPECT_EQ(text("txtSale(0)"), "CN001");
  keyNote();
  EXPECT_EQ(text("lblGtot(6)"), "225.00 ");
  ASSERT_EQ(ctl<QTreeWidget>("lstview")->topLevelItemCount(), 1);
  EXPECT_EQ(billRow(0)->text(2), "1000");  // the bill amount with two decimals at most
  EXPECT_EQ(billRow(0)->text(3), "1000.00");
  tickBill(0);
  EXPECT_EQ(billRow(0)->text(4), "225.00");
  EXPECT_DOUBLE_EQ(screen->AdjustLeft(), 0);

  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long vno = Scalar("select vno from masvoucher where Vtype = 'CREDIT'").toLongLong();
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Scalar("select particulars from salepur where vno = ?", {vno}).toString(),
            "Bill No. CN001  Agst Bill No. INV001");
  EXPECT_DOUBLE_EQ(Scalar("select Camount from ldgr where vno = ? and Accid = 'CUST01'", {vno}).toDouble(), 225);
  EXPECT_DOUBLE_EQ(Scalar("select Damount from ldgr where vno = ? and Accid = 'SAL001'", {vno}).toDouble(), 200);
  EXPECT_EQ(Scalar("select IssRec || qty from invstk where vno = ?", {vno}).toString(), "R2.0");
  EXPECT_DOUBLE_EQ(openAmount(), 775);
  EXPECT_EQ(text("txtSale(0)"), "CN002");
  EXPECT_TRUE(screen->lookupTag("lblAcc").isEmpty());
}

// A debit note shown with the credit note's words would have the user pick a customer and a
// sales account for goods going back to a supplier.
TEST_F(NoteScreen, DebitNoteSpeaksOfSuppliersAndPurchases) {
  open("DEBIT");
  EXPECT_EQ(screen->windowTitle(), "Debit Note ");
  EXPECT_EQ(text("lblCustomer"), "Supplier");
  EXPECT_EQ(text("lblInvoice"), "Dr. Note #");
  EXPECT_EQ(text("Label1"), "Purc. A/c");
  EXPECT_EQ(text("Label12"), "Supplier Profile");
  EXPECT_EQ(text("txtSale(0)"), "DN001");
  auto* account = ctl<DataCombo>("dbcsales(0)");
  account->setBoundText("PUR001");
  EXPECT_EQ(account->BoundText(), "PUR001");
  account->setBoundText("SAL001");
  EXPECT_TRUE(account->BoundText().isEmpty()) << "sales accounts are not offered";
}

// Any change of the note amount after ticking must untick: the bill would otherwise be
// settled by more, or less, than the note.
TEST_F(NoteScreen, ChangingTheAmountUnticksTheBills) {
  open("CREDIT");
  keyNote();
  tickBill(0);
  keyLine("2");
  EXPECT_EQ(billRow(0)->checkState(0), Qt::Unchecked);
  EXPECT_DOUBLE_EQ(screen->AdjustLeft(), 450);
  ctl<QCheckBox>("chkRound")->setChecked(true);
  EXPECT_DOUBLE_EQ(screen->AdjustLeft(), 450);
  tickBill(0);
  ctl<QCheckBox>("chkRound")->setChecked(false);
  EXPECT_EQ(billRow(0)->checkState(0), Qt::Unchecked);
}

// A line picked from the grid and added again must replace itself, not be added twice, and a
// picked line removed must go; either change of the amount unticks the bills.
TEST_F(NoteScreen, PickedLineIsReplacedOrRemoved) {
  open("CREDIT");
  keyNote();
  auto* grid = ctl<QTableWidget>("dbgrdsale");
  ASSERT_EQ(grid->rowCount(), 1);
  tickBill(0);
  grid->selectRow(0);
  EXPECT_EQ(text("lblProd"), "Steel Rod");
  Type(screen, "txtprd(0)", "3");
  ctl("cmdprd(0)")->setFocus();
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(text("lblGtot(6)"), "337.50 ");
  EXPECT_EQ(billRow(0)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(text("lblProd"), "") << "the entry is empty for the next line";

  tickBill(0);
  grid->selectRow(0);
  ctl("cmdprd(1)")->setFocus();
  press("cmdprd(1)", Qt::Key_Return);
  EXPECT_EQ(grid->rowCount(), 0);
  EXPECT_EQ(Scalar("select count(*) from tempprod").toInt(), 0);
  EXPECT_EQ(billRow(0)->checkState(0), Qt::Unchecked);
}

// A picked line's figures go back into the boxes as stored: on both notes a quantity of
// 12345.75 picked and saved unchanged stays 12345.75.
TEST_F(NoteScreen, PickedLineSavedUnchangedKeepsItsFigures) {
  gInvStk = true;
  for (const char* kind : {"CREDIT", "DEBIT"}) {
    SCOPED_TRACE(kind);
    open(kind);
    screen->setLookupLabel("lblAcc", "CUST01", "Ravi Traders");
    screen->HLP();
    auto* account = ctl<DataCombo>("dbcsales(0)");
    account->setBoundText(QString::fromLatin1(kind) == "CREDIT" ? "SAL001" : "PUR001");
    emit account->activated(account->currentIndex());
    screen->setLookupLabel("lblProd", "P001", "Steel Rod");
    screen->PRDHLP();
    Type(screen, "txtprd(0)", "12345.75");
    Type(screen, "txtprd(1)", "1.234567");
    ctl("cmdprd(0)")->setFocus();
    press("cmdprd(0)", Qt::Key_Return);
    ctl<QTableWidget>("dbgrdsale")->selectRow(0);
    EXPECT_EQ(text("txtprd(0)"), "12345.75");
    EXPECT_EQ(text("txtprd(1)"), "1.234567");
    ctl("cmdprd(0)")->setFocus();
    press("cmdprd(0)", Qt::Key_Return);
    press("txtSale(0)", Qt::Key_F5);
    EXPECT_EQ(Scalar("select qty || '|' || rate from invstk where vno = "
                     "(select max(vno) from masvoucher where Vtype = ?)", {QString::fromLatin1(kind)}).toString(),
              "12345.75|1.234567")
        << messages().texts().join("|").toStdString();
  }
}

// Reopened and saved again, a note must keep settling its bill once, under its new number.
TEST_F(NoteScreen, ReopenedNoteSavedAgainKeepsItsSettlement) {
  const long long first = saveKeyedNote();
  ASSERT_NE(first, 0);
  gMode = "M";
  gSelVno = first;
  open("CREDIT");
  EXPECT_EQ(text("txtSale(0)"), "CN001");
  EXPECT_EQ(text("lblGtot(6)"), "225.00 ");
  ASSERT_EQ(ctl<QTreeWidget>("lstview")->topLevelItemCount(), 1);
  EXPECT_EQ(billRow(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(billRow(0)->text(3), "1000.00");
  EXPECT_DOUBLE_EQ(screen->AdjustLeft(), 0);

  press("txtSale(0)", Qt::Key_F5);
  const long long second = Scalar("select max(vno) from masvoucher where Vtype = 'CREDIT'").toLongLong();
  EXPECT_NE(second, first);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'CREDIT'").toInt(), 1);
  EXPECT_EQ(Scalar("select count(*) from accrp").toInt(), 1);
  EXPECT_DOUBLE_EQ(Scalar("select aamt from accrp where vno1 = ?", {second}).toDouble(), 225);
  EXPECT_DOUBLE_EQ(openAmount(), 775);
}

// Guards an untrue refusal: a note of Ravi Traders settling 225.00 of his bill INV001, saved
// again for another customer with its list of bills as it was, was refused (rightly) with "Bill
// INV001 has only 0.00 left to settle: another voucher settled it meanwhile.", though nobody
// had. The refusal says the bill is another party's; the note and its settlement stay.
TEST_F(NoteScreen, NoteSavedForAnotherPartyIsRefusedAsAnotherPartysBill) {
  fixture::Party("CUST02", "Asha Stores");
  const long long first = saveKeyedNote();
  ASSERT_NE(first, 0);
  gMode = "M";
  gSelVno = first;
  open("CREDIT");
  ASSERT_EQ(billRow(0)->checkState(0), Qt::Checked);
  screen->setLookupLabel("lblAcc", "CUST02", "Asha Stores");

  messages().expect(
      "Bill INV001 is a bill of Ravi Traders: it cannot be settled for another party. Nothing was saved. "
      "Please adjust the note again.");
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_EQ(Scalar("select group_concat(vno) from masvoucher where Vtype = 'CREDIT'").toLongLong(), first);
  EXPECT_EQ(Scalar("select Accid from masvoucher where vno = ?", {first}).toString(), "CUST01");
  EXPECT_EQ(Scalar("select vno1 || ':' || aamt from accrp").toString(), QString::number(first) + ":225.0");
  EXPECT_DOUBLE_EQ(openAmount(), 775);
  EXPECT_EQ(screen->lookupTag("lblAcc"), "CUST02");
}

// Deleting a note must remove it whole and open its bill again; answering No keeps it.
TEST_F(NoteScreen, DeletedNoteOpensItsBillAgain) {
  const long long vno = saveKeyedNote();
  ASSERT_NE(vno, 0);
  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    gMode = "D";
    gSelVno = vno;
    messages().clear();
    messages().answer(answer);
    open("CREDIT");
    // Asked once, as soon as the note is up.
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen->EntryMode == "I"; }));
    EXPECT_EQ(messages().texts().value(0), "Are You Sure To Delete  ? ");
    EXPECT_EQ(screen->EntryMode, "I");
  }
  EXPECT_EQ(messages().last(), "Deleted");
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {vno}).toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from ldgr where vno = ?", {vno}).toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from accrp").toInt(), 0);
  EXPECT_DOUBLE_EQ(openAmount(), 1000);
}

// A save that fails must store nothing and keep the note on the screen for a second try.
TEST_F(NoteScreen, FailedSaveKeepsTheNote) {
  open("CREDIT");
  keyNote();
  tickBill(0);
  messages().clear();
  BreakWrites("accrp");
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Data Error, Please Save Again");
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'CREDIT'").toInt(), 0);
  EXPECT_EQ(text("lblGtot(6)"), "225.00 ");
  EXPECT_EQ(screen->lookupTag("lblAcc"), "CUST01");
  EXPECT_EQ(billRow(0)->checkState(0), Qt::Checked);

  gDb->exsql("drop trigger break_accrp_insert");
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'CREDIT'").toInt(), 1);
  EXPECT_EQ(Scalar("select particulars from salepur").toString(), "Bill No. CN001  Agst Bill No. INV001");
}

// A deletion that fails part-way must leave the whole note and its settlement in place and
// must not say "Deleted".
TEST_F(NoteScreen, FailedDeletionRemovesNothing) {
  const long long vno = saveKeyedNote();
  ASSERT_NE(vno, 0);
  gMode = "D";
  gSelVno = vno;
  messages().clear();
  BreakWrites("accrp", "delete");
  messages().answer(MsgAnswer::Yes);
  open("CREDIT");
  // The deletion runs once the note is up.
  ASSERT_TRUE(QTest::qWaitFor([this] { return screen->EntryMode == "I"; }));
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again"));
  EXPECT_FALSE(messages().texts().contains("Deleted"));
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {vno}).toInt(), 1);
  EXPECT_EQ(Scalar("select count(*) from ldgr where vno = ?", {vno}).toInt(), 3);
  EXPECT_DOUBLE_EQ(openAmount(), 775);
}

// The menus and the voucher list open the note screen by name with its kind; a wrong kind
// would save a supplier's debit note as a credit note.
TEST_F(NoteScreen, OpenedByNameWithItsKind) {
  registerNoteScreens();
  QPointer<QWidget> debit = Screens().show("frmCrNote", {{"GblVType", "DEBIT"}});
  ASSERT_TRUE(debit);
  EXPECT_EQ(debit->windowTitle(), "Debit Note ");
  // A second opener while the single instance is open gets the same screen, still a debit note.
  EXPECT_EQ(Screens().show("frmCrNote", {{"GblVType", "CREDIT"}}), debit.data());
  EXPECT_EQ(debit->windowTitle(), "Debit Note ");
  static_cast<frmCrNote*>(debit.data())->Dirty = false;
  Screens().reset();
}
