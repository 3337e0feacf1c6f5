// Lays a report out into pages (bands flowed down the page, groups, sums, subreports, page
// numbers) and paints the pages onto a printer or a PDF. Layout works in millimetres on data
// already read, so a preview can paint the same pages again later without the database.
#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

#include "report/reporttemplate.h"

// The records of one report or subreport, read once.
struct RecordRows {
  QString table;
  QStringList columns;
  std::vector<QVariantList> rows;
  int column(const QString& name) const;  // -1 when absent; without regard to letter case
};

// What laying a report out needs besides its template.
struct ReportInput {
  const ReportTemplate* tpl = nullptr;
  const RecordRows* rows = nullptr;
  // Formula values by lower-case name, for the main report and for each subreport (by
  // lower-case subreport name); a subreport falls back to the main report's values.
  QHash<QString, QVariant> formulas;
  QHash<QString, QHash<QString, QVariant>> subreportFormulas;
  // The records of a subreport for one row of its parent; throws ReportError on failure.
  std::function<const RecordRows&(const ReportLayout& sub, const RecordRows& parent, int parentRow)>
      subreportRows;
  QImage logo;
};

struct DrawOp {
  enum class Kind { Text, Line, Box, Image } kind = Kind::Text;
  QRectF rect;  // millimetres from the page's top left corner (Line: from topLeft to bottomRight)
  QString text;
  FontSpec font;
  int flags = 0;
  double lineWidth = 0.25;
  QColor fill;
  bool pageNumbers = false;  // text holding "{page}"/"{pages}", filled in once pages are known
  // A line of text wider than its box (an amount of more digits than its column was laid out
  // for) is narrowed to the box by this factor rather than cut: a figure that lost a digit
  // would print as another figure.
  double squeeze = 1;
};

struct RenderedPage {
  std::vector<DrawOp> ops;
};

struct RenderedReport {
  QSizeF pageSize;  // millimetres
  std::vector<RenderedPage> pages;
  QImage logo;      // shared by every image op
  QString title;
};

// Throws ReportError (report/reporterror.h).
RenderedReport LayoutReport(const ReportInput& input);
// Paints every page onto a device whose page is already set to the report's page size with
// no margins. Starts and ends its own painter.
bool PaintReport(const RenderedReport& report, QPagedPaintDevice& device);
// Writes the report as a PDF file.
bool WriteReportPdf(const RenderedReport& report, const QString& path);
// The text of a value as an element with this format shows it.
QString FormatReportValue(const QVariant& value, const QString& format, bool blankZero);
