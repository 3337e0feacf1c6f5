// The trial balance's rules, free of widgets: its three views (a row per account group, per
// account, or per account of one group), the date its balances are taken on, its query, and
// the class letters its prints sort by.
//
// A balance is the debits less the credits of an account's ledger lines of vouchers dated on
// or before the as-on date, opening vouchers and every earlier year included; a positive
// balance is a debit. A row is listed when its balance is not nil to the paisa, with the
// balance in the "Debit" column when it is a debit and its size in the "Credit" column when
// it is a credit, so that in balanced books the two columns add up to the same total.
//
// Without a branch choice the balances are read from the totals the company file keeps for
// every account, less the lines of the vouchers dated after the as-on date, whenever those are
// the fewer (a year-end trial balance then reads almost no line); otherwise, and for a branch,
// from the lines up to the date (accountbalances.h). Both give the same figures.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "books/core/accountbalances.h"
#include "ui/core/crosstab.h"
#include "ui/core/reportrules.h"

enum class TrialView { Group, Detailed, Selective };
// The mode word of a view, the key of its "All" entry: "GROUP", "DET", "SELECTIVE".
QString TrialViewWord(TrialView view);

// The grid columns of the query (1 is the first field).
enum TrialColumn {
  kTrialId = 1,     // the group's id (group-wise) or the account's (hidden)
  kTrialName,       // "Particulars": the group's or the account's name
  kTrialDebit,      // a debit balance, "#0.00"; empty otherwise
  kTrialCredit,     // a credit balance as a positive figure; empty otherwise
  kTrialGroupName,  // detailed view: the account's group name (hidden)
};
// The hidden class-letter column (grpmst.ALIE; "A" in the selective view): 5, or 6 in the
// detailed view.
int TrialClassColumn(TrialView view);

// The rows of a view as on `asOn`: group-wise ordered by group name, the others by account
// name; the selective view lists the accounts of the group `groupId`.
BoundSql TrialBalanceQuery(TrialView view, const QDate& asOn, const BoundSql& branch, const QString& groupId,
                           BalanceSource source);
// The pictures of the figure columns, "#0.00".
std::vector<std::pair<int, QString>> TrialPictures();

// --- Type: as on, monthly, quarterly --------------------------------------------------------

enum class TrialType { AsOn = 0, Monthly = 1, Quarterly = 2 };
// The entries of the month or quarter list: "Jan" ... "Dec", or "First ", "Second", "Third ",
// "Fourth" (calendar quarters); none for As On.
QStringList TrialPeriodEntries(TrialType type);
// The entry chosen as the list is filled: the month, or the calendar quarter, of `to`.
int TrialDefaultEntry(TrialType type, const QDate& to);
// The date the balances are taken on: `to` itself for As On; for Monthly and Quarterly the
// last day of the chosen month or calendar quarter, of the latest year in which it begins on
// or before `to` (in a year April to March, "Apr" is the April that opens it).
QDate TrialAsOnDate(TrialType type, int entry, const QDate& to);

// --- Print ----------------------------------------------------------------------------------

// The class letter a print sorts by: assets "A", liabilities "L" printed as "B", expenses
// "E", incomes "I" printed as "C"; any other letter as it stands.
QString TrialPrintClass(const QString& classLetter);
// Recodes the class letters of this workstation's TempRc rows as TrialPrintClass does, and in
// the detailed print makes each row's sort key (Statename: the class letter followed by the
// group name). Runs inside the print's fill.
void RecodeTrialPrintRows(bool detailed);

// --- Tables by month and quarter ("Tabular") ------------------------------------------------

// The end of a monthly table's span: twelve months from `from`, less a day.
QDate TrialTableEnd(const QDate& from);
// The columns of a table: the twelve months from `from` ("Apr 2009" ...), or the four
// calendar quarters ("2000Q1" ...).
std::vector<CrossColumn> TrialTableColumns(TrialType type, const QDate& from);
// The table of a view: column 1 the group's or account's id (hidden), 2 "Particulars", then a
// column per month or quarter holding the net movement (debits less credits) of the row's
// lines in it. A monthly table takes the lines from `from` to `to`; a quarterly one every line
// up to `to`, so each quarter adds up that quarter of every year. Every row with a line is
// listed, nil or not; group-wise ordered by group name, the others by account name; the
// selective view lists the accounts of the group `groupId`.
BoundSql TrialTableQuery(TrialView view, TrialType type, const QDate& from, const QDate& to, const BoundSql& branch,
                         const QString& groupId);
