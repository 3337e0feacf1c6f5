// Setting a voucher off against the party's open bills (the bill-wise settlement queries of
// vouchers.h): the settling screen lists the bills that still have something open, the user
// ticks them, and the voucher's amount is given to the ticked bills in the order of ticking,
// each at most its open amount. The save writes one settlement row (accrp) per ticked bill,
// reading the bill's open amount again first, and names the bills in the voucher's
// description. No widget: the screen shows bills() and forwards the user's ticks.
#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

// One bill of the party as a settlement list shows it.
struct AdjustBill {
  QString billNo;
  QDate date;
  double amount = 0;  // the bill amount
  double open = 0;    // still open, plus what this voucher itself settled when saved before
  double taken = 0;   // what this voucher settles against it (0 while unticked)
  long long vno = 0;  // the bill's voucher
  bool ticked = false;
};

// The text shown when a bill is ticked with nothing of the voucher left to give.
inline const QString kNothingToAdjust = QStringLiteral("No Amount to Adjust");

class BillSettlement {
 public:
  // `voucherName` is what the messages call the settling voucher ("note").
  explicit BillSettlement(QString voucherName) : voucherName_(std::move(voucherName)) {}

  // Lists the party's bills of `billType` (a voucher type, opening bills always) with an open
  // amount, in date order. `ownVno` is the settling voucher being reopened (0 for a new one):
  // what it settled counts as open again. Nothing is ticked and left() stays as it was.
  void list(const QString& billType, const QString& party, long long ownVno);
  // A change of the voucher's amount: unticks every bill and gives the whole amount back. Does
  // nothing while the list is empty.
  void reset(double amount);
  // The user ticks bill `row`: it takes what is left of the voucher, at most its open amount.
  // With nothing left shows "No Amount to Adjust" and the bill stays unticked (false).
  bool tick(int row);
  // The user unticks bill `row`: its amount goes back to what is left.
  void untick(int row);
  // A reopened voucher: ticks the bills it settled with the amounts it settled and takes them
  // off left() (which the caller has set to the voucher's amount).
  void load(long long ownVno);

  // The description as the save stores it: `description`, "  Agst Bill No. " and the ticked
  // bills' numbers separated by commas; unchanged when the list is empty.
  QString describe(const QString& description) const;
  // Writes one settlement row per ticked bill for voucher `vno` of `party` (inside the save).
  // A bill whose open amount, read again here, no longer covers what it takes (another
  // voucher settled it meanwhile) refuses the save with a message.
  void writeSettlements(long long vno, const QString& party) const;

  const std::vector<AdjustBill>& bills() const { return bills_; }
  double left() const { return left_; }
  void setLeft(double amount) { left_ = amount; }
  void clear() {
    bills_.clear();
    left_ = 0;
  }

 private:
  QString voucherName_;
  std::vector<AdjustBill> bills_;
  double left_ = 0;
};
