// The optical trade's order books on a real company file: the order book listing each order
// once, the pending orders per lens power less what invoices dispatched, the optical stock a
// dispatch is limited by, the dispatch posted as an "OUTGOING" voucher, and the two screens
// with their prints read back from PDF.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "../vouchers/slipfixture.h"
#include "data/values.h"
#include "orders/core/opticalorders.h"
#include "orders/frmopticalbooks.h"
#include "orders/ordersscreens.h"
#include "platform/environment.h"
#include "reporttest.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"

using slipfixture::Count;
using slipfixture::Party;
using slipfixture::Product;

namespace {

struct Pair {
  const char* prodid;
  const char* sprid;
  const char* cylid;
  double qty;
};
struct OrderLineRow {
  const char* prodid;
  double qty;
  const char* sprid = "";
  const char* cylid = "";
};

class OpticalOrders : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gOptical = true;
    Screens().reset();
    registerOrdersScreens();
    Product("L01", "Lens A", 500, 300);
    Product("L02", "Lens B", 700, 400);
    Party("CUST01", "Ravi Traders");
    Party("CUST02", "Sita Opticals");
    Party("SUPP01", "Mehta Works", "BL023");
    gDb->exsql("insert into ProductGroup (GroupId, GroupName) values ('S1', '-1.00'), ('S2', '-2.00')");
    gDb->exsql("insert into ProductCategory (CatId, CategoryName) values ('C1', '-0.50')");
    today = Today();
  }
  void TearDown() override {
    gOptical = false;
    Screens().reset();
    ReportTest::TearDown();
  }

  // An order with its lines and the lens-power pairs it keeps.
  long long Order(const QString& vtype, const QString& no, const QString& party, const QDate& date,
                  std::initializer_list<OrderLineRow> lines, std::initializer_list<Pair> pairs = {}, double amount = 0) {
    const long long vno = Voucher(vtype, no, date, party);
    gDb->exsql("insert into Orders (vno, Accid, TrnDate, billno, billamt, netsale, ordno) values (?, ?, ?, ?, ?, ?, ?)",
               {vno, party, date, no, amount, amount, no});
    int srno = 0;
    for (const OrderLineRow& l : lines)
      gDb->exsql("insert into Order_Detail (Vno, srno, prodid, Qty, Rate, SprID, CylId) values (?, ?, ?, ?, 10, ?, ?)",
                 {vno, ++srno, l.prodid, l.qty, l.sprid, l.cylid});
    addPairs(vno, pairs);
    return vno;
  }
  void addPairs(long long vno, std::initializer_list<Pair> pairs) {
    for (const Pair& p : pairs)
      gDb->exsql("insert into ProdOptical (Vno, srno, prodid, sprid, cylid, qty) values (?, 1, ?, ?, ?, ?)",
                 {vno, p.prodid, p.sprid, p.cylid, p.qty});
  }
  // A stock voucher of one line (IssRec 'R' receipt, 'I' issue), taken from `order` when not 0.
  long long StockLine(const QString& vtype, const QString& issRec, const QString& prodid, double qty,
                      long long order = 0, std::initializer_list<Pair> pairs = {}, const QString& sprid = {}) {
    const long long vno = Voucher(vtype, vtype + "-" + QString::number(++documents), today, "CUST01");
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, IssRec, trndate, VnoOpt, sprid) values (?, 1, ?, ?, ?, ?, ?, ?)",
               {vno, prodid, qty, issRec, today, order, sprid});
    addPairs(vno, pairs);
    return vno;
  }

  QDate today;
  int documents = 0;
};

using Row = std::tuple<QString, QString, QString, QString, double, double, double>;
std::vector<Row> Rows(const std::vector<PendingOrderRow>& rows) {
  std::vector<Row> out;
  for (const PendingOrderRow& r : rows)
    out.emplace_back(r.orderNo, r.product, r.spherical, r.cylinder, r.ordered, r.dispatched, r.balance);
  return out;
}

// Guards the pending book: each lens power of an order line is its own row with the sphere and
// cylinder named ('0' for none), dispatched is what invoices taken from that order issued of
// that product in that power (never another product's or another order's), the balance may go
// below zero, a customer narrows the list, orders of both types and only those of the period
// whose voucher exists are listed.
TEST_F(OpticalOrders, PendingOrdersPerPowerLessWhatInvoicesDispatched) {
  const long long first = Order("ORDER", "1", "CUST01", today, {{"L01", 5}, {"L02", 4, "S1"}},
                                {{"L01", "S1", "C1", 3}, {"L01", "S2", "C1", 2}});
  const long long other = Order("ORDER", "2", "CUST02", today, {{"L01", 2, "S1", "C1"}});
  Order("PORDER", "3", "SUPP01", today.addDays(-1), {{"L02", 1}});
  Order("ORDER", "4", "CUST01", today.addDays(-30), {{"L01", 9}});
  const long long gone = Order("ORDER", "5", "CUST01", today, {{"L01", 9}});
  gDb->exsql("delete from masvoucher where vno = ?", {gone});
  // An invoice taking one pair of L01 from the first order, and one L02 line with its own power.
  StockLine("SALE", "I", "L01", 1, first, {{"L01", "S1", "C1", 1}});
  StockLine("SALE", "I", "L02", 6, first, {}, "S1");
  // Neither counts against the first order: another order's, another product's power.
  StockLine("SALE", "I", "L01", 2, other, {{"L01", "S1", "C1", 2}});
  StockLine("SALE", "I", "L02", 1, first, {{"L02", "S2", "C1", 1}});

  const std::vector<Row> all = Rows(PendingOrders(today.addDays(-10), today, {}));
  const std::vector<Row> expected = {
      {"3", "Lens B", "0", "0", 1, 0, 1},
      {"1", "Lens A", "-1.00", "-0.50", 3, 1, 2},
      {"1", "Lens A", "-2.00", "-0.50", 2, 0, 2},
      {"1", "Lens B", "-1.00", "0", 4, 6, -2},
      {"2", "Lens A", "-1.00", "-0.50", 2, 2, 0},
  };
  EXPECT_EQ(all, expected);
  const std::vector<Row> ravi = Rows(PendingOrders(today.addDays(-10), today, "CUST01"));
  EXPECT_EQ(ravi, std::vector<Row>(expected.begin() + 1, expected.begin() + 4));
}

// Guards the stock a dispatch offers: receipts' pairs less dispatches of the same product and
// power over vouchers that exist; the proposal is the balance, the stock when lower, and
// nothing when the stock is negative or there is no balance.
TEST_F(OpticalOrders, DispatchProposesTheBalanceLimitedByStock) {
  StockLine("PURC", "R", "L01", 8, 0, {{"L01", "S1", "C1", 5}, {"L01", "S2", "C1", 3}});
  StockLine("PURC", "R", "L01", 2, 0, {{"L01", "S1", "C1", 2}});
  const long long lost = StockLine("PURC", "R", "L01", 50, 0, {{"L01", "S1", "C1", 50}});
  gDb->exsql("delete from masvoucher where vno = ?", {lost});
  const long long out = Voucher("OUTGOING", "OUT-0", today, "CUST02");
  gDb->exsql("insert into Invsale (Vno, Srno, Prodid, Sprid, Cylid, Vno2, Qty, Rate) values (?, 1, 'L01', 'S2', 'C1', 0, 4, 0)",
             {out});
  EXPECT_EQ(opticalorders::GetStock("L01", "S1", "C1"), 7);
  EXPECT_EQ(opticalorders::GetStock("L01", "S2", "C1"), -1);
  EXPECT_EQ(opticalorders::GetStock("L02", "S1", "C1"), 0);

  const auto row = [](const char* prodid, const char* sprid, double balance) {
    PendingOrderRow r;
    r.prodid = prodid;
    r.sprid = sprid;
    r.cylid = "C1";
    r.balance = balance;
    return r;
  };
  const struct {
    PendingOrderRow row;
    bool offered;
    double qty;
  } cases[] = {
      {row("L01", "S1", 5), true, 5},   // stock 7 covers the balance
      {row("L01", "S1", 9), true, 7},   // the stock is lower
      {row("L01", "S2", 2), true, 0},   // negative stock offers nothing
      {row("L02", "S1", 3), true, 0},   // no receipts
      {row("L01", "S1", 0), false, 0},  // nothing pending
      {row("L01", "S1", -2), false, 0},
  };
  for (const auto& c : cases) {
    const std::vector<DispatchLine> lines = ProposeDispatch({c.row});
    ASSERT_EQ(lines.size(), c.offered ? 1u : 0u) << c.row.prodid.toStdString() << " " << c.row.balance;
    if (c.offered) EXPECT_EQ(lines[0].qty, c.qty) << c.row.prodid.toStdString() << " " << c.row.balance;
  }
}

// Guards the posted dispatch: one "OUTGOING" voucher with transaction number 1 and its sales
// row, Invsale rows only for quantities above zero and numbered without gaps; the line stays
// pending (only invoices count as dispatched) while the stock it took is gone from the next
// proposal.
TEST_F(OpticalOrders, DispatchPostedAsOutgoingStaysPending) {
  const long long order = Order("ORDER", "1", "CUST01", today, {{"L01", 5}},
                                {{"L01", "S1", "C1", 3}, {"L01", "S2", "C1", 2}});
  StockLine("PURC", "R", "L01", 10, 0, {{"L01", "S1", "C1", 6}, {"L01", "S2", "C1", 4}});
  std::vector<DispatchLine> lines = ProposeDispatch(PendingOrders(today, today, "CUST01"));
  ASSERT_EQ(lines.size(), 2u);
  lines[0].qty = 0;
  lines[1].qty = 2;
  const long long vno = PostDispatch("OUT-7", today, "CUST01", lines);
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ? and Vtype = 'OUTGOING' and BillNo = 'OUT-7' "
                  "and trnno = 1 and Accid = 'CUST01'",
                  {vno}),
            1);
  EXPECT_EQ(Count("select count(*) from sales where vno = ? and billno = 'OUT-7' and ordno = 'OUT-7' and billamt = 0",
                  {vno}),
            1);
  EXPECT_EQ(Count("select count(*) from Invsale where Vno = ?", {vno}), 1);
  EXPECT_EQ(Count("select count(*) from Invsale where Vno = ? and Srno = 1 and Sprid = 'S2' and Qty = 2 and Vno2 = ?",
                  {vno, order}),
            1);

  const std::vector<Row> after = Rows(PendingOrders(today, today, "CUST01"));
  EXPECT_EQ(std::get<6>(after[1]), 2);  // still pending
  const std::vector<DispatchLine> again = ProposeDispatch(PendingOrders(today, today, "CUST01"));
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1].stock, 2);
  EXPECT_EQ(again[1].qty, 2);
}

// Guards the order book: each order once with its amount, whatever its number of lines,
// sales and purchase orders together, only the period's; the print holds the rows, the
// period and the total.
TEST_F(OpticalOrders, OrderBookListsEachOrderOnceAndPrints) {
  Order("ORDER", "11", "CUST01", today, {{"L01", 5}, {"L02", 1}}, {}, 1200);
  Order("PORDER", "12", "SUPP01", today.addDays(-2), {{"L02", 1}}, {}, 400);
  Order("ORDER", "13", "CUST02", today.addDays(-40), {{"L01", 1}}, {}, 999);

  QPointer<frmOrderBook> book = qobject_cast<frmOrderBook*>(Screens().show("frmOrderBook", {}));
  ASSERT_TRUE(book);
  QApplication::processEvents();
  ReportView& grid = *book->grid();
  ASSERT_TRUE(grid.gridShown());
  EXPECT_EQ(Column(grid, 2), QStringList({"12", "11"}));
  EXPECT_EQ(Column(grid, 3), QStringList({"Mehta Works", "Ravi Traders"}));
  book->PrintBook();
  const QString printed = Printed("OrderBook");
  ASSERT_FALSE(printed.isEmpty()) << messages().texts().join("|").toStdString();
  for (const char* expected : {"Order Book", "Ravi Traders", "Mehta Works", "1200.00", "Total 1600.00",
                               "05/03/2024 To 15/03/2024"})
    EXPECT_TRUE(printed.contains(expected)) << expected << " in " << printed.toStdString();
  EXPECT_FALSE(printed.contains("Sita Opticals")) << printed.toStdString();
  delete book.data();
}

// The pending order screen as a user drives it: "Edit Entries for Outgoing" needs a customer
// and an outgoing number, offers the balances in the "Edit Stock" frame, a quantity typed
// there is what "Post Pending Orders" dispatches, and the screen closes after "Entry Saved";
// the print names the customer.
TEST_F(OpticalOrders, PendingOrderScreenDispatchesWhatWasTyped) {
  const long long order = Order("ORDER", "1", "CUST01", today, {{"L01", 3}}, {{"L01", "S1", "C1", 3}});
  Order("ORDER", "2", "CUST02", today, {{"L02", 1}});
  StockLine("PURC", "R", "L01", 10, 0, {{"L01", "S1", "C1", 10}});

  QPointer<frmPendingOrders> book = qobject_cast<frmPendingOrders*>(Screens().show("frmPendingOrders", {}));
  ASSERT_TRUE(book);
  QApplication::processEvents();
  ReportView& grid = *book->grid();
  EXPECT_FALSE(grid.gridShown());
  Ctl<QPushButton>(book, "cmdEdit")->click();
  EXPECT_EQ(messages().last(), "Select Party");
  book->tool("ALL")->trigger();
  EXPECT_EQ(Column(grid, 6), QStringList({"1", "2"}));
  Choose(Ctl<DataCombo>(book, "dbcParty"), "Ravi Traders");
  EXPECT_EQ(Column(grid, 6), QStringList({"1"}));
  EXPECT_EQ(Column(grid, 9), QStringList({"-1.00"}));
  Ctl<QPushButton>(book, "cmdEdit")->click();
  EXPECT_EQ(messages().last(), "Enter Outgoing No.");
  Type(book, "txtOutgoingNo", "OUT-1");
  Ctl<QPushButton>(book, "cmdEdit")->click();
  auto* frame = Ctl<QGroupBox>(book, "fraEditStock");
  EXPECT_TRUE(frame->isVisible());
  auto* lines = Ctl<QTableWidget>(book, "grdDispatch");
  ASSERT_EQ(lines->rowCount(), 1);
  EXPECT_EQ(lines->item(0, 4)->text(), "3");
  EXPECT_TRUE(lines->item(0, 4)->flags() & Qt::ItemIsEditable);
  lines->item(0, 4)->setText("2");

  book->PrintBook();
  const QString printed = Printed("PendingOrders");
  ASSERT_FALSE(printed.isEmpty()) << messages().texts().join("|").toStdString();
  for (const char* expected : {"Pending Order Book", "For the Customer : Ravi Traders", "Lens A", "-1.00", "-0.50"})
    EXPECT_TRUE(printed.contains(expected)) << expected << " in " << printed.toStdString();

  Ctl<QPushButton>(book, "cmdPost")->click();
  EXPECT_EQ(messages().last(), "Entry Saved");
  EXPECT_EQ(Count("select count(*) from Invsale where Qty = 2 and Vno2 = ? and Sprid = 'S1'", {order}), 1);
  QTRY_VERIFY(book.isNull() || !book->isVisible());
  if (book) delete book.data();
}

// With nothing pending for the customer the frame says "No.Entries to Process" and "Post
// Pending Orders" refuses with "No Data to process", writing nothing.
TEST_F(OpticalOrders, NothingPendingIsNothingToPost) {
  const long long order = Order("ORDER", "1", "CUST01", today, {{"L01", 1}}, {{"L01", "S1", "C1", 1}});
  StockLine("SALE", "I", "L01", 1, order, {{"L01", "S1", "C1", 1}});
  QPointer<frmPendingOrders> book = qobject_cast<frmPendingOrders*>(Screens().show("frmPendingOrders", {}));
  ASSERT_TRUE(book);
  Choose(Ctl<DataCombo>(book, "dbcParty"), "Ravi Traders");
  Type(book, "txtOutgoingNo", "OUT-1");
  Ctl<QPushButton>(book, "cmdEdit")->click();
  EXPECT_EQ(messages().last(), "No.Entries to Process");
  Ctl<QPushButton>(book, "cmdPost")->click();
  EXPECT_EQ(messages().last(), "No Data to process");
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'OUTGOING'"), 0);
  delete book.data();
}

}  // namespace
