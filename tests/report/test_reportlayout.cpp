// Laying reports out into pages: page breaks, group headings, page numbers and value formats.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "report/reporterror.h"
#include "report/reportrenderer.h"
#include "report/reporttemplate.h"
#include "testenv.h"

namespace {

ReportElement textElement(ReportElement::Kind kind, const QString& nameOrText, double w = 50) {
  ReportElement e;
  e.kind = kind;
  e.rect = QRectF(0, 0, w, 10);
  if (kind == ReportElement::Kind::Text) e.text = nameOrText;
  else e.name = nameOrText;
  return e;
}

QStringList pageTexts(const RenderedPage& page) {
  QStringList texts;
  for (const DrawOp& op : page.ops)
    if (op.kind == DrawOp::Kind::Text) texts << op.text;
  return texts;
}

// A 100 mm page without margins: a 10 mm page footer, 10 mm group headings and details.
ReportTemplate smallPages() {
  ReportTemplate t;
  t.pageSize = QSizeF(100, 100);
  t.margins = QMarginsF(0, 0, 0, 0);
  t.main.table = "temprc";
  ReportGroup g;
  g.field = "vtype";
  g.header.height = 10;
  g.header.elements.push_back(textElement(ReportElement::Kind::Field, "vtype"));
  t.main.groups.push_back(g);
  t.main.detail.height = 10;
  t.main.detail.elements.push_back(textElement(ReportElement::Kind::Field, "billno"));
  t.main.pageFooter.height = 10;
  t.main.pageFooter.elements.push_back(textElement(ReportElement::Kind::Text, "Page {page} of {pages}"));
  return t;
}

// Guards that a band with a condition prints only when its formula holds something (a
// round-off of 0 leaves no line), and that the bands following a band come after the rows of
// the subreport it holds.
TEST(ReportLayout, ConditionalAndFollowingBands) {
  ReportTemplate t;
  t.pageSize = QSizeF(100, 100);
  t.margins = QMarginsF(0, 0, 0, 0);
  t.main.table = "temprc";
  ReportLayout charges;
  charges.name = "Charges";
  charges.table = "temprc";
  charges.detail.height = 10;
  charges.detail.elements.push_back(textElement(ReportElement::Kind::Field, "billno"));
  t.subreports.push_back(charges);
  ReportElement subreport = textElement(ReportElement::Kind::Subreport, "Charges");
  subreport.rect = QRectF(0, 0, 50, 0);
  t.main.reportFooter.height = 10;
  t.main.reportFooter.elements = {textElement(ReportElement::Kind::Text, "Taxable"), subreport};
  ReportBand roundOff;
  roundOff.height = 10;
  roundOff.when = "ramt";
  roundOff.elements.push_back(textElement(ReportElement::Kind::Text, "Round Off"));
  ReportBand bill;
  bill.height = 10;
  bill.elements.push_back(textElement(ReportElement::Kind::Text, "Bill"));
  t.main.reportFooter.more = {roundOff, bill};

  RecordRows none;
  none.table = "temprc";
  RecordRows chargeRows;
  chargeRows.table = "temprc";
  chargeRows.columns = {"billno"};
  chargeRows.rows.push_back({"Freight"});
  auto layout = [&](const QVariant& ramt) {
    ReportInput in;
    in.tpl = &t;
    in.rows = &none;
    if (ramt.isValid()) in.formulas.insert("ramt", ramt);
    in.subreportRows = [&](const ReportLayout&, const RecordRows&, int) -> const RecordRows& { return chargeRows; };
    const RenderedReport r = LayoutReport(in);
    QStringList texts;  // in the order they stand down the page
    std::vector<std::pair<double, QString>> placed;
    for (const DrawOp& op : r.pages.at(0).ops)
      if (op.kind == DrawOp::Kind::Text) placed.emplace_back(op.rect.top(), op.text);
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& p : placed) texts << p.second;
    return texts;
  };
  EXPECT_EQ(layout(QVariant()), QStringList({"Taxable", "Freight", "Bill"}));
  EXPECT_EQ(layout(0.0), QStringList({"Taxable", "Freight", "Bill"}));
  EXPECT_EQ(layout(QString("  ")), QStringList({"Taxable", "Freight", "Bill"}));
  EXPECT_EQ(layout(-0.13), QStringList({"Taxable", "Freight", "Round Off", "Bill"}));
}

// Guards a long text in a band: it was cut at its box's edge, or wrapped down over what lies
// below it (a buyer's TIN line under the address). Its box grows to hold its lines, what lies
// below moves down by the growth (the larger where two texts side by side grow), the frame
// and the rule around it stretch, what stands beside it stays, and the next band follows.
TEST(ReportLayout, GrownTextPushesWhatLiesBelowDown) {
  ReportTemplate t;
  t.pageSize = QSizeF(100, 200);
  t.margins = QMarginsF(0, 0, 0, 0);
  t.main.table = "temprc";
  auto placed = [](ReportElement e, const QRectF& rect, bool grow = false) {
    e.rect = rect;
    e.grow = grow;
    return e;
  };
  ReportElement frame, rule;
  frame.kind = ReportElement::Kind::Box;
  rule.kind = ReportElement::Kind::Line;
  t.main.reportHeader.height = 30;
  t.main.reportHeader.elements = {
      placed(frame, QRectF(0, 0, 100, 30)),
      placed(rule, QRectF(42, 0, 0, 30)),
      placed(textElement(ReportElement::Kind::Formula, "left"), QRectF(0, 5, 40, 9), true),
      placed(textElement(ReportElement::Kind::Formula, "right"), QRectF(45, 5, 40, 9), true),
      placed(textElement(ReportElement::Kind::Text, "TIN"), QRectF(0, 20, 20, 5)),
      placed(textElement(ReportElement::Kind::Text, "Beside"), QRectF(88, 10, 12, 5))};
  t.main.reportFooter.height = 10;
  t.main.reportFooter.elements = {textElement(ReportElement::Kind::Text, "After")};
  RecordRows none;
  none.table = "temprc";

  const QString address = "Plot 17-B Shree Ganesh Industrial Estate Near Old Octroi Naka Bhosari";
  const struct {
    const char* name;
    QString left, right;
  } cases[] = {{"short texts", "Main Road", "Pune"},
               {"a long text", address, "Pune"},
               {"two long texts side by side", address, address + " Pimpri Chinchwad Pune 411026"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReportInput in;
    in.tpl = &t;
    in.rows = &none;
    in.formulas = {{"left", c.left}, {"right", c.right}};
    const RenderedReport r = LayoutReport(in);
    std::map<QString, QRectF> at;
    const DrawOp* left = nullptr;
    for (const DrawOp& op : r.pages.at(0).ops) {
      if (op.kind == DrawOp::Kind::Text) at[op.text] = op.rect;
      if (op.kind == DrawOp::Kind::Box) at["frame"] = op.rect;
      if (op.kind == DrawOp::Kind::Line) at["rule"] = op.rect;
      if (op.text == c.left) left = &op;
    }
    ASSERT_NE(left, nullptr);
    const double push = std::max({at[c.left].height() - 9, at[c.right].height() - 9, 0.0});
    EXPECT_EQ(push > 0, c.left == address) << push;
    EXPECT_EQ((left->flags & Qt::TextWordWrap) != 0, push > 0);
    EXPECT_DOUBLE_EQ(at["TIN"].top(), 20 + push);
    EXPECT_DOUBLE_EQ(at["Beside"].top(), 10);
    EXPECT_DOUBLE_EQ(at["frame"].bottom(), 30 + push);
    EXPECT_DOUBLE_EQ(at["rule"].bottom(), 30 + push);
    EXPECT_DOUBLE_EQ(at["After"].top(), 30 + push);
    EXPECT_LE(at[c.left].bottom(), at["TIN"].top());
  }
}

// Guards that a group heading is not left alone at the foot of a page, and that page
// numbers count the pages the report really has.
TEST(ReportLayout, GroupHeadingMovesWithItsFirstRecord) {
  const ReportTemplate t = smallPages();
  RecordRows rows;
  rows.table = "temprc";
  rows.columns = {"vtype", "billno"};
  for (int i = 1; i <= 7; ++i) rows.rows.push_back({"A", QString("A%1").arg(i)});
  rows.rows.push_back({"B", "B1"});
  ReportInput in;
  in.tpl = &t;
  in.rows = &rows;
  const RenderedReport r = LayoutReport(in);
  // Page 1: heading A and seven records fill 80 mm; heading B would fit in the last 10 mm
  // above the footer, but its record would not, so both go to page 2.
  ASSERT_EQ(r.pages.size(), 2u);
  EXPECT_EQ(pageTexts(r.pages[0]),
            QStringList({"A", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "Page 1 of 2"}));
  EXPECT_EQ(pageTexts(r.pages[1]), QStringList({"B", "B1", "Page 2 of 2"}));
}

// Guards the detail's child band: it prints once below the last row of each run of rows of
// one voucher (a voucher with two rows gets its item lines once, under its second row), a run
// ends where its group ends even when the voucher goes on, and its subreport is linked to the
// run's last row.
TEST(ReportLayout, ChildBandOncePerRunOfRows) {
  ReportTemplate t;
  t.pageSize = QSizeF(100, 200);
  t.margins = QMarginsF(0, 0, 0, 0);
  t.main.table = "temprc";
  ReportGroup account;
  account.field = "acname";
  account.header.height = 10;
  account.header.elements.push_back(textElement(ReportElement::Kind::Field, "acname"));
  t.main.groups.push_back(account);
  t.main.detail.height = 10;
  t.main.detail.elements.push_back(textElement(ReportElement::Kind::Field, "particulars"));
  ReportLayout items;
  items.name = "Items";
  items.table = "temprc";
  items.detail.height = 10;
  items.detail.elements.push_back(textElement(ReportElement::Kind::Field, "particulars"));
  t.subreports.push_back(items);
  ReportBand child;
  child.height = 0;
  ReportElement sub = textElement(ReportElement::Kind::Subreport, "Items");
  sub.rect = QRectF(0, 0, 50, 0);
  child.elements.push_back(sub);
  t.main.detail.childField = "vno";
  t.main.detail.child.push_back(child);

  RecordRows rows;
  rows.table = "temprc";
  rows.columns = {"acname", "vno", "particulars"};
  rows.rows = {{"Anand", 7, "Bill 7 line 1"}, {"Anand", 7, "Bill 7 line 2"}, {"Anand", 8, "Receipt 8"},
               {"Bose", 8, "Receipt 8 share"}};
  std::vector<int> linkedRows;
  std::map<int, RecordRows> itemRows;
  for (int vno : {7, 8}) {
    itemRows[vno].table = "temprc";
    itemRows[vno].columns = {"particulars"};
  }
  itemRows[7].rows = {{"Bolt x 5"}, {"Nut x 5"}};
  ReportInput in;
  in.tpl = &t;
  in.rows = &rows;
  in.subreportRows = [&](const ReportLayout&, const RecordRows& parent, int row) -> const RecordRows& {
    linkedRows.push_back(row);
    return itemRows[parent.rows[row].at(1).toInt()];
  };
  const RenderedReport r = LayoutReport(in);
  EXPECT_EQ(pageTexts(r.pages.at(0)), QStringList({"Anand", "Bill 7 line 1", "Bill 7 line 2", "Bolt x 5", "Nut x 5",
                                                    "Receipt 8", "Bose", "Receipt 8 share"}));
  EXPECT_EQ(linkedRows, (std::vector<int>{1, 2, 3}));
}

// Guards labels across columns: records fill a line left to right, each within its own column,
// the next line starts below them, and a line that no longer fits moves whole to a new page.
TEST(ReportLayout, DetailAcrossColumns) {
  ReportTemplate t;
  t.pageSize = QSizeF(90, 100);
  t.margins = QMarginsF(0, 0, 0, 0);
  t.main.table = "temprc";
  t.main.detail.height = 40;
  t.main.detail.columns = 3;
  t.main.detail.elements.push_back(textElement(ReportElement::Kind::Field, "acname", 0));  // to the column's edge
  RecordRows rows;
  rows.table = "temprc";
  rows.columns = {"acname"};
  rows.rows = {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}, {"G"}};
  ReportInput in;
  in.tpl = &t;
  in.rows = &rows;
  const RenderedReport r = LayoutReport(in);
  ASSERT_EQ(r.pages.size(), 2u);
  auto placed = [](const RenderedPage& page) {
    QStringList cells;
    for (const DrawOp& op : page.ops)
      cells << QString("%1@%2,%3w%4").arg(op.text).arg(op.rect.x()).arg(op.rect.y()).arg(op.rect.width());
    return cells;
  };
  EXPECT_EQ(placed(r.pages[0]), QStringList({"A@0,0w30", "B@30,0w30", "C@60,0w30", "D@0,40w30", "E@30,40w30",
                                             "F@60,40w30"}));
  EXPECT_EQ(placed(r.pages[1]), QStringList({"G@0,0w30"}));
}

// Guards a group that starts on a new page: each group after the first begins a page of its
// own, and the page header of every page shows that page's group (column headings that change
// from one set of columns to the next), also on a page the group runs on to.
TEST(ReportLayout, GroupOnNewPageWithItsOwnPageHeader) {
  ReportTemplate t = smallPages();
  t.main.groups[0].newPage = true;
  t.main.groups[0].header.elements.clear();
  t.main.groups[0].header.height = 0;
  t.main.pageHeader.height = 10;
  t.main.pageHeader.elements.push_back(textElement(ReportElement::Kind::Field, "vtype"));
  RecordRows rows;
  rows.table = "temprc";
  rows.columns = {"vtype", "billno"};
  rows.rows = {{"A", "A1"}, {"A", "A2"}, {"B", "B1"}};
  for (int i = 2; i <= 10; ++i) rows.rows.push_back({"B", QString("B%1").arg(i)});
  ReportInput in;
  in.tpl = &t;
  in.rows = &rows;
  const RenderedReport r = LayoutReport(in);
  ASSERT_EQ(r.pages.size(), 3u);
  EXPECT_EQ(pageTexts(r.pages[0]), QStringList({"A", "A1", "A2", "Page 1 of 3"}));
  EXPECT_EQ(pageTexts(r.pages[1]),
            QStringList({"B", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "Page 2 of 3"}));
  EXPECT_EQ(pageTexts(r.pages[2]), QStringList({"B", "B9", "B10", "Page 3 of 3"}));
}

// Guards that a template naming a column the records lack is refused, not printed blank.
TEST(ReportLayout, UnknownColumnIsAnError) {
  const ReportTemplate t = smallPages();
  RecordRows rows;
  rows.columns = {"vtype"};
  ReportInput in;
  in.tpl = &t;
  in.rows = &rows;
  EXPECT_THROW(LayoutReport(in), ReportError);
}

// Guards figures printed without a digit: an amount of more digits than its column was laid
// out for printed cut at the column's edge ("8765432.55" for 98765432.55), as another figure.
// It prints whole, its neighbours untouched.
TEST(ReportLayout, FigureWiderThanItsColumnPrintsWhole) {
  ReportTemplate t;
  t.pageSize = QSizeF(100, 100);
  t.margins = QMarginsF(0, 0, 0, 0);
  t.main.table = "temprc";
  t.main.detail.height = 10;
  ReportElement name = textElement(ReportElement::Kind::Field, "acname", 30);
  ReportElement amount = textElement(ReportElement::Kind::Field, "amount", 12);
  amount.rect.moveLeft(30);
  amount.align = Qt::AlignRight;
  ReportElement after = textElement(ReportElement::Kind::Text, "Cr", 10);
  after.rect.moveLeft(45);
  t.main.detail.elements = {name, amount, after};
  RecordRows rows;
  rows.columns = {"acname", "amount"};
  rows.rows = {{"Cash Sales", "198765432.55"}, {"Kumar", "7.00"}};
  ReportInput in;
  in.tpl = &t;
  in.rows = &rows;
  const RenderedReport report = LayoutReport(in);
  std::map<QString, double> squeezes;
  for (const DrawOp& op : report.pages.at(0).ops) squeezes[op.text] = op.squeeze;
  EXPECT_LT(squeezes.at("198765432.55"), 1.0);  // narrowed to its column
  EXPECT_GT(squeezes.at("198765432.55"), 0.5);
  for (const char* fits : {"Cash Sales", "Kumar", "7.00", "Cr"}) EXPECT_EQ(squeezes.at(fits), 1.0) << fits;
  QTemporaryDir dir;
  const QString pdf = dir.filePath("figures.pdf");
  ASSERT_TRUE(WriteReportPdf(report, pdf));
  const QStringList words = testenv::pdfText(pdf).simplified().split(' ');
  EXPECT_TRUE(words.contains("198765432.55")) << words.join(' ').toStdString();
  EXPECT_EQ(words.count("Cr"), 2) << words.join(' ').toStdString();
}

// Guards the value formats: the screens' "#0.00" rounding, dates and blank zeros.
TEST(ReportLayout, ValueFormats) {
  struct Case {
    QVariant value;
    QString format;
    bool blankZero;
    QString shown;
  };
  const std::vector<Case> cases = {
      {2.675, "#0.00", false, "2.68"},
      {1234.5, "#0.00", false, "1234.50"},
      {-0.001, "#0.00", false, "0.00"},
      {0.0, "#0.00", true, ""},
      {12.5, "0", false, "13"},
      {1234.5, "", false, "1234.5"},
      {0.0, "", true, ""},
      {"2024-03-15", "dd/mm/yyyy", false, "15/03/2024"},
      {"not a date", "dd/mm/yyyy", false, "not a date"},
      {QVariant(), "#0.00", false, ""},
      {"D'Souza", "", false, "D'Souza"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatReportValue(c.value, c.format, c.blankZero), c.shown)
        << c.value.toString().toStdString() << " " << c.format.toStdString();
}

}  // namespace
