// Credit and debit notes: the posting of both kinds, the adjustment against open bills, the
// save with its settlements, modify and delete, and the printed note.
#include <gtest/gtest.h>

#include <QDir>

#include "../masters/screentest.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "invoicefixture.h"
#include "invoicing/core/invoiceposting.h"
#include "invoicing/core/notekind.h"
#include "invoicing/noteprint.h"
#include "report/reportengine.h"
#include "testenv.h"

namespace {
double Sum(const std::vector<LedgerRow>& rows) {
  double total = 0;
  for (const LedgerRow& r : rows) total += r.amount;
  return Round(total, 2);
}

double Amount(const std::vector<LedgerRow>& rows, const QString& accid) {
  for (const LedgerRow& r : rows)
    if (r.accid == accid) return r.amount;
  return 0;
}
}  // namespace

// A note posted the wrong way round (or its tax forgotten) unbalances the books.
TEST(NotePosting, BothKindsPostBalancedWithTheirSign) {
  struct Case {
    const char* name;
    const char* kind;
    bool taxInCost;
    double tax, bill;
    bool roundOff;
    double party, account, taxLine, roundOffLine;
  };
  const Case cases[] = {
      {"credit note", "CREDIT", false, 25, 225, false, -225, 200, 25, 0},
      {"debit note, VAT class", "DEBIT", false, 25, 225, false, 225, -200, -25, 0},
      {"debit note, tax in the goods' cost", "DEBIT", true, 25, 225, false, 225, -225, 0, 0},
      {"credit note rounded down", "CREDIT", false, 0, 100.40, true, -100, 100.40, 0, -0.40},
      {"debit note rounded down", "DEBIT", false, 0, 100.40, true, 100, -100.40, 0, 0.40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const InvoiceKind kind = NoteKind(QString::fromLatin1(c.kind));
    InvoicePostingInput in;
    in.sign = kind.sign;
    in.party = "PARTY1";
    in.salesAccount = "ACC001";
    in.taxAccount = "VAT001";
    in.taxInCost = c.taxInCost;
    in.totals = InvoiceTotalsWithTax(c.bill - c.tax, {}, c.tax, c.roundOff);
    const auto rows = BuildInvoicePosting(in, kind.requireTaxAccount);
    ASSERT_TRUE(rows.has_value());
    EXPECT_DOUBLE_EQ(Sum(*rows), 0);
    EXPECT_DOUBLE_EQ(Amount(*rows, "PARTY1"), c.party);
    EXPECT_DOUBLE_EQ(Round(Amount(*rows, "ACC001"), 2), c.account);
    EXPECT_DOUBLE_EQ(Amount(*rows, "VAT001"), c.taxLine);
    EXPECT_DOUBLE_EQ(Round(Amount(*rows, "RNDOFF"), 2), c.roundOffLine);
  }
}

// A credit note with tax on a sales account without a tax account would post an unbalanced
// or tax-less voucher; a debit note never needs one.
TEST(NotePosting, CreditNoteWithTaxNeedsATaxAccount) {
  InvoicePostingInput in;
  in.party = "PARTY1";
  in.salesAccount = "ACC001";
  in.totals = InvoiceTotalsWithTax(200, {}, 25, false);
  in.sign = NoteKind("CREDIT").sign;
  EXPECT_FALSE(BuildInvoicePosting(in, NoteKind("CREDIT").requireTaxAccount).has_value());
  in.sign = NoteKind("DEBIT").sign;
  in.taxInCost = true;
  EXPECT_TRUE(BuildInvoicePosting(in, NoteKind("DEBIT").requireTaxAccount).has_value());
}

namespace {
class NoteTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    fixture::Party("CUST01", "Ravi Traders", 100000);
    gDb->exsql("insert into accmst (accid, AcName, CAT, grpid) values ('SUPP01', 'Mehta Supplies', 'B', 'BL023')");
    fixture::Product("P001", "Steel Rod", 100);
    fixture::Series("CN1", "CN001", "CN");
    fixture::Series("DN1", "DN001", "DN");
  }

  // A stored bill of `amount` for `party`, as an invoice's party line leaves it.
  long long Bill(const QString& vtype, const QString& billNo, const QString& party, double amount,
                 const QString& date = "2024-02-01") {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values (?, ?, ?, ?, 'X')",
               {vtype, billNo, date, party});
    const long long vno = gDb->lastInsertId();
    const bool debit = vtype != "PURC";
    gDb->exsql("insert into ldgr (vno, srno, Accid, Damount, Camount, TrnDate) values (?, 1, ?, ?, ?, ?)",
               {vno, party, debit ? amount : 0.0, debit ? 0.0 : amount, date});
    return vno;
  }

  // A note of one line, 2 units at `rate`, on `account` (tax at the account's rate).
  InvoiceDocument Note(const QString& kind, const QString& party, const QString& account, double rate = 100,
                       const QString& number = "CN001") {
    trnno++;
    fixture::Line(trnno, 1, "P001", 2, rate, 0, 2 * rate);
    InvoiceDocument doc;
    doc.kind = NoteKind(kind);
    doc.trnno = trnno;
    doc.party = party;
    doc.partyName = party;
    doc.salesAccount = account;
    doc.billNo = number;
    doc.seriesId = IsCreditNote(kind) ? "CN1" : "DN1";
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 15);
    doc.particulars = "Bill No. " + number;
    const double taxRate = Val(gDb->scalar("select st from accmst where accid = ?", {account}));
    doc.totals = ComputeInvoiceTotals(2 * rate, {}, taxRate, false);
    return doc;
  }

  double OpenAmount(long long billVno, const QString& billType = "SALE") {
    const Recordset rs = BillsRs(billType, "CUST01", 0, BillTypes::Exact);
    for (int r = 0; r < rs.recordCount(); ++r)
      if (rs.at(r, "vno").toLongLong() == billVno) return Round(Val(rs.at(r, "openamt")), 2);
    return -1;
  }

  long long trnno = 40;
};
}  // namespace

// The note amount must go to the ticked bills in the order of ticking, never more than a
// bill's open amount, and give back exactly what a bill took when it is unticked.
TEST_F(NoteTest, AdjustmentSpreadsTheNoteOverTwoBillsInTickOrder) {
  Bill("SALE", "B300", "CUST01", 300, "2024-01-10");
  Bill("SALE", "B400", "CUST01", 400, "2024-01-20");
  struct Order {
    int first, second;
    double firstTaken, secondTaken;
  };
  for (const Order& o : {Order{0, 1, 300, 200}, Order{1, 0, 400, 100}}) {
    NoteAdjustment adjust;
    adjust.list("CREDIT", "CUST01", 0);
    ASSERT_EQ(adjust.bills().size(), 2u);
    EXPECT_EQ(adjust.bills()[0].billNo, "B300");
    adjust.reset(500);
    EXPECT_TRUE(adjust.tick(o.first));
    EXPECT_TRUE(adjust.tick(o.second));
    EXPECT_DOUBLE_EQ(adjust.bills()[o.first].taken, o.firstTaken);
    EXPECT_DOUBLE_EQ(adjust.bills()[o.second].taken, o.secondTaken);
    EXPECT_DOUBLE_EQ(adjust.left(), 0);
    adjust.untick(o.first);
    EXPECT_DOUBLE_EQ(adjust.left(), o.firstTaken);
    EXPECT_EQ(adjust.describe("Bill No. CN001"),
              "Bill No. CN001  Agst Bill No. " + adjust.bills()[o.second].billNo);
  }
}

// Ticking with nothing left, or a list of the wrong bill kind, would settle bills twice or
// settle a supplier's bill with a customer's note.
TEST_F(NoteTest, NothingLeftAndBillKindsAndFullySettledBills) {
  const long long sale = Bill("SALE", "B300", "CUST01", 300);
  Bill("PURC", "P100", "CUST01", 100);
  const long long settled = Bill("SALE", "B050", "CUST01", 50);
  gDb->exsql("insert into masvoucher (Vtype, partname) values ('RECEIPT', 'X')");
  const long long receipt = gDb->lastInsertId();
  gDb->exsql("insert into accrp (vno1, vno2, SrNo, aamt, accid) values (?, ?, 1, 50, 'CUST01')", {receipt, settled});
  gDb->exsql("insert into accrp (vno1, vno2, SrNo, aamt, accid) values (?, ?, 2, 100, 'CUST01')", {receipt, sale});

  NoteAdjustment credit;
  credit.list("CREDIT", "CUST01", 0);
  ASSERT_EQ(credit.bills().size(), 1u);  // the settled bill and the purchase bill are not offered
  EXPECT_DOUBLE_EQ(credit.bills()[0].open, 200);
  credit.reset(150);
  EXPECT_TRUE(credit.tick(0));
  EXPECT_DOUBLE_EQ(credit.bills()[0].taken, 150);

  NoteAdjustment debit;
  debit.list("DEBIT", "CUST01", 0);
  ASSERT_EQ(debit.bills().size(), 1u);
  EXPECT_EQ(debit.bills()[0].billNo, "P100");
  // Lines entered before the party: the list was empty, so nothing is left to give.
  EXPECT_FALSE(debit.tick(0));
  EXPECT_EQ(messages().last(), kNothingToAdjust);
  EXPECT_FALSE(debit.bills()[0].ticked);
  EXPECT_EQ(debit.describe("Bill No. DN001"), "Bill No. DN001  Agst Bill No.");
}

// The open amount of a bill must follow the note that settles it: written with the note,
// given back and written again when the note is modified, given back when it is deleted.
TEST_F(NoteTest, BillOpenAmountAfterInvoiceNoteAndModifiedNote) {
  const long long bill = Bill("SALE", "INV001", "CUST01", 1000);
  EXPECT_DOUBLE_EQ(OpenAmount(bill), 1000);

  InvoiceDocument doc = Note("CREDIT", "CUST01", "SAL001");  // 200 + 12.5 % = 225
  NoteAdjustment adjust;
  adjust.list("CREDIT", "CUST01", 0);
  adjust.reset(doc.totals.partyAmount());
  ASSERT_TRUE(adjust.tick(0));
  doc.particulars = adjust.describe(doc.particulars);
  doc.afterHeader = [&](long long vno) { adjust.writeSettlements(vno, doc.party); };
  const long long note = SaveInvoice(doc);
  ASSERT_NE(note, 0);
  EXPECT_DOUBLE_EQ(OpenAmount(bill), 775);
  EXPECT_EQ(Scalar("select particulars from salepur where vno = ?", {note}).toString(),
            "Bill No. CN001  Agst Bill No. INV001");
  EXPECT_EQ(Scalar("select count(*) from ldgr where vno = ? and particulars = ?",
                   {note, "Bill No. CN001  Agst Bill No. INV001"}).toInt(), 3);
  EXPECT_EQ(Scalar("select IssRec from invstk where vno = ?", {note}).toString(), "R");
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'CN1'").toString(), "CN002");

  // Modify: reopened, the bill offers the note's own settlement again; the note is halved.
  NoteAdjustment again;
  again.list("CREDIT", "CUST01", note);
  ASSERT_EQ(again.bills().size(), 1u);
  EXPECT_DOUBLE_EQ(again.bills()[0].open, 1000);
  again.setLeft(225);
  again.load(note);
  EXPECT_TRUE(again.bills()[0].ticked);
  EXPECT_DOUBLE_EQ(again.left(), 0);
  InvoiceDocument changed = Note("CREDIT", "CUST01", "SAL001", 50);  // 100 + 12.50 = 112.50
  changed.mode = "M";
  changed.openVno = note;
  changed.openBillNo = "CN001";
  again.reset(changed.totals.partyAmount());
  ASSERT_TRUE(again.tick(0));
  changed.afterHeader = [&](long long vno) { again.writeSettlements(vno, changed.party); };
  const long long renewed = SaveInvoice(changed);
  ASSERT_NE(renewed, 0);
  EXPECT_NE(renewed, note);
  EXPECT_DOUBLE_EQ(OpenAmount(bill), 887.5);
  EXPECT_EQ(Scalar("select count(*) from accrp where vno1 = ?", {note}).toInt(), 0);
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'CN1'").toString(), "CN002");

  // Deleted, the bill is wholly open again.
  gDb->Exdel(renewed);
  EXPECT_DOUBLE_EQ(OpenAmount(bill), 1000);
}

// The debit note's tax rule: outside the VAT class the tax is part of the goods' cost, so no
// tax line and no salestax row, and the stock's net rate carries the tax.
TEST_F(NoteTest, DebitNoteOutsideTheVatClassCarriesTaxInCost) {
  const long long vat = SaveInvoice(Note("DEBIT", "SUPP01", "PUR001", 100, "DN001"));
  ASSERT_NE(vat, 0);
  EXPECT_EQ(Scalar("select count(*) from salestax where vno = ?", {vat}).toInt(), 1);
  EXPECT_DOUBLE_EQ(Scalar("select Camount from ldgr where vno = ? and Accid = 'VAT001'", {vat}).toDouble(), 25);
  EXPECT_EQ(Scalar("select IssRec from invstk where vno = ?", {vat}).toString(), "I");

  const long long cst = SaveInvoice(Note("DEBIT", "SUPP01", "PUR004", 100, "DN002"));  // 2 %: 204
  ASSERT_NE(cst, 0);
  EXPECT_EQ(Scalar("select count(*) from salestax where vno = ?", {cst}).toInt(), 0);
  EXPECT_DOUBLE_EQ(Scalar("select Damount from ldgr where vno = ? and Accid = 'SUPP01'", {cst}).toDouble(), 204);
  EXPECT_DOUBLE_EQ(Scalar("select Camount from ldgr where vno = ? and Accid = 'PUR004'", {cst}).toDouble(), 204);
  EXPECT_EQ(Scalar("select count(*) from ldgr where vno = ? and Accid = 'CST001'", {cst}).toInt(), 0);
  EXPECT_DOUBLE_EQ(Scalar("select netrate from invstk where vno = ?", {cst}).toDouble(), 102);
}

// A note numbered like an earlier note (or a service note) is a duplicate; one numbered like
// an invoice is not. A wrong rule would block notes or let two share a number.
TEST_F(NoteTest, DuplicateNumbersCountOnlyNotesOfTheSameKind) {
  fixture::StoredBill("CREDITWI", "CN001");
  EXPECT_TRUE(ValidateInvoice(Note("CREDIT", "CUST01", "SAL001")).has_value());
  EXPECT_EQ(messages().last(), "Duplicate Billno Entered");
  fixture::StoredBill("SALE", "CN007");
  EXPECT_FALSE(ValidateInvoice(Note("CREDIT", "CUST01", "SAL001", 100, "CN007")).has_value());
}

// The printed note is what the party receives: its heading, party, lines and amount must be
// those of the saved note.
TEST_F(NoteTest, PrintedNoteShowsHeadingPartyLinesAndAmount) {
  fixture::ChargeAccount("FRT001", "Freight");
  gCoName = QStringList{"Shree D'Souza Traders"};
  gCoAddr = QStringList{"12 Market Road"};
  gCoAddr1 = QStringList{"Fort"};
  gCoAddr2 = QStringList{"Mumbai"};
  gCoIdx = 0;
  InvoiceDocument doc = Note("CREDIT", "CUST01", "SAL001");
  fixture::Charge(doc.trnno, "FRT001", 10, "Add", "After Tax");
  doc.totals = ComputeInvoiceTotals(200, {0, 10}, 12.5, false);
  const long long vno = SaveInvoice(doc);
  ASSERT_NE(vno, 0);

  gDb->exsql("insert into trmsconds (vtype, trm1) values ('CREDIT', 'Subject to Mumbai jurisdiction')");
  SetNoteFormulas(vno, "DEBIT");
  EXPECT_EQ(Cr().formulaText(151), "") << "no terms row for debit notes, so no terms";
  SetNoteFormulas(vno, "CREDIT");
  const ReportEngine& cr = Cr();
  EXPECT_EQ(cr.formulaText(151), "Terms1='Subject to Mumbai jurisdiction'");
  EXPECT_EQ(cr.formulaText(106), "RepHeading='CREDIT NOTE'");
  EXPECT_EQ(cr.formulaText(55), "CustBillNo='CN001'");
  EXPECT_EQ(cr.formulaText(103), "BillAmt=235");
  EXPECT_EQ(cr.formulaText(2), "CompAddr ='12 Market Road Fort Mumbai'");
  EXPECT_EQ(Scalar("select count(*) from temprpt").toInt(), 0);
  ASSERT_TRUE(PrintNote(vno, "CREDIT"));
  EXPECT_EQ(Scalar("select count(*) from temprpt where vno = 1").toInt(), 1);
  EXPECT_EQ(Scalar("select count(*) from temprpt where vno = 3").toInt(), 1);
  EXPECT_EQ(Scalar("select count(*) from temprpt where vno = 2").toInt(), 0);

  // Notes print through the invoice's layout, under their own heading and captions.
  const QString text =
      testenv::pdfText(qEnvironmentVariable("ORVESSA_REPORT_DIR") + "/Invoice.pdf").simplified();
  for (const char* expected : {"Shree D'Souza Traders", "CREDIT NOTE", "Ravi Traders", "CN001", "Steel Rod", "Freight", "235.00",
                               "Subject to Mumbai jurisdiction"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " not in: " << text.toStdString();

  gPackOn = true;
  SetNoteFormulas(vno, "DEBIT");
  EXPECT_EQ(Cr().formulaText(106), "RepHeading='PACKING DEBIT NOTE'");
  gPackOn = false;
}

// With packings on, the note prints through the packing template with each line's packing;
// the wrong template or heading would send the supplier a plain note.
TEST_F(NoteTest, PackingsPrintThroughThePackingTemplate) {
  gDb->exsql("insert into packing (packId, packname) values ('PK1', 'Box of 10')");
  InvoiceDocument doc = Note("DEBIT", "SUPP01", "PUR001", 100, "DN001");
  gDb->exsql("update tempprod set packid = 'PK1', catname = 'Box of 10' where trnno = ?", {doc.trnno});
  const long long vno = SaveInvoice(doc);
  ASSERT_NE(vno, 0);
  gPackOn = true;
  const bool printed = PrintNote(vno, "DEBIT");
  gPackOn = false;
  ASSERT_TRUE(printed);
  const QString text =
      testenv::pdfText(qEnvironmentVariable("ORVESSA_REPORT_DIR") + "/Invoicepack.pdf").simplified();
  for (const char* expected : {"PACKING DEBIT NOTE", "Mehta Supplies", "Steel Rod", "Box of 10", "225.00"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << " not in: " << text.toStdString();
}
