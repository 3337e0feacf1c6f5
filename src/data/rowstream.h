// Reading a long result row by row as it is stepped, without keeping it: a valuation over every
// stock line, an ageing over every line of the customers. The caller works each row through and
// keeps only what it needs. The statement is still read to its end within the call, so no lock
// outlives it (as with every recordset).
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <functional>

#include "data/sqlite.h"

class Dclass;

// One row of the statement being stepped: its values read in place, valid only during the call
// that hands it over.
class SqlRow {
 public:
  // What a value holds, as the file stores it.
  enum class Kind { Integer, Real, Text, Blob, Null };

  explicit SqlRow(sqlite3_stmt* stmt) : stmt_(stmt) {}
  int columnCount() const;
  Kind kind(int column) const;
  bool isNull(int column) const;
  long long integer(int column) const;  // null reads as 0
  double number(int column) const;      // null reads as 0
  QString text(int column) const;       // null reads as ""
  // The text as stored (UTF-8), without making a QString; valid during the call only.
  QByteArrayView utf8(int column) const;

 private:
  sqlite3_stmt* stmt_;
};

// Runs a query on the company's connection (gDb) and hands each row to `row` as it is read.
// `start` runs before the first row; an error is reported by DbErr, and a lock the user retries
// runs the query again from `start`. False on an error. Not for use inside a save: a read
// needs no transaction of its own.
bool EachRow(const QString& sql, const SqlParams& params, const std::function<void()>& start,
             const std::function<void(const SqlRow&)>& row);
// The same on another connection to the company's file (a report grid's own).
bool EachRow(Dclass& db, const QString& sql, const SqlParams& params, const std::function<void()>& start,
             const std::function<void(const SqlRow&)>& row);
