// The excise credit and debit note screen driven offscreen on a real company file: a line
// keyed through the stack-entry chooser with its duty and cess, the totals with and without
// "Excise Inclusive", the bills a note settles, a reopened debit note whose line is changed,
// a deletion, and a viewed note that cannot be saved again.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../invoicing/invoicefixture.h"
#include "../invoicing/purchasefixture.h"
#include "../masters/screentest.h"
#include "data/values.h"
#include "excise/core/stackentries.h"
#include "excise/excisescreens.h"
#include "excise/frmnoteex.h"
#include "reporttest.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"

namespace {
class NoteExScreen : public ReportTest, public ScreenDriver<frmCrNoteEx> {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gMode = QStringLiteral("I");
    fixture::Party("CUST01", "Ravi Traders");
    fixture::Supplier("SUP01", "Kiran Steels");
    fixture::SalesAccount("SALVAT", "Sales VAT", "VAT001", 4);
    fixture::SalesAccount("SALNIL", "Sales Nil", "VAT001", 0);
    fixture::PurchaseAccount("PURVAT", "VAT001", 4);
    fixture::Product("P001", "Steel Rod", 100);
    fixture::Series("CN1", "CN001", "CN");
    fixture::Series("DN1", "DN001", "DN");
    // Purchase bill KS/1's line of P001: 20 left with duty 50 (2.5 a unit) and cess 5.
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values ('PURC', 'KS/1', '2024-01-05', 'SUP01')");
    stack = gDb->lastInsertId();
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, IssRec, trndate) values (?, 1, 'P001', 20, 'R', "
               "'2024-01-05')",
               {stack});
    gDb->exsql("insert into stacked (vno, srno, qty, tduty, cessval, arate, eduty, dutyunit, sRg23pgno, srg23entry) "
               "values (?, 1, 20, 50, 5, 25, 10, 2.5, '7', '31')",
               {stack});
  }
  void TearDown() override {
    closeScreen();
    ReportTest::TearDown();
  }
  void open(const QString& kind) {
    closeScreen();
    show(new frmCrNoteEx(kind));
  }

  QTreeWidget* stacks() { return ctl<QTreeWidget>("lstView1"); }

  void header(const QString& party, const QString& account) {
    screen->setLookupLabel("lblAcc", party, party);
    screen->HLP();
    auto* combo = ctl<DataCombo>("dbcsales(0)");
    combo->setBoundText(account);
    emit combo->activated(combo->currentIndex());
  }
  // A line of `qty` at 100 taken from the stack entry through the chooser.
  void keyLine(const QString& qty) {
    screen->setLookupLabel("lblProd", "P001", "Steel Rod");
    screen->PRDHLP();
    ASSERT_EQ(stacks()->topLevelItemCount(), 1);
    stacks()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    Type(screen, "txtexc(0)", qty);
    ctl("CmdEx(0)")->setFocus();
    press("CmdEx(0)", Qt::Key_Return);
    Type(screen, "txtprd(1)", "100");
    ctl("cmdprd(0)")->setFocus();
    press("cmdprd(0)", Qt::Key_Return);
  }
  long long lastNote(const QString& kind) {
    return Scalar("select max(vno) from masvoucher where Vtype = ?", {kind}).toLongLong();
  }
  double stackQty() { return excise::StackBalanceOf(stack, 1).qty; }

  long long stack = 0;
};
}  // namespace

// A credit note keyed through the chooser must carry the stack entry's duty and cess for the
// quantity taken, tax the excise only when the amounts do not include it, and on saving give
// the goods back to the stack entry.
TEST_F(NoteExScreen, KeyedCreditNoteReturnsItsGoodsToTheStack) {
  registerExciseScreens();
  EXPECT_TRUE(Screens().has("frmCrNoteEx")) << "the menus and the voucher list open excise notes by this name";
  open("CREDIT");
  EXPECT_EQ(screen->windowTitle(), "Credit Note");
  EXPECT_TRUE(ctl<QCheckBox>("chkIncl")->isChecked());
  header("CUST01", "SALVAT");
  screen->setLookupLabel("lblProd", "P001", "Steel Rod");
  screen->PRDHLP();
  ASSERT_EQ(stacks()->topLevelItemCount(), 1);
  EXPECT_TRUE(ctl("FrameSale(10)")->isVisible());
  EXPECT_EQ(stacks()->topLevelItem(0)->text(5), "20.00");
  stacks()->topLevelItem(0)->setCheckState(0, Qt::Checked);
  EXPECT_EQ(text("lblex(0)"), "7");
  EXPECT_EQ(text("lblex(1)"), "31");
  EXPECT_EQ(text("txtexc(0)"), "20.00");
  EXPECT_EQ(text("txtexc(1)"), "50.00");
  Type(screen, "txtexc(0)", "4");
  EXPECT_EQ(text("txtexc(1)"), "10.000");
  EXPECT_EQ(text("txtexc(3)"), "1.000");
  ctl("CmdEx(0)")->setFocus();
  press("CmdEx(0)", Qt::Key_Return);
  EXPECT_FALSE(ctl("FrameSale(10)")->isVisible()) << "the lines are in sight again";
  EXPECT_EQ(text("txtprd(0)"), "4");
  Type(screen, "txtprd(1)", "100");
  ctl("cmdprd(0)")->setFocus();
  press("cmdprd(0)", Qt::Key_Return);

  EXPECT_EQ(text("lblGtot(0)"), "400.00 ");
  EXPECT_EQ(text("lblGtot(1)"), "11.00 ");
  EXPECT_EQ(text("lblGtot(3)"), "400.00 ");
  EXPECT_EQ(text("lblGtot(6)"), "416.00 ");
  ctl<QCheckBox>("chkIncl")->setChecked(false);
  EXPECT_EQ(text("lblGtot(3)"), "411.00 ");
  EXPECT_EQ(text("txtSale(3)"), "16.44");
  EXPECT_EQ(text("lblGtot(6)"), "427.44 ");

  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long vno = lastNote("CREDIT");
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Scalar("select ebill || '/' || inclduty || '/' || billamt from salepur where vno = ?", {vno}).toString(),
            "1/0/427.44");
  EXPECT_EQ(Scalar("select vnoex || '/' || tduty || '/' || cessval from invstk where vno = ?", {vno}).toString(),
            QString("%1/10.0/1.0").arg(stack));
  EXPECT_DOUBLE_EQ(stackQty(), 24);
  EXPECT_EQ(text("txtSale(0)"), "CN002");
  EXPECT_TRUE(ctl<QCheckBox>("chkIncl")->isChecked()) << "a new note starts inclusive";
}

// The note's amount must go to the customer's bills in turn and no further: 1000 settles 800
// and 200, a third bill is refused with "No Amount to Adjust", and the save stores both.
TEST_F(NoteExScreen, NoteSettlesBillsUpToItsAmount) {
  fixture::PartyBill("SALE", "S800", "CUST01", 800, "2024-01-10");
  fixture::PartyBill("SALE", "S700", "CUST01", 700, "2024-01-20");
  fixture::PartyBill("SALE", "S300", "CUST01", 300, "2024-01-30");
  open("CREDIT");
  header("CUST01", "SALNIL");
  keyLine("10");
  EXPECT_EQ(text("lblGtot(6)"), "1000.00 ");
  auto* bills = ctl<QTreeWidget>("lstview");
  ASSERT_EQ(bills->topLevelItemCount(), 3);
  for (int row = 0; row < 3; ++row) bills->topLevelItem(row)->setCheckState(0, Qt::Checked);
  EXPECT_EQ(bills->topLevelItem(0)->text(4), "800.00");
  EXPECT_EQ(bills->topLevelItem(1)->text(4), "200.00");
  EXPECT_EQ(bills->topLevelItem(2)->checkState(0), Qt::Unchecked);
  EXPECT_TRUE(messages().saw("No Amount to Adjust"));

  press("txtSale(0)", Qt::Key_F5);
  const long long vno = lastNote("CREDIT");
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Scalar("select group_concat(aamt, '+') from (select aamt from accrp where vno1 = ? order by SrNo)", {vno})
                .toString(),
            "800.0+200.0");
  EXPECT_EQ(Scalar("select particulars from salepur where vno = ?", {vno}).toString(),
            "Bill No. CN001  Agst Bill No. S800,S700");
}

// A reopened debit note's line must offer its own earlier draw again (15 shown as 20), and
// changed from 5 to 3 leave the stack entry at 17; deleting the note gives all of it back.
TEST_F(NoteExScreen, ReopenedDebitNoteChangedThenDeleted) {
  open("DEBIT");
  EXPECT_EQ(text("lblCustomer"), "Supplier");
  header("SUP01", "PURVAT");
  keyLine("5");
  press("txtSale(0)", Qt::Key_F5);
  const long long first = lastNote("DEBIT");
  ASSERT_NE(first, 0) << messages().texts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(stackQty(), 15);

  gMode = "M";
  gSelVno = first;
  open("DEBIT");
  EXPECT_EQ(text("lblGtot(1)"), "13.75 ");
  ctl<QTableWidget>("dbgrdsale")->selectRow(0);
  ASSERT_EQ(stacks()->topLevelItemCount(), 1);
  EXPECT_EQ(stacks()->topLevelItem(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(stacks()->topLevelItem(0)->text(5), "20.00");
  Type(screen, "txtexc(0)", "3");
  ctl("CmdEx(0)")->setFocus();
  press("CmdEx(0)", Qt::Key_Return);
  ctl("cmdprd(0)")->setFocus();
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(text("lblGtot(1)"), "8.25 ");
  press("txtSale(0)", Qt::Key_F5);
  const long long second = lastNote("DEBIT");
  ASSERT_NE(second, first) << messages().texts().join("|").toStdString();
  EXPECT_DOUBLE_EQ(stackQty(), 17);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'DEBIT'").toInt(), 1);

  gMode = "D";
  gSelVno = second;
  messages().clear();
  open("DEBIT");
  ASSERT_TRUE(QTest::qWaitFor([this] { return screen->EntryMode == "I"; }));
  EXPECT_EQ(messages().last(), "Deleted");
  EXPECT_DOUBLE_EQ(stackQty(), 20);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'DEBIT'").toInt(), 0);
}

// Print saves the note first and then prints the stored note, not what the screen shows.
TEST_F(NoteExScreen, PrintKeySavesThenPrintsTheNote) {
  open("CREDIT");
  header("CUST01", "SALVAT");
  keyLine("2");
  press("txtSale(0)", Qt::Key_F6);
  ASSERT_NE(lastNote("CREDIT"), 0) << messages().texts().join("|").toStdString();
  const QString printed = Printed("Invoice");
  EXPECT_FALSE(printed.isEmpty()) << QDir(printDir.path()).entryList().join(",").toStdString() << " "
                                  << messages().texts().join("|").toStdString();
  for (const char* text : {"CREDIT NOTE", "CN001", "Steel Rod", "208.00"})
    EXPECT_TRUE(printed.contains(text)) << text << "\n" << printed.toStdString();
}

// A note opened only to be looked at must not be saved or printed: that would store it a
// second time and move its stack entry twice.
TEST_F(NoteExScreen, ViewedNoteCannotBeSavedAgain) {
  open("CREDIT");
  header("CUST01", "SALVAT");
  keyLine("2");
  press("txtSale(0)", Qt::Key_F5);
  const long long vno = lastNote("CREDIT");
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();

  gMode = "V";
  gSelVno = vno;
  open("CREDIT");
  EXPECT_EQ(text("txtSale(0)"), "CN001");
  auto* bar = ctl<QToolBar>("toolbar");
  EXPECT_FALSE(ToolbarButton(bar, "Save")->isEnabled());
  EXPECT_FALSE(ToolbarButton(bar, "Print")->isEnabled());
  press("txtSale(0)", Qt::Key_F5);
  screen->onToolbar("Save");
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'CREDIT'").toInt(), 1);
  EXPECT_DOUBLE_EQ(stackQty(), 22);

  screen->onToolbar("Insert");
  EXPECT_TRUE(ToolbarButton(bar, "Save")->isEnabled());
}
