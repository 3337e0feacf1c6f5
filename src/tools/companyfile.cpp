// Builds a company file from the schema compiled into the program; see companyfile.h.
#include "tools/companyfile.h"

#include <QFile>
#include <sodium.h>
#include <sqlite3.h>

#include "data/keptfigures.h"
#include "data/passwords.h"
#include "data/values.h"
#include "platform/environment.h"

// Creates a new SQLite company file in fixed steps: refuse an existing path or a blank password,
// create the file, run one script of the compiled schema plus every kept figure's schema
// statements inside a single transaction, set the financial year, then store the admin password
// hash. Every failure after the file is opened goes through fail, which records the reason and
// deletes the file. GeneratePassword draws its characters from libsodium's uniform random source.
extern const char* const kCompanySchemaSql;  // generated from schema/*.sql at build time

QString CompanySchemaSql() { return QString::fromUtf8(kCompanySchemaSql); }

bool CreateCompanyFile(const QString& path, const QString& adminPassword, QString* reason) {
  const auto fail = [&](const QString& why) {
    if (reason) *reason = why;
    QFile::remove(path);
    return false;
  };
  // These two checks return without fail, so an existing file at path is never deleted.
  if (QFile::exists(path)) {
    if (reason) *reason = QStringLiteral("%1 already exists").arg(path);
    return false;
  }
  if (adminPassword.trimmed().isEmpty()) {
    if (reason) *reason = QStringLiteral("the first user needs a password");
    return false;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const QString why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("cannot create");
    // A handle can exist even when opening failed; closing it is harmless when db is null.
    sqlite3_close(db);
    return fail(why);
  }
  char* error = nullptr;
  QByteArray script = QByteArray("pragma journal_mode=DELETE; begin;") + CompanySchemaSql().toUtf8();
  for (const KeptFigure& kept : KeptFigures()) script += ";\n" + kept.schema.join(QLatin1String(";\n")).toUtf8();
  script += "; commit;";
  if (sqlite3_exec(db, script.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const QString why = QString::fromUtf8(error ? error : "schema failed");
    sqlite3_free(error);
    sqlite3_close(db);
    return fail(why);
  }
  // The delivered company starts in the financial year (April to March) of today.
  const QDate today = Today();
  // A day in February of year Y gives firstYear Y-1, so the year runs from 1 April Y-1 to 31 March
  // Y; any day from April on uses the current year.
  const int firstYear = today.month() >= 4 ? today.year() : today.year() - 1;
  const QByteArray yearSql = QStringLiteral("update company set ffryr = '%1', ftoyr = '%2'")
                                 .arg(SqlDate(QDate(firstYear, 4, 1)), SqlDate(QDate(firstYear + 1, 3, 31)))
                                 .toUtf8();
  if (sqlite3_exec(db, yearSql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return fail(QStringLiteral("the financial year could not be set"));
  }
  const QByteArray hash = HashPassword(adminPassword).toUtf8();
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "update users set password = ? where userid = 'admin'", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, hash.constData(), static_cast<int>(hash.size()), SQLITE_TRANSIENT);
  // The prepare result is not checked; a null statement counts as an error here.
  const int rc = stmt ? sqlite3_step(stmt) : SQLITE_ERROR;
  sqlite3_finalize(stmt);
  // Exactly one row must change: the schema's own admin row.
  const bool updated = rc == SQLITE_DONE && sqlite3_changes(db) == 1;
  sqlite3_close(db);
  // The database is closed before fail removes its file.
  if (hash.isEmpty() || !updated) return fail(QStringLiteral("the first user could not be stored"));
  return true;
}

QString GeneratePassword() {
  static const char alphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  // An empty result is refused by CreateCompanyFile as a blank password.
  if (sodium_init() < 0) return {};
  QString out;
  for (int i = 0; i < 12; ++i)
    out += QLatin1Char(alphabet[randombytes_uniform(sizeof alphabet - 1)]);
  return out;
}
