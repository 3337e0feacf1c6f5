// The open-time schema upgrade: every column it adds, with the values it gives existing rows,
// per edition and trade; nothing lost, nothing changed on a second run, failed steps undone.
#include <QFile>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "oldcompany.h"
#include "shell/core/upgrade.h"
#include "testenv.h"

namespace {

struct Added {
  const char* table;
  const char* column;
  QVariant fill;  // the value an existing row gets; invalid: not checked
};

const QVariant kBlank = QStringLiteral(" ");
const QVariant kEmpty = QStringLiteral("");
const QVariant kZero = 0;
const QVariant kUnchecked;

// What every build adds.
const std::vector<Added>& standardColumns() {
  static const std::vector<Added> v = {
      {"tempprod", "PRODUCT", kUnchecked},  {"tempprod", "ProdDesc", kUnchecked},
      {"invstk", "ProdDesc", kUnchecked},   {"temprpt", "ExtDesc", kUnchecked},
      {"temprpt", "seq", kZero},            {"invstk", "VnoOrd", kZero},
      {"tempprod", "VnoOrd", kZero},        {"temprpt", "Qty_2", kZero},
      {"Products", "TaxCode", kEmpty},      {"Products", "TaxCodeCST", kEmpty},
      {"tempprod", "TaxCode", kEmpty},      {"invstk", "TaxCode", kEmpty},
      {"Products", "ProdName2", kBlank},    {"Stacked", "Cvd", kZero},
      {"tempprod", "Cvd", kZero},           {"invstk", "Rg23pgno", kBlank},
      {"invstk", "Rg23Entry", kBlank},      {"Temprecon", "Srno", kUnchecked},
      {"invstk", "HECess", kZero},          {"tempprod", "HECess", kUnchecked},
      {"TempRc", "HECess", kUnchecked},     {"company", "Greetings", kBlank},
  };
  return v;
}

struct Variant {
  const char* edition;
  bool optical;
  std::vector<Added> columns;
  std::vector<const char*> tables;
};

// What each edition and the optical trade add on top.
const std::vector<Variant>& variants() {
  static const std::vector<Variant> v = {
      {"TRELBA", false, {{"invstk", "unt", kBlank}, {"invstk", "qtysm", kZero}}, {"TempDoc", "DocRemarks"}},
      {"YQ", false, {{"salepur", "InvoiceNo", kUnchecked}, {"salepur", "Sfrom", kUnchecked}, {"salepur", "Sto", kUnchecked}}, {}},
      {"MARROT", false, {}, {"GroupRate"}},
      {"TAX", false, {{"invstk", "ExtDesc2", kBlank}, {"tempprod", "ExtDesc2", kUnchecked}}, {}},
      {"GARNOX", false,
       {{"salepur", "BedPer", kZero}, {"salepur", "CessPer", kZero}, {"salepur", "BedVal", kZero},
        {"salepur", "CessVal", kZero}, {"salepur", "HEVal", kZero}}, {}},
      {"STD", true,
       {{"tempprod", "ExtDesc2", kUnchecked}, {"invstk", "ExtDesc2", kUnchecked},
        {"TempRc", "fld1", kUnchecked}, {"TempRc", "fld6", kUnchecked},
        {"TempRc", "qt1", kUnchecked}, {"TempRc", "qt6", kUnchecked}}, {}},
      {"QAV", false, {{"invstk", "Model", kBlank}, {"invstk", "Serial", kBlank}}, {}},
      {"BRISEL", false,
       {{"salepur", "Banker2", kBlank}, {"salepur", "Destination", kBlank}, {"salepur", "CName", kBlank},
        {"salepur", "CAddr1", kBlank}, {"salepur", "CAddr2", kBlank}, {"salepur", "CAddr3", kBlank}}, {}},
      {"HOLBRIN", false,
       {{"tempprod", "OtherInfo", kBlank}, {"TempRc", "OtherInfo", kBlank}, {"invstk", "OtherInfo", kBlank}}, {}},
      {"SILVET", false,
       {{"salepur", "Banker2", kBlank}, {"salepur", "freight", kBlank}, {"salepur", "weight", kBlank},
        {"salepur", "PMark", kBlank}, {"salepur", "Carton", kBlank}, {"salepur", "Cases", kBlank}}, {}},
  };
  return v;
}

bool hasTable(const char* name) {
  return gDb->scalar(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = ? collate nocase"),
                     {QLatin1String(name)})
             .toLongLong() == 1;
}

// Declared type and default of a column, as SQLite reports them.
QString declaration(Dclass& db, const char* table, const char* column) {
  const Recordset rs = db.openrset(QStringLiteral("select type, dflt_value from pragma_table_info(?) where name = ? collate nocase"),
                                   {QLatin1String(table), QLatin1String(column)});
  return rs.empty() ? QString() : rs.text(QStringLiteral("type")) + QLatin1Char('/') + rs.text(QStringLiteral("dflt_value"));
}

// The columns of an index in order, and whether it is partial ("" when there is no such index).
QString indexColumns(Dclass& db, const char* index) {
  const Recordset rs = db.openrset(QStringLiteral("select name from pragma_index_info(?) order by seqno"),
                                   {QLatin1String(index)});
  QStringList names;
  for (const QVariantList& row : rs.rows()) names << row.at(0).toString();
  const QVariant partial = db.scalar(QStringLiteral("select partial from sqlite_master m, pragma_index_list(m.tbl_name) i "
                                                    "where m.type = 'index' and m.name = ? and i.name = m.name"),
                                     {QLatin1String(index)});
  return names.join(QLatin1Char(',')) + (partial.toInt() != 0 ? QStringLiteral(" partial") : QString());
}

class UpgradeTest : public CompanyTest {
 protected:
  Dclass& freshCompany() {
    if (!fresh_) fresh_ = Dclass::open(testenv::makeCompany(QStringLiteral("Fresh.db")));
    return *fresh_;
  }

  void SetUp() override {
    CompanyTest::SetUp();
    oldcompany::makeOld();
    oldcompany::addRowsToFill();
  }

  // Each column is there, declared as in a new company file, and existing rows hold its fill.
  void expectAdded(const std::vector<Added>& columns) {
    Dclass& fresh = freshCompany();
    for (const Added& a : columns) {
      SCOPED_TRACE(std::string(a.table) + "." + a.column);
      ASSERT_TRUE(gDb->OpenSchema(QLatin1String(a.table), QLatin1String(a.column)));
      EXPECT_EQ(declaration(*gDb, a.table, a.column), declaration(fresh, a.table, a.column));
      if (!a.fill.isValid()) continue;
      const Recordset rs = gDb->openrset(QStringLiteral("select %1 from %2").arg(QLatin1String(a.column), QLatin1String(a.table)));
      ASSERT_FALSE(rs.empty());
      for (const auto& row : rs.rows()) EXPECT_EQ(row.at(0), a.fill);
    }
  }

  std::unique_ptr<Dclass> fresh_;  // a new company file: how each column is declared there
};

}  // namespace

// Guards: a standard open must bring an old file up to date with every column and value, move
// line descriptions without losing them, re-key the old cash account, and add no edition's columns.
TEST_F(UpgradeTest, StandardBuildAddsItsColumnsAndValues) {
  gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, Damount) values (1, 1, 'CASH ', 10), (1, 2, 'CASH', 5)"));
  // Lines of a voucher that exists and of one that does not, for the kept account totals.
  gDb->exsql(QStringLiteral("insert into masvoucher (vno, Vtype) values (7, 'JOUR')"));
  gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, Damount, Camount) values "
                            "(7, 1, 'RENT', 250.5, 0), (7, 2, 'CASH ', 0, 250.5), (8, 1, 'RENT', 99, 0)"));

  EXPECT_TRUE(UpgradeSchema());

  expectAdded(standardColumns());
  EXPECT_FALSE(gDb->OpenSchema(QStringLiteral("invstk"), QStringLiteral("ExtDesc")));
  const Recordset lines = gDb->openrset(QStringLiteral("select ProdDesc from invstk order by srno"));
  EXPECT_EQ(lines.at(0, 0).toString(), QStringLiteral("Blue, 2 m"));
  EXPECT_TRUE(lines.at(1, 0).isNull());
  EXPECT_EQ(gDb->scalar(QStringLiteral("select group_concat(Accid, ',') from (select Accid from ldgr where vno = 1 order by srno)")).toString(),
            QStringLiteral("CASHAC,CASH"));
  for (const Variant& v : variants()) {
    for (const Added& a : v.columns)
      if (QLatin1String(a.column) != QLatin1String("ExtDesc2") || !v.optical)
        EXPECT_FALSE(gDb->OpenSchema(QLatin1String(a.table), QLatin1String(a.column))) << a.table << "." << a.column;
    for (const char* t : v.tables) EXPECT_FALSE(hasTable(t)) << t;
  }
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('\n')).toStdString();
  // The indexes the shared look-ups rely on are back, on the columns a new file has.
  for (const char* name : {"idx_masvoucher_date", "idx_masvoucher_marked", "idx_ldgr_acc_vno", "idx_invstk_prod_stock",
                           "idx_accrp_bill"})
    EXPECT_EQ(indexColumns(*gDb, name), indexColumns(freshCompany(), name)) << name;
  EXPECT_EQ(indexColumns(*gDb, "idx_invstk_prodid"), QString());  // its column leads idx_invstk_prod_stock
  // The kept account totals count the lines of existing vouchers, the old cash id re-keyed.
  EXPECT_EQ(LedgerBalance(QStringLiteral("RENT")), 250.5);
  EXPECT_EQ(LedgerBalance(QStringLiteral("CASHAC")), -250.5);
  gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, Damount) values (7, 3, 'RENT', 1)"));
  EXPECT_EQ(LedgerBalance(QStringLiteral("RENT")), 251.5) << "the triggers keep the totals from now on";
  // The stock lines of voucher 1 have no header: they count once it is there.
  EXPECT_EQ(ProductStock(QStringLiteral("P1")), 0);
  gDb->exsql(QStringLiteral("insert into masvoucher (vno, Vtype) values (1, 'ISSUE')"));
  EXPECT_EQ(ProductStock(QStringLiteral("P1")), -3);
  // New columns compare without regard to case, like every text column of the program.
  gDb->exsql(QStringLiteral("update Products set TaxCode = 'vat'"));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from Products where TaxCode = 'VAT'")).toInt(), 1);
}

// Guards: each edition and the optical trade must get their own columns and tables, with values.
TEST_F(UpgradeTest, EachEditionAndTradeAddsItsOwnSteps) {
  const QString oldFile = companyPath + QStringLiteral(".old");
  gDb.reset();
  ASSERT_TRUE(QFile::copy(companyPath, oldFile));
  for (const Variant& v : variants()) {
    SCOPED_TRACE(std::string(v.edition) + (v.optical ? " optical" : ""));
    QFile::remove(companyPath);
    ASSERT_TRUE(QFile::copy(oldFile, companyPath));
    gDb = Dclass::open(companyPath);
    ASSERT_TRUE(gDb);
    gEdition = QLatin1String(v.edition);
    gOptical = v.optical;

    EXPECT_TRUE(UpgradeSchema());

    expectAdded(v.columns);
    expectAdded(standardColumns());
    for (const char* t : v.tables) EXPECT_TRUE(hasTable(t)) << t;
    gDb.reset();
  }
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('\n')).toStdString();
}

// Guards: totals an older version kept in one integer (which two journals of 5e12 overflowed)
// were left in that form: the standard and the pharmacy upgrade both make them again as this
// version keeps them, counted afresh from the lines, and leave them alone at the next open.
TEST_F(UpgradeTest, OlderKeptTotalsAreMadeAgain) {
  gDb->exsql(QStringLiteral("drop table if exists LedgerTotals"));
  for (const char* trigger : {"ledger_totals_line_added", "ledger_totals_line_removed", "ledger_totals_line_changed",
                              "ledger_totals_voucher_added", "ledger_totals_voucher_removed",
                              "ledger_totals_voucher_renumbered"})
    gDb->exsql(QStringLiteral("drop trigger if exists %1").arg(QLatin1String(trigger)));
  gDb->exsql(QStringLiteral("create table LedgerTotals (Accid TEXT COLLATE NOCASE NOT NULL PRIMARY KEY, "
                            "Amount INTEGER NOT NULL DEFAULT 0, Lines INTEGER NOT NULL DEFAULT 0) without rowid"));
  gDb->exsql(QStringLiteral("create trigger ledger_totals_line_added after insert on ldgr begin "
                            "insert into LedgerTotals (Accid, Amount, Lines) select new.Accid, "
                            "cast(round((coalesce(new.Damount, 0) - coalesce(new.Camount, 0)) * 1000000) as integer), 1 "
                            "where true on conflict (Accid) do update set Amount = Amount + excluded.Amount, "
                            "Lines = Lines + 1; end"));
  gDb->exsql(QStringLiteral("insert into masvoucher (vno, Vtype) values (7, 'JOUR')"));
  gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, Damount, Camount) values "
                            "(7, 1, 'RENT', 999999999999.5, 0), (7, 2, 'CASHAC', 0, 999999999999.5), "
                            "(7, 3, 'RENT', 999999999999.5, 0), (7, 4, 'CASHAC', 0, 999999999999.5)"));
  ASSERT_FALSE(gDb->OpenSchema(QStringLiteral("LedgerTotals"), QStringLiteral("Carry")));
  const QString oldFile = companyPath + QStringLiteral(".old");
  gDb.reset();
  QFile::remove(oldFile);  // an earlier test's copy
  ASSERT_TRUE(QFile::copy(companyPath, oldFile));

  for (const bool pharmacy : {false, true}) {
    SCOPED_TRACE(pharmacy ? "pharmacy" : "standard");
    QFile::remove(companyPath);
    ASSERT_TRUE(QFile::copy(oldFile, companyPath));
    gDb = Dclass::open(companyPath);
    ASSERT_TRUE(gDb);
    gPharma = pharmacy;

    EXPECT_TRUE(pharmacy ? UpgradePharmaSchema() : UpgradeSchema());

    EXPECT_TRUE(gDb->OpenSchema(QStringLiteral("LedgerTotals"), QStringLiteral("Carry")));
    EXPECT_EQ(LedgerBalance(QStringLiteral("RENT")), 1999999999999.0);
    EXPECT_EQ(LedgerBalance(QStringLiteral("CASHAC")), -1999999999999.0);
    gDb->exsql(QStringLiteral("delete from masvoucher where vno = 7"));
    EXPECT_EQ(LedgerBalance(QStringLiteral("RENT")), 0) << "the triggers of this version keep the totals";
    const QStringList once = oldcompany::snapshot(*gDb);
    EXPECT_TRUE(pharmacy ? UpgradePharmaSchema() : UpgradeSchema());
    EXPECT_EQ(oldcompany::snapshot(*gDb), once);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('\n')).toStdString();
    gDb.reset();
  }
}

// Guards: running the upgrade again must change nothing and say nothing.
TEST_F(UpgradeTest, SecondRunChangesNothing) {
  gEdition = QStringLiteral("TRELBA");
  gOptical = true;
  ASSERT_TRUE(UpgradeSchema());
  const QStringList before = oldcompany::snapshot(*gDb);

  EXPECT_TRUE(UpgradeSchema());

  EXPECT_EQ(oldcompany::snapshot(*gDb), before);
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: a file left with both description columns (an interrupted earlier copy) must not lose
// the texts still only in ExtDesc when ExtDesc goes.
TEST_F(UpgradeTest, LeftoverDescriptionsFillEmptyOnesBeforeTheOldColumnGoes) {
  gDb->exsql(QStringLiteral("alter table invstk add column ProdDesc TEXT COLLATE NOCASE"));
  gDb->exsql(QStringLiteral("insert into invstk (vno, srno, ExtDesc, ProdDesc) values (2, 1, 'old', 'kept')"));

  EXPECT_TRUE(UpgradeSchema());

  EXPECT_FALSE(gDb->OpenSchema(QStringLiteral("invstk"), QStringLiteral("ExtDesc")));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select group_concat(ifnull(ProdDesc, '<null>'), ',') from (select ProdDesc from invstk order by vno, srno)")).toString(),
            QStringLiteral("Blue, 2 m,<null>,kept"));
}

// Guards: a step that fails must be undone whole (no column without its copied texts), be
// reported, let the other steps run, and make the upgrade report failure.
TEST_F(UpgradeTest, FailedStepIsUndoneWholeAndReported) {
  // An index on ExtDesc makes dropping it fail, after ProdDesc was added and filled.
  gDb->exsql(QStringLiteral("create index idx_extdesc on invstk (ExtDesc)"));
  messages().expect(QStringLiteral("error in index idx_extdesc after drop column"));

  EXPECT_FALSE(UpgradeSchema());

  EXPECT_FALSE(gDb->OpenSchema(QStringLiteral("invstk"), QStringLiteral("ProdDesc")));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select ExtDesc from invstk where srno = 1")).toString(), QStringLiteral("Blue, 2 m"));
  EXPECT_TRUE(gDb->OpenSchema(QStringLiteral("Products"), QStringLiteral("TaxCode")));
  EXPECT_TRUE(gDb->OpenSchema(QStringLiteral("company"), QStringLiteral("Greetings")));
  EXPECT_EQ(messages().shown().size(), 1u);
  EXPECT_FALSE(gDb->connection()->inTransaction());
}

// Guards: the pharmacy trade runs its own upgrade instead: existing series become tax-invoice
// series, the remark column is added, and none of the standard steps run.
TEST_F(UpgradeTest, PharmacyUpgradeRunsItsOwnSteps) {
  gPharma = true;
  // An older file also lacks the batch and party-discount tables and the pharmacy line columns.
  const SqlOutcome out = gDb->connection()->execScript(QStringLiteral(
      "drop table stackedPH; drop table accit; alter table temprpt drop column Mrp; "
      "alter table temprpt drop column Stax; alter table invstk drop column Dex; "
      "alter table invstk drop column BatchDrawn; "
      "alter table salepur drop column Inclus;"));
  ASSERT_TRUE(out.ok()) << out.message.toStdString();

  EXPECT_TRUE(UpgradePharmaSchema());

  expectAdded({{"series", "tax_rtl", 1}, {"company", "Greetings", kBlank}, {"temprpt", "Mrp", kUnchecked},
               {"temprpt", "Stax", kUnchecked}, {"invstk", "Dex", kUnchecked}, {"invstk", "BatchDrawn", kUnchecked},
               {"salepur", "Inclus", kBlank}});
  for (const char* t : {"stackedPH", "accit"})
    EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from sqlite_master where name = ?"), {QLatin1String(t)}).toInt(), 1) << t;
  EXPECT_TRUE(gDb->OpenSchema(QStringLiteral("stackedPH"), QStringLiteral("qtybal")));
  const QStringList once = oldcompany::snapshot(*gDb);
  EXPECT_TRUE(UpgradePharmaSchema());
  EXPECT_EQ(oldcompany::snapshot(*gDb), once);
  EXPECT_FALSE(gDb->OpenSchema(QStringLiteral("Products"), QStringLiteral("TaxCode")));
  EXPECT_TRUE(gDb->OpenSchema(QStringLiteral("invstk"), QStringLiteral("ExtDesc")));
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: the display-order options must be added as "N", and accounts without a code get a
// blank one so that no pick-list line is empty; a second run changes nothing.
TEST_F(UpgradeTest, DisplayOrderOptionsAreAddedOnce) {
  gDb->exsql(QStringLiteral("update accmst set acode = null where accid in ('CASHAC', 'RNDOFF')"));
  gDb->exsql(QStringLiteral("update accmst set acode = 'K1' where accid = 'CSALES'"));

  EXPECT_TRUE(AddDisplayOrderColumns());

  EXPECT_EQ(gDb->scalar(QStringLiteral("select ProdHelp || CodeHelp from company")).toString(), QStringLiteral("NN"));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from accmst where acode is null")).toInt(), 0);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select acode from accmst where accid = 'CASHAC'")).toString(), QStringLiteral(" "));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select acode from accmst where accid = 'CSALES'")).toString(), QStringLiteral("K1"));
  const QStringList before = oldcompany::snapshot(*gDb);
  EXPECT_TRUE(AddDisplayOrderColumns());
  EXPECT_EQ(oldcompany::snapshot(*gDb), before);
}
