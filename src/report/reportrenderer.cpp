// Banded layout and painting of reports; see reportrenderer.h.
#include "report/reportrenderer.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <algorithm>

#include "data/values.h"
#include "report/reporterror.h"

namespace {

constexpr double kMeasureDpi = 1200.0;
constexpr double kMmPerInch = 25.4;

QFont toQFont(const FontSpec& spec) {
  QFont f(spec.family);
  f.setPointSizeF(spec.size);
  f.setBold(spec.bold);
  f.setItalic(spec.italic);
  f.setUnderline(spec.underline);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Height in millimetres of text wrapped at word boundaries into `widthMm`, and of one line of
// it, measured at print resolution so that the layout matches what the printer and the PDF
// draw.
struct TextHeights {
  double wrapped = 0, oneLine = 0;
};
// The device texts are measured on: print resolution.
const QImage& MeasureDevice() {
  static const QImage reference = [] {
    QImage img(1, 1, QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(kMeasureDpi / kMmPerInch * 1000));
    img.setDotsPerMeterY(qRound(kMeasureDpi / kMmPerInch * 1000));
    return img;
  }();
  return reference;
}

TextHeights measureText(const QString& text, const FontSpec& spec, double widthMm) {
  const double pxPerMm = kMeasureDpi / kMmPerInch;
  const QFontMetricsF fm(toQFont(spec), &MeasureDevice());
  const QRectF r = fm.boundingRect(QRectF(0, 0, widthMm * pxPerMm, 1e7),
                                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  return {r.height() / pxPerMm, fm.height() / pxPerMm};
}

// The factor a line of text is narrowed by to fit `widthMm` (1 when it fits).
double SqueezeToFit(const QString& text, const FontSpec& spec, double widthMm) {
  const double width = QFontMetricsF(toQFont(spec), &MeasureDevice()).horizontalAdvance(text) / (kMeasureDpi / kMmPerInch);
  return width > widthMm && widthMm > 0 ? widthMm / width : 1.0;
}

// How much each part of a band moves down when texts in it grow: a point below a grown
// text's box (at or under its bottom) moves by that text's growth, added to what moved the
// text itself; a point beside or above it stays. The largest push wins where several reach.
class BandStretch {
 public:
  void grow(double top, double bottom, double extra) {
    if (extra > 1e-9) growths_.push_back({top, bottom, extra});
  }
  // Settles the pushes of texts that stand below other grown texts.
  void settle() {
    std::sort(growths_.begin(), growths_.end(), [](const Growth& a, const Growth& b) { return a.bottom < b.bottom; });
    for (Growth& g : growths_) g.push = shift(g.top) + g.extra;
  }
  double shift(double y) const {
    double moved = 0;
    for (const Growth& g : growths_)
      if (g.bottom <= y + 1e-6 && g.push > moved) moved = g.push;
    return moved;
  }
  bool any() const { return !growths_.empty(); }

 private:
  struct Growth {
    double top, bottom, extra, push = 0;
  };
  std::vector<Growth> growths_;
};

bool sameKey(const QVariant& a, const QVariant& b) {
  if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;  // as the database sorts
  if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
  return a == b;
}

// One report or subreport being flowed: its rows and where it sits across the page.
struct Scope {
  const ReportLayout* layout;
  const RecordRows* rows;
  const QHash<QString, QVariant>* formulas;
  double x0, width;
};

class Layouter {
 public:
  explicit Layouter(const ReportInput& in) : in_(in), tpl_(*in.tpl) {
    out_.pageSize = tpl_.pageSize;
    out_.logo = in.logo;
    bodyTop_ = tpl_.margins.top();
    bodyBottom_ = tpl_.pageSize.height() - tpl_.margins.bottom() - tpl_.main.pageFooter.height;
  }

  RenderedReport run() {
    main_ = Scope{&tpl_.main, in_.rows, &in_.formulas, tpl_.margins.left(),
                  tpl_.pageSize.width() - tpl_.margins.left() - tpl_.margins.right()};
    out_.pages.emplace_back();
    y_ = bodyTop_;
    const int n = static_cast<int>(in_.rows->rows.size());
    emitBand(tpl_.main.reportHeader, main_, n ? 0 : -1, 0, n);
    emitFixed(tpl_.main.pageHeader, main_, n ? 0 : -1);
    flowRecords(main_);
    emitBand(tpl_.main.reportFooter, main_, n - 1, 0, n);
    finishPage();
    fillPageNumbers();
    return std::move(out_);
  }

 private:
  // Records side by side in equal columns (labels): each line of them as high as its tallest,
  // moved whole to a new page when it does not fit.
  void flowAcross(const Scope& s, int across) {
    const ReportBand& detail = s.layout->detail;
    const int n = static_cast<int>(s.rows->rows.size());
    auto cell = [&](int k) {
      Scope c = s;
      c.width = s.width / across;
      c.x0 = s.x0 + k * c.width;
      return c;
    };
    for (int first = 0; first < n; first += across) {
      const int count = std::min(across, n - first);
      std::vector<Filled> filled;
      double height = 0;
      for (int k = 0; k < count; ++k) {
        filled.push_back(fill(detail, cell(k), first + k, first + k, first + k + 1));
        height = std::max(height, filled.back().height);
      }
      pageRow_ = s.layout == &tpl_.main ? first : pageRow_;
      if (y_ + height > bodyBottom_ + 1e-6 && y_ > pageBodyStart_ + 1e-6) {
        finishPage();
        startPage();
      }
      for (int k = 0; k < count; ++k) {
        filled[k].height = height;
        put(detail, cell(k), filled[k]);
      }
      y_ += height;
    }
  }

  // Groups and details of one report or subreport, from its first record to its last.
  void flowRecords(const Scope& s) {
    if (s.layout->detail.columns > 1) {
      flowAcross(s, s.layout->detail.columns);
      return;
    }
    const auto& groups = s.layout->groups;
    const int levels = static_cast<int>(groups.size());
    const RecordRows& rows = *s.rows;
    const int n = static_cast<int>(rows.rows.size());
    std::vector<int> keyCol(levels), start(levels, 0);
    for (int l = 0; l < levels; ++l) keyCol[l] = rows.column(groups[l].field);
    auto key = [&](int row, int level) { return rows.rows[row].at(keyCol[level]); };
    // The detail's child band closes each run of records sharing its field (and their groups).
    const ReportBand* child = s.layout->detail.child.empty() ? nullptr : &s.layout->detail.child.front();
    const int childCol = child ? rows.column(s.layout->detail.childField) : -1;
    auto runEndsAt = [&](int row) {
      if (row + 1 >= n) return true;
      if (childCol >= 0 && !sameKey(rows.rows[row + 1].at(childCol), rows.rows[row].at(childCol))) return true;
      for (int l = 0; l < levels; ++l)
        if (!sameKey(key(row + 1, l), key(row, l))) return true;
      return false;
    };
    int runStart = 0;
    auto groupEnd = [&](int from, int level) {
      int j = from + 1;
      while (j < n) {
        bool same = true;
        for (int l = 0; l <= level && same; ++l) same = sameKey(key(j, l), key(from, l));
        if (!same) break;
        ++j;
      }
      return j;
    };
    for (int i = 0; i < n; ++i) {
      int changed = 0;  // the outermost level whose key changes at this row
      if (i > 0) {
        changed = levels;
        for (int l = 0; l < levels; ++l)
          if (!sameKey(key(i, l), key(i - 1, l))) {
            changed = l;
            break;
          }
        for (int l = levels - 1; l >= changed; --l)
          emitBand(groups[l].footer, s, i - 1, start[l], i);
      }
      // A page begun from here shows this record in its page header.
      pageRow_ = s.layout == &tpl_.main ? i : pageRow_;
      for (int l = changed; l < levels; ++l) {
        start[l] = i;
        if (i > 0 && groups[l].newPage && y_ > pageBodyStart_ + 1e-6) {
          finishPage();
          startPage();
        }
        // A group heading never ends a page alone: it needs room for its first record too.
        emitBand(groups[l].header, s, i, i, groupEnd(i, l), s.layout->detail.height);
      }
      emitBand(s.layout->detail, s, i, i, i + 1);
      if (child && runEndsAt(i)) {
        emitBand(*child, s, i, runStart, i + 1);
        runStart = i + 1;
      }
    }
    if (n > 0)
      for (int l = levels - 1; l >= 0; --l) emitBand(groups[l].footer, s, n - 1, start[l], n);
  }

  QVariant formula(const Scope& s, const QString& name) const {
    const QString key = name.toLower();
    if (s.formulas->contains(key)) return s.formulas->value(key);
    return in_.formulas.value(key);
  }

  double sum(const Scope& s, const ReportElement& e, int from, int to) const {
    const int col = s.rows->column(e.name);
    double total = 0;
    for (int r = from; r < to; ++r) total += Val(s.rows->rows[r].at(col));
    return total;
  }

  int count(const Scope& s, const ReportElement& e, int from, int to) const {
    if (e.name.isEmpty()) return to - from;
    const int col = s.rows->column(e.name);
    int c = 0;
    for (int r = from; r < to; ++r) c += s.rows->rows[r].at(col).isNull() ? 0 : 1;
    return c;
  }

  QString valueText(const Scope& s, const ReportElement& e, int row, int from, int to) const {
    const int n = static_cast<int>(s.rows->rows.size());
    if (e.scope == QLatin1String("report")) from = 0, to = n;
    switch (e.kind) {
      case ReportElement::Kind::Text: return e.text;
      case ReportElement::Kind::Field:
        if (row < 0 || row >= n) return {};
        return FormatReportValue(s.rows->rows[row].at(s.rows->column(e.name)), e.format, e.blankZero);
      case ReportElement::Kind::Formula:
        return FormatReportValue(formula(s, e.name), e.format, e.blankZero);
      case ReportElement::Kind::Sum:
        return FormatReportValue(sum(s, e, from, to), e.format, e.blankZero);
      case ReportElement::Kind::Count:
        return FormatReportValue(count(s, e, from, to), e.format, e.blankZero);
      default: return {};
    }
  }

  static bool isText(const ReportElement& e) {
    using K = ReportElement::Kind;
    return e.kind == K::Text || e.kind == K::Field || e.kind == K::Formula || e.kind == K::Sum ||
           e.kind == K::Count;
  }

  double elementWidth(const Scope& s, const ReportElement& e) const {
    return e.rect.width() > 0 ? e.rect.width() : s.width - e.rect.x();
  }

  // A band's texts for one record, where each element stands once texts have grown, and the
  // height the band needs.
  struct Filled {
    std::vector<QString> texts;
    std::vector<bool> wraps;  // text of more than one line: wrapped from the top of its box
    std::vector<QRectF> rects;  // each element within the band (a line: its two ends)
    double height = 0;
  };

  Filled fill(const ReportBand& band, const Scope& s, int row, int from, int to) const {
    const size_t n = band.elements.size();
    Filled f{std::vector<QString>(n), std::vector<bool>(n), std::vector<QRectF>(n), band.height};
    BandStretch stretch;
    std::vector<double> grown(n, 0);  // a wrapped text's own height, when more than its box's
    for (size_t k = 0; k < n; ++k) {
      const ReportElement& e = band.elements[k];
      f.rects[k] = e.rect;
      if (!isText(e)) continue;
      // A stored text may break its lines with a carriage return alone (the cut lines of an
      // invoice line): every kind of line break starts a new line.
      f.texts[k] = valueText(s, e, row, from, to).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
      if (!e.grow || f.texts[k].isEmpty()) continue;
      const TextHeights needed = measureText(f.texts[k], e.font, elementWidth(s, e));
      f.wraps[k] = needed.wrapped > needed.oneLine * 1.5;
      if (!f.wraps[k]) continue;
      grown[k] = std::max(e.rect.height(), needed.wrapped);
      stretch.grow(e.rect.y(), e.rect.y() + e.rect.height(), grown[k] - e.rect.height());
    }
    if (!stretch.any()) return f;
    stretch.settle();
    // What moved or grew may need a taller band; room left below a grown text is used first.
    for (size_t k = 0; k < n; ++k) {
      const ReportElement& e = band.elements[k];
      QRectF& r = f.rects[k];
      const double end = e.rect.y() + e.rect.height();
      // Lines and boxes reach from their moved top to their moved end, so a frame around a
      // grown text holds it; a text moves with its top.
      r.moveTop(e.rect.y() + stretch.shift(e.rect.y()));
      if (e.kind == ReportElement::Kind::Line || e.kind == ReportElement::Kind::Box) r.setBottom(end + stretch.shift(end));
      if (grown[k] > 0) r.setHeight(grown[k]);
      if (r.y() != e.rect.y() || r.bottom() != end) f.height = std::max(f.height, std::max(r.top(), r.bottom()));
    }
    return f;
  }

  // Draws a filled band at the current position.
  void put(const ReportBand& band, const Scope& s, const Filled& f) {
    auto& ops = out_.pages.back().ops;
    for (size_t k = 0; k < band.elements.size(); ++k) {
      const ReportElement& e = band.elements[k];
      const QRectF& r = f.rects[k];
      DrawOp op;
      const double h = r.height() > 0 ? r.height() : f.height - r.y();
      op.rect = QRectF(s.x0 + r.x(), y_ + r.y(), elementWidth(s, e), h);
      op.lineWidth = e.lineWidth;
      switch (e.kind) {
        case ReportElement::Kind::Line:
          op.kind = DrawOp::Kind::Line;
          op.rect = QRectF(s.x0 + r.x(), y_ + r.y(), r.width(), r.height());
          break;
        case ReportElement::Kind::Box:
          op.kind = DrawOp::Kind::Box;
          op.fill = e.fill;
          break;
        case ReportElement::Kind::Image:
          if (out_.logo.isNull()) continue;
          op.kind = DrawOp::Kind::Image;
          op.flags = e.align;
          break;
        case ReportElement::Kind::Subreport: continue;
        default:
          if (f.texts[k].isEmpty()) continue;
          op.kind = DrawOp::Kind::Text;
          op.text = f.texts[k];
          op.font = e.font;
          op.pageNumbers = e.kind == ReportElement::Kind::Text &&
                           (e.text.contains(QLatin1String("{page}")) ||
                            e.text.contains(QLatin1String("{pages}")));
          // Text of more lines wraps downwards from the top of its grown box; text of one
          // line sits on the line like its neighbours.
          op.flags = f.wraps[k] ? Qt::TextWordWrap | e.align | Qt::AlignTop
                                : Qt::TextSingleLine | e.align | Qt::AlignVCenter;
          if (!f.wraps[k] && !op.pageNumbers) op.squeeze = SqueezeToFit(op.text, op.font, op.rect.width());
      }
      ops.push_back(std::move(op));
    }
  }

  // A band whose condition names a formula prints only when that formula holds something.
  bool wanted(const ReportBand& band, const Scope& s) const {
    if (band.when.isEmpty()) return true;
    const QVariant v = formula(s, band.when);
    if (v.isNull()) return false;
    if (v.typeId() == QMetaType::QString) return !v.toString().trimmed().isEmpty();
    return v.toDouble() != 0;
  }

  // A band that flows with the records: moves to a new page when it does not fit, then runs
  // the subreports it holds below it, then the bands that follow it.
  void emitBand(const ReportBand& band, const Scope& s, int row, int from, int to,
                double keepWithNext = 0) {
    if (band.empty() || !wanted(band, s)) return;
    emitOwn(band, s, row, from, to, keepWithNext);
    for (const ReportBand& m : band.more) emitBand(m, s, row, from, to);
  }

  void emitOwn(const ReportBand& band, const Scope& s, int row, int from, int to, double keepWithNext) {
    const Filled f = fill(band, s, row, from, to);
    if (y_ + f.height + keepWithNext > bodyBottom_ + 1e-6 && y_ > pageBodyStart_ + 1e-6) {
      finishPage();
      startPage();
    }
    put(band, s, f);
    y_ += f.height;
    for (const ReportElement& e : band.elements)
      if (e.kind == ReportElement::Kind::Subreport) flowSubreport(e, s, row);
  }

  // The page header and footer: fixed in place, never breaking the page.
  void emitFixed(const ReportBand& band, const Scope& s, int row) {
    if (band.empty() || !wanted(band, s)) return;
    const int n = static_cast<int>(s.rows->rows.size());
    const Filled f = fill(band, s, row, 0, n);
    put(band, s, f);
    y_ += f.height;
    pageBodyStart_ = y_;
  }

  void flowSubreport(const ReportElement& e, const Scope& parent, int parentRow) {
    const ReportLayout* sub = nullptr;
    for (const ReportLayout& l : tpl_.subreports)
      if (l.name.compare(e.name, Qt::CaseInsensitive) == 0) sub = &l;
    if (!sub || !in_.subreportRows) return;
    const RecordRows& rows = in_.subreportRows(*sub, *parent.rows, parentRow);
    const int n = static_cast<int>(rows.rows.size());
    if (n == 0) return;  // a subreport without records prints nothing, not even its headings
    static const QHash<QString, QVariant> none;
    const auto it = in_.subreportFormulas.constFind(sub->name.toLower());
    const Scope s{sub, &rows, it == in_.subreportFormulas.cend() ? &none : &it.value(),
                  parent.x0 + e.rect.x(), elementWidth(parent, e)};
    y_ += e.rect.y();
    emitBand(sub->reportHeader, s, 0, 0, n);
    flowRecords(s);
    emitBand(sub->reportFooter, s, n - 1, 0, n);
    y_ += e.rect.height();
  }

  void startPage() {
    out_.pages.emplace_back();
    y_ = bodyTop_;
    const int n = static_cast<int>(in_.rows->rows.size());
    emitFixed(tpl_.main.pageHeader, main_, n ? pageRow_ : -1);
  }

  void finishPage() {
    y_ = tpl_.pageSize.height() - tpl_.margins.bottom() - tpl_.main.pageFooter.height;
    const int n = static_cast<int>(in_.rows->rows.size());
    put(tpl_.main.pageFooter, main_, fill(tpl_.main.pageFooter, main_, n ? pageRow_ : -1, 0, n));
  }

  void fillPageNumbers() {
    const QString total = QString::number(out_.pages.size());
    for (size_t p = 0; p < out_.pages.size(); ++p)
      for (DrawOp& op : out_.pages[p].ops)
        if (op.pageNumbers) {
          op.text.replace(QLatin1String("{page}"), QString::number(p + 1));
          op.text.replace(QLatin1String("{pages}"), total);
        }
  }

  const ReportInput& in_;
  const ReportTemplate& tpl_;
  Scope main_{};
  RenderedReport out_;
  double y_ = 0, bodyTop_ = 0, bodyBottom_ = 0, pageBodyStart_ = 0;
  int pageRow_ = 0;
};

// Draws a text in its box, a line narrowed by its squeeze from the box's left edge.
void drawText(QPainter& p, const QRectF& box, const DrawOp& op) {
  if (op.squeeze >= 1) {
    p.drawText(box, op.flags, op.text);
    return;
  }
  p.save();
  p.translate(box.x(), 0);
  p.scale(op.squeeze, 1);
  p.drawText(QRectF(0, box.y(), box.width() / op.squeeze, box.height()), op.flags, op.text);
  p.restore();
}

void paintOp(QPainter& p, const DrawOp& op, const QImage& logo, double sx, double sy) {
  const QRectF r(op.rect.x() * sx, op.rect.y() * sy, op.rect.width() * sx, op.rect.height() * sy);
  const QPen pen(Qt::black, std::max(op.lineWidth * sx, 0.5));
  switch (op.kind) {
    case DrawOp::Kind::Text:
      p.setFont(toQFont(op.font));
      p.setPen(Qt::black);
      drawText(p, r, op);
      break;
    case DrawOp::Kind::Line:
      p.setPen(pen);
      p.drawLine(r.topLeft(), r.bottomRight());
      break;
    case DrawOp::Kind::Box:
      if (op.fill.isValid()) p.fillRect(r, op.fill);
      if (op.lineWidth > 0) {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
      }
      break;
    case DrawOp::Kind::Image: {
      const QSizeF size = QSizeF(logo.size()).scaled(r.size(), Qt::KeepAspectRatio);
      double x = r.x();
      if (op.flags & Qt::AlignRight) x = r.right() - size.width();
      else if (op.flags & Qt::AlignHCenter) x = r.x() + (r.width() - size.width()) / 2;
      p.drawImage(QRectF(QPointF(x, r.y()), size), logo);
      break;
    }
  }
}

}  // namespace

int RecordRows::column(const QString& name) const {
  for (int i = 0; i < columns.size(); ++i)
    if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString FormatReportValue(const QVariant& value, const QString& format, bool blankZero) {
  if (!value.isValid() || value.isNull()) return {};
  if (format.startsWith(QLatin1String("dd"), Qt::CaseInsensitive)) {
    const QString shown = ShowSqlDate(value);
    return shown.isEmpty() ? value.toString() : shown;
  }
  const bool isNumber = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                        value.typeId() == QMetaType::LongLong;
  if (!format.isEmpty() && format.contains(QLatin1Char('0'))) {
    const double v = Val(value);
    if (blankZero && v == 0) return {};
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : static_cast<int>(format.size() - point - 1);
    return FormatFixed(v, decimals);
  }
  if (isNumber) {
    if (blankZero && value.toDouble() == 0) return {};
    return QString::number(value.toDouble(), 'g', 15);
  }
  return value.toString();
}

RenderedReport LayoutReport(const ReportInput& input) {
  // Every column the template names must be in the records, or the layout would silently
  // print blanks where figures belong.
  auto check = [](const ReportLayout& l, const RecordRows& rows) {
    for (const QString& f : l.fieldNames())
      if (rows.column(f) < 0)
        throw ReportError{QStringLiteral("The report template names the column \"%1\", which %2 "
                                         "does not have.").arg(f, l.table)};
  };
  check(input.tpl->main, *input.rows);
  return Layouter(input).run();
}

bool PaintReport(const RenderedReport& report, QPagedPaintDevice& device) {
  QPainter p;
  if (!p.begin(&device)) return false;
  p.setRenderHint(QPainter::Antialiasing);
  const double sx = device.logicalDpiX() / kMmPerInch, sy = device.logicalDpiY() / kMmPerInch;
  for (size_t i = 0; i < report.pages.size(); ++i) {
    if (i > 0) device.newPage();
    for (const DrawOp& op : report.pages[i].ops) paintOp(p, op, report.logo, sx, sy);
  }
  return p.end();
}

bool WriteReportPdf(const RenderedReport& report, const QString& path) {
  QPdfWriter writer(path);
  writer.setCreator(QStringLiteral("Orvessa"));
  writer.setTitle(report.title);
  writer.setPageSize(QPageSize(report.pageSize, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  return PaintReport(report, writer);
}
