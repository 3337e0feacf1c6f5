// The printing protocol: grid rows into TempRc, formulas, selection, subreports, and the
// report as it prints.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "report/amtinwords.h"
#include "report/reportengine.h"
#include "report/reportpreview.h"
#include "testenv.h"
#include "ui/gridrows.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"

namespace {

// A report grid as printing reads it, numbered as the grid is: data rows from 1, column 0
// the empty leading column, the fields from 1.
class FakeGrid : public GridRows {
 public:
  FakeGrid(QStringList names, std::vector<QStringList> rows, bool shown = true)
      : names_(std::move(names)), rows_(std::move(rows)), shown_(shown) {}
  bool gridShown() const override { return shown_; }
  int dataRowCount() const override { return static_cast<int>(rows_.size()); }
  int columnCount() const override { return static_cast<int>(names_.size()) + 1; }
  QString cellText(int row, int column) const override {
    return column == 0 ? QString() : rows_.at(row - 1).at(column - 1);
  }
  QString columnName(int column) const override { return column == 0 ? QString() : names_.at(column - 1); }

 private:
  QStringList names_;
  std::vector<QStringList> rows_;
  bool shown_;
};

class ReportPrint : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    qputenv("ORVESSA_REPORTS", qgetenv("ORVESSA_SOURCE_DIR") + "/tests/report/templates");
    outDir = testenv::home() + "/printed";
    QDir(outDir).removeRecursively();
    qputenv("ORVESSA_REPORT_DIR", outDir.toUtf8());
    gCoName = QStringList{"D'Souza & Sons"};
    gCoAddr = QStringList{"12 Station Road"};
    gCoAddr1 = QStringList{"Fort"};
    gCoAddr2 = QStringList{"Mumbai 400001"};
    gCoIdx = 0;
    gDb->exsql("update company set phone = '022-2261 0000', website = 'www.dsouza.example'");
  }
  void TearDown() override {
    qunsetenv("ORVESSA_REPORT_DIR");
    CompanyTest::TearDown();
  }

  void addRow(const QString& pc, int vno, int srno, const QString& vtype, const QString& billno,
              const QString& acname, double amount, const QString& particulars = {},
              double received = 0) {
    gDb->exsql("insert into TempRc (partname, vno, srno, vtype, billno, trndate, acname, amount, "
               "particulars, received) values (?,?,?,?,?,?,?,?,?,?)",
               {pc, vno, srno, vtype, billno, QDate(2024, 3, 10).addDays(vno % 20), acname, amount,
                particulars, received});
  }

  // Two sales, one purchase with two lines, and another workstation's rows.
  void fillSample() {
    addRow("TESTPC", 1, 0, "SALE", "S-001", "Kumar Traders", 1180);
    addRow("TESTPC", 2, 0, "SALE", "S-002", "Mehta General Stores and Commission Agents, Wholesale Dealers in Cloth, Yarn and Sundries", 54.5);
    addRow("TESTPC", 3, 0, "PURC", "P-101", "Rao Mills", 2500.75);
    addRow("TESTPC", 3, 1, "PURC", "", "", 0, "Cotton yarn 40s", 2000.75);
    addRow("TESTPC", 3, 2, "PURC", "", "", 0, "Freight inward", 500);
    addRow("OTHERPC", 9, 0, "SALE", "X-999", "Someone Else", 99999);
    addRow("OTHERPC", 3, 1, "PURC", "", "", 0, "Not our line", 1);
  }

  ReportPrintJob sampleJob(const QString& words) {
    ReportPrintJob job;
    job.templateFile = "SaleSummary.rpt";  // found as salesummary.json
    job.fillRows = [this] { fillSample(); };
    job.caption = "Sales and Purchase Summary";
    job.period = "From 01/03/2024 To 15/03/2024";
    job.formulas = {"Words='" + words + "'"};
    job.contacts = true;
    job.selectionTail = "' and {TempRc.srno}=0";
    job.subreportSelections = {"{tempRc.srno}<>0 and {tempRc.Partname}='" + gMachine +
                               "' And {tempRc.Vno} = {?Pm-TempRc.vno}"};
    return job;
  }

  QString printed(const QString& base) { return testenv::pdfText(outDir + "/" + base + ".pdf"); }
  QString outDir;
};

QString simplified(const QString& text) { return text.simplified(); }

// Guards the copy of each kind of column: names in any case, apostrophes, numbers, dates.
TEST_F(ReportPrint, GridRowsGoIntoTempRcByKind) {
  addRow("TESTPC", 50, 0, "OLD", "OLD", "old row", 1);
  addRow("OTHERPC", 60, 0, "KEEP", "KEEP", "other row", 2);
  FakeGrid grid({"Date", "Party", "Bill", "Amount", "Vno"},
                {{"15/03/2024", "D'Souza & Co's", "B'1", "1234.50", "12"},
                 {"", "Plain", "B2", "", "13"}});
  GridToTempRc(grid, {"billdate", "Acname", "BILLNO", "amount", "vno", "", "day1"},
               {1, 2, 3, 4, 5, 1, 1});

  Recordset rs = gDb->openrset("select vno, billno, acname, billdate, amount, day1, "
                               "typeof(amount) as t from TempRc where partname = 'TESTPC' order by vno");
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.at(0, "acname").toString(), "DSouza & Cos");
  EXPECT_EQ(rs.at(0, "billno").toString(), "B1");
  EXPECT_EQ(rs.at(0, "billdate").toString(), "2024-03-15");
  EXPECT_EQ(rs.at(0, "amount").toDouble(), 1234.5);
  EXPECT_EQ(rs.at(0, "t").toString(), "real");
  EXPECT_EQ(rs.at(0, "vno").toLongLong(), 12);
  EXPECT_EQ(rs.at(0, "day1").toDouble(), 0);  // after the first empty name nothing is copied
  EXPECT_EQ(rs.at(1, "amount").toDouble(), 0);
  // An empty date cell keeps its row (as no date) instead of losing it from the print.
  EXPECT_TRUE(rs.at(1, "billdate").isNull());
  EXPECT_EQ(gDb->scalar("select count(*) from TempRc where partname = 'OTHERPC'").toInt(), 1);
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards that the copy reads the real report grid by the screens' column numbers, its
// formatted dates and amounts included.
TEST_F(ReportPrint, CopiesFromTheReportGrid) {
  gDb->exsql("create table src (d text, name text, amt real)");
  gDb->exsql("insert into src values ('2024-03-01', 'O''Neil', 1234.5), ('2024-03-02', 'Shah', 0)");
  ReportView view;
  view.setConnectionString(gDb->ConnectionString());
  view.setSql(BuildSelect({"d", "name", "amt", "D", "C", "N", "[Date]", "Party", "Amount"}) +
              " from src order by d");
  view.Refresh();
  view.Rebind();
  view.show();
  GridToTempRc(view, {"trndate", "acname", "amount"}, {1, 2, 3});
  Recordset rs = gDb->openrset("select trndate, acname, amount from TempRc where partname = 'TESTPC' "
                               "order by trndate");
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.at(0, "trndate").toString(), "2024-03-01");
  EXPECT_EQ(rs.at(0, "acname").toString(), "ONeil");
  EXPECT_EQ(rs.at(0, "amount").toDouble(), 1234.5);
  EXPECT_EQ(rs.at(1, "amount").toDouble(), 0);
}

// Guards that a hidden or empty grid clears this workstation's rows and adds none.
TEST_F(ReportPrint, HiddenOrEmptyGridCopiesNothing) {
  const FakeGrid hidden({"Party"}, {{"Kumar"}}, false);
  const FakeGrid empty({"Party"}, {});
  for (const FakeGrid* grid : {&hidden, &empty}) {
    addRow("TESTPC", 1, 0, "SALE", "S1", "old", 1);
    addRow("OTHERPC", 1, 0, "SALE", "S1", "theirs", 1);
    GridToTempRc(*grid, {"acname"}, {1});
    EXPECT_EQ(gDb->scalar("select count(*) from TempRc where partname = 'TESTPC'").toInt(), 0);
    EXPECT_GT(gDb->scalar("select count(*) from TempRc where partname = 'OTHERPC'").toInt(), 0);
  }
}

// Guards that a cell that is no date is reported and only its row is left out.
TEST_F(ReportPrint, CellThatIsNoDateLosesOnlyItsRow) {
  messages().expect(QStringLiteral("Data type mismatch: "));
  FakeGrid grid({"Date", "Party"}, {{"31/02/2024", "Bad"}, {"01/03/2024", "Good"}});
  GridToTempRc(grid, {"trndate", "acname"}, {1, 2});
  Recordset rs = gDb->openrset("select acname from TempRc where partname = 'TESTPC'");
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.at(0, "acname").toString(), "Good");
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().last().contains("31/02/2024"));
}

// Guards the whole print: only this workstation's rows, groups with totals, the grand total,
// formulas (an apostrophe included), contact numbers and the linked subreport's lines.
TEST_F(ReportPrint, PrintsOwnRowsWithGroupsTotalsFormulasAndSubreport) {
  ASSERT_TRUE(PrintReport(sampleJob(AmtInWords(3734.5))));
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().last().toStdString();
  const QString text = printed("SaleSummary");
  const QString flat = simplified(text);
  EXPECT_TRUE(flat.contains("D'Souza & Sons")) << text.toStdString();
  EXPECT_TRUE(flat.contains("12 Station Road Fort Mumbai 400001"));
  EXPECT_TRUE(flat.contains("022-2261 0000"));
  EXPECT_TRUE(flat.contains("Sales and Purchase Summary"));
  EXPECT_TRUE(flat.contains("From 01/03/2024 To 15/03/2024"));
  EXPECT_TRUE(flat.contains("11/03/2024 S-001 Kumar Traders 1180.00"));
  EXPECT_TRUE(flat.contains("Cotton yarn 40s 2000.75"));
  EXPECT_TRUE(flat.contains("Freight inward 500.00"));
  // Groups come in order of their field: PURC before SALE, each with its count and sum.
  EXPECT_TRUE(flat.contains("Total of PURC 1 bills 2500.75"));
  EXPECT_TRUE(flat.contains("Total of SALE 2 bills 1234.50"));
  EXPECT_LT(flat.indexOf("Voucher type: PURC"), flat.indexOf("Voucher type: SALE"));
  EXPECT_TRUE(flat.contains("Grand Total 3 3735.25"));
  EXPECT_TRUE(flat.contains("Rupees Three Thousand Seven Hundred Thirty Four and Paise Fifty Only"));
  EXPECT_TRUE(flat.contains("www.dsouza.example"));
  EXPECT_TRUE(flat.contains("Page 1 of 1"));
  EXPECT_FALSE(flat.contains("Someone Else"));
  EXPECT_FALSE(flat.contains("Not our line"));
  EXPECT_FALSE(flat.contains("99999"));
}

// Guards that a second print starts from a reset engine: no formula of the first remains.
TEST_F(ReportPrint, SecondPrintSharesNoFormula) {
  ASSERT_TRUE(PrintReport(sampleJob("First words")));
  EXPECT_TRUE(simplified(printed("SaleSummary")).contains("First words"));
  ReportPrintJob second = sampleJob("");
  second.formulas.clear();
  second.caption.clear();
  second.contacts = false;
  ASSERT_TRUE(PrintReport(second));
  const QString flat = simplified(printed("SaleSummary"));
  EXPECT_FALSE(flat.contains("First words"));
  EXPECT_FALSE(flat.contains("Sales and Purchase Summary"));
  EXPECT_FALSE(flat.contains("022-2261 0000"));
  EXPECT_TRUE(Cr().formulaText(5).isEmpty());
  EXPECT_TRUE(Cr().formulaText(10001).isEmpty());
}

// Guards the exact texts of the shared and contact formulas passed to the engine.
TEST_F(ReportPrint, SharedFormulaTexts) {
  gDb->exsql("update company set faxno = null, cstno = 'CST/1', emailno = 'a@b.example'");
  EXPECT_EQ(CompNameFormula(), "compname ='D'Souza & Sons'");
  EXPECT_EQ(CompAddrFormula(), "compaddr ='12 Station Road Fort Mumbai 400001'");
  EXPECT_EQ(RCaptionFormula("Cash Book"), "rcaption = 'Cash Book'");
  EXPECT_EQ(FrmToDateFormula("As On 15/03/2024"), "frmtodate = 'As On 15/03/2024'");
  Cr().reset();
  CoContacts();
  EXPECT_EQ(Cr().formulaText(10001), "PhoneNo='022-2261 0000'");
  EXPECT_EQ(Cr().formulaText(10002), "CSTNo='CST/1'");
  EXPECT_EQ(Cr().formulaText(10003), "FaxNo=''");
  EXPECT_EQ(Cr().formulaText(10004), "EmailNo='a@b.example'");
  EXPECT_EQ(Cr().formulaText(10005), "WebSite='www.dsouza.example'");
  SetReportData();
  EXPECT_EQ(Cr().dataFile(), gDb->Dpath());
}

// Guards that a report long enough for several pages repeats its headings, numbers its
// pages and still totals every row.
TEST_F(ReportPrint, LongReportBreaksIntoNumberedPages) {
  ReportPrintJob job = sampleJob("");
  job.fillRows = [this] {
    for (int i = 1; i <= 150; ++i)
      addRow("TESTPC", 100 + i, 0, "SALE", QString("S-%1").arg(i, 3, 10, QChar('0')),
             QString("Party number %1").arg(i), 10.01);
  };
  ASSERT_TRUE(PrintReport(job));
  const QString flat = simplified(printed("SaleSummary"));
  EXPECT_TRUE(flat.contains("Page 1 of 4")) << flat.toStdString();
  EXPECT_TRUE(flat.contains("Page 4 of 4"));
  EXPECT_EQ(flat.count("Bill No."), 4);
  EXPECT_TRUE(flat.contains("Grand Total 150 1501.50"));
  EXPECT_TRUE(flat.contains("S-150 Party number 150 10.01"));
}

// Guards that a report without records still prints its headings and a zero total.
TEST_F(ReportPrint, EmptyReportPrintsHeadingsAndZeroTotal) {
  ReportPrintJob job = sampleJob("");
  job.fillRows = [this] { addRow("OTHERPC", 1, 0, "SALE", "S-1", "Theirs", 10); };
  ASSERT_TRUE(PrintReport(job));
  EXPECT_TRUE(messages().texts().isEmpty());
  const QString flat = simplified(printed("SaleSummary"));
  EXPECT_TRUE(flat.contains("Sales and Purchase Summary"));
  EXPECT_TRUE(flat.contains("Grand Total 0 0.00")) << flat.toStdString();
  EXPECT_FALSE(flat.contains("Theirs"));
}

// Guards that problems are shown to the user and print nothing.
TEST_F(ReportPrint, ProblemsAreShownAndPrintNothing) {
  struct Case {
    QString templateFile, tail, expected;
  };
  const std::vector<Case> cases = {
      {"NoSuchReport.rpt", "'", "The report template NoSuchReport.rpt was not found"},
      {"salesummary.rpt", "' and {temprc.srno}==0", "The selection formula is not understood"},
      {"salesummary.rpt", "' and {masvoucher.vno}=1", "The selection formula is not understood"},
  };
  for (const Case& c : cases) {
    messages().clear();
    messages().expect(c.expected);
    QDir(outDir).removeRecursively();
    ReportPrintJob job = sampleJob("");
    job.templateFile = c.templateFile;
    job.selectionTail = c.tail;
    EXPECT_FALSE(PrintReport(job));
    ASSERT_EQ(messages().texts().size(), 1);
    EXPECT_TRUE(messages().last().startsWith(c.expected)) << messages().last().toStdString();
    EXPECT_FALSE(QFile::exists(outDir + "/salesummary.pdf"));
  }
}

// Guards that the company logo stored in the company file is printed where the template
// places its image.
TEST_F(ReportPrint, PrintsTheCompanyLogo) {
  QImage logo(120, 60, QImage::Format_RGB32);
  logo.fill(QColor("#1f5fa8"));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  logo.save(&buffer, "PNG");
  gDb->exsql("update company set Logo = ?", {png});
  ASSERT_TRUE(PrintReport(sampleJob("")));
  QProcess list;
  list.start("pdfimages", {"-list", outDir + "/SaleSummary.pdf"});
  ASSERT_TRUE(list.waitForFinished(30000));
  const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);  // two heading lines and the logo
  EXPECT_TRUE(lines[2].contains("120    60")) << lines[2].toStdString();
}

// Guards that the example of the template documentation is a template that prints.
TEST_F(ReportPrint, DocumentedExamplePrints) {
  QFile readme(qEnvironmentVariable("ORVESSA_SOURCE_DIR") + "/reports/README.md");
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(readme.readAll());
  const qsizetype from = text.indexOf("```json\n") + 8, to = text.indexOf("```", from);
  ASSERT_GT(from, 8);
  const QString folder = testenv::home() + "/docreports";
  QDir().mkpath(folder);
  QFile example(folder + "/example.json");
  ASSERT_TRUE(example.open(QIODevice::WriteOnly));
  example.write(text.mid(from, to - from).toUtf8());
  example.close();
  qputenv("ORVESSA_REPORTS", folder.toUtf8());
  ReportPrintJob job;
  job.templateFile = "Example.rpt";
  job.caption = "Example";
  job.fillRows = [this] {
    addRow("TESTPC", 1, 0, "SALE", "S-1", "Kumar Traders", 100.25);
    addRow("TESTPC", 2, 0, "SALE", "S-2", "Mehta Stores", 50);
  };
  ASSERT_TRUE(PrintReport(job)) << messages().last().toStdString();
  const QString flat = simplified(printed("Example"));
  EXPECT_TRUE(flat.contains("11/03/2024 Kumar Traders 100.25"));
  EXPECT_TRUE(flat.contains("150.25"));
  EXPECT_TRUE(flat.contains("Page 1 of 1"));
}

// Guards the preview window: without a batch folder the print opens it, pages and all.
TEST_F(ReportPrint, PrintOpensPreviewWindow) {
  qunsetenv("ORVESSA_REPORT_DIR");
  ASSERT_TRUE(PrintReport(sampleJob("")));
  ReportPreview* preview = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<ReportPreview*>(w)) preview = p;
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->pageCount(), 1);
  EXPECT_EQ(preview->windowTitle(), "Sales and Purchase Summary");
  const QString pdf = testenv::home() + "/saved.pdf";
  ASSERT_TRUE(preview->saveAsPdf(pdf));
  EXPECT_TRUE(simplified(testenv::pdfText(pdf)).contains("Grand Total 3 3735.25"));
  preview->close();
  QApplication::processEvents();
}

}  // namespace
