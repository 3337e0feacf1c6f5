// The check of a company file at company open; see companyfilecheck.h.
#include "data/companyfilecheck.h"

#include <QFileInfo>
#include <sqlite3.h>

#include "data/dberr.h"

namespace {

CompanyFileFinding Found(CompanyFileFault fault, const QString& detail = {}, const SqlOutcome& error = {}) {
  return {fault, detail, error};
}

// A query that failed: another workstation's lock, or a file SQLite cannot read.
CompanyFileFinding Failed(const SqlOutcome& out) {
  if (IsLockError(out)) return Found(CompanyFileFault::Busy, {}, out);
  return Found(CompanyFileFault::Damaged, out.message);
}

// SQLite's quick_check over the whole file (`table` empty) or one table with its indexes: ""
// when it finds nothing, else its first finding.
SqlOutcome QuickCheck(SqliteConnection& conn, const QString& table, QString& finding) {
  SqlRows rows;
  const SqlOutcome out = conn.query(table.isEmpty() ? QStringLiteral("pragma quick_check")
                                                    : QStringLiteral("pragma quick_check('%1')").arg(table),
                                    {}, rows);
  finding.clear();
  if (out.ok() && !rows.rows.empty()) {
    const QString first = rows.rows.front().front().toString();
    if (first != QLatin1String("ok")) finding = first;
  }
  return out;
}

}  // namespace

const QStringList& RequiredCompanyTables() {
  static const QStringList tables = {
      "company",    "users",           "grpmst",      "accmst",         "Products",      "ProdPack",
      "proddets",   "ProductGroup",    "ProductCategory", "Product_Details", "dismst",  "city",
      "state",      "make",            "brand",       "Narrations",     "packing",       "SalesMan",
      "Branch",     "currencymst",     "series",      "trmsconds",      "OtherMaster",   "reminder",
      "masvoucher", "ldgr",            "salepur",     "invstk",         "purotchrg",     "salestax",
      "openf",      "accrp",           "SalepurDesc", "Stacked",        "ProdOptical",   "ProdDesc",
      "Export",     "quot",            "QuotDet",     "Orders",         "Order_Detail",  "Other_charges",
      "sales",      "Invsale",         "tempprod",    "tempochrg",      "TempAccrp",     "Tempdet",
      "TempForm",   "tempoptical",     "TempProdDesc", "temprpt",       "TempRc",        "Temprecon",
      "TempMonths", "Tempsummary",     "TempCurrencyRep", "temppur",    "stkdsmry",      "stkval",
      "Tempspr",    "Tempst"};
  return tables;
}

const QStringList& OpenStepTables() {
  static const QStringList tables = {"company",   "users",     "series",  "Branch",   "accmst",
                                     "Products",  "tempprod",  "tempochrg", "TempAccrp", "temprpt",
                                     "tempoptical", "LedgerTotals", "StockOrphans"};
  return tables;
}

CompanyFileFinding CheckCompanyFile(SqliteConnection& conn, qint64 fullCheckBytes) {
  // Before any statement of ours takes a lock: the last pages are read from the file itself.
  const bool unwrittenPages = UnwrittenPagesAtEnd(conn.path());

  SqlRows rows;
  SqlOutcome out = conn.query(QStringLiteral("select name from sqlite_master where type = 'table'"), {}, rows);
  if (!out.ok()) return Failed(out);
  QStringList present;
  for (const QVariantList& row : rows.rows) present << row.front().toString().toLower();
  for (const char* table : {"company", "masvoucher", "users"})
    if (!present.contains(QLatin1String(table))) return Found(CompanyFileFault::NotCompany);
  QStringList missing;
  for (const QString& table : RequiredCompanyTables())
    if (!present.contains(table.toLower())) missing << table;
  if (!missing.isEmpty()) return Found(CompanyFileFault::Incomplete, missing.join(QStringLiteral(", ")));

  QString finding;
  if (unwrittenPages || QFileInfo(conn.path()).size() <= fullCheckBytes) {
    out = QuickCheck(conn, {}, finding);
    if (!out.ok()) return Failed(out);
  } else {
    for (const QString& table : OpenStepTables()) {
      if (!present.contains(table.toLower())) continue;  // a kept figure the upgrade makes
      out = QuickCheck(conn, table, finding);
      if (!out.ok()) return Failed(out);
      if (!finding.isEmpty()) break;
    }
  }
  if (!finding.isEmpty()) return Found(CompanyFileFault::Damaged, finding);

  // SQLite opens a file it may not write read-only, and says so.
  if (sqlite3_db_readonly(conn.handle(), "main") == 1) return Found(CompanyFileFault::ReadOnly);
  return {};
}
