// The report query procedures; see reportquery.h.
#include "ui/reportquery.h"

#include <cmath>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/reportview.h"

namespace {
// A date as stored ISO text between apostrophes, ready to stand in a condition.
QString quotedDate(const QDate& date) { return QLatin1Char('\'') + SqlDate(date) + QLatin1Char('\''); }

// A typed date as the report procedures accept it: "dd/mm/yyyy" (or a stored ISO date).
QDate typedDate(const QString& text) {
  // Tries "dd/mm/yyyy" first, then the stored form. When neither fits, the result is an invalid
  // QDate.
  if (auto d = ParseDate(text.trimmed())) return *d;
  return DateFromSql(text.trimmed());
}
}  // namespace

QString DateRange(const QDate& from, const QDate& to, const QString& column) {
  return column + QStringLiteral(" >= ") + quotedDate(from) + QStringLiteral(" and ") + column +
         QStringLiteral(" <= ") + quotedDate(to);
}

QString DateUpto(const QDate&, const QDate& to, const QString& column) {
  return column + QStringLiteral(" <= ") + quotedDate(to);
}

int DateCase(const QString& from, const QString& to) {
  // From empty adds 2, to empty adds 1. For example, ("", "31/03/2024") gives 2 and ("", "") gives
  // 3.
  return (from.isEmpty() ? 2 : 0) + (to.isEmpty() ? 1 : 0);
}

QString DateRangeOpen(const QString& from, const QString& to, const QString& column) {
  const QDate f = from.isEmpty() ? QDate() : typedDate(from);
  const QDate t = to.isEmpty() ? QDate() : typedDate(to);
  // A side whose text is not a date is passed as empty, so it counts as open. For example, from
  // "01/04/2023" with to "abc" is case 1 and gives "c >= '2023-04-01'".
  switch (DateCase(f.isValid() ? from : QString(), t.isValid() ? to : QString())) {
    case 0: return DateRange(f, t, column);
    case 1: return column + QStringLiteral(" >= ") + quotedDate(f);
    case 2: return column + QStringLiteral(" <= ") + quotedDate(t);
    // Both sides are open, so there is no condition.
    default: return {};
  }
}

QString PeriodCaption(const QString& heading) {
  // The heading is joined with no separator of its own; the caller ends it with one such as " - ".
  return heading + ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate);
}

QString AmtExpr(const QString& expression) { return expression; }

QString FormatColumn(const QString& expression, const QString& code) {
  if (code == QLatin1String("D")) return QStringLiteral("fmt(") + expression + QStringLiteral(",'dd/mm/yyyy')");
  if (code == QLatin1String("C")) return expression;
  if (code == QLatin1String("N")) return QStringLiteral("fmt(") + expression + QStringLiteral(",'#0.00')");
  if (code == QLatin1String("G")) return QStringLiteral("fmt(") + AmtExpr(expression) + QStringLiteral(",'#0.00')");
  return {};
}

QString BuildSelect(const QStringList& items) {
  // Rounds the third of the count. For example, 8 items give n = 3: codes at 3 to 5, aliases at 6
  // to 8, and index 8 is past the end, so the last column gets no alias.
  const int n = static_cast<int>(std::lround(items.size() / 3.0));
  QString select = QStringLiteral("Select ");
  for (int i = 0; i < n; ++i) {
    const int codeAt = n + i;
    const int aliasAt = 2 * n + i;
    if (codeAt >= items.size()) break;  // a short list gives a shorter select
    select += FormatColumn(items[i], items[codeAt]);
    const QString alias = aliasAt < items.size() ? items[aliasAt] : QString();
    if (!alias.isEmpty()) select += QStringLiteral(" as ") + alias;
    if (i < n - 1) select += QLatin1Char(',');
  }
  return select;
}

void BlankZero(ReportView& grid, const std::vector<int>& columns) {
  // Row 0 is skipped; only rows from 1 onward are blanked.
  for (int r = 1; r < grid.Rows(); ++r)
    for (int c : columns)
      if (grid.cellNumber(r, c) == 0) grid.setTextMatrix(r, c, QString());
}

bool NoDataGrid(ReportView& grid, const QString& query) {
  const Recordset rs = gDb->openrset(query);
  // The query runs here only to count its rows; when there are some, the grid is left for the
  // caller to fill.
  if (rs.recordCount() > 0) return false;
  grid.setConnectionString(gDb->ConnectionString());
  // A one-column query on the company table replaces whatever the grid held before it is hidden.
  grid.setSql(QStringLiteral("Select FFRYR From Company"));
  grid.Refresh();
  grid.Rebind();
  grid.setGridVisible(false);
  return true;
}
