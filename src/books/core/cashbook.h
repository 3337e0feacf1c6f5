// The rules of the cash book and the bank book, free of widgets: the movements of one money
// account seen from the other side of each voucher, the opening balance, the running balance
// at the end of each day, and the cash book's daily balance.
//
// A row of a book is a ledger line of another account in a voucher that has a line on the
// money account ("CASHAC", or the chosen bank). A credit of that other account is money
// received ("Receipt"), a debit money paid ("Paid"); lines without an amount, to the paisa,
// are left out. The bank book also leaves out the lines whose particulars begin "TDS (", and
// shows the first ten characters of each line's cheque number.
//
// The opening balance (debits less credits of the money account's own lines of the vouchers
// dated before the period) comes first: the cash book lists it as "CASH IN HAND" on the
// period's first day when it is not nil; the bank book shows "OPENING BALANCE" whenever the
// bank has lines before the period, even nil ones, and its print when it is not nil. The
// opening stands under Receipt with its sign, so that a negative opening lowers the Receipt
// total; only the bank book's grid row, which stands apart above the lines, shows a positive
// opening under Receipt and any other under Paid as its size.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "books/core/accountbalances.h"
#include "ui/core/reportrules.h"

enum class BookKind { Cash, Bank };

// The cash account every cash book shows.
QString CashAccountId();
// The banks a bank book offers: every account of the group "Cash and Bank Balances" but cash,
// as (id, name) by name.
std::vector<std::pair<QString, QString>> BookBanks();

// The grid columns of a book's query (1 is the first field; 0 for a column the book lacks).
struct BookColumns {
  int date, name, particulars, cheque, receipt, paid, balance, vno;
};
BookColumns BookColumnsOf(BookKind kind);

// Debits less credits of the account's lines of the vouchers dated before `from`, of the
// branches `branch` names; none when there is no such line. `source` says where the figure
// is read from (both give the same; AccountBalanceSource picks).
std::optional<double> BookOpening(const QString& accid, const QDate& from, const BoundSql& branch,
                                  BalanceSource source = BalanceSource::Lines);

// The opening row of a book, when it has one.
struct BookOpeningRow {
  QString caption;  // "CASH IN HAND" or "OPENING BALANCE"
  QDate date;       // the period's first day; null for the bank book's grid, whose row has no date
  double amount = 0;
  bool splitBySign = false;  // the bank book's grid: a negative opening's size under Paid
};
// The opening row the grid shows for an opening balance (none: no line before the period).
std::optional<BookOpeningRow> GridOpeningRow(BookKind kind, const std::optional<double>& opening, const QDate& from);
// The opening row a print lists: only a balance that is not nil, dated the period's first day.
std::optional<BookOpeningRow> PrintOpeningRow(BookKind kind, const std::optional<double>& opening, const QDate& from);

// The rows of the book of `accid` for from..to, of the branches `branch` names, after the
// opening row when there is one; in date and voucher order.
BoundSql BookQuery(BookKind kind, const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch,
                   const std::optional<BookOpeningRow>& opening);
// The pictures of the figure columns, "#0.00".
std::vector<std::pair<int, QString>> BookPictures(BookKind kind);

// --- Running balance ----------------------------------------------------------------------

struct BookLine {
  double receipt = 0, paid = 0;
  bool closesDate = true;  // the last row of its date (rows of one date follow each other)
};
struct BookBalance {
  double running = 0;       // the balance after this row, to the paisa
  bool closesDate = false;  // the last row of its date: the one that shows the balance
};
// The balance after each row, from `start`: receipts less payments added up in paise, so
// that a balance is never a residue such as -0.0000001.
std::vector<BookBalance> BookBalances(const std::vector<BookLine>& lines, double start = 0);

// --- Daily balance (cash book) ------------------------------------------------------------

// The grid columns of the daily balance: Date, Opening, Receipt (the cash account's debits of
// the day), Paid (its credits), Balance.
enum DailyBalanceColumn { kDailyDate = 1, kDailyOpening, kDailyReceipt, kDailyPaid, kDailyBalance };
// One row per date of the period on which the account has lines, in date order; Opening and
// Balance are left for DailyBalances.
BoundSql DailyBalanceQuery(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch);
// Each day's opening and closing balance: the first day opens with `opening`, each next day
// with the day before's closing.
std::vector<std::pair<double, double>> DailyBalances(const std::vector<BookLine>& days, double opening);
