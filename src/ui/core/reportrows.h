// The report tables that report screens and prints fill with this workstation's rows: what
// each is keyed by, clearing and writing them with bound values, and refilling them in one
// transaction. Free of widgets.
//
// A report's rows are its own: they are written and cleared only for this workstation (and,
// in the line buffer that reports borrow, only for the report's own transaction number), so
// another workstation's print, or an entry screen's unsaved lines, are never touched. A
// refill is all or nothing: when any statement fails the transaction rolls back, the user
// sees "Data Error, Please Save Again", and the caller prints nothing.
//
//   const ReportRows rows(QStringLiteral("TempRc"));
//   if (!RefillReportRows({rows}, [&] { rows.insert({"acname", "day1"}, {name, amount}); })) return;
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "data/sqlite.h"
#include "ui/core/reportrules.h"

class ReportRows {
 public:
  // One of the per-workstation report tables: TempRc, TempMonths, Tempsummary, stkdsmry,
  // stkval, tempCurrencyRep, Tempspr and Tempst are keyed by the workstation (partname);
  // tempProd, the stock
  // screens' line buffer that some reports borrow, also by a transaction number of the
  // report's own (taken from gNextTrn), which must then be given.
  explicit ReportRows(const QString& table, long long trnno = 0);

  const QString& table() const { return table_; }
  // The condition that picks this workstation's rows: "partname = ?" (and "trnno = ?").
  BoundSql own() const;
  // Deletes them.
  void clear() const;
  // Adds one row: the named columns with their values (bound, so names keep their
  // apostrophes), and the keys.
  void insert(const QStringList& columns, const SqlParams& values) const;
  // Adds the rows of a select in one statement: "insert into <table> (<columns>, <keys>)
  // select <selectList>, <keys> <rest>", where selectList gives the columns in order and rest
  // is the from, where and order part.
  void insertSelect(const QStringList& columns, const BoundSql& selectList, const BoundSql& rest) const;

  // The tables this class accepts, and whether a table needs a transaction number.
  static const QStringList& knownTables();
  static bool keyedByTransaction(const QString& table);

 private:
  QString keyColumns() const;
  SqlParams keyValues() const;

  QString table_;
  long long trnno_;
};

// Runs `fill` as one transaction on the company connection and returns whether it committed;
// a failed statement rolls the whole fill back with "Data Error, Please Save Again". Inside a
// transaction that is already running (a save that prints), the fill becomes part of it.
bool FillInOneTransaction(const std::function<void()>& fill);
// Clears this workstation's rows of `tables` and runs `fill`, all in one transaction (as
// FillInOneTransaction). After a rollback the earlier rows stand.
bool RefillReportRows(const std::vector<ReportRows>& tables, const std::function<void()>& fill);
