// The print of a saved excise sale and of an excise note on a real company file: the report
// rows of each layout (line rows with their stack entry, charge rows, the supplier and
// manufacturer rows), the formulas passed, each template rendered to PDF and read back, and the
// Print key of the sale screen.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "data/values.h"
#include "excise/exciseprint.h"
#include "excise/excisesaleprint.h"
#include "excise/frmnoteex.h"
#include "excise/frmsaleex.h"
#include "excisefixture.h"
#include "report/reportengine.h"
#include "reporttest.h"
#include "scriptedmessages.h"

using namespace excisefixture;
using excise::ExciseLayout;

namespace {

class ExcisePrintTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Party("SUP1", "Bharat Steels", "BL023", "Sup");
    Party("SUP2", "Ganga Metals", "BL023", "Gan");
    Party("MAN1", "Kaveri Mills", "BL023", "Kav");
    Party("CUS1", "Mehta & Sons", "BA025", "Cus");
    Party("FRT", "Freight", "EX001", "Frt");
    Party("PKG", "Packing", "EX001", "Pkg");
    Party("DSC", "Discount", "EX001", "Dsc");
    Party("INS", "Insurance", "EX001", "Ins");
    SalesAccount("SAL01", "Sales VAT 4%", "VAT001", 4, "C");
    Product("P1", "MS Sheet", "Kg", "7208.10");
    Product("P2", "MS Rod", "Kg", "7214.20");
    gDb->exsql("update company set ecno = 'CO-ECC', range = 'Range-4', division = 'Div-II', collect = 'Pune-I', "
               "st37 = 'ST-37'");
    gDb->exsql("insert into trmsconds (vtype, trm1, trm2) values ('SALE', 'Goods once sold', 'Subject to Pune')");
    pur1 = Receive("PURC", "B200", QDate(2024, 4, 10), "SUP1",
                   {{"P1", 100, 40, 16, 6.4}, {"P2", 50, 50, 16, 8, 0, 2, "MAN1", 1.5, 2}});
    pur2 = Receive("PURC", "B300", QDate(2024, 4, 11), "SUP2", {{"P1", 30, 42, 16, 6.72}});
    sale = Issue("SALE", "S1", QDate(2024, 4, 12), "CUS1",
                 {{"P1", 10, 60, pur1, 1, 60.6, 1.1, 5},
                  {"P2", 5, 70, pur1, 2, 60.5, 1.5, 0, "Rods 12mm", 0.4},
                  {"P1", 4, 62, pur2, 1, 40, 0.8},
                  {"P2", 2, 65}},  // drawn on no stack entry: not on the excise invoice
                 "SAL01");
    gDb->exsql("update salepur set salesamt = 1368, salestax = 54.72, billamt = 1452.72, invtype = 0, "
               "prepdt = '2024-04-12 00:05:00', remdt = '2024-04-12 14:30:00', chdate = '2024-04-09', "
               "duedate = '2024-05-12', chno = 'CH-7', grno = 'GR-9', transport = 'Road Lines' where vno = ?",
               {sale});
    Charge(sale, 1, "FRT", 100, "Add", "Before Tax");
    Charge(sale, 2, "PKG", 50, "Add", "Before Tax", 2.5);
    Charge(sale, 3, "DSC", 20, "Less", "Before Tax");
    Charge(sale, 4, "INS", 30, "Add", "After Tax");
  }
  void TearDown() override {
    gEdition = "";
    gMode = "I";
    gSelVno = 0;
    ReportTest::TearDown();
  }
  // This workstation's rows of a kind, in the order written, as "a|b|c".
  static QStringList Rows(int kind, const char* columns, const char* table = "temprc") {
    const Recordset rs = gDb->openrset(QStringLiteral("select %1 from %2 where partname = ? and vno = ? order by rowid")
                                           .arg(QLatin1String(columns), QLatin1String(table)),
                                       {gMachine, kind});
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < rs.fieldCount(); ++c) {
        const QVariant v = rs.at(r, c);
        cells << (v.typeId() == QMetaType::Double ? NumberText(Round(v.toDouble(), 6)) : v.toString());
      }
      rows << cells.join(QLatin1Char('|'));
    }
    return rows;
  }
  static QString Formula(int slot) { return Cr().formulaText(slot); }
  // The sale printed in each case's edition: its template must carry the case's texts.
  struct PrintedTexts {
    const char* edition;
    const char* templateName;
    std::vector<const char*> texts;
  };
  void ExpectPrinted(const std::vector<PrintedTexts>& cases) {
    for (const PrintedTexts& c : cases) {
      SCOPED_TRACE(c.templateName);
      gEdition = c.edition;
      ASSERT_TRUE(excise::PrintExciseInvoice(sale)) << messages().texts().join("\n").toStdString();
      const QString printed = Printed(c.templateName);
      for (const char* text : c.texts) EXPECT_TRUE(printed.contains(text)) << text << "\n" << printed.toStdString();
    }
  }
  QString P(long long vno) const { return QString::number(vno); }

  long long pur1 = 0, pur2 = 0, sale = 0;
};

// The line rows must carry each line's own figures beside its stack entry's duty particulars,
// in line order; a line drawn on no stack entry is left out; YQ and QAV name the line by its
// description.
TEST_F(ExcisePrintTest, LineRowsCarryTheirStackEntry) {
  ASSERT_TRUE(excise::FillExciseReportRows(sale, ExciseLayout::Standard));
  const char* columns = "vtype, accid, acname, prodname, day1, day2, day3, day4, day5, day6, stateid, statename, "
                        "packing, formno, day7, sno, srno, day8, day9, fld1, amount, HECess";
  EXPECT_EQ(Rows(1, columns),
            QStringList({"P1|ID1|MS Sheet||10|60|570|16|6.4|60.6|EN1|PG1|Kg|7208.10|1.1|" + P(pur1) + "|1|0|5|C|0|0",
                         "P2|ID2|MS Rod|Rods 12mm|5|70|350|16|8|60.5|EN2|PG2|Kg|7214.20|1.5|" + P(pur1) +
                             "|2|2|0|C|7.5|0.4",
                         "P1|ID1|MS Sheet||4|62|248|16|6.72|40|EN3|PG3|Kg|7208.10|0.8|" + P(pur2) + "|1|0|0|C|0|0"}));
  for (const ExciseLayout layout : {ExciseLayout::Yq, ExciseLayout::Qav}) {
    ASSERT_TRUE(excise::FillExciseReportRows(sale, layout));
    EXPECT_EQ(Rows(1, "acname, prodname"), QStringList({"MS Sheet| ", "Rods 12mm| ", "MS Sheet| "}));
  }
}

// Charges print as they were saved: every charge before tax and after tax in its own kind;
// TRESK names each by its kind and adds its duty rows worked out to whole rupees from the
// stored lines (duty 161.10 and H.E. cess 0.40 give 161, cess 3.40 gives 3).
TEST_F(ExcisePrintTest, ChargeRowsByLayout) {
  ASSERT_TRUE(excise::FillExciseReportRows(sale, ExciseLayout::Standard));
  EXPECT_EQ(Rows(2, "acname, day1, areaid, statename, ifnull(fld1, '-')"),
            QStringList({"Freight|100|Before Tax|Add|-", "Packing|50|Before Tax|Add|-", "Discount|20|Before Tax|Less|-"}));
  EXPECT_EQ(Rows(3, "acname, day1, areaid, statename"), QStringList({"Insurance|30|After Tax|Add"}));

  ASSERT_TRUE(excise::FillExciseReportRows(sale, ExciseLayout::Tresk));
  EXPECT_EQ(Rows(2, "acname, day1, areaid, statename, ifnull(fld1, '-')"),
            QStringList({"Add Freight|100|Before Tax|Add|C", "Add Packing|50|Before Tax|Add|C",
                         "Less Discount|20|Before Tax|Less|C", "Add  Excise Duty @ 16%|161| | |-",
                         "Add  Education Cess on Excise|3| | |-"}));
  EXPECT_EQ(Rows(3, "acname"), QStringList({"Add Insurance"}));

  gDb->exsql("delete from purotchrg where vno = ?", {sale});
  gDb->exsql("update invstk set cessval = 0.2 where vno = ?", {sale});
  ASSERT_TRUE(excise::FillExciseReportRows(sale, ExciseLayout::Tresk));
  EXPECT_EQ(Rows(2, "acname, day1"), QStringList({"Add  Excise Duty @ 16%|161"}))
      << "a cess under one rupee gives no cess row; no charges still give the duty row";
  EXPECT_TRUE(Rows(3, "acname").isEmpty());
}

// Each line gives a supplier row (mark 0 or 2) and a manufacturer row (mark 1 or 2) from its
// stack entry's receipt, in the order of the lines; YQ names them as its line rows.
TEST_F(ExcisePrintTest, SupplierAndManufacturerRows) {
  ASSERT_TRUE(excise::FillExciseReportRows(sale, ExciseLayout::Standard));
  const char* columns = "accid, acname, day1, day2, billno, billdate, formno, stateid, statename, day3, day4, day5, "
                        "amount, balance, HECess";
  EXPECT_EQ(Rows(4, columns),
            QStringList({"ID1|MS Sheet|100|6.4|B200|2024-04-10|7208.10|P" + P(pur1) + "|E1|4000|640|16|0|12.8|0",
                         "ID2|MS Rod|50|8|B200|2024-04-10|7214.20|P" + P(pur1) + "|E2|2500|400|16|75|8|2",
                         "ID1|MS Sheet|30|6.72|B300|2024-04-11|7208.10|P" + P(pur2) + "|E1|1260|201.6|16|0|4.032|0"}));
  EXPECT_EQ(Rows(5, columns),
            QStringList({"ID2|MS Rod|50|8|B200|2024-04-10|7214.20|SP" + P(pur1) + "|SE2|2500|400|16|75|8|2"}));
  ASSERT_TRUE(excise::FillExciseReportRows(sale, ExciseLayout::Yq));
  EXPECT_EQ(Rows(4, "acname"), QStringList({"MS Sheet", "Rods 12mm", "MS Sheet"}));
  EXPECT_EQ(Rows(5, "acname"), QStringList({"Rods 12mm"}));
}

// The QAV line rows carry their own stack entry's purchase (two lines of one product on two
// purchases each show their own) and print no charge, supplier or manufacturer rows.
TEST_F(ExcisePrintTest, QavLineRowsCarryTheirPurchase) {
  ASSERT_TRUE(excise::FillExciseReportRows(sale, ExciseLayout::Qav));
  EXPECT_EQ(Rows(1, "received, cessperc, areaid, billdate, cessvalc, cesspers, cessvals, qt1, qt2, qt3, areaname, "
                    "particulars, fld2, fld3, fld4, trndate, HECess"),
            QStringList({P(pur1) + "|1|B200|10/04/2024|100|4000|16|6.4|640|0|SUP1||MB1|SP" + P(pur1) + "|SE1|10/04/2024|0",
                         P(pur1) + "|2|B200|10/04/2024|50|2500|16|8|400|0|SUP1|MAN1|MB2|SP" + P(pur1) +
                             "|SE2|10/04/2024|0",
                         P(pur2) + "|1|B300|11/04/2024|30|1260|16|6.72|201.6|0|SUP2||MB1|SP" + P(pur2) +
                             "|SE1|11/04/2024|0"}));
  EXPECT_EQ(gDb->scalar("select count(*) from temprc where partname = ? and vno <> 1", {gMachine}).toInt(), 0);
}

// The formulas: company with its excise particulars, party, bill, the hour and minute of issue
// and removal (midnight's hour as 12), terms, the first supplier's and the manufacturer's
// particulars; YQ's and QAV's own.
TEST_F(ExcisePrintTest, FormulasByLayout) {
  ASSERT_TRUE(excise::FillExciseReportRows(sale, ExciseLayout::Standard));
  excise::SetExciseFormulas(sale, ExciseLayout::Standard);
  const std::pair<int, const char*> standard[] = {
      {1, "CompName ='Anand & D'Souza Traders'"}, {2, "CompAddr ='14 Mill Road Camp Pune 411001'"},
      {9, "CoEccNo='CO-ECC'"}, {10, "CoRange='Range-4'"}, {13, "CoSt='ST-37'"},
      {51, "CustName='Mehta & Sons'"}, {52, "CustAddr='Cus Street ,Cus Area ,Cus City'"},
      {55, "CustBillNo='S1'"}, {56, "CustBillDate='12/04/2024'"}, {60, "CustChDate='09/04/2024'"},
      {65, "CustEccNo='Cus-ECC'"}, {69, "CustComsnrate='Cus-COL'"},
      {70, "CustIssDate = '12 : 5 '"}, {71, "CustRemDate = '14 : 30 '"},
      {101, "TaxableAmt=1368"}, {102, "Tax=54.72"}, {103, "BillAmt=1452.72"}, {104, "VatApp='VAT001'"},
      {105, "TaxPer='4'"}, {106, "RepHeading='TAX INVOICE'"}, {107, "InvType=0"},
      {151, "Terms1='Goods once sold'"}, {152, "Terms2='Subject to Pune'"},
      {201, "SupName='Bharat Steels'"}, {202, "SupAddr='Sup Street ,Sup Area ,Sup City'"},
      {205, "SupEccNo='Sup-ECC'"}, {210, "SupTransport='Sup-TPT'"},
      {220, "MnuName='Kaveri Mills'"}, {229, "MnuTransport='Kav-TPT'"}};
  for (const auto& [slot, text] : standard) EXPECT_EQ(Formula(slot), text) << slot;
  for (int slot : {47, 48, 211, 363, 2220}) EXPECT_EQ(Formula(slot), "") << slot;

  ASSERT_TRUE(excise::FillExciseReportRows(sale, ExciseLayout::Yq));
  excise::SetExciseFormulas(sale, ExciseLayout::Yq);
  const std::pair<int, const char*> yq[] = {
      {60, "CustChDate='12/05/2024'"}, {47, "FormDue='C'"}, {48, "cvd = '160.00'"},
      {211, "Suppass=7760"}, {212, "Supduty=1241.6"}, {213, "Manuass=2500"}, {214, "Manuduty=400"},
      {2220, "OtherBefore='Less Discount'"}, {2221, "BeforeAmt='20'"}};
  for (const auto& [slot, text] : yq) EXPECT_EQ(Formula(slot), text) << slot;

  ASSERT_TRUE(excise::FillExciseReportRows(sale, ExciseLayout::Qav));
  excise::SetExciseFormulas(sale, ExciseLayout::Qav);
  const std::pair<int, const char*> qav[] = {
      {60, "CustChDate='12/05/2024'"}, {70, "CustIssDate='2024-04-12 00:05:00'"},
      {71, "CustRemDate='2024-04-12 14:30:00'"}, {212, "Supduty=0"}, {363, "CustComm='0'"}};
  for (const auto& [slot, text] : qav) EXPECT_EQ(Formula(slot), text) << slot;
  for (int slot : {151, 201, 220}) EXPECT_EQ(Formula(slot), "") << "QAV passes no terms or parties: " << slot;
}

// The heading follows the invoice type and the sales account's tax account.
TEST_F(ExcisePrintTest, HeadingByInvoiceTypeAndTax) {
  struct Case {
    int invType;
    const char* taxAccount;
    const char* heading;
  } const cases[] = {{0, "VAT001", "TAX INVOICE"}, {0, "VAT", "TAX INVOICE"}, {0, "CST01", "INVOICE"},
                     {1, "VAT001", "RETAIL/CASH MEMO/BILL"}, {-1, "VAT001", "INVOICE"}};
  for (const Case& c : cases) {
    gDb->exsql("update salepur set invtype = ? where vno = ?", {c.invType, sale});
    gDb->exsql("update accmst set stcd = ? where accid = 'SAL01'", {c.taxAccount});
    excise::SetExciseFormulas(sale, ExciseLayout::Standard);
    EXPECT_EQ(Formula(106), QStringLiteral("RepHeading='%1'").arg(c.heading)) << c.invType << c.taxAccount;
  }
}

// Every edition's template must render the invoice with its key texts: the buyer, the lines
// with their duty, the charges, the supplier's and manufacturer's particulars, the bill.
TEST_F(ExcisePrintTest, TemplatesRender) {
  ExpectPrinted({
      {"", "ExciseInvoice",
       {"Anand & D'Souza Traders", "TAX INVOICE", "Mehta & Sons", "MS Sheet 7208.10", "570.00", "60.60", "Rods 12mm",
        "Freight", "Discount", "Insurance", "Bharat Steels", "Kaveri Mills", "B200", "4000.00", "1452.72",
        "Goods once sold", "12 : 5", "14 : 30"}},
      {"TRESK", "ExciseTresk", {"Add Freight", "Add Excise Duty @ 16% 161.00", "Add Education Cess on Excise 3.00"}},
      {"YQ", "ExciseYQT", {"Rods 12mm", "7760.00", "1241.60", "Kaveri Mills"}},
      {"QAV", "ExciseQAV", {"Rods 12mm", "B300", "11/04/2024", "MAN1", "1452.72"}},
  });
  gEdition = "";
  gErrFlag = true;
  EXPECT_FALSE(excise::PrintExciseInvoice(sale)) << "nothing prints after a failed save";
  gErrFlag = false;
}

// Guards a long buyer's address on the excise invoice: it wrapped down over the TIN line below
// it. It prints whole within the buyer's half of the box, and the TIN line moves below it.
TEST_F(ExcisePrintTest, LongAddressWrapsAboveTheTinLine) {
  const QStringList lines{QStringLiteral("Plot 17-B, Shree Ganesh Industrial Estate"),
                          QStringLiteral("Near Old Octroi Naka, Bhosari Industrial Area"),
                          QStringLiteral("Pimpri Chinchwad, Pune 411026 Maharashtra")};
  gDb->exsql("update accmst set adr1 = ?, adr2 = ?, adr3 = ? where accid = 'CUS1'", {lines[0], lines[1], lines[2]});
  ASSERT_TRUE(excise::PrintExciseInvoice(sale)) << messages().texts().join("\n").toStdString();
  EXPECT_TRUE(testenv::pdfWrappedBetween(printDir.path() + QStringLiteral("/ExciseInvoice.pdf"),
                                         lines.join(QStringLiteral(" ,")), QStringLiteral("Order No."),
                                         QStringLiteral("Cus-TIN")));
}

// Guards excise invoices printed without their duty break-up: each layout must print a
// line's identification mark, CVD and H.E. cess (QAV: no H.E. cess) and their totals, and the
// supplier's and manufacturer's rows their mark, CVD and H.E. cess.
TEST_F(ExcisePrintTest, TemplatesPrintTheDutyBreakUp) {
  // The first line: CVD 2.00 a unit on 10 (20.00) and H.E. cess 0.60; the second: 7.50 and
  // 0.40 (from the fixture); totals 27.50 and 1.00.
  gDb->exsql("update stacked set Cvd = 2, idmark = 'MK-101' where vno = ? and srno = 1", {pur1});
  gDb->exsql("update invstk set HECess = 0.6 where vno = ? and srno = 1", {sale});
  ExpectPrinted({
      {"", "ExciseInvoice", {"ID Mark", "MK-101", "ID2", "CVD", "H.E.Cess", "20.00", "0.60", "7.50", "0.40", "27.50",
                             "1.00", "ID Mark MK-101", "CVD 75.00 H.E.Cess 2.00"}},
      {"TRESK", "ExciseTresk", {"MK-101", "ID2", "20.00", "0.60", "7.50", "0.40", "27.50", "1.00", "CVD 75.00"}},
      {"YQ", "ExciseYQT", {"MK-101", "ID2", "20.00", "0.60", "7.50", "0.40", "27.50", "1.00", "CVD 75.00"}},
      {"QAV", "ExciseQAV", {"MK-101", "ID2", "20.00", "7.50", "27.50"}},
  });
}

// The plain layout of the edition that works its duty on the whole bill: every line in line
// order (with the line drawn on no stack entry), charges named with their percentage, the
// duty and charge figures of the stored bill.
TEST_F(ExcisePrintTest, PlainLayout) {
  gDb->exsql("update salepur set BedVal = 218.88, CessVal = 4.38 where vno = ?", {sale});
  ASSERT_TRUE(excise::FillExciseReportRows(sale, ExciseLayout::Plain));
  EXPECT_EQ(Rows(1, "prodname, um, ccode1, qty, rate, disc, amount, jobno, seq, ExtDesc, Packing", "temprpt"),
            QStringList({"MS Sheet|Kg|7208.10|10|60|5|570| |1| |P1", "MS Rod|Kg|7214.20|5|70|0|350| |2|Rods 12mm|P2",
                         "MS Sheet|Kg|7208.10|4|62|0|248| |3| |P1", "MS Rod|Kg|7214.20|2|65|0|130| |4| |P2"}));
  EXPECT_EQ(Rows(2, "prodname, amount", "temprpt"),
            QStringList({"Freight|100", "Packing @ 2.5%|50", "Discount|20"}));
  excise::SetPlainExciseFormulas(sale);
  const std::pair<int, const char*> formulas[] = {
      {2, "CompAddr ='14 Mill Road, Camp Pune 411001'"}, {70, "CustRemDate = '12/04/2024 '"},
      {71, "CustRemHour = '14'"}, {72, "CustRemMin = '30 '"}, {722, "CustIssDate = '12/04/2024 '"},
      {1030, "BED=218.88"}, {1040, "SED=4.38"}, {1242, "Discbill=0.00"}, {1243, "DevTax=30.00"},
      {1244, "Disbefore=20.00"}, {104, "VatApp='VAT'"}, {106, "RepHeading='TAX INVOICE'"}};
  for (const auto& [slot, text] : formulas) EXPECT_EQ(Formula(slot), text) << slot;
  gEdition = "GARNOX";
  ASSERT_TRUE(excise::PrintExciseInvoice(sale));
  const QString printed = Printed("InvoiceBRANTHOVE");
  for (const char* text : {"Mehta & Sons", "MS Sheet", "Packing @ 2.5%", "218.88", "4.38", "1452.72"})
    EXPECT_TRUE(printed.contains(text)) << text << "\n" << printed.toStdString();
}

// An excise note prints as a plain note: its lines and every charge, the note's heading, no
// duty.
TEST_F(ExcisePrintTest, NotePrintsAsAPlainNote) {
  const long long note = Issue("CREDIT", "CN4", QDate(2024, 4, 20), "CUS1", {{"P1", 3, 60, pur1, 1, 19.2}}, "SAL01");
  gDb->exsql("update salepur set salesamt = 180, billamt = 187.2, salestax = 7.2 where vno = ?", {note});
  Charge(note, 1, "FRT", 10, "Add", "Before Tax");
  Charge(note, 2, "PKG", 5, "Add", "Before Tax");
  Charge(note, 3, "DSC", 2, "Less", "Before Tax");
  ASSERT_TRUE(excise::PrintExciseNote(note, "CREDIT")) << messages().texts().join("\n").toStdString();
  EXPECT_EQ(Rows(2, "prodname", "temprpt"), QStringList({"Freight", "Packing", "Discount"}));
  EXPECT_TRUE(Rows(3, "prodname", "temprpt").isEmpty());
  EXPECT_EQ(Formula(106), "RepHeading='CREDIT NOTE'");
  const QString printed = Printed("Invoice");
  for (const char* text : {"CREDIT NOTE", "Mehta & Sons", "CN4", "MS Sheet", "187.20"})
    EXPECT_TRUE(printed.contains(text)) << text << "\n" << printed.toStdString();
  EXPECT_FALSE(printed.contains("19.20")) << "no duty on a note's print";
}


// The sale screens' Print hands the saved voucher to the excise print: the edition's layout,
// or the QAV layout for the QAV screen.
TEST_F(ExcisePrintTest, SaleScreensPrintThroughTheExcisePrint) {
  gEdition = "TRESK";
  ASSERT_TRUE(PrintExciseSale({sale, 0, "C", 3, false}));
  EXPECT_TRUE(Printed("ExciseTresk").contains("Add Excise Duty @ 16% 161.00"));
  ASSERT_TRUE(PrintExciseSale({sale, 0, "C", 3, true}));
  EXPECT_TRUE(Printed("ExciseQAV").contains("B300"));
}

// A stored excise sale opened for modify and saved with F6 must print the voucher just saved
// on the excise invoice.
TEST_F(ExcisePrintTest, PrintKeyOfTheSaleScreenPrintsTheSavedSale) {
  gMode = "M";
  gSelVno = sale;
  auto* screen = new frmSaleEx;
  screen->show();
  QApplication::setActiveWindow(screen);
  QTRY_VERIFY(screen->isActiveWindow());
  messages().clear();
  QTest::keyClick(screen, Qt::Key_F6);
  const QString printed = Printed("ExciseInvoice");
  EXPECT_TRUE(printed.contains("Mehta & Sons")) << messages().texts().join("\n").toStdString() << printed.toStdString();
  for (const char* text : {"Bharat Steels", "Rods 12mm", "60.60", "Kaveri Mills"})
    EXPECT_TRUE(printed.contains(text)) << text;
  EXPECT_NE(gDb->scalar("select max(vno) from masvoucher").toLongLong(), sale) << "saved under a new number";
}

// A stored excise credit note opened for modify and saved with F6 must print as a note.
TEST_F(ExcisePrintTest, PrintKeyOfTheNoteScreenPrintsTheSavedNote) {
  const long long note = Issue("CREDIT", "CN4", QDate(2024, 4, 20), "CUS1", {{"P1", 3, 60, pur1, 1, 19.2}}, "SAL01");
  gDb->exsql("update salepur set salesamt = 180, billamt = 187.2, salestax = 7.2 where vno = ?", {note});
  gMode = "M";
  gSelVno = note;
  auto* screen = new frmCrNoteEx("CREDIT");
  screen->show();
  QApplication::setActiveWindow(screen);
  QTRY_VERIFY(screen->isActiveWindow());
  messages().clear();
  QTest::keyClick(screen, Qt::Key_F6);
  const QString printed = Printed("Invoice");
  for (const char* text : {"CREDIT NOTE", "Mehta & Sons", "CN4", "MS Sheet"})
    EXPECT_TRUE(printed.contains(text)) << text << "\n" << messages().texts().join("\n").toStdString();
}

}  // namespace
