// The order screen driven as a user drives it, offscreen, on a real company file: a sales order
// keyed and saved with F5, a purchase order's rate, an order modified and deleted through the
// voucher list, the print of an order saved with F6, read back from its PDF, and the order
// book with its print.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "../vouchers/slipfixture.h"
#include "data/values.h"
#include "orders/frmorder.h"
#include "orders/frmpendingordbook.h"
#include "platform/environment.h"
#include "orders/ordersscreens.h"
#include "reporttest.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"

using slipfixture::Count;
using slipfixture::Party;
using slipfixture::Product;

namespace {

class OrderScreen : public ReportTest, public ScreenDriver<frmOrder> {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gMode = "I";
    gSelVno = 0;
    Screens().reset();
    registerOrdersScreens();
    Product("P001", "Steel Rod", 120, 100);
    Product("P002", "Copper Wire", 80, 60);
    Party("CUST01", "Ravi Traders");
    Party("SUPP01", "Mehta Works", "BL023");
  }
  void TearDown() override {
    closeScreen();
    Screens().reset();
    ReportTest::TearDown();
  }

  frmOrder* open(const QString& vtype) {
    screen = qobject_cast<frmOrder*>(Screens().show("frmOrder", {{"TYP", vtype}}));
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    return screen;
  }
  QString text(const QString& box) { return ctl<QLineEdit>(box)->text(); }
  void press(const QString& field, Qt::Key key) { KeyOn(screen, field, key); }
  void pickParty(const QString& id, const QString& name) {
    screen->setLookupLabel("lblAcc", id, name);
    screen->HLP();
  }
  void pickProduct(const QString& id, const QString& name) {
    screen->setLookupLabel("lblProd", id, name);
    screen->PRDHLP();
  }
  // Keys a line's quantity (and discount, rate when given) and inserts it with Enter.
  void typeLine(const QString& qty, const QString& disc = {}, const QString& rate = {}) {
    Type(screen, "txtprd(0)", qty);
    if (!rate.isEmpty()) Type(screen, "txtprd(1)", rate);
    if (!disc.isEmpty()) Type(screen, "txtprd(2)", disc);
    press("cmdIns", Qt::Key_Return);
  }
  long long lastVno() { return Count("select ifnull(max(vno), 0) from masvoucher"); }
};

// A sales order keyed with the keyboard: the first order is proposed number 1, the party brings
// its address and the product its sale price, a line without quantity is refused, the amount
// follows quantity, rate and discount, a rate of 0 is stored as 1, F5 stores the order and the
// next one is proposed number 2.
TEST_F(OrderScreen, SalesOrderKeyedAndSavedWithF5) {
  ASSERT_TRUE(open("ORDER"));
  EXPECT_EQ(screen->windowTitle(), "Sales Order Entry");
  EXPECT_EQ(text("txtOrdNo"), "1");
  EXPECT_EQ(text("txtBillNo"), "1");
  press("txtOrdNo", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Please Enter the Party");
  pickParty("CUST01", "Ravi Traders");
  EXPECT_EQ(text("txtAdr(0)"), "Plot 4");
  EXPECT_EQ(text("txtAdr(2)"), "Pune");
  press("txtOrdNo", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Please Enter Products ");

  pickProduct("P001", "Steel Rod");
  EXPECT_EQ(Val(text("txtprd(1)")), 120);
  press("cmdIns", Qt::Key_Return);
  EXPECT_EQ(messages().last(), " Enter Valid Quantity");
  Type(screen, "txtprd(0)", "5");
  Type(screen, "txtprd(2)", "10");
  EXPECT_EQ(Val(text("txtprd(3)")), 540);
  press("cmdIns", Qt::Key_Return);
  pickProduct("P002", "Copper Wire");
  typeLine("3", {}, "0");
  EXPECT_EQ(GridColumn(ctl<QTableWidget>("DataGrid1"), 1), QStringList({"Steel Rod", "Copper Wire"}));
  EXPECT_EQ(text("txtAmount"), "543.00");
  EXPECT_EQ(text("txtOChrg"), "0.00");
  EXPECT_EQ(text("txtNet"), "543.00");

  press("txtprd(0)", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  const long long vno = lastVno();
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ? and Vtype = 'ORDER' and BillNo = '1'", {vno}), 1);
  EXPECT_EQ(Count("select count(*) from Orders where vno = ? and ordno = '1' and billamt = 543", {vno}), 1);
  EXPECT_EQ(Count("select count(*) from Order_Detail where vno = ? and prodid = 'P002' and Rate = 1", {vno}), 1);
  EXPECT_EQ(Count("select count(*) from temprc where partname = ? and Accid = 'P'", {gMachine}), 2);
  EXPECT_EQ(text("txtOrdNo"), "2");
  EXPECT_EQ(ctl<QTableWidget>("DataGrid1")->rowCount(), 0);
  EXPECT_FALSE(screen->Dirty);

  // A purchase order shares the number space and takes the purchase price.
  screen->reopen({{"TYP", "PORDER"}});
  EXPECT_EQ(screen->windowTitle(), "Purchase Order Entry");
  EXPECT_EQ(text("txtOrdNo"), "2");
  pickParty("SUPP01", "Mehta Works");
  pickProduct("P001", "Steel Rod");
  EXPECT_EQ(Val(text("txtprd(1)")), 100);
  typeLine("4");
  Type(screen, "txtOrdNo", "1");
  press("txtprd(0)", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Duplicate Entry...");
  EXPECT_EQ(Count("select count(*) from Orders"), 1);
}

// Through the voucher list: an order opened for change shows its lines, a line picked from the
// grid is written back changed, and the save keeps its number without a duplicate refusal; an
// order opened for deletion goes after the question.
TEST_F(OrderScreen, ModifyAndDeleteFromTheList) {
  ASSERT_TRUE(open("ORDER"));
  pickParty("CUST01", "Ravi Traders");
  pickProduct("P001", "Steel Rod");
  typeLine("5");
  press("txtprd(0)", Qt::Key_F5);
  const long long first = lastVno();
  closeScreen();

  gMode = "M";
  gSelVno = first;
  ASSERT_TRUE(open("ORDER"));
  EXPECT_EQ(text("txtOrdNo"), "1");
  EXPECT_EQ(ctl<QLabel>("lblAcc")->text(), "Ravi Traders");
  EXPECT_EQ(text("txtAdr(1)"), "MIDC");
  auto* grid = ctl<QTableWidget>("DataGrid1");
  ASSERT_EQ(grid->rowCount(), 1);
  grid->selectRow(0);
  EXPECT_EQ(Val(text("txtprd(0)")), 5);
  typeLine("7");
  ASSERT_EQ(grid->rowCount(), 1);
  press("txtprd(0)", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  const long long second = lastVno();
  EXPECT_NE(second, first);
  EXPECT_EQ(Count("select count(*) from Orders where vno = ?", {first}), 0);
  EXPECT_EQ(Count("select count(*) from Order_Detail where vno = ? and Qty = 7", {second}), 1);
  closeScreen();

  gMode = "D";
  gSelVno = second;
  messages().answer(MsgAnswer::Yes);
  ASSERT_TRUE(open("ORDER"));
  QTRY_VERIFY(messages().texts().contains("Deleted"));
  EXPECT_EQ(Count("select count(*) from Orders"), 0);
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {second}), 0);
  EXPECT_EQ(text("txtOrdNo"), "1");
}

// F6 saves and prints: the line rows ('P') in the main report with the party, address, number,
// date and total; a charge row ('O') only through the subreport, never as a line.
TEST_F(OrderScreen, PrintedWithF6) {
  Party("FRT01", "Freight Inward", "BL023");
  gDb->exsql("update accmst set Adr1 = 'Plot 4''s Lane' where accid = 'CUST01'");
  ASSERT_TRUE(open("ORDER"));
  pickParty("CUST01", "Ravi Traders");
  pickProduct("P001", "Steel Rod");
  typeLine("5", "10");
  pickProduct("P002", "Copper Wire");
  typeLine("2");
  gDb->exsql("insert into tempochrg (accid, amt, amttype, trnno, partname) values ('FRT01', 25, 'Add', ?, ?)",
             {screen->entry().trnno, gMachine});
  Type(screen, "txtOrdNo", "SO-7");
  press("txtprd(0)", Qt::Key_F6);
  EXPECT_EQ(Count("select count(*) from Orders where billno = 'SO-7'"), 1);
  const QString printed = Printed("salesordernew");
  ASSERT_FALSE(printed.isEmpty()) << messages().texts().join("|").toStdString();
  for (const char* expected : {"Ravi Traders", "Plot 4s Lane", "SO-7", "Steel Rod 5 120.00 10 540.00",
                               "Copper Wire 2 80.00 160.00", "Freight Inward Add 25.00", "Total 725.00"})
    EXPECT_TRUE(printed.contains(expected)) << expected << " in " << printed.toStdString();
  EXPECT_FALSE(printed.contains("Freight Inward 0")) << printed.toStdString();
}

// A PEVO purchase order filled from a bill of materials: the button is on purchase orders
// only; OK refuses without a production quantity or a finished product and lists the
// components for the quantity; BACK replaces the lines by the components at their purchase
// price, numbered from 1, and the totals follow.
TEST_F(OrderScreen, PurchaseOrderFilledFromBillOfMaterials) {
  struct KeepEdition {
    QString kept = gEdition;
    ~KeepEdition() { gEdition = kept; }
  } keep;
  gEdition = "PEVO";
  Product("F01", "Gear Box", 1000, 800);
  gDb->exsql("insert into proddets (prodid, prodid2, ppcsqty) values ('F01', 'P001', 2), ('F01', 'P002', 0.5)");
  ASSERT_TRUE(open("ORDER"));
  EXPECT_TRUE(ctl<QPushButton>("cmdGetOrders")->isHidden());
  screen->reopen({{"TYP", "PORDER"}});
  ASSERT_FALSE(ctl<QPushButton>("cmdGetOrders")->isHidden());
  pickParty("SUPP01", "Mehta Works");
  pickProduct("P002", "Copper Wire");
  typeLine("9");
  ctl<QPushButton>("cmdGetOrders")->click();
  EXPECT_TRUE(ctl("fraGetOrders")->isVisible());
  ctl<QPushButton>("cmdBomOK")->click();
  EXPECT_EQ(messages().last(), "Enter Production Qty");
  Type(screen, "txtProdQty", "3");
  ctl<QPushButton>("cmdBomOK")->click();
  EXPECT_EQ(messages().last(), "Enter Product");
  Choose(ctl<QComboBox>("dbcFinished"), "Gear Box");
  ctl<QPushButton>("cmdBomOK")->click();
  auto* bom = ctl<QTableWidget>("grdBom");
  EXPECT_EQ(GridColumn(bom, 0), QStringList({"Steel Rod", "Copper Wire"}));
  EXPECT_EQ(GridColumn(bom, 1), QStringList({"6", "1.5"}));
  ctl<QPushButton>("cmdBomBack")->click();
  EXPECT_FALSE(ctl("fraGetOrders")->isVisible());
  auto* grid = ctl<QTableWidget>("DataGrid1");
  EXPECT_EQ(GridColumn(grid, 0), QStringList({"1", "2"}));
  EXPECT_EQ(GridColumn(grid, 1), QStringList({"Steel Rod", "Copper Wire"}));
  EXPECT_EQ(GridColumn(grid, 5), QStringList({"600.00", "90.00"}));
  EXPECT_EQ(text("txtAmount"), "690.00");
  press("txtOrdNo", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  EXPECT_EQ(Count("select count(*) from Order_Detail where prodid = 'P001' and Qty = 6 and Rate = 100"), 1);
}

// The order book lists the period's sales order lines with their pending quantities (an
// invoice line taking part of an order reduces it), "Show Orders" needs a party or product, the
// purchase side lists purchase orders whole, and the print holds what the grid shows.
TEST_F(OrderScreen, OrderBookListsPendingAndPrints) {
  const QDate today = Today();
  const auto saveOrder = [&](const QString& vtype, const QString& no, const QString& party, const QString& prodid,
                             double qty) {
    OrderEntry e(*OrderKindOf(vtype));
    e.NewOrder();
    OrderLine l;
    l.prodid = prodid;
    l.product = prodid == "P001" ? "Steel Rod" : "Copper Wire";
    l.qty = qty;
    l.rate = 10;
    e.WriteLine(l, 0);
    OrderHeader h;
    h.orderNo = no;
    h.party = party;
    h.date = today;
    return e.SaveOrder(h);
  };
  const long long sold = saveOrder("ORDER", "1", "CUST01", "P001", 10);
  saveOrder("ORDER", "2", "CUST01", "P002", 4);
  saveOrder("PORDER", "3", "SUPP01", "P001", 6);
  gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, IssRec, VnoOrd, trndate) values (9999, 1, 'P001', 3, 10, 'I', ?, ?)",
             {sold, today});

  QPointer<frmPendingOrdBook> book = qobject_cast<frmPendingOrdBook*>(Screens().show("frmPendingOrdBook", {}));
  ASSERT_TRUE(book);
  QApplication::processEvents();
  ReportView& grid = *book->grid();
  EXPECT_FALSE(grid.gridShown());
  Ctl<QPushButton>(book, "cmdShowOrders")->click();
  EXPECT_EQ(messages().last(), "Please Select Party Or Product First");
  book->ShowOrderBook(true);
  ASSERT_TRUE(grid.gridShown());
  EXPECT_EQ(Column(grid, 1), QStringList({"1", "2"}));
  EXPECT_EQ(Column(grid, 4), QStringList({"Steel Rod", "Copper Wire"}));
  EXPECT_EQ(Column(grid, 6), QStringList({"7", "4"}));

  book->PrintBook();
  const QString printed = Printed("PendingOrdBook");
  ASSERT_FALSE(printed.isEmpty()) << messages().texts().join("|").toStdString();
  EXPECT_TRUE(printed.contains("Order Book")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Ravi Traders Steel Rod 10 7")) << printed.toStdString();

  Ctl<QRadioButton>(book, "optOrder(1)")->click();
  book->ShowOrderBook(true);
  EXPECT_EQ(Column(grid, 3), QStringList({"Mehta Works"}));
  EXPECT_EQ(Column(grid, 6), QStringList({"6"}));

  gDb->exsql("delete from Order_Detail");
  book->ShowOrderBook(true);
  EXPECT_FALSE(grid.gridShown());
  book->PrintBook();
  EXPECT_EQ(messages().last(), "There Is No Data To Print");
  delete book.data();
}

}  // namespace
