// Invoice-wise outstanding: the open bills of the period bill by bill (receivables, payables,
// by bill date or due date) and each customer's sales beside what is still outstanding, on the
// screen and in their prints.
#include <QCheckBox>
#include <gtest/gtest.h>

#include "data/recordset.h"
#include "receivables/core/outstanding.h"
#include "receivables/frmsalereceipt.h"
#include "receivablesfixture.h"
#include "ui/reportview.h"

namespace {

class Outstanding : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    testenv::setToday(asOn);
    Account("#A", "Anand Traders", "BA025");
    Account("#B", "Bose & Co", "BA025");
    Account("#S", "Rao Mills", "BL023");
  }
  // The rows of a query as "a|b|..." texts, amounts to two places.
  static QStringList Run(const BoundSql& q, int columns) {
    const Recordset rs = gDb->openrset(q.text, q.params);
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < columns; ++c) {
        const QVariant v = rs.at(r, c);
        cells << (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int
                      ? QString::number(v.toDouble(), 'f', 2)
                      : v.toString());
      }
      rows << cells.join('|');
    }
    return rows;
  }
  OutstandingChoice Choice(OutstandingList list = OutstandingList::BillWise) const {
    OutstandingChoice c;
    c.list = list;
    c.from = gFromDate;
    c.to = gToDate;
    return c;
  }
};

// Guards which bills are open: settled in full drops out, a part settlement (even dated after
// the period) reduces the balance, service and opening bills count, the cash-sales party and
// credited lines never appear, a debited line of a sales bill is its own bill, and the due-date
// choice moves the period onto the due date; a deleted voucher's settlement counts for nothing.
TEST_F(Outstanding, OpenBillsOfThePeriod) {
  const long long full = Bill("#A", "S1", {2024, 3, 1}, 1000);
  const long long part = Bill("#A", "S2", {2024, 3, 2}, 1000);
  Money("#A", {2024, 3, 5}, 1000, {{full, 400}});
  Money("#A", {2024, 3, 6}, 600, {{full, 600}});
  Money("#A", {2024, 3, 7}, 400, {{part, 400}});
  const long long later = Bill("#B", "S3", {2024, 3, 3}, 500);
  Money("#B", {2024, 4, 20}, 200, {{later, 200}});  // after the period
  const long long service = Voucher("SALEWI", "W1", {2024, 3, 4}, "#B");
  Line(service, 1, "#B", 300, 0);
  Line(service, 2, "SALES", 0, 300);
  const long long opening = Voucher("OP.BILL", "O1", {2024, 2, 20}, "#B");
  Line(opening, 1, "#B", 250, 0);
  const long long discounted = Voucher("SALE", "S4", {2024, 3, 8}, "#B");
  Line(discounted, 1, "#B", 700, 0);
  Line(discounted, 2, "DISC", 20, 0);  // a debited discount line: listed under its own account
  Line(discounted, 3, "SALES", 0, 720);
  Account("DISC", "Discount Allowed", "EX001");
  Bill("CSALES", "C1", {2024, 3, 9}, 90);
  Bill("#A", "OLD", {2024, 1, 10}, 80);  // before the period
  // A settlement left by a voucher since deleted settles nothing.
  gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (99999, 1, ?, 50, '#B')", {service});
  Bill("#S", "P1", {2024, 3, 1}, 600, true);

  EXPECT_EQ(Run(OutstandingBillsSql(Choice()), 6),
            QStringList({"Anand Traders|S2|2024-03-02|1000.00|400.00|600.00",
                         "Bose & Co|O1|2024-02-20|250.00|0.00|250.00",
                         "Bose & Co|S3|2024-03-03|500.00|200.00|300.00",
                         "Bose & Co|W1|2024-03-04|300.00|0.00|300.00",
                         "Bose & Co|S4|2024-03-08|700.00|0.00|700.00",
                         "Discount Allowed|S4|2024-03-08|20.00|0.00|20.00"}));

  OutstandingChoice one = Choice();
  one.party = "#A";
  EXPECT_EQ(Run(OutstandingBillsSql(one), 2), QStringList({"Anand Traders|S2"}));

  // Due dates: dated before the period but due in it is listed; due after it is not.
  gDb->exsql("delete from masvoucher");
  gDb->exsql("delete from ldgr");
  gDb->exsql("delete from accrp");
  Bill("#A", "EARLY", {2024, 1, 20}, 100, false, {2024, 3, 1});
  Bill("#A", "LATE", {2024, 3, 1}, 100, false, {2024, 4, 30});
  OutstandingChoice due = Choice();
  due.onlyDue = true;
  EXPECT_EQ(Run(OutstandingBillsSql(due), 2), QStringList({"Anand Traders|EARLY"}));
  EXPECT_EQ(Run(OutstandingBillsSql(Choice()), 2), QStringList({"Anand Traders|LATE"}));
}

// Guards the payables side: a purchase bill listed with its credit amount and reduced by the
// payment that settles it; customers' bills stay out. The supplier list takes every credit line.
TEST_F(Outstanding, PayablesAndSupplierList) {
  const long long bill = Bill("#S", "P1", {2024, 3, 1}, 600, true);
  Money("#S", {2024, 3, 4}, 250, {{bill, 250}}, true);
  Bill("#A", "S1", {2024, 3, 1}, 1000);
  OutstandingChoice ap = Choice();
  ap.payables = true;
  EXPECT_EQ(Run(OutstandingBillsSql(ap), 6), QStringList({"Rao Mills|P1|2024-03-01|600.00|250.00|350.00"}));
  OutstandingChoice sup = Choice(OutstandingList::SupplierBills);
  sup.party = "#S";
  EXPECT_EQ(Run(OutstandingBillsSql(sup), 6), QStringList({"Rao Mills|P1|03/01/2024|600.00|250.00|350.00"}));
}

// Guards sales versus outstanding: received counted once per voucher (a bill with two lines of
// the customer does not double it), a receipt's settlement of another customer's bill not
// counted, a customer with only receipts left out, and the percentage of outstanding.
TEST_F(Outstanding, SalesVersusOutstanding) {
  const long long a1 = Bill("#A", "S1", {2024, 3, 1}, 1000);
  const long long b1 = Bill("#B", "S2", {2024, 3, 1}, 1500);
  const long long twoLines = Voucher("SALE", "S3", {2024, 3, 2}, "#B");
  Line(twoLines, 1, "#B", 400, 0);
  Line(twoLines, 2, "#B", 100, 0);
  Line(twoLines, 3, "SALES", 0, 500);
  // One receipt of #B: its two lines must not count the settlements twice.
  const long long r = Money("#B", {2024, 3, 5}, 750, {{b1, 500}, {twoLines, 250}});
  Line(r, 3, "#B", 0, 0);
  Money("#B", {2024, 3, 6}, 100, {{a1, 100}});  // #B's receipt settling #A's bill
  Account("#C", "Chitra Stores", "BA025");
  Money("#C", {2024, 3, 6}, 50);

  EXPECT_EQ(Run(SalesOutstandingSql(Choice(OutstandingList::SalesVersusOutstanding)), 5),
            QStringList({"Anand Traders|1000.00|0.00|1000.00|100.00", "Bose & Co|2000.00|750.00|1250.00|62.50"}));
  EXPECT_DOUBLE_EQ(OutstandingPercent(3000, 750), 25);
  EXPECT_DOUBLE_EQ(OutstandingPercent(0, 0), 0);
}

// Guards the screen: the bill-wise list with its columns and totals, a party chosen and "All",
// the due-date box, the print with its rows, caption and period; no open bill hides the grid.
TEST_F(Outstanding, BillWiseScreenAndPrint) {
  const long long s1 = Bill("#A", "S1", {2024, 3, 1}, 1000);
  Money("#A", {2024, 3, 5}, 400, {{s1, 400}});
  Bill("#B", "S2", {2024, 3, 3}, 500, false, {2024, 4, 30});

  auto* screen = new frmSaleReceipt({{"Vtyp", "AR"}, {"FormName", "BILLWISE"}});
  screen->show();
  ReportView& g = *screen->grid();
  ASSERT_TRUE(g.Visible());
  EXPECT_EQ(Headings(g), QStringList({"A/c Name", "Invoice#", "Date", "Amount", "Receipt", "Balance"}));
  EXPECT_EQ(GridRows(g, 6), QStringList({"Anand Traders|S1|01/03/2024|1000.00|400.00|600.00",
                                         "Bose & Co|S2|03/03/2024|500.00|0.00|500.00"}));
  EXPECT_DOUBLE_EQ(g.ColumnTotal(6), 1100);

  auto* party = screen->findChild<DataCombo*>("dbcbobank");
  ASSERT_EQ(party->count(), 2);  // customers with ledger lines (not "Cash Sales")
  party->setBoundText("#B");
  EXPECT_EQ(Column(g, 2), QStringList({"S2"}));
  screen->tool("ALL")->trigger();
  EXPECT_EQ(Column(g, 2), QStringList({"S1", "S2"}));

  screen->tool("PRINT")->trigger();
  const QString printed = Printed("BillWiseSales");
  EXPECT_TRUE(printed.contains("Bill-Wise Outstanding")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("15/02/2024")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Anand Traders S1 01/03/2024 1000.00 400.00 600.00")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("1500.00 400.00 1100.00")) << printed.toStdString();

  screen->findChild<QCheckBox*>("chkDue")->setChecked(true);  // S1 falls due 01/03, S2 after the period
  EXPECT_EQ(Column(g, 2), QStringList({"S1"}));
  Money("#A", {2024, 3, 6}, 600, {{s1, 600}});
  screen->findChild<QCheckBox*>("chkDue")->setChecked(false);
  screen->findChild<QCheckBox*>("chkDue")->setChecked(true);
  EXPECT_FALSE(g.Visible());
  EXPECT_FALSE(screen->tool("PRINT")->isEnabled());
}

// Guards the sales versus outstanding screen: no due-date box, the rows, and the percentage total
// worked from the totals (750 of 3000 is 25.00) rather than the rows' percentages, also in print.
TEST_F(Outstanding, SalesScreenPercentTotal) {
  const long long a1 = Bill("#A", "S1", {2024, 3, 1}, 1000);
  Money("#A", {2024, 3, 5}, 500, {{a1, 500}});
  const long long b1 = Bill("#B", "S2", {2024, 3, 1}, 2000);
  Money("#B", {2024, 3, 5}, 1750, {{b1, 1750}});

  auto* screen = new frmSaleReceipt({{"Vtyp", "AR"}, {"FormName", "SALE"}});
  screen->show();
  EXPECT_FALSE(screen->findChild<QCheckBox*>("chkDue")->isVisible());
  ReportView& g = *screen->grid();
  EXPECT_EQ(GridRows(g, 5), QStringList({"Anand Traders|1000.00|500.00|500.00|50.00",
                                         "Bose & Co|2000.00|1750.00|250.00|12.50"}));
  EXPECT_NEAR(g.ColumnTotal(5), 25, 1e-9);
  screen->tool("PRINT")->trigger();
  const QString printed = Printed("SalesOutstanding");
  EXPECT_TRUE(printed.contains("Bose & Co 2000.00 1750.00 250.00 12.50")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("3000.00 2250.00 750.00 25")) << printed.toStdString();
}

}  // namespace
