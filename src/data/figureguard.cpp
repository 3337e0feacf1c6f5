// The save's check of the figures it writes; see figureguard.h.
#define SQLITE_ENABLE_PREUPDATE_HOOK 1  // Debian's SQLite is built with it; the header hides it otherwise
#include "data/figureguard.h"

#include <sqlite3.h>

#include "data/fieldchecks.h"
#include "data/sqlite.h"

namespace {

// Tables whose numbers are not the books' figures: scratch and report rows ("temp...", and
// the stock reports' stkdsmry and stkval), SQLite's own, and the kept totals.
bool LeftAlone(const char* table) {
  return qstrnicmp(table, "temp", 4) == 0 || qstrnicmp(table, "sqlite_", 7) == 0 ||
         qstricmp(table, "stkdsmry") == 0 || qstricmp(table, "stkval") == 0 || qstricmp(table, "LedgerTotals") == 0;
}

bool IsNumber(sqlite3_value* v) {
  const int type = v ? sqlite3_value_type(v) : SQLITE_NULL;
  return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

}  // namespace

FigureGuard::FigureGuard(sqlite3* db) {
  if (db) sqlite3_preupdate_hook(db, &FigureGuard::rowWritten, this);
}

void FigureGuard::watch() {
  watching_ = true;
  found_ = false;
}

void FigureGuard::stop() { watching_ = false; }

void FigureGuard::rowWritten(void* self, sqlite3* db, int op, const char* schema, const char* table, long long oldKey,
                             long long newKey) {
  auto* guard = static_cast<FigureGuard*>(self);
  if (!guard->watching_ || guard->found_ || op == SQLITE_DELETE || qstrcmp(schema, "main") != 0 || LeftAlone(table))
    return;
  // An update looks only at the numbers it changes: a row that held a figure too large before
  // this check existed can still be marked, moved or corrected.
  const bool update = op == SQLITE_UPDATE && oldKey == newKey;
  const int columns = sqlite3_preupdate_count(db);
  for (int c = 0; c < columns; ++c) {
    sqlite3_value* now = nullptr;
    if (sqlite3_preupdate_new(db, c, &now) != SQLITE_OK || !IsNumber(now)) continue;
    const double value = sqlite3_value_double(now);
    if (FigureFits(value)) continue;
    sqlite3_value* before = nullptr;
    if (update && sqlite3_preupdate_old(db, c, &before) == SQLITE_OK && IsNumber(before) &&
        sqlite3_value_double(before) == value)
      continue;
    guard->found_ = true;
    guard->table_ = QString::fromUtf8(table);
    guard->column_ = c;
    guard->value_ = value;
    return;
  }
}

QString FigureGuard::refusal(SqliteConnection& conn) const {
  if (!found_) return {};
  SqlRows rows;
  QString column = QStringLiteral("a column");
  if (conn.query(QStringLiteral("select name from pragma_table_info(?) where cid = ?"), {table_, column_}, rows).ok() &&
      !rows.rows.empty())
    column = rows.rows.front().front().toString();
  return QStringLiteral("Nothing was saved: the figure %1 for %2 of %3 is too large. The books keep figures below "
                        "100000000000 only.")
      .arg(QString::number(value_, 'g', 15), column, table_);
}
