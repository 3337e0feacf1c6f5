// The quotation screen driven as a user drives it, offscreen, on a real company file: a
// quotation keyed in its three tabs and saved with F5 under the series' number, a proforma
// invoice sharing the number space, a document reopened for change, view and deletion, F6
// printing what was saved, and the questions asked on leaving.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "../vouchers/slipfixture.h"
#include "data/values.h"
#include "orders/frmquotation.h"
#include "orders/ordersscreens.h"
#include "reporttest.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"

using slipfixture::Count;
using slipfixture::Party;
using slipfixture::Product;
using slipfixture::Series;
using slipfixture::SeriesNext;

namespace {

class QuotationScreen : public ReportTest, public ScreenDriver<frmQuotation> {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gMode = "I";
    gSelVno = 0;
    Screens().reset();
    registerOrdersScreens();
    Product("P001", "Steel Rod", 120, 100, "Nos");
    Product("P002", "Copper Wire", 80, 60);
    Party("CUST01", "Ravi Traders");
    Party("SUPP01", "Mehta Works", "BL023");
    Party("FRT01", "Freight Outward", "EX001");
    Party("DSC01", "Trade Discount", "EX001");
    Series("Q1", "QT0007", "QUOT");
  }
  void TearDown() override {
    close();
    Screens().reset();
    ReportTest::TearDown();
  }
  void close() {
    if (!screen) return;
    screen->entry().NewEntry();  // nothing left to ask about
    delete screen.data();
  }

  frmQuotation* open() {
    screen = qobject_cast<frmQuotation*>(Screens().show("frmQuotation", {}));
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    return screen;
  }
  QString text(const QString& box) { return ctl<QLineEdit>(box)->text(); }
  void press(const QString& field, Qt::Key key) { KeyOn(screen, field, key); }
  void pickParty(const QString& id) { ctl<DataCombo>("dbcParty")->setBoundText(id); }
  void showTab(int tab) {
    ctl<QTabWidget>("SSTab1")->setCurrentIndex(tab);
    QApplication::processEvents();
  }
  void pickProduct(const QString& id, const QString& name) {
    showTab(1);
    screen->setLookupLabel("lblProd", id, name);
    screen->PRDHLP();
  }
  // Keys a line's quantity (and rate, discount when given) and inserts it with Enter.
  void typeLine(const QString& qty, const QString& rate = {}, const QString& disc = {}) {
    Type(screen, "txtprd(0)", qty);
    if (!rate.isEmpty()) Type(screen, "txtprd(1)", rate);
    if (!disc.isEmpty()) Type(screen, "txtprd(2)", disc);
    press("cmdIns", Qt::Key_Return);
  }
  // Keys a charge on account `accid` as a percentage (or an amount when `percent` is empty).
  void typeCharge(const QString& accid, const QString& percent, const QString& amount, const QString& addLess) {
    showTab(2);
    ctl<DataCombo>("DbCboOchrg")->setBoundText(accid);
    if (!percent.isEmpty()) {
      auto* box = ctl<QLineEdit>("txtPercent");
      box->clear();
      QTest::keyClicks(box, percent);
    }
    if (!amount.isEmpty()) Type(screen, "txtChargeAmt", amount);
    Choose(ctl<QComboBox>("cboAddLess"), addLess);
    ctl<QPushButton>("cmdChIns")->click();
  }
  QAction* button(const QString& key) { return ToolbarButton(ctl<QToolBar>("toolbar"), key); }
  long long lastVno() { return Count("select ifnull(max(vno), 0) from masvoucher"); }
};

// A quotation keyed with the keyboard: the series proposes its number, the checks refuse in
// order (party, amount, products), the party brings its address and e-mail (which enables
// Mail), the product its price and unit, a line failing two checks shows both, the amount
// follows quantity, rate and discount, a charge typed as a percentage takes its amount from
// the lines, a Less charge reduces the total, and F5 stores the document with its lines and
// charges, advances the series and writes the print rows (the percentage in the charge's row).
TEST_F(QuotationScreen, QuotationKeyedInItsTabsAndSavedWithF5) {
  ASSERT_TRUE(open());
  EXPECT_EQ(screen->windowTitle(), "Quotation Entry");
  EXPECT_EQ(text("txtQuotNo"), "QT0007");
  EXPECT_FALSE(ctl<QTabWidget>("SSTab1")->isTabEnabled(1));
  EXPECT_FALSE(button("Mail")->isEnabled());
  messages().expect("Please Enter the  Party");
  messages().expect("Please Enter the Amount ");
  press("txtQuotNo", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Please Enter the  Party");
  pickParty("CUST01");
  EXPECT_EQ(text("txtAdr(0)"), "Plot 4");
  EXPECT_EQ(text("txtAdr(1)"), "MIDC");
  EXPECT_EQ(text("txtEmail"), "works@example.in");
  EXPECT_TRUE(button("Mail")->isEnabled());
  EXPECT_TRUE(ctl<QTabWidget>("SSTab1")->isTabEnabled(1));
  press("txtQuotNo", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Please Enter the Amount ");
  Type(screen, "txtEnqNo", "ENQ/12");

  pickProduct("P001", "Steel Rod");
  EXPECT_EQ(Val(text("txtprd(1)")), 120);
  EXPECT_EQ(ctl<QLabel>("lblUnit")->text(), "Nos");
  const int before = messages().texts().size();
  typeLine("", "0");
  EXPECT_EQ(messages().texts().mid(before), QStringList({" Enter Valid Quantity", " Enter Valid Rate"}));
  Type(screen, "txtprd(1)", "100");
  Type(screen, "txtprd(2)", "10");
  Type(screen, "txtprd(0)", "5");
  EXPECT_EQ(Val(text("txtprd(3)")), 450);
  press("cmdIns", Qt::Key_Return);
  EXPECT_EQ(GridColumn(ctl<QTableWidget>("DataGrid1"), 1), QStringList({"Steel Rod"}));
  EXPECT_EQ(text("txtAmount"), "450.00");

  typeCharge("FRT01", "10", {}, "Add");
  typeCharge("DSC01", {}, "5", "Less");
  typeCharge("", {}, "9", "Add");  // no account: ignored
  EXPECT_EQ(GridColumn(ctl<QTableWidget>("dbgrdOth"), 1), QStringList({"45.00", "5.00"}));
  EXPECT_EQ(text("txtOChrg"), "40.00");
  EXPECT_EQ(text("txtNet"), "490.00");

  press("txtprd(0)", Qt::Key_F5);
  const long long vno = lastVno();
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ? and Vtype = 'QUOT' and BillNo = 'QT0007'", {vno}), 1);
  EXPECT_EQ(Count("select count(*) from quot where vno = ? and billamt = 490 and netsale = 450 and enqno = 'ENQ/12' "
                  "and Proforma = 0 and todaysrate = 1 and Accid = 'CUST01'",
                  {vno}),
            1);
  EXPECT_EQ(Count("select count(*) from QuotDet where vno = ? and srno = 1 and qty = 5 and rate = 100 and disc = 10",
                  {vno}),
            1);
  EXPECT_EQ(Count("select count(*) from purotchrg where vno = ? and atbt = 'After Tax'", {vno}), 2);
  EXPECT_EQ(Count("select count(*) from temprc where partname = ? and Accid = 'O' and statename = "
                  "'Freight Outward @ 10 %' and amount = 45",
                  {gMachine}),
            1);
  EXPECT_EQ(SeriesNext("Q1"), "QT0008");
  // A new, empty entry under the next number.
  EXPECT_EQ(text("txtQuotNo"), "QT0008");
  EXPECT_EQ(ctl<QTableWidget>("DataGrid1")->rowCount(), 0);
  EXPECT_EQ(ctl<QTableWidget>("dbgrdOth")->rowCount(), 0);
  EXPECT_EQ(text("txtNet"), "0.00");
  EXPECT_EQ(ctl<QTabWidget>("SSTab1")->currentIndex(), 0);
}

// A proforma invoice is stored as "PINV" in the quotations' number space: a number a quotation
// holds is refused for it, and a Less charge that eats the lines leaves nothing to save.
TEST_F(QuotationScreen, ProformaSharesTheNumberSpaceAndNeedsAnAmount) {
  ASSERT_TRUE(open());
  pickParty("CUST01");
  pickProduct("P002", "Copper Wire");
  typeLine("2");
  press("txtprd(0)", Qt::Key_F5);
  ASSERT_EQ(Count("select count(*) from quot where billno = 'QT0007'"), 1);

  pickParty("SUPP01");
  ctl<QCheckBox>("chkProforma")->setChecked(true);
  pickProduct("P001", "Steel Rod");
  typeLine("1");
  typeCharge("DSC01", {}, "120", "Less");
  messages().expect("Please Enter the Amount ");
  messages().expect("Duplicate Quotation No Entered");
  press("txtprd(0)", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Please Enter the Amount ");
  auto* charges = ctl<QTableWidget>("dbgrdOth");
  PickRow(charges, 0);
  press("cmdChDel", Qt::Key_Return);
  EXPECT_EQ(charges->rowCount(), 0);
  EXPECT_EQ(ctl<QTabWidget>("SSTab1")->currentIndex(), 0);  // the charges' Delete leads back to the party
  Type(screen, "txtQuotNo", "qt0007");
  press("txtQuotNo", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Duplicate Quotation No Entered");
  Type(screen, "txtQuotNo", "PI-1");
  press("txtQuotNo", Qt::Key_F5);
  const long long vno = lastVno();
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ? and Vtype = 'PINV' and BillNo = 'PI-1'", {vno}), 1);
  EXPECT_EQ(Count("select count(*) from quot where vno = ? and Proforma = 1 and billamt = 120", {vno}), 1);
}

// Through the voucher list: a quotation opened for change shows its party, lines and charges
// (the charge without its percentage) and keeps its number under a new voucher; opened for
// viewing it can be neither saved nor printed; opened for deletion it asks first, No keeps it
// and Yes deletes every row of it, each ending in a new entry.
TEST_F(QuotationScreen, ReopenedToModifyViewAndDelete) {
  ASSERT_TRUE(open());
  pickParty("CUST01");
  pickProduct("P001", "Steel Rod");
  typeLine("5");
  typeCharge("FRT01", "10", {}, "Add");
  press("txtprd(0)", Qt::Key_F5);
  const long long first = lastVno();
  close();

  gMode = "M";
  gSelVno = first;
  ASSERT_TRUE(open());
  EXPECT_EQ(text("txtQuotNo"), "QT0007");
  EXPECT_EQ(ctl<DataCombo>("dbcParty")->currentText(), "Ravi Traders");
  EXPECT_EQ(text("txtAdr(2)"), "Pune");
  auto* grid = ctl<QTableWidget>("DataGrid1");
  ASSERT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(GridColumn(ctl<QTableWidget>("dbgrdOth"), 2), QStringList({""}));
  EXPECT_EQ(text("txtNet"), "660.00");
  PickRow(grid, 0);
  EXPECT_EQ(Val(text("txtprd(0)")), 5);
  typeLine("7");
  ASSERT_EQ(grid->rowCount(), 1);
  press("txtprd(0)", Qt::Key_F5);
  const long long second = lastVno();
  EXPECT_NE(second, first);
  EXPECT_EQ(Count("select count(*) from quot where vno = ?", {first}), 0);
  EXPECT_EQ(Count("select count(*) from QuotDet where vno = ? and qty = 7", {second}), 1);
  EXPECT_EQ(Count("select count(*) from purotchrg where vno = ? and amt = 60", {second}), 1);
  EXPECT_EQ(SeriesNext("Q1"), "QT0008");  // a modified document moves no series
  close();

  gMode = "V";
  gSelVno = second;
  ASSERT_TRUE(open());
  EXPECT_EQ(ctl<QTableWidget>("DataGrid1")->rowCount(), 1);
  EXPECT_FALSE(button("Save")->isEnabled());
  EXPECT_FALSE(button("Print")->isEnabled());
  EXPECT_FALSE(button("Mail")->isEnabled());
  press("txtQuotNo", Qt::Key_F5);
  EXPECT_EQ(Count("select count(*) from quot"), 1);
  close();

  for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
    gMode = "D";
    gSelVno = second;
    messages().answer(answer);
    const int before = messages().texts().size();
    ASSERT_TRUE(open());
    QTRY_VERIFY(messages().texts().size() > before);
    EXPECT_EQ(messages().texts().at(before), "Are You Sure To Delete  ? ");
    EXPECT_EQ(Count("select count(*) from quot where vno = ?", {second}), answer == MsgAnswer::Yes ? 0 : 1);
    EXPECT_EQ(ctl<QTableWidget>("DataGrid1")->rowCount(), 0);
    EXPECT_TRUE(button("Save")->isEnabled());
    close();
  }
  EXPECT_EQ(messages().last(), "Deleted");
  for (const char* table : {"masvoucher", "quot", "QuotDet", "purotchrg"})
    EXPECT_EQ(Count(QStringLiteral("select count(*) from %1 where vno = ?").arg(QLatin1String(table)), {second}), 0)
        << table;
}

// F6 saves, then prints the document just saved: the title of its type, the party without
// apostrophes in its address, the line and the charge with its percentage.
TEST_F(QuotationScreen, PrintedWithF6AfterTheSave) {
  gDb->exsql("update accmst set Adr1 = 'Plot 4''s Lane' where accid = 'CUST01'");
  ASSERT_TRUE(open());
  pickParty("CUST01");
  ctl<QCheckBox>("chkProforma")->setChecked(true);
  pickProduct("P001", "Steel Rod");
  typeLine("5", {}, "10");
  typeCharge("FRT01", "10", {}, "Add");
  press("txtprd(0)", Qt::Key_F6);
  EXPECT_EQ(Count("select count(*) from quot where billno = 'QT0007' and Proforma = 1"), 1);
  const QString printed = Printed("quotationnew");
  ASSERT_FALSE(printed.isEmpty()) << messages().texts().join("|").toStdString();
  for (const char* expected : {"Performa Invoice", "Ravi Traders", "Plot 4s Lane", "QT0007", "Steel Rod",
                               "540.00", "Freight Outward @ 10 %", "594.00"})
    EXPECT_TRUE(printed.contains(expected)) << expected << " in " << printed.toStdString();
}

// Guards a keyboard user stuck at the end of a tab: Enter in "Valid up to" opens the lines
// (only once a party is chosen) at the product button, Enter on the line's Delete opens the
// charges at their account, and Enter on the charge's Delete comes back to the party.
TEST_F(QuotationScreen, EnterLeadsFromTabToTab) {
  ASSERT_TRUE(open());
  auto* tabs = ctl<QTabWidget>("SSTab1");
  const auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
  press("DTPicker(2)", Qt::Key_Return);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(focused(), "dbcParty");
  pickParty("CUST01");
  showTab(0);
  press("DTPicker(2)", Qt::Key_Return);
  EXPECT_EQ(tabs->currentIndex(), 1);
  EXPECT_EQ(focused(), "CmdProd");
  press("cmdDel", Qt::Key_Return);
  EXPECT_EQ(tabs->currentIndex(), 2);
  EXPECT_EQ(focused(), "DbCboOchrg");
  press("cmdChDel", Qt::Key_Return);
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(focused(), "dbcParty");
}

// Leaving a document with a total asks "Want to Exit Without Save ?": No keeps the screen and
// what was keyed, Yes closes it; an empty entry closes without a question.
TEST_F(QuotationScreen, ExitAsksWhileThereIsATotal) {
  ASSERT_TRUE(open());
  pickParty("CUST01");
  pickProduct("P001", "Steel Rod");
  typeLine("5");
  messages().answer(MsgAnswer::No);
  press("txtQuotNo", Qt::Key_Escape);
  EXPECT_EQ(messages().last(), "Want to Exit Without Save ?");
  ASSERT_TRUE(screen);
  EXPECT_EQ(ctl<QTableWidget>("DataGrid1")->rowCount(), 1);
  messages().answer(MsgAnswer::Yes);
  press("txtQuotNo", Qt::Key_Escape);
  QTRY_VERIFY(screen.isNull() || !screen->isVisible());

  const int before = messages().texts().size();
  ASSERT_TRUE(open());
  press("txtQuotNo", Qt::Key_Escape);
  QTRY_VERIFY(screen.isNull() || !screen->isVisible());
  EXPECT_EQ(messages().texts().size(), before);
}

}  // namespace
