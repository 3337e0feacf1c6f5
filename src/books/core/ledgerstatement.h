// The statement of account's rules, free of widgets: the three ledger kinds (general,
// customer, supplier) with their captions and account lists, an account's balances before and
// up to a date, the statement query (opening row, lines, running balance) and the monthly
// summary query, and the stock lines of a voucher.
//
// An account's balance is its debits less its credits (positive is debit) over the ledger
// lines of vouchers that exist, dated by their voucher (masvoucher.trndate), of the branches
// chosen in the branch dialog; every figure is taken to the paisa before it is compared or
// shown, so a residue such as 0.1 + 0.2 - 0.3 is nil.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "books/core/accountbalances.h"
#include "data/recordset.h"
#include "ui/core/reportrules.h"

// --- Ledger kinds ---------------------------------------------------------------------------

enum class LedgerKind { General, Customer, Supplier };

struct LedgerKindRules {
  bool known = false;        // "GL", "CL", "SP" or "BL" (which serves as "CL")
  LedgerKind kind = LedgerKind::General;
  QString heading;           // the caption before the period: "Statement of Account - " ...
  QString repKind;           // gRepKind of the print-all run: "LEDGER" ...
  QString pickerType;        // the account picker's list: "ACC", "CUST", "SUPP"
  QString accountCondition;  // the kind's accounts, a condition on accmst
};
LedgerKindRules LedgerKindFor(const QString& repType);
// The ledger kind that shows an account: its customers', its suppliers' or the general one
// ("CL", "SP", "GL"); "" for an account that does not exist.
QString RepTypeOfAccount(const QString& accid);

struct LedgerAccount {
  QString accid, name;
};
// The accounts Previous and Next walk through: every account of the kind, by name.
std::vector<LedgerAccount> LedgerAccountList(const LedgerKindRules& kind);
// Whether the kind has an account to show (the general ledger leaves out group "BA030" here too).
bool LedgerKindHasAccounts(const LedgerKindRules& kind);
// The account's name; "" when there is no such account.
QString LedgerAccountName(const QString& accid);

// --- Balances -------------------------------------------------------------------------------

// The balance of the lines dated before `date` (the opening balance of a period starting then).
double BalanceBefore(const QString& accid, const QDate& date, const BoundSql& branch);
// The balance of the lines dated up to and including `date` (the closing balance); without a
// branch choice read from the account's kept total less its lines dated after the date
// (accountbalances.h), or as `source` says.
double BalanceUpto(const QString& accid, const QDate& date, const BoundSql& branch);
double BalanceUpto(const QString& accid, const QDate& date, const BoundSql& branch, BalanceSource source);
// The balance of the lines of a set of accounts (an "in" list of bound ids) before `date`.
double BalanceBefore(const QStringList& accids, const QDate& date, const BoundSql& branch);
// The closing label under the statement: "Balance:1040.00 Dr", "Balance:250.00 Cr", and
// "Balance:0.0 /-" for a nil balance.
QString ClosingBalanceLabel(double balance);

// --- The statement --------------------------------------------------------------------------

// The statement's columns (1 is the query's first field).
enum StatementColumn {
  kStmtDate = 1,     // the voucher date; the period's first day on the opening row
  kStmtParticulars,  // "Opening Balance" on the opening row
  kStmtLf,           // "S" on a "SALE" line, "P" on a "PAYMENTS" line, else empty
  kStmtDebit,        // the line's debit, "#0.00"; the opening when it is a debit
  kStmtCredit,       // the line's credit; the opening's size when it is a credit
  kStmtBalance,      // the running balance, "250.00", or "250.00 CR" for a credit balance
  kStmtLineVno,      // hidden: the line's voucher (0 on the opening row)
  kStmtVtype,        // hidden
  kStmtAccid,        // hidden
  kStmtVoucherDate,  // hidden: as kStmtDate
  kStmtOne,          // hidden: the constant 1 (the print's statement rows)
  kStmtVno,          // hidden: masvoucher.vno (0 on the opening row)
  kStmtColumns = kStmtVno,
};
// The statement of an account for the period from..to: the opening row when the opening
// balance is not nil, then every line of the period whose debit and credit differ (to the
// paisa), by date and voucher, each with the running balance from the opening. `source` says
// where the opening is read from (all give the same; AccountBalanceSource picks): the lines
// before the period, or the kept total less the lines of the period and after it.
BoundSql StatementQuery(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch,
                        BalanceSource source = BalanceSource::Lines);
// The same statement as the screen shows it, its columns kStmtDate .. kStmtLineVno (of the
// hidden columns the screen reads the line's voucher alone), read with the running balance
// worked out as the rows come: the rows and texts of StatementQuery.
Recordset ReadStatement(const QString& accid, const QDate& from, const QDate& to, const BoundSql& branch,
                        BalanceSource source);
// The pictures of the figure columns.
std::vector<std::pair<int, QString>> StatementPictures();
// The texts a statement row shows as its running balance and its mark (for the tests and any
// caller that works the balance out itself; the query makes the same texts).
QString RunningBalanceText(double balance);
QString LedgerMark(const QString& vtype);

// --- The monthly summary ----------------------------------------------------------------------

enum SummaryColumn { kSumMonth = 1, kSumFirst, kSumSecond, kSumMonthNumber };
// The two figure columns' captions: "Debit", "Credit" (general ledger); "Sale", "Receipt"
// (customers); "Purchase", "Paid" (suppliers, whose credits stand first).
QStringList SummaryCaptions(LedgerKind kind);
// One row per month of the period with lines of the account: "March 2024", the two sums (a
// nil sum empty), the month number; in date order (year, then month).
BoundSql MonthlySummaryQuery(LedgerKind kind, const QString& accid, const QDate& from, const QDate& to,
                             const BoundSql& branch);
std::vector<std::pair<int, QString>> SummaryPictures();

// --- A voucher's stock lines ------------------------------------------------------------------

enum ItemColumn { kItemProduct = 1, kItemQty, kItemRate, kItemAmount };
BoundSql VoucherItemsQuery(long long vno);
std::vector<std::pair<int, QString>> VoucherItemPictures();
