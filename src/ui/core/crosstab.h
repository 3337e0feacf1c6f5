// Tables with one column per month or per quarter, and what the monthly analyses do with
// them, free of widgets: the conditional sums that make the columns in SQL, their headings,
// the credit marks of a movement table, the largest cell and the chart's scale, the share of
// a total, and the mapping of a table's columns onto the TempMonths print rows.
//
// A month column adds up the lines whose voucher month is its month, whatever the year, and a
// quarter column the lines of its calendar quarter (January to March is the first); the
// caller bounds the dates. So a period of April to March fills every month column once.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The columns of a table: twelve months or four calendar quarters.
enum class CrossSpan { Months, Quarters };

struct CrossColumn {
  int period;       // the month (1..12) or quarter (1..4) the column adds up
  QString heading;  // its heading, also the column's name in the query
};

// Twelve columns "Jan" .. "Dec" in calendar order, or four "2000Q1" .. "2000Q4".
std::vector<CrossColumn> CalendarColumns(CrossSpan span);
// Twelve month columns starting at the month of `from`, headed "Apr 2009" ... "Mar 2010".
std::vector<CrossColumn> MonthsFrom(const QDate& from);

// The month (1..12) or the quarter (1..4) of a stored date column, as an SQL expression.
QString PeriodOfSql(CrossSpan span, const QString& dateColumn);
// The select items of the columns: for each, the sum of `amount` over the rows whose period
// is the column's, as a figure (0 when none), named by its heading:
// "sum(case when <period> = 4 then (<amount>) else 0 end) as "Apr 2009", ...".
QString CrossColumnsSql(CrossSpan span, const QString& dateColumn, const QString& amount,
                        const std::vector<CrossColumn>& columns);
// The same for a query already grouped by the period: each column holds `figure` when the
// row's period is its own, else 0.
QString PeriodRowColumnsSql(CrossSpan span, const QString& dateColumn, const QString& figure,
                            const std::vector<CrossColumn>& columns);

// A movement cell as a table shows it: a credit (below zero) as its size followed by "Cr"
// ("1250.00Cr"); a debit or nil as it stands. Empty when the text is not a figure.
QString MarkCredit(double movement);

// The largest figure of a table's cells, starting from 0 (so a table of credits gives 0).
double LargestCell(const std::vector<std::vector<double>>& rows);

// A chart of a table's column totals: above 100000 in a single cell the values are drawn in
// thousands, and the title says so.
struct ChartScale {
  bool thousands = false;
  QString title;
};
ChartScale ChartScaleFor(const QString& title, double largestCell);
// The points of the chart: each column's sum over the rows, each cell in thousands first when
// the scale says so.
std::vector<double> ChartPoints(const std::vector<std::vector<double>>& rows, const ChartScale& scale);

// A row's share of a total in percent with `decimals` places; empty when the total is nil to
// the paisa (no share can be taken of nothing).
QString ShareText(double amount, double total, int decimals);

// The TempMonths columns the columns of a printed table fill: months into the month of the
// same name, quarters into "apr", "may", "jun", "jul" (the print lays its rows out from April).
QStringList TempMonthsColumns(CrossSpan span);
