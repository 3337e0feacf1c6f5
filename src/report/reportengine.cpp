// The report engine: the print operations, reading the records and sending the laid-out
// report to the preview or to a PDF file; see reportengine.h.
#include "report/reportengine.h"

#include <QDir>
#include <QFileInfo>
#include <map>

#include "data/globals.h"
#include "data/sqlite.h"
#include "platform/messages.h"
#include "report/reportpreview.h"
#include "report/reportrenderer.h"
#include "report/reporttemplate.h"
#include "report/selection.h"

namespace {

// "name=value" as the printing procedures pass it. A text value runs from the first
// apostrophe after the equals sign to the last one, so a company called "D'Souza & Sons"
// prints as it is.
std::pair<QString, QVariant> parseFormula(const QString& text) {
  // The text is split at the first equals sign, so a value may contain "=": "rcaption='A=B'" gives
  // the name rcaption and the text A=B. A missing "=" or a blank name throws a ReportError.
  const qsizetype eq = text.indexOf(QLatin1Char('='));
  const QString name = eq < 0 ? QString() : text.left(eq).trimmed();
  if (name.isEmpty())
    throw ReportError{QStringLiteral("The report formula \"%1\" is not of the form name=value.").arg(text)};
  const QString value = text.mid(eq + 1).trimmed();
  // A value opening with either an apostrophe or a double quote is treated as text.
  if (value.startsWith(QLatin1Char('\'')) || value.startsWith(QLatin1Char('"'))) {
    const QChar quote = value[0];
    // The value counts as closed only when it has at least two characters and ends with the same
    // quote it opened with. "'abc'" gives abc. An unclosed "'abc" takes the rest of the string
    // through mid(1, -1), also giving abc. A lone "'" is not closed and gives an empty text.
    const bool closed = value.size() >= 2 && value.endsWith(quote);
    return {name.toLower(), value.mid(1, closed ? value.size() - 2 : -1)};
  }
  // An unquoted value that reads as a number becomes a double, so "5" gives 5.0; anything else
  // stays text. Names are lowercased, so a lookup such as "rcaption" matches any spelling of its
  // case.
  bool ok = false;
  const double number = value.toDouble(&ok);
  if (ok) return {name.toLower(), number};
  return {name.toLower(), value};
}

// Each formula is parsed into a name and a value. If two slots give the same lowercased name, one
// value overwrites the other.
QHash<QString, QVariant> formulaValues(const ReportEngine::Part& part) {
  QHash<QString, QVariant> values;
  for (const QString& text : part.formulas) {
    auto [name, value] = parseFormula(text);
    values.insert(name, value);
  }
  return values;
}

// Embedded double quotes are doubled, so my"t becomes "my""t". Table and column names then reach
// the SQL as quoted identifiers.
QString quoted(const QString& identifier) {
  QString q = identifier;
  q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

// The database files a print reads, each opened once.
class Sources {
 public:
  // Each path is opened once per print, so a main report and subreports that share a file also
  // share one connection. A failed open throws with the reason it gave.
  SqliteConnection& open(const QString& path) {
    auto it = conns_.find(path);
    if (it != conns_.end()) return *it->second;
    QString reason;
    auto conn = SqliteConnection::open(path, &reason);
    if (!conn)
      throw ReportError{QStringLiteral("The report cannot read its data file %1: %2").arg(path, reason)};
    // The map keeps ownership of the connection, so the returned reference lasts as long as this
    // Sources object.
    return *conns_.emplace(path, std::move(conn)).first->second;
  }

 private:
  std::map<QString, std::unique_ptr<SqliteConnection>> conns_;
};

// Any failed query becomes a ReportError that names what was being read.
void check(const SqlOutcome& r, const QString& what) {
  if (!r.ok()) throw ReportError{QStringLiteral("The report could not read %1: %2").arg(what, r.message)};
}

// The columns of a layout's table, after checking that every column it names exists.
QStringList tableColumns(SqliteConnection& db, const ReportLayout& layout, bool* isTable) {
  SqlRows info;
  check(db.query(QStringLiteral("select name from pragma_table_info(?)"), {layout.table}, info),
        layout.table);
  QStringList columns;
  for (const QVariantList& row : info.rows) columns << row.at(0).toString();
  if (columns.isEmpty())
    throw ReportError{QStringLiteral("The report reads the table %1, which the database does not have.")
                          .arg(layout.table)};
  // Field names are matched without regard to case, as SQLite matches column names.
  for (const QString& f : layout.fieldNames())
    if (!columns.contains(f, Qt::CaseInsensitive))
      throw ReportError{QStringLiteral("The report template names the column \"%1\", which %2 does "
                                       "not have.").arg(f, layout.table)};
  // isTable is true only when sqlite_master records the name as a "table". A view gives false, and
  // then readRows does not sort by rowid.
  SqlRows type;
  check(db.query(QStringLiteral("select type from sqlite_master where name = ? collate nocase"),
                 {layout.table}, type), layout.table);
  *isTable = !type.rows.empty() && type.rows.front().at(0).toString() == QLatin1String("table");
  return columns;
}

RecordRows readRows(SqliteConnection& db, const ReportLayout& layout, const QStringList& columns,
                    bool isTable, const SqlCondition& where) {
  // The sort order is the group fields first, so each group's rows come together, then the
  // template's order-by columns, then rowid as the last tie-breaker for real tables.
  QString sql = QStringLiteral("select * from ") + quoted(layout.table);
  if (!where.sql.isEmpty()) sql += QStringLiteral(" where ") + where.sql;
  QStringList order;
  for (const ReportGroup& g : layout.groups) order << quoted(g.field);
  for (const QString& c : layout.orderBy) order << quoted(c);
  if (isTable) order << QStringLiteral("rowid");  // rows keep the order they were written in
  if (!order.isEmpty()) sql += QStringLiteral(" order by ") + order.join(QLatin1Char(','));
  SqlRows out;
  check(db.query(sql, where.params, out), layout.table);
  RecordRows rows;
  rows.table = layout.table;
  // The column names the query reports are used; when it reports none, the column list checked
  // earlier is used instead.
  rows.columns = out.names.isEmpty() ? columns : out.names;
  rows.rows = std::move(out.rows);
  return rows;
}

// The key is the subreport name followed by each parameter's type id and text, separated by the
// 0x1f character. The parameters 5 and "5" therefore differ by type id and never share cached
// rows.
QString cacheKey(const QString& sub, const SqlParams& params) {
  QString key = sub;
  for (const QVariant& v : params)
    key += QChar(0x1f) + QString::number(v.typeId()) + QLatin1Char(':') + v.toString();
  return key;
}

}  // namespace

// The engine is created on first use and shared, and later calls return the same engine while gCr
// holds it.
ReportEngine& Cr() {
  if (!gCr) gCr = std::make_shared<ReportEngine>();
  return *gCr;
}

ReportEngine::ReportEngine() = default;
ReportEngine::~ReportEngine() = default;

// Everything a previous print set is cleared, including the loaded template, so the next print
// starts from the defaults.
void ReportEngine::reset() {
  fileName_.clear();
  discardSavedData_ = false;
  displayOption_ = false;
  main_ = Part{};
  subreports_.clear();
  changing_.clear();
  template_.reset();
}

// Dropping the cached template makes the next use load it from the new path.
void ReportEngine::setReportFileName(const QString& path) {
  fileName_ = path;
  template_.reset();
}

// Setters write to the main part unless setSubreportToChange chose a subreport. operator[] creates
// that subreport's part on its first write, under the lowercased name.
ReportEngine::Part& ReportEngine::current() {
  return changing_.isEmpty() ? main_ : subreports_[changing_];
}

// An empty name means the main report. Other names are lowercased to match setSubreportToChange,
// and an unknown subreport gives null, so the accessors below return empty strings.
const ReportEngine::Part* ReportEngine::find(const QString& subreport) const {
  if (subreport.isEmpty()) return &main_;
  const auto it = subreports_.constFind(subreport.toLower());
  return it == subreports_.cend() ? nullptr : &it.value();
}

// The index is ignored: each part holds one data file, and the last call wins.
void ReportEngine::setDataFile(int /*index*/, const QString& path) { current().dataFile = path; }
void ReportEngine::setFormula(int slot, const QString& text) { current().formulas[slot] = text; }
void ReportEngine::setSelectionFormula(const QString& text) { current().selection = text; }
void ReportEngine::setSubreportToChange(const QString& name) { changing_ = name.toLower(); }

QString ReportEngine::formulaText(int slot, const QString& subreport) const {
  const Part* p = find(subreport);
  return p ? p->formulas.value(slot) : QString();
}
QString ReportEngine::selectionFormula(const QString& subreport) const {
  const Part* p = find(subreport);
  return p ? p->selection : QString();
}
QString ReportEngine::dataFile(const QString& subreport) const {
  const Part* p = find(subreport);
  return p ? p->dataFile : QString();
}

// The template is loaded once and cached. The error for a file that cannot be found names the file
// and the folder it was looked for in.
const ReportTemplate* ReportEngine::loadTemplate() {
  if (template_) return template_.get();
  if (fileName_.isEmpty()) throw ReportError{QStringLiteral("No report template was named.")};
  const QString file = FindTemplateFile(fileName_);
  if (file.isEmpty())
    throw ReportError{QStringLiteral("The report template %1 was not found in %2.")
                          .arg(QFileInfo(fileName_).fileName(),
                               QDir::toNativeSeparators(QFileInfo(fileName_).absolutePath()))};
  template_ = std::make_unique<ReportTemplate>(LoadTemplate(file));
  return template_.get();
}

int ReportEngine::subreportCount() {
  try {
    return static_cast<int>(loadTemplate()->subreports.size());
  } catch (const ReportError&) {
    return 0;  // the print action reports the problem
  }
}

// The template is loaded if needed. An index outside the subreport list gives an empty name, and
// so does a template that fails to load.
QString ReportEngine::subreportName(int index) {
  try {
    const auto& subs = loadTemplate()->subreports;
    return index >= 0 && index < static_cast<int>(subs.size()) ? subs[index].name : QString();
  } catch (const ReportError&) {
    return {};
  }
}

// The action number is not used. A ReportError raised anywhere in run() is shown in a message box
// and turns into false.
bool ReportEngine::printReport(int /*action*/) {
  try {
    return run();
  } catch (const ReportError& e) {
    FaultBox(e.message, MsgButtons::Ok, MsgIcon::Critical);
    return false;
  }
}

// The steps run in order: the template, the main data file and its columns, the main selection and
// rows, then every subreport's file and columns. All of this is checked before the layout, so a
// broken subreport stops the print before anything is shown.
bool ReportEngine::run() {
  // The path is cleared first, so a failed run leaves no stale output path behind.
  lastOutput_.clear();
  const ReportTemplate& tpl = *loadTemplate();
  if (main_.dataFile.isEmpty()) throw ReportError{QStringLiteral("No data file was given for the report.")};
  Sources sources;
  SqliteConnection& db = sources.open(main_.dataFile);

  bool isTable = false;
  const QStringList columns = tableColumns(db, tpl.main, &isTable);
  const SelectionFormula mainSelection = SelectionFormula::parse(main_.selection);
  // The main report has no parent row, so a selection that refers to linked fields cannot be
  // resolved and is rejected.
  if (mainSelection.usesLinks())
    throw ReportError{QStringLiteral("The selection formula of the main report cannot use a "
                                     "subreport link:\n%1").arg(main_.selection)};
  // The main condition is built from the main table and its columns, with no resolver for linked
  // fields.
  const RecordRows rows =
      readRows(db, tpl.main, columns, isTable, mainSelection.condition({tpl.main.table, columns, {}}));

  ReportInput input;
  input.tpl = &tpl;
  input.rows = &rows;
  input.formulas = formulaValues(main_);

  // Each subreport: its data file, columns and parsed selection, checked before anything
  // is laid out; its records are read per parent row and kept.
  struct Sub {
    SqliteConnection* db = nullptr;
    QStringList columns;
    bool isTable = false;
    SelectionFormula selection;
  };
  QHash<QString, Sub> subs;
  for (const ReportLayout& l : tpl.subreports) {
    const Part* part = find(l.name);
    // A subreport without its own data file reads from the main data file, through the same
    // connection.
    SqliteConnection& sdb = sources.open(part && !part->dataFile.isEmpty() ? part->dataFile : main_.dataFile);
    bool subIsTable = false;
    const QStringList subColumns = tableColumns(sdb, l, &subIsTable);
    subs.insert(l.name.toLower(), Sub{&sdb, subColumns, subIsTable,
                                      SelectionFormula::parse(part ? part->selection : QString())});
    // Formulas are stored for a subreport only when the engine holds a part for it.
    if (part) input.subreportFormulas.insert(l.name.toLower(), formulaValues(*part));
  }
  // The cache lives only for this run. The lambda captures the cache, subs and sources by
  // reference, so it must be called only while run() is still on the stack, that is, during
  // LayoutReport.
  std::map<QString, RecordRows> cache;
  input.subreportRows = [&](const ReportLayout& l, const RecordRows& parent,
                            int parentRow) -> const RecordRows& {
    const Sub& sub = subs[l.name.toLower()];
    // A static empty result lets the lambda return a reference that outlives the call.
    static const RecordRows none;
    // A linked subreport in a band with no record of its parent (the header of an empty
    // report) has nothing to link to, so it prints nothing.
    if (sub.selection.usesLinks() && (parentRow < 0 || parentRow >= static_cast<int>(parent.rows.size())))
      return none;
    // The resolver gives the current parent row's value for a column of the parent's table. It
    // gives nothing when the table differs, the column is unknown or the row is out of range.
    SelectionContext ctx{l.table, sub.columns, [&](const QString& table, const QString& column)
                                                   -> std::optional<QVariant> {
                           const int col = parent.column(column);
                           if (table.compare(parent.table, Qt::CaseInsensitive) != 0 || col < 0 ||
                               parentRow < 0 || parentRow >= static_cast<int>(parent.rows.size()))
                             return std::nullopt;
                           return parent.rows[parentRow].at(col);
                         }};
    const SqlCondition where = sub.selection.condition(ctx);
    // Parent rows whose linked values are equal share one read. For example, ten parent rows for
    // the same party query the subreport only once.
    const QString key = cacheKey(l.name, where.params);
    auto it = cache.find(key);
    if (it == cache.end())
      it = cache.emplace(key, readRows(*sub.db, l, sub.columns, sub.isTable, where)).first;
    return it->second;
  };

  // The logo is read from the main data file's company table, and only when the template uses an
  // image. A failed query or an empty table simply leaves the report without a logo.
  if (tpl.usesImage) {
    SqlRows logo;
    if (db.query(QStringLiteral("select Logo from company"), {}, logo).ok() && !logo.rows.empty())
      input.logo = QImage::fromData(logo.rows.front().at(0).toByteArray());
  }

  // The title is the "rcaption" formula when it is given; otherwise it is the template's base
  // name, so "VATsummary.rpt" gives "VATsummary".
  auto report = std::make_shared<RenderedReport>(LayoutReport(input));
  const QString base = QFileInfo(fileName_).completeBaseName();
  const QString caption = input.formulas.value(QStringLiteral("rcaption")).toString();
  report->title = caption.isEmpty() ? base : caption;

  // When this environment variable names a folder, the folder is created if needed and the report
  // goes there as the base name with ".pdf" instead of to the preview. lastOutput_ then records
  // that path; after a preview it stays empty.
  const QString batchDir = qEnvironmentVariable("ORVESSA_REPORT_DIR");
  if (!batchDir.isEmpty()) {
    QDir().mkpath(batchDir);
    const QString path = QDir(batchDir).filePath(base + QStringLiteral(".pdf"));
    if (!WriteReportPdf(*report, path))
      throw ReportError{QStringLiteral("The report could not be written to %1.").arg(path)};
    lastOutput_ = path;
    return true;
  }
  ShowReportPreview(report);
  return true;
}
