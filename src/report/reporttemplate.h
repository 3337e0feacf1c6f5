// A report template: the page, the bands and their elements, read from one JSON file of the
// report folder (the format is described in reports/README.md). All sizes are millimetres.
#pragma once

#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

struct FontSpec {
  QString family = QStringLiteral("DejaVu Sans");
  double size = 9;
  bool bold = false, italic = false, underline = false;
};

struct ReportElement {
  enum class Kind { Text, Field, Formula, Sum, Count, Line, Box, Image, Subreport };
  Kind kind = Kind::Text;
  QRectF rect;                  // within its band
  QString text;                 // Text: the words; "{page}" and "{pages}" give page numbers
  QString name;                 // Field, Sum, Count: the column; Formula: the formula; Subreport: its name
  QString format;               // "#0.00" style (decimals after the point) or "dd/mm/yyyy"
  QString scope;                // Sum, Count: "group" (the band's group) or "report"
  Qt::Alignment align = Qt::AlignLeft;
  FontSpec font;
  bool blankZero = false;       // a value of 0 prints nothing
  // Text that needs more than one line in the box's width wraps; the box grows to hold it and
  // pushes what lies below it in the band down. Formulas grow unless "grow" is false.
  bool grow = false;
  double lineWidth = 0.25;      // Line, Box
  QColor fill;                  // Box: background (invalid = none)
};

struct ReportBand {
  double height = 0;
  std::vector<ReportElement> elements;
  // Printed only when this formula was passed with a value that is neither empty nor zero
  // ("" prints always), so that a line such as a round-off shows only when there is one.
  QString when;
  // Bands that follow this one where it flows (after its subreports), each with its own
  // condition.
  std::vector<ReportBand> more;
  // The detail band's child (at most one band): printed once below each run of consecutive
  // records that hold the same value of `childField`, so that what belongs to a whole voucher
  // (its item lines, through a subreport linked on the voucher) prints once however many rows
  // the voucher has. A run also ends where a group ends.
  QString childField;
  std::vector<ReportBand> child;
  // The detail band only: records printed side by side in this many equal columns across the
  // page (labels), left to right, then the next line of them.
  int columns = 1;
  bool empty() const { return height <= 0 && elements.empty() && more.empty(); }
};

struct ReportGroup {
  QString field;  // column whose change starts a new group
  ReportBand header, footer;
  bool newPage = false;  // each group after the first starts on a new page
};

// The body of a report or of one of its subreports.
struct ReportLayout {
  QString name;
  QString table;       // the one table the records come from
  QStringList orderBy; // after the group fields; ties keep the order the rows were written
  std::vector<ReportGroup> groups;
  ReportBand reportHeader, pageHeader, detail, reportFooter, pageFooter;
  QStringList fieldNames() const;  // every column an element or group names
};

struct ReportTemplate {
  QString path;
  QSizeF pageSize{210, 297};
  QMarginsF margins{15, 12, 15, 12};  // left, top, right, bottom
  ReportLayout main;
  std::vector<ReportLayout> subreports;
  bool usesImage = false;
};

// The template file for a report file name such as "<folder>/Bank.rpt": "<folder>/bank.json",
// the base name matched without regard to letter case. Empty when there is none.
QString FindTemplateFile(const QString& reportFileName);
// Reads a template. Throws ReportError (report/reporterror.h) with a clear message.
ReportTemplate LoadTemplate(const QString& path);
