// The excise sales invoice screens driven with the keyboard, offscreen, on a real company file:
// the stack entry chosen and ticked in the list, the duty of the quantity taken, the balance
// check, the totals, the save with its draws, a reopened line that may take its own draw
// again, the deletion from the voucher list, and the QAV edition's variant.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../invoicing/invoicefixture.h"
#include "../masters/screentest.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "excise/core/stackchoice.h"
#include "excise/core/stackentries.h"
#include "excise/frmsaleex.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"

using excise::StackBalance;

namespace {
class SaleExScreen : public CompanyTest, public ScreenDriver<frmSaleEx> {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    edition = gEdition;
    gMode = QStringLiteral("I");
    gSelVno = 0;
    fixture::Party("CUST01", "Asha Traders");
    fixture::SalesAccount("SALVAT", "Sales VAT", "VAT001", 4);
    fixture::Product("P001", "Steel Rod", 100, 0);
    fixture::Product("P002", "Brass Sheet", 50, 0);
    fixture::Series("EX", "EX/1");
    // 10 and 6 at A.Rate 95, 16 % duty (15.2 a unit), 2 % cess; the first with H.E. cess.
    a = Entry("KS/1", "2024-03-01", "P001", {10, 152, 3.04}, 15.2, 1.52, "7", "41");
    b = Entry("KS/2", "2024-03-02", "P001", {6, 91.2, 1.824}, 15.2, 0, "8", "42");
  }
  void TearDown() override {
    closeScreen();
    gEdition = edition;
    CompanyTest::TearDown();
  }

  static long long Entry(const char* bill, const char* date, const char* prodid, const StackBalance& balance,
                         double dutyUnit, double heCess, const char* page, const char* entry) {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values ('PURC', ?, ?, 'SUP01')", {bill, date});
    const long long vno = gDb->lastInsertId();
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, IssRec, HECess) values (?, 1, ?, ?, 'R', ?)",
               {vno, prodid, balance.qty, heCess});
    gDb->exsql("insert into stacked (vno, srno, qty, tduty, cessval, arate, eduty, dutyunit, cessper, Cvd, rg23pgno, "
               "rg23entry) values (?, 1, ?, ?, ?, 95, 16, ?, 2, 5, ?, ?)",
               {vno, balance.qty, balance.duty, balance.cess, dutyUnit, page, entry});
    return vno;
  }

  template <class Screen = frmSaleEx>
  void open() {
    show(new Screen);
  }
  void press(const QString& control, int key) {
    ctl(control)->setFocus();
    QTest::keyClick(ctl(control), Qt::Key(key));
  }
  QTreeWidget* list() { return ctl<QTreeWidget>("lstview"); }
  QStringList listed(int column) {
    QStringList cells;
    for (int i = 0; i < list()->topLevelItemCount(); ++i) cells << list()->topLevelItem(i)->text(column);
    return cells;
  }
  // Ticks the entry of the list's row with the keyboard.
  void tick(int row) {
    list()->setFocus();
    list()->setCurrentItem(list()->topLevelItem(row));
    QTest::keyClick(list(), Qt::Key_Space);
  }
  void party() {
    screen->setLookupLabel("lblAcc", "CUST01", "Asha Traders");
    screen->HLP();
    auto* account = ctl<DataCombo>("dbcsales(0)");
    account->setBoundText("SALVAT");
    emit account->activated(account->currentIndex());
    ctl<DateEdit>("DTPicker(0)")->setDate(QDate(2024, 3, 10));
    ctl<QTabWidget>("SSTab1")->setCurrentIndex(1);
  }
  void product(const char* prodid, const char* name) {
    screen->setLookupLabel("lblProd", prodid, name);
    screen->PRDHLP();
  }
  long long savedSale() { return Scalar("select max(vno) from masvoucher where Vtype = 'SALE'").toLongLong(); }
  StackBalance left(long long vno) { return excise::StackBalanceOf(vno, 1); }

  QString edition;
  long long a = 0, b = 0;
};
}  // namespace

// The stack entry must be chosen from the product's entries with a balance: ticking offers the
// whole balance with its duty, a typed quantity carries its share, OK refuses more than the
// balance and hands the quantity to the line, emptying every box (the H.E. cess kept its
// figure for the next line); the totals keep the excise out of the bill and the save takes
// each line's quantity, duty and cess off its own entry.
TEST_F(SaleExScreen, KeyedSaleDrawsOnTheTickedEntries) {
  open();
  EXPECT_EQ(screen->windowTitle(), "Sales Voucher");
  EXPECT_TRUE(ctl("cmdRepair")->isHidden()) << "only edition YQ repairs the stack";
  party();
  messages().clear();
  product("P002", "Brass Sheet");
  EXPECT_EQ(messages().texts(), QStringList{excise::kNoModvatStock});
  EXPECT_EQ(list()->topLevelItemCount(), 0);
  EXPECT_EQ(text("lblProd"), "Brass Sheet") << "the product stays chosen";

  product("P001", "Steel Rod");
  EXPECT_EQ(listed(0), (QStringList{"KS/1", "KS/2"}));
  EXPECT_EQ(listed(5), (QStringList{"10.00", "6.00"}));
  EXPECT_TRUE(list()->hasFocus());
  tick(0);
  EXPECT_EQ(list()->topLevelItem(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(text("txtexc(0)"), "10.00");
  EXPECT_EQ(text("txtexc(1)"), "152.00");
  EXPECT_EQ(text("txtexc(3)"), "3.04");
  EXPECT_EQ(text("txtexc(4)"), "1.52");
  EXPECT_EQ(text("txtprd(6)"), "7");
  EXPECT_EQ(text("txtprd(7)"), "41");
  EXPECT_EQ(text("txtprd(5)"), "5");
  Type(screen, "txtexc(0)", "11");
  messages().clear();
  press("CmdEx(0)", Qt::Key_Return);
  EXPECT_EQ(messages().texts(), QStringList{excise::kOverBalance});
  EXPECT_EQ(text("txtprd(0)"), "");
  Type(screen, "txtexc(0)", "4");
  EXPECT_EQ(text("txtexc(1)"), "60.80");
  EXPECT_EQ(text("txtexc(3)"), "1.22");
  EXPECT_EQ(text("txtexc(4)"), "0.610");
  press("CmdEx(0)", Qt::Key_Return);
  EXPECT_EQ(text("txtprd(0)"), "4");
  EXPECT_EQ(text("txtprd(3)"), "400.00");
  EXPECT_EQ(list()->topLevelItemCount(), 0);
  for (const char* box : {"txtexc(0)", "txtexc(1)", "txtexc(2)", "txtexc(3)", "txtexc(4)"})
    EXPECT_EQ(text(box), "") << box << " keeps the entry's figure after OK";
  press("cmdprd(0)", Qt::Key_Return);

  product("P001", "Steel Rod");
  tick(1);
  EXPECT_FALSE(list()->topLevelItem(0)->checkState(0) == Qt::Checked);
  press("CmdEx(0)", Qt::Key_Return);
  EXPECT_EQ(text("txtprd(0)"), "6");
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 2);
  EXPECT_EQ(text("lblGtot(0)"), "1000.00 ");
  EXPECT_EQ(text("lblGtot(1)"), "155.00 ") << "152.00 + 3.04 + 0.61, each cut to whole rupees";
  EXPECT_EQ(text("lblGtot(3)"), "1000.00 ");
  EXPECT_EQ(text("txtSale(3)"), "40.00 ") << "the tax as every figure of the totals, a blank after";
  EXPECT_EQ(text("lblGtot(6)"), "1040.00 ");

  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long vno = savedSale();
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Scalar("select group_concat(qty || '/' || vnoex || '/' || tduty || '/' || cessval || '/' || HECess || '/' "
                   "|| Rg23Pgno, ' ') from (select * from invstk where vno = ? order by srno)",
                   {vno})
                .toString(),
            QStringLiteral("4.0/%1/60.8/1.22/0.61/7 6.0/%2/91.2/1.82/0.0/8").arg(a).arg(b));
  EXPECT_EQ(Scalar("select ebill || '/' || ifnull(invtype, 'null') from salepur where vno = ?", {vno}).toString(),
            "1/0")
      << "an excise bill, invoice type \"Tax\"";
  EXPECT_DOUBLE_EQ(left(a).qty, 6);
  EXPECT_NEAR(left(b).qty, 0, 1e-9);
  EXPECT_EQ(text("lblAcc"), "");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 0);
  EXPECT_EQ(text("txtSale(0)"), "EX/2");
}

// A reopened sale's line must find its entry ticked with its own draw counted back in (so it
// may keep or lower its quantity on an entry now drawn to nothing), and saving the change
// must give back the old draw and take the new one; a deletion from the voucher list gives
// every draw back.
TEST_F(SaleExScreen, ReopenedLineTakesItsOwnDrawAndDeleteGivesBack) {
  open();
  party();
  product("P001", "Steel Rod");
  tick(1);
  press("CmdEx(0)", Qt::Key_Return);
  press("cmdprd(0)", Qt::Key_Return);
  press("txtSale(0)", Qt::Key_F5);
  const long long first = savedSale();
  ASSERT_NE(first, 0);
  EXPECT_NEAR(left(b).qty, 0, 1e-9);
  closeScreen();

  gMode = "M";
  gSelVno = first;
  open();
  EXPECT_EQ(text("lblAcc"), "Asha Traders");
  EXPECT_EQ(text("lblGtot(1)"), "92.00 ");
  EXPECT_EQ(text("txtSale(3)"), "24.00 ") << "the stored tax";
  auto* grid = ctl<QTableWidget>("dbgrdsale");
  ASSERT_EQ(grid->rowCount(), 1);
  grid->selectRow(0);
  ASSERT_EQ(listed(0), (QStringList{"KS/1", "KS/2"})) << "the line's own entry is listed at balance 0";
  EXPECT_EQ(list()->topLevelItem(1)->checkState(0), Qt::Checked);
  EXPECT_EQ(listed(5).at(1), "6.00");
  EXPECT_EQ(text("txtexc(0)"), "6");
  Type(screen, "txtexc(0)", "5");
  EXPECT_EQ(text("txtexc(1)"), "76.00");
  press("CmdEx(0)", Qt::Key_Return);
  press("cmdprd(0)", Qt::Key_Return);
  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long second = savedSale();
  EXPECT_NE(second, first);
  EXPECT_NEAR(left(b).qty, 1, 1e-9);
  EXPECT_NEAR(left(b).duty, 15.2, 1e-9);
  EXPECT_DOUBLE_EQ(left(a).qty, 10);
  closeScreen();

  gMode = "D";
  gSelVno = second;
  messages().clear();
  open();
  QTRY_VERIFY(messages().saw("Deleted"));
  EXPECT_NEAR(left(b).qty, 6, 1e-9);
  EXPECT_NEAR(left(b).duty, 91.2, 1e-9);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {second}).toInt(), 0);
}

// The QAV screen must carry duty and cess to three decimals from the entry's stored balances,
// no H.E. cess, keep the excise out of the taxable amount, and keep the product chosen after a
// line (a second line without a quantity is refused).
TEST_F(SaleExScreen, QavVariantKeepsThreeDecimalsAndTheProduct) {
  gEdition = "QAV";
  const long long c = Entry("KS/3", "2024-03-03", "P002", {10, 103.33, 4}, 10.333, 1.5, "9", "43");
  open<frmSaleExQav>();
  EXPECT_EQ(screen->objectName(), "frmSaleExQav");
  EXPECT_TRUE(ctl("txtexc(4)")->isHidden());
  party();
  product("P002", "Brass Sheet");
  tick(0);
  EXPECT_EQ(text("txtexc(1)"), "103.33") << "the stored duty balance";
  EXPECT_EQ(text("txtexc(4)"), "");
  Type(screen, "txtexc(0)", "3");
  EXPECT_EQ(text("txtexc(1)"), "30.999");
  EXPECT_EQ(text("txtexc(3)"), "1.200");
  press("CmdEx(0)", Qt::Key_Return);
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(text("lblProd"), "Brass Sheet");
  EXPECT_EQ(text("lblGtot(0)"), "150.00 ");
  EXPECT_EQ(text("lblGtot(1)"), "31.00 ") << "30 + 1, no H.E. cess";
  EXPECT_EQ(text("lblGtot(3)"), "150.00 ");
  messages().clear();
  press("cmdprd(0)", Qt::Key_Return);
  EXPECT_EQ(messages().texts(), QStringList{" Enter Valid Quantity"});
  press("txtSale(0)", Qt::Key_F5);
  const long long vno = savedSale();
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Scalar("select tduty || '/' || cessval || '/' || HECess from invstk where vno = ?", {vno}).toString(),
            "30.999/1.2/0.0");
  EXPECT_NEAR(left(c).qty, 7, 1e-9);
  EXPECT_NEAR(left(c).duty, 72.331, 1e-9);
}

// Each edition's screen must follow its own rules: GARNOX types the quantity and works the
// duty on the whole bill (taxed, stored with the bill, no stack entry drawn), TRESK takes the
// product's second name as the description and taxes the excise in whole rupees, YQ shows
// "Road Permit" and renumbers the stack entries in voucher-date order.
TEST_F(SaleExScreen, EditionsShapeTheScreen) {
  {
    SCOPED_TRACE("GARNOX");
    gEdition = "GARNOX";
    open();
    EXPECT_TRUE(ctl("FrameStack")->isHidden());
    EXPECT_FALSE(ctl("FrameExcise")->isHidden());
    party();
    messages().clear();
    product("P001", "Steel Rod");
    EXPECT_TRUE(messages().texts().isEmpty()) << "no stack entry is looked for";
    Type(screen, "txtprd(0)", "10");
    EXPECT_EQ(text("txtprd(3)"), "1000.00");
    press("cmdprd(0)", Qt::Key_Return);
    Type(screen, "txtprd(9)", "16");
    Type(screen, "txtprd(8)", "2");
    EXPECT_EQ(text("txtprd(10)"), "160.00");
    EXPECT_EQ(text("txtprd(11)"), "3.20");
    EXPECT_EQ(text("txtprd(12)"), "1.60");
    EXPECT_EQ(text("lblGtot(1)"), "164.80 ");
    EXPECT_EQ(text("lblGtot(3)"), "1164.80 ");
    EXPECT_EQ(text("txtSale(3)"), "46.59 ");
    // An "Add" charge's percentage applies to the taxable amount once Add/Less is left.
    ctl<QTabWidget>("SSTab1")->setCurrentIndex(2);
    Type(screen, "txtSale(14)", "10");
    auto* addLess = ctl<QComboBox>("combo(0)");
    addLess->setCurrentIndex(addLess->findText("Add"));
    addLess->setFocus();
    ctl("txtSale(33)")->setFocus();
    EXPECT_EQ(text("txtSale(33)"), "116.48");
    ctl<QLineEdit>("txtSale(14)")->clear();
    ctl<QLineEdit>("txtSale(33)")->clear();
    press("txtSale(0)", Qt::Key_F5);
    const long long vno = savedSale();
    ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
    EXPECT_EQ(Scalar("select BedPer || '/' || CessPer || '/' || BedVal || '/' || CessVal || '/' || HEVal || '/' || "
                     "billamt from salepur where vno = ?",
                     {vno})
                  .toString(),
              "16.0/2.0/160.0/3.2/1.6/1211.39");
    EXPECT_DOUBLE_EQ(left(a).qty, 10);
    closeScreen();
  }
  {
    SCOPED_TRACE("TRESK");
    gEdition = "TRESK";
    gDb->exsql("update Products set ProdName2 = 'Rod, bright' where prodid = 'P001'");
    open();
    party();
    product("P001", "Steel Rod");
    EXPECT_EQ(text("txtprd(4)"), "Rod, bright");
    tick(0);
    Type(screen, "txtexc(0)", "4");
    press("CmdEx(0)", Qt::Key_Return);
    press("cmdprd(0)", Qt::Key_Return);
    EXPECT_EQ(text("lblGtot(1)"), "61.00 ") << "60.80 + 1.22 + 0.61, each cut to whole rupees";
    EXPECT_EQ(text("lblGtot(3)"), "461.00 ");
    EXPECT_EQ(text("txtSale(3)"), "18.00 ") << "18.44 in whole rupees";
    closeScreen();
  }
  {
    SCOPED_TRACE("YQ");
    gEdition = "YQ";
    gDb->exsql("update stacked set rg23pgno = '30', rg23entry = '30' where vno = ?", {a});
    open();
    EXPECT_FALSE(ctl("cmdRepair")->isHidden());
    EXPECT_EQ(text("lblChallenno"), "Road Permit");
    messages().clear();
    press("cmdRepair", Qt::Key_Return);
    EXPECT_EQ(messages().texts(), QStringList{"Process Complete"});
    EXPECT_EQ(Scalar("select group_concat(rg23pgno || '/' || rg23entry, ' ') from "
                     "(select * from stacked where vno in (?, ?) order by vno)",
                     {a, b})
                  .toString(),
              "1/1 2/2");
  }
}
