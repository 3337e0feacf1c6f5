// Thin RAII over one SQLite connection: opened on an existing company file only, with the
// settings every connection of the program shares (rollback journal, full sync, a busy
// timeout, the program's SQL functions), a cache of prepared statements, bound parameters
// and fully-read results.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

using SqlParams = QVariantList;

struct SqlOutcome {
  int rc = 0;         // primary result code (0 = SQLITE_OK)
  int extended = 0;   // extended result code
  QString message;    // SQLite's text for the error
  long long changes = 0;
  long long lastRowId = 0;
  bool ok() const { return rc == 0; }
};

// A result column's name, and where it comes from: the declared type, table and column of a
// table column, all "" for an expression.
struct SqlColumnSource {
  QString name;
  QString declaredType;
  QString table;
  QString column;
};

struct SqlRows {
  QStringList names;
  QStringList tables;   // origin table of each column, "" for expressions
  QStringList origins;  // origin column of each column, "" for expressions
  std::vector<QVariantList> rows;
};

class SqliteConnection {
 public:
  // Opens an existing database file for reading and writing. A missing file, a file that is
  // not a database or a damaged (truncated) one gives nullptr and a reason; nothing is
  // created or changed. `failure`, when given, receives the SQLite error that refused the file
  // (rc 0 when SQLite did not get to it): SQLITE_BUSY is another workstation's lock that
  // outlasted the wait, which a retry may clear.
  static std::unique_ptr<SqliteConnection> open(const QString& path, QString* reason, SqlOutcome* failure = nullptr);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  SqlOutcome exec(const QString& sql, const SqlParams& params = {});
  SqlOutcome query(const QString& sql, const SqlParams& params, SqlRows& out);
  // Runs a query and hands each row to `row` as it is stepped, keeping none (the statement is
  // valid during the call only).
  SqlOutcome eachRow(const QString& sql, const SqlParams& params, const std::function<void(sqlite3_stmt*)>& row);
  // Several statements without parameters, for scripts such as the delivered schema.
  SqlOutcome execScript(const QString& sql);
  // Where each result column of a query comes from, read from the prepared statement without
  // running it.
  SqlOutcome describe(const QString& sql, std::vector<SqlColumnSource>& out);

  bool inTransaction() const;
  QString path() const { return path_; }
  sqlite3* handle() const { return db_; }

  // The page cache every connection keeps (SQLite's own default of 2 MB makes a large report's
  // join spend most of its time reading the same pages again from the operating system).
  static constexpr const char* kTuning = "pragma cache_size = -65536";

  // Milliseconds a statement waits for another workstation's lock before failing (5000);
  // applies to connections opened afterwards. Tests shorten it.
  static int busyTimeoutMs();
  static void setBusyTimeoutMs(int ms);

 private:
  SqliteConnection(sqlite3* db, QString path) : db_(db), path_(std::move(path)) {}
  sqlite3_stmt* prepare(const QString& sql, SqlOutcome& outcome);
  void release(sqlite3_stmt* stmt);
  SqlOutcome failure(int rc) const;

  sqlite3* db_ = nullptr;
  QString path_;
  std::unordered_map<std::string, sqlite3_stmt*> cache_;
};

// Binds a value the way the program stores it: bool as -1/0, QDate as ISO text.
void BindValue(sqlite3_stmt* stmt, int index, const QVariant& value);
// What the user is told about a company file SQLite found damaged (`finding`: what it found).
QString DamagedFileText(const QString& finding);
// Checks the file header: a SQLite database whose pages are all present. "" when sound.
QString CheckDatabaseFile(const QString& path);
// Whether one of the last `pagesLooked` pages of the database file holds nothing but zeros
// and is not a page SQLite has set free: what a file shows that grew without its new pages
// being written (a computer or a shared folder that failed in the middle of a save). Read
// from the file itself, so call it while no statement of this process holds the file.
bool UnwrittenPagesAtEnd(const QString& path, int pagesLooked = 256);
