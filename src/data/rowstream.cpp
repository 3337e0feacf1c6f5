// Reading a result row by row; see rowstream.h.
#include "data/rowstream.h"

#include <sqlite3.h>

#include "data/dberr.h"
#include "data/dclass.h"
#include "data/globals.h"

bool SqlRow::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

long long SqlRow::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqlRow::number(int column) const { return sqlite3_column_double(stmt_, column); }

QByteArrayView SqlRow::utf8(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return text ? QByteArrayView(text, sqlite3_column_bytes(stmt_, column)) : QByteArrayView();
}

QString SqlRow::text(int column) const {
  const QByteArrayView bytes = utf8(column);
  return QString::fromUtf8(bytes.data(), bytes.size());
}

namespace {

SqlOutcome Failure(sqlite3* db, int rc) {
  SqlOutcome out;
  out.rc = rc & 0xff;
  out.extended = sqlite3_extended_errcode(db);
  out.message = QString::fromUtf8(sqlite3_errmsg(db));
  return out;
}

// One attempt: prepares, binds, steps to the end and finalizes.
SqlOutcome Step(sqlite3* db, const QString& sql, const SqlParams& params, const std::function<void(const SqlRow&)>& row) {
  sqlite3_stmt* stmt = nullptr;
  const QByteArray text = sql.toUtf8();
  int rc = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) {
    SqlOutcome out = Failure(db, rc);
    sqlite3_finalize(stmt);
    return out;
  }
  SqlOutcome out;
  if (sqlite3_bind_parameter_count(stmt) != params.size()) {
    out.rc = out.extended = SQLITE_RANGE;
    out.message = QStringLiteral("%1 values given for %2 parameters").arg(params.size()).arg(sqlite3_bind_parameter_count(stmt));
  } else {
    for (int i = 0; i < params.size(); ++i) BindValue(stmt, i + 1, params[i]);
    const SqlRow current(stmt);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) row(current);
    if (rc != SQLITE_DONE) out = Failure(db, rc);
  }
  sqlite3_finalize(stmt);
  return out;
}

bool IsLock(const SqlOutcome& o) { return o.rc == SQLITE_BUSY || o.rc == SQLITE_LOCKED; }

}  // namespace

bool EachRow(const QString& sql, const SqlParams& params, const std::function<void()>& start,
             const std::function<void(const SqlRow&)>& row) {
  if (!gDb || !gDb->connection()) return false;
  const bool flagBefore = gErrFlag;
  for (;;) {
    start();
    const SqlOutcome out = Step(gDb->connection()->handle(), sql, params, row);
    if (out.ok()) {
      gErrFlag = flagBefore;
      return true;
    }
    if (!DbErr(out) || !IsLock(out)) return false;
  }
}
