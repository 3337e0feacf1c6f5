// Printing a saved sales invoice: its report rows, its formulas, the template of the edition,
// and the printed PDF read back.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "data/values.h"
#include "invoicing/frmpurchase.h"
#include "invoicing/invoiceprint.h"
#include "report/amtinwords.h"
#include "report/reportengine.h"
#include "purchasefixture.h"
#include "saleentry.h"

namespace {
QString Simplified(const QString& text) { return text.simplified(); }

class InvoicePrint : public SaleEntryTest {
 protected:
  QString printedPdf(const QString& name) {
    return qEnvironmentVariable("ORVESSA_REPORT_DIR") + QLatin1Char('/') + name + QStringLiteral(".pdf");
  }
  QStringList reportRows(const QString& columns, const QString& condition = QStringLiteral("1 = 1")) {
    const Recordset rs = gDb->openrset(
        QStringLiteral("select %1 from temprpt where partname = 'TESTPC' and %2 order by rowid").arg(columns, condition));
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < rs.fieldNames().size(); ++c) cells << rs.at(r, c).toString();
      rows << cells.join(QLatin1Char('|'));
    }
    return rows;
  }
};

// Print (F6) must save and then print the stored invoice: the heading, party, every line, the
// charges, the totals and the bill in words must be on the page.
TEST_F(InvoicePrint, PrintedInvoiceHoldsHeadingLinesTotalsAndWords) {
  gDb->exsql("update company set phone = '0161-2345678', lstno = 'TIN998877'");
  gDb->exsql("insert into trmsconds (vtype, trm1, trm2) values ('SALE', 'Goods once sold are not taken back.', "
             "'Interest at 18% after 30 days.')");
  gCoName = QStringList{"Sharma Steel Works"};
  gCoAddr = QStringList{"12 Industrial Area"};
  gCoAddr1 = QStringList{"Phase II"};
  gCoAddr2 = QStringList{"Ludhiana"};
  gCoIdx = 0;
  QFile::remove(printedPdf("Invoice"));
  open();
  keyInvoice();
  messages().clear();
  press("txtSale(0)", Qt::Key_F6);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  ASSERT_NE(screen->SavedVno, 0);
  ASSERT_TRUE(QFile::exists(printedPdf("Invoice")));
  const QString text = Simplified(testenv::pdfText(printedPdf("Invoice")));
  for (const char* expected :
       {"Sharma Steel Works", "12 Industrial Area, Phase II Ludhiana", "TIN998877", "TAX INVOICE", "Ravi Traders",
        "INV0007", "15/03/2024", "Steel Rod", "Copper Wire", "500.00", "450.00", "Freight", "950.00", "118.75",
        "1079.00", "Goods once sold are not taken back.", "Authorised Signatory", "Page 1 of 1"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(Simplified(AmtInWords(1079)))) << text.toStdString();
  // The screen is a new invoice again after the print.
  EXPECT_EQ(text.count("INV0007"), 1);
  EXPECT_EQ(this->text("txtSale(0)"), "INV0008");
}

// Guards the start command's build, which builds the program alone: the templates were copied
// by a target nothing it built depended on, so every print said "The report template
// Invoice.rpt was not found". Beside the built program lies every template as the source has
// it, and the invoice prints from there.
TEST_F(InvoicePrint, PrintsFromTheTemplatesBesideTheBuiltProgram) {
  const QString source = qEnvironmentVariable("ORVESSA_SOURCE_DIR") + QStringLiteral("/reports");
  const QString beside = QStringLiteral(ORV_PROGRAM_DIR "/reports");
  const QStringList templates = QDir(source).entryList(QDir::Files);
  ASSERT_TRUE(templates.contains(QStringLiteral("Invoice.json")));
  for (const QString& name : templates) {
    QFile original(source + QLatin1Char('/') + name), copy(beside + QLatin1Char('/') + name);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly)) << name.toStdString();
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << name.toStdString() << " is not beside the program";
    EXPECT_EQ(copy.readAll(), original.readAll()) << name.toStdString() << " differs from the source";
  }

  const QByteArray sourceTemplates = qgetenv("ORVESSA_REPORTS");
  qputenv("ORVESSA_REPORTS", QFile::encodeName(beside));  // the folder the program reads
  QFile::remove(printedPdf("Invoice"));
  open();
  keyInvoice();
  messages().clear();
  press("txtSale(0)", Qt::Key_F6);
  qputenv("ORVESSA_REPORTS", sourceTemplates);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  ASSERT_TRUE(QFile::exists(printedPdf("Invoice")));
  const QString text = Simplified(testenv::pdfText(printedPdf("Invoice")));
  for (const char* expected : {"TAX INVOICE", "Ravi Traders", "INV0007", "Steel Rod", "1079.00"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
}

// Guards a long party address on the printed invoice: it was drawn on one line and cut at the
// edge of its box. It wraps whole within the party's half of the box, and the party's TIN line
// moves down below it.
TEST_F(InvoicePrint, LongAddressWrapsWholeAboveTheTinLine) {
  const QStringList lines{QStringLiteral("Plot 17-B, Shree Ganesh Industrial Estate"),
                          QStringLiteral("Near Old Octroi Naka, Bhosari Industrial Area"),
                          QStringLiteral("Pimpri Chinchwad, Pune 411026 Maharashtra")};
  gDb->exsql("update accmst set Adr1 = ?, Adr2 = ?, Adr3 = ?, tinno = 'TIN-C-4455' where accid = 'CUST01'",
             {lines[0], lines[1], lines[2]});
  QFile::remove(printedPdf("Invoice"));
  open();
  keyInvoice();
  messages().clear();
  press("txtSale(0)", Qt::Key_F6);
  ASSERT_TRUE(QFile::exists(printedPdf("Invoice"))) << messages().texts().join("|").toStdString();
  EXPECT_TRUE(testenv::pdfWrappedBetween(printedPdf("Invoice"), lines.join(QStringLiteral(" ,")),
                                         QStringLiteral("Order No."), QStringLiteral("TIN-C-4455")));
}

// Lines are numbered within their own voucher: a three-line sale keyed after a three-line
// purchase on the same workstation is stored and printed as lines 1 to 3, not 4 to 6.
TEST_F(InvoicePrint, LinesAreNumberedWithinTheirVoucher) {
  fixture::Product("P003", "Brass Sheet", 250);
  fixture::Supplier("SUP01", "Kiran Steels");
  fixture::PurchaseAccount("PURVAT", "VAT001", 4);
  {
    frmPurchase purchase;
    purchase.show();
    purchase.setLookupLabel("lblAcc", "SUP01", "Kiran Steels");
    purchase.HLP();
    Ctl<QLineEdit>(&purchase, "txtSale(0)")->setText("S-4512");
    auto* account = Ctl<DataCombo>(&purchase, "dbcsales(0)");
    account->setBoundText("PURVAT");
    emit account->activated(account->currentIndex());
    for (const char* product : {"P001", "P002", "P003"}) {
      purchase.setLookupLabel("lblProd", product, product);
      purchase.PRDHLP();
      Type(&purchase, "txtprd(0)", "2");
      Type(&purchase, "txtprd(1)", "10");
      QTest::keyClick(Ctl(&purchase, "cmdprd(0)"), Qt::Key_Return);
    }
    QTest::keyClick(Ctl(&purchase, "txtSale(0)"), Qt::Key_F5);
    ASSERT_NE(purchase.SavedVno, 0) << messages().texts().join("|").toStdString();
    purchase.Dirty = false;
  }
  QFile::remove(printedPdf("Invoice"));
  open();
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL001");
  keyLine("P001", "Steel Rod", "1");
  keyLine("P002", "Copper Wire", "1");
  keyLine("P003", "Brass Sheet", "1");
  press("txtSale(0)", Qt::Key_F6);
  ASSERT_NE(screen->SavedVno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(gDb->scalar("select group_concat(srno, ',') from (select srno from invstk where vno = ? order by srno)",
                        {screen->SavedVno}).toString(),
            "1,2,3");
  const QStringList printed = testenv::pdfText(printedPdf("Invoice")).split(QLatin1Char('\n'));
  const char* products[] = {"Steel Rod", "Copper Wire", "Brass Sheet"};
  for (int i = 0; i < 3; ++i) {
    const auto line = std::find_if(printed.begin(), printed.end(),
                                   [&](const QString& l) { return l.contains(QLatin1String(products[i])); });
    ASSERT_NE(line, printed.end()) << products[i];
    EXPECT_TRUE(line->trimmed().startsWith(QString::number(i + 1) + QLatin1Char(' '))) << line->toStdString();
  }
}

// The report rows of each kind and the formulas the template reads, from the stored invoice.
TEST_F(InvoicePrint, ReportRowsAndFormulas) {
  fixture::ChargeAccount("DIS001", "Trade Discount");
  fixture::ChargeAccount("PKG001", "Packing");
  open();
  pickParty("CUST01", "Ravi Traders");
  chooseSalesAccount("SAL001");
  keyLine("P001", "Steel Rod", "5");
  keyLine("P002", "Copper Wire", "12.5", "10");
  keyCharge("PKG001", 0, 0, "20");
  keyCharge("DIS001", 0, 1, "47.5");
  gDb->exsql("update tempochrg set damount = 5 where accid = 'DIS001'");
  keyCharge("FRT001", 1, 0, "10");
  press("txtSale(0)", Qt::Key_F5);
  const long long vno = screen->SavedVno;
  ASSERT_NE(vno, 0);
  gDb->exsql("update invstk set ProdDesc = 'Polished bar' where vno = ? and srno = 1", {vno});
  gDb->exsql("update Products set UM = 'Kg', partno = 'SR-10' where prodid = 'P001'");

  FillInvoiceReportRows(vno);
  EXPECT_EQ(reportRows("vno, prodname, um, qty, rate, disc, amount, seq, ExtDesc, packing", "vno = 1"),
            QStringList({"1|Steel Rod|Kg|5|100|0|500|1|Polished bar|SR-10",
                         "1|Copper Wire||12.5|40|10|450|2| |"}));
  EXPECT_EQ(reportRows("vno, prodname, amount, atbt, amttype", "vno > 1"),
            QStringList({"2|Packing|20|Before Tax|Add", "2|Trade Discount @ 5%|47.5|Before Tax|Less",
                         "3|Freight|10|After Tax|Add"}));

  SetReportFormulas(vno, {});
  ReportEngine& cr = Cr();
  EXPECT_EQ(cr.formulaText(51), "CustName='Ravi Traders'");
  EXPECT_EQ(cr.formulaText(52), "CustAddr='Main Road , ,'");
  EXPECT_EQ(cr.formulaText(55), "CustBillNo='INV0007'");
  EXPECT_EQ(cr.formulaText(56), "CustBillDate='15/03/2024'");
  EXPECT_EQ(cr.formulaText(63), "CustTransport='Blue Dart'");
  EXPECT_EQ(cr.formulaText(101), "TaxableAmt=922.5");
  EXPECT_EQ(cr.formulaText(104), "VatApp='VAT'");
  EXPECT_EQ(cr.formulaText(105), "TaxPer='12.5'");
  EXPECT_EQ(cr.formulaText(106), "RepHeading='TAX INVOICE'");
  EXPECT_EQ(cr.formulaText(107), "InvType=0");
  EXPECT_TRUE(cr.formulaText(151).isEmpty()) << "no terms row, no terms";

  EXPECT_TRUE(RunInvoiceReport({}));
  EXPECT_EQ(cr.selectionFormula(), "{temprpt.partname}='TESTPC' and {Temprpt.vno}=1");
  EXPECT_EQ(cr.selectionFormula("ChargesBefore"), "{temprpt.partname}='TESTPC' and {Temprpt.vno}=2");
  EXPECT_EQ(cr.selectionFormula("ChargesAfter"), "{temprpt.partname}='TESTPC' and {temprpt.vno}=3");
  const QString text = Simplified(testenv::pdfText(printedPdf("Invoice")));
  for (const char* expected : {"Trade Discount @ 5%", "47.50", "Polished bar", "SR-10", "922.50"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
}

// The heading and the template follow the invoice type, the tax class, the trade and edition.
TEST_F(InvoicePrint, HeadingAndTemplateChoice) {
  fixture::SalesAccount("CST100", "Central Sales", "CST001", 2, "C");
  EXPECT_EQ(InvoiceHeading(0, "SAL001"), "TAX INVOICE");
  EXPECT_EQ(InvoiceHeading(1, "SAL001"), "RETAIL INVOICE");
  EXPECT_EQ(InvoiceHeading(-1, "SAL001"), "RETAIL INVOICE");
  EXPECT_EQ(InvoiceHeading(0, "CST100"), "RETAIL INVOICE");

  struct Case {
    const char* edition;
    bool packOn;
    InvoicePrintOptions options;
    const char* file;
  };
  const Case cases[] = {{"STD", false, {}, "Invoice.rpt"},
                        {"STD", true, {}, "Invoicepack.rpt"},
                        {"TAX", true, {}, "Invoicepack.rpt"},
                        {"TAX", false, {}, "InvoiceTAX.rpt"},
                        {"NORLA", false, {true}, "Invoice.rpt"},
                        {"NORLA", false, {}, "InvoiceNLV.rpt"},
                        {"TRELBA", false, {}, "InvoiceTRL.rpt"},
                        {"MARROT", false, {false, true}, "MarrotChallan.rpt"},
                        {"MARROT", false, {}, "Invoice.rpt"}};
  for (const Case& c : cases) {
    gEdition = QLatin1String(c.edition);
    gPackOn = c.packOn;
    const QString file = ChooseInvoiceTemplate(c.options);
    EXPECT_EQ(file, c.file) << c.edition;
    // Every template the print may choose is one we deliver.
    const QString base = QFileInfo(file).completeBaseName();
    EXPECT_TRUE(QDir(qEnvironmentVariable("ORVESSA_REPORTS")).exists(base + QStringLiteral(".json"))) << file.toStdString();
  }
}

// Edition TAX: the challans on the invoice, the bill less its rounding and the rounding; with
// packings on, lines without a packing are not printed.
TEST_F(InvoicePrint, EditionFormulasAndPackingRows) {
  const long long vno = saveKeyedInvoice();
  ASSERT_NE(vno, 0);
  EXPECT_EQ(ChallanNosText(vno), "");
  for (const char* number : {"12", "15"}) {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values ('CHALLAN', ?, '2024-03-01', 'X')",
               {QString::fromLatin1(number)});
    gDb->exsql("update invstk set VnoCh = ? where vno = ? and srno = ?",
               {gDb->lastInsertId(), vno, QString::fromLatin1(number) == "12" ? 1 : 2});
  }
  EXPECT_EQ(ChallanNosText(vno), "Challan Nos:  12,15,");

  gEdition = "TAX";
  SetReportFormulas(vno, {});  // the round-off of the stored bill: 1079.00 less 1078.75
  EXPECT_EQ(Cr().formulaText(59), "Chn='Challan Nos:  12,15,'");
  EXPECT_EQ(Cr().formulaText(103), "BillAmt=1078.75");
  EXPECT_EQ(Cr().formulaText(158), "Ramt=0.25");

  gEdition = "STD";
  gPackOn = true;
  gDb->exsql("insert into packing (packid, packname) values ('BAG', 'Bag of 50')");
  gDb->exsql("update invstk set packid = 'BAG' where vno = ? and srno = 2", {vno});
  FillInvoiceReportRows(vno);
  EXPECT_EQ(reportRows("prodname, packing", "vno = 1"), QStringList({"Copper Wire|Bag of 50"}));
}

// Guards the optical invoice printed without its products' names: a line keyed with no
// description stores one blank as its extended description, and the print took that blank
// for the text to show. A blank, an empty or no description prints the product's name; a
// description prints in its place.
TEST_F(InvoicePrint, OpticalLinePrintsItsDescriptionOrElseItsProduct) {
  const long long vno = saveKeyedInvoice();
  ASSERT_NE(vno, 0);
  gOptical = true;
  const struct {
    QVariant stored;
    const char* printed;
  } cases[] = {
      {QStringLiteral(" "), "Steel Rod"},
      {QStringLiteral(""), "Steel Rod"},
      {QVariant(), "Steel Rod"},
      {QStringLiteral("Steel Rod, bright, 12 mm"), "Steel Rod, bright, 12 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed);
    gDb->exsql("update invstk set ExtDesc2 = ? where vno = ? and srno = 1", {c.stored, vno});
    ASSERT_TRUE(FillInvoiceReportRows(vno));
    EXPECT_EQ(reportRows("prodname", "vno = 1 and seq = 1"), QStringList({QString::fromLatin1(c.printed)}));
  }
  gOptical = false;
}

// A line rated per 40 units prints the amount the invoice holds for it (10 at 400 per 40 is
// 100.00, not 4000.00), so that the printed lines add up to the printed net.
TEST_F(InvoicePrint, LineRatedPer40PrintsItsHeldAmount) {
  const long long vno = saveKeyedInvoice();
  ASSERT_NE(vno, 0);
  gDb->exsql("update invstk set qty = 10, rate = 400, disc = 0, rateper = 1 where vno = ? and srno = 1", {vno});
  ASSERT_TRUE(FillInvoiceReportRows(vno));
  EXPECT_EQ(reportRows("qty, rate, amount", "vno = 1 and seq = 1"), QStringList({"10|400|100"}));
}

// A save that failed prints nothing.
TEST_F(InvoicePrint, FailedSavePrintsNothing) {
  const long long vno = saveKeyedInvoice();
  gDb->exsql("delete from temprpt");
  gErrFlag = true;
  EXPECT_FALSE(PrintInvoice(vno));
  EXPECT_EQ(fixture::Count("temprpt"), 0);
  gErrFlag = false;
}
}  // namespace
