// Every account's balance over a period, the one reading the trial balance, the balance sheet,
// the trading account and the books' openings share: the debits less the credits of the
// account's ledger lines of vouchers that exist, dated within the period, of the chosen
// branches, and how many such lines there are.
//
// The figures come from the ledger lines themselves, or, when no branch is chosen, from the
// totals the company file keeps for every account (LedgerTotals, data/keptfigures.h) less the
// lines of the vouchers dated outside the period (or not dated, which no period holds).
// Both give the same figures; the kept totals read one row per account instead of every line,
// and pay whenever fewer vouchers lie outside the period than within it (a balance as on the
// last day reads none at all). One account's balance is read from its kept total less its own
// later lines, found the cheaper way as the statement runs (AccountLaterLinesSql).
#pragma once

#include <QDate>
#include <QStringList>

#include "ui/core/reportrules.h"

// Where the balances come from; all give the same figures.
enum class BalanceSource {
  Lines,           // the ledger lines of the vouchers dated within the period
  KeptTotals,      // the kept totals less the lines of the vouchers dated outside the period
  KeptTotalsOnly,  // the kept totals as they stand: no voucher lies outside the period
};
// Whether the source reads the kept totals.
inline bool ReadsKeptTotals(BalanceSource source) {
  return source == BalanceSource::KeptTotals || source == BalanceSource::KeptTotalsOnly;
}

// The quicker source for every account's balances of the lines dated from `from` (every line
// before too when `from` is null) to `to`, of the branches `branch` names: the kept totals serve
// every branch together only, and pay when fewer vouchers lie outside the period than within
// it. The vouchers outside are counted from the date index alone, and no further than half of
// them (beyond that the lines are read).
BalanceSource QuickerBalanceSource(const QDate& from, const QDate& to, const BoundSql& branch);
// The same for balances as on `asOn`: every line dated up to it.
inline BalanceSource QuickerBalanceSource(const QDate& asOn, const BoundSql& branch) {
  return QuickerBalanceSource(QDate(), asOn, branch);
}

// The source of one account's balances: its kept total less its later lines when no branch is
// chosen, else its lines. Nothing is counted beforehand: the statement that takes the later
// lines away finds them the cheaper way itself (AccountLaterLinesSql).
BalanceSource AccountBalanceSource(const BoundSql& branch);

// The lines a balance counts: of the vouchers dated from `from` (null: no lower bound) to
// `to`, of the branches `branch` names.
struct BalancePeriod {
  QDate from, to;
  BoundSql branch;
};

// One row per account with a line in the period ("accid", "balance", "lines"), of every
// account, or of the accounts of `groups` (group ids) when it is not empty, with their group
// ("grpid") then. An account the kept totals know may come with no line counted (0 lines,
// balance nil); the lines give no row for it.
BoundSql AccountBalancesSql(const BalancePeriod& period, const QStringList& groups, BalanceSource source);
// The same, with "grpid", for the accounts of the groups of grpmst meeting `grpmstCondition`
// (on grpmst's columns, written in code), which may hold most accounts: from the kept totals
// they are reached group by group through the group index, from the lines by date.
BoundSql GroupsBalancesSql(const BalancePeriod& period, const QString& grpmstCondition, BalanceSource source);
// The condition on masvoucher of the vouchers the period leaves out: dated before or after it,
// or not dated (no period holds them).
BoundSql VouchersOutside(const BalancePeriod& period);

// Which vouchers lie after a date for a balance read from the kept total: those dated after it
// (a balance up to the date), or on or after it (a balance before the date); with those not
// dated, which no period holds.
enum class Later { AfterDate, FromDate };
// One row, "amount" and "lines": the debits less the credits of the account's lines of the
// vouchers lying after `date`, and how many there are. They are found through those vouchers,
// by date, when they are few beside the account's own lines (as on the last day there are
// none), else through the account's lines; deciding costs a count of the later vouchers that
// stops at a third of the account's lines.
BoundSql AccountLaterLinesSql(const QString& accid, const QDate& date, Later later);

// The signed balance of an expression to the paisa, as a whole number of paise, the way
// Paise() takes it (halves away from nil): "round((expr) * 100)".
QString PaiseSql(const QString& expression);
