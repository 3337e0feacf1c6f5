// The pieces report screens build their queries and headings from: the period condition on
// a date column, the heading with the period, a select list of formatted columns, the
// blanking of zero cells and the handling of a query that finds nothing. They hold no state.
//
// Dates go into conditions as stored ISO text ('2024-03-15'), made from a date value and
// never from typed text, so a condition cannot carry anything but a date.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class ReportView;

// "c >= 'from' and c <= 'to'".
QString DateRange(const QDate& from, const QDate& to, const QString& column);
// "c <= 'to'" (the from date plays no part).
QString DateUpto(const QDate& from, const QDate& to, const QString& column);
// 0 both dates given, 1 the to date empty, 2 the from date empty, 3 both empty. Blanks are
// text: only the empty text counts as empty.
int DateCase(const QString& from, const QString& to);
// The period condition for dates typed as text ("dd/mm/yyyy"), either of which may be
// empty: both, "c >= 'from'", "c <= 'to'" or "" (the caller then appends no " and "). A text
// that is not a date leaves that side open.
QString DateRangeOpen(const QString& from, const QString& to, const QString& column);
// The heading followed by the report period: "Cash Book - 01/04/2023 To 15/03/2024".
QString PeriodCaption(const QString& heading);
// A column of a select list by format code: "D" a stored date shown "dd/mm/yyyy", "C" as it
// is, "N" a figure "#0.00", "G" an amount "#0.00"; any other code gives "".
QString FormatColumn(const QString& expression, const QString& code);
// The amount expression of a report column (the hook where amounts could be converted).
QString AmtExpr(const QString& expression);
// "Select " and the formatted columns: `items` holds n expressions, then their n codes,
// then their n aliases (an empty alias adds no " as "). A short list gives a shorter select.
QString BuildSelect(const QStringList& items);
// Empties every cell of the listed grid columns whose leading number is 0 (so empty text
// and words such as "Total" are emptied too).
void BlankZero(ReportView& grid, const std::vector<int>& columns);
// True when the query finds no rows: the grid is then emptied of any earlier rows and
// hidden. False (and the grid untouched) when there are rows; the caller shows them.
bool NoDataGrid(ReportView& grid, const QString& query);
