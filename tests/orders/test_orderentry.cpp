// Sales and purchase orders without their screen: the running number, the line rules, the
// duplicate test across both types, what a save stores, the relinking of invoice lines when an
// order is modified, deletion, the print rows and the order book's pending quantities, on a
// real company file.
#include <gtest/gtest.h>

#include "../vouchers/slipfixture.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "orders/core/opticalorders.h"
#include "orders/core/orderentry.h"
#include "testenv.h"

using slipfixture::Count;
using slipfixture::Party;
using slipfixture::Product;

namespace {

class OrderEntryTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = "I";
    Product("P001", "Steel Rod", 120, 100);
    Product("P002", "Copper Wire", 80, 60);
    Party("CUST01", "Ravi Traders");
    Party("SUPP01", "Mehta Works", "BL023");
  }
  static QString Text(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params).toString(); }

  static OrderEntry Entry(const QString& vtype) {
    OrderEntry e(*OrderKindOf(vtype));
    e.NewOrder();
    return e;
  }
  static OrderLine Item(const QString& prodid, double qty, double rate, double disc = 0) {
    OrderLine l;
    l.prodid = prodid;
    l.product = Text("select ProdName from Products where prodid = ?", {prodid});
    l.qty = qty;
    l.rate = rate;
    l.disc = disc;
    return l;
  }
  static OrderHeader Header(const QString& number, const QString& party, const QDate& date = QDate(2024, 3, 15)) {
    OrderHeader h;
    h.orderNo = number;
    h.party = party;
    h.date = date;
    return h;
  }
  static long long Save(OrderEntry& e, const OrderHeader& h, std::initializer_list<OrderLine> lines) {
    for (const OrderLine& l : lines) e.WriteLine(l, 0);
    if (e.ValidateOrder(h)) return 0;
    return e.SaveOrder(h);
  }
  // An invoice line of `qty` of `prodid` that took its quantity from order `vno`.
  static void Invoiced(long long order, const QString& prodid, double qty) {
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, IssRec, VnoOrd, trndate) values (9999, 1, ?, ?, 'I', ?, "
               "'2024-03-16')",
               {prodid, qty, order});
  }
};

// The next number must continue the digits after the last non-digit, and the proposal must
// look at the numeric value of every order's running number, of both types.
TEST_F(OrderEntryTest, RunningNumberFollowsTheHighestOfAllOrders) {
  struct Case {
    const char* text;
    const char* next;
  };
  for (const Case& c : {Case{"", "1"}, Case{"12", "13"}, Case{"A-009", "A-10"}, Case{"SO/7", "SO/8"}, Case{"X", "X1"}}) {
    QString text = c.text;
    EXPECT_EQ(GetNextNo(text), c.next) << c.text;
    EXPECT_EQ(text, c.next) << c.text;
  }
  EXPECT_EQ(OrderEntry::ProposeOrderNo(), "1");
  OrderEntry sale = Entry("ORDER");
  ASSERT_NE(Save(sale, Header("7", "CUST01"), {Item("P001", 1, 120)}), 0);
  OrderEntry purchase = Entry("PORDER");
  ASSERT_NE(Save(purchase, Header("12", "SUPP01"), {Item("P001", 1, 100)}), 0);
  OrderEntry other = Entry("ORDER");
  ASSERT_NE(Save(other, Header("B5", "CUST01"), {Item("P001", 1, 100)}), 0);  // not numeric: counts 0
  EXPECT_EQ(OrderEntry::ProposeOrderNo(), "13");
}

// A line with rate 0 must be stored at rate 1 with its amount recomputed; lines are numbered
// from this entry's own rows only, and the checks stop at the first fault.
TEST_F(OrderEntryTest, LineRulesRateZeroAndOwnNumbering) {
  OrderEntry busy = Entry("ORDER");
  for (int i = 0; i < 3; ++i) busy.WriteLine(Item("P002", 1, 5), 0);
  OrderEntry e = Entry("ORDER");
  EXPECT_EQ(e.CheckLine(Item("", 1, 1))->message, ordermsg::kSelectProduct);
  EXPECT_EQ(e.CheckLine(Item("P001", 0, 1))->message, ordermsg::kValidQty);
  EXPECT_FALSE(e.CheckLine(Item("P001", 2, 0)));
  ASSERT_TRUE(e.WriteLine(Item("P001", 10, 0, 5), 0));
  ASSERT_TRUE(e.WriteLine(Item("P002", 2, 50), 0));
  const std::vector<OrderLine> lines = e.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].srno, 1);
  EXPECT_EQ(lines[1].srno, 2);
  EXPECT_DOUBLE_EQ(lines[0].rate, 1);
  EXPECT_DOUBLE_EQ(lines[0].total, 9.5);
  EXPECT_DOUBLE_EQ(e.Amount(), 109.5);
  OrderLine changed = Item("P002", 3, 50, 10);
  ASSERT_TRUE(e.WriteLine(changed, lines[1].rowid));
  EXPECT_EQ(e.Lines()[1].srno, 2);
  EXPECT_DOUBLE_EQ(e.Lines()[1].total, 135);
  EXPECT_DOUBLE_EQ(OrderEntry(*OrderKindOf("ORDER")).ProposedRate("P001"), 120);
  EXPECT_DOUBLE_EQ(OrderEntry(*OrderKindOf("PORDER")).ProposedRate("P001"), 100);
}

// The order checks must refuse in order, and one number may not serve two orders of either
// type, while a modified order keeping its number is not refused against itself.
TEST_F(OrderEntryTest, ChecksAndDuplicatesAcrossBothTypes) {
  OrderEntry e = Entry("ORDER");
  EXPECT_EQ(e.ValidateOrder(Header("1", ""))->message, ordermsg::kParty);
  EXPECT_EQ(e.ValidateOrder(Header(" ", "CUST01"))->message, ordermsg::kOrderNo);
  EXPECT_EQ(e.ValidateOrder(Header("1", "CUST01"))->message, ordermsg::kProducts);
  e.WriteLine(Item("P001", 1, -5), 0);
  EXPECT_EQ(e.ValidateOrder(Header("1", "CUST01"))->message, ordermsg::kAmount);
  e.NewOrder();
  const long long first = Save(e, Header("1", "CUST01"), {Item("P001", 1, 120)});
  ASSERT_NE(first, 0);
  OrderEntry p = Entry("PORDER");
  p.WriteLine(Item("P001", 1, 100), 0);
  EXPECT_EQ(p.ValidateOrder(Header("1", "SUPP01"))->message, ordermsg::kDuplicate);

  OrderEntry m = Entry("ORDER");
  m.mode = "M";
  ASSERT_TRUE(m.LoadOrder(first));
  EXPECT_FALSE(m.ValidateOrder(Header("1", "CUST01")));
  ASSERT_NE(Save(p, Header("2", "SUPP01"), {}), 0);
  EXPECT_EQ(m.ValidateOrder(Header("2", "CUST01"))->message, ordermsg::kDuplicate);
}

// A save must write the header, the Orders row and the lines; modifying must give a new voucher
// number and carry the invoice lines', the optical dispatch's and other orders' links with it,
// all in one go; a deleted order frees its number.
TEST_F(OrderEntryTest, SaveModifyRelinksAndDelete) {
  OrderEntry e = Entry("ORDER");
  OrderLine remarked = Item("P002", 4, 50, 10);
  remarked.remarks = "blue";
  const long long vno = Save(e, Header("5", "CUST01"), {Item("P001", 10, 0), remarked});
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Text("select Vtype || '|' || BillNo || '|' || Accid from masvoucher where vno = ?", {vno}), "ORDER|5|CUST01");
  EXPECT_EQ(Text("select Accid || '|' || billno || '|' || ordno || '|' || billamt || '|' || netsale from Orders "
                 "where vno = ?", {vno}),
            "CUST01|5|5|190.0|190.0");
  EXPECT_EQ(Text("select group_concat(srno || ':' || prodid || ':' || Qty || ':' || Rate || ':' || disc || ':' || "
                 "ifnull(remarks, ''), ',') from (select * from Order_Detail where vno = ? order by srno)", {vno}),
            "1:P001:10.0:1.0:0.0:,2:P002:4.0:50.0:10.0:blue");
  EXPECT_EQ(Count("select count(*) from invstk where vno = ?", {vno}), 0);
  EXPECT_EQ(Count("select count(*) from ldgr where vno = ?", {vno}), 0);

  Invoiced(vno, "P001", 6);
  gDb->exsql("insert into invstk (vno, srno, prodid, qty, IssRec, VnoOpt) values (9998, 1, 'P001', 1, 'O', ?)", {vno});
  gDb->exsql("insert into Order_Detail (vno, srno, prodid, Qty, vno2) values (8888, 1, 'P001', 1, ?)", {vno});
  DispatchLine dispatched;
  dispatched.prodid = "P001";
  dispatched.orderVno = vno;
  dispatched.qty = 2;
  ASSERT_NE(PostDispatch("OUT-1", QDate(2024, 3, 16), "CUST01", {dispatched}), 0);

  OrderEntry m = Entry("ORDER");
  m.mode = "M";
  const std::optional<OrderHeader> loaded = m.LoadOrder(vno);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->orderNo, "5");
  ASSERT_EQ(m.Lines().size(), 2u);
  EXPECT_EQ(m.Lines()[1].remarks, "blue");
  EXPECT_DOUBLE_EQ(m.Lines()[1].total, 180);
  const long long renewed = m.SaveOrder(*loaded);
  ASSERT_NE(renewed, 0);
  ASSERT_NE(renewed, vno);
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {vno}), 0);
  EXPECT_EQ(Count("select count(*) from Order_Detail where vno = ?", {vno}), 0);
  EXPECT_EQ(Count("select count(*) from invstk where VnoOrd = ?", {renewed}), 1);
  EXPECT_EQ(Count("select count(*) from invstk where VnoOpt = ?", {renewed}), 1);
  EXPECT_EQ(Count("select count(*) from Order_Detail where vno2 = ?", {renewed}), 1);
  EXPECT_EQ(Count("select count(*) from Invsale where Vno2 = ?", {renewed}), 1);
  const std::vector<OrderBookRow> book = OrderBook("ORDER", QDate(2024, 3, 1), QDate(2024, 3, 31));
  ASSERT_EQ(book.size(), 2u);
  EXPECT_DOUBLE_EQ(book[0].pending, 4);

  OrderEntry d = Entry("ORDER");
  ASSERT_TRUE(d.LoadOrder(renewed));
  ASSERT_TRUE(d.DeleteOrder());
  for (const char* table : {"masvoucher", "Orders", "Order_Detail", "Other_charges"})
    EXPECT_EQ(Count(QString("select count(*) from %1 where vno = ?").arg(table), {renewed}), 0) << table;
  OrderEntry again = Entry("PORDER");
  EXPECT_NE(Save(again, Header("5", "SUPP01"), {Item("P001", 1, 1)}), 0);
}

// Pending must be ordered less invoiced for the same product only, negative when invoiced
// beyond the order; purchase orders always show everything pending; filters narrow the book.
TEST_F(OrderEntryTest, OrderBookPendingQuantities) {
  OrderEntry e = Entry("ORDER");
  const long long a = Save(e, Header("1", "CUST01"), {Item("P001", 10, 5), Item("P002", 4, 5)});
  e.NewOrder();
  Party("CUST02", "Asha Stores");
  const long long b = Save(e, Header("2", "CUST02", QDate(2024, 3, 20)), {Item("P001", 3, 5)});
  OrderEntry p = Entry("PORDER");
  ASSERT_NE(Save(p, Header("3", "SUPP01"), {Item("P001", 8, 5)}), 0);
  ASSERT_NE(a * b, 0);
  Invoiced(a, "P001", 10);
  Invoiced(a, "P002", 1);
  Invoiced(b, "P001", 5);
  Invoiced(b, "P002", 7);  // another product: not counted against the P001 line

  struct Case {
    const char* label;
    QString vtype, party, product;
    QString expected;
  };
  const Case cases[] = {
      {"all sales", "ORDER", {}, {}, "1:Steel Rod:10:0,1:Copper Wire:4:3,2:Steel Rod:3:-2"},
      {"one party", "ORDER", "CUST02", {}, "2:Steel Rod:3:-2"},
      {"one product", "ORDER", {}, "P002", "1:Copper Wire:4:3"},
      {"purchase", "PORDER", {}, {}, "3:Steel Rod:8:8"},
  };
  for (const Case& c : cases) {
    QStringList got;
    for (const OrderBookRow& r : OrderBook(c.vtype, QDate(2024, 3, 1), QDate(2024, 3, 31), c.party, c.product))
      got << QString("%1:%2:%3:%4").arg(r.orderNo, r.product).arg(r.quantity).arg(r.pending);
    EXPECT_EQ(got.join(','), c.expected) << c.label;
  }
  EXPECT_TRUE(OrderBook("ORDER", QDate(2024, 4, 1), QDate(2024, 4, 30)).empty());
}

// The print rows must carry every line as a 'P' row in grid order with quantity, rate,
// discount and amount, under this workstation and the order number.
TEST_F(OrderEntryTest, PrintRowsCarryTheLines) {
  OrderEntry e = Entry("PORDER");
  e.WriteLine(Item("P002", 2, 50, 10), 0);
  e.WriteLine(Item("P001", 1, 100), 0);
  gDb->exsql("insert into temprc (partname, billno, Accid) values (?, 'old', 'P')", {gMachine});
  e.AddIntoTemp("77");
  EXPECT_EQ(Text("select group_concat(Accid || ':' || billno || ':' || stateid || ':' || acname || ':' || day1 || ':' "
                 "|| day2 || ':' || day3 || ':' || day4, ',') from (select * from temprc where partname = ? "
                 "order by rowid)", {gMachine}),
            "P:77:P002:Copper Wire:2.0:50.0:10.0:90.0,P:77:P001:Steel Rod:1.0:100.0:0.0:100.0");
}

}  // namespace
