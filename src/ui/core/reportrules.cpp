// The shared rules of the report screens; see reportrules.h.
#include "ui/core/reportrules.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"

// Sets the globals gFromDate and gToDate that ReportPeriodCondition later binds; each case sets
// one or both and returns.
void SetReportPeriod(ReportPeriod period) {
  const QDate today = Today();
  switch (period) {
    case ReportPeriod::TenDays:
      gToDate = today;
      // With today the 15th, gFromDate is the 5th: eleven days, counting both ends.
      gFromDate = today.addDays(-10);
      return;
    case ReportPeriod::MonthBack:
      gToDate = today;
      // QDate::addMonths clamps to the month's last day, so from 31 March it gives the last day of
      // February.
      gFromDate = today.addMonths(-1);
      return;
    case ReportPeriod::FinancialYear: {
      // Only the first company row is read; with no row, or with either date not valid, the
      // ten-day period is used.
      const Recordset company = gDb->openrset(QStringLiteral("select FFrYr, FtoYr from company"));
      const QDate from = company.empty() ? QDate() : DateFromSql(company.at(0, 0));
      const QDate to = company.empty() ? QDate() : DateFromSql(company.at(0, 1));
      if (from.isValid() && to.isValid()) {
        gFromDate = from;
        gToDate = to;
      } else {
        SetReportPeriod(ReportPeriod::TenDays);  // a company without its year still gets a period
      }
      return;
    }
    case ReportPeriod::Since2000:
      gFromDate = QDate(2000, 1, 1);
      gToDate = today;
      return;
    case ReportPeriod::ToDateOnly:
      gToDate = today;
      return;
    case ReportPeriod::Keep:
      return;
  }
}

BoundSql& BoundSql::append(const QString& more, const SqlParams& values) {
  text += more;
  params += values;
  return *this;
}

BoundSql& BoundSql::andWhere(const BoundSql& condition) {
  // isEmpty trims, so a condition of only spaces adds nothing.
  if (condition.isEmpty()) return *this;
  if (isEmpty()) return append(condition);
  return append(QStringLiteral(" and ")).append(condition);
}

BoundSql PeriodCondition(const QString& column, const QDate& from, const QDate& to) {
  return {column + QStringLiteral(" >= ? and ") + column + QStringLiteral(" <= ?"), {from, to}};
}

BoundSql ReportPeriodCondition(const QString& column) { return PeriodCondition(column, gFromDate, gToDate); }

BoundSql UptoCondition(const QString& column, const QDate& to) { return {column + QStringLiteral(" <= ?"), {to}}; }

BoundSql BeforeCondition(const QString& column, const QDate& date) {
  return {column + QStringLiteral(" < ?"), {date}};
}

QStringList ChosenBranches() {
  // gBrCond says only whether branches were chosen; the ids come from gBrList with its empty
  // pieces dropped ("A;;B;" gives A and B).
  if (gBrCond.trimmed().isEmpty()) return {};
  return gBrList.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

BoundSql BranchFilter(const QString& column) {
  const QStringList ids = ChosenBranches();
  if (ids.isEmpty()) return {};
  BoundSql condition{QStringLiteral("("), {}};
  for (const QString& id : ids) {
    // The first id finds no params yet, so " or " goes only between terms: ids A and B give "(col
    // = ? or col = ?)" with {A, B}.
    if (!condition.params.isEmpty()) condition.append(QStringLiteral(" or "));
    condition.append(column + QStringLiteral(" = ?"), {id});
  }
  return condition.append(QStringLiteral(")"));
}

DrCrCells SplitDrCr(double balance) {
  const double shown = AsShown(balance, 2);  // to the paisa, as the cell shows it
  // For -250.5 the credit cell is Fmt2 of 250.5 and the debit cell is empty.
  if (shown > 0) return {Fmt2(shown), {}};
  if (shown < 0) return {{}, Fmt2(-shown)};
  return {};
}

QString DrCrColumnsSql(const QString& balance, const QString& debitName, const QString& creditName) {
  // Whole paise: SQLite rounds to a whole number in arithmetic, while round(x, 2) prints the
  // figure as text and reads it back, which a report of thousands of rows feels.
  return QStringLiteral("case when round((%1) * 100) > 0 then %1 end as [%2], "
                        "case when round((%1) * 100) < 0 then -(%1) end as [%3]")
      .arg(balance, debitName, creditName);
}
