// The open-time schema upgrade; see upgrade.h.
//
// Columns are added with the declaration the delivered schema gives them (text compares
// without regard to case, numbers default to 0 where the schema says so), so that an
// upgraded file behaves exactly like a new one. Only constant table and column names of the
// step list below ever become SQL text; values are bound.
#include "shell/core/upgrade.h"

#include <QVariant>
#include <functional>
#include <vector>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/keptfigures.h"

namespace {

const char* const kText = "TEXT COLLATE NOCASE";
const char* const kReal = "REAL";
const char* const kReal0 = "REAL DEFAULT 0";
const char* const kInteger = "INTEGER";
const char* const kInteger0 = "INTEGER DEFAULT 0";

struct Step {
  std::function<bool()> applies;  // the build this step belongs to
  std::function<bool()> needed;   // asked before and again inside the step's transaction
  std::function<bool()> run;      // false when a statement failed (reported by exsql)
};

bool always() { return true; }
std::function<bool()> trait(bool EditionTraits::*flag) {
  return [flag] { return Traits().*flag; };
}
bool optical() { return gOptical; }

bool has(const char* table, const char* column) {
  return gDb->OpenSchema(QLatin1String(table), QLatin1String(column));
}

bool addColumn(const char* table, const char* column, const char* declaration) {
  return OpenStepSql(QStringLiteral("alter table %1 add column %2 %3")
                  .arg(QLatin1String(table), QLatin1String(column), QLatin1String(declaration)));
}

// A column added when missing; `fill`, when given, is written into every existing row.
Step column(std::function<bool()> applies, const char* table, const char* column,
            const char* declaration, QVariant fill = {}) {
  return {std::move(applies), [=] { return !has(table, column); },
          [=] {
            if (!addColumn(table, column, declaration)) return false;
            if (!fill.isValid()) return true;
            return OpenStepSql(QStringLiteral("update %1 set %2 = ?")
                            .arg(QLatin1String(table), QLatin1String(column)),
                        {fill});
          }};
}

// Old files keep a line's description in invstk.ExtDesc; it moves to ProdDesc. The copy and
// the drop are one step, so ExtDesc goes only once its texts are safely in ProdDesc (a text
// left behind by an interrupted copy fills an empty ProdDesc rather than being lost).
Step moveLineDescriptions() {
  return {always, [] { return !has("invstk", "ProdDesc") || has("invstk", "ExtDesc"); },
          [] {
            if (!has("invstk", "ProdDesc") && !addColumn("invstk", "ProdDesc", kText)) return false;
            if (!has("invstk", "ExtDesc")) return true;
            return OpenStepSql(QStringLiteral("update invstk set ProdDesc = ExtDesc "
                                       "where ifnull(ProdDesc, '') = '' and ExtDesc is not null")) &&
                   OpenStepSql(QStringLiteral("alter table invstk drop column ExtDesc"));
          }};
}

Step table(std::function<bool()> applies, const char* name, const char* definition) {
  return {std::move(applies),
          [=] { return gDb->scalar(QStringLiteral("select count(*) from sqlite_master "
                                                  "where type = 'table' and name = ? collate nocase"),
                                   {QLatin1String(name)})
                           .toLongLong() == 0; },
          [=] {
            return OpenStepSql(QStringLiteral("create table if not exists %1 (%2)")
                            .arg(QLatin1String(name), QLatin1String(definition)));
          }};
}

bool hasIndex(const char* name) {
  return gDb->scalar(QStringLiteral("select count(*) from sqlite_master where type = 'index' and name = ?"),
                     {QLatin1String(name)})
             .toLongLong() > 0;
}

// An index the program's queries rely on (a period of vouchers, balances, stock, open bills),
// built when a file made before it lacks it. Building it on a large company takes a few
// seconds, once.
Step index(const char* name, const char* definition) {
  return {always, [=] { return !hasIndex(name); },
          [=] {
            return OpenStepSql(QStringLiteral("create index if not exists %1 on %2")
                                   .arg(QLatin1String(name), QLatin1String(definition)));
          }};
}

// The old index on invstk.prodid alone: idx_invstk_prod_stock begins with the same column, so
// it served no look-up of its own and cost every save a page written per stock line.
Step redundantProductIndex() {
  return {always, [] { return hasIndex("idx_invstk_prodid") && hasIndex("idx_invstk_prod_stock"); },
          [] { return OpenStepSql(QStringLiteral("drop index if exists idx_invstk_prodid")); }};
}

// The name of the table or trigger a kept figure's statement makes ("create trigger x ...").
QString madeObject(const QString& statement) { return statement.section(QLatin1Char(' '), 2, 2); }

// Whether the file holds each table and trigger of a kept figure as this version makes it
// (SQLite keeps the statement's text, with its first words in capitals).
bool keptAsMade(const KeptFigure& kept) {
  for (const QString& statement : kept.schema) {
    const QString stored = gDb->scalar(QStringLiteral("select sql from sqlite_master where name = ? collate nocase"),
                                       {madeObject(statement)})
                               .toString();
    if (stored.compare(statement, Qt::CaseInsensitive) != 0) return false;
  }
  return true;
}

// A figure the file keeps itself (keptfigures.h): its table and triggers, filled from the rows
// already in the file (a few seconds, once, on a large company). A figure an older version
// kept in another form is made again the same way.
Step keptFigure(const KeptFigure& kept) {
  return {always, [kept] { return !keptAsMade(kept); },
          [kept] {
            for (const QString& statement : kept.schema) {
              const QString kind = statement.section(QLatin1Char(' '), 1, 1);
              if (!OpenStepSql(QStringLiteral("drop %1 if exists %2").arg(kind, madeObject(statement)))) return false;
            }
            for (const QString& statement : kept.schema)
              if (!OpenStepSql(statement)) return false;
            return OpenStepSql(kept.fill);
          }};
}

// Ledger lines of the old cash account id "CASH " (with its blank) belong to "CASHAC". Asked
// first, so that an open with none to move takes no write lock.
Step oldCashAccount() {
  return {always,
          [] { return gDb->scalar(QStringLiteral("select count(*) from ldgr where accid = 'CASH '")).toLongLong() > 0; },
          [] { return OpenStepSql(QStringLiteral("update ldgr set accid = 'CASHAC' where accid = 'CASH '")); }};
}

// The check is repeated under the step's write lock, so that two workstations opening at
// once do not both add the same column.
bool runStep(const Step& step) {
  if (!step.applies() || !step.needed()) return true;
  return RunOpenStep([&] { return !step.needed() || step.run(); });
}

bool runSteps(const std::vector<Step>& steps) {
  bool allDone = true;
  for (const Step& step : steps) allDone = runStep(step) && allDone;
  return allDone;
}

std::vector<Step> standardSteps() {
  const QVariant blank = QStringLiteral(" ");
  const QVariant empty = QStringLiteral("");
  const QVariant zero = 0;
  std::vector<Step> steps = {
      column(always, "tempprod", "PRODUCT", kText),
      column(always, "tempprod", "ProdDesc", kText),
      moveLineDescriptions(),
      column(always, "temprpt", "ExtDesc", kText),
      column(always, "temprpt", "seq", kInteger0, zero),
      column(trait(&EditionTraits::lineUnits), "invstk", "unt", kText, blank),
      column(trait(&EditionTraits::lineUnits), "invstk", "qtysm", kReal0, zero),
      column(always, "invstk", "VnoOrd", kInteger0, zero),
      column(always, "tempprod", "VnoOrd", kInteger0, zero),
      column(always, "temprpt", "Qty_2", kReal0, zero),
      column(always, "Products", "TaxCode", kText, empty),
      column(always, "Products", "TaxCodeCST", kText, empty),
      column(always, "tempprod", "TaxCode", kText, empty),
      column(always, "invstk", "TaxCode", kText, empty),
      column(always, "Products", "ProdName2", kText, blank),
      column(always, "Stacked", "Cvd", kReal0, zero),
      column(always, "tempprod", "Cvd", kReal0, zero),
      column(always, "invstk", "Rg23pgno", kText, blank),
      column(always, "invstk", "Rg23Entry", kText, blank),
      column(trait(&EditionTraits::yq), "salepur", "InvoiceNo", kText),
      column(trait(&EditionTraits::yq), "salepur", "Sfrom", kText),
      column(trait(&EditionTraits::yq), "salepur", "Sto", kText),
      table(trait(&EditionTraits::groupRates), "GroupRate",
            "Rateid TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, GroupName TEXT COLLATE NOCASE, "
            "Rate REAL DEFAULT 0"),
      column(trait(&EditionTraits::itemWiseTax), "invstk", "ExtDesc2", kText, blank),
      column(trait(&EditionTraits::itemWiseTax), "tempprod", "ExtDesc2", kText),
      column(trait(&EditionTraits::garnox), "salepur", "BedPer", kReal0, zero),
      column(trait(&EditionTraits::garnox), "salepur", "CessPer", kReal0, zero),
      column(trait(&EditionTraits::garnox), "salepur", "BedVal", kReal0, zero),
      column(trait(&EditionTraits::garnox), "salepur", "CessVal", kReal0, zero),
      column(trait(&EditionTraits::garnox), "salepur", "HEVal", kReal0, zero),
      column(optical, "tempprod", "ExtDesc2", kText),
      column(optical, "invstk", "ExtDesc2", kText),
  };
  for (const char* field : {"fld1", "fld2", "fld3", "fld4", "fld5", "fld6"})
    steps.push_back(column(optical, "TempRc", field, kText));
  for (const char* quantity : {"qt1", "qt2", "qt3", "qt4", "qt5", "qt6"})
    steps.push_back(column(optical, "TempRc", quantity, kReal0));
  steps.push_back(oldCashAccount());
  steps.push_back(table(trait(&EditionTraits::lineRemarks), "TempDoc",
                        "Vno INTEGER, Srno INTEGER, Prodid TEXT COLLATE NOCASE, "
                        "Prodname TEXT COLLATE NOCASE, Remarks TEXT COLLATE NOCASE, "
                        "Trnno INTEGER DEFAULT 0, Partname TEXT COLLATE NOCASE"));
  steps.push_back(table(trait(&EditionTraits::lineRemarks), "DocRemarks",
                        "Vno INTEGER, Srno INTEGER, Prodid TEXT COLLATE NOCASE, "
                        "Remarks TEXT COLLATE NOCASE"));
  steps.push_back(column(trait(&EditionTraits::lineModelSerial), "invstk", "Model", kText, blank));
  steps.push_back(column(trait(&EditionTraits::lineModelSerial), "invstk", "Serial", kText, blank));
  steps.push_back(column(always, "Temprecon", "Srno", kInteger));
  steps.push_back(column(always, "invstk", "HECess", kReal0, zero));
  steps.push_back(column(always, "tempprod", "HECess", kReal0));
  steps.push_back(column(always, "TempRc", "HECess", kReal0));
  for (const char* field : {"Banker2", "Destination", "CName", "CAddr1", "CAddr2", "CAddr3"})
    steps.push_back(column(trait(&EditionTraits::brisel), "salepur", field, kText, blank));
  steps.push_back(column(trait(&EditionTraits::holbrin), "tempprod", "OtherInfo", kText, blank));
  steps.push_back(column(trait(&EditionTraits::holbrin), "TempRc", "OtherInfo", kText, blank));
  steps.push_back(column(trait(&EditionTraits::holbrin), "invstk", "OtherInfo", kText, blank));
  for (const char* field : {"Banker2", "freight", "weight", "PMark", "Carton", "Cases"})
    steps.push_back(column(trait(&EditionTraits::silvet), "salepur", field, kText, blank));
  steps.push_back(column(always, "company", "Greetings", kText, blank));
  // The lens-power statement keeps each workstation's rows, in blocks of twenty spheres.
  steps.push_back(column(always, "Tempspr", "partname", kText));
  steps.push_back(column(always, "Tempst", "partname", kText));
  steps.push_back(column(always, "Tempst", "Block", "INTEGER DEFAULT 1", 1));
  for (const char* head : {"Head1", "Head2", "Head3", "Head4", "Head5", "Head6", "Head7", "Head8", "Head9", "Head10",
                           "Head11", "Head12", "Head13", "Head14", "Head15", "Head16", "Head17", "Head18", "Head19",
                           "Head20"})
    steps.push_back(column(always, "Tempst", head, kText));
  steps.push_back(index("idx_masvoucher_date", "masvoucher (TrnDate)"));
  steps.push_back(index("idx_masvoucher_marked", "masvoucher (partname) where delmod is not 0"));
  steps.push_back(index("idx_ldgr_acc_vno", "ldgr (Accid, vno, Damount, Camount)"));
  steps.push_back(index("idx_invstk_prod_stock", "invstk (prodid, vno, IssRec, qty)"));
  steps.push_back(index("idx_accrp_bill", "accrp (vno2, vno1, aamt)"));
  steps.push_back(redundantProductIndex());
  for (const KeptFigure& kept : KeptFigures()) steps.push_back(keptFigure(kept));
  return steps;
}

}  // namespace

bool RunOpenStep(const std::function<bool()>& body) {
  if (!gDb) return false;
  SaveTransaction step(*gDb);
  if (gErrFlag) return false;  // the write lock could not be had
  if (!body() || gErrFlag) return false;  // undone as `step` ends
  return step.commit();
}

bool OpenStepSql(const QString& sql, const SqlParams& params) {
  gDb->exsql(sql, params);
  return !gErrFlag;
}

bool UpgradeSchema() { return gDb && runSteps(standardSteps()); }

bool UpgradePharmaSchema() {
  if (!gDb) return false;
  // Series that existed before the pharmacy kinds are tax-invoice series.
  std::vector<Step> steps{
      table(always, "stackedPH",
            "prodid TEXT COLLATE NOCASE, batchno TEXT COLLATE NOCASE, "
            "expdate TEXT COLLATE NOCASE, qty REAL DEFAULT 0, qtybal REAL DEFAULT 0, "
            "rate REAL DEFAULT 0, mrp REAL DEFAULT 0, exduty REAL DEFAULT 0, "
            "wsalepr REAL DEFAULT 0, tprice REAL DEFAULT 0, schrate REAL DEFAULT 0, "
            "sch TEXT COLLATE NOCASE, costpr REAL DEFAULT 0, Surch REAL DEFAULT 0, "
            "Stax REAL DEFAULT 0"),
      table(always, "accit",
            "prodid TEXT COLLATE NOCASE, accid TEXT COLLATE NOCASE, "
            "dis REAL DEFAULT 0, excise REAL DEFAULT 0"),
      column(always, "temprpt", "Mrp", kReal0),
      column(always, "temprpt", "Stax", kReal0),
      column(always, "TempRc", "grno", kText),
      column(always, "invstk", "Dex", kText),
      // Whether an issuing line drew on a batch; older lines stay null (given back whole).
      column(always, "invstk", "BatchDrawn", kInteger),
      column(always, "salepur", "Inclus", kText, QStringLiteral(" ")),
      column(always, "series", "tax_rtl", kReal, 1),
      column(always, "company", "Greetings", kText, QStringLiteral(" "))};
  // The figures the file keeps are the program's own, whatever the trade.
  for (const KeptFigure& kept : KeptFigures()) steps.push_back(keptFigure(kept));
  return runSteps(steps);
}

bool AddDisplayOrderColumns() {
  if (!gDb) return false;
  Step codeHelp = column(always, "company", "CodeHelp", "TEXT COLLATE NOCASE DEFAULT 'N'",
                         QStringLiteral("N"));
  const auto addCodeHelp = codeHelp.run;
  codeHelp.run = [addCodeHelp] {
    return addCodeHelp() && OpenStepSql(QStringLiteral("update accmst set acode = ' ' where acode is null"));
  };
  return runSteps({column(always, "company", "ProdHelp", "TEXT COLLATE NOCASE DEFAULT 'N'",
                          QStringLiteral("N")),
                   codeHelp});
}
