// A party's opening bills as the opening screen keeps them: scratch lines while they are
// keyed, then one "OP.BILL" voucher per bill with two opening ledger lines against "OPB001".
// A bill that receipts or notes have settled keeps those settlements across saves.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "masters/core/openingscratch.h"

struct OpeningBillLine {
  long long rowid = 0;       // the line's scratch row (0: a new line)
  QString billNo;
  QDate date;
  double amount = 0;
  long long settledVno = 0;  // the stored bill's voucher when settlements point at it, else 0
  long long storedVno = 0;   // the stored bill's voucher, 0 for a line not yet saved
};

// A party's opening bills as one screen instance edits them: rows of tempprod under the
// instance's transaction number and this workstation.
class OpeningBills : public OpeningScratch {
 public:
  OpeningBills();
  // Starts afresh with the party's stored bills, one line per bill voucher in the order they
  // were saved (bills equal in number, date and amount stay separate lines).
  void load(const QString& party);
  std::vector<OpeningBillLine> lines() const;
  double total() const;
  // True when a line already carries the bill number.
  bool hasBillNo(const QString& billNo) const;
  // Stores the line as a new row, or over the row of `line.rowid`; the line counts as unsettled.
  bool put(const OpeningBillLine& line);
  // Replaces the party's stored opening bills with the lines, in one transaction: a voucher
  // per line (party debited for sales, credited for purchases), the settlements and other
  // references of each kept bill moved to its new voucher. A bill that receipts or notes
  // settle may be neither removed, cut below what they settle, nor turned to the other side:
  // the save is refused, naming the bill and the figures (ReplacedBills); one already settled
  // beyond its amount and left as it was saves. False when rolled back or refused.
  bool save(const QString& party, bool sales) const;
};
