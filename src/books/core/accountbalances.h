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
// last day reads none at all).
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

// The quicker source for balances of the lines dated from `from` (every line before too when
// `from` is null) to `to`, of the branches `branch` names: the kept totals serve every branch
// together only, and pay when fewer vouchers lie outside the period than within it.
BalanceSource QuickerBalanceSource(const QDate& from, const QDate& to, const BoundSql& branch);
// The same for balances as on `asOn`: every line dated up to it.
inline BalanceSource QuickerBalanceSource(const QDate& asOn, const BoundSql& branch) {
  return QuickerBalanceSource(QDate(), asOn, branch);
}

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
// The condition on masvoucher of the vouchers the period leaves out: dated before or after it,
// or not dated (no period holds them).
BoundSql VouchersOutside(const BalancePeriod& period);

// The signed balance of an expression to the paisa, as a whole number of paise, the way
// Paise() takes it (halves away from nil): "round((expr) * 100)".
QString PaiseSql(const QString& expression);
