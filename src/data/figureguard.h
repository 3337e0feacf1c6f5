// The save's own check of the figures it writes. Whatever a screen's checks let through (a
// caller without them, figures worked out from other figures, rows copied by one statement
// from the screen's scratch rows), a save that would store a figure the books cannot keep
// (data/fieldchecks.h, kFigureLimit) is refused as it commits, and nothing of it is written.
//
// SQLite reports every row the connection is about to insert or change (its pre-update hook),
// so the check sees exactly what is written, whichever statement writes it. It looks at the
// numbers of rows inserted and at the numbers an update changes, in the company's own tables:
// scratch and report tables ("temp...", stkdsmry, stkval), which hold unchecked typing and
// sums over many figures, and SQLite's own tables are left alone, and so are the rows of the
// kept totals, which carry beyond the limit themselves (keptfigures.h).
#pragma once

#include <QString>

struct sqlite3;
class SqliteConnection;

class FigureGuard {
 public:
  // Watches the connection `db` (for as long as the guard lives; the guard outlives it).
  explicit FigureGuard(sqlite3* db);
  FigureGuard(const FigureGuard&) = delete;
  FigureGuard& operator=(const FigureGuard&) = delete;

  // A save begins: watch its rows, having forgotten what an earlier one wrote.
  void watch();
  // The save has ended: rows written from now on are not looked at.
  void stop();
  // The message refusing the save, naming the first figure that does not fit and where it was
  // to go ("" when every figure fits). `conn` names the column.
  QString refusal(SqliteConnection& conn) const;

 private:
  static void rowWritten(void* self, sqlite3* db, int op, const char* schema, const char* table, long long oldKey,
                         long long newKey);
  bool watching_ = false;
  bool found_ = false;
  QString table_;
  int column_ = 0;
  double value_ = 0;
};
