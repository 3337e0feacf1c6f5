// The export invoice's checks, save, modify, deletion and schema columns on a real company file.
#include <gtest/gtest.h>

#include "../invoicing/invoicefixture.h"
#include "data/values.h"
#include "export/core/exportinvoice.h"
#include "invoicing/core/invoicereopen.h"
#include "testenv.h"

namespace {
QString Text(const QString& sql, const SqlParams& p = {}) { return gDb->scalar(sql, p).toString(); }

class ExportSave : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    fixture::Party("BUY001", "Overseas Buyer", 100000);
    fixture::SalesAccount("SALEX1", "Export Sales", "CST001", 4);
    fixture::Product("P001", "Steel Rod", 100);
    fixture::Product("P002", "Copper Wire", 40);
    fixture::Series("E1", "EXP0001", "EXPORT");
  }

  // Three lines: 40 at 100 per 40 (100), 200 at 50 per 100 less 10 % (90), 2 at 55 (110);
  // net 300, tax 4 % 12, bill 312.
  ExportInvoice Worked() {
    fixture::Line(trnno, 1, "P001", 40, 100, 0, 100, 1);
    fixture::Line(trnno, 2, "P002", 200, 50, 10, 90, 2);
    fixture::Line(trnno, 3, "P001", 2, 55, 0, 110, 0);
    gDb->exsql("update tempprod set arate = srno * 10, eduty = srno * 11, Qtypack = srno where trnno = ?", {trnno});
    ExportInvoice inv;
    InvoiceDocument& doc = inv.doc;
    doc.trnno = trnno;
    doc.party = "BUY001";
    doc.partyName = "Overseas Buyer";
    doc.creditLimit = 100000;
    doc.salesAccount = "SALEX1";
    doc.billNo = "EXP0001";
    doc.seriesId = "E1";
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 15);
    doc.totals = ComputeInvoiceTotals(300, {}, 4, false);
    inv.curType = "USD";
    inv.details.expRef = "REF/7";
    inv.details.buyer = "Acme GmbH";
    inv.details.destination = "Hamburg";
    inv.details.ordDate = QDate(2024, 3, 1);
    return inv;
  }
  long long trnno = 9;
};
}  // namespace

// Every row an export invoice writes: a wrong rate-per divisor, currency, shipping row or
// ledger sign shows in every print and book.
TEST_F(ExportSave, WritesEveryRowOfTheInvoice) {
  const long long vno = SaveExportInvoice(Worked());
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Text("select Vtype from masvoucher where vno = ?", {vno}), "EXPORT");
  const Recordset sp = gDb->openrset("select * from salepur where vno = ?", {vno});
  EXPECT_EQ(sp.text("CurType"), "USD");
  EXPECT_EQ(sp.number("netsale"), 300);
  EXPECT_EQ(sp.number("salestax"), 12);
  EXPECT_EQ(sp.number("billamt"), 312);
  EXPECT_EQ(Text("select Buyer || '|' || Destination || '|' || ExpRef || '|' || Orddate from Export where Vno = ?", {vno}),
            "Acme GmbH|Hamburg|REF/7|2024-03-01");

  const Recordset st = gDb->openrset("select srno, netrate, NetWt, GrosWt, Seq, IssRec from invstk "
                                     "where vno = ? order by srno", {vno});
  QStringList lines;
  for (int r = 0; r < st.recordCount(); ++r)
    lines << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(st.at(r, "srno").toString(), Fmt2(Val(st.at(r, "netrate"))),
                                                      Fmt2(Val(st.at(r, "NetWt"))), Fmt2(Val(st.at(r, "GrosWt"))),
                                                      st.at(r, "Seq").toString(), st.at(r, "IssRec").toString());
  EXPECT_EQ(lines, QStringList({"1 2.50 10.00 11.00 1 I", "2 0.45 20.00 22.00 2 I", "3 55.00 30.00 33.00 3 I"}));

  const Recordset ld = gDb->openrset("select srno, Accid, Damount, Camount from ldgr where vno = ? order by srno", {vno});
  QStringList ledger;
  for (int r = 0; r < ld.recordCount(); ++r)
    ledger << QStringLiteral("%1 %2 %3 %4").arg(ld.at(r, "srno").toString(), ld.at(r, "Accid").toString(),
                                                 Fmt2(Val(ld.at(r, "Damount"))), Fmt2(Val(ld.at(r, "Camount"))));
  EXPECT_EQ(ledger, QStringList({"1 BUY001 312.00 0.00", "2 SALEX1 0.00 300.00", "3 CST001 0.00 12.00"}));
  EXPECT_EQ(Text("select vchrno from series where ser_id = 'E1'"), "EXP0002");
}

// The currency is as mandatory as the party and the bill number, and checked between them
// and the sales account.
TEST_F(ExportSave, RefusesAnInvoiceWithoutCurrency) {
  ExportInvoice inv = Worked();
  inv.curType.clear();
  messages().expect("Currency Type Not Entered ");
  EXPECT_EQ(ValidateExportInvoice(inv), std::optional<QString>("txtSale(8)"));
  EXPECT_TRUE(messages().saw("Currency Type Not Entered "));
  inv.curType = "USD";
  EXPECT_EQ(ValidateExportInvoice(inv), std::nullopt);
}

// A modify must not leave the replaced voucher's shipping row behind, and a deletion must
// take it along in the same transaction.
TEST_F(ExportSave, ModifyAndDeleteKeepOneShippingRow) {
  const long long first = SaveExportInvoice(Worked());
  ASSERT_NE(first, 0);
  gDb->exsql("insert into ProdDesc (vno, srno, prodid, Cut, Marka) values (?, 1, 'P001', 2, 'A')", {first});
  ExportInvoice again = Worked();
  again.doc.trnno = trnno = 10;
  fixture::Line(trnno, 1, "P001", 40, 100, 0, 100, 1);
  again.doc.mode = "M";
  again.doc.openVno = first;
  again.doc.openBillNo = "EXP0001";
  again.details.buyer = "Acme Ltd";
  const long long second = SaveExportInvoice(again);
  ASSERT_NE(second, 0);
  EXPECT_EQ(fixture::Count("Export"), 1);
  EXPECT_EQ(fixture::Count("ProdDesc"), 0);
  EXPECT_EQ(Text("select Buyer from Export where Vno = ?", {second}), "Acme Ltd");
  EXPECT_EQ(Text("select vchrno from series where ser_id = 'E1'"), "EXP0002");

  ASSERT_TRUE(DeleteInvoice(second));
  EXPECT_EQ(fixture::Count("Export"), 0);
  EXPECT_EQ(gDb->scalar("select count(*) from salepur where vno = ?", {second}).toInt(), 0);
  EXPECT_EQ(gDb->scalar("select count(*) from ldgr where vno = ?", {second}).toInt(), 0);
}

// An older file without the export columns gets them, its rows filled; a second run (every
// opening of the screen) must neither fail nor change a row.
TEST_F(ExportSave, SchemaUpgradeAddsMissingColumnsOnce) {
  gDb->exsql("insert into Export (Vno, Buyer) values (1, 'Old')");
  for (const char* drop : {"alter table Export drop column ProdDesc", "alter table TempRpt drop column Seq"})
    gDb->exsql(drop);
  ASSERT_FALSE(gDb->OpenSchema("Export", "ProdDesc"));
  UpgradeExportSchema();
  EXPECT_TRUE(gDb->OpenSchema("Export", "ProdDesc"));
  EXPECT_TRUE(gDb->OpenSchema("TempRpt", "Seq"));
  EXPECT_EQ(Text("select ProdDesc from Export where Vno = 1"), " ");
  gDb->exsql("update Export set ProdDesc = 'kept'");
  UpgradeExportSchema();
  EXPECT_FALSE(gErrFlag);
  EXPECT_EQ(Text("select ProdDesc from Export where Vno = 1"), "kept");
}
