// Laying reports out into pages: page breaks, group headings, page numbers and value formats.
#include <gtest/gtest.h>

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

// Guards that a group heading is not left alone at the foot of a page, and that page
// numbers count the pages the report really has.
TEST(ReportLayout, GroupHeadingMovesWithItsFirstRecord) {
  const ReportTemplate t = smallPages();
  ReportRows rows;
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

// Guards that a template naming a column the records lack is refused, not printed blank.
TEST(ReportLayout, UnknownColumnIsAnError) {
  const ReportTemplate t = smallPages();
  ReportRows rows;
  rows.columns = {"vtype"};
  ReportInput in;
  in.tpl = &t;
  in.rows = &rows;
  EXPECT_THROW(LayoutReport(in), ReportError);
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
