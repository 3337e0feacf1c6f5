// The month and quarter tables' rules: their columns and headings, the periods dates fall
// into, the credit marks, the chart's scale and points, shares, and the print columns.
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"
#include "ui/core/crosstab.h"

namespace {

QStringList Headings(const std::vector<CrossColumn>& columns) {
  QStringList headings;
  for (const CrossColumn& c : columns) headings << c.heading;
  return headings;
}

// Guards against a span that starts mid-year losing its order or its years.
TEST(CrossTab, MonthColumnsRunTwelveMonthsFromTheStartWithTheirYears) {
  for (const QDate& from : {QDate(2009, 4, 1), QDate(2009, 4, 15)}) {
    const auto columns = MonthsFrom(from);
    ASSERT_EQ(columns.size(), 12u);
    EXPECT_EQ(columns.front().heading, "Apr 2009");
    EXPECT_EQ(columns.front().period, 4);
    EXPECT_EQ(columns[9].heading, "Jan 2010");
    EXPECT_EQ(columns[9].period, 1);
    EXPECT_EQ(columns.back().heading, "Mar 2010");
  }
  EXPECT_EQ(Headings(MonthsFrom(QDate(2010, 1, 1))).join(','),
            "Jan 2010,Feb 2010,Mar 2010,Apr 2010,May 2010,Jun 2010,Jul 2010,Aug 2010,Sep 2010,Oct 2010,Nov 2010,Dec 2010");
  EXPECT_EQ(Headings(CalendarColumns(CrossSpan::Quarters)).join(','), "2000Q1,2000Q2,2000Q3,2000Q4");
  EXPECT_EQ(Headings(CalendarColumns(CrossSpan::Months)).join(','), "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec");
}

class CrossTabSql : public CompanyTest {};

// Guards against a date falling into the wrong month or quarter column, or a year being
// compared where only the month counts.
TEST_F(CrossTabSql, DatesOfAnAprilToMarchPeriodFallIntoTheirMonthAndQuarter) {
  gDb->exsql("create temp table t (d text, a real)");
  const struct {
    QDate date;
    double amount;
  } rows[] = {{{2023, 4, 1}, 10}, {{2023, 4, 30}, 5}, {{2023, 12, 31}, 7}, {{2024, 1, 1}, 3}, {{2024, 3, 31}, -2},
              {{2024, 4, 10}, 100}};
  for (const auto& r : rows) gDb->exsql("insert into t values (?, ?)", {r.date, r.amount});
  const Recordset months = gDb->openrset(
      "select " + CrossColumnsSql(CrossSpan::Months, "d", "a", MonthsFrom(QDate(2023, 4, 1))) + " from t");
  // April of both years falls into the one April column.
  EXPECT_DOUBLE_EQ(months.value("Apr 2023").toDouble(), 115);
  EXPECT_DOUBLE_EQ(months.value("Dec 2023").toDouble(), 7);
  EXPECT_DOUBLE_EQ(months.value("Jan 2024").toDouble(), 3);
  EXPECT_DOUBLE_EQ(months.value("Mar 2024").toDouble(), -2);
  EXPECT_DOUBLE_EQ(months.value("May 2023").toDouble(), 0);
  const Recordset quarters =
      gDb->openrset("select " + CrossColumnsSql(CrossSpan::Quarters, "d", "a", CalendarColumns(CrossSpan::Quarters)) + " from t");
  EXPECT_DOUBLE_EQ(quarters.value("2000Q1").toDouble(), 1);
  EXPECT_DOUBLE_EQ(quarters.value("2000Q2").toDouble(), 115);
  EXPECT_DOUBLE_EQ(quarters.value("2000Q3").toDouble(), 0);
  EXPECT_DOUBLE_EQ(quarters.value("2000Q4").toDouble(), 7);
}

// Guards against a credit shown with a minus sign, or a float residue marked as a credit.
TEST(CrossTab, CreditsAreMarkedCrAndDebitsStand) {
  const struct {
    double movement;
    const char* shown;
  } cases[] = {{-250.5, "250.50Cr"}, {-1250, "1250.00Cr"}, {100, "100.00"}, {0, "0.00"}, {-1e-13, "0.00"}};
  for (const auto& c : cases) EXPECT_EQ(MarkCredit(c.movement), c.shown) << c.movement;
}

// Guards against the chart scaling on the drawn totals instead of single cells, or at exactly
// the threshold.
TEST(CrossTab, ChartScalesToThousandsOnlyAboveOneLakhInASingleCell) {
  const struct {
    std::vector<std::vector<double>> rows;
    bool thousands;
  } cases[] = {
      {{{100000.01, 0}}, true},
      {{{100000, 0}}, false},
      {{{60000, 1}, {60000, 2}}, false},  // the column total is above, no single cell is
      {{{-500000, -1}}, false},           // credits give a largest cell of 0
  };
  for (const auto& c : cases) {
    const ChartScale scale = ChartScaleFor("Income Analysis", LargestCell(c.rows));
    EXPECT_EQ(scale.thousands, c.thousands);
    EXPECT_EQ(scale.title, c.thousands ? "Income Analysis ( In Thousands )" : "Income Analysis");
  }
  const auto points = ChartPoints({{200000, 1000}, {50000, 0}}, ChartScaleFor("T", 200000));
  ASSERT_EQ(points.size(), 2u);
  EXPECT_DOUBLE_EQ(points[0], 250);
  EXPECT_DOUBLE_EQ(points[1], 1);
  EXPECT_DOUBLE_EQ(ChartPoints({{60000, 1}, {60000, 2}}, ChartScaleFor("T", 60000))[0], 120000);
}

// Guards against a division by a nil total and against the decimals each screen shows.
TEST(CrossTab, SharesOfATotalAndOfNothing) {
  EXPECT_EQ(ShareText(300, 400, 2), "75.00");
  EXPECT_EQ(ShareText(100, 400, 2), "25.00");
  EXPECT_EQ(ShareText(30, 40, 3), "75.000");
  EXPECT_EQ(ShareText(100, 0, 2), "");
  EXPECT_EQ(ShareText(100, 0.1 + 0.2 - 0.3, 2), "");  // a residue is no total
  EXPECT_EQ(ShareText(-50, 100, 2), "-50.00");
}

// Guards against quarters printed into the wrong month fields of the print rows.
TEST(CrossTab, PrintColumnsOfMonthsAndQuarters) {
  EXPECT_EQ(TempMonthsColumns(CrossSpan::Quarters).join(','), "apr,may,jun,jul");
  EXPECT_EQ(TempMonthsColumns(CrossSpan::Months).join(','), "jan,feb,mar,apr,may,jun,jul,aug,sep,oct,nov,dec");
}

}  // namespace
