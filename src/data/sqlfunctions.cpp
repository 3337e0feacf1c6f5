// The program's own SQL functions; each follows the value rules of values.h.
#include "data/sqlfunctions.h"

#include <QDate>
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
// FormatPicture shows it; "dd/mm/yyyy" shows a stored ISO date. Report queries call it for
// every date and amount they list, so the picture is read once per statement (kept with the
// statement while the pattern is a constant) and stored dates are turned round in place.
struct Picture {
  bool date = false;
  int fixedDecimals = -1;  // a plain "0.00" / "#0.00" picture: its decimals; -1 for any other
  QString pattern;
};

Picture ReadPicture(const QString& pattern) {
  Picture picture;
  picture.pattern = pattern;
  picture.date = pattern.contains(QLatin1String("yy"), Qt::CaseInsensitive);
  picture.fixedDecimals = PlainPictureDecimals(pattern);
  return picture;
}

void resultShownDate(sqlite3_context* ctx, sqlite3_value* stored) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(stored));
  const int n = sqlite3_value_bytes(stored);
  auto digits = [&](int from, int count) {
    int v = 0;
    for (int i = from; i < from + count; ++i) {
      if (p[i] < '0' || p[i] > '9') return -1;
      v = v * 10 + (p[i] - '0');
    }
    return v;
  };
  // "yyyy-mm-dd", alone or followed by a time: "dd/mm/yyyy" when it is a real date.
  if (p && n >= 10 && p[4] == '-' && p[7] == '-' && (n == 10 || p[10] == ' ' || p[10] == 'T')) {
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    if (y >= 0 && m >= 0 && d >= 0 && QDate::isValid(y, m, d)) {
      const char shown[10] = {p[8], p[9], '/', p[5], p[6], '/', p[0], p[1], p[2], p[3]};
      sqlite3_result_text(ctx, shown, 10, SQLITE_TRANSIENT);
      return;
    }
  }
  resultText(ctx, ShowSqlDate(textArg(stored)));
}

void fmtFn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  Picture picture;
  if (const auto* kept = static_cast<const Picture*>(sqlite3_get_auxdata(ctx, 1))) {
    picture = *kept;
  } else {
    picture = ReadPicture(textArg(argv[1]));
    // SQLite keeps it only while the pattern is a constant of the statement (and may free it at once).
    sqlite3_set_auxdata(ctx, 1, new Picture(picture), [](void* p) { delete static_cast<Picture*>(p); });
  }
  if (picture.date) {
    resultShownDate(ctx, argv[0]);
  } else if (picture.fixedDecimals >= 0) {
    const std::string shown = FormatFixedAscii(numberArg(argv[0]), picture.fixedDecimals);
    sqlite3_result_text(ctx, shown.data(), static_cast<int>(shown.size()), SQLITE_TRANSIENT);
  } else {
    resultText(ctx, FormatPicture(numberArg(argv[0]), picture.pattern));
  }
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
