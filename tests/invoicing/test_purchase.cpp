// Saving, posting, reloading and deleting purchase invoices, and taking purchase challans over,
// on a real company file.
#include <gtest/gtest.h>

#include "data/rates.h"
#include "data/values.h"
#include "invoicefixture.h"
#include "purchasefixture.h"
#include "invoicing/core/purchaseinvoice.h"
#include "testenv.h"
#include "../masters/screentest.h"

namespace {
using namespace fixture;

QStringList LedgerLines(long long vno) {
  const Recordset ld = gDb->openrset("select srno, Accid, Damount, Camount, AtBt from ldgr where vno = ? order by srno",
                                     {vno});
  QStringList lines;
  for (int r = 0; r < ld.recordCount(); ++r)
    lines << QStringLiteral("%1 %2 %3 %4%5").arg(ld.at(r, "srno").toString(), ld.at(r, "Accid").toString(),
                                                  Fmt2(ld.at(r, "Damount").toDouble()),
                                                  Fmt2(ld.at(r, "Camount").toDouble()), ld.at(r, "AtBt").toString());
  return lines;
}

class Purchase : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    Supplier("SUP01", "Kiran Steels");
    Supplier("SUP02", "Om Metals");
    PurchaseAccount("PURVAT", "VAT001", 4);
    PurchaseAccount("PURCST", "CST001", 4, "C");
    fixture::ChargeAccount("FRT001", "Freight");
    fixture::Product("P001", "Steel Rod", 100, 0);
    fixture::Product("P002", "Copper Wire", 40, 0);
  }

  // Two lines of net 1000 (P001 5 x 100, P002 12.5 x 40) from SUP01, bill dated 10/03/2024
  // and received 12/03/2024.
  InvoiceDocument Bill(const QString& account, double tax, double addAfter = 0, bool roundOff = false) {
    fixture::Line(trnno, 1, "P001", 5, 100, 0, 500);
    fixture::Line(trnno, 2, "P002", 12.5, 40, 0, 500);
    if (addAfter != 0) fixture::Charge(trnno, "FRT001", addAfter, "Add", "After Tax");
    InvoiceDocument doc;
    doc.kind = PurchaseKind();
    doc.trnno = trnno;
    doc.party = "SUP01";
    doc.partyName = "Kiran Steels";
    doc.salesAccount = account;
    doc.billNo = "KS/101";
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 10);
    doc.recDate = QDate(2024, 3, 12);
    doc.particulars = "Steel for March";
    doc.totals = InvoiceTotalsWithTax(1000, {0, addAfter}, tax, roundOff);
    return doc;
  }
  long long trnno = 7;
};
}  // namespace

// The purchase posting rule: the supplier is credited, the purchase account takes the cost
// (with the tax outside local VAT), added charges are debits from line 4, round-off last.
TEST_F(Purchase, PostsByThePurchaseTaxRule) {
  struct Case {
    const char* name;
    QString account;
    double tax, addAfter, linesTotalAdjust;
    bool roundOff;
    QStringList lines;
  } cases[] = {
      {"local VAT", "PURVAT", 40, 0, 0, false,
       {"1 SUP01 0.00 1040.00", "2 PURVAT 1000.00 0.00", "3 VAT001 40.00 0.00"}},
      {"central sales tax", "PURCST", 40, 0, 0, false, {"1 SUP01 0.00 1040.00", "2 PURCST 1040.00 0.00"}},
      {"added charge, local VAT", "PURVAT", 40, 50, 0, false,
       {"1 SUP01 0.00 1090.00", "2 PURVAT 1000.00 0.00", "3 VAT001 40.00 0.00", "4 FRT001 50.00 0.00A"}},
      {"added charge, central", "PURCST", 40, 50, 0, false,
       {"1 SUP01 0.00 1090.00", "2 PURCST 1040.00 0.00", "4 FRT001 50.00 0.00A"}},
      {"round-off", "PURCST", 40.40, 0, 0, true,
       {"1 SUP01 0.00 1040.00", "2 PURCST 1040.40 0.00", "4 RNDOFF 0.00 0.40"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gDb->exsql("delete from tempprod");
    gDb->exsql("delete from tempochrg");
    InvoiceDocument doc = Bill(c.account, c.tax, c.addAfter, c.roundOff);
    doc.billNo = QString::fromLatin1(c.name);
    const long long vno = SaveInvoice(doc);
    ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
    EXPECT_EQ(LedgerLines(vno), c.lines);
  }
}

// Every row a saved purchase leaves: received stock on the receive date, net rates with the
// tax in the cost outside local VAT, tax and form rows by the account's class.
TEST_F(Purchase, WritesEveryRowOfThePurchase) {
  fixture::Series("PS", "KS/101", "PURC");
  InvoiceDocument doc = Bill("PURCST", 18, 10);
  doc.seriesId = "PS";
  const long long vno = SaveInvoice(doc);
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();

  const Recordset mv = gDb->openrset("select * from masvoucher where vno = ?", {vno});
  EXPECT_EQ(mv.text("Vtype"), "PURC");
  EXPECT_EQ(mv.text("TrnDate"), "2024-03-10");
  EXPECT_EQ(mv.text("Accid"), "SUP01");
  const Recordset sp = gDb->openrset("select * from salepur where vno = ?", {vno});
  EXPECT_EQ(sp.text("SalesId"), "PURCST");
  EXPECT_EQ(sp.text("TrnDate"), "2024-03-10");
  EXPECT_EQ(sp.text("recdate"), "2024-03-12");
  EXPECT_DOUBLE_EQ(sp.number("netsale"), 1000);
  EXPECT_DOUBLE_EQ(sp.number("salesamt"), 1000);
  EXPECT_DOUBLE_EQ(sp.number("salestax"), 18);
  EXPECT_DOUBLE_EQ(sp.number("billamt"), 1028);
  EXPECT_TRUE(sp.value("invtype").isNull());
  EXPECT_EQ(fixture::Count("salestax"), 0) << "central sales tax writes no tax row";
  EXPECT_EQ(Scalar("select form || '/' || billamt || '/' || billno || '/' || vtype || '/' || accid from openf "
                   "where vno = ?", {vno}).toString(),
            "C/1000.0/KS/101/PURC/SUP01");

  const Recordset st = gDb->openrset("select * from invstk where vno = ? order by srno", {vno});
  ASSERT_EQ(st.recordCount(), 2);
  EXPECT_EQ(st.at(0, "IssRec").toString(), "R");
  EXPECT_EQ(st.at(0, "trndate").toString(), "2024-03-12");
  EXPECT_NEAR(st.at(0, "netrate").toDouble(), 101.8, 1e-9);  // 100 spread over 1018 / 1000
  EXPECT_NEAR(st.at(1, "netrate").toDouble(), 40.72, 1e-9);
  EXPECT_EQ(LedgerLines(vno), QStringList({"1 SUP01 0.00 1028.00", "2 PURCST 1018.00 0.00", "4 FRT001 10.00 0.00A"}));
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'PS'").toString(), "KS/102");
  EXPECT_DOUBLE_EQ(ProductStock("P001"), 5);

  // Local VAT: the tax row is written and the net rate leaves the tax out.
  ++trnno;
  InvoiceDocument vat = Bill("PURVAT", 40);
  vat.billNo = "KS/102";
  const long long vno2 = SaveInvoice(vat);
  ASSERT_NE(vno2, 0);
  EXPECT_EQ(Scalar("select amount || '/' || salestax || '/' || salesid from salestax where vno = ?", {vno2}).toString(),
            "1000.0/40.0/PURVAT");
  EXPECT_NEAR(Scalar("select netrate from invstk where vno = ? and srno = 1", {vno2}).toDouble(), 100, 1e-9);
}

// A supplier's bill number may repeat only for another supplier, also against a service purchase.
TEST_F(Purchase, DuplicateBillNumberIsPerSupplier) {
  ASSERT_NE(SaveInvoice(Bill("PURVAT", 40)), 0);
  ++trnno;
  InvoiceDocument again = Bill("PURVAT", 40);
  messages().clear();
  const auto focus = ValidateInvoice(again);
  ASSERT_TRUE(focus.has_value());
  EXPECT_EQ(*focus, "txtSale(0)");
  EXPECT_EQ(messages().last(), "Duplicate Billno Entered");

  again.party = "SUP02";
  again.partyName = "Om Metals";
  EXPECT_FALSE(ValidateInvoice(again).has_value());

  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('PURCSV', 'SV/1', '2024-03-01', 'SUP02', 'X')");
  gDb->exsql("insert into salepur (vno, billno, accid) values (?, 'SV/1', 'SUP02')", {gDb->lastInsertId()});
  again.billNo = "SV/1";
  EXPECT_TRUE(ValidateInvoice(again).has_value());

  // No credit limit on a purchase; the empty boxes name the supplier and the purchase account.
  again.billNo = "OM/1";
  EXPECT_FALSE(ValidateInvoice(again).has_value());
  again.partyName.clear();
  messages().clear();
  messages().expect(QStringLiteral("Supplier Not Entered "));
  ValidateInvoice(again);
  EXPECT_EQ(messages().last(), "Supplier Not Entered ");
  again.partyName = "Om Metals";
  again.salesAccount.clear();
  messages().expect(QStringLiteral("Purchase A/C Not Entered "));
  ValidateInvoice(again);
  EXPECT_EQ(messages().last(), "Purchase A/C Not Entered ");
}

// Stock received by a purchase must go again when the purchase is deleted, all in one step.
TEST_F(Purchase, DeletionLowersStockAgain) {
  const long long vno = SaveInvoice(Bill("PURVAT", 40));
  ASSERT_NE(vno, 0);
  EXPECT_DOUBLE_EQ(ProductStock("P002"), 12.5);
  messages().clear();
  ASSERT_TRUE(DeletePurchase(vno));
  EXPECT_EQ(messages().last(), "Deleted");
  EXPECT_DOUBLE_EQ(ProductStock("P002"), 0);
  for (const char* t : {"salepur", "salestax", "purotchrg", "ldgr", "invstk"})
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from %1 where vno = ?").arg(t), {vno}).toInt(), 0) << t;

  // A failed statement leaves the purchase whole.
  ++trnno;
  const long long kept = SaveInvoice(Bill("PURVAT", 40));
  messages().clear();
  BreakWrites("ldgr", "delete");
  EXPECT_FALSE(DeletePurchase(kept));
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again"));
  EXPECT_DOUBLE_EQ(ProductStock("P002"), 12.5);
  EXPECT_EQ(Scalar("select count(*) from salepur where vno = ?", {kept}).toInt(), 1);
}

// A paid purchase cannot be deleted: the payment would settle a bill that no longer exists.
TEST_F(Purchase, PaidPurchaseIsNotDeleted) {
  const long long vno = SaveInvoice(Bill("PURVAT", 40));
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('PAYMENT', 'P1', '2024-03-14', 'SUP01', 'X')");
  gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (?, 1, ?, 100, 'SUP01')",
             {gDb->lastInsertId(), vno});
  messages().clear();
  messages().expect(QStringLiteral("Payment received Against this Invoice, Modification not Possible"));
  EXPECT_FALSE(DeletePurchase(vno));
  EXPECT_EQ(messages().last(), "Payment received Against this Invoice, Modification not Possible");
  EXPECT_EQ(Scalar("select count(*) from salepur where vno = ?", {vno}).toInt(), 1);
}

// A challan taken over keeps its date and lines, leaves the challan list, and comes back whole
// when the purchase is deleted; another supplier's challan of the same number stays put.
TEST_F(Purchase, ChallanIsTakenOverAndGivenBack) {
  const long long ch = Challan("SUP01", "DC/5", QDate(2024, 3, 5), {{"P001", 2, 95}, {"P002", 3, 41}, {"P001", 1, 95}});
  const long long other = Challan("SUP02", "DC/5", QDate(2024, 3, 6), {{"P002", 9, 40}});
  Recordset list = PurchaseChallans("SUP01");
  ASSERT_EQ(list.recordCount(), 1);
  EXPECT_EQ(list.text("billno"), "DC/5");

  ImportPurchaseChallans(trnno, {{1, ch}});
  const Recordset lines = gDb->openrset("select * from tempprod where trnno = ? order by rowid", {trnno});
  ASSERT_EQ(lines.recordCount(), 3);
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(lines.at(r, "srno").toInt(), 1);
    EXPECT_EQ(lines.at(r, "VnoCh").toLongLong(), ch);
  }
  EXPECT_DOUBLE_EQ(lines.at(1, "Total").toDouble(), 123);
  fixture::Line(trnno, 2, "P002", 1, 40, 0, 40);  // a typed line

  InvoiceDocument doc;
  doc.kind = PurchaseKind();
  doc.trnno = trnno;
  doc.party = "SUP01";
  doc.partyName = "Kiran Steels";
  doc.salesAccount = "PURCST";
  doc.billNo = "KS/9";
  doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 10);
  doc.recDate = QDate(2024, 3, 12);
  doc.totals = InvoiceTotalsWithTax(448, {}, 0, false);
  const long long vno = SaveInvoice(doc);
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Scalar("select count(*) from invstk where vno = ?", {ch}).toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from invstk where vno = ?", {other}).toInt(), 1);
  EXPECT_EQ(Scalar("select group_concat(trndate, ',') from (select trndate from invstk where vno = ? order by rowid)",
                   {vno}).toString(),
            "2024-03-05,2024-03-05,2024-03-05,2024-03-12");
  EXPECT_EQ(PurchaseChallans("SUP01").recordCount(), 0);
  EXPECT_DOUBLE_EQ(ProductStock("P001"), 3);

  ASSERT_TRUE(DeletePurchase(vno));
  EXPECT_EQ(Scalar("select count(*) from invstk where vno = ?", {ch}).toInt(), 3);
  EXPECT_EQ(PurchaseChallans("SUP01").recordCount(), 1);
  EXPECT_DOUBLE_EQ(ProductStock("P002"), 12);
}

// Reopening must reproduce the stored figures, so saving a reloaded purchase unchanged
// writes the same amounts, and its challan lines keep their challan.
TEST_F(Purchase, ReloadReproducesTheStoredPurchase) {
  fixture::Line(trnno, 3, "P002", 3, 33.335, 1.5, LineAmount(3, 33.335, 1.5, 1), 1);
  InvoiceDocument doc = Bill("PURVAT", 40, 50);
  const long long vno = SaveInvoice(doc);
  ASSERT_NE(vno, 0);
  const long long screen = 99;
  LoadPurchaseRows(vno, screen);
  const Recordset a = gDb->openrset("select srno, Total from tempprod where trnno = ? order by srno", {trnno});
  const Recordset b = gDb->openrset("select srno, Total from tempprod where trnno = ? order by srno", {screen});
  ASSERT_EQ(b.recordCount(), 3);
  for (int r = 0; r < 3; ++r) EXPECT_DOUBLE_EQ(b.at(r, "Total").toDouble(), a.at(r, "Total").toDouble()) << r;
  EXPECT_EQ(Scalar("select accid || ':' || amt || ':' || amttype || ':' || atbt from tempochrg where trnno = ?",
                   {screen}).toString(),
            "FRT001:50.0:Add:After Tax");
}

// A modified purchase keeps its challan lines tied to their challan and dated as the challan;
// a save that fails gives the challan's stock back untouched.
TEST_F(Purchase, ModifyKeepsChallanLinesAndFailedSaveKeepsChallan) {
  const long long ch = Challan("SUP01", "DC/7", QDate(2024, 3, 5), {{"P001", 2, 95}});
  ImportPurchaseChallans(trnno, {{1, ch}});
  InvoiceDocument doc = Bill("PURVAT", 0);
  doc.totals = InvoiceTotalsWithTax(1190, {}, 0, false);

  messages().clear();

  BreakWrites("ldgr");
  EXPECT_EQ(SaveInvoice(doc), 0);
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again"));
  EXPECT_EQ(Scalar("select count(*) from invstk where vno = ?", {ch}).toInt(), 1);
  gDb->exsql("drop trigger break_ldgr_insert");

  const long long first = SaveInvoice(doc);
  ASSERT_NE(first, 0);
  const long long screen = 42;
  LoadPurchaseRows(first, screen);
  gMode = "M";
  doc.mode = "M";
  doc.openVno = first;
  doc.openBillNo = doc.billNo;
  doc.trnno = screen;
  const long long second = SaveInvoice(doc);
  ASSERT_NE(second, 0);
  EXPECT_EQ(Scalar("select count(*) from invstk where vno = ?", {first}).toInt(), 0);
  EXPECT_EQ(Scalar("select VnoCh || '/' || trndate from invstk where vno = ? and prodid = 'P001' and qty = 2", {second})
                .toString(),
            QStringLiteral("%1/2024-03-05").arg(ch));
  ASSERT_TRUE(DeletePurchase(second));
  EXPECT_EQ(Scalar("select count(*) from invstk where vno = ?", {ch}).toInt(), 1) << "the challan gets its line back";
}

// Goods bought are received, not made: a purchase must not issue a product's raw materials
// as a sale of a manufacturing edition does.
TEST_F(Purchase, ReceivesNoMaterialIssues) {
  struct Restore {
    QString edition = gEdition;
    ~Restore() { gEdition = edition; }
  } restore;
  gEdition = "HOLBRIN";
  gDb->exsql("insert into proddets (prodid, prodid2, ppcsqty) values ('P001', 'P002', 2)");
  const long long vno = SaveInvoice(Bill("PURVAT", 40));
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Scalar("select count(*) from invstk where vno = ?", {vno}).toInt(), 2);
  EXPECT_DOUBLE_EQ(ProductStock("P002"), 12.5);
}
