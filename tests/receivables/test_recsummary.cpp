// The receivable and payable summary: per party bill side, other side and balance; the ageing
// summary by settlements (money on account set against the oldest bills, each settlement
// counted once) and by open bills; on the screen and in its three prints.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "data/recordset.h"
#include "data/values.h"
#include "platform/environment.h"
#include "receivables/core/receivablesummary.h"
#include "receivables/frmrecsmry.h"
#include "receivablesfixture.h"
#include "ui/reportview.h"

namespace {

class RecSummary : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    testenv::setToday(asOn);
    Account("#A", "Anand Traders", "BA025");
    Account("#B", "Bose & Co", "BA025");
    Account("#C", "Chitra Stores", "BA025");
    Account("#S", "Rao Mills", "BL023");
  }

  // #A: bills of 1000 and 500 settled by one receipt of 2000 (two lines of #A) that leaves 500
  // on account; a bill of 800 that the 500 part-settles; a bill of 400 dated on the as-on date.
  // #B: a bill of 600 settled by a receipt after the as-on date. #C: bills of 300 and 400 and a
  // receipt of 500 settling none.
  void Trade() {
    const long long b1 = Bill("#A", "A1", {2023, 12, 1}, 1000);
    const long long b2 = Bill("#A", "A2", {2024, 1, 20}, 500);
    Bill("#A", "A3", {2024, 2, 10}, 800);
    Bill("#A", "A4", asOn, 400);
    const long long r = Voucher("RECEIPT", "", {2024, 3, 5}, "#A");
    Line(r, 1, "#A", 0, 1500);
    Line(r, 2, "#A", 0, 500);
    Line(r, 3, kCash, 2000, 0);
    gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (?, 1, ?, 1000, '#A'), (?, 2, ?, 500, '#A')",
               {r, b1, r, b2});
    const long long b = Bill("#B", "B1", {2024, 3, 1}, 600);
    Money("#B", {2024, 3, 20}, 600, {{b, 600}});
    Bill("#C", "C1", {2024, 2, 1}, 300);
    Bill("#C", "C2", {2024, 3, 1}, 400);
    Money("#C", {2024, 3, 10}, 500);
  }

  static QStringList Summary(const ReceivableMode& mode) {
    const BoundSql q = PartySummarySql(mode, QDate(2024, 3, 15), {});
    const Recordset rs = gDb->openrset(q.text, q.params);
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r)
      rows << QStringList{rs.at(r, 0).toString(), Fmt2(rs.at(r, 1).toDouble()), Fmt2(rs.at(r, 2).toDouble()),
                          Fmt2(rs.at(r, 3).toDouble())}
                  .join('|');
    return rows;
  }
  static QStringList Lines(const std::vector<AgeingLine>& lines) {
    QStringList rows;
    for (const AgeingLine& l : lines) {
      QStringList days;
      for (long long d : l.day) days << Fmt2(Rupees(d));
      rows << QStringList{l.accid, l.billNo, Fmt2(Rupees(l.received)), Fmt2(Rupees(l.balance)), days.join(',')}.join('|');
    }
    return rows;
  }
  SettlementAgeingOptions Options() const {
    SettlementAgeingOptions o;
    o.asOn = asOn;
    return o;
  }
};

// Guards the party summary: bill side, other side and balance up to the date; a balance of
// 0.90 left out and 0.91 listed; the payable side takes credits as "Amount".
TEST_F(RecSummary, PartySummaryBothSides) {
  const long long a = Bill("#A", "A1", {2024, 3, 1}, 1000);
  Money("#A", {2024, 3, 5}, 400, {{a, 400}});
  Bill("#A", "A2", {2024, 3, 20}, 5000);  // after the as-on date
  Bill("#B", "B1", {2024, 3, 1}, 100.90);
  Money("#B", {2024, 3, 2}, 100);
  Bill("#C", "C1", {2024, 3, 1}, 100.91);
  Money("#C", {2024, 3, 2}, 100);
  const long long p = Bill("#S", "P1", {2024, 3, 1}, 600, true);
  Money("#S", {2024, 3, 4}, 250, {{p, 250}}, true);

  EXPECT_EQ(Summary(ReceivableModeFor("AR")),
            QStringList({"Anand Traders|1000.00|400.00|600.00", "Chitra Stores|100.91|100.00|0.91"}));
  EXPECT_EQ(Summary(ReceivableModeFor("AP")), QStringList({"Rao Mills|600.00|250.00|350.00"}));
}

// Guards the ageing by settlements: a receipt that settled two bills is not counted again as
// money on account (its two lines counted once), the remainder part-settles the next bill, a
// receipt after the date settles nothing, money on account clears the oldest bill first, a bill
// of the as-on date is in the first bucket, and each customer's buckets add up to its balance.
TEST_F(RecSummary, SettlementAgeingCountsReceiptsOnce) {
  Trade();
  const std::vector<AgeingLine> lines = SettlementAgeing(Options());
  // Customers in the order of their first open line.
  EXPECT_EQ(Lines(lines), QStringList({"#C|C2|200.00|200.00|200.00,0.00,0.00,0.00,0.00",
                                       "#A|A3|500.00|300.00|0.00,300.00,0.00,0.00,0.00",
                                       "#A|A4|0.00|400.00|400.00,0.00,0.00,0.00,0.00",
                                       "#B|B1|0.00|600.00|600.00,0.00,0.00,0.00,0.00"}));
  for (const AgeingLine& l : lines) {
    long long sum = 0;
    for (long long d : l.day) sum += d;
    EXPECT_EQ(sum, l.balance) << l.billNo.toStdString();
  }
  // Only due: the receipt of #A falls due after the date, so none of its settlements count,
  // and all of its 2000 is on account: 1000, 500 and 400 of the 800 (the oldest first).
  gDb->exsql("update masvoucher set duedate = '2024-04-30' where vtype = 'RECEIPT' and accid = '#A'");
  SettlementAgeingOptions due = Options();
  due.onlyDue = true;
  due.party = "#A";
  EXPECT_EQ(Lines(SettlementAgeing(due)), QStringList({"#A|A3|500.00|300.00|0.00,300.00,0.00,0.00,0.00",
                                                       "#A|A4|0.00|400.00|400.00,0.00,0.00,0.00,0.00"}));
}

// Guards the money-on-account rule line by line: below the credit a line is received in full,
// the first that is not takes what is left, a negative credit changes nothing.
TEST_F(RecSummary, UnadjustedCreditTable) {
  struct Case {
    long long credit;
    std::vector<long long> open;
    std::vector<long long> balance;
  } cases[] = {
      {50000, {30000, 40000}, {0, 20000}},
      {60000, {30000, 40000}, {0, 10000}},
      {70000, {30000, 40000}, {0, 0}},  // 400 is not below the 400 left: it takes all of it
      {80000, {30000, 40000}, {0, 0}},
      {0, {30000}, {30000}},
      {-500, {30000}, {30000}},
  };
  for (const Case& c : cases) {
    std::vector<AgeingLine> lines;
    for (long long open : c.open) {
      AgeingLine l;
      l.amount = open;
      l.balance = open;
      lines.push_back(l);
    }
    ApplyUnadjustedCredit(lines, c.credit);
    std::vector<long long> balance;
    for (const AgeingLine& l : lines) balance.push_back(l.balance);
    EXPECT_EQ(balance, c.balance) << c.credit;
  }
  EXPECT_TRUE(PeriodsInOrder({"30", "60", "90", "120"}));
  EXPECT_FALSE(PeriodsInOrder({"30", "60", "60", "120"}));
  EXPECT_FALSE(PeriodsInOrder({"30", "", "90", "120"}));
  EXPECT_FALSE(PeriodsInOrder({"30", "60", "90", ""}));
}

// Guards the screen: the summary with its totals, "Aging Summary" computing nothing until asked
// and then the customers' buckets, refused periods keeping the grid, the ageing by open bills
// under "Aging", the mode's captions, and each of the three prints.
TEST_F(RecSummary, ScreenAndPrints) {
  Trade();
  auto* screen = new frmRecSmry({{"Vtyp", "AR"}});
  screen->show();
  EXPECT_EQ(screen->windowTitle(), "Receivable Summary");
  ReportView& g = *screen->grid();
  EXPECT_EQ(Headings(g), QStringList({"Party", "Amount", "Received", "Balance"}));
  EXPECT_EQ(GridRows(g, 4), QStringList({"Anand Traders|2700.00|2000.00|700.00", "Bose & Co|600.00|0.00|600.00",
                                         "Chitra Stores|700.00|500.00|200.00"}));
  EXPECT_DOUBLE_EQ(g.ColumnTotal(4), 1500);
  screen->tool("PRINT")->trigger();
  QString printed = Printed("CustomerSummary");
  EXPECT_TRUE(printed.contains("Customer Summary")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Anand Traders 2000.00 700.00")) << printed.toStdString();

  auto* aging = screen->findChild<QCheckBox*>("chkAging");
  aging->click();
  EXPECT_TRUE(screen->findChild<QGroupBox*>("fraPeriods")->isVisible());
  EXPECT_EQ(g.dataRowCount(), 3);  // nothing computed yet
  screen->tool("ALL")->trigger();
  EXPECT_EQ(Headings(g), QStringList({"Party", "Balance", " 1 - 30", " 31 - 60", " 61 - 90", " 91 - 120", " Or More "}));
  EXPECT_EQ(GridRows(g, 7), QStringList({"Anand Traders|700.00|400.00|300.00|||", "Bose & Co|600.00|600.00||||",
                                         "Chitra Stores|200.00|200.00||||"}));
  EXPECT_DOUBLE_EQ(g.ColumnTotal(2), g.ColumnTotal(3) + g.ColumnTotal(4));
  ForgetPrints();
  screen->tool("PRINT")->trigger();
  printed = Printed("AgeAnalysis");
  EXPECT_TRUE(printed.contains("Receivable Summary Aging")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Anand Traders 700.00 400.00 300.00")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("1500.00 1200.00 300.00")) << printed.toStdString();

  screen->findChild<QLineEdit*>("P3")->setText("60");
  screen->findChild<QCheckBox*>("chkDue")->click();
  EXPECT_EQ(messages().last(), "Define All Aging Periods");
  EXPECT_EQ(Column(g, 2), QStringList({"700.00", "600.00", "200.00"}));  // the earlier grid stays
  screen->findChild<QLineEdit*>("P3")->setText("90");
  screen->findChild<QCheckBox*>("chkDue")->click();

  aging->click();  // unticked: the summary again
  EXPECT_EQ(Headings(g), QStringList({"Party", "Amount", "Received", "Balance"}));

  screen->findChild<QRadioButton*>("optType(1)")->click();
  EXPECT_FALSE(screen->tool("PRINT")->isEnabled());
  EXPECT_TRUE(screen->findChild<QLabel*>("lblNote")->isVisible());
  screen->findChild<QPushButton*>("cmdOK")->click();
  // Open bills only: #A's 800 (34 days) and 400 of today (in no bucket), #C's 300 and 400;
  // #B owes nothing over all its lines.
  EXPECT_EQ(GridRows(g, 7), QStringList({"Anand Traders|1200.00|0.00|800.00|0.00|0.00|0.00",
                                         "Chitra Stores|700.00|400.00|300.00|0.00|0.00|0.00"}));
  ForgetPrints();
  screen->tool("PRINT")->trigger();
  printed = Printed("RecAgeSmry");
  EXPECT_TRUE(printed.contains("Chitra Stores 700.00 400.00 300.00")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("15/03/2024")) << printed.toStdString();

  screen->reopen({{"Vtyp", "AP"}});
  EXPECT_EQ(screen->windowTitle(), "Payable Summary");
  screen->findChild<QRadioButton*>("optType(0)")->click();
  EXPECT_EQ(screen->findChild<QRadioButton*>("optType(0)")->text(), "Payable");
  EXPECT_FALSE(g.Visible());  // no supplier has anything to pay
}

}  // namespace
