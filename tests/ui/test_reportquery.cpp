// The report query procedures: the exact texts report screens build their queries and
// headings from, the blanking of zero cells and the empty-result grid.
#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"

namespace {

class ReportQueryTest : public CompanyTest {};

// A period condition in the wrong date form or order would select the wrong vouchers.
TEST_F(ReportQueryTest, DateConditionsUseStoredDates) {
  const QDate from(2006, 4, 1), to(2007, 3, 31);
  EXPECT_EQ(DateRange(from, to, QStringLiteral("masvoucher.trndate")),
            QStringLiteral("masvoucher.trndate >= '2006-04-01' and masvoucher.trndate <= '2007-03-31'"));
  EXPECT_EQ(DateUpto(from, to, QStringLiteral("ldgr.trndate")), QStringLiteral("ldgr.trndate <= '2007-03-31'"));

  struct Case {
    const char* from;
    const char* to;
    int dateCase;
    const char* condition;
  };
  const Case cases[] = {
      {"01/04/2006", "31/03/2007", 0, "c >= '2006-04-01' and c <= '2007-03-31'"},
      {"01/04/2006", "", 1, "c >= '2006-04-01'"},
      {"", "31/03/2007", 2, "c <= '2007-03-31'"},
      {"", "", 3, ""},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(DateCase(QString::fromLatin1(k.from), QString::fromLatin1(k.to)), k.dateCase) << k.from << k.to;
    EXPECT_EQ(DateRangeOpen(QString::fromLatin1(k.from), QString::fromLatin1(k.to), QStringLiteral("c")),
              QString::fromLatin1(k.condition));
  }
  // Blanks are text, not an empty date.
  EXPECT_EQ(DateCase(QStringLiteral(" "), QString()), 1);
  // Typed text that is no date never reaches the SQL: that side stays open.
  EXPECT_EQ(DateRangeOpen(QStringLiteral("x' or 1=1 --"), QStringLiteral("31/03/2007"), QStringLiteral("c")),
            QStringLiteral("c <= '2007-03-31'"));

  // The condition selects by date, not by text order of "dd/mm/yyyy".
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, TrnDate) values ('JOUR', '2006-12-31'), "
                            "('JOUR', '2007-04-01'), ('JOUR', '2006-03-31')"));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from masvoucher where ") +
                        DateRange(from, to, QStringLiteral("masvoucher.trndate")))
                .toInt(),
            1);
}

// A heading that lost the period or used another date form would mislabel every report.
TEST_F(ReportQueryTest, PeriodCaptionFollowsTheReportPeriod) {
  gFromDate = QDate(2023, 4, 1);
  gToDate = QDate(2024, 3, 15);
  EXPECT_EQ(PeriodCaption(QStringLiteral("Cash Book - ")), QStringLiteral("Cash Book - 01/04/2023 To 15/03/2024"));
  EXPECT_EQ(PeriodCaption(QString()), QStringLiteral("01/04/2023 To 15/03/2024"));
}

// A select list built wrongly breaks the query of every report that uses it.
TEST_F(ReportQueryTest, BuildSelectFormatsAndNamesColumns) {
  const QString select = BuildSelect({QStringLiteral("masvoucher.trndate"), QStringLiteral("billamt"),
                                      QStringLiteral("D"), QStringLiteral("N"), QStringLiteral("[Date]"),
                                      QStringLiteral("Amount")});
  EXPECT_EQ(select, QStringLiteral("Select fmt(masvoucher.trndate,'dd/mm/yyyy') as [Date],fmt(billamt,'#0.00') as Amount"));
  EXPECT_EQ(BuildSelect({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C"), QStringLiteral("G"),
                         QString(), QStringLiteral("Amt")}),
            QStringLiteral("Select a,fmt(b,'#0.00') as Amt"));
  EXPECT_EQ(FormatColumn(QStringLiteral("x"), QStringLiteral("n")), QString());  // codes are upper case
  EXPECT_EQ(AmtExpr(QStringLiteral("damount-camount")), QStringLiteral("damount-camount"));

  // The list runs: dates show "dd/mm/yyyy", amounts by the display rule.
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, TrnDate) values ('SALE', '2024-03-05')"));
  const Recordset rs = gDb->openrset(
      BuildSelect({QStringLiteral("trndate"), QStringLiteral("2.675"), QStringLiteral("D"), QStringLiteral("N"),
                   QStringLiteral("[Bill Date]"), QStringLiteral("Amount")}) +
      QStringLiteral(" from masvoucher"));
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.text("Bill Date"), QStringLiteral("05/03/2024"));
  EXPECT_EQ(rs.text("Amount"), QStringLiteral("2.68"));
}

// Zero cells left in a report make it unreadable; cells with figures must stay.
TEST_F(ReportQueryTest, BlankZeroEmptiesZeroAndWordCells) {
  ReportView grid;
  grid.setConnectionString(gDb->ConnectionString());
  grid.setSql(QStringLiteral("select '0.00' as a, 'x' as b union all select '12.50', 'y' union all "
                             "select 'Total', 'z'"));
  grid.Refresh();
  grid.Rebind();
  BlankZero(grid, {1});
  EXPECT_EQ(grid.TextMatrix(1, 1), QString());
  EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("12.50"));
  EXPECT_EQ(grid.TextMatrix(3, 1), QString());
  EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("x"));  // other columns untouched
}

// A report that finds nothing must not go on showing the rows of its last run.
TEST_F(ReportQueryTest, NoDataGridHidesAnEmptyResult) {
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo) values ('SALE', 'A1')"));
  ReportView grid;
  grid.setConnectionString(gDb->ConnectionString());
  grid.setSql(QStringLiteral("select billno from masvoucher"));
  grid.Refresh();
  grid.Rebind();
  grid.show();
  ASSERT_EQ(grid.dataRowCount(), 1);

  EXPECT_FALSE(NoDataGrid(grid, QStringLiteral("select * from masvoucher where vtype = 'SALE'")));
  EXPECT_TRUE(grid.gridShown());
  EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("A1"));

  EXPECT_TRUE(NoDataGrid(grid, QStringLiteral("select * from masvoucher where vtype = 'PURC'")));
  EXPECT_FALSE(grid.gridShown());
  EXPECT_FALSE(grid.grid()->isVisible());
  EXPECT_EQ(grid.TextMatrix(0, 1).toLower(), QStringLiteral("ffryr"));  // the old rows are gone
  EXPECT_NE(grid.TextMatrix(1, 1), QStringLiteral("A1"));
}

}  // namespace
