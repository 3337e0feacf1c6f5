// Reading report templates from JSON; see reporttemplate.h and reports/README.md.
#include "report/reporttemplate.h"

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>

#include "report/reporterror.h"

namespace {

// Every reading error goes through here, so LoadTemplate either returns a whole template or
// throws. The message names only the file name, not the full path.
[[noreturn]] void bad(const QString& path, const QString& why) {
  throw ReportError{QStringLiteral("The report template %1 cannot be used: %2")
                        .arg(QFileInfo(path).fileName(), why)};
}

// A column named with or without its table ("temprc.amount" or "amount").
QString columnOf(const QString& name) {
  // The last dot is used, so "a.b.amount" keeps "amount" and a name with no dot is kept whole.
  // Trimming happens after the cut, so " temprc. amount " gives "amount".
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return (dot < 0 ? name : name.mid(dot + 1)).trimmed();
}

// Starts from the enclosing font and overrides only the keys that are present. A value that is not
// an object reads as an empty object and returns the base unchanged. A "size" that is not a number
// keeps the base size.
FontSpec readFont(const QJsonValue& v, FontSpec base) {
  const QJsonObject o = v.toObject();
  if (o.contains(QLatin1String("family"))) base.family = o.value(QLatin1String("family")).toString();
  if (o.contains(QLatin1String("size"))) base.size = o.value(QLatin1String("size")).toDouble(base.size);
  if (o.contains(QLatin1String("bold"))) base.bold = o.value(QLatin1String("bold")).toBool();
  if (o.contains(QLatin1String("italic"))) base.italic = o.value(QLatin1String("italic")).toBool();
  if (o.contains(QLatin1String("underline")))
    base.underline = o.value(QLatin1String("underline")).toBool();
  return base;
}

// One Reader serves the main layout and every subreport of a template. Its path feeds the error
// messages, and usesImage stays true once any image element in any layout has been read.
struct Reader {
  QString path;
  bool usesImage = false;

  ReportElement element(const QJsonObject& o, const FontSpec& font) {
    using Kind = ReportElement::Kind;
    // Built once. The type is lower-cased before lookup, so "Field" and "FIELD" both match. A
    // missing "type" reads as "", which is not in the table and is rejected.
    static const QHash<QString, Kind> kinds = {
        {QStringLiteral("text"), Kind::Text},       {QStringLiteral("field"), Kind::Field},
        {QStringLiteral("formula"), Kind::Formula}, {QStringLiteral("sum"), Kind::Sum},
        {QStringLiteral("count"), Kind::Count},     {QStringLiteral("line"), Kind::Line},
        {QStringLiteral("box"), Kind::Box},         {QStringLiteral("image"), Kind::Image},
        {QStringLiteral("subreport"), Kind::Subreport}};
    const QString type = o.value(QLatin1String("type")).toString().toLower();
    if (!kinds.contains(type)) bad(path, QStringLiteral("unknown element type \"%1\"").arg(type));
    ReportElement e;
    e.kind = kinds.value(type);
    // Missing coordinates read as 0, so an element with no "w" or "h" has an empty box.
    e.rect = QRectF(o.value(QLatin1String("x")).toDouble(), o.value(QLatin1String("y")).toDouble(),
                    o.value(QLatin1String("w")).toDouble(), o.value(QLatin1String("h")).toDouble());
    e.text = o.value(QLatin1String("text")).toString();
    e.format = o.value(QLatin1String("format")).toString();
    // A missing scope becomes "group"; any other text is kept lower-cased as given.
    e.scope = o.value(QLatin1String("scope")).toString(QStringLiteral("group")).toLower();
    e.blankZero = o.value(QLatin1String("blankZero")).toBool();
    // A formula is the print's own text (a name, an address, words): it wraps unless told not to.
    e.grow = o.value(QLatin1String("grow")).toBool(e.kind == Kind::Formula);
    e.lineWidth = o.value(QLatin1String("lineWidth")).toDouble(0.25);
    // Read only when present, so an absent key leaves the colour invalid, which means no
    // background.
    if (o.contains(QLatin1String("fill"))) e.fill = QColor(o.value(QLatin1String("fill")).toString());
    e.font = readFont(o.value(QLatin1String("font")), font);
    // Anything other than "right" or "center", including a missing key, aligns left.
    const QString align = o.value(QLatin1String("align")).toString().toLower();
    e.align = align == QLatin1String("right")    ? Qt::AlignRight
              : align == QLatin1String("center") ? Qt::AlignHCenter
                                                 : Qt::AlignLeft;
    switch (e.kind) {
      // The table prefix is dropped here. A Count may name no field and keeps an empty name; a
      // Field or Sum without one is rejected.
      case Kind::Field: case Kind::Sum: case Kind::Count:
        e.name = columnOf(o.value(QLatin1String("field")).toString());
        if (e.name.isEmpty() && e.kind != Kind::Count)
          bad(path, QStringLiteral("a %1 element names no field").arg(type));
        break;
      case Kind::Formula:
        e.name = o.value(QLatin1String("formula")).toString().trimmed();
        if (e.name.isEmpty()) bad(path, QStringLiteral("a formula element names no formula"));
        break;
      case Kind::Subreport:
        // The name is not checked here; LoadTemplate checks it once all subreports are read.
        e.name = o.value(QLatin1String("subreport")).toString();
        break;
      case Kind::Image: usesImage = true; break;
      default: break;
    }
    return e;
  }

  // A band missing from the JSON reads as an empty object: height 0, no elements, one column.
  // Nested "more" and "child" bands are read recursively with the same font.
  ReportBand band(const QJsonValue& v, const FontSpec& font) {
    ReportBand b;
    const QJsonObject o = v.toObject();
    b.height = o.value(QLatin1String("height")).toDouble();
    for (const QJsonValue& e : o.value(QLatin1String("elements")).toArray())
      b.elements.push_back(element(e.toObject(), font));
    b.when = o.value(QLatin1String("when")).toString().trimmed();
    for (const QJsonValue& m : o.value(QLatin1String("more")).toArray()) b.more.push_back(band(m, font));
    // One column unless the band says otherwise; 0 or a negative count is rejected.
    b.columns = o.value(QLatin1String("columns")).toInt(1);
    if (b.columns < 1) bad(path, QStringLiteral("a band needs at least one column"));
    // The child is read as a band from the same object that holds its "field", and at most one
    // child is ever pushed.
    if (o.contains(QLatin1String("child"))) {
      const QJsonObject child = o.value(QLatin1String("child")).toObject();
      b.childField = columnOf(child.value(QLatin1String("field")).toString());
      if (b.childField.isEmpty()) bad(path, QStringLiteral("a child band names no field"));
      b.child.push_back(band(child, font));
    }
    return b;
  }

  ReportLayout layout(const QJsonObject& o, const FontSpec& parentFont) {
    ReportLayout l;
    // The layout's own "font" overrides the parent's, and every band and element below starts from
    // the result.
    const FontSpec font = readFont(o.value(QLatin1String("font")), parentFont);
    l.name = o.value(QLatin1String("name")).toString();
    l.table = o.value(QLatin1String("table")).toString();
    // A layout reads from exactly one table, so a missing name is fatal for the main report and
    // for subreports alike.
    if (l.table.isEmpty()) bad(path, QStringLiteral("no table is named"));
    for (const QJsonValue& v : o.value(QLatin1String("orderBy")).toArray())
      l.orderBy << columnOf(v.toString());
    const QJsonObject bands = o.value(QLatin1String("bands")).toObject();
    l.reportHeader = band(bands.value(QLatin1String("reportHeader")), font);
    l.pageHeader = band(bands.value(QLatin1String("pageHeader")), font);
    l.detail = band(bands.value(QLatin1String("detail")), font);
    l.reportFooter = band(bands.value(QLatin1String("reportFooter")), font);
    l.pageFooter = band(bands.value(QLatin1String("pageFooter")), font);
    // Child bands and multi-column printing are allowed only on the detail band of each layout.
    for (const ReportBand* b : {&l.reportHeader, &l.pageHeader, &l.reportFooter, &l.pageFooter}) {
      if (!b->child.empty()) bad(path, QStringLiteral("only the detail band has a child band"));
      if (b->columns > 1) bad(path, QStringLiteral("only the detail band prints across columns"));
    }
    for (const QJsonValue& g : o.value(QLatin1String("groups")).toArray()) {
      const QJsonObject go = g.toObject();
      ReportGroup group;
      group.field = columnOf(go.value(QLatin1String("field")).toString());
      if (group.field.isEmpty()) bad(path, QStringLiteral("a group names no field"));
      group.header = band(go.value(QLatin1String("header")), font);
      group.footer = band(go.value(QLatin1String("footer")), font);
      group.newPage = go.value(QLatin1String("newPage")).toBool();
      l.groups.push_back(std::move(group));
    }
    // A detail band printed across columns must stand alone; groups or a child band make the
    // template unusable.
    if (l.detail.columns > 1 && (!l.groups.empty() || !l.detail.child.empty()))
      bad(path, QStringLiteral("a detail band across columns takes no groups and no child band"));
    return l;
  }
};

// With no "size", the page is 210 by 297 mm. An array gives width and height in millimetres, and a
// name is looked up through QPageSize. Landscape swaps the sides after the check, so "a4" in
// landscape gives 297 by 210.
QSizeF pageSize(const QJsonObject& page, const QString& path) {
  const QJsonValue size = page.value(QLatin1String("size"));
  QSizeF mm(210, 297);
  if (size.isArray()) {
    mm = QSizeF(size.toArray().at(0).toDouble(), size.toArray().at(1).toDouble());
  } else if (size.isString()) {
    const QString name = size.toString().toLower();
    if (name == QLatin1String("a4")) mm = QPageSize::size(QPageSize::A4, QPageSize::Millimeter);
    else if (name == QLatin1String("a5")) mm = QPageSize::size(QPageSize::A5, QPageSize::Millimeter);
    else if (name == QLatin1String("letter")) mm = QPageSize::size(QPageSize::Letter, QPageSize::Millimeter);
    else if (name == QLatin1String("legal")) mm = QPageSize::size(QPageSize::Legal, QPageSize::Millimeter);
    else bad(path, QStringLiteral("unknown page size \"%1\"").arg(size.toString()));
  }
  // An array with fewer than two numbers reads its missing sides as 0 and is rejected here.
  if (mm.width() <= 0 || mm.height() <= 0) bad(path, QStringLiteral("the page has no size"));
  if (page.value(QLatin1String("orientation")).toString().toLower() == QLatin1String("landscape"))
    mm.transpose();
  return mm;
}

// Gathers the columns a band needs: names of Field, Sum and Count elements (a Count with no field
// adds nothing), the child's run field, and the same from nested "more" and child bands.
void collectFields(const ReportBand& band, QStringList& out) {
  for (const ReportElement& e : band.elements)
    if ((e.kind == ReportElement::Kind::Field || e.kind == ReportElement::Kind::Sum ||
         e.kind == ReportElement::Kind::Count) && !e.name.isEmpty())
      out << e.name;
  for (const ReportBand& m : band.more) collectFields(m, out);
  if (!band.childField.isEmpty()) out << band.childField;
  for (const ReportBand& c : band.child) collectFields(c, out);
}

}  // namespace

// Order-by columns come first, then band fields, then group fields with their headers and footers.
// removeDuplicates compares exactly, so "Amount" and "amount" both remain.
QStringList ReportLayout::fieldNames() const {
  QStringList out = orderBy;
  for (const ReportBand* b : {&reportHeader, &pageHeader, &detail, &reportFooter, &pageFooter})
    collectFields(*b, out);
  for (const ReportGroup& g : groups) {
    out << g.field;
    collectFields(g.header, out);
    collectFields(g.footer, out);
  }
  out.removeDuplicates();
  return out;
}

// completeBaseName keeps everything before the last dot, so "Bank.v2.rpt" looks for
// "Bank.v2.json". Every ".json" file in the folder is compared without regard to case, and the
// first match listed wins.
QString FindTemplateFile(const QString& reportFileName) {
  const QFileInfo info(reportFileName);
  const QString wanted = info.completeBaseName() + QStringLiteral(".json");
  const QDir dir = info.dir();
  for (const QString& file : dir.entryList({QStringLiteral("*.json")}, QDir::Files))
    if (file.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(file);
  return {};
}

ReportTemplate LoadTemplate(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) bad(path, file.errorString());
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  // A parse error makes the document null; the top level must also be an object, not an array.
  if (doc.isNull() || !doc.isObject())
    bad(path, QStringLiteral("%1 at offset %2").arg(error.errorString()).arg(error.offset));
  const QJsonObject root = doc.object();

  ReportTemplate t;
  t.path = path;
  const QJsonObject page = root.value(QLatin1String("page")).toObject();
  t.pageSize = pageSize(page, path);
  // Margins change only when exactly four values are given; otherwise the defaults (15, 12, 15,
  // 12) stay.
  const QJsonArray m = page.value(QLatin1String("margins")).toArray();
  if (m.size() == 4)
    t.margins = QMarginsF(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble());

  Reader reader{path};
  const FontSpec font = readFont(root.value(QLatin1String("font")), FontSpec{});
  t.main = reader.layout(root, font);
  // Subreports must have names because elements refer to them by name.
  for (const QJsonValue& s : root.value(QLatin1String("subreports")).toArray()) {
    ReportLayout sub = reader.layout(s.toObject(), font);
    if (sub.name.isEmpty()) bad(path, QStringLiteral("a subreport has no name"));
    t.subreports.push_back(std::move(sub));
  }
  // Every subreport element must name a subreport the template holds.
  std::function<void(const ReportBand&)> check = [&](const ReportBand& band) {
    // Walks elements and, recursively, "more" and child bands. Names are compared without regard
    // to case, matching the lookup a subreport element needs.
    for (const ReportElement& e : band.elements)
      if (e.kind == ReportElement::Kind::Subreport &&
          std::none_of(t.subreports.begin(), t.subreports.end(), [&](const ReportLayout& s) {
            return s.name.compare(e.name, Qt::CaseInsensitive) == 0;
          }))
        bad(path, QStringLiteral("there is no subreport \"%1\"").arg(e.name));
    for (const ReportBand& m : band.more) check(m);
    for (const ReportBand& c : band.child) check(c);
  };
  // The check runs after every subreport has been read, so an element may name a subreport listed
  // later in the array, and subreports may refer to each other.
  for (const ReportLayout* l : [&] {
         std::vector<const ReportLayout*> all{&t.main};
         for (const ReportLayout& s : t.subreports) all.push_back(&s);
         return all;
       }()) {
    for (const ReportBand* b : {&l->reportHeader, &l->pageHeader, &l->detail, &l->reportFooter,
                                &l->pageFooter})
      check(*b);
    for (const ReportGroup& g : l->groups) {
      check(g.header);
      check(g.footer);
    }
  }
  // Collected while reading every layout, so it is true if the main report or any subreport has an
  // image element.
  t.usesImage = reader.usesImage;
  return t;
}
