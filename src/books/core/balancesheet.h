// The balance sheet's rules, free of widgets: the balances of the balance-sheet groups (ids
// beginning "B") over a period, the accounts of one group, the monthly and quarterly tables of
// every group, the net result and the side totals, and the rows of its two prints (the two
// columns of groups, and the annexure of each group's accounts).
//
// A balance is the debits less the credits of the lines of vouchers dated within the period
// (both days included) and of the chosen branches. A group or an account is listed when its
// balance is not nil to the paisa, a debit balance under "Debit" and a credit balance's size
// under "Credit". In balanced books the balance-sheet groups differ by exactly the result of
// the trading and profit and loss groups: debits above credits are a profit, shown on the
// credit side so that both sides total the same.
//
// The balances of groups and accounts come from the kept totals less the lines outside the
// period whenever no branch is chosen and those are the fewer (the default period, 01/01/2000
// to today, reads one row per account), else from the lines of the period (accountbalances.h).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "books/core/trialbalance.h"
#include "ui/core/reportrules.h"

// The grid columns of the group and account queries (1 is the first field).
enum BalanceColumn {
  kBalId = 1,    // "GID": the group's id, or the account's (hidden)
  kBalName,      // "Particulars"
  kBalDebit,     // a debit balance; empty otherwise
  kBalCredit,    // a credit balance's size; empty otherwise
};

// One row per balance-sheet group with a balance, ordered by group name. `source` says where
// the balances are read from (all give the same; QuickerBalanceSource of the period picks).
BoundSql BalanceSheetQuery(const QDate& from, const QDate& to, const BoundSql& branch, BalanceSource source);
// One row per account of `groupId` with a balance, ordered by account name.
BoundSql GroupAccountsQuery(const QString& groupId, const QDate& from, const QDate& to, const BoundSql& branch,
                            BalanceSource source);
// Every group, with one column per calendar month ("Jan" .. "Dec") or quarter ("2000Q1" ..
// "2000Q4") holding the signed movement (debits less credits) of the lines dated in that
// month or quarter of any year of the period, 0 without lines; column 1 ("GrpId") is hidden.
BoundSql TabularQuery(TrialType type, const QDate& from, const QDate& to, const BoundSql& branch);
// The headings of the tabular columns after "Particulars".
QStringList TabularHeadings(TrialType type);
// The pictures of the figure columns, "#0.00".
std::vector<std::pair<int, QString>> BalancePictures();

// The net result of the two sides: the debit sum (the debit balances shown) and the credit sum
// (the credit balances' sizes), taken to the paisa.
struct BalanceNetResult {
  bool profit = false;       // debits above credits; a nil difference is a loss of 0
  QString caption;           // "Net Profit" or "Net Loss"
  QString amount;            // the result's size as a plain number ("1234.5")
  QString debitTotal;        // the debit sum, plus a loss, "0.00"
  QString creditTotal;       // the credit sum, plus a profit, "0.00"
};
BalanceNetResult BalanceSheetNetResult(double debitSum, double creditSum);

// --- Print ----------------------------------------------------------------------------------

// A row of the balance sheet grid as the print takes it.
struct BalanceGroupRow {
  QString name;
  double debit = 0;
  double credit = 0;  // a positive figure
};
// A row of the two-column print: the n-th debit-side group stays on its own grid row; the
// k-th credit group moves to the right of row k. A row left with neither name is written too
// (its own credit still in day2); the print leaves it out by its selection.
struct BalancePrintRow {
  int srno = 0;
  QString particulars;  // the left side's group (empty when the row was a credit group's)
  double day1 = 0;      // its debit balance
  double day2 = 0;      // the right side's balance (the grid's credit, or the moved one)
  QString acname;       // the right side's group
  double day3 = 0;      // its balance
};
std::vector<BalancePrintRow> TwoColumnLayout(const std::vector<BalanceGroupRow>& rows);
// What follows the workstation in the print's selection: the rows with a group on either side.
inline const QString kBalanceSheetPrintedRows =
    QStringLiteral("' and ({TempRc.Particulars}<>'' or {TempRc.acname}<>'')");
// Writes the two-column rows into this workstation's TempRc rows (inside the print's fill).
void WriteBalanceSheetRows(const std::vector<BalancePrintRow>& rows);
// The annexure: for each group of the grid (its grid row number from 1, id and name), the
// accounts with a balance in the period into the report's tempProd rows (`trnno`): srno the
// group's row number, vendor the group's name, PRODUCT the account's name, qty the debit and
// rate the credit balance's size.
struct AnnexureGroup {
  int row = 0;
  QString id, name;
};
void WriteAnnexureRows(const std::vector<AnnexureGroup>& groups, const QDate& from, const QDate& to,
                       const BoundSql& branch, long long trnno);

// --- Drill-down -----------------------------------------------------------------------------

// Which screen shows an account or a group id: the customers' or suppliers' ledger, the cash
// book, a bank's book, or the general ledger of the group.
struct NextForm {
  QString form;        // "frmledger", "frmcashbook" or "frmbankbook"
  QString repType;     // "CL", "SP" or "GL" for the ledger
  QString groupCode;   // the group of the general ledger
  QString bankAccid;   // the bank of the bank book
};
NextForm NextFormFor(const QString& id);
