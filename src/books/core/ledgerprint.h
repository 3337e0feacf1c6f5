// What the prints of statements of account write and pass, free of widgets: the rows of one
// statement ("ledger"), of every statement of a ledger kind ("AllLedger") and of the combined
// ledger of several parties (also "AllLedger"), the item lines under a voucher's rows, the
// formulas of a statement's heading and opening, and the selections of the runs.
//
// Every fill writes this workstation's TempRc rows with bound values (names and particulars
// print as typed, apostrophes included) and is meant to run inside one transaction (the
// print's fill, FillInOneTransaction). Statement rows carry Amount 1; the item lines of a
// voucher carry Amount 0 and the voucher's number, once per voucher however many statement
// rows it has, and print below the voucher's rows through the templates' child band.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "books/core/ledgerstatement.h"
#include "ui/core/partyreports.h"

// --- One statement -------------------------------------------------------------------------

// The rows of the account's statement (as StatementQuery gives them): BillDate the voucher
// date (the period's first day on the opening row), Particulars, StateName the mark, Day1 and
// Day2 the figures, AreaName the running balance as shown, Amount 1, Vno; then, with
// `itemLines`, the vouchers' item lines; and the account's address in acname of every row.
void FillStatementRows(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch,
                       bool itemLines);

// The first row of a statement, as its print's opening formulas read it.
struct StatementHead {
  bool hasRows = false;
  QDate date;              // the first row's date
  bool openingRow = false; // the first row is the opening row
  double debit = 0, credit = 0;
  QString balance;         // the opening row's running balance text
};
StatementHead ReadStatementHead(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch);
// "openbaltext='Opening Balance '" and, when the statement has rows, "opendate", then the
// opening row's "openbal", "openbal1" (its debit), "openbal2" (its credit) and "openbalance"
// (its balance text), or "openbal=0", "openbal1=0", "openbalance=0" without an opening row.
QStringList StatementFormulas(const StatementHead& head);
// The statement print's caption: "Statement of Account - " and the account's name.
QString StatementCaption(const QString& accountName);
// "From 01/04/2023 To 31/03/2024".
QString StatementPeriod(const QDate& from, const QDate& to);

// --- Item lines --------------------------------------------------------------------------------

// Adds one row per stock line of each voucher among this workstation's statement rows (once
// per voucher): Vno, Amount 0, Particulars as ItemLineText.
void AddItemLines();
// "Bolt 10mm  5 *  12.5 =  62.5": the product, then quantity, rate and their product, each with a
// leading blank when it is not negative.
QString ItemLineText(const QString& product, double qty, double rate);
// The selection of the templates' item-line subreport.
QString ItemLinesSelection();

// --- Every statement of a kind, and the combined ledger ------------------------------------------

// One block of rows per account of the kind that has any ledger line: each line of the period
// (Particulars, accid, Day1, Day2, AreaName the running balance), or, without lines in the
// period, one row; every row with BillDate, Acname the account's name, Day3 its opening
// balance (and name as shown, "1500.00 CR"), Amount 1, Vno, address and billno the account's
// id (which keeps two accounts of one name apart). With `itemLines`, the item lines follow.
void FillAllStatements(const LedgerKindRules& kind, const QDate& from, const QDate& to, const BoundSql& branch,
                       bool itemLines);
// The selection after "{temprc.partname}='<workstation>": the statement rows, and for an
// alphabetical run the names from the first bound up to every name that begins with the second.
QString AllLedgerSelectionTail(const PartyChoice& choice);

// The parties the combined ledger was asked for: their ids in list order and its title, the
// first one's name followed by " and All".
struct CombinedParties {
  QStringList ids;
  QString title;
};
CombinedParties CombineParties(const std::vector<std::pair<QString, QString>>& tickedIdsAndNames);
// The lines of all the parties as one statement with one opening balance: Acname the title,
// accid the line's party; one row carrying the opening when the period has no line.
void FillCombinedLedger(const CombinedParties& parties, const QDate& from, const QDate& to, const BoundSql& branch);
