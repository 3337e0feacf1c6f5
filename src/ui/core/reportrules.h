// The rules the report screens of the books and registers share, free of widgets: the report
// period a screen opens with, the period and branch conditions of its query as bound SQL, and
// the debit and credit cells of a signed balance.
//
// A report query is built as a BoundSql: text with "?" marks and the values in order, so a
// date, a branch id, a name or a key never becomes part of the statement. Conditions join with
// andWhere(), which adds nothing for an empty condition:
//
//   BoundSql q{"select ... from ldgr inner join masvoucher on ... where "};
//   q.append(ReportPeriodCondition()).andWhere(BranchFilter()).append(" order by ...");
//   grid.setSql(q.text, q.params);
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "data/sqlite.h"

// --- The report period --------------------------------------------------------------------

// The period a report screen sets as it opens (gFromDate .. gToDate).
enum class ReportPeriod {
  TenDays,        // the ten days up to today: gToDate today, gFromDate ten days before (most screens)
  MonthBack,      // one month before today up to today
  FinancialYear,  // the company's financial year, company.FFrYr to company.FtoYr
  Since2000,      // 01/01/2000 up to today
  ToDateOnly,     // gToDate today, gFromDate as it stands
  Keep,           // the period as the last screen left it
};
void SetReportPeriod(ReportPeriod period);

// --- Bound conditions ---------------------------------------------------------------------

struct BoundSql {
  QString text;
  SqlParams params;

  bool isEmpty() const { return text.trimmed().isEmpty(); }
  // Adds text (with its values) as it stands.
  BoundSql& append(const QString& more, const SqlParams& values = {});
  BoundSql& append(const BoundSql& more) { return append(more.text, more.params); }
  // Adds " and " and the condition (the condition alone to an empty text), or nothing when the
  // condition is empty.
  BoundSql& andWhere(const BoundSql& condition);
};

// "column >= ? and column <= ?" with both dates bound (stored ISO dates compare as text).
BoundSql PeriodCondition(const QString& column, const QDate& from, const QDate& to);
// The shared report period gFromDate .. gToDate on a voucher date column.
BoundSql ReportPeriodCondition(const QString& column = QStringLiteral("masvoucher.trndate"));
// "column <= ?": everything up to and including the date (closing balances).
BoundSql UptoCondition(const QString& column, const QDate& to);
// "column < ?": everything strictly before the date (opening balances).
BoundSql BeforeCondition(const QString& column, const QDate& date);

// The branches chosen in the branch dialog (gBrList), none when every branch counts (the
// dialog then leaves gBrCond empty).
QStringList ChosenBranches();
// The branch condition of the chosen branches, always in brackets so that it stays one term
// beside other conditions: "(masvoucher.brid = ? or masvoucher.brid = ?)"; empty when every
// branch counts.
BoundSql BranchFilter(const QString& column = QStringLiteral("masvoucher.brid"));

// --- Debit and credit columns -------------------------------------------------------------

// A signed balance (debits minus credits) shown in a debit and a credit column: a debit
// balance fills the debit cell, a credit balance the credit cell with its size, "#0.00"; the
// other cell is empty. The balance is taken to the paisa first, so a residue of a sum that
// should be nil (0.1 + 0.2 - 0.3) leaves both cells empty.
struct DrCrCells {
  QString debit, credit;
};
DrCrCells SplitDrCr(double balance);
// The same split made by a query, for a grid that shows its figures as they come: the two
// select items "<debit> as Debit, <credit> as Credit" of a signed balance expression, each
// null when the balance, to the paisa, does not belong in its column. The grid's "#0.00"
// picture then shows what SplitDrCr gives.
QString DrCrColumnsSql(const QString& balance, const QString& debitName = QStringLiteral("Debit"),
                       const QString& creditName = QStringLiteral("Credit"));
