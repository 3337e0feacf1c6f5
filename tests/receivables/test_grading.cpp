// Customer grading: the average billing days of a party from its sales bills, its last sale
// and the days passed, and the grading screen's cells, totals and red late cells.
#include <gtest/gtest.h>

#include "data/values.h"
#include "receivables/core/grading.h"
#include "receivables/frmcustomergrade.h"
#include "receivablesfixture.h"
#include "ui/reportview.h"

namespace {

class Grading : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    testenv::setToday(asOn);
  }
  // A bill of the given voucher type with its sales row.
  static void Sale(const QString& accid, const QDate& date, double amount, const char* vtype = "SALE") {
    const long long vno = Voucher(vtype, "B", date, accid);
    Line(vno, 1, accid, amount, 0);
    Line(vno, 2, "SALES", 0, amount);
    gDb->exsql("insert into salepur (vno, accid, billamt) values (?, ?, ?)", {vno, accid, amount});
  }
};

// Guards the average: the span over the number of bills (not of intervals), rounded half to
// even; one bill, bills on one day, no sale and only other voucher types all average 0, and
// a last sale on the sentinel date counts as no sale.
TEST_F(Grading, AverageBillingDays) {
  struct Case {
    const char* name;
    std::vector<QDate> sales;
    const char* otherType;  // a bill of another type besides, or nullptr
    double average;
    QDate last;
  };
  const std::vector<Case> cases = {
      {"three bills 1, 11, 21", {{2024, 3, 1}, {2024, 3, 11}, {2024, 3, 21}}, nullptr, 6.67, {2024, 3, 21}},
      {"given out of order", {{2024, 3, 21}, {2024, 3, 1}}, nullptr, 10, {2024, 3, 21}},
      {"one bill", {{2024, 3, 5}}, nullptr, 0, {2024, 3, 5}},
      {"same day", {{2024, 3, 5}, {2024, 3, 5}}, nullptr, 0, {2024, 3, 5}},
      {"no sale", {}, nullptr, 0, kNoSale},
      {"only another type", {}, "SALEX", 0, kNoSale},
      {"other type not counted", {{2024, 3, 1}, {2024, 3, 7}}, "CREDIT", 3, {2024, 3, 7}},
      {"last sale on the sentinel", {{2000, 1, 1}}, nullptr, 0, kNoSale},
  };
  int i = 0;
  for (const Case& c : cases) {
    const QString accid = QString("#G%1").arg(++i);
    Account(accid, c.name, "BA025");
    for (const QDate& d : c.sales) Sale(accid, d, 100);
    if (c.otherType) Sale(accid, {2024, 3, 30}, 50, c.otherType);
    const BillingDays days = GetBillingDays(accid);
    EXPECT_DOUBLE_EQ(days.average, c.average) << c.name;
    EXPECT_EQ(days.lastSale, c.last) << c.name;
  }
}

// Guards the grading screen: every customer by name (suppliers left out), sales of every bill
// type, a credit balance shown as 0.00, the average 20/3 as 6.67, the days passed red only when
// above the average, "   -   " for no sale, and the totals of the money columns.
TEST_F(Grading, ScreenGradesEveryCustomer) {
  Account("#A", "Anand Traders", "BA025");
  Account("#B", "Bose & Co", "BA025");
  Account("#C", "Chitra Stores", "BA025");
  Account("#S", "Rao Mills", "BL023");
  gDb->exsql("update accmst set cdamt = 5000 where accid = '#A'");
  gDb->exsql("update accmst set cdamt = 1000 where accid = '#B'");
  Sale("#A", {2024, 3, 1}, 100);
  Sale("#A", {2024, 3, 2}, 200);
  Sale("#A", {2024, 3, 3}, 300);  // span 2 over 3 bills: 0.67, last sale 12 days ago: red
  Sale("#B", {2024, 1, 1}, 400);
  Sale("#B", {2024, 3, 11}, 500);  // span 70 over 2 bills: 35, 4 days ago: not red
  Money("#B", {2024, 3, 12}, 1500);  // credit balance of 600
  Sale("#C", {2024, 3, 1}, 70, "SALEX");  // sales but no "SALE" bill
  Sale("#S", {2024, 3, 1}, 999);

  auto* screen = new frmcustomerGrade;
  screen->show();
  ReportView& g = *screen->grid();
  ASSERT_TRUE(g.Visible());
  QStringList rows;
  for (int r = 1; r < g.Rows(); ++r) {
    QStringList cells;
    for (int c = 1; c <= 7; ++c) cells << g.TextMatrix(r, c);
    rows << cells.join('|');
  }
  EXPECT_EQ(rows, QStringList({"Anand Traders|600.00|600.00|5000.00|0.67|03/03/2024|12",
                               "Bose & Co|900.00|0.00|1000.00|35|11/03/2024|4",
                               "Cash Sales|0.00|0.00|0.00|0|   -   |0",
                               "Chitra Stores|70.00|70.00|0.00|0|   -   |0"}));
  const QColor red(255, 0, 0);
  EXPECT_EQ(g.CellForeColor(1, 7), red);
  EXPECT_NE(g.CellForeColor(2, 7), red);
  EXPECT_NE(g.CellForeColor(3, 7), red);
  EXPECT_DOUBLE_EQ(g.ColumnTotal(2), 1570);
  EXPECT_DOUBLE_EQ(g.ColumnTotal(4), 6000);
  screen->close();
}

// Guards the empty grading: with no customer the grid stays hidden.
TEST_F(Grading, NoCustomerHidesTheGrid) {
  gDb->exsql("delete from accmst where grpid = 'BA025'");
  Account("#S", "Rao Mills", "BL023");
  auto* screen = new frmcustomerGrade;
  screen->show();
  EXPECT_FALSE(screen->grid()->Visible());
  screen->close();
}

}  // namespace
