// The print of delivery notes and purchase challans: the template each edition and "Print
// Challan with Rate" choose, and the rows each layout is given, read back from the printed PDF.
#include <gtest/gtest.h>

#include "challanfixture.h"
#include "orders/challanprint.h"
#include "orders/core/challanprintrows.h"
#include "reporttest.h"

using namespace challanfixture;

namespace {

class ChallanPrintTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gMode = "I";
    Product("P001", "Steel Rod", 120, 100, "Nos");
    Product("P002", "Copper Wire", 80, 60, "Kg");
    Party("CUST01", "D'Souza Fabricators");
    Party("SUPP01", "Mehta Works", "BL023");
    gDb->exsql("insert into packing (packid, packname) values ('PK1', 'Bundle of 10')");
  }
  void TearDown() override {
    gEdition = "STD";
    gPackOn = false;
    ReportTest::TearDown();
  }
  long long Challan(const QString& vtype, const QString& party, const QString& number, const QString& delAt = {}) {
    ChallanEntry e = Entry(vtype);
    ChallanLine first = Item("P001", 12, 115.5, "cut to 6 ft");
    first.packid = "PK1";
    first.taxCode = "TX5";
    first.otherInfo = "Gate 2";
    ChallanLine second = Item("P002", 3.25, 60);
    second.packid = "PK1";
    second.taxCode = "TX5";
    e.WriteLine(first, 0);
    e.WriteLine(second, 0);
    ChallanHeader h = Header(number, party);
    h.delAt = delAt;
    const long long vno = e.SaveStockMovement(h);
    EXPECT_NE(vno, 0);
    return vno;
  }
  static QString Base(const QString& templateFile) { return templateFile.section('.', 0, 0); }
};

// Each edition and the rate box must choose its own template and give it the rows its layout
// reads, under the heading "Delivery Note" for both kinds: a challan printed with rates it
// should hide, or without its party, goes out wrong.
TEST_F(ChallanPrintTest, TemplateAndRowsPerEditionRateAndPackings) {
  struct Case {
    const char* vtype;
    const char* edition;
    bool packOn;
    bool withRate;
    const char* templateFile;
    QStringList shows;
    QStringList leavesOut;
  };
  const std::vector<Case> cases = {
      {"CHALLAN", "STD", false, true, "Challan.rpt",
       {"D'Souza Fabricators", "TIN77 CST88", "1 Steel Rod Nos cut to 6 ft 12 115.50", "2 Copper Wire Kg 3.25 60.00"},
       {"Bundle"}},
      {"CHALLAN", "STD", false, false, "ChallanRATE.rpt", {"1 Steel Rod Nos cut to 6 ft 12"}, {"115.50"}},
      {"PURCHAL", "STD", false, true, "Challan.rpt", {"Mehta Works", "Steel Rod"}, {}},
      {"CHALLAN", "TAX", false, true, "ChallanQuilletRATE.rpt", {"Gate No 4", "115.50"}, {}},
      {"CHALLAN", "TAX", false, false, "ChallanQuillet.rpt", {"Gate No 4", "Steel Rod"}, {"115.50"}},
      {"CHALLAN", "NORLA", false, false, "ChallanNorla.rpt", {"Steel Rod"}, {}},
      {"CHALLAN", "HOLBRIN", false, false, "ChallanHolb.rpt", {"Gate 2", "D'Souza Fabricators"}, {}},
      {"CHALLAN", "STD", true, true, "Challan.rpt", {"Steel Rod Bundle of", "Copper Wire Bundle of"}, {"Fabricators", "Plot 4"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vtype) + " " + c.edition + (c.packOn ? " packings" : "") + (c.withRate ? " rate" : ""));
    gEdition = c.edition;
    gPackOn = c.packOn;
    EXPECT_EQ(ChallanPrintFor(c.withRate).templateFile, c.templateFile);
    ForgetPrints();
    const long long vno =
        Challan(c.vtype, c.vtype == QString("CHALLAN") ? "CUST01" : "SUPP01", QString("DN-%1").arg(++n), "Gate No 4");
    ASSERT_TRUE(PrintChallan(vno, c.withRate)) << messages().texts().join("|").toStdString();
    const QString text = Printed(Base(c.templateFile));
    ASSERT_FALSE(text.isEmpty()) << "no " << c.templateFile;
    EXPECT_TRUE(text.contains("Delivery Note")) << text.toStdString();
    for (const QString& shown : c.shows)
      EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in " << text.toStdString();
    for (const QString& absent : c.leavesOut) EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
  }
}

// The TAX edition's challan heads with the company's phone, fax, e-mail and TIN: its CST
// number printed where the TIN belongs, or no contacts at all, misstate the firm.
TEST_F(ChallanPrintTest, TaxEditionPrintsTheCompanysContactsAndTin) {
  gDb->exsql("update company set phone = '011-4000 1234', faxno = '011-4000 9999', emailno = 'sales@anand.example', "
             "lstno = '07TIN45678', cstno = 'CST-0042'");
  gEdition = "TAX";
  const long long vno = Challan("CHALLAN", "CUST01", "DN-1");
  for (const bool withRate : {true, false}) {
    SCOPED_TRACE(withRate ? "with rates" : "without rates");
    ForgetPrints();
    ASSERT_TRUE(PrintChallan(vno, withRate)) << messages().texts().join("|").toStdString();
    const QString text = Printed(Base(ChallanPrintFor(withRate).templateFile));
    for (const char* shown : {"Phone: 011-4000 1234", "Fax: 011-4000 9999", "E-mail: sales@anand.example",
                              "Our TIN 07TIN45678"})
      EXPECT_TRUE(text.contains(shown)) << shown << " in " << text.toStdString();
    EXPECT_FALSE(text.contains("CST-0042")) << text.toStdString();
  }
}

// The rows must carry the party only without packings, the "Del AT" text (one blank when left
// empty) only in its edition, and no TIN/CST value for a party lacking either number.
TEST_F(ChallanPrintTest, RowsCarryPartyDelAtAndTinAsTheLayoutSays) {
  gDb->exsql("update accmst set CstNo = null where accid = 'CUST01'");
  gEdition = "TAX";
  const long long vno = Challan("CHALLAN", "CUST01", "DN-1");
  FillChallanRows(vno);
  const auto row = [](const char* columns) {
    return gDb->scalar(QString("select group_concat(%1, ',') from (select * from temprc where partname = 'TESTPC' "
                               "order by day9)").arg(columns)).toString();
  };
  EXPECT_EQ(row("day9 || ':' || statename || ':' || ifnull(Address1, '-') || ':' || '[' || name || ']'"),
            "1.0:D'Souza Fabricators:-:[ ],2.0:D'Souza Fabricators:-:[ ]");
  gPackOn = true;
  FillChallanRows(vno);
  EXPECT_EQ(row("ifnull(statename, '-') || ':' || packing"), "-:Bundle of 10,-:Bundle of 10");
}

}  // namespace
