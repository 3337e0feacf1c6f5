// The pharmacy purchase and credit note on a real company file: their ledger by the account's
// tax class, the stock lines with batch columns and net cost, the batches they receive, the
// product prices, modification, deletion and the credit note's own rules.
#include <gtest/gtest.h>

#include "invoicing/core/invoiceposting.h"
#include "pharmacy/core/pharmapurchase.h"
#include "pharmafixture.h"
#include "testenv.h"

namespace {
using namespace pharmafixture;
using namespace pharmacy;

class PharmaPurchaseTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    Product("P1", "Amoxil", 4);
    Product("P2", "Crocin", 12.5, "T", 1, 10);
    Product("P3", "Gauze", 0, "F");
    account("SUP01", "Medi Distributors", "BL023");
    account("SUP02", "Care Pharma", "BL023");
    account("CUS01", "City Clinic", "BA025");
    account("FRT", "Freight", "PE01");
    taxAccount("PURVAT", "TE02", "VAT001", 4);
    taxAccount("PURCST", "TE02", "CST", 4);
    taxAccount("PURNONE", "TE02", "", 0);
    taxAccount("SALVAT", "TI01", "VAT", 12.5);
    taxAccount("SALVAT1", "TI01", "VAT001", 12.5);
  }
  static void account(const char* id, const char* name, const char* group) {
    gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid) values (?, ?, ?)"), {id, name, group});
  }
  static void taxAccount(const char* id, const char* group, const char* stcd, double st) {
    gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid, stcd, st) values (?, ?, ?, ?, ?)"),
               {id, id, group, QString::fromLatin1(stcd), st});
  }

  // The voucher on the screen's current lines: its figures as the screen shows them.
  PharmaPurchase voucher(const InvoiceKind& kind, const QString& party, const QString& account, const QString& billNo,
                         bool roundOff = false) {
    PharmaPurchase p;
    p.doc.kind = kind;
    p.doc.trnno = trnno;
    p.doc.party = party;
    p.doc.partyName = party;
    p.doc.salesAccount = account;
    p.doc.billNo = billNo;
    p.doc.trnDate = p.doc.dueDate = p.doc.grDate = p.doc.chDate = p.doc.ordDate = QDate(2024, 3, 10);
    p.doc.recDate = QDate(2024, 3, 12);
    p.doc.particulars = QStringLiteral("March stock");
    const Recordset ch = gDb->openrset(
        QStringLiteral("select amt, amttype, atbt from tempochrg where trnno = ? and partname = ?"), {trnno, gMachine});
    std::vector<PharmaCharge> charges;
    for (int r = 0; r < ch.recordCount(); ++r)
      charges.push_back({ch.at(r, "amt").toDouble(), ch.at(r, "amttype").toString() == QLatin1String("Add"),
                         ch.at(r, "atbt").toString().startsWith(QLatin1Char('A'))});
    const PurchaseFigures f = ComputePurchaseFigures(PurchaseLines(trnno), PharmaChargeTotals(charges), roundOff);
    p.doc.totals = f.totals;
    p.buckets = f.buckets;
    p.updatePrices = kind.vtype == QLatin1String("PURC");
    return p;
  }
  void newLines() {
    ++trnno;
    srno = 0;
  }
  void line(const BatchLine& l) { Receiving(trnno, ++srno, l); }
  void charge(double amt, const char* type, const char* atbt) {
    gDb->exsql(QStringLiteral("insert into tempochrg (trnno, partname, accid, accname, amt, amttype, atbt, damount) "
                              "values (?, ?, 'FRT', 'Freight', ?, ?, ?, 0)"),
               {trnno, gMachine, amt, type, atbt});
  }
  // Reloads saved voucher `vno` into fresh scratch rows, as the screen does for a modification.
  void reload(long long vno) {
    newLines();
    SaveTransaction load(*gDb);
    LoadPharmaPurchase(vno, trnno);
    ASSERT_TRUE(load.commit());
  }

  long long trnno = 100;
  int srno = 0;
};

// Guards the purchase's posting and tax rows by its account's tax class: local VAT has its
// tax line and salestax row and a net cost without tax; otherwise the tax is in the cost;
// charges after tax and the round-off post once each and the ledger balances.
TEST_F(PharmaPurchaseTest, LedgerAndTaxRowsFollowTheAccountTaxClass) {
  struct Case {
    const char* name;
    const char* account;
    bool lessCharge, roundOff;
    QStringList ledger;
    long long taxRows;
    double netRateP1;
  } cases[] = {
      {"VAT001 is local VAT", "PURVAT", false, false,
       {"1 SUP01 0.00 632.50", "2 PURVAT 600.00 0.00", "3 VAT001 32.50 0.00"}, 1, 50},
      {"central tax in the cost", "PURCST", false, false, {"1 SUP01 0.00 632.50", "2 PURCST 632.50 0.00"}, 0, 52.71},
      {"no tax class", "PURNONE", false, false, {"1 SUP01 0.00 632.50", "2 PURNONE 632.50 0.00"}, 0, 52.71},
      {"less charge and round-off", "PURVAT", true, true,
       {"1 SUP01 0.00 582.00", "2 PURVAT 600.00 0.00", "3 VAT001 32.50 0.00", "4 FRT 0.00 50.00",
        "5 RNDOFF 0.00 0.50"},
       1, 50},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newLines();
    line({"P1", 10, 50, "B1", 60});
    line({"P2", 4, 25, "C1", 30});
    if (c.lessCharge) charge(50, "Less", "After Tax");
    const long long vno = SavePharmaPurchase(voucher(PurchaseVoucherKind(), "SUP01", c.account,
                                                     QStringLiteral("INV/%1").arg(++n), c.roundOff));
    ASSERT_GT(vno, 0);
    EXPECT_EQ(LedgerLines(vno), c.ledger);
    EXPECT_EQ(Count("select count(*) from salestax where vno = ?", {vno}), c.taxRows);
    EXPECT_DOUBLE_EQ(gDb->scalar("select netrate from invstk where vno = ? and prodid = 'P1'", {vno}).toDouble(),
                     c.netRateP1);
    EXPECT_EQ(gDb->scalar("select billamt from salepur where vno = ?", {vno}).toDouble(),
              c.roundOff ? 582.0 : 632.5);
  }
}

// Guards what a purchase stores beyond the ledger: the VAT buckets, each stock line's batch
// columns, the batches with the free quantity, and the product's prices from its last line.
TEST_F(PharmaPurchaseTest, SaveStoresBucketsBatchLinesBatchesAndLastPrices) {
  newLines();
  line({"P1", 100, 9, "B1", 12, 10, 0, "03-2026", 9.5, 0.4, 11, 15, 5});
  line({"P2", 20, 10, "C1", 14, 0, 2, "04-2026", 10, 0, 12, 16});
  line({"P3", 5, 4, "G1", 6});
  line({"P1", 50, 9.2, "B2", 13, 0, 0, "05-2026", 9.8, 0.5, 11.5, 15.5, 2});
  const PharmaPurchase p = voucher(PurchaseVoucherKind(), "SUP01", "PURVAT", "B-7");
  const long long vno = SavePharmaPurchase(p);
  ASSERT_GT(vno, 0);

  // P2's scheme (1 free on 10) prices its scheme units at 10 x 10 / 11.
  const Recordset sp = gDb->openrset("select Vat4, VatTax4, Vat125, Vattax125, Vatfree, netsale from salepur where vno = ?",
                                     {vno});
  EXPECT_DOUBLE_EQ(sp.value("Vat4").toDouble(), 1360);
  EXPECT_DOUBLE_EQ(sp.value("VatTax4").toDouble(), 54.40);
  EXPECT_DOUBLE_EQ(sp.value("Vat125").toDouble(), 181.82);
  EXPECT_DOUBLE_EQ(sp.value("Vattax125").toDouble(), 22.73);
  EXPECT_DOUBLE_EQ(sp.value("Vatfree").toDouble(), 20);
  EXPECT_DOUBLE_EQ(sp.value("netsale").toDouble(), 1561.82);

  const Recordset ln = gDb->openrset(
      "select batchno, expdate, costpr, eduty, salepr, wsalepr, freeqty, mrp, fsch, IssRec, trndate from invstk "
      "where vno = ? and srno = 1",
      {vno});
  EXPECT_EQ(ln.value("batchno").toString(), QStringLiteral("B1"));
  EXPECT_EQ(ln.value("expdate").toString(), QStringLiteral("03-2026"));
  EXPECT_DOUBLE_EQ(ln.value("costpr").toDouble(), 9.5);
  EXPECT_DOUBLE_EQ(ln.value("eduty").toDouble(), 0.4);
  EXPECT_DOUBLE_EQ(ln.value("salepr").toDouble(), 12);
  EXPECT_DOUBLE_EQ(ln.value("wsalepr").toDouble(), 11);
  EXPECT_DOUBLE_EQ(ln.value("freeqty").toDouble(), 10);
  EXPECT_DOUBLE_EQ(ln.value("mrp").toDouble(), 15);
  EXPECT_EQ(ln.value("IssRec").toString(), QStringLiteral("R"));
  EXPECT_EQ(ln.value("trndate").toString(), QStringLiteral("2024-03-12"));

  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 110);
  EXPECT_DOUBLE_EQ(Balance("P1", "B2", 13), 50);
  EXPECT_DOUBLE_EQ(Balance("P3", "G1", 6), 5);

  // The last line of P1 sets its prices; the scheme of the line comes from the product.
  const Recordset pr = gDb->openrset("select pr, price, wsp, mrp, excise, pdis, free, freeon from Products where prodid = 'P1'");
  EXPECT_DOUBLE_EQ(pr.value("pr").toDouble(), 9.8);
  EXPECT_DOUBLE_EQ(pr.value("price").toDouble(), 13);
  EXPECT_DOUBLE_EQ(pr.value("wsp").toDouble(), 11.5);
  EXPECT_DOUBLE_EQ(pr.value("mrp").toDouble(), 15.5);
  EXPECT_DOUBLE_EQ(pr.value("excise").toDouble(), 0.5);
  EXPECT_DOUBLE_EQ(pr.value("pdis").toDouble(), 2);
}

// Guards the net cost against a bill whose purchase amount is 0 (no division by zero): the
// lines still save, with a net rate of 0.
TEST_F(PharmaPurchaseTest, NetRateIsZeroWithoutPurchaseAmount) {
  EXPECT_DOUBLE_EQ(NetRate(10, 100, 0), 0);
  EXPECT_DOUBLE_EQ(NetRate(50, 632.5, 600), 52.71);
  newLines();
  line({"P1", 10, 5, "B1", 6, 0, 10});  // a scheme worth the whole line
  charge(20, "Add", "After Tax");
  const PharmaPurchase p = voucher(PurchaseVoucherKind(), "SUP01", "PURCST", "Z-1");
  ASSERT_DOUBLE_EQ(p.doc.totals.netSales, 0);
  ASSERT_DOUBLE_EQ(p.doc.totals.bill, 20);
  const long long vno = SavePharmaPurchase(p);
  ASSERT_GT(vno, 0);
  EXPECT_DOUBLE_EQ(gDb->scalar("select netrate from invstk where vno = ?", {vno}).toDouble(), 0);
}

// Guards the batch balance through a purchase, its modification, a credit note and the
// deletions: a modified voucher's old receipts leave their batches before the new ones come
// in, and each deletion takes its receipts out again.
TEST_F(PharmaPurchaseTest, BatchBalanceThroughModifyCreditNoteAndDeletions) {
  newLines();
  line({"P1", 100, 9, "B1", 12, 10});
  const long long purchase = SavePharmaPurchase(voucher(PurchaseVoucherKind(), "SUP01", "PURVAT", "P-1"));
  ASSERT_GT(purchase, 0);
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 110);

  reload(purchase);
  EXPECT_EQ(gDb->scalar("select printf('%s/%s/%g', chno, mtpt, cessval) from tempprod where trnno = ?", {trnno}).toString(),
            QStringLiteral("B1/12-2027/10"));
  gDb->exsql("update tempprod set qty = 80 where trnno = ?", {trnno});
  PharmaPurchase changed = voucher(PurchaseVoucherKind(), "SUP01", "PURVAT", "P-1");
  changed.doc.mode = QStringLiteral("M");
  changed.doc.openVno = purchase;
  changed.doc.openBillNo = QStringLiteral("P-1");
  const long long modified = SavePharmaPurchase(changed);
  ASSERT_GT(modified, purchase);
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 90);
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {purchase}), 0);

  newLines();
  line({"P1", 5, 9, "B1", 12});
  const long long note = SavePharmaPurchase(voucher(CreditNoteKind(), "CUS01", "SALVAT", "CN-1"));
  ASSERT_GT(note, 0);
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 95);

  ASSERT_TRUE(DeletePharmaPurchase(note));
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 90);
  ASSERT_TRUE(DeletePharmaPurchase(modified));
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 0);
  EXPECT_EQ(Count("select count(*) from invstk where vno in (?, ?)", {note, modified}), 0);
}

// Guards all-or-nothing: a deletion or a modification that fails part way leaves the batches
// and the voucher exactly as they were.
TEST_F(PharmaPurchaseTest, FailedDeletionOrModificationChangesNoBatch) {
  newLines();
  line({"P1", 100, 9, "B1", 12});
  const long long vno = SavePharmaPurchase(voucher(PurchaseVoucherKind(), "SUP01", "PURVAT", "P-1"));
  ASSERT_GT(vno, 0);

  gDb->exsql("create trigger nodelete before delete on salepur begin select raise(abort, 'locked'); end");
  messages().expect("Could Not Save");
  messages().expect("Data Error, Please Save Again");
  EXPECT_FALSE(DeletePharmaPurchase(vno));
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 100);

  reload(vno);
  gDb->exsql("update tempprod set qty = 40 where trnno = ?", {trnno});
  messages().expect("Could Not Save");
  messages().expect("Data Error, Please Save Again");
  PharmaPurchase changed = voucher(PurchaseVoucherKind(), "SUP01", "PURVAT", "P-1");
  changed.doc.mode = QStringLiteral("M");
  changed.doc.openVno = vno;
  changed.doc.openBillNo = QStringLiteral("P-1");
  EXPECT_EQ(SavePharmaPurchase(changed), 0);
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 12), 100);
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {vno}), 1);
  EXPECT_FALSE(messages().shown().empty());
}

// Guards the credit note's own rules: only "VAT" is local VAT (VAT001 keeps the tax inside
// the sales account's debit and writes no salestax row), the customer is credited, the
// products' prices stay, and a bill number repeats only for another customer.
TEST_F(PharmaPurchaseTest, CreditNoteTaxClassPricesAndDuplicates) {
  struct Case {
    const char* name;
    const char* account;
    QStringList ledger;
    long long taxRows;
  } cases[] = {
      {"VAT", "SALVAT", {"1 CUS01 0.00 520.00", "2 SALVAT 500.00 0.00", "3 VAT 20.00 0.00"}, 1},
      {"VAT001 is not local here", "SALVAT1", {"1 CUS01 0.00 520.00", "2 SALVAT1 520.00 0.00"}, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    newLines();
    line({"P1", 10, 50, "B1", 60, 0, 0, "01-2027", 45, 0, 55, 70});
    const long long vno =
        SavePharmaPurchase(voucher(CreditNoteKind(), "CUS01", c.account, QStringLiteral("CN-%1").arg(++n)));
    ASSERT_GT(vno, 0);
    EXPECT_EQ(LedgerLines(vno), c.ledger);
    EXPECT_EQ(Count("select count(*) from salestax where vno = ?", {vno}), c.taxRows);
    EXPECT_EQ(gDb->scalar("select Vtype from masvoucher where vno = ?", {vno}).toString(), QStringLiteral("CREDIT"));
  }
  EXPECT_DOUBLE_EQ(Balance("P1", "B1", 60), 20);
  EXPECT_DOUBLE_EQ(gDb->scalar("select pr + price + mrp from Products where prodid = 'P1'").toDouble(), 3);

  newLines();
  line({"P1", 1, 50, "B1", 60});
  PharmaPurchase again = voucher(CreditNoteKind(), "CUS01", "SALVAT", "CN-1");
  EXPECT_TRUE(ValidateInvoice(again.doc).has_value());
  EXPECT_EQ(messages().last(), QStringLiteral("Duplicate Billno Entered"));
  account("CUS02", "Lake Hospital", "BA025");
  PharmaPurchase other = voucher(CreditNoteKind(), "CUS02", "SALVAT", "CN-1");
  EXPECT_FALSE(ValidateInvoice(other.doc).has_value());
}

// Guards the credit note's tax choice: the account's rate in new mode or once the taxable
// amount or the account changed from the loaded note; the lines' VAT otherwise.
TEST(CreditNoteTax, AccountRateOnlyForNewOrChangedNotes) {
  struct Case {
    bool newNote;
    double taxable, loadedTaxable;
    const char *account, *loadedAccount;
    bool accountRate;
  } cases[] = {
      {true, 200, 0, "SALVAT", "", true},
      {false, 200, 200, "SALVAT", "SALVAT", false},
      {false, 200, 200, "salvat", "SALVAT", false},
      {false, 200.004, 200, "SALVAT", "SALVAT", false},
      {false, 210, 200, "SALVAT", "SALVAT", true},
      {false, 200, 200, "SAL2", "SALVAT", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CreditNoteAtAccountRate(c.newNote, c.taxable, c.loadedTaxable, QString::fromLatin1(c.account),
                                      QString::fromLatin1(c.loadedAccount)),
              c.accountRate)
        << c.taxable << " " << c.account;
}

}  // namespace
