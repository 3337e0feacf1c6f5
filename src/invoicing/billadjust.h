// Setting a credit or debit note off against the party's open bills. The note screen lists
// the bills that still have something open, the user ticks them, and the note amount is given
// to the ticked bills in the order of ticking, each at most its open amount. The save writes
// one settlement row (accrp) per ticked bill and names the bills in the note's description.
// No widget here: the screen shows bills() and forwards the user's ticks.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

// One bill of the party as the adjustment list shows it.
struct AdjustBill {
  QString billNo;
  QDate date;
  double amount = 0;  // the bill amount
  double open = 0;    // still open, plus what this note itself settled when saved before
  double taken = 0;   // what this note settles against it (0 while unticked)
  long long vno = 0;  // the bill's voucher
  bool ticked = false;
};

// The text shown when a bill is ticked with nothing of the note left to give.
inline const QString kNothingToAdjust = QStringLiteral("No Amount to Adjust");

class NoteAdjustment {
 public:
  // The bills a note of `voucherType` settles: sales bills for a credit note, purchase bills
  // for a debit note (opening bills for both).
  static QString BillType(const QString& voucherType);

  // Lists the party's bills with an open amount, in date order. `openVno` is the note being
  // reopened (0 for a new one): what it settled counts as open again. Nothing is ticked and
  // left() stays as it was.
  void list(const QString& voucherType, const QString& party, long long openVno);
  // A change of the note amount: unticks every bill and gives the whole amount back. Does
  // nothing while the list is empty.
  void reset(double noteAmount);
  // The user ticks bill `row`: it takes what is left of the note, at most its open amount.
  // With nothing left shows "No Amount to Adjust" and the bill stays unticked (false).
  bool tick(int row);
  // The user unticks bill `row`: its amount goes back to what is left.
  void untick(int row);
  // A reopened note: ticks the bills it settled with the amounts it settled and takes them
  // off left() (which the caller has set to the note amount).
  void load(long long openVno);

  // The description as the save stores it: `description`, "  Agst Bill No. " and the ticked
  // bills' numbers separated by commas; unchanged when the list is empty.
  QString describe(const QString& description) const;
  // Writes one settlement row per ticked bill for note `noteVno` of `party` (inside the save).
  // A bill whose open amount, read again here, no longer covers what it takes (another
  // voucher settled it meanwhile) refuses the save with a message.
  void writeSettlements(long long noteVno, const QString& party) const;

  const std::vector<AdjustBill>& bills() const { return bills_; }
  double left() const { return left_; }
  void setLeft(double amount) { left_ = amount; }
  void clear() {
    bills_.clear();
    left_ = 0;
  }

 private:
  std::vector<AdjustBill> bills_;
  double left_ = 0;
};
