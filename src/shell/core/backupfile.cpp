// Backup and restore of a company file; see backupfile.h.
#include "shell/core/backupfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <filesystem>
#include <sqlite3.h>

#include "data/globals.h"
#include "data/sqlite.h"

namespace {

// How long a copy waits for another workstation's write to finish before giving up.
constexpr int kLockWaitMs = 15000;

// A raw connection used only as the far end of a copy (it may create the file).
struct RawDb {
  sqlite3* db = nullptr;
  ~RawDb() { sqlite3_close_v2(db); }
  QString open(const QString& path, int flags) {
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    return {};
  }
};

// Copies every page of `from` into `to` in one step, so the copy is one moment of the
// source. While another workstation commits, the step is tried again at short intervals: a
// workstation that saves all the time leaves only short gaps between its commits.
QString copyPages(sqlite3* from, sqlite3* to) {
  sqlite3_backup* job = sqlite3_backup_init(to, "main", from, "main");
  if (!job) return QString::fromUtf8(sqlite3_errmsg(to));
  const QDeadlineTimer deadline(kLockWaitMs);
  int rc = SQLITE_OK;
  do {
    rc = sqlite3_backup_step(job, -1);
    if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && !deadline.hasExpired()) QThread::usleep(500);
    else if (rc != SQLITE_OK) break;
  } while (rc != SQLITE_DONE);
  sqlite3_backup_finish(job);
  if (rc == SQLITE_DONE) return {};
  return QString::fromUtf8(sqlite3_errstr(rc));
}

QString integrityProblem(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "pragma integrity_check", -1, &stmt, nullptr) != SQLITE_OK)
    return QString::fromUtf8(sqlite3_errmsg(db));
  QString result;
  if (sqlite3_step(stmt) == SQLITE_ROW)
    result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  else
    result = QString::fromUtf8(sqlite3_errmsg(db));
  sqlite3_finalize(stmt);
  return result == QLatin1String("ok") ? QString() : result;
}

// "" when the database holds the company tables and is sound.
QString companyProblem(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int tables = 0;
  if (sqlite3_prepare_v2(db, "select count(*) from sqlite_master where type = 'table' "
                             "and lower(name) in ('company', 'masvoucher')",
                         -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    tables = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  if (tables != 2) return QStringLiteral("The file is not a company database.");
  return integrityProblem(db);
}

QString missingFile(const QString& path) {
  if (QFileInfo(path).isFile()) return {};
  return QStringLiteral("File not found: ") + QDir::toNativeSeparators(path);
}

// Shows the hourglass for as long as it lives.
}  // namespace

QString FolderWithSeparator(const QString& folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString BackupFileName(const QString& companyFile) {
  const QFileInfo fi(companyFile);
  return fi.completeBaseName() + QStringLiteral("back.") + fi.suffix();
}

QString JoinFolder(const QString& folder, const QString& fileName) {
  return FolderWithSeparator(folder) + fileName;
}

QString CompanyFileName() {
  return gCoDbFile.value(gCoIdx < 0 ? 0 : gCoIdx);
}

QString BackupDatabase(const QString& companyPath, const QString& backupPath) {
  // The company file is read only under SQLite's lock (its header may be half-written by
  // another workstation's commit at any other moment); the copy is checked instead.
  QString reason = missingFile(companyPath);
  if (!reason.isEmpty()) return reason;
  RawDb source;
  reason = source.open(companyPath, SQLITE_OPEN_READWRITE);  // so it can undo a crashed save
  if (!reason.isEmpty()) return reason;
  // The copy is made under a temporary name and only replaces the earlier backup once it is
  // complete and checked, so a failure never costs the user his last good backup.
  const QString partial = backupPath + QStringLiteral(".part");
  QFile::remove(partial);
  {
    RawDb target;
    reason = target.open(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (reason.isEmpty()) reason = copyPages(source.db, target.db);
    if (reason.isEmpty()) reason = companyProblem(target.db);
  }
  if (reason.isEmpty()) {
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                            QFile::encodeName(backupPath).toStdString(), error);
    if (error) reason = QString::fromStdString(error.message());
  }
  if (!reason.isEmpty()) QFile::remove(partial);
  return reason;
}

QString CheckCompanyBackup(const QString& path) {
  QString reason = missingFile(path);
  if (!reason.isEmpty()) return reason;
  auto source = SqliteConnection::open(path, &reason);
  if (!source) return reason;
  return companyProblem(source->handle());
}

QString RestoreDatabase(const QString& backupPath, const QString& companyPath,
                        const std::function<void()>& beforeCopy) {
  QString reason = CheckCompanyBackup(backupPath);
  if (!reason.isEmpty()) return reason;
  auto source = SqliteConnection::open(backupPath, &reason);
  if (!source) return reason;
  if (beforeCopy) beforeCopy();
  RawDb target;
  reason = target.open(companyPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (reason.isEmpty()) reason = copyPages(source->handle(), target.db);
  return reason;
}
