// Reading a result row by row; see rowstream.h.
#include "data/rowstream.h"

#include <sqlite3.h>

#include "data/dberr.h"
#include "data/dclass.h"
#include "data/globals.h"

int SqlRow::columnCount() const { return sqlite3_column_count(stmt_); }

SqlRow::Kind SqlRow::kind(int column) const {
  switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER: return Kind::Integer;
    case SQLITE_FLOAT: return Kind::Real;
    case SQLITE_TEXT: return Kind::Text;
    case SQLITE_BLOB: return Kind::Blob;
    default: return Kind::Null;
  }
}

bool SqlRow::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

long long SqlRow::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqlRow::number(int column) const { return sqlite3_column_double(stmt_, column); }

QByteArrayView SqlRow::utf8(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // A NULL column gives a null pointer and so an empty view; the byte count is read after the text
  // so it measures the UTF-8 form.
  return text ? QByteArrayView(text, sqlite3_column_bytes(stmt_, column)) : QByteArrayView();
}

QString SqlRow::text(int column) const {
  const QByteArrayView bytes = utf8(column);
  return QString::fromUtf8(bytes.data(), bytes.size());
}

bool EachRow(const QString& sql, const SqlParams& params, const std::function<void()>& start,
             const std::function<void(const SqlRow&)>& row) {
  // Without a company connection nothing runs and the result is false.
  return gDb && EachRow(*gDb, sql, params, start, row);
}

bool EachRow(Dclass& db, const QString& sql, const SqlParams& params, const std::function<void()>& start,
             const std::function<void(const SqlRow&)>& row) {
  if (!db.connection()) return false;
  // The error flag is saved so that a successful retry after a lock restores it as it stood before
  // the call.
  const bool flagBefore = gErrFlag;
  for (;;) {
    // `start` runs before every attempt, so the caller can reset whatever a failed attempt partly
    // gathered.
    start();
    const SqlOutcome out =
        db.connection()->eachRow(sql, params, [&row](sqlite3_stmt* stmt) { row(SqlRow(stmt)); });
    if (out.ok()) {
      gErrFlag = flagBefore;
      return true;
    }
    // Only a lock error for which DbErr returns true runs the query again; any other error ends
    // with false.
    if (!DbErr(out) || !IsLockError(out)) return false;
  }
}
