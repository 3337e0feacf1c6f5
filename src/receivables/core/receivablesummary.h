// The receivable and payable summary, free of widgets: what each party of the mode's group has
// on the bill side, on the other side and as balance on a date; and the two ageing summaries,
// one spreading each customer's open amount over the age buckets by what settled its bills
// and what it paid on account, one by the open bills alone.
//
// Ageing by settlements, per customer (the customers' debit lines, whatever the mode):
//   bills     every debit line above 0 dated up to the as-on date, not a returned cheque;
//   received  the settlements of the line's voucher made by vouchers dated (or, with "only
//             due", falling due) up to the as-on date; lines settled in full drop out;
//   on account  the customer's credits up to the as-on date less what those same vouchers
//             settled of bills up to that date (each settlement once): the money not yet
//             set against a bill. It settles the remaining bills oldest first;
//   buckets   each remaining balance goes to the bucket of its age (0 days in the first).
// So the buckets of a customer add up to its balance, and a receipt that settled bills is
// not counted a second time as money on account.
#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "receivables/core/receivables.h"

// The party summary: "Party", "Amount" (bill side), "Received" (other side), "Balance", and
// hidden "Credit", the signed difference and the account id; parties whose bill side exceeds
// the other by more than 0.90, by name. `party` narrows it to one account when not empty.
BoundSql PartySummarySql(const ReceivableMode& mode, const QDate& asOn, const QString& party,
                         const BoundSql& branch = {});

// The periods of the ageing by settlements: P1, P2 and P3 given, each of P2, P3, P4 above the
// one before. False means "Define All Aging Periods".
bool PeriodsInOrder(const QStringList& texts);

// One working row of the ageing by settlements: a debit line of a customer.
struct AgeingLine {
  long long vno = 0;
  int srno = 0;
  QString accid, acname, billNo, vtype;
  QDate billDate;
  long long amount = 0;    // paise
  long long received = 0;  // paise
  long long balance = 0;   // paise
  std::array<long long, 5> day{};  // the balance in the bucket of its age
};

struct SettlementAgeingOptions {
  QDate asOn;
  AgeingPeriods periods = kDefaultPeriods;
  bool onlyDue = false;  // settlements count by the settling voucher's due date
  QString party;         // one customer, or every customer when empty
  BoundSql branch;       // on masvoucher.brid, empty for every branch
};

// Sets the money on account against a customer's lines, in order: a line whose open amount is
// below the remaining credit is received in full; the first that is not takes what is left.
// A negative credit settles nothing.
void ApplyUnadjustedCredit(std::vector<AgeingLine>& lines, long long credit);
// Each line's balance into the bucket of its age (at most P1 days, an age of 0 included, is the
// first); a line numbered "Receipt" stays in no bucket.
void AgingBuckets(std::vector<AgeingLine>& lines, const QDate& asOn, const AgeingPeriods& periods);
// The whole computation: lines, credits set against them, buckets, fully received lines gone;
// the customers in the order of their oldest open line, each customer's lines by date.
//
// The customers' lines are read in one pass, each worked through as it comes (what settled a
// bill line, the credits and what their vouchers settled, added up per customer) and only the
// bill lines still open kept: time grows with the lines, memory with the open lines.
std::vector<AgeingLine> SettlementAgeing(const SettlementAgeingOptions& options);

// The ageing by bills: each party's open bills with their age and the party's phone.
struct AgedBill {
  QString accid, name, phone, billNo;
  long long vno = 0;
  QDate billDate;
  double balance = 0;
  int age = 0;
};
// Every party's open bills (OpenBills' rule), the parties those of AgeingParties, by party name
// and bill date: one query for all parties.
std::vector<AgedBill> AgedOpenBills(const ReceivableMode& mode, const QDate& asOn);
