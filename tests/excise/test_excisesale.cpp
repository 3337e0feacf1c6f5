// Saving, reloading, modifying and deleting an excise sale on a real company file: every row it
// leaves, its draws on the duty-paid stack entries, a draw beyond a balance refused whole, and
// what points at a modified sale (settlements, form marks, clearance marks) kept.
#include <gtest/gtest.h>

#include "../invoicing/invoicefixture.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "excise/core/excisesale.h"
#include "excise/core/excisesaletotals.h"
#include "excise/core/stackentries.h"
#include "testenv.h"

using namespace excise;

namespace {

QStringList Rows(const QString& sql, const SqlParams& params = {}) {
  const Recordset rs = gDb->openrset(sql, params);
  QStringList rows;
  for (int r = 0; r < rs.recordCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < rs.fieldCount(); ++c) cells << rs.at(r, c).toString();
    rows << cells.join('|');
  }
  return rows;
}

// One line drawn on a stack entry.
struct Draw {
  int srno;
  double qty;
  StackKey key;
  double duty, cess, heCess;
  const char* page;
  const char* entry;
};

class ExciseSaleTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    fixture::Party("CUST01", "Asha Traders");
    fixture::SalesAccount("SALVAT", "Sales VAT", "VAT001", 4, "C");  // VAT001: the company's VAT account
    fixture::Product("P001", "Steel Rod", 100, 0);
    fixture::Series("EX", "EX/1");
    a = Entry("KS/1", "2024-03-01", {10, 152, 3.04});
    b = Entry("KS/2", "2024-03-02", {6, 91.2, 1.82});
  }

  // An excise purchase's stack entry (line 1 of its own voucher).
  static StackKey Entry(const char* bill, const char* date, const StackBalance& balance) {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values ('PURC', ?, ?, 'SUP01')", {bill, date});
    const long long vno = gDb->lastInsertId();
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, IssRec) values (?, 1, 'P001', ?, 'R')", {vno, balance.qty});
    gDb->exsql("insert into stacked (vno, srno, qty, tduty, cessval, arate, eduty, dutyunit, cessper, Cvd) "
               "values (?, 1, ?, ?, ?, 95, 16, 15.2, 2, 5)",
               {vno, balance.qty, balance.duty, balance.cess});
    return {vno, 1};
  }

  void Lines(long long trnno, std::initializer_list<Draw> draws) {
    for (const Draw& d : draws) {
      fixture::Line(trnno, d.srno, "P001", d.qty, 100, 0, d.qty * 100);
      gDb->exsql("update tempprod set vnoex = ?, srnoex = ?, tduty = ?, cessval = ?, HECess = ?, rg23pgno = ?, "
                 "rg23entry = ? where trnno = ? and srno = ?",
                 {d.key.vno, d.key.srno, d.duty, d.cess, d.heCess, d.page, d.entry, trnno, d.srno});
    }
  }

  // The sale of the scratch rows of `trnno`, totalled by the standard rules.
  ExciseSale Sale(long long trnno, const QString& mode = "I", long long openVno = 0) {
    ExciseSale s;
    InvoiceDocument& doc = s.doc;
    doc.kind = ExciseSaleKind();
    doc.mode = mode;
    doc.openVno = openVno;
    doc.openBillNo = "EX/1";
    doc.trnno = trnno;
    doc.party = "CUST01";
    doc.partyName = "Asha Traders";
    doc.salesAccount = "SALVAT";
    doc.billNo = "EX/1";
    doc.seriesId = "EX";
    doc.trnDate = QDate(2024, 3, 10);
    doc.dueDate = QDate(2024, 4, 10);
    const ExciseSaleTotals rules(ExciseEdition::Standard);
    const ExciseLineSums sums = SumExciseLines(trnno);
    doc.totals = rules.totals(sums.net, rules.excise(sums).excise, {}, 4, false);
    s.prepdt = QDateTime(QDate(2024, 3, 10), QTime(10, 30));
    s.remdt = QDateTime(QDate(2024, 3, 10), QTime(11, 0));
    return s;
  }

  static long long Count(const QString& sql, const SqlParams& p = {}) { return gDb->scalar(sql, p).toLongLong(); }
  static void ExpectBalance(const StackKey& key, const StackBalance& want) {
    const StackBalance got = StackBalanceOf(key.vno, key.srno);
    EXPECT_NEAR(got.qty, want.qty, 1e-9);
    EXPECT_NEAR(got.duty, want.duty, 1e-9);
    EXPECT_NEAR(got.cess, want.cess, 1e-9);
  }

  StackKey a, b;
};

}  // namespace

// A sale drawing on two stack entries must store every row of an excise sale (the header
// marked excise, each line's entry, duty, cess, H.E. cess and pages) and take each line's
// quantity, duty and cess off its own entry only.
TEST_F(ExciseSaleTest, SaleOnTwoEntriesStoresItsRowsAndDrawsThemDown) {
  Lines(11, {{1, 4, a, 60.80, 1.22, 0.61, "7", "41"}, {2, 6, b, 91.20, 1.82, 0.91, "8", "42"}});
  const ExciseSale sale = Sale(11);
  EXPECT_DOUBLE_EQ(sale.doc.totals.bill, 1040) << "standard edition: excise neither taxed nor billed";
  const long long vno = SaveExciseSale(sale);
  ASSERT_NE(vno, 0) << messages().texts().join(" / ").toStdString();

  EXPECT_EQ(Rows("select Vtype, BillNo, TrnDate, Accid from masvoucher where vno = ?", {vno}),
            QStringList{"SALE|EX/1|2024-03-10|CUST01"});
  EXPECT_EQ(Rows("select ebill, netsale, salesamt, salestax, billamt, SalesId from salepur where vno = ?", {vno}),
            QStringList{"1|1000|1000|40|1040|SALVAT"});
  EXPECT_EQ(DateFromSql(gDb->scalar("select prepdt from salepur where vno = ?", {vno})), QDate(2024, 3, 10));
  EXPECT_EQ(Rows("select srno, qty, IssRec, netrate, vnoex, srnoex, tduty, cessval, HECess, Rg23Pgno, Rg23Entry "
                 "from invstk where vno = ? order by srno",
                 {vno}),
            (QStringList{QStringLiteral("1|4|I|100|%1|1|60.8|1.22|0.61|7|41").arg(a.vno),
                         QStringLiteral("2|6|I|100|%1|1|91.2|1.82|0.91|8|42").arg(b.vno)}));
  ExpectBalance(a, {6, 91.2, 1.82});
  ExpectBalance(b, {0, 0, 0});
  EXPECT_EQ(Rows("select Accid, Damount, Camount from ldgr where vno = ? order by srno", {vno}),
            (QStringList{"CUST01|1040|0", "SALVAT|0|1000", "VAT001|0|40"}));
  EXPECT_EQ(Count("select count(*) from salestax where vno = ?", {vno}), 1);
  EXPECT_EQ(Rows("select form, billamt, vtype from openf where vno = ?", {vno}), QStringList{"C|1000|SALE"});
  EXPECT_EQ(gDb->scalar("select vchrno from series where ser_id = 'EX'").toString(), "EX/2");
}

// A draw the balance no longer covers when the sale is saved (another workstation drew on the
// entry since the line was keyed) must refuse the whole save and leave nothing written; two
// lines on one entry within its balance take both quantities off it; a line without an entry
// takes nothing off any.
TEST_F(ExciseSaleTest, DrawBeyondTheBalanceAtSaveIsRefusedWhole) {
  struct Case {
    const char* what;
    double drawnElsewhere;  // taken off entry b by another sale since the lines were keyed
    std::vector<Draw> draws;
    bool saved;
    StackBalance leftB;
  };
  const Case cases[] = {
      {"two lines on one entry", 0, {{1, 2, b, 30.4, 0.61, 0, "8", "42"}, {2, 3, b, 45.6, 0.91, 0, "8", "42"}}, true,
       {1, 15.2, 0.3}},
      {"another workstation drew first", 2, {{1, 6, b, 91.2, 1.82, 0, "8", "42"}}, false, {4, 60.8, 1.21}},
      {"a line without a stack entry draws on none", 0, {{1, 2, {}, 0, 0, 0, "", ""}}, true, {6, 91.2, 1.82}},
  };
  long long trnno = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gDb->exsql("update stacked set qty = 6, tduty = 91.2, cessval = 1.82 where vno = ?", {b.vno});
    fixture::Series("EX", "EX/1");
    if (c.drawnElsewhere > 0) DrawDownStack(b.vno, 1, {c.drawnElsewhere, 30.4, 0.61});
    const long long before = Count("select count(*) from masvoucher");
    ++trnno;
    for (const Draw& d : c.draws) Lines(trnno, {d});
    messages().clear();
    if (!c.saved) messages().expect(QString::fromLatin1(kOverBalance));
    const long long vno = SaveExciseSale(Sale(trnno));
    EXPECT_EQ(vno != 0, c.saved);
    ExpectBalance(b, c.leftB);
    if (c.saved) {
      gDb->Exdel(vno);
      continue;
    }
    EXPECT_TRUE(messages().texts().join("\n").contains(QString::fromLatin1(kOverBalance)));
    EXPECT_EQ(Count("select count(*) from masvoucher"), before) << "nothing written";
    EXPECT_EQ(Count("select count(*) from invstk where IssRec = 'I'"), 0);
    EXPECT_EQ(Count("select count(*) from ldgr"), 0);
    EXPECT_EQ(gDb->scalar("select vchrno from series where ser_id = 'EX'").toString(), "EX/1");
  }
}

// A line of negative quantity on a stack entry was saved: it raised the entry above what its
// purchase received (10 became 15) and left its duty where it was. The save refuses it as
// the line entry refuses a quantity of nothing, and writes nothing.
TEST_F(ExciseSaleTest, NegativeDrawIsRefused) {
  Lines(31, {{1, 2, b, 30.4, 0.61, 0, "8", "42"}, {2, -5, a, 0, 0, 0, "7", "41"}});
  messages().clear();
  messages().expect(QStringLiteral(" Enter Valid Quantity"));
  EXPECT_EQ(SaveExciseSale(Sale(31)), 0);
  EXPECT_EQ(messages().last(), " Enter Valid Quantity");
  EXPECT_FALSE(messages().saw("Data Error, Please Save Again"));
  ExpectBalance(a, {10, 152, 3.04});
  ExpectBalance(b, {6, 91.2, 1.82});
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'SALE'"), 0);
}

// A modified sale must give its old draws back before taking the new ones (an unchanged line
// leaves its entry as it was), and keep on its new number the receipt settled against it, the
// statutory form marked received and the bank's clearance of its party line; the reload must
// carry each line's draw as saved.
TEST_F(ExciseSaleTest, ModifyMovesDrawsAndKeepsWhatPointsAtTheSale) {
  Lines(31, {{1, 4, a, 60.80, 1.22, 0.61, "7", "41"}, {2, 6, b, 91.20, 1.82, 0.91, "8", "42"}});
  const long long first = SaveExciseSale(Sale(31));
  ASSERT_NE(first, 0);
  gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (999, 1, ?, 500, 'CUST01')", {first});
  gDb->exsql("update openf set recd = -1, formNO = 'C-77', FormIssueDt = '2024-04-01' where vno = ?", {first});
  gDb->exsql("update ldgr set clrdt = '2024-03-20', chqclr = -1 where vno = ? and Accid = 'CUST01'", {first});

  LoadExciseSale(first, 32);
  EXPECT_EQ(Rows("select srno, Total, vnoex, tduty, HECess, ovno, osrno, sqty, sduty, scessval, Cvd from tempprod "
                 "where trnno = 32 order by srno"),
            (QStringList{QStringLiteral("1|400|%1|60.8|0.61|%1|1|4|60.8|1.22|5").arg(a.vno),
                         QStringLiteral("2|600|%1|91.2|0.91|%1|1|6|91.2|1.82|5").arg(b.vno)}));
  // Line 1 now takes 5 of entry a; line 2 stays as it was, on an entry drawn to nothing.
  gDb->exsql("update tempprod set qty = 5, Total = 500, tduty = 76, cessval = 1.52 where trnno = 32 and srno = 1");
  const long long second = SaveExciseSale(Sale(32, "M", first));
  ASSERT_NE(second, 0) << messages().texts().join(" / ").toStdString();
  EXPECT_NE(second, first);
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {first}), 0);
  ExpectBalance(a, {5, 76, 1.52});
  ExpectBalance(b, {0, 0, 0});
  EXPECT_EQ(gDb->scalar("select vno2 from accrp where vno1 = 999").toLongLong(), second);
  EXPECT_EQ(Rows("select recd, formNO from openf where vno = ?", {second}), QStringList{"-1|C-77"});
  EXPECT_EQ(Rows("select clrdt, chqclr from ldgr where vno = ? and Accid = 'CUST01'", {second}),
            QStringList{"2024-03-20|-1"});
  EXPECT_EQ(gDb->scalar("select vchrno from series where ser_id = 'EX'").toString(), "EX/2") << "not advanced again";
}

// Deleting a sale must give every draw back in the same transaction as the voucher's removal,
// and be refused (changing nothing) while a receipt settles it.
TEST_F(ExciseSaleTest, DeleteGivesDrawsBackUnlessSettled) {
  Lines(41, {{1, 4, a, 60.80, 1.22, 0.61, "7", "41"}, {2, 6, b, 91.20, 1.82, 0.91, "8", "42"}});
  const long long vno = SaveExciseSale(Sale(41));
  ASSERT_NE(vno, 0);
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values ('RECEIPT', 'R1', '2024-03-15', 'CUST01')");
  gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (?, 1, ?, 500, 'CUST01')",
             {gDb->lastInsertId(), vno});
  messages().clear();
  messages().expect(QStringLiteral("Payment received Against this Invoice, Modification not Possible"));
  EXPECT_FALSE(DeleteExciseSale(vno));
  EXPECT_EQ(messages().last(), "Payment received Against this Invoice, Modification not Possible");
  ExpectBalance(a, {6, 91.2, 1.82});
  gDb->exsql("delete from accrp");
  EXPECT_TRUE(DeleteExciseSale(vno));
  EXPECT_EQ(messages().last(), "Deleted");
  ExpectBalance(a, {10, 152, 3.04});
  ExpectBalance(b, {6, 91.2, 1.82});
  for (const char* table : {"masvoucher", "salepur", "invstk", "ldgr", "openf"})
    EXPECT_EQ(Count(QStringLiteral("select count(*) from %1 where vno = ?").arg(QLatin1String(table)), {vno}), 0)
        << table;
}
