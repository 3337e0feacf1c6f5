// The quick readings of the tax registers against the readings their steps describe, on a small
// company with opening balances, a deleted voucher's orphan rows, two branches and bills on
// both sides of the period's bounds: the sales tax rows the file keeps as bills are written
// (rewriting only the bills written since) against rewriting every bill's rows, with the
// summary read from them, and the VAT book's party list asked party by party against joining
// every ledger line.
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <sqlite3.h>

#include "data/dclass.h"
#include "data/sqlite.h"
#include "data/values.h"
#include "registers/core/salestaxregister.h"
#include "registers/core/vatbook.h"
#include "shell/core/upgrade.h"
#include "taxbills.h"
#include "ui/core/reportrows.h"

namespace {

const QDate k1Mar(2024, 3, 1), k5Mar(2024, 3, 5), k10Mar(2024, 3, 10), k15Mar(2024, 3, 15), k20Mar(2024, 3, 20);

class KeptRegisters : public TaxBillsTest {
 protected:
  void SetUp() override {
    TaxBillsTest::SetUp();
    TaxAccount("SV", "Sales VAT 12.5%", "TI01", "VAT", 12.5);
    TaxAccount("SF", "Sales Tax Free", "TI01", "VAT", 0);
    TaxAccount("SC", "Sales CST 2%", "TI01", "CST", 2, "C");
    TaxAccount("PV", "Purchase VAT", "TE02", "VAT", 12.5);
    // Opening balances of a customer (an opening bill) and of the bank.
    const long long ob = Voucher("OP.BILL", "OB/1", QDate(2023, 3, 31), "#C1");
    Line(ob, 1, "#C1", 2500, 0);
    Line(ob, 2, "OPB001", 0, 2500);
    bills = {Bill("SALE", "S-1", k1Mar, "#C1", "SV", 800, 100, 10, "B1"),
             Bill("SALEWI", "S-2", k5Mar, "#C2", "SF", 300, 0, 0, "B2"),
             Bill("SALE", "S-3", k10Mar, "#C1", "SC", 500, 10, 0, "B1"),
             Bill("CREDIT", "C-1", k15Mar, "#C1", "SV", 80, 10, 0, "B1"),
             Bill("SALE", "S-4", k20Mar, "#C2", "SV", 1000, 125, 0, "B2"),
             Bill("PURC", "P-1", k5Mar, "#S1", "PV", 100, 12.5, 0, "B1")};
    // The rows as the invoice save writes them: a taxed bill's own row, none for a bill without tax.
    for (long long vno : bills)
      gDb->exsql("insert into salestax (vno, srno, salesid, amount, salestax) "
                 "select vno, 1, salesid, salesamt, salestax from salepur where vno = ? and salestax <> 0",
                 {vno});
    // A sales bill whose voucher header was deleted: its rows are no bill's any more.
    orphan = Bill("SALE", "S-9", k10Mar, "#C2", "SV", 400, 50, 0, "B1");
    gDb->exsql("insert into salestax (vno, srno, salesid, amount, salestax) values (?, 1, 'SV', 1, 1)", {orphan});
    gDb->exsql("delete from masvoucher where vno = ?", {orphan});
  }

  // Every tax row, in one order.
  static QStringList TaxRows() {
    const Recordset rs = gDb->openrset(
        "select vno, srno, salesid, amount, salestax from salestax order by vno, srno, salesid, amount, salestax");
    QStringList rows;
    for (const QVariantList& r : rs.rows())
      rows << QStringLiteral("%1|%2|%3|%4|%5").arg(r[0].toLongLong()).arg(r[1].toLongLong()).arg(r[2].toString())
                  .arg(r[3].toDouble()).arg(r[4].toDouble());
    return rows;
  }
  // What opening the register did before the file kept the bills written: every sales bill's
  // and credit note's rows deleted and written again from their bill headers. The numbers the
  // triggers noted while it wrote are then of no use.
  static void RewriteEveryBill() {
    gDb->exsql("delete from salestax where vno in (select vno from masvoucher where "
               "substr(vtype, 1, 4) = 'SALE' or substr(vtype, 1, 6) = 'CREDIT')");
    for (const char* kind : {"substr(masvoucher.vtype, 1, 4) = 'SALE'", "substr(masvoucher.vtype, 1, 6) = 'CREDIT'"})
      gDb->exsql(QStringLiteral("insert into salestax (vno, amount, salestax, salesid, srno) "
                                "select salepur.vno, salesamt, salestax, salesid, 1 from salepur "
                                "inner join masvoucher on salepur.vno = masvoucher.vno where ") +
                 QLatin1String(kind));
    gDb->exsql("delete from SalesTaxPending");
  }
  // The rows the register's opening leaves, and those rewriting every bill leaves after it.
  static std::pair<QStringList, QStringList> KeptAndRewritten() {
    EXPECT_TRUE(RebuildSalesTaxRows());
    EXPECT_EQ(gDb->scalar("select count(*) from SalesTaxPending").toInt(), 0);
    const QStringList kept = TaxRows();
    RewriteEveryBill();
    return {kept, TaxRows()};
  }

  std::vector<long long> bills;
  long long orphan = 0;
};

// Guards the tax rows the opening keeps up to date bill by bill: after each kind of write a
// workstation makes to bills (new bills with and without tax, a bill modified, saved again
// under a new number, renumbered, deleted, turned into a purchase, a stray or lost tax row, an
// orphan left by a deleted header), rewriting only the bills written gives exactly the rows
// that rewriting every bill gives.
TEST_F(KeptRegisters, KeptTaxRowsEqualRewritingEveryBill) {
  struct Case {
    const char* what;
    std::function<void()> write;
  };
  const std::vector<Case> cases = {
      {"nothing written", [] {}},
      {"a new bill without tax", [] { Bill("SALE", "S-5", k15Mar, "#C2", "SF", 75.5, 0); }},
      {"a new credit note with its own row",
       [] {
         const long long c = Bill("CREDITWI", "C-2", k15Mar, "#C2", "SV", 40, 5);
         gDb->exsql("insert into salestax (vno, srno, salesid, amount, salestax) values (?, 1, 'SV', 40, 5)", {c});
       }},
      {"a bill's figures and account changed",
       [this] { gDb->exsql("update salepur set salesamt = 850, salestax = 106.25, salesid = 'SC' where vno = ?", {bills[0]}); }},
      {"a bill saved again under a new number",
       [this] {
         gDb->Exdel(bills[2]);
         const long long again = Bill("SALE", "S-3", k10Mar, "#C1", "SC", 520, 10.4, 0, "B1");
         gDb->exsql("insert into salestax (vno, srno, salesid, amount, salestax) values (?, 1, 'SC', 520, 10.4)", {again});
       }},
      {"a bill deleted", [this] { gDb->Exdel(bills[4]); }},
      {"a voucher renumbered",
       [this] {
         const long long to = gDb->scalar("select max(vno) + 100 from masvoucher").toLongLong();
         for (const char* table : {"masvoucher", "salepur", "ldgr"})
           gDb->exsql(QStringLiteral("update %1 set vno = ? where vno = ?").arg(QLatin1String(table)), {to, bills[1]});
       }},
      {"a sale turned into a purchase", [this] { gDb->exsql("update masvoucher set vtype = 'PURC' where vno = ?", {bills[0]}); }},
      {"a stray second row on a sale, a purchase's row changed",
       [this] {
         const long long sale = gDb->scalar("select max(vno) from masvoucher where vtype = 'SALE'").toLongLong();
         gDb->exsql("insert into salestax (vno, srno, salesid, amount, salestax) values (?, 2, 'SF', 9, 9)", {sale});
         gDb->exsql("update salestax set amount = 99 where vno = ?", {bills[5]});
       }},
      {"a sale's row removed",
       [] { gDb->exsql("delete from salestax where vno = (select min(vno) from masvoucher where vtype = 'SALE')"); }},
      {"a header deleted, its bill's rows left",
       [] { gDb->exsql("delete from masvoucher where vno = (select max(vno) from masvoucher where vtype = 'SALE')"); }},
  };
  for (const Case& c : cases) {
    c.write();
    const auto [kept, rewritten] = KeptAndRewritten();
    EXPECT_EQ(kept, rewritten) << c.what;
  }
  // The orphan's rows stay as they were: its bill is no sales bill without its header.
  EXPECT_TRUE(TaxRows().contains(QStringLiteral("%1|1|SV|1|1").arg(orphan)));
}

// Guards a file written before it kept the bills written: its schema upgrade notes every sales
// bill and credit note whose rows differ from its header (and only those), so the next opening
// gives the rows of rewriting every bill.
TEST_F(KeptRegisters, OlderFileIsNotedAtItsUpgrade) {
  RewriteEveryBill();
  for (const char* trigger : {"sales_tax_bill_added", "sales_tax_bill_removed", "sales_tax_bill_changed",
                              "sales_tax_voucher_added", "sales_tax_voucher_changed", "sales_tax_row_added",
                              "sales_tax_row_removed", "sales_tax_row_changed"})
    gDb->exsql(QStringLiteral("drop trigger %1").arg(QLatin1String(trigger)));
  gDb->exsql("drop table SalesTaxPending");
  gDb->exsql("update salestax set amount = 1 where vno = ?", {bills[0]});
  Bill("SALE", "S-6", k15Mar, "#C2", "SF", 60, 0);

  ASSERT_TRUE(UpgradeSchema());
  EXPECT_EQ(gDb->scalar("select count(*) from SalesTaxPending").toInt(), 2);
  const auto [kept, rewritten] = KeptAndRewritten();
  EXPECT_EQ(kept, rewritten);
}

// Guards the opening while other workstations save: with nothing written since the last opening
// it takes no write lock at all, so a workstation holding the lock keeps it and no "File in Use"
// is shown; with bills written it holds the lock for those bills alone.
TEST_F(KeptRegisters, OpeningWithNothingWrittenTakesNoWriteLock) {
  ASSERT_TRUE(RebuildSalesTaxRows());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(gDb->Dpath().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_TRUE(RebuildSalesTaxRows());
  EXPECT_TRUE(messages().texts().isEmpty());
  sqlite3_exec(other, "commit", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  Bill("SALE", "S-7", k20Mar, "#C1", "SF", 10, 0);
  EXPECT_EQ(gDb->scalar("select count(*) from SalesTaxPending").toInt(), 1);
  EXPECT_TRUE(RebuildSalesTaxRows());
  EXPECT_EQ(gDb->scalar("select count(*) from salestax where vno = (select max(vno) from masvoucher)").toInt(), 1);
}

// The summary read line by line from the bills, as its steps describe it: the sales of each
// account (from the rows of a rebuild of every bill) less its credit notes (from their headers),
// in the period and branches.
QStringList SummaryLineByLine(const QDate& from, const QDate& to, const QString& branch) {
  std::map<QString, std::pair<double, double>> byAccount;
  const Recordset rs = gDb->openrset(
      "select masvoucher.vtype, masvoucher.trndate, masvoucher.brid, accmst.acname, salestax.amount, salestax.salestax, "
      "salepur.salesamt, salepur.salestax from masvoucher inner join salepur on salepur.vno = masvoucher.vno "
      "left join salestax on salestax.vno = salepur.vno inner join accmst on accmst.accid = salepur.salesid");
  for (const QVariantList& r : rs.rows()) {
    const QString type = r[0].toString();
    const QDate date = DateFromSql(r[1]);
    const bool sale = type.startsWith(QLatin1String("SALE")), credit = type.startsWith(QLatin1String("CREDIT"));
    if (!(sale || credit) || date < from || date > to || (!branch.isEmpty() && r[2].toString() != branch)) continue;
    auto& [amount, tax] = byAccount[r[3].toString()];
    if (sale) amount += r[4].toDouble(), tax += r[5].toDouble();
    else amount -= r[6].toDouble(), tax -= r[7].toDouble();
  }
  QStringList rows;
  for (const auto& [name, figures] : byAccount) rows << name + '|' + Fmt2(figures.first) + '|' + Fmt2(figures.second);
  return rows;
}

QStringList SummaryRows() {
  const Recordset rs = gDb->openrset("select Party, Amount, SalesTax from Tempsummary where partname = 'TESTPC' order by Party");
  QStringList rows;
  for (const QVariantList& r : rs.rows()) rows << r[0].toString() + '|' + Fmt2(r[1].toDouble()) + '|' + Fmt2(r[2].toDouble());
  return rows;
}

// Guards the summary read from the kept rows, as the print writes it and as the grid shows it:
// for periods cutting through the bills and each branch, it equals the sums read bill by bill (sales less credit notes by account; the
// orphan's rows and the opening balances counting nowhere).
TEST_F(KeptRegisters, SummaryEqualsReadingBillByBill) {
  gDb->exsql("update salepur set salesamt = 810 where vno = ?", {bills[0]});  // a bill modified since
  ASSERT_TRUE(RebuildSalesTaxRows());
  struct Case {
    QDate from, to;
    QString branch;
  } cases[] = {{k1Mar, k20Mar, {}}, {k5Mar, k15Mar, {}}, {k10Mar, k10Mar, {}}, {k1Mar, k20Mar, "B1"},
               {k15Mar, k20Mar, "B2"}, {k20Mar.addDays(1), k20Mar.addDays(9), {}}};
  for (const Case& c : cases) {
    ASSERT_TRUE(RefillReportRows({ReportRows("Tempsummary")}, [&] {
      WriteTaxSummaryRows(c.from, c.to,
                          c.branch.isEmpty() ? BoundSql{} : BoundSql{QStringLiteral("masvoucher.brid = ?"), {c.branch}});
    }));
    const QStringList stepwise = SummaryLineByLine(c.from, c.to, c.branch);
    EXPECT_EQ(SummaryRows(), stepwise) << c.from.toString(Qt::ISODate).toStdString() << " " << c.branch.toStdString();
    // The grid's figures, read straight from the bills.
    const BoundSql shown = TaxSummaryQuery(
        c.from, c.to, c.branch.isEmpty() ? BoundSql{} : BoundSql{QStringLiteral("masvoucher.brid = ?"), {c.branch}});
    QStringList grid;
    const Recordset rs = gDb->openrset(shown.text, shown.params);
    for (const QVariantList& r : rs.rows())
      grid << r[0].toString() + '|' + Fmt2(r[1].toDouble()) + '|' + Fmt2(r[2].toDouble());
    EXPECT_EQ(grid, stepwise) << c.from.toString(Qt::ISODate).toStdString() << " " << c.branch.toStdString();
  }
}

// Guards the VAT book's party list asked party by party: for each kind of party (with bills,
// with only opening balances, with lines of a deleted voucher only, with no lines, a supplier
// in the sales books and a customer in the purchase books) it lists exactly the parties that
// joining every ledger line to its voucher lists.
TEST_F(KeptRegisters, VatPartyListEqualsJoiningEveryLine) {
  Party("#C3", "Opening Only", "BA025", "TIN-C3");
  Party("#C4", "Orphan Only", "BA025", "TIN-C4");
  Party("#C5", "No Lines", "BA025", "TIN-C5");
  Party("#S2", "Quiet Mills", "BL023", "TIN-S2");
  const long long ob = Voucher("OP.BILL", "OB/3", k1Mar.addYears(-1), "#C3");
  Line(ob, 1, "#C3", 100, 0);
  const long long gone = Voucher("SALE", "S-8", k5Mar, "#C4");
  Line(gone, 1, "#C4", 50, 0);
  gDb->exsql("delete from masvoucher where vno = ?", {gone});
  for (VatBookKind kind : {VatBookKind::Sales, VatBookKind::CreditNote, VatBookKind::Purchase, VatBookKind::DebitNote}) {
    const BoundSql quick = VatBookPartyList(kind);
    const Recordset listed =
        gDb->openrset(QStringLiteral("select accid from accmst") + quick.text + QStringLiteral(" order by acname"), quick.params);
    const Recordset joined = gDb->openrset(
        "select distinct accmst.accid from accmst inner join ldgr on ldgr.accid = accmst.accid "
        "inner join masvoucher on masvoucher.vno = ldgr.vno where accmst.grpid = ? order by accmst.acname",
        {VatBookPartyGroup(kind)});
    QStringList a, b;
    for (const QVariantList& r : listed.rows()) a << r[0].toString();
    for (const QVariantList& r : joined.rows()) b << r[0].toString();
    EXPECT_EQ(a, b) << static_cast<int>(kind);
    EXPECT_FALSE(a.isEmpty());
    EXPECT_FALSE(a.contains("#C4"));
  }
}

}  // namespace
