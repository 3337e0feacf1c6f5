// SQLite connection wrapper; see sqlite.h.
#include "data/sqlite.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <sqlite3.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/sqlfunctions.h"
#include "data/values.h"

namespace {
// Size bound for the prepared-statement cache: once release finds this many statements kept, it
// finalizes all of them and starts the cache over, rather than evicting one.
constexpr size_t kCacheLimit = 128;
// One value for the whole process: open passes it to sqlite3_busy_timeout, and CheckDatabaseFile
// uses it as its retry budget. A change reaches only connections opened afterwards.
int busyTimeoutSetting = 5000;

// Reads width bytes from offset at, most significant first. For example, bytes 0x10 0x00 at offset
// 16 give a page size of 4096. The caller must supply at least at + width bytes.
quint32 bigEndian(const QByteArray& b, int at, int width) {
  quint32 v = 0;
  for (int i = 0; i < width; ++i) v = (v << 8) | static_cast<quint8>(b[at + i]);
  return v;
}

// Maps a column's storage class to a QVariant: integers become qlonglong, blobs become QByteArray,
// and NULL becomes an invalid QVariant. query falls back to this only for types it does not handle
// inline.
QVariant columnValue(sqlite3_stmt* stmt, int c) {
  switch (sqlite3_column_type(stmt, c)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, c)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, c));
    case SQLITE_TEXT:
      return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                        sqlite3_column_bytes(stmt, c)));
    case SQLITE_BLOB:
      return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, c)),
                                 sqlite3_column_bytes(stmt, c)));
    default: return QVariant();
  }
}

// The last few distinct texts read from one column of a query, with their strings.
class RecentTexts {
 public:
  // The reference returned points into an entry that a later miss may overwrite, so the caller
  // must take its own value before calling again. A hit only moves last_. The first-byte test
  // rejects most mismatches before memcmp. An empty text matches any used empty entry.
  const QString& text(const char* bytes, size_t size) {
    // The text of the row above first (runs are the common case), then the others.
    for (size_t k = 0, i = last_; k < kKept; ++k, i = (i + 1) % kKept) {
      const Entry& e = entries_[i];
      if (e.used && e.bytes.size() == size && (size == 0 || (e.bytes[0] == bytes[0] && std::memcmp(e.bytes.data(), bytes, size) == 0))) {
        last_ = i;
        return e.text;
      }
    }
    // On a miss, slots are reused in the order they were filled, not by last use. After eight
    // distinct texts, the ninth overwrites slot 0 even if slot 0 was matched just before.
    last_ = next_;
    next_ = (next_ + 1) % kKept;
    Entry& e = entries_[last_];
    e.bytes.assign(bytes, size);
    e.text = QString::fromUtf8(bytes, static_cast<qsizetype>(size));
    e.used = true;
    return e.text;
  }

 private:
  static constexpr size_t kKept = 8;
  struct Entry {
    bool used = false;
    std::string bytes;
    QString text;
  };
  std::array<Entry, kKept> entries_;
  size_t next_ = 0;  // the entry a new text takes
  size_t last_ = 0;  // the entry of the last text read
};
}  // namespace

namespace {
// One look at the file's header and size.
QString CheckDatabaseFileOnce(const QString& path) {
  QFileInfo info(path);
  if (info.isDir()) return QStringLiteral("In place of the company file there is a folder of that name.");
  if (!info.exists() || !info.isFile()) return QStringLiteral("The file does not exist.");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("The file cannot be read.");
  // The SQLite header is 100 bytes and begins with a 16-byte magic string that includes its
  // trailing zero byte. A shorter file, including an empty one, is reported as not a database.
  const QByteArray header = file.read(100);
  if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
    return QStringLiteral("The file is not a company database.");
  // Header fields per the SQLite file format: page size at offset 16, where 1 stands for 65536;
  // change counter at 24; page count at 28; and the version-valid-for number at 92. The page count
  // is only trusted while that number equals the change counter.
  quint32 pageSize = bigEndian(header, 16, 2);
  if (pageSize == 1) pageSize = 65536;
  const quint32 changeCounter = bigEndian(header, 24, 4);
  const quint32 pageCount = bigEndian(header, 28, 4);
  const quint32 validFor = bigEndian(header, 92, 4);
  // The page size must be a power of two of at least 512. For example, 4096 & 4095 is 0 and
  // passes, while 3000 fails.
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
    return QStringLiteral("The company database is damaged.");
  // A rollback journal beside the file means a save is being written (or must be rolled
  // back by SQLite): the size says nothing until it is done.
  if (QFileInfo(path + QStringLiteral("-journal")).size() > 0) return {};
  // The size check uses a 64-bit product so it cannot overflow. For example, a header claiming 10
  // pages of 4096 bytes needs 40960 bytes; a 36864-byte file fails.
  if (changeCounter == validFor && pageCount > 0 &&
      static_cast<qint64>(pageCount) * pageSize > info.size())
    return QStringLiteral("The company database is damaged (the file is incomplete).");
  // A file whose size is not a whole number of pages is reported damaged, even when the header's
  // page count is not trusted.
  if (info.size() % pageSize != 0) return QStringLiteral("The company database is damaged.");
  return {};
}
}  // namespace

// Only findings starting with "The company database is damaged" are retried, every 20 ms, until
// busyTimeoutMs has passed; with 5000 ms that is about 250 looks. Missing, unreadable or
// non-SQLite files are reported at once. An empty string means the file passed.
QString CheckDatabaseFile(const QString& path) {
  // Another workstation committing a save writes the header and grows the file in separate
  // steps, so a size that does not match may be a moment of its commit: look again for as long
  // as a lock would be waited for before calling the file damaged.
  QString problem = CheckDatabaseFileOnce(path);
  QElapsedTimer waited;
  waited.start();
  while (problem.startsWith(QStringLiteral("The company database is damaged")) &&
         waited.elapsed() < SqliteConnection::busyTimeoutMs()) {
    QThread::msleep(20);
    problem = CheckDatabaseFileOnce(path);
  }
  return problem;
}

// Wraps a short finding, such as a SQLite corruption message, into the text shown for a damaged
// file.
QString DamagedFileText(const QString& finding) {
  return QStringLiteral("The company file is damaged (%1). Restore it from a backup. Nothing was changed.").arg(finding);
}

// Returns true at the first all-zero page among the last pagesLooked pages, skipping the lock-byte
// page and freelist pages. Any open, header or seek failure returns false. Page 1 is never
// examined: with 100 pages and pagesLooked 10, pages 91 to 100 are read; with pagesLooked 500,
// pages 2 to 100 are read.
bool UnwrittenPagesAtEnd(const QString& path, int pagesLooked) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray header = file.read(100);
  if (header.size() < 100) return false;
  qint64 pageSize = bigEndian(header, 16, 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return false;
  const qint64 pages = file.size() / pageSize;
  // The page holding byte offset 2^30. With 4096-byte pages this is page 262145, so it only
  // matters in files larger than 1 GiB.
  const qint64 lockBytePage = 0x40000000LL / pageSize + 1;  // never used by SQLite
  // The pages SQLite has set free: zeros there are no harm (it clears what it frees). The
  // freelist is only walked when a page of zeros turns up.
  std::optional<QSet<qint64>> freePages;
  // The freelist walk starts at the first trunk page (header offset 32), with the total free-page
  // count at offset 36. Each trunk holds the next trunk's number in bytes 0-3, a leaf count in
  // bytes 4-7, then leaf page numbers. The result is built once and reused for later pages.
  const auto isFree = [&](qint64 page) {
    if (!freePages) {
      freePages.emplace();
      qint64 trunk = bigEndian(header, 32, 4);
      const qint64 count = bigEndian(header, 36, 4);
      // The walk stops at trunk 0, at a trunk beyond the file, at a trunk already seen (a cycle),
      // or once more pages than the header's count are collected. Together these bound the walk
      // even in a damaged file.
      while (trunk > 0 && trunk <= pages && freePages->size() <= count && !freePages->contains(trunk)) {
        freePages->insert(trunk);
        if (!file.seek((trunk - 1) * pageSize)) break;
        const QByteArray t = file.read(pageSize);
        if (t.size() != pageSize) break;
        // The leaf count is capped at the number that fits in one page after the 8-byte trunk
        // header. With 4096-byte pages that is 1022, so a bad count cannot read past the page.
        const qint64 leaves = std::min<qint64>(bigEndian(t, 4, 4), pageSize / 4 - 2);
        for (qint64 i = 0; i < leaves; ++i) freePages->insert(bigEndian(t, static_cast<int>(8 + 4 * i), 4));
        trunk = bigEndian(t, 0, 4);
      }
    }
    return freePages->contains(page);
  };
  const QByteArray zeros(static_cast<qsizetype>(pageSize), '\0');
  for (qint64 page = std::max<qint64>(2, pages - pagesLooked + 1); page <= pages; ++page) {
    if (!file.seek((page - 1) * pageSize)) return false;
    if (file.read(pageSize) == zeros && page != lockBytePage && !isFree(page)) return true;
  }
  return false;
}

int SqliteConnection::busyTimeoutMs() { return busyTimeoutSetting; }
void SqliteConnection::setBusyTimeoutMs(int ms) { busyTimeoutSetting = ms; }

// reason is filled on every failure. failure is filled only when a step after opening fails.
// NOMUTEX leaves it to the caller to use a connection from one thread at a time.
std::unique_ptr<SqliteConnection> SqliteConnection::open(const QString& path, QString* reason, SqlOutcome* failure) {
  const QString problem = CheckDatabaseFile(path);
  if (!problem.isEmpty()) {
    if (reason) *reason = problem;
    return nullptr;
  }
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // sqlite3_open_v2 usually returns a handle even when it fails, and that handle must be closed.
    // A null handle means allocation failed, and closing a null handle does nothing.
    if (reason) *reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  // The wrapper is built before setup, so its destructor closes the handle on each early return
  // below.
  std::unique_ptr<SqliteConnection> conn(new SqliteConnection(db, path));
  sqlite3_busy_timeout(db, busyTimeoutMs());
  sqlite3_extended_result_codes(db, 1);
  RegisterSqlFunctions(db);
  SqlRows rows;
  // This is the first read of the file, so a file that is not a database or is corrupt fails here
  // with SQLITE_NOTADB or SQLITE_CORRUPT rather than later.
  SqlOutcome check = conn->query(QStringLiteral("select count(*) from sqlite_master"), {}, rows);
  if (check.ok()) check = conn->query(QStringLiteral("pragma journal_mode=DELETE"), {}, rows);
  if (check.ok()) check = conn->exec(QStringLiteral("pragma synchronous=FULL"));
  if (check.ok()) check = conn->execScript(QString::fromLatin1(kTuning));
  // The primary code picks the message: NOTADB becomes the not-a-database text, CORRUPT is wrapped
  // by DamagedFileText, and any other code passes SQLite's message through.
  if (!check.ok()) {
    if (reason)
      *reason = check.rc == SQLITE_NOTADB    ? QStringLiteral("The file is not a company database.")
                : check.rc == SQLITE_CORRUPT ? DamagedFileText(check.message)
                                             : check.message;
    if (failure) *failure = check;
    return nullptr;
  }
  return conn;
}

// Only statements sitting in the cache are finalized here. sqlite3_close_v2 holds the handle open
// until any statement still checked out is finalized.
SqliteConnection::~SqliteConnection() {
  for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
  sqlite3_close_v2(db_);
}

// Autocommit is off only while an explicit transaction is open.
bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

SqlOutcome SqliteConnection::failure(int rc) const {
  SqlOutcome out;
  out.extended = sqlite3_extended_errcode(db_);
  // The low byte is the primary code; for example, SQLITE_IOERR_WRITE (778) gives SQLITE_IOERR
  // (10). The extended code comes from the connection, or falls back to rc when the connection
  // reports 0.
  out.rc = rc & 0xff;
  if (out.extended == 0) out.extended = rc;
  out.message = QString::fromUtf8(sqlite3_errmsg(db_));
  return out;
}

// A cache hit is looked up by the exact UTF-8 text, so texts differing only in spacing prepare
// separately. The caller owns the returned statement until it hands it to release. A null return
// always comes with outcome set.
sqlite3_stmt* SqliteConnection::prepare(const QString& sql, SqlOutcome& outcome) {
  const std::string key = sql.toStdString();
  if (auto it = cache_.find(key); it != cache_.end()) {
    sqlite3_stmt* stmt = it->second;
    cache_.erase(it);  // checked out while in use, so a nested use prepares its own copy
    return stmt;
  }
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(db_, key.c_str(), static_cast<int>(key.size()), &stmt, &tail);
  if (rc != SQLITE_OK) {
    outcome = failure(rc);
    sqlite3_finalize(stmt);
    return nullptr;
  }
  // Only whitespace or a single ";" may follow the first statement. Anything else, such as a
  // second statement, finalizes the prepared one and fails with SQLITE_MISUSE.
  if (tail && QByteArray(tail).trimmed().size() > 0 && QByteArray(tail).trimmed() != ";") {
    sqlite3_finalize(stmt);
    outcome.rc = SQLITE_MISUSE;
    outcome.extended = SQLITE_MISUSE;
    outcome.message = QStringLiteral("only one statement may be run at a time");
    return nullptr;
  }
  // For blank or comment-only text, prepare succeeds with no statement. The outcome is set here,
  // and the null return makes callers return it.
  if (!stmt) {  // blank text
    outcome.rc = SQLITE_MISUSE;
    outcome.extended = SQLITE_MISUSE;
    outcome.message = QStringLiteral("no statement");
  }
  return stmt;
}

// Reset and cleared bindings let the next user start from the first row with every parameter NULL.
void SqliteConnection::release(sqlite3_stmt* stmt) {
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (cache_.size() >= kCacheLimit) {
    for (auto& [sql, s] : cache_) sqlite3_finalize(s);
    cache_.clear();
  }
  cache_.emplace(sqlite3_sql(stmt), stmt);
}

// true binds as -1 and false as 0. A QDate is stored as SqlDate text and a QDateTime as
// "yyyy-MM-dd HH:mm:ss". Every other type binds its toString() text. SQLITE_TRANSIENT is needed
// because the byte arrays end when this returns.
void BindValue(sqlite3_stmt* stmt, int index, const QVariant& value) {
  if (value.isNull() || !value.isValid()) {
    sqlite3_bind_null(stmt, index);
    return;
  }
  switch (value.typeId()) {
    case QMetaType::Bool: sqlite3_bind_int64(stmt, index, value.toBool() ? -1 : 0); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      sqlite3_bind_int64(stmt, index, value.toLongLong());
      return;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(stmt, index, value.toDouble()); return;
    case QMetaType::QDate: {
      const QByteArray text = SqlDate(value.toDate()).toUtf8();
      sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
    case QMetaType::QDateTime: {
      const QByteArray text =
          value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
      sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
    case QMetaType::QByteArray: {
      const QByteArray blob = value.toByteArray();
      sqlite3_bind_blob(stmt, index, blob.constData(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
      return;
    }
    default: {
      const QByteArray text = value.toString().toUtf8();
      sqlite3_bind_text(stmt, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
  }
}

namespace {
// Values are bound by position from index 1, named parameters included. A count mismatch binds
// nothing: for example, 2 values for 3 parameters gives SQLITE_RANGE with "2 values given for 3
// parameters".
bool bindAll(sqlite3_stmt* stmt, const SqlParams& params, SqlOutcome& outcome) {
  const int expected = sqlite3_bind_parameter_count(stmt);
  if (expected != params.size()) {
    outcome.rc = SQLITE_RANGE;
    outcome.extended = SQLITE_RANGE;
    outcome.message = QStringLiteral("%1 values given for %2 parameters")
                          .arg(params.size())
                          .arg(expected);
    return false;
  }
  for (int i = 0; i < params.size(); ++i) BindValue(stmt, i + 1, params[i]);
  return true;
}
}  // namespace

SqlOutcome SqliteConnection::exec(const QString& sql, const SqlParams& params) {
  SqlOutcome out;
  sqlite3_stmt* stmt = prepare(sql, out);
  if (!stmt) return out;
  if (bindAll(stmt, params, out)) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc == SQLITE_DONE) {
      out.changes = sqlite3_changes64(db_);
      out.lastRowId = sqlite3_last_insert_rowid(db_);
    } else {
      out = failure(rc);
    }
  }
  release(stmt);
  return out;
}

// The callback gets the live statement, and column pointers are valid only during that call.
// Because the statement is checked out of the cache, the callback may run other statements on this
// connection, even the same text.
SqlOutcome SqliteConnection::eachRow(const QString& sql, const SqlParams& params,
                                     const std::function<void(sqlite3_stmt*)>& row) {
  SqlOutcome out;
  sqlite3_stmt* stmt = prepare(sql, out);
  if (!stmt) return out;
  if (bindAll(stmt, params, out)) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) row(stmt);
    if (rc != SQLITE_DONE) out = failure(rc);
  }
  release(stmt);
  return out;
}

// The statement is prepared but never bound or stepped. Table and origin names are empty for
// expression columns, and also when SQLite lacks column metadata support.
SqlOutcome SqliteConnection::describe(const QString& sql, std::vector<SqlColumnSource>& columns) {
  columns.clear();
  SqlOutcome out;
  sqlite3_stmt* stmt = prepare(sql, out);
  if (!stmt) return out;
  auto text = [](const char* s) { return s ? QString::fromUtf8(s) : QString(); };
  const int n = sqlite3_column_count(stmt);
  for (int c = 0; c < n; ++c)
    columns.push_back({text(sqlite3_column_name(stmt, c)), text(sqlite3_column_decltype(stmt, c)), text(sqlite3_column_table_name(stmt, c)),
                       text(sqlite3_column_origin_name(stmt, c))});
  release(stmt);
  return out;
}

// result is emptied first. If a step fails, the rows already read are dropped but the column names
// stay, and the returned outcome carries the error.
SqlOutcome SqliteConnection::query(const QString& sql, const SqlParams& params, SqlRows& result) {
  result = SqlRows{};
  SqlOutcome out;
  sqlite3_stmt* stmt = prepare(sql, out);
  if (!stmt) return out;
  if (bindAll(stmt, params, out)) {
    const int n = sqlite3_column_count(stmt);
    for (int c = 0; c < n; ++c) {
      result.names << QString::fromUtf8(sqlite3_column_name(stmt, c));
      const char* table = sqlite3_column_table_name(stmt, c);
      const char* origin = sqlite3_column_origin_name(stmt, c);
      result.tables << (table ? QString::fromUtf8(table) : QString());
      result.origins << (origin ? QString::fromUtf8(origin) : QString());
    }
    // A text met a little earlier in its column (a date, a voucher type, the accounts every
    // bill posts to) shares the copy made then instead of making one more.
    std::vector<RecentTexts> recent(n);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      QVariantList row;
      row.reserve(n);
      for (int c = 0; c < n; ++c) {
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_INTEGER: row.emplaceBack(static_cast<qlonglong>(sqlite3_column_int64(stmt, c))); break;
          case SQLITE_FLOAT: row.emplaceBack(sqlite3_column_double(stmt, c)); break;
          case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            row.emplaceBack(recent[c].text(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
            break;
          }
          case SQLITE_NULL: row.emplaceBack(); break;
          // Only blobs reach this branch, since the other storage classes are handled above.
          default: row.emplaceBack(columnValue(stmt, c)); break;
        }
      }
      result.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
      out = failure(rc);
      result.rows.clear();
    }
  }
  release(stmt);
  return out;
}

// Runs any number of statements without parameters and without the statement cache. sqlite3_exec's
// own error text replaces the connection message when it is given.
SqlOutcome SqliteConnection::execScript(const QString& sql) {
  char* error = nullptr;
  const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error);
  SqlOutcome out;
  if (rc != SQLITE_OK) {
    out = failure(rc);
    if (error) out.message = QString::fromUtf8(error);
  }
  sqlite3_free(error);
  return out;
}
