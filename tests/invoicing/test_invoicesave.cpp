// Validation and the save transaction of a sales invoice, on a real company file.
#include <gtest/gtest.h>

#include "data/values.h"
#include "invoicefixture.h"
#include "invoicing/core/invoicesave.h"
#include "testenv.h"
#include "../masters/screentest.h"

namespace {
// Each test starts from a company file with one party, two charge accounts, a sales account
// without a tax account, two products and series S1 at INV0007. Worked() then keys scratch lines
// and charges under the fixture's current trnno and returns a document over them, which the tests
// change and hand to ValidateInvoice or SaveInvoice.
class InvoiceSave : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    // Insert mode is set before the fixtures. The modify tests switch both gMode and the
    // document's own mode to "M".
    gMode = QStringLiteral("I");
    // The limit of 100000 lets the 1079 bill pass the credit check. The validation case that
    // lowers it to 0 is refused.
    fixture::Party("CUST01", "Ravi Traders", 100000);
    fixture::ChargeAccount("FRT001", "Freight");
    fixture::ChargeAccount("DIS001", "Trade Discount");
    // SALNTX is created with no tax account. TaxWithoutTaxAccountIsRefused relies on this to make
    // the save fail.
    fixture::SalesAccount("SALNTX", "Sales without tax account", {}, 5);
    fixture::Product("P001", "Steel Rod", 100);
    fixture::Product("P002", "Copper Wire", 40);
    // A successful insert steps S1 to INV0008. A failed save or a modification leaves it at
    // INV0007, or steps it only once.
    fixture::Series("S1", "INV0007");
  }

  // Net sales 1000 (two lines), "Less" 50 before tax, 12.5 % tax, "Add" 10 after tax.
  InvoiceDocument Worked(bool roundOff = true) {
    // Lines go into the scratch table under trnno; FailedSaveStoresNothing counts 2 there
    // afterwards. The last argument is the line amount: 5 at 100 and 12.5 at 40 each give 500, so
    // net sales are 1000.
    fixture::Line(trnno, 1, "P001", 5, 100, 0, 500);
    fixture::Line(trnno, 2, "P002", 12.5, 40, 0, 500);
    // These charges must agree with the {-50, 10} passed to ComputeInvoiceTotals below. The
    // scratch rows are what get stored, while the totals are what get posted.
    fixture::Charge(trnno, "DIS001", 50, "Less", "Before Tax");
    fixture::Charge(trnno, "FRT001", 10, "Add", "After Tax");
    InvoiceDocument doc;
    doc.trnno = trnno;
    doc.party = "CUST01";
    doc.partyName = "Ravi Traders";
    doc.creditLimit = 100000;
    doc.salesAccount = "SAL001";
    doc.billNo = "INV0007";
    doc.seriesId = "S1";
    // Every date is the same day, so the header's TrnDate, the lines' trndate and salepur's
    // recdate all read back as 2024-03-15.
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 15);
    doc.particulars = "Bill No. INV0007";
    doc.invType = 0;
    // Worked example: 1000 less 50 gives 950 taxable, and 12.5 % of 950 is 118.75. Adding 950,
    // 118.75 and 10 gives 1078.75, which rounds to a bill of 1079 with 0.25 round-off. Without
    // rounding the bill stays 1078.75.
    doc.totals = ComputeInvoiceTotals(1000, {-50, 10}, 12.5, roundOff);
    return doc;
  }
  // Tests that save more than one bill bump this first, so each bill reads only its own scratch
  // lines.
  long long trnno = 5;
};
}  // namespace

// The rows every report reads: a wrong column, sign or line number shows in every book.
TEST_F(InvoiceSave, WritesEveryRowOfTheInvoice) {
  const long long vno = SaveInvoice(Worked());
  ASSERT_NE(vno, 0);
  const Recordset mv = gDb->openrset("select * from masvoucher where vno = ?", {vno});
  EXPECT_EQ(mv.text("Vtype"), "SALE");
  EXPECT_EQ(mv.text("BillNo"), "INV0007");
  EXPECT_EQ(mv.text("TrnDate"), "2024-03-15");
  EXPECT_EQ(mv.text("Accid"), "CUST01");
  // The header keeps the scratch number it was saved from.
  EXPECT_EQ(mv.number("trnno"), 5);

  const Recordset sp = gDb->openrset("select * from salepur where vno = ?", {vno});
  ASSERT_EQ(sp.recordCount(), 1);
  EXPECT_EQ(sp.text("SalesId"), "SAL001");
  EXPECT_DOUBLE_EQ(sp.number("netsale"), 1000);
  // salesamt is net sales after the "Less" charge before tax: 1000 - 50 = 950. Tax is charged on
  // this amount.
  EXPECT_DOUBLE_EQ(sp.number("salesamt"), 950);
  EXPECT_DOUBLE_EQ(sp.number("salestax"), 118.75);
  EXPECT_DOUBLE_EQ(sp.number("billamt"), 1079);  // rounded
  // The flag records that Worked() was built with rounding on.
  EXPECT_EQ(sp.number("roundoff"), 1);
  EXPECT_EQ(sp.number("invtype"), 0);
  EXPECT_EQ(sp.text("particulars"), "Bill No. INV0007");
  EXPECT_EQ(sp.text("recdate"), "2024-03-15");

  EXPECT_EQ(Scalar("select amount || '/' || salestax || '/' || salesid from salestax where vno = ?", {vno}).toString(),
            "950.0/118.75/SAL001");
  EXPECT_EQ(fixture::Count("openf"), 0) << "a local sales account has no form";

  const Recordset st = gDb->openrset("select * from invstk where vno = ? order by srno", {vno});
  ASSERT_EQ(st.recordCount(), 2);
  EXPECT_EQ(st.at(0, "IssRec").toString(), "I");
  EXPECT_EQ(st.at(0, "trndate").toString(), "2024-03-15");
  // Each line's net rate scales its rate by salesamt / netsale = 950 / 1000. So 100 becomes 95 and
  // 40 becomes 38.
  EXPECT_DOUBLE_EQ(st.at(0, "netrate").toDouble(), 95);  // 100 spread over 950 / 1000
  EXPECT_DOUBLE_EQ(st.at(1, "netrate").toDouble(), 38);
  EXPECT_DOUBLE_EQ(st.at(1, "qty").toDouble(), 12.5);

  // Charges are stored in the order they were keyed, with their sign and tax side as text.
  EXPECT_EQ(Scalar("select group_concat(accid || ':' || amt || ':' || amttype || ':' || atbt, ',') "
                   "from (select * from purotchrg where vno = ? order by srno)", {vno}).toString(),
            "DIS001:50.0:Less:Before Tax,FRT001:10.0:Add:After Tax");

  const Recordset ld = gDb->openrset("select srno, Accid, Damount, Camount, ochrg, AtBt, Particulars "
                                     "from ldgr where vno = ? order by srno", {vno});
  QStringList lines;
  for (int r = 0; r < ld.recordCount(); ++r)
    lines << QStringLiteral("%1 %2 %3 %4 %5").arg(ld.at(r, "srno").toString(), ld.at(r, "Accid").toString(),
                                                   Fmt2(ld.at(r, "Damount").toDouble()),
                                                   Fmt2(ld.at(r, "Camount").toDouble()), ld.at(r, "AtBt").toString());
  // The party's debit of 1079 equals the credits 950 + 118.75 + 10 + 0.25. The discount has no
  // line of its own because it is already netted into the 950. The after-tax charge is marked "A",
  // and charges and round-off sit at line numbers 8 and 9.
  EXPECT_EQ(lines, QStringList({"1 CUST01 1079.00 0.00 ", "2 SAL001 0.00 950.00 ", "3 VAT001 0.00 118.75 ",
                                "8 FRT001 0.00 10.00 A", "9 RNDOFF 0.00 0.25 "}));
  EXPECT_EQ(ld.at(0, "Particulars").toString(), "Bill No. INV0007");
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'S1'").toString(), "INV0008");
}

// A bill against a statutory form must leave the form pending; a tax-free bill writes no tax
// row; a bill of only charges must not divide by zero net sales.
TEST_F(InvoiceSave, FormTaxFreeAndZeroNetSales) {
  InvoiceDocument doc = Worked(false);
  // SAL004 taxes at 2 % against form C. The totals are recomputed to match, unrounded.
  doc.salesAccount = "SAL004";  // CST 2 % against form C
  doc.totals = ComputeInvoiceTotals(1000, {-50, 10}, 2, false);
  const long long vno = SaveInvoice(doc);
  ASSERT_NE(vno, 0);
  // The pending form holds 950, the sales amount, not the bill with tax.
  EXPECT_EQ(Scalar("select form || '/' || billamt || '/' || billno || '/' || vtype from openf where vno = ?", {vno})
                .toString(),
            "C/950.0/INV0007/SALE");

  ++trnno;
  // Quantity 1 at 10 with 100 discount leaves an amount of 0.
  fixture::Line(trnno, 1, "P001", 1, 10, 100, 0);  // a free line
  fixture::Charge(trnno, "FRT001", 5, "Add", "After Tax");
  InvoiceDocument free = doc;
  free.trnno = trnno;
  free.billNo = "INV0008";
  free.salesAccount = "SAL003";
  // Net sales of 0 with only freight 5 and no tax. A net rate of 0 is read back below, with no
  // division by zero.
  free.totals = ComputeInvoiceTotals(0, {0, 5}, 0, false);
  const long long vno2 = SaveInvoice(free);
  ASSERT_NE(vno2, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Scalar("select count(*) from salestax where vno = ?", {vno2}).toInt(), 0);
  EXPECT_DOUBLE_EQ(Scalar("select netrate from invstk where vno = ?", {vno2}).toDouble(), 0);
}

// The save checks, each with its message, in their order.
TEST_F(InvoiceSave, ValidationRefusesWithItsMessage) {
  // A stored bill INV0007 makes Worked()'s own bill number a duplicate. Later cases change the
  // number to get past that check.
  fixture::StoredBill("SALEWI", "INV0007");
  struct Case {
    const char* name;
    std::function<void(InvoiceDocument&)> change;
    QString message;
    QString focus;
  } cases[] = {
      {"no party", [](InvoiceDocument& d) { d.partyName = "  "; }, "Customer Not Entered ", "CmdCust"},
      {"no bill number", [](InvoiceDocument& d) { d.billNo = ""; }, "Bill No Not Entered ", ""},
      {"bill number too long", [](InvoiceDocument& d) { d.billNo = QString(21, 'X'); },
       "The bill number may have at most 20 characters.", "txtSale(0)"},
      {"no sales account", [](InvoiceDocument& d) { d.salesAccount = ""; }, "Sales A/C Not Entered ", "dbcsales(0)"},
      {"zero bill", [](InvoiceDocument& d) { d.totals = ComputeInvoiceTotals(0, {}, 0, false); },
       "Zero Amount Entered", "CmdProd"},
      {"duplicate among SALEWI", [](InvoiceDocument&) {}, "Duplicate Billno Entered", "txtSale(0)"},
      {"credit limit 0 with nil balance",
       [](InvoiceDocument& d) { d.billNo = "INV0009"; d.creditLimit = 0; },
       "Cannot Save Bill, as Party's Balance exceeds Limit:", ""},
  };
  // Each case starts from a fresh Worked(), so only its own change can cause the refusal. The
  // checks come in the order listed: the first one that fails gives the message and the field to
  // focus.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InvoiceDocument doc = Worked();
    c.change(doc);
    messages().clear();
    messages().expect(c.message);
    const auto focus = ValidateInvoice(doc);
    // An empty focus name is still a refusal. Only nullopt means the document passes.
    ASSERT_TRUE(focus.has_value());
    EXPECT_EQ(*focus, c.focus);
    EXPECT_EQ(messages().last(), c.message);
  }
  // Modifying keeps its own number; the company may allow invoicing above the limit.
  InvoiceDocument same = Worked();
  same.mode = "M";
  // The open bill number differs only in case from the bill number. The duplicate check still
  // treats it as the bill's own number.
  same.openBillNo = "inv0007";
  EXPECT_FALSE(ValidateInvoice(same).has_value());
  InvoiceDocument overLimit = Worked();
  overLimit.billNo = "INV0009";
  overLimit.creditLimit = 0;
  // The same over-limit document now passes, because the company setting allows invoicing above
  // the limit.
  gCrInv = true;
  EXPECT_FALSE(ValidateInvoice(overLimit).has_value());
}

// A failed statement mid-save must leave nothing behind: no header, no rows, no series step.
TEST_F(InvoiceSave, FailedSaveStoresNothing) {
  messages().clear();
  // Ledger inserts fail partway through the save. Everything written before them must roll back.
  BreakWrites("ldgr");
  EXPECT_EQ(SaveInvoice(Worked()), 0);
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again"));
  for (const char* t : {"salepur", "salestax", "purotchrg", "ldgr"}) EXPECT_EQ(fixture::Count(t), 0) << t;
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'SALE'").toInt(), 0);
  // The series has not been stepped, and the scratch lines are kept so the bill can be saved
  // again.
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'S1'").toString(), "INV0007");
  EXPECT_EQ(Scalar("select count(*) from tempprod where trnno = 5").toInt(), 2) << "the lines stay";
}

// Tax on a sales account without a tax account would post the tax to no account.
TEST_F(InvoiceSave, TaxWithoutTaxAccountIsRefused) {
  InvoiceDocument doc = Worked();
  doc.salesAccount = "SALNTX";
  // 5 % tax on an account with no tax account. Both messages are expected, the tax-code one first,
  // and nothing is stored.
  doc.totals = ComputeInvoiceTotals(1000, {-50, 10}, 5, true);
  messages().clear();
  messages().expect(QStringLiteral("Tax Code not defined, Please define Tax Code"));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  EXPECT_EQ(SaveInvoice(doc), 0);
  EXPECT_TRUE(messages().texts().contains("Tax Code not defined, Please define Tax Code"));
  EXPECT_EQ(fixture::Count("salepur"), 0);
}

// A modified invoice is stored under a new number and keeps the receipts that settled it and
// the form received against it.
TEST_F(InvoiceSave, ModifyReplacesTheVoucherAndKeepsSettlements) {
  InvoiceDocument original = Worked();
  original.salesAccount = "SAL004";  // sold against form C
  const long long first = SaveInvoice(original);
  ASSERT_NE(first, 0);
  // Receipt 999 settles 100 of the first bill. It must follow the bill to its new voucher number.
  gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (999, 1, ?, 100, 'CUST01')", {first});
  // The form is marked received, with its number and issue date. These must carry over to the new
  // voucher.
  gDb->exsql("update openf set recd = -1, formno = 'C-123', FormIssueDt = '2024-04-02' where vno = ?", {first});
  // The global mode is set alongside the document's mode before saving the modification.
  gMode = "M";
  InvoiceDocument doc = original;
  doc.mode = "M";
  doc.openVno = first;
  doc.openBillNo = "INV0007";
  const long long second = SaveInvoice(doc);
  ASSERT_NE(second, 0);
  EXPECT_NE(second, first);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {first}).toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from ldgr where vno = ?", {first}).toInt(), 0);
  EXPECT_EQ(Scalar("select vno2 from accrp where vno1 = 999").toLongLong(), second);
  EXPECT_EQ(Scalar("select recd || '/' || formno || '/' || FormIssueDt from openf where vno = ?", {second}).toString(),
            "-1/C-123/2024-04-02");
  // The first save stepped the series once. The modification reuses INV0007 and steps nothing.
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'S1'").toString(), "INV0008") << "no second step";
}

// Each client edition stores its own fields; a field stored under the wrong column (or not at
// all) is lost from that edition's printed bill and registers.
TEST_F(InvoiceSave, EditionRows) {
  struct Case {
    const char* edition;
    bool optical;
    std::function<void(InvoiceDocument&, long long trnno)> prepare;
    // `?1` binds the one voucher number into each subquery of a query.
    QString query;  // one value, read with the voucher number bound
    QString expected;
  } cases[] = {
      {"BRISEL", false,
       [](InvoiceDocument& d, long long) {
         d.banker2 = "Doc 2"; d.destination = "Pune"; d.consigneeName = "Site Office";
         d.consigneeAddr1 = "Plot 4"; d.consigneeAddr2 = "MIDC"; d.consigneeAddr3 = "Pune 411001";
       },
       "select Banker2 || '/' || Destination || '/' || CName || '/' || CAddr1 || '/' || CAddr2 || '/' || CAddr3 "
       "from salepur where vno = ?",
       "Doc 2/Pune/Site Office/Plot 4/MIDC/Pune 411001"},
      {"SILVET", false,
       [](InvoiceDocument& d, long long) { d.banker2 = "120 kg"; d.freight = "Paid"; d.pmark = "RT"; d.carton = "4"; d.cases = "2"; },
       "select Banker2 || '/' || freight || '/' || PMark || '/' || Carton || '/' || Cases from salepur where vno = ?",
       "120 kg/Paid/RT/4/2"},
      {"YQ", false,
       [](InvoiceDocument& d, long long) { d.stationFrom = "Surat"; d.stationTo = "Agra"; d.invoiceNo = "YQ/17"; },
       "select Sfrom || '/' || Sto || '/' || InvoiceNo from salepur where vno = ?", "Surat/Agra/YQ/17"},
      {"QAV", false,
       [](InvoiceDocument&, long long t) { gDb->exsql("update tempprod set Narr1 = 'M-7', Narr3 = 'SN9' where trnno = ?", {t}); },
       "select Model || '/' || Serial from invstk where vno = ? and srno = 1", "M-7/SN9"},
      {"TRELBA", false,
       [](InvoiceDocument&, long long t) {
         gDb->exsql("update tempprod set Narr1 = 'Mtr', Qtypack = 7.5 where trnno = ?", {t});
         gDb->exsql("insert into TempDoc (Srno, Prodid, Remarks, Trnno, Partname) values (1, 'P001', 'Cut to size', ?, ?)",
                    {t, gMachine});
       },
       "select (select unt || '/' || qtysm from invstk where vno = ?1 and srno = 1) || '/' || "
       "(select Remarks from DocRemarks where Vno = ?1)",
       "Mtr/7.5/Cut to size"},
      {"HOLBRIN", false,
       [](InvoiceDocument&, long long) { gDb->exsql("insert into proddets (prodid, prodid2, ppcsqty) values ('P001', 'P002', 3)"); },
       "select srno || '/' || prodid || '/' || qty || '/' || rate || '/' || IssRec from invstk where vno = ? and srno > 150",
       "151/P002/15.0/100.0/I"},
      {"STD", true,
       [](InvoiceDocument&, long long t) {
         // Two optical rows are keyed. Only the one with a nonzero quantity is stored, giving
         // count 1 and sum 2.0.
         gDb->exsql("update tempprod set VnoOpt = 12, Narr2 = 'B7', ExtDesc2 = 'Blue' where trnno = ? and srno = 1", {t});
         gDb->exsql("insert into tempoptical (trnno, partname, prodid, sprid, cylid, qty) values (?, ?, 'P001', 'S1', 'C1', 2), "
                    "(?, ?, 'P001', 'S2', 'C1', 0)", {t, gMachine, t, gMachine});
       },
       "select (select VnoOpt || '/' || Boxno || '/' || ExtDesc2 from invstk where vno = ?1 and srno = 1) || '/' || "
       "(select count(*) || ':' || sum(qty) from ProdOptical where Vno = ?1)",
       "12/B7/Blue/1:2.0"},
      {"PLIM", false, [](InvoiceDocument& d, long long) { d.particulars = "Thank you"; },
       "select Particulars from ldgr where vno = ? and srno = 1", "Bill No. INV0007"},
  };
  // Each case sets its edition and optical flag, then saves under a fresh trnno. Worked() keys new
  // lines there for the case's prepare step to alter.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition);
    gEdition = QString::fromLatin1(c.edition);
    gOptical = c.optical;
    ++trnno;
    // The series is reset and earlier sales are removed, so every case can save INV0007 again
    // without a duplicate refusal.
    gDb->exsql("update series set vchrno = 'INV0007'");
    gDb->exsql("delete from salepur");  // each case saves bill INV0007 afresh
    gDb->exsql("delete from masvoucher where Vtype = 'SALE'");
    InvoiceDocument doc = Worked(false);
    c.prepare(doc, trnno);
    const long long vno = SaveInvoice(doc);
    ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
    EXPECT_EQ(Scalar(c.query, {vno}).toString(), c.expected);
  }
}
