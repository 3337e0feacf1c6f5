// The per-workstation report tables; see reportrows.h.
#include "ui/core/reportrows.h"

#include "data/dclass.h"
#include "data/globals.h"

// Both checks are Q_ASSERT_X, so they stop only a debug build; a release build keeps the table and
// number as given.
ReportRows::ReportRows(const QString& table, long long trnno) : table_(table), trnno_(trnno) {
  // Table names are the program's own, never typed: a name outside the list is a slip.
  Q_ASSERT_X(knownTables().contains(table, Qt::CaseInsensitive), "ReportRows", "not a report table");
  Q_ASSERT_X(!keyedByTransaction(table) || trnno > 0, "ReportRows", "this table needs a transaction number");
}

// Built once on the first call; the constructor matches names against it without regard to case.
const QStringList& ReportRows::knownTables() {
  static const QStringList tables = {QStringLiteral("TempRc"),   QStringLiteral("TempMonths"),
                                     QStringLiteral("Tempsummary"), QStringLiteral("stkdsmry"),
                                     QStringLiteral("stkval"),   QStringLiteral("tempCurrencyRep"),
                                     QStringLiteral("tempProd"), QStringLiteral("Tempspr"),
                                     QStringLiteral("Tempst"),   QStringLiteral("Temprecon")};
  return tables;
}

bool ReportRows::keyedByTransaction(const QString& table) {
  return table.compare(QLatin1String("tempProd"), Qt::CaseInsensitive) == 0;
}

// Same order as keyValues, partname then trnno, which insert and insertSelect rely on when they
// put the keys after the caller's columns.
QString ReportRows::keyColumns() const {
  return keyedByTransaction(table_) ? QStringLiteral("partname,trnno") : QStringLiteral("partname");
}

SqlParams ReportRows::keyValues() const {
  if (keyedByTransaction(table_)) return {gMachine, trnno_};
  return {gMachine};
}

BoundSql ReportRows::own() const {
  if (keyedByTransaction(table_)) return {QStringLiteral("partname = ? and trnno = ?"), keyValues()};
  return {QStringLiteral("partname = ?"), keyValues()};
}

void ReportRows::clear() const {
  const BoundSql where = own();
  gDb->exsql(QStringLiteral("delete from ") + table_ + QStringLiteral(" where ") + where.text, where.params);
}

void ReportRows::insert(const QStringList& columns, const SqlParams& values) const {
  Q_ASSERT(columns.size() == values.size());
  QString marks;
  // One mark per column plus one per key: two columns on TempRc give "?,?,?", with the caller's
  // values bound first and gMachine last.
  for (qsizetype i = 0; i < columns.size() + keyValues().size(); ++i) marks += i ? QStringLiteral(",?") : QStringLiteral("?");
  gDb->exsql(QStringLiteral("insert into %1 (%2,%3) values (%4)")
                 .arg(table_, columns.join(QLatin1Char(',')), keyColumns(), marks),
             values + keyValues());
}

void ReportRows::insertSelect(const QStringList& columns, const BoundSql& selectList, const BoundSql& rest) const {
  QString keys;
  // The key marks follow the select list and come before `rest`, so the values are joined in that
  // same order: select list, keys, rest.
  for (qsizetype i = 0; i < keyValues().size(); ++i) keys += QStringLiteral(",?");
  gDb->exsql(QStringLiteral("insert into %1 (%2,%3) select %4%5 ")
                     .arg(table_, columns.join(QLatin1Char(',')), keyColumns(), selectList.text, keys) +
                 rest.text,
             selectList.params + keyValues() + rest.params);
}

bool FillInOneTransaction(const std::function<void()>& fill) {
  if (!fill) return true;
  // Inside a running transaction the result is always true: whether the rows stay is settled when
  // the caller's transaction commits or rolls back.
  if (gDb->connection() && gDb->connection()->inTransaction()) {
    fill();  // part of the caller's transaction, which commits or rolls back as a whole
    return true;
  }
  SaveTransaction transaction(*gDb);
  fill();
  // Returns what commit() reports.
  return transaction.commit();
}

bool RefillReportRows(const std::vector<ReportRows>& tables, const std::function<void()>& fill) {
  // The deletes run in the same transaction as the fill, so a rollback brings the cleared rows
  // back; a null fill just clears the tables.
  return FillInOneTransaction([&] {
    for (const ReportRows& rows : tables) rows.clear();
    if (fill) fill();
  });
}
