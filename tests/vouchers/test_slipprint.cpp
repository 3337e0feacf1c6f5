// The print of a stock slip: the template and heading each kind, edition and option choose,
// the lines and party block each template is given, read back from the printed PDF.
#include <QDir>
#include <gtest/gtest.h>

#include "reporttest.h"
#include "slipfixture.h"
#include "vouchers/core/slipprintrows.h"
#include "vouchers/slipprint.h"

using namespace slipfixture;

namespace {

class SlipPrintTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gMode = "I";
    Product("P001", "Steel Rod", 120, 100, "Nos");
    Product("P002", "Copper Wire", 80, 60, "Kg");
    Party("CUST01", "D'Souza Fabricators");
    gDb->exsql("insert into packing (packid, packname) values ('PK1', 'Bundle of 10')");
  }
  void TearDown() override {
    gEdition = "STD";
    gPackOn = false;
    ReportTest::TearDown();
  }
  // A slip of `vtype` of two lines (the second without a packing row), with or without a party.
  long long Slip(const QString& vtype, const QString& party, const QString& number = "SL/0042") {
    SlipEntry e = Entry(vtype);
    SlipLine first = Item("P001", 12, 115.5, {}, "cut to 6 ft");
    first.packid = "PK1";
    first.otherInfo = "Gate 2";
    SlipLine second = Item("P002", 3.25, 60);
    second.packid = "PK9";
    e.WriteLine(first, 0);
    e.WriteLine(second, 0);
    const long long vno = e.SaveStockMovement(Header(number, party));
    EXPECT_NE(vno, 0);
    return vno;
  }
  static QString Base(const QString& templateFile) { return templateFile.section('.', 0, 0); }
};

// Each kind, edition and packing option must print through its own template under its own
// heading, with the lines and party the template is made for: a material receipt printed as
// "MATERIAL ISSUE", or a job slip on an edition's delivery note, misleads whoever signs it.
TEST_F(SlipPrintTest, TemplateAndHeadingPerKindEditionAndPackings) {
  struct Case {
    const char* vtype;
    const char* edition;
    bool packOn;
    const char* templateFile;
    const char* heading;
    QStringList shows;    // texts the print must hold
    QStringList leavesOut;
  };
  const std::vector<Case> cases = {
      {"ISSUE", "STD", false, "Issue_Rep.rpt", "MATERIAL ISSUE",
       {"SL/0042", "15/03/2024", "Steel Rod Nos cut to 6 ft 12 115.50", "Copper Wire Kg 3.25 60.00",
        "Anand & D'Souza Traders"},
       {"Bundle"}},
      {"RECEIVE", "STD", false, "Issue_Rep.rpt", "MATERIAL RECEIVED", {"Steel Rod", "Copper Wire"}, {}},
      {"IRECEIVE", "BRISEL", false, "Issue_Rep.rpt", "MATERIAL RECEIVED", {"Steel Rod"}, {"Plot 4"}},
      {"RISSUE", "HOLBRIN", false, "Issue_Rep.rpt", "MATERIAL ISSUE", {"Steel Rod"}, {"DELIVERY NOTE"}},
      {"ISSUE", "STD", true, "Issue_Reppack.rpt", "MATERIAL ISSUE", {"Steel Rod Bundle of 10"}, {"Copper Wire"}},
      {"IISSUE", "BRISEL", true, "Issue_Reppack.rpt", "MATERIAL ISSUE", {"Bundle of 10"}, {}},
      {"RECEIVE", "BRISEL", false, "Issue_RepBRISEL.rpt", "MATERIAL RECEIVED",
       {"D'Souza Fabricators", "Plot 4", "Pune", "020-2345", "works@example.in", "Copper Wire"}, {}},
      {"ISSUE", "BRISEL", true, "Issue_Reppack.rpt", "MATERIAL ISSUE", {"Bundle of 10"}, {"Plot 4"}},
      {"ISSUE", "HOLBRIN", false, "ChallanHolb.rpt", "DELIVERY NOTE",
       {"D'Souza Fabricators", "TIN77 CST88", "1 Steel Rod Nos Gate 2 12", "2 Copper Wire"}, {"MATERIAL"}},
      {"RECEIVE", "HOLBRIN", true, "ChallanHolb.rpt", "DELIVERY NOTE", {"Copper Wire"}, {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vtype) + " " + c.edition + (c.packOn ? " packings" : ""));
    gEdition = c.edition;
    gPackOn = c.packOn;
    const SlipKind kind = *SlipKindOf(c.vtype);
    const SlipPrint chosen = SlipPrintFor(kind, "CUST01");
    EXPECT_EQ(chosen.templateFile, c.templateFile);
    EXPECT_EQ(chosen.caption, c.heading);
    ForgetPrints();
    const long long vno = Slip(c.vtype, "CUST01", QStringLiteral("SL/%1").arg(42 + n++, 4, 10, QLatin1Char('0')));
    ASSERT_TRUE(PrintSlip(vno, kind));
    const QString text = Printed(Base(c.templateFile));
    ASSERT_FALSE(text.isEmpty()) << "no " << c.templateFile;
    EXPECT_TRUE(text.contains(c.heading)) << text.toStdString();
    for (const QString& shown : c.shows) EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in " << text.toStdString();
    for (const QString& absent : c.leavesOut) EXPECT_FALSE(text.contains(absent)) << absent.toStdString();
  }
}

// A delivery note goes to a party: a slip without one prints no lines; the rows are this
// workstation's only, and another workstation's rows stay where they are.
TEST_F(SlipPrintTest, DeliveryNoteWithoutPartyPrintsNoLinesAndRowsStayPerWorkstation) {
  gDb->exsql("insert into temprc (partname, acname, billno) values ('OTHERPC', 'Their Row', 'X')");
  gEdition = "HOLBRIN";
  const long long vno = Slip("ISSUE", "");
  ASSERT_TRUE(PrintSlip(vno, *SlipKindOf("ISSUE")));
  const QString text = Printed("ChallanHolb");
  EXPECT_TRUE(text.contains("DELIVERY NOTE"));
  EXPECT_FALSE(text.contains("Steel Rod"));
  EXPECT_FALSE(text.contains("Their Row"));
  EXPECT_EQ(Count("select count(*) from temprc where partname = 'OTHERPC'"), 1);
  EXPECT_EQ(Count("select count(*) from temprc where partname = 'TESTPC'"), 0);
  // The BRISEL party block is left out when there is no party.
  gEdition = "BRISEL";
  EXPECT_TRUE(SlipPrintFor(*SlipKindOf("ISSUE"), "").formulas.isEmpty());
  EXPECT_EQ(SlipPrintFor(*SlipKindOf("ISSUE"), "CUST01").formulas.value(0), "CustName='D'Souza Fabricators'");
}

}  // namespace
