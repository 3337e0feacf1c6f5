// Saving service bills and notes without goods: the posting of each kind and tax class, the
// rows the save leaves, the kind's checks, and the print's rows and formulas.
#include <gtest/gtest.h>

#include <QMap>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicefixture.h"
#include "invoicing/core/invoiceposting.h"
#include "invoicing/core/invoicesave.h"
#include "invoicing/core/servicevoucher.h"
#include "invoicing/serviceprint.h"
#include "report/reportengine.h"
#include "testenv.h"

namespace {
void Account(const QString& id, const QString& name, const QString& group, const QString& taxAccount, double rate,
             const QString& form = {}) {
  // Inserts a tax-class account with category T. An empty taxAccount or form is stored as NULL
  // rather than as an empty string, and rate goes to st, which voucher() later reads as the tax
  // percentage.
  gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, CAT, grpid, stcd, frm, st) values (?, ?, 'T', ?, ?, ?, ?)"),
             {id, name, group, taxAccount.isEmpty() ? QVariant() : taxAccount, form.isEmpty() ? QVariant() : form, rate});
}

// Each test gets a fresh company in insert mode with two parties, a charge account, service
// accounts per tax class and one series per numbered kind. Every voucher shares the scratch number
// trnno, so charges added with fixture::Charge(trnno, ...) feed the next voucher() call.
class ServiceSave : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    fixture::Party("CUST01", "Ravi Traders");
    fixture::Party("SUPP01", "Mehta Services");
    fixture::Party("SUPP02", "Kumar Repairs");
    fixture::ChargeAccount("FRT001", "Freight");
    Account("SVS1", "Service Income VAT", "TI01", "VAT001", 4);
    Account("SVS2", "Service Income CST", "TI01", "CST001", 4);
    // SVS3 has a 4% rate but no tax account, which is the case the sales side must refuse.
    Account("SVS3", "Service Income untaxed class", "TI01", {}, 4);
    Account("SVP1", "Service Charges VAT", "TE02", "VAT001", 4);
    Account("SVP2", "Service Charges CST", "TE02", "CST001", 4);
    fixture::Series("S1", "INV0007", "SALE");
    fixture::Series("C1", "CN001", "CN");
    fixture::Series("D1", "DN001", "DN");
  }

  // A voucher of `vtype` on `account` for `amount`, its charges already in scratch rows.
  InvoiceDocument voucher(const QString& vtype, const QString& account, double amount, const QString& billNo,
                          bool roundOff = false) {
    // The result of ServiceKindOf is dereferenced unchecked, so vtype must name a service kind.
    const ServiceKind kind = *ServiceKindOf(vtype);
    InvoiceDocument doc;
    doc.kind = kind.invoiceKind();
    doc.trnno = trnno;
    // Purchase-side kinds take SUPP01 and the rest take CUST01. PostingPerKindAndTaxClassBalances
    // checks the party line against the same rule.
    doc.party = kind.purchaseSide ? QStringLiteral("SUPP01") : QStringLiteral("CUST01");
    doc.partyName = QStringLiteral("Party");
    doc.salesAccount = account;
    doc.billNo = billNo;
    // The series follows the kind's serType. Any other serType gets an empty series id, so the
    // typed bill number stands, as the purchase cases show.
    doc.seriesId = kind.serType == QLatin1String("SALE") ? QStringLiteral("S1")
                   : kind.serType == QLatin1String("CN") ? QStringLiteral("C1")
                   : kind.serType == QLatin1String("DN") ? QStringLiteral("D1")
                                                         : QString();
    doc.trnDate = doc.dueDate = QDate(2024, 3, 15);
    // The trailing CR LF checks that the save stores the particulars without it.
    doc.particulars = QStringLiteral("Annual maintenance\r\n");
    // The apostrophe in the third line checks that a quote survives both the salepurdesc row and
    // the print formula.
    doc.descLines = std::array<QString, 4>{QStringLiteral("AMC for March"), QString(), QStringLiteral("D'Souza site"),
                                           QString()};
    std::vector<ChargeLine> charges;
    // Charges come only from tempochrg rows for this trnno, so a test must add them before calling
    // voucher(). The second ChargeLine field is left empty.
    const Recordset rs = gDb->openrset(
        QStringLiteral("select accid, amt, amttype, atbt from tempochrg where trnno = ?"), {trnno});
    for (int r = 0; r < rs.recordCount(); ++r)
      charges.push_back({rs.at(r, "accid").toString(), {}, Val(rs.at(r, "amt")), rs.at(r, "amttype").toString(),
                         rs.at(r, "atbt").toString()});
    // The rate is the account's st, so changing st, as PrintRowsAndFormulas does, changes the next
    // voucher's totals. Example: 1000 at rate 4 with no charges gives tax 40 and a bill of 1040.
    const double rate = Val(gDb->scalar(QStringLiteral("select st from accmst where accid = ?"), {account}));
    doc.totals = ComputeInvoiceTotals(amount, SumCharges(charges), rate, roundOff);
    return doc;
  }

  // The voucher's ledger lines as "srno accid amount" (debit positive).
  QMap<int, QPair<QString, double>> ledger(long long vno) {
    // Lines are keyed by srno, and each amount is rounded to 2 places so literals like 1034.8
    // compare exactly. A missing srno makes value() return an empty account and 0.
    QMap<int, QPair<QString, double>> lines;
    const Recordset rs = gDb->openrset(
        QStringLiteral("select srno, accid, damount - camount as amt from ldgr where vno = ? order by srno"), {vno});
    for (int r = 0; r < rs.recordCount(); ++r)
      lines[rs.at(r, "srno").toInt()] = {rs.at(r, "accid").toString(), Round(Val(rs.at(r, "amt")), 2)};
    return lines;
  }
  double balance(long long vno) {
    // A result of zero means the voucher's debits and credits balance.
    return Round(Val(gDb->scalar(QStringLiteral("select sum(damount - camount) from ldgr where vno = ?"), {vno})), 2);
  }

  long long trnno = 900;
};

// Guards each kind posting its party, account and tax to the right side for each tax class.
TEST_F(ServiceSave, PostingPerKindAndTaxClassBalances) {
  struct Case {
    const char* vtype;
    const char* account;
    const char* taxAccount;  // "" when the tax stays in the account's line
    double party, accountAmt, tax;
    bool salestaxRow;
  };
  const Case cases[] = {
      {"SALEWI", "SVS1", "VAT001", 1040, -1000, -40, true},
      {"SALEWI", "SVS2", "CST001", 1040, -1000, -40, true},
      {"CREDITWI", "SVS1", "VAT001", -1040, 1000, 40, true},
      {"CREDITWI", "SVS2", "CST001", -1040, 1000, 40, true},
      {"PURCWI", "SVP1", "VAT001", -1040, 1000, 40, true},
      {"PURCWI", "SVP2", "", -1040, 1040, 0, false},
      {"DEBITWI", "SVP1", "VAT001", 1040, -1000, -40, true},
      {"DEBITWI", "SVP2", "", 1040, -1040, 0, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vtype) + " on " + c.account);
    // Each save gets its own bill number, B1 to B8, so no case trips the duplicate check and the
    // series checks below can count them.
    const long long vno = SaveInvoice(voucher(c.vtype, c.account, 1000, QStringLiteral("B%1").arg(++n)));
    ASSERT_NE(vno, 0);
    const auto lines = ledger(vno);
    const QString party = ServiceKindOf(c.vtype)->purchaseSide ? "SUPP01" : "CUST01";
    EXPECT_EQ(lines.value(1), qMakePair(party, c.party));
    EXPECT_EQ(lines.value(2), qMakePair(QString(c.account), c.accountAmt));
    if (*c.taxAccount) EXPECT_EQ(lines.value(3), qMakePair(QString(c.taxAccount), c.tax));
    else EXPECT_FALSE(lines.contains(3));
    EXPECT_EQ(balance(vno), 0);
    EXPECT_EQ(gDb->scalar("select Vtype from masvoucher where vno = ?", {vno}).toString(), c.vtype);
    EXPECT_EQ(gDb->scalar("select count(*) from salestax where vno = ?", {vno}).toInt(), c.salestaxRow ? 1 : 0);
    // A service voucher leaves no stock rows.
    EXPECT_EQ(gDb->scalar("select count(*) from invstk where vno = ?", {vno}).toInt(), 0);
    // netsale is the amount before tax, 1000 in every case.
    EXPECT_EQ(gDb->scalar("select netsale from salepur where vno = ?", {vno}).toDouble(), 1000);
    EXPECT_EQ(gDb->scalar("select particulars from salepur where vno = ?", {vno}).toString(), "Annual maintenance");
    const Recordset desc = gDb->openrset("select desc1, desc2, desc3, desc4 from salepurdesc where vno = ?", {vno});
    ASSERT_EQ(desc.recordCount(), 1);
    EXPECT_EQ(desc.text("desc1"), "AMC for March");
    EXPECT_EQ(desc.text("desc2"), "");
    EXPECT_EQ(desc.text("desc3"), "D'Souza site");
  }
  // Each numbered kind advanced its own series; the service purchase took the typed number.
  EXPECT_EQ(gDb->scalar("select vchrno from series where ser_id = 'S1'").toString(), "B3");
  EXPECT_EQ(gDb->scalar("select vchrno from series where ser_id = 'C1'").toString(), "B5");
  EXPECT_EQ(gDb->scalar("select vchrno from series where ser_id = 'D1'").toString(), "B9");
}

// Guards the after-tax charges and the round-off keeping their line numbers and the balance.
TEST_F(ServiceSave, AfterTaxChargesAndRoundOffFollowTheTaxLines) {
  fixture::Charge(trnno, "FRT001", 10.25, "Add", "After Tax");
  fixture::Charge(trnno, "FRT001", 5, "Less", "Before Tax");
  // Taxable is 1000 less 5, which is 995. Tax at 4% is 39.80, and adding the 10.25 after-tax
  // charge gives 1045.05, rounded to 1045 with round-off -0.05.
  const long long vno = SaveInvoice(voucher("PURCWI", "SVP2", 1000, "P-77", true));
  ASSERT_NE(vno, 0);
  // taxable 995.00, tax 39.80, bill 1045.05, rounded 1045.00
  const auto lines = ledger(vno);
  EXPECT_EQ(lines.value(1), qMakePair(QString("SUPP01"), -1045.0));
  // CST on the purchase side keeps the tax in the account line: 995 + 39.80 = 1034.8.
  EXPECT_EQ(lines.value(2), qMakePair(QString("SVP2"), 1034.8));
  EXPECT_EQ(lines.value(8), qMakePair(QString("FRT001"), 10.25));
  EXPECT_EQ(lines.value(9), qMakePair(QString("RNDOFF"), -0.05));
  EXPECT_EQ(balance(vno), 0);
  // Both charges, the before-tax one and the after-tax one, are kept in purotchrg.
  EXPECT_EQ(gDb->scalar("select count(*) from purotchrg where vno = ?", {vno}).toInt(), 2);
}

// Guards the duplicate-number rules: a purchase counts only the supplier's own bills, the
// others every bill of their family (a service bill clashes with a sales invoice).
TEST_F(ServiceSave, DuplicateBillNumbers) {
  fixture::StoredBill("SALE", "INV0100");
  InvoiceDocument sale = voucher("SALEWI", "SVS1", 100, "INV0100");
  // ValidateInvoice returns a value when it refuses the voucher, as the message check shows.
  EXPECT_TRUE(ValidateInvoice(sale).has_value());
  EXPECT_EQ(messages().last(), "Duplicate Billno Entered");

  // Bill "7" from SUPP01 is saved first. The same number passes for SUPP02 but is refused for
  // SUPP01 again.
  ASSERT_NE(SaveInvoice(voucher("PURCWI", "SVP1", 100, "7")), 0);
  InvoiceDocument other = voucher("PURCWI", "SVP1", 100, "7");
  other.party = QStringLiteral("SUPP02");
  EXPECT_FALSE(ValidateInvoice(other).has_value());
  EXPECT_TRUE(ValidateInvoice(voucher("PURCWI", "SVP1", 100, "7")).has_value());
}

// Guards a taxed sales-side voucher whose account names no tax account: refused, nothing kept.
TEST_F(ServiceSave, TaxWithoutTaxAccountIsRefusedOnTheSalesSide) {
  messages().expect(kTaxCodeMissing);
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  // SaveInvoice returns 0 when it refuses, and no masvoucher or salepurdesc row remains.
  EXPECT_EQ(SaveInvoice(voucher("SALEWI", "SVS3", 500, "X1")), 0);
  EXPECT_TRUE(messages().texts().contains("Tax Code not defined, Please define Tax Code"));
  EXPECT_EQ(fixture::Count("masvoucher"), 0);
  EXPECT_EQ(fixture::Count("salepurdesc"), 0);
}

// Guards the print's rows (before and after tax apart) and the formulas the template reads.
TEST_F(ServiceSave, PrintRowsAndFormulas) {
  messages().expect(kTaxCodeMissing);
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  // This stale TESTPC row must not survive FillServiceReportRows, since only two rows come back.
  gDb->exsql("insert into temprpt (partname, vno, prodname) values ('TESTPC', 7, 'old row')");
  fixture::Charge(trnno, "FRT001", 10, "Add", "After Tax");
  // A before-tax Less charge on RNDOFF, which the print names "Round Off".
  fixture::Charge(trnno, "RNDOFF", 5, "Less", "Before Tax");
  const long long vno = SaveInvoice(voucher("CREDITWI", "SVS3", 500, "CN-1"));
  ASSERT_EQ(vno, 0);  // no tax account: refused; an untaxed account then
  // With st at 0 the account carries no tax and the same voucher saves. Taxable is 500 - 5 = 495,
  // tax is 0, and the bill is 495 + 10 = 505.
  gDb->exsql("update accmst set st = 0 where accid = 'SVS3'");
  const long long saved = SaveInvoice(voucher("CREDITWI", "SVS3", 500, "CN-1"));
  ASSERT_NE(saved, 0);
  FillServiceReportRows(saved);
  // Here temprpt's vno column orders the rows: the before-tax row gets 2 and the after-tax row
  // gets 3.
  const Recordset rows = gDb->openrset("select vno, prodname, amount from temprpt where partname = 'TESTPC' order by vno");
  ASSERT_EQ(rows.recordCount(), 2);
  EXPECT_EQ(rows.at(0, "prodname").toString(), "Round Off");
  EXPECT_EQ(rows.at(0, "vno").toInt(), 2);
  EXPECT_EQ(rows.at(1, "prodname").toString(), "Freight");
  EXPECT_EQ(rows.at(1, "vno").toInt(), 3);

  SetServiceFormulas(saved);
  const ReportEngine& cr = Cr();
  EXPECT_EQ(cr.formulaText(51), "CustName='Ravi Traders'");
  EXPECT_EQ(cr.formulaText(52), "CustAddr='Main Road'");
  EXPECT_EQ(cr.formulaText(55), "CustBillNo='CN-1'");
  EXPECT_EQ(cr.formulaText(56), "CustBillDate='15/03/2024'");
  EXPECT_EQ(cr.formulaText(59), "CustDesc3='D'Souza site'");
  EXPECT_EQ(cr.formulaText(101), "TaxableAmt=495");
  EXPECT_EQ(cr.formulaText(103), "BillAmt=505");
  EXPECT_EQ(cr.formulaText(105), "RepHeading='CREDIT NOTE WITHOUT INVENTORY'");
  EXPECT_EQ(cr.formulaText(107), "NetSale=500");
  // Ramt is 0 because voucher() was called without roundOff.
  EXPECT_EQ(cr.formulaText(158), "Ramt=0") << "not rounded";
  // The words spell 505, the bill amount, not the NetSale of 500.
  EXPECT_EQ(cr.formulaText(1033), "InRupeePaise='Rupees Five Hundred Five  Only'");
}

// Guards the heading chosen by kind and tax class, and none where the template's own stands.
TEST(ServiceHeadingTest, ByKindAndTaxClass) {
  // VAT001, VAT and vat all give the tax wording, while CST classes do not. The notes ignore the
  // class, and SALEWI with an empty class gives no heading.
  EXPECT_EQ(ServiceHeading("SALEWI", "VAT001"), "SERVICE CHARGE TAX INVOICE");
  EXPECT_EQ(ServiceHeading("SALEWI", "CST"), "SERVICE CHARGE INVOICE");
  EXPECT_EQ(ServiceHeading("PURCWI", "vat"), "SERVICE CHARGE TAX PURCHASE");
  EXPECT_EQ(ServiceHeading("PURCWI", "CST001"), "SERVICE CHARGE PURCHASE");
  EXPECT_EQ(ServiceHeading("CREDITWI", ""), "CREDIT NOTE WITHOUT INVENTORY");
  EXPECT_EQ(ServiceHeading("DEBITWI", "VAT"), "DEBIT NOTE WITHOUT INVENTORY");
  EXPECT_EQ(ServiceHeading("SALEWI", ""), "");
}
}  // namespace
