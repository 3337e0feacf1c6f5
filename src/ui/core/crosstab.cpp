// Month and quarter tables; see crosstab.h.
#include "ui/core/crosstab.h"

#include <algorithm>

#include "data/values.h"

namespace {

// Three-letter month names in calendar order; both the headings and TempMonthsColumns index them
// by month minus one.
const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A heading as an SQL name: the headings are made here from month names and years, never from
// stored or typed text; quotes are doubled all the same.
QString SqlName(const QString& heading) {
  QString name = heading;
  name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + name + QLatin1Char('"');
}

QString CaseColumns(const QString& period, const QString& figure, const std::vector<CrossColumn>& columns,
                    bool summed) {
  QStringList items;
  for (const CrossColumn& c : columns) {
    // Each column compares the period expression with its own integer, e.g. month 4 gives "case
    // when <period> = 4 then (<figure>) else 0.0 end"; rows of other periods add 0.0.
    const QString when = QStringLiteral("case when %1 = %2 then (%3) else 0.0 end").arg(period).arg(c.period).arg(figure);
    // When summed, coalesce turns the null that sum gives over no rows into 0.0. Unsummed items
    // stand for a query already grouped by period.
    items << (summed ? QStringLiteral("coalesce(sum(%1), 0.0)").arg(when) : when) + QStringLiteral(" as ") +
                 SqlName(c.heading);
  }
  return items.join(QStringLiteral(", "));
}

}  // namespace

std::vector<CrossColumn> CalendarColumns(CrossSpan span) {
  std::vector<CrossColumn> columns;
  if (span == CrossSpan::Quarters) {
    // Quarter headings carry a fixed year prefix, "2000Q1" to "2000Q4"; period holds 1 to 4.
    for (int q = 1; q <= 4; ++q) columns.push_back({q, QStringLiteral("2000Q%1").arg(q)});
  } else {
    for (int m = 1; m <= 12; ++m) columns.push_back({m, QString::fromLatin1(kMonths[m - 1])});
  }
  return columns;
}

std::vector<CrossColumn> MonthsFrom(const QDate& from) {
  std::vector<CrossColumn> columns;
  // Anchoring on day 1 drops the day, so each addMonths step lands on the next month; e.g.
  // 2009-04-15 yields "Apr 2009" through "Mar 2010".
  const QDate first(from.year(), from.month(), 1);
  for (int i = 0; i < 12; ++i) {
    const QDate month = first.addMonths(i);
    columns.push_back({month.month(), QString::fromLatin1(kMonths[month.month() - 1]) + QLatin1Char(' ') +
                                          QString::number(month.year())});
  }
  return columns;
}

QString PeriodOfSql(CrossSpan span, const QString& dateColumn) {
  // On a "yyyy-mm-dd" text, characters 6 and 7 are the month, cast to an integer 1..12.
  const QString month = QStringLiteral("cast(substr(%1, 6, 2) as integer)").arg(dateColumn);
  // Integer division groups months into calendar quarters: month 4 gives (4+2)/3 = 2, month 12
  // gives 14/3 = 4.
  return span == CrossSpan::Quarters ? QStringLiteral("((%1 + 2) / 3)").arg(month) : month;
}

QString CrossColumnsSql(CrossSpan span, const QString& dateColumn, const QString& amount,
                        const std::vector<CrossColumn>& columns) {
  return CaseColumns(PeriodOfSql(span, dateColumn), amount, columns, true);
}

QString PeriodRowColumnsSql(CrossSpan span, const QString& dateColumn, const QString& figure,
                            const std::vector<CrossColumn>& columns) {
  return CaseColumns(PeriodOfSql(span, dateColumn), figure, columns, false);
}

QString MarkCredit(double movement) {
  // The sign is judged on Paise(movement); a credit shows its size, so -1250 gives "1250.00Cr".
  if (Paise(movement) < 0) return FormatFixed(-movement, 2) + QStringLiteral("Cr");
  return FormatFixed(movement, 2);
}

double LargestCell(const std::vector<std::vector<double>>& rows) {
  double largest = 0;
  for (const auto& row : rows)
    for (double cell : row) largest = std::max(largest, cell);
  return largest;
}

ChartScale ChartScaleFor(const QString& title, double largestCell) {
  // The test is strict: a largest cell of exactly 100000 keeps the plain title and unscaled
  // values.
  if (largestCell > 100000) return {true, title + QStringLiteral(" ( In Thousands )")};
  return {false, title};
}

std::vector<double> ChartPoints(const std::vector<std::vector<double>>& rows, const ChartScale& scale) {
  std::vector<double> points;
  for (const auto& row : rows) {
    // Rows may differ in length: points grows to the longest row, and a shorter row adds only to
    // its leading columns.
    if (points.size() < row.size()) points.resize(row.size(), 0.0);
    for (size_t c = 0; c < row.size(); ++c) points[c] += scale.thousands ? row[c] / 1000.0 : row[c];
  }
  return points;
}

QString ShareText(double amount, double total, int decimals) {
  // A total that is nil to the paisa returns a null string rather than dividing by it.
  if (Paise(total) == 0) return {};
  return FormatFixed(amount * 100.0 / total, decimals);
}

QStringList TempMonthsColumns(CrossSpan span) {
  // Quarters 1 to 4 fill "apr" to "jul" in order.
  if (span == CrossSpan::Quarters) return {QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"), QStringLiteral("jul")};
  QStringList names;
  for (const char* m : kMonths) names << QString::fromLatin1(m).toLower();
  return names;
}
