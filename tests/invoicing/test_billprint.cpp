// The printed bills of the invoicing family read back from their PDFs: a rounded bill shows
// its round-off, its printed parts add up to its printed bill, it carries the bill in words,
// and its lines print the amounts the bill holds.
#include <QFile>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "data/values.h"
#include "invoicefixture.h"
#include "invoicing/invoiceprint.h"
#include "invoicing/core/invoicesave.h"
#include "invoicing/core/notekind.h"
#include "invoicing/serviceprint.h"
#include "invoicing/noteprint.h"
#include "invoicing/core/servicevoucher.h"
#include "report/amtinwords.h"
#include "testenv.h"

namespace {
class BillPrint : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    fixture::Party("CUST01", "Ravi Traders");
    fixture::ChargeAccount("FRT001", "Freight");
    fixture::Product("P001", "Steel Rod", 100);
    fixture::Product("P002", "Copper Wire", 40);
    fixture::Series("S1", "INV0007");
    fixture::Series("C1", "CN001", "CN");
  }

  // A bill of `kind` to Ravi Traders on "Sales VAT 12.5%": net 601.00, Freight 40.00 added
  // after tax, rounded: 601.00 + 75.13 + 40.00 = 716.13, billed 716.00. A bill with goods has
  // two lines, 3 at 33.335 (100.005, which the line entry holds as 100.00) and 1 at 501.
  long long save(const InvoiceKind& kind, const QString& number, bool goods) {
    ++trnno;
    if (goods) {
      fixture::Line(trnno, 1, "P001", 3, 33.335, 0, 100.00);
      fixture::Line(trnno, 2, "P002", 1, 501, 0, 501.00);
    }
    fixture::Charge(trnno, "FRT001", 40, "Add", "After Tax");
    InvoiceDocument doc;
    doc.kind = kind;
    doc.trnno = trnno;
    doc.party = "CUST01";
    doc.partyName = "Ravi Traders";
    doc.salesAccount = "SAL001";
    doc.billNo = number;
    doc.seriesId = kind.series() == "CN" ? "C1" : "S1";
    doc.invType = 0;
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 15);
    if (!goods) doc.descLines = std::array<QString, 4>{"Annual maintenance", {}, {}, {}};
    doc.totals = ComputeInvoiceTotals(601, {0, 40}, 12.5, true);
    return SaveInvoice(doc);
  }

  long long trnno = 700;
};

// The figure closing a printed line.
double Closing(const QString& line) {
  const QStringList words = line.simplified().split(QLatin1Char(' '));
  return words.isEmpty() ? NAN : Val(words.last());
}
// The first printed line holding `label`, or "" when there is none.
QString LineOf(const QStringList& lines, const QString& label) {
  for (const QString& line : lines)
    if (line.contains(label)) return line;
  return {};
}

// Guards that a rounded bill prints its round-off, that its printed parts (taxable amount,
// tax, charges after tax, round-off) add up to its printed bill, that it carries the bill in
// words, and that its printed lines add up to its printed net, for the invoice, the credit
// note and the service invoice alike.
TEST_F(BillPrint, RoundedBillAddsUpOnPaper) {
  const QString out = qEnvironmentVariable("ORVESSA_REPORT_DIR");
  struct Case {
    const char* name;
    const char* pdf;
    bool goods;
    std::function<long long()> save;
    std::function<bool(long long)> print;
  };
  const Case cases[] = {
      {"invoice", "Invoice", true, [this] { return save(InvoiceKind{}, "INV0007", true); },
       [](long long vno) { return PrintInvoice(vno); }},
      {"credit note", "Invoice", true, [this] { return save(NoteKind("CREDIT"), "CN001", true); },
       [](long long vno) { return PrintNote(vno, "CREDIT"); }},
      {"service invoice", "ServiceInvoice", false,
       [this] { return save(ServiceKindOf("SALEWI")->invoiceKind(), "INV0008", false); },
       [](long long vno) { return PrintServiceVoucher(vno); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long long vno = c.save();
    ASSERT_NE(vno, 0);
    const QString pdf = out + QLatin1Char('/') + QLatin1String(c.pdf) + QStringLiteral(".pdf");
    QFile::remove(pdf);
    ASSERT_TRUE(c.print(vno));
    const QString text = testenv::pdfText(pdf);
    const QStringList lines = text.split(QLatin1Char('\n'));
    SCOPED_TRACE(text.toStdString());

    EXPECT_DOUBLE_EQ(Closing(LineOf(lines, "Round Off")), -0.13);
    EXPECT_DOUBLE_EQ(Closing(LineOf(lines, "Bill Amount")), 716.00);
    // Every figure from the taxable amount down to the bill adds up to the bill.
    const int from = static_cast<int>(lines.indexOf(LineOf(lines, "Taxable Amount")));
    const int to = static_cast<int>(lines.indexOf(LineOf(lines, "Bill Amount")));
    ASSERT_GE(from, 0);
    ASSERT_GT(to, from);
    double parts = 0;
    for (int i = from; i < to; ++i)
      if (!lines[i].trimmed().isEmpty()) parts += Closing(lines[i]);
    EXPECT_DOUBLE_EQ(Round(parts, 2), 716.00);
    EXPECT_TRUE(text.simplified().contains(AmtInWords(716).simplified()));
    EXPECT_TRUE(LineOf(lines, "VAT").contains("12.5")) << "the tax by its name and rate";
    if (c.goods) {
      EXPECT_TRUE(LineOf(lines, "Amount").simplified().contains("Rate Disc % Amount")) << "headings stand apart";
      EXPECT_DOUBLE_EQ(Closing(LineOf(lines, "Steel Rod")), 100.00) << "the line's amount as held";
      EXPECT_DOUBLE_EQ(Closing(LineOf(lines, "Total")), 601.00);
    }
  }
}

// Guards the company block of the printed note: the TIN after "TIN:" and the CST number
// after "CST No.", as on the invoice.
TEST_F(BillPrint, NoteNamesTheCompanysNumbersRightly) {
  gDb->exsql("update company set lstno = 'TIN-4455', cstno = 'CST-7788', tinno = null");
  const long long vno = save(NoteKind("CREDIT"), "CN001", true);
  ASSERT_NE(vno, 0);
  ASSERT_TRUE(PrintNote(vno, "CREDIT"));
  const QStringList lines = testenv::pdfText(qEnvironmentVariable("ORVESSA_REPORT_DIR") + "/Invoice.pdf").split('\n');
  const QString numbers = LineOf(lines, "TIN:").simplified();
  EXPECT_TRUE(numbers.contains("TIN: TIN-4455")) << numbers.toStdString();
  EXPECT_TRUE(numbers.contains("CST No.: CST-7788")) << numbers.toStdString();
}
}  // namespace
