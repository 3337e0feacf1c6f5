// The data-access object; see dclass.h.
#include "data/dclass.h"

#include <QRegularExpression>
#include <cmath>
#include <sqlite3.h>

#include "data/dberr.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"

namespace {
// Table and column names cannot be bound parameters, so they are quoted instead, with each inner
// quote doubled: my"t becomes "my""t".
QString quoteName(const QString& name) {
  QString q = name;
  q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + q + QLatin1Char('"');
}

// openrset expects this column at position 0 of a keyed result and drops it from the fields it
// exposes.
const QString kRowidColumn = QStringLiteral("orv_rowid_");

// "select a, b from t ..." -> "select _rowid_ as orv_rowid_, a, b from t ...". A query this
// cannot apply to (a join, a view, "distinct") simply fails to prepare and stays read-only.
QString withRowid(const QString& sql) {
  // The lookahead refuses "select distinct", and capturedEnd() marks where the row-id column is
  // spliced in; an empty result tells openrset to read the query as it stands.
  static const QRegularExpression head(QStringLiteral("^\\s*select\\s+(?!distinct\\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = head.match(sql);
  if (!m.hasMatch()) return {};
  return sql.left(m.capturedEnd()) + QStringLiteral("_rowid_ as ") + kRowidColumn +
         QStringLiteral(", ") + sql.mid(m.capturedEnd());
}

// Only these two codes let a Retry answer run a statement again; DbErr also returns true when the
// user chooses to continue an interrupt, and that must not loop.
bool isLock(const SqlOutcome& o) { return o.rc == SQLITE_BUSY || o.rc == SQLITE_LOCKED; }
}  // namespace

std::unique_ptr<Dclass> Dclass::open(const QString& path, QString* reason, SqlOutcome* failure) {
  auto conn = SqliteConnection::open(path, reason, failure);
  if (!conn) return nullptr;
  return std::unique_ptr<Dclass>(new Dclass(std::move(conn), path));
}

// figures_ gets the raw SQLite handle so that it can watch every row this connection writes.
Dclass::Dclass(std::unique_ptr<SqliteConnection> conn, QString path)
    : figures_(conn->handle()), conn_(std::move(conn)), path_(std::move(path)) {}

Dclass::~Dclass() = default;

QString Dclass::Reppath() const { return ReportFolder() + QLatin1Char('/'); }

bool Dclass::saveBroken() {
  // After a failed statement SQLite may already have rolled the save back; any further
  // statement would then run outside the save and commit on its own. Stop them all.
  if (inSave_ && conn_ && !conn_->inTransaction()) broken_ = true;
  return broken_;
}

// Within a save only the first failure is shown; later ones just raise gErrFlag and return false,
// so nothing repeats. A lock the user retried does not count as told, so if it fails again it is
// shown again.
bool Dclass::tellFailure(const SqlOutcome& out) {
  if (inSave_ && failureTold_) {
    gErrFlag = true;
    return false;
  }
  const bool again = DbErr(out);
  if (inSave_ && !(again && isLock(out))) failureTold_ = true;
  return again;
}

// Loops for as long as the user retries a lock. With report false, DbErr is never called
// (exsqlerr), and the outcome is simply returned; every outcome is also kept in lastOutcome_.
SqlOutcome Dclass::run(const QString& sql, const SqlParams& params, bool report) {
  SqlOutcome out;
  if (!conn_) {
    // A closed connection is reported as SQLITE_MISUSE without touching SQLite.
    out.rc = out.extended = SQLITE_MISUSE;
    out.message = QStringLiteral("the company database is closed");
    lastOutcome_ = out;
    if (report) DbErr(out);
    return out;
  }
  const bool flagBefore = gErrFlag;
  for (;;) {
    // Checked on every pass: once SQLite has rolled the save back, every later statement returns
    // SQLITE_ABORT instead of committing on its own.
    if (broken_) {
      out.rc = out.extended = SQLITE_ABORT;
      out.message = QStringLiteral("the save was already rolled back");
      lastOutcome_ = out;
      gErrFlag = true;
      return out;
    }
    out = conn_->exec(sql, params);
    lastOutcome_ = out;
    if (out.ok()) {
      // Only a statement that changed rows moves lastInsertId_, so a select or an update that
      // matched nothing keeps the previous id.
      if (out.changes > 0) lastInsertId_ = out.lastRowId;
      gErrFlag = flagBefore;  // a lock that cleared on Retry leaves the save as it was
      return out;
    }
    // An unreported failure can still mark the save broken.
    if (!report) {
      saveBroken();
      return out;
    }
    const bool again = tellFailure(out);
    // The statement runs again only when the save is intact, the user chose Retry, and the error
    // is a lock.
    if (saveBroken() || !again || !isLock(out)) return out;
  }
}

// 0 means either an error or no rows changed; gErrFlag or lastOutcome_ tells the two apart.
long long Dclass::exsql(const QString& sql, const SqlParams& params) {
  const SqlOutcome out = run(sql, params, true);
  return out.ok() ? out.changes : 0;
}

long long Dclass::exsqlerr(const QString& sql, const SqlParams& params) {
  const SqlOutcome out = run(sql, params, false);
  return out.ok() ? out.changes : 0;
}

// For Keyset the keyed query is tried first, and its failure is not reported: the plain query
// below runs instead and reports through DbErr.
Recordset Dclass::openrset(const QString& sql, const SqlParams& params, Cursor cursor) {
  Recordset rs;
  if (!conn_) return rs;
  SqlRows rows;
  bool withIds = false;
  if (cursor == Cursor::Keyset && !broken_) {
    const QString keyed = withRowid(sql);
    if (!keyed.isEmpty() && conn_->query(keyed, params, rows).ok()) {
      QString table;
      bool oneTable = true;
      // Column 0 is the row id. Expression columns have no table and are skipped. For example,
      // "select a, b+1 from t" is editable on t, while columns drawn from two tables leave it
      // read-only.
      for (int c = 1; c < rows.names.size(); ++c) {
        if (rows.tables[c].isEmpty()) continue;
        if (table.isEmpty()) table = rows.tables[c];
        else if (table.compare(rows.tables[c], Qt::CaseInsensitive) != 0) oneTable = false;
      }
      withIds = oneTable && !table.isEmpty();
      if (withIds) rs.table_ = table;
    }
  }
  // This also rereads a keyed query that ran but spanned several tables, so it is read as a plain
  // static one.
  if (!withIds) {
    const bool flagBefore = gErrFlag;
    for (;;) {
      if (broken_) {
        gErrFlag = true;
        return rs;
      }
      const SqlOutcome out = conn_->query(sql, params, rows);
      lastOutcome_ = out;
      if (out.ok()) {
        gErrFlag = flagBefore;
        break;
      }
      const bool again = tellFailure(out);
      if (saveBroken() || !again || !isLock(out)) return rs;
    }
  }
  // Names are keyed in lower case at their position after the row id is dropped; when two columns
  // share a name, QHash::insert keeps the later one.
  auto columns = std::make_shared<Recordset::Columns>();
  const int first = withIds ? 1 : 0;
  for (int c = first; c < rows.names.size(); ++c) {
    columns->index.insert(rows.names[c].toLower(), c - first);
    columns->names << rows.names[c];
    columns->origins << rows.origins[c];
  }
  rs.columns_ = std::move(columns);
  if (!withIds) {
    rs.rows_ = std::move(rows.rows);
  } else {
    rs.rows_.reserve(rows.rows.size());
    for (auto& row : rows.rows) {
      // Each editable row keeps its row id apart from its fields, with one changed flag per field.
      rs.rowids_.push_back(row.front().toLongLong());
      row.removeFirst();
      rs.changed_.emplace_back(row.size(), false);
      rs.rows_.push_back(std::move(row));
    }
  }
  rs.open_ = true;
  rs.pos_ = 0;
  return rs;
}

QVariant Dclass::scalar(const QString& sql, const SqlParams& params) {
  const Recordset rs = openrset(sql, params);
  // Returns a null value when the recordset has no row or no field.
  return rs.empty() || rs.fieldCount() == 0 ? QVariant() : rs.at(0, 0);
}

bool Dclass::RstFfirst(Recordset& rs, const std::vector<std::pair<QString, QVariant>>& criterion) {
  // An empty recordset answers "not found" without searching; otherwise the search starts at row 0
  // and its answer is inverted.
  if (rs.empty()) return true;
  return !rs.find(criterion, 0);
}

bool Dclass::AddNewRs(Recordset& rs) {
  Q_ASSERT_X(rs.editable(), "AddNewRs", "recordset not opened for editing");
  if (!rs.editable()) return false;
  // The new row holds fieldCount null values. Row id 0 marks it as not yet inserted, and it
  // becomes the current row.
  rs.rows_.emplace_back(rs.fieldCount());
  rs.rowids_.push_back(0);
  rs.changed_.emplace_back(rs.fieldCount(), false);
  rs.pos_ = rs.recordCount() - 1;
  return true;
}

bool Dclass::UpdateRs(Recordset& rs) {
  Q_ASSERT_X(rs.editable(), "UpdateRs", "recordset not opened for editing");
  if (!rs.editable() || rs.eof() || rs.bof()) return false;
  const int row = rs.pos_;
  QStringList names;
  SqlParams values;
  for (int c = 0; c < rs.fieldCount(); ++c) {
    // Only fields that were changed and that come from a table column are written; computed fields
    // are left out.
    if (!rs.changed_[row][c] || rs.columns_->origins[c].isEmpty()) continue;
    names << quoteName(rs.columns_->origins[c]);
    values << rs.rows_[row][c];
  }
  const QString table = quoteName(rs.table_);
  long long rowid = rs.rowids_[row];
  // For example, with changed fields a and b this builds: insert into "t" ("a","b") values (?,?).
  // With no changed field it inserts the table's defaults.
  if (rowid == 0) {
    QString sql = names.isEmpty()
                      ? QStringLiteral("insert into %1 default values").arg(table)
                      : QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(table, names.join(QLatin1Char(',')),
                                 QStringList(QList<QString>(names.size(), QStringLiteral("?")))
                                     .join(QLatin1Char(',')));
    if (!run(sql, values, true).ok()) return false;
    // run set lastInsertId_ because the insert changed a row.
    rowid = lastInsertId_;
  } else if (!names.isEmpty()) {
    QStringList sets;
    for (const QString& n : names) sets << n + QStringLiteral("=?");
    // The row id is appended last, so it binds to the placeholder in the where clause.
    values << rowid;
    if (!run(QStringLiteral("update %1 set %2 where _rowid_=?").arg(table, sets.join(QLatin1Char(','))),
             values, true)
             .ok())
      return false;
  }
  // Read the row back so that counters, defaults and stored types show as stored.
  QStringList cols;
  // Fields with no table column become "null", which keeps each position aligned with its field;
  // those fields keep their values in memory.
  for (int c = 0; c < rs.fieldCount(); ++c)
    cols << (rs.columns_->origins[c].isEmpty() ? QStringLiteral("null")
                                               : quoteName(rs.columns_->origins[c]));
  SqlRows back;
  // A failed read-back is not reported and leaves the values as typed; the write itself succeeded,
  // so true is still returned.
  if (conn_->query(QStringLiteral("select %1 from %2 where _rowid_=?").arg(cols.join(QLatin1Char(',')), table),
                   {rowid}, back)
          .ok() &&
      !back.rows.empty()) {
    for (int c = 0; c < rs.fieldCount(); ++c)
      if (!rs.columns_->origins[c].isEmpty()) rs.rows_[row][c] = back.rows.front()[c];
  }
  // Storing the row id makes the next UpdateRs on this row an update rather than a second insert.
  rs.rowids_[row] = rowid;
  std::fill(rs.changed_[row].begin(), rs.changed_[row].end(), false);
  return true;
}

bool Dclass::DeleteRs(Recordset& rs) {
  Q_ASSERT_X(rs.editable(), "DeleteRs", "recordset not opened for editing");
  if (!rs.editable() || rs.eof() || rs.bof()) return false;
  const int row = rs.pos_;
  // A row that was never inserted (row id 0) is removed from memory only.
  if (rs.rowids_[row] != 0 &&
      !run(QStringLiteral("delete from %1 where _rowid_=?").arg(quoteName(rs.table_)),
           {rs.rowids_[row]}, true)
           .ok())
    return false;
  // pos_ is left unchanged, so the following row moves into the current position.
  rs.rows_.erase(rs.rows_.begin() + row);
  rs.rowids_.erase(rs.rowids_.begin() + row);
  rs.changed_.erase(rs.changed_.begin() + row);
  return true;
}

// Runs at both the start and the end of every save, so no flag or posted voucher of one save
// carries into the next.
void Dclass::endSave() {
  figures_.stop();
  inSave_ = false;
  broken_ = false;
  refused_ = false;
  failureTold_ = false;
  posted_.clear();
}

void Dclass::BeginTrans() {
  endSave();
  gErrFlag = false;
  inSave_ = true;
  figures_.watch();
  if (!conn_) {
    broken_ = true;
    gErrFlag = true;
    return;
  }
  // Any transaction still open is rolled back first, so the new save does not inherit its writes.
  if (conn_->inTransaction()) conn_->exec(QStringLiteral("rollback"));
  for (;;) {
    const SqlOutcome out = conn_->exec(QStringLiteral("begin immediate"));
    if (out.ok()) {
      gErrFlag = false;
      return;
    }
    // Without a transaction, broken_ makes every run() return SQLITE_ABORT and makes CommitTrans
    // roll back.
    const bool again = DbErr(out);
    if (!again || !isLock(out)) {
      broken_ = true;  // no transaction: nothing of this save may run
      return;
    }
  }
}

bool Dclass::saveSound() const { return inSave_ && !gErrFlag && !broken_ && !refused_; }

void Dclass::RefuseSave(const QString& message, MsgIcon icon) {
  FaultBox(message, MsgButtons::Ok, icon);
  refuseQuietly();
}

void Dclass::refuseQuietly() {
  gErrFlag = true;
  // Outside a save only gErrFlag is raised.
  if (inSave_) refused_ = true;
}

// A set, so a voucher posted several times is checked only once.
void Dclass::notePosted(long long vno) {
  if (inSave_) posted_.insert(vno);
}

// Balance is judged to the paisa. Debits 100.004 and credits 100.001 differ by 0.3 paisa, which
// llround makes 0, so they pass; 100.01 against 100.00 gives 1 and is refused. Vouchers are
// checked in ascending number, and only the first unbalanced one is named.
QString Dclass::unbalancedPosting() {
  for (const long long vno : posted_) {
    SqlRows rows;
    if (!conn_->query(QStringLiteral("select coalesce(sum(Damount), 0), coalesce(sum(Camount), 0), "
                                     "(select BillNo from masvoucher where vno = ?) from ldgr where vno = ?"),
                      {vno, vno}, rows)
             .ok() ||
        rows.rows.empty())
      continue;  // the commit reports what is wrong with the connection
    const QVariantList& row = rows.rows.front();
    const double debits = row.at(0).toDouble();
    const double credits = row.at(1).toDouble();
    if (std::llround((debits - credits) * 100) == 0) continue;
    const QString billNo = row.at(2).toString().trimmed();
    return (billNo.isEmpty() ? QStringLiteral("The voucher") : QStringLiteral("Voucher ") + billNo) +
           QStringLiteral(" cannot be saved: its debits (") + Fmt2(debits) + QStringLiteral(") and credits (") +
           Fmt2(credits) + QStringLiteral(") do not balance. Nothing was saved.");
  }
  return {};
}

bool Dclass::CommitTrans() {
  const bool wasBroken = broken_;
  const bool refused = refused_;
  // Both checks run before endSave, because endSave stops the figure watch and clears posted_.
  const bool sound = !gErrFlag && !wasBroken && !refused && conn_;
  // A figure too large is told first: it is what made a voucher's lines differ, if they do.
  QString refusal = sound ? figures_.refusal(*conn_) : QString();
  if (sound && refusal.isEmpty()) refusal = unbalancedPosting();
  endSave();
  if (!conn_) return false;
  if (refused || !refusal.isEmpty()) {
    // The user has been told why; "Please Save Again" would not help.
    if (conn_->inTransaction()) conn_->exec(QStringLiteral("rollback"));
    gErrFlag = true;
    if (!refusal.isEmpty()) MsgBox(refusal, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
  }
  // A broken or flagged save skips the commit and falls through to the rollback and "Data Error".
  if (!gErrFlag && !wasBroken) {
    for (;;) {
      const SqlOutcome out = conn_->exec(QStringLiteral("commit"));
      if (out.ok()) {
        gErrFlag = false;
        return true;
      }
      const bool again = DbErr(out);
      // The loop stops when the failed commit has already ended the transaction, or when the error
      // is not a lock the user retried.
      if (!conn_->inTransaction() || !again || !isLock(out)) break;
    }
  }
  if (conn_->inTransaction()) conn_->exec(QStringLiteral("rollback"));
  gErrFlag = true;
  FaultBox(QStringLiteral("Data Error, Please Save Again"), MsgButtons::Ok, MsgIcon::Information);
  return false;
}

// Shows no message; used by SaveTransaction when a save goes out of scope uncommitted, and by
// CloseDB.
void Dclass::rollbackQuietly() {
  endSave();
  if (conn_ && conn_->inTransaction()) conn_->exec(QStringLiteral("rollback"));
}

void Dclass::CloseDB() {
  rollbackQuietly();
  // After this, run reports SQLITE_MISUSE and openrset returns a closed recordset.
  conn_.reset();
}

// Stops at the first delete that fails, leaving the later tables untouched. DbErr has then raised
// gErrFlag, so a surrounding save rolls back.
void Dclass::Exdel(long long vno) {
  static const char* const tables[] = {"masvoucher", "ldgr",       "salepur",
                                       "invstk",     "purotchrg",  "salestax"};
  for (const char* t : tables)
    if (!run(QStringLiteral("delete from %1 where vno = ?").arg(QLatin1String(t)), {vno}, true).ok())
      return;
  // In accrp the voucher is matched through vno1.
  if (!run(QStringLiteral("delete from accrp where vno1 = ?"), {vno}, true).ok()) return;
  for (const char* t : {"openf", "SalepurDesc", "Stacked"})
    if (!run(QStringLiteral("delete from %1 where vno = ?").arg(QLatin1String(t)), {vno}, true).ok())
      return;
}

CompanyFileFinding Dclass::checkCompanyFile() {
  // With no connection, the file is reported as not a company file.
  if (!conn_) return {CompanyFileFault::NotCompany, {}, {}};
  return CheckCompanyFile(*conn_);
}

// Both the table name and the column name are bound parameters. An unknown table gives a count of
// 0, so the answer is false; a lock the user retries runs the query again.
bool Dclass::OpenSchema(const QString& table, const QString& column) {
  if (!conn_) return false;
  SqlRows rows;
  for (;;) {
    const SqlOutcome out = conn_->query(
        QStringLiteral("select count(*) from pragma_table_info(?) where name = ? collate nocase"),
        {table, column}, rows);
    if (out.ok()) break;
    const bool again = DbErr(out);
    if (!again || !isLock(out)) return false;
  }
  return !rows.rows.empty() && rows.rows.front().front().toLongLong() > 0;
}

// Table names are cached in lower case on the first call, so tables created later are not seen. A
// failed read leaves the cache unset, and the next call reads again.
bool Dclass::HasTable(const QString& table) {
  if (!tables_) {
    const Recordset rs = openrset(QStringLiteral("select name from sqlite_master where type = 'table'"));
    if (!rs.isOpen()) return false;
    tables_.emplace();
    for (const QVariantList& row : rs.rows()) tables_->insert(row.value(0).toString().toLower());
  }
  return tables_->contains(table.toLower());
}

std::vector<SqlColumnSource> Dclass::describeQuery(const QString& sql) {
  std::vector<SqlColumnSource> columns;
  // A query that does not prepare gives an empty list, and nothing is reported.
  if (conn_ && !conn_->describe(sql, columns).ok()) columns.clear();
  return columns;
}

QHash<QString, int> Dclass::widthNotes(const QString& table) {
  QHash<QString, int> widths;
  const QString definition =
      scalar(QStringLiteral("select sql from sqlite_master where type = 'table' and name = ? collate nocase"), {table})
          .toString();
  // This matches a line that starts with a column name, optionally quoted, followed later on the
  // same line by "-- width n". For example, "Name" text, -- width 40 gives name → 40.
  static const QRegularExpression note(QStringLiteral("^\\s*\"?(\\w+)\"?\\s[^\\n]*--\\s*width\\s+(\\d+)"),
                                       QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
  for (auto it = note.globalMatch(definition); it.hasNext();) {
    const auto m = it.next();
    widths.insert(m.captured(1).toLower(), m.captured(2).toInt());
  }
  return widths;
}

