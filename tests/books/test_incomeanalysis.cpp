// The income and expense analysis and the graphs on a small company: the month table of an
// April to March year, the chart and its scale, the summary's shares (of a nil total too),
// both prints read back, and the graphs of one mode, one account and the groups.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

#include "books/frmexpanalysis.h"
#include "reporttest.h"
#include "ui/datacombo.h"
#include "ui/monthchart.h"
#include "ui/reportview.h"

namespace {

class IncomeAnalysis : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gDb->exsql("update company set ffryr = ?, ftoyr = ?", {QDate(2023, 4, 1), QDate(2024, 3, 31)});
    post(QDate(2023, 5, 10), "CASHAC", "INTRCD", 300);
    post(QDate(2024, 1, 5), "CASHAC", "COMRCD", 100);
    post(QDate(2023, 4, 3), "RENT", "CASHAC", 300);
    post(QDate(2023, 6, 3), "SALARY", "CASHAC", 100);
    post(QDate(2024, 4, 2), "CASHAC", "INTRCD", 999);  // after the year
  }
  static void post(const QDate& date, const QString& debit, const QString& credit, double amount) {
    const long long vno = Voucher("JOUR", "J", date);
    Line(vno, 1, debit, amount, 0);
    Line(vno, 2, credit, 0, amount);
  }
  template <typename S>
  static void key(S* screen, int k) {
    QTest::keyClick(screen, static_cast<Qt::Key>(k));
  }
  frmExpAnalysis* open() {
    auto* screen = new frmExpAnalysis;
    screen->show();
    QApplication::processEvents();
    return screen;
  }
};

// Guards the month table: calendar columns whatever month the year starts in, each line in its
// month, a row per account with "0.00" in its empty months, the totals, and the expense mode's
// sign.
TEST_F(IncomeAnalysis, MonthTableSpreadsEachAccountOverTheCalendarMonths) {
  frmExpAnalysis* screen = open();
  EXPECT_EQ(screen->windowTitle(), "Income Analysis From 01/04/2023 To 31/03/2024");
  const ReportView& grid = *screen->grid();
  EXPECT_EQ(Headings(grid).join(','), "A/C Name,Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec");
  EXPECT_EQ(Column(grid, 1), (QStringList{"Commission Received", "Interest Received"}));
  EXPECT_EQ(Column(grid, 2), (QStringList{"100.00", "0.00"}));  // Jan
  EXPECT_EQ(Column(grid, 6), (QStringList{"0.00", "300.00"}));  // May
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(6), 300);

  screen->toolEntry("OPTION", "OE")->trigger();
  EXPECT_EQ(screen->windowTitle(), "Expenses Analysis From 01/04/2023 To 31/03/2024");
  EXPECT_EQ(Column(grid, 1), (QStringList{"Rent", "Salaries"}));
  EXPECT_EQ(Column(grid, 5), (QStringList{"300.00", "0.00"}));  // Apr, a debit counted positive
}

// Guards the chart: the month totals drawn, the title's thousands only above one lakh in a
// single cell, and the grid hidden while the chart shows.
TEST_F(IncomeAnalysis, GraphDrawsTheMonthTotalsScaledByTheLargestCell) {
  frmExpAnalysis* screen = open();
  key(screen, Qt::Key_F7);
  MonthChart* chart = screen->chart();
  EXPECT_TRUE(chart->isVisible());
  EXPECT_FALSE(screen->grid()->isVisible());
  EXPECT_EQ(screen->windowTitle(), "Graphical View Of Data");
  EXPECT_EQ(chart->title(), "Income Analysis");
  ASSERT_EQ(chart->values().size(), 12u);
  EXPECT_EQ(chart->labels().first(), "Jan");
  EXPECT_DOUBLE_EQ(chart->values()[0], 100);
  EXPECT_DOUBLE_EQ(chart->values()[4], 300);

  post(QDate(2023, 5, 11), "CASHAC", "INTRCD", 99700);  // May's cell is now exactly 100000
  key(screen, Qt::Key_F8);
  key(screen, Qt::Key_F7);
  EXPECT_EQ(chart->title(), "Income Analysis");
  post(QDate(2023, 5, 12), "CASHAC", "INTRCD", 0.01);
  key(screen, Qt::Key_F8);
  EXPECT_TRUE(screen->grid()->isVisible());
  key(screen, Qt::Key_F7);
  EXPECT_EQ(chart->title(), "Income Analysis ( In Thousands )");
  EXPECT_NEAR(chart->values()[4], 100.00001, 1e-9);
  EXPECT_DOUBLE_EQ(chart->values()[0], 0.1);
}

// Guards the summary's shares, a nil total leaving them empty instead of dividing by it, and
// the summary button returning to the month table.
TEST_F(IncomeAnalysis, SummaryShowsSharesAndNoShareOfANilTotal) {
  frmExpAnalysis* screen = open();
  screen->toolEntry("OPTION", "OE")->trigger();
  key(screen, Qt::Key_F9);
  ASSERT_TRUE(screen->summaryShown());
  const ReportView& grid = *screen->grid();
  EXPECT_EQ(Headings(grid).join(','), "A/C Name,Amount,%age");
  EXPECT_EQ(Column(grid, 2), (QStringList{"300.00", "100.00"}));
  EXPECT_EQ(Column(grid, 3), (QStringList{"75.00", "25.00"}));
  EXPECT_FALSE(screen->tool("GRAPH")->isEnabled());

  // A month whose expenses net to nothing: a refund of rent as large as the salary.
  post(QDate(2023, 8, 1), "SALARY", "CASHAC", 50);
  post(QDate(2023, 8, 2), "CASHAC", "RENT", 50);
  gFromDate = QDate(2023, 8, 1);
  gToDate = QDate(2023, 8, 31);
  screen->ShowSummary();
  EXPECT_EQ(Column(grid, 2), (QStringList{"-50.00", "50.00"}));
  EXPECT_EQ(Column(grid, 3), (QStringList{"", ""}));

  key(screen, Qt::Key_F9);  // released: the month table again
  EXPECT_FALSE(screen->summaryShown());
  EXPECT_TRUE(screen->tool("GRAPH")->isEnabled());
}

// Guards both prints: each prints the view shown, the month table from TempMonths and the
// summary from TempRc, with the caption and the company.
TEST_F(IncomeAnalysis, PrintsTheViewShown) {
  frmExpAnalysis* screen = open();
  key(screen, Qt::Key_F6);
  const QString months = Printed("Expenses");
  EXPECT_TRUE(months.contains("Anand & D'Souza Traders")) << months.toStdString();
  EXPECT_TRUE(months.contains("Income Analysis From 01/04/2023 To 31/03/2024")) << months.toStdString();
  EXPECT_TRUE(months.contains("Interest Received")) << months.toStdString();
  EXPECT_TRUE(months.contains("300.00")) << months.toStdString();
  EXPECT_EQ(gDb->scalar("select count(*) from TempMonths where partname = 'TESTPC'").toInt(), 2);
  EXPECT_TRUE(Printed("Expsummary").isEmpty());

  key(screen, Qt::Key_F9);
  key(screen, Qt::Key_F6);
  const QString summary = Printed("Expsummary");
  EXPECT_TRUE(summary.contains("Commission Received 100.00 25.00")) << summary.toStdString();
  EXPECT_TRUE(summary.contains("Interest Received 300.00 75.00")) << summary.toStdString();
}

// Guards the graphs screen: purchases and expenses draw positive, one account narrows the
// chart, and "All" draws the groups.
TEST_F(IncomeAnalysis, GraphsOfAModeAnAccountAndAllGroups) {
  auto* screen = new frmGraphs("EXPENSE");
  screen->show();
  QApplication::processEvents();
  EXPECT_EQ(screen->windowTitle(), "Expense Analysis From 01/04/2023 To 31/03/2024");
  EXPECT_FALSE(screen->grid()->isVisible());
  MonthChart* chart = screen->chart();
  EXPECT_EQ(chart->title(), "Expense Analysis");
  EXPECT_DOUBLE_EQ(chart->values()[3], 300);  // Apr, rent
  EXPECT_DOUBLE_EQ(chart->values()[5], 100);  // Jun, salaries

  screen->findChild<DataCombo*>("DataCombo1")->setBoundText("SALARY");
  EXPECT_DOUBLE_EQ(chart->values()[3], 0);
  EXPECT_DOUBLE_EQ(chart->values()[5], 100);

  screen->findChild<QCheckBox*>("Check1")->click();
  EXPECT_FALSE(screen->findChild<DataCombo*>("DataCombo1")->isEnabled());
  EXPECT_DOUBLE_EQ(chart->values()[3], 300);
  EXPECT_EQ(screen->grid()->dataRowCount(), 1);  // one group, Indirect Expenses
}

}  // namespace
