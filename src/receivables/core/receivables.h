// What parties owe and are owed, free of widgets: the mode word ("AR" customers, "AP"
// suppliers) and what it selects, the open bills of a party as on a date, its ledger balance,
// the unadjusted amount and the balance labels, and the ageing rule with its buckets and
// captions. The statement, the age analysis and their all-parties prints all read these.
//
// Open-bill rule: a bill is a ledger line of the party whose bill-side amount (debit for
// customers, credit for suppliers) is not zero, of a voucher of any type dated on or before the
// as-on date whose own party is an account. Its settled amount is the sum of the settlement
// rows (accrp) naming the bill's voucher and that voucher's party, by settling vouchers that
// still exist, whatever their date. It is open while amount minus settled is not zero, in
// whole paise, so an over-settled bill is listed with a negative balance.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "ui/core/reportrules.h"

struct ReceivableMode {
  bool payable = false;
  QString vtyp;            // "AR" or "AP"
  QString group;           // "BA025" customers, "BL023" suppliers
  QString billSide;        // ldgr column of a bill: "Damount" or "Camount"
  QString otherSide;
  QString caption;         // "Receivable Statement" / "Payable Statement"
  QString partyLabel;      // "Customer Name" / "Supplier Name"
  QString settledTitle;    // "Received" / "Paid"
  QString unadjustedLabel; // "Unadjusted Receipt:" / "Unadjusted Payment:"
  QString lookupList;      // "CUST" / "SUPP"
};
// Any word other than "AP" is the receivable mode.
ReceivableMode ReceivableModeFor(const QString& vtyp);

// Which bills a due date lets through.
enum class DueFilter {
  None,
  OnOrBefore,  // due on or before the as-on date (statement with "Only Due Invoices")
  Before,      // due strictly before it (age analysis with "Only Due Invoices")
};

struct OpenBill {
  long long vno = 0;
  QString billNo;
  QDate date, dueDate;
  double amount = 0;   // the bill-side amount
  double settled = 0;  // 0 when nothing settles it
  double balance() const;  // amount - settled, to the paisa
};

struct OpenBillQuery {
  QDate asOn;
  DueFilter due = DueFilter::None;
  BoundSql branch;  // a branch condition on masvoucher.brid, empty for every branch
};
// The open bills of `accid` as a query (vno, billno, trndate, duedate, amount, settled, balance),
// unordered: the statement's grid shows it, OpenBills reads it.
BoundSql OpenBillsSql(const ReceivableMode& mode, const QString& accid, const OpenBillQuery& query);
// The open bills of `accid`, by bill date.
std::vector<OpenBill> OpenBills(const ReceivableMode& mode, const QString& accid, const OpenBillQuery& query);

// How a query of many parties' bills sums what settled each: bill by bill as it is read (a few
// parties' bills), or every settlement in one pass beforehand (most bills, where seeking each
// bill's settlements costs more than reading them all once).
enum class SettledSums { EachBill, OnePass };
// The open bills of every party the condition `parties` picks (on the party's account, accmst
// `a`) as one query (accid, vno, ... balance as OpenBillsSql), unordered: the bills OpenBillsSql
// gives party by party. `accid` is the account's own key.
BoundSql PartiesOpenBillsSql(const ReceivableMode& mode, const BoundSql& parties, const OpenBillQuery& query,
                             SettledSums sums);
// Those bills by party (the account's key), each party's by bill date; a party without open
// bills is not there.
using BillsByParty = QHash<QString, std::vector<OpenBill>>;
BillsByParty OpenBillsByParty(const ReceivableMode& mode, const BoundSql& parties, const OpenBillQuery& query,
                              SettledSums sums);

// Sum of the bills' balances, to the paisa.
double SumOfBalances(const std::vector<OpenBill>& bills);

// Debits minus credits of the party's ledger lines on vouchers dated up to `asOn`, with the
// branch condition; 0 without lines.
double LedgerBalance(const QString& accid, const QDate& asOn, const BoundSql& branch = {});
// The LedgerBalance of every party of the mode's group the condition `parties` picks (on
// accmst `a`), by the account's key, in one statement; from the totals the company file keeps
// where they serve (books/core/accountbalances.h), which give the same figures.
QHash<QString, double> LedgerBalances(const ReceivableMode& mode, const BoundSql& parties, const QDate& asOn,
                                      const BoundSql& branch = {});

// The labels under a statement and the amount they call unadjusted.
struct StatementLabels {
  bool unadjustedShown = false;
  double unadjusted = 0;
  QString unadjustedText;  // label, amount "0.00", two blanks; empty when not shown
  QString balanceText;     // "Current Balance..." with the absolute balance and "Cr " or two blanks
};
// The open total is the sum of the bill balances (minus it for suppliers); when it matches the
// ledger balance to the paisa, nothing is unadjusted.
StatementLabels StatementLabelsFor(const ReceivableMode& mode, double ledgerBalance, double sumOfBalances);

// --- Ageing --------------------------------------------------------------------------------

// The four ageing periods in days (P1 < P2 < P3 < P4 as the user keys them).
using AgeingPeriods = std::array<int, 4>;
inline constexpr AgeingPeriods kDefaultPeriods = {30, 60, 90, 120};
// Reads the four period boxes; nullopt when one is not a whole number.
std::optional<AgeingPeriods> ParsePeriods(const QStringList& texts);
// The bucket (1..5) of a bill `age` days old; 0 for an age of 0 or less (not yet due).
int AgeBucket(int age, const AgeingPeriods& periods);
// The five captions: " 1 - 30", " 31 - 60", " 61 - 90", " 91 - 120" and " Or More ".
QStringList BucketCaptions(const AgeingPeriods& periods);
// The SQL of bucket `bucket` (1..5) of an amount by an age column: "case when <age> ... then
// <amount> else 0 end", the periods bound.
BoundSql AgeBucketSql(const QString& ageColumn, const QString& amountColumn, const AgeingPeriods& periods, int bucket);

// The reminder letter's header (`position` 0, 1, 2 of the reminder type box: subtype 2 x
// position) or footer (2 x position + 1): the rows' texts, each after one blank; "" without rows.
QString ReminderText(int subtype, const QString& type = QStringLiteral("PREM"));
