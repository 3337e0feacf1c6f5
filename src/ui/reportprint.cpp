// The printing protocol of the report screens; see reportprint.h.
#include "ui/reportprint.h"

#include <QHash>
#include <sqlite3.h>

#include "data/dberr.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "report/reportengine.h"
#include "ui/core/reportrows.h"
#include "ui/gridrows.h"
#include "ui/screentools.h"

namespace {

// How GridToTempRc stores a cell: text as text, a date parsed and stored as a date, a number as
// the value Val gives.
enum class CellKind { Text, Date, Number };

// The TempRc columns a grid may be copied into, by upper-case name.
const QHash<QString, CellKind>& tempRcColumns() {
  // Built once, on the first call. The keys are upper-case, so GridToTempRc looks names up after
  // trimming and upper-casing them.
  static const QHash<QString, CellKind> columns = [] {
    QHash<QString, CellKind> c;
    for (const char* n : {"VNO", "BILLNO", "VTYPE", "ACCID", "ACNAME", "STATEID", "AREAID",
                          "AREANAME", "STATENAME", "PARTICULARS"})
      c.insert(QString::fromLatin1(n), CellKind::Text);
    for (const char* n : {"BILLDATE", "TRNDATE", "SDATE", "INTDATE"})
      c.insert(QString::fromLatin1(n), CellKind::Date);
    for (const char* n : {"AMOUNT", "RECEIVED", "BALANCE", "DAY1", "DAY2", "DAY3", "DAY4", "DAY5",
                          "DAY6", "DAY7", "DAY8", "DAY9"})
      c.insert(QString::fromLatin1(n), CellKind::Number);
    return c;
  }();
  return columns;
}

// One column of a copy, resolved before any row is read: the lower-cased TempRc column used in the
// insert, how its cells are stored, and the grid column it reads.
struct Target {
  QString column;
  CellKind kind;
  int gridColumn;
};

// The value a cell is stored as; nothing when the cell cannot be stored (a text that is no
// date in a date column), which is reported as the database would report it.
std::optional<QVariant> cellValue(const QString& cell, CellKind kind, TextCopy text) {
  switch (kind) {
    // With WithoutApostrophes the cell goes through NoQuote; AsShown binds the text untouched.
    case CellKind::Text: return QVariant(text == TextCopy::AsShown ? cell : NoQuote(cell));
    case CellKind::Number: return QVariant(Val(cell));
    case CellKind::Date: {
      // An empty date cell (an opening line, say) is stored as no date rather than losing
      // the row.
      if (cell.trimmed().isEmpty()) return QVariant(QMetaType(QMetaType::QString));
      const std::optional<QDate> date = ParseDate(cell.trimmed());
      if (!date) {
        // Both the primary and the extended code are SQLITE_MISMATCH, so DbErr shows the same
        // error a refused insert would. The caller then drops only this row.
        SqlOutcome refused;
        refused.rc = refused.extended = SQLITE_MISMATCH;
        refused.message = QStringLiteral("Data type mismatch: \"%1\" is not a date").arg(cell);
        DbErr(refused);
        return std::nullopt;
      }
      return QVariant(SqlDate(*date));
    }
  }
  // Reached only for a kind value outside the enum.
  return std::nullopt;
}

QString companyListEntry(const QStringList& list) {
  // An index outside the list, such as a negative one, gives an empty text instead of reading past
  // the list.
  return gCoIdx >= 0 && gCoIdx < list.size() ? list.at(gCoIdx) : QString();
}

// The rows of one copy go in as one write: a commit per row would make a long report slow
// on a shared folder. A refused row fails alone; the others stay.
class RowBatch {
 public:
  // The batch owns a transaction only when none is open yet. Inside an outer transaction, such as
  // the one PrintReport fills rows in, the rows join it and that owner commits.
  RowBatch() : own_(gDb->connection() && !gDb->connection()->inTransaction()) {
    if (own_) {
      gDb->exsqlerr(QStringLiteral("begin immediate"));
      // Checked again after the begin: if it failed (a locked database, say), own_ stays false and
      // the destructor commits nothing.
      own_ = gDb->connection()->inTransaction();
    }
  }
  ~RowBatch() {
    // Commits on any exit from the enclosing scope, but only a transaction this batch opened and
    // that is still open.
    if (own_ && gDb->connection()->inTransaction()) gDb->exsql(QStringLiteral("commit"));
  }
  RowBatch(const RowBatch&) = delete;
  RowBatch& operator=(const RowBatch&) = delete;

 private:
  bool own_;
};

}  // namespace

void SetReportData() {
  ReportEngine& cr = Cr();
  cr.setDiscardSavedData(true);
  gDb->openrset(QStringLiteral("select vno,billno,billdate from temprc"));
  cr.setDataFile(0, gDb->Dpath());
}

void GridToTempRc(const GridRows& grid, const QStringList& names, const QList<int>& columns, TextCopy text) {
  // The old rows go even when nothing is copied, so a hidden or empty grid never prints an earlier
  // copy's rows.
  gDb->exsql(QStringLiteral("delete from TempRc where partname = ?"), {gMachine});
  if (!grid.gridShown() || grid.dataRowCount() == 0) return;

  std::vector<Target> targets;
  // The names are read up to the first empty one; an empty first name means no columns at all.
  for (int i = 0; i < names.size() && !names[i].isEmpty(); ++i) {
    const QString upper = names[i].trimmed().toUpper();
    const auto kind = tempRcColumns().constFind(upper);
    Q_ASSERT_X(kind != tempRcColumns().cend(), "GridToTempRc", "not a TempRc column of a grid copy");
    Q_ASSERT_X(i < columns.size(), "GridToTempRc", "a name without its grid column");
    // With the asserts compiled out, an unknown name or one without a grid column is skipped. Only
    // names from tempRcColumns ever reach the SQL text.
    if (kind == tempRcColumns().cend() || i >= columns.size()) continue;
    targets.push_back({upper.toLower(), kind.value(), columns[i]});
  }
  QStringList list, marks;
  for (const Target& t : targets) list << t.column, marks << QStringLiteral("?");
  // For example, names {"VNO", "BillDate"} give "insert into TempRc (vno,billdate,partname) values
  // (?,?,?)".
  const QString sql = QStringLiteral("insert into TempRc (%1,partname) values (%2,?)")
                          .arg(list.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));

  RowBatch batch;
  // Data rows are numbered 1 to dataRowCount inclusive.
  for (int row = 1; row <= grid.dataRowCount(); ++row) {
    SqlParams values;
    bool refused = false;
    for (const Target& t : targets) {
      // The first cell that cannot be stored abandons the whole row; cellValue has already
      // reported it.
      const std::optional<QVariant> v = cellValue(grid.cellText(row, t.gridColumn), t.kind, text);
      if (!v) {
        refused = true;
        break;
      }
      values << *v;
    }
    if (refused) continue;  // that row is missing from the print; the copy goes on
    // The workstation goes last, matching the trailing "?" after the column marks.
    values << gMachine;
    gDb->exsql(sql, values);
  }
}

void CoContacts() {
  const Recordset rs =
      gDb->openrset(QStringLiteral("select phone,faxno,emailno,website,tinno,cstno from company"));
  // With no company row, every value is empty and each formula reads, e.g., PhoneNo=''.
  auto value = [&](const char* column) { return rs.empty() ? QString() : rs.text(QLatin1String(column)); };
  ReportEngine& cr = Cr();
  cr.setFormula(10001, QStringLiteral("PhoneNo='") + value("phone") + QLatin1Char('\''));
  cr.setFormula(10002, QStringLiteral("CSTNo='") + value("cstno") + QLatin1Char('\''));
  cr.setFormula(10003, QStringLiteral("FaxNo='") + value("faxno") + QLatin1Char('\''));
  cr.setFormula(10004, QStringLiteral("EmailNo='") + value("emailno") + QLatin1Char('\''));
  cr.setFormula(10005, QStringLiteral("WebSite='") + value("website") + QLatin1Char('\''));
}

QString CompNameFormula() {
  return QStringLiteral("compname ='") + companyListEntry(gCoName) + QLatin1Char('\'');
}

QString CompAddrFormula() {
  return QStringLiteral("compaddr ='") + companyListEntry(gCoAddr) + QLatin1Char(' ') +
         companyListEntry(gCoAddr1) + QLatin1Char(' ') + companyListEntry(gCoAddr2) +
         QLatin1Char('\'');
}

QString RCaptionFormula(const QString& caption) {
  return QStringLiteral("rcaption = '") + caption + QLatin1Char('\'');
}

QString FrmToDateFormula(const QString& period) {
  return QStringLiteral("frmtodate = '") + period + QLatin1Char('\'');
}

bool PrintReport(const ReportPrintJob& job) {
  ReportEngine& cr = Cr();
  // The reset comes first, so nothing set by an earlier print carries over into this one.
  cr.reset();
  if (job.displayOption) cr.setDisplayOption(true);
  // fillRows runs inside FillInOneTransaction. On a rollback nothing is printed and false is
  // returned.
  if (!FillInOneTransaction(job.fillRows)) return false;  // the rows rolled back: print nothing
  cr.setReportFileName(gDb->Reppath() + job.templateFile);
  // Called after the template is named, so the data file applies to the template just loaded.
  SetReportData();

  int slot = 1;
  cr.setFormula(slot++, CompNameFormula());
  cr.setFormula(slot++, CompAddrFormula());
  // Slots 3 and 4 are fixed: without a caption or a period they are left unset, and the screen's
  // own formulas still start at slot 5.
  if (!job.caption.isEmpty()) cr.setFormula(3, RCaptionFormula(job.caption));
  if (!job.period.isNull()) cr.setFormula(4, FrmToDateFormula(job.period));
  slot = 5;
  for (const QString& f : job.formulas) cr.setFormula(slot++, f);
  if (job.contacts) CoContacts();

  // With the defaults and a workstation "PC1", this gives "{temprc.partname}='PC1'".
  cr.setSelectionFormula(QStringLiteral("{%1.partname}='").arg(job.selectionTable) + gMachine + job.selectionTail);
  const int subreports = cr.subreportCount();
  for (int i = 0; i < subreports; ++i) {
    cr.setSubreportToChange(cr.subreportName(i));
    SetReportData();
    // Each subreport is pointed at the company's file. A subreport beyond the listed selections
    // keeps the selection its template holds.
    if (i < job.subreportSelections.size()) cr.setSelectionFormula(job.subreportSelections[i]);
  }
  // The empty name turns changes back to the main report before printing.
  cr.setSubreportToChange({});
  return cr.printReport(1);
}
