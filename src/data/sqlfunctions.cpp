// The program's own SQL functions; each follows the value rules of values.h.
#include "data/sqlfunctions.h"

#include <QString>
#include <sqlite3.h>

#include "data/values.h"

namespace {

QString textArg(sqlite3_value* v) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

double numberArg(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_NULL: return 0.0;
    default: return Val(textArg(v));
  }
}

void resultText(sqlite3_context* ctx, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// val(x): the leading number of a text; numbers pass through; null is 0.
void valFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_result_double(ctx, numberArg(argv[0]));
}

// mid(text, start[, length]): characters from a 1-based position (the first is 1); without a
// length, to the end.
void midFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const QString s = textArg(argv[0]);
  const int start = std::max(1, sqlite3_value_int(argv[1]));
  const int length = argc > 2 ? std::max(0, sqlite3_value_int(argv[2])) : -1;
  resultText(ctx, s.mid(start - 1, length));
}

// fmt(value, pattern): a report picture ("0.00", "#0.00", "0", "#.00", "#,##0.00" ...) as
// FormatPicture shows it; "dd/mm/yyyy" shows a stored ISO date.
void fmtFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const QString pattern = textArg(argv[1]);
  if (pattern.contains(QLatin1String("yy"), Qt::CaseInsensitive)) {
    resultText(ctx, ShowSqlDate(textArg(argv[0])));
    return;
  }
  resultText(ctx, FormatPicture(numberArg(argv[0]), pattern));
}

void fmt2Fn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  resultText(ctx, Fmt2(numberArg(argv[0])));
}

// vbround(value, decimals): half to even, as Round.
void vbroundFn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const int decimals = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
  sqlite3_result_double(ctx, Round(numberArg(argv[0]), decimals));
}

void showdateFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  resultText(ctx, ShowSqlDate(textArg(argv[0])));
}

void add(sqlite3* db, const char* name, int args,
         void (*fn)(sqlite3_context*, int, sqlite3_value**)) {
  sqlite3_create_function_v2(db, name, args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fn,
                             nullptr, nullptr, nullptr);
}

}  // namespace

void RegisterSqlFunctions(sqlite3* db) {
  add(db, "val", 1, valFn);
  add(db, "mid", 2, midFn);
  add(db, "mid", 3, midFn);
  add(db, "fmt", 2, fmtFn);
  add(db, "fmt2", 1, fmt2Fn);
  add(db, "vbround", 1, vbroundFn);
  add(db, "vbround", 2, vbroundFn);
  add(db, "showdate", 1, showdateFn);
}
