// The rules and the store of the bills adjustment: a party's amounts on account, its open
// bills, the ticks that allot an amount to bills, and the save, which writes only settlement
// rows (accrp) against the vouchers that carry the amounts. No widget.
//
// Amounts on account of a party, by side:
//   receipts  the credits of its lines in "OP.BILL", "JOUR" and "RECEIPT" vouchers
//   payments  the debits of its lines in "OP.BILL", "JOUR" and "PAYMENTS" vouchers
// less what each voucher already settled for the party; one amount per voucher, offered while
// more than zero is left. A returned cheque's line and the voucher that reverses it (both
// marked ChqRet) are never on account: a returned cheque settles nothing.
//
// Open bills: receipts settle sales bills (types beginning "SALE") and opening bills, payments
// "PURC" bills and opening bills, by the open-bill rule of data/settlements.h.
//
// Ticks: ticking an amount makes it the current one; its free part is its amount less what
// bills on screen already hold against it. A bill ticked takes the smaller of its balance and
// that free part and remembers the amount. A bill can be unticked only while its own amount is
// current; unticking an amount unticks its bills. A voucher never settles itself: an opening
// bill is both an amount on account and a bill of its party, and while its amount is current
// it is not offered as a bill (the save refuses it too, data/settlements.h).
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "data/settlements.h"

enum class AdjustSide { Receipts, Payments };

// One amount on account.
struct OnAccountAmount {
  long long vno = 0;  // the voucher that carries it
  QDate date;
  double amount = 0;  // what is still on account
  QString particulars;
  QString currency;
  double rate = 0;
  bool ticked = false;
};

// The party's amounts on account on `side`, by date then voucher; with `vno` only that
// voucher's (read again inside the save).
std::vector<OnAccountAmount> AmountsOnAccount(const QString& party, AdjustSide side, long long vno = 0);
// The bills the side settles.
BillKinds AdjustmentBillKinds(AdjustSide side);

// What a refused adjustment asks of the user: the lists on screen are out of date.
inline const QString kAdjustAgain =
    QStringLiteral("Please choose the party again and tick its amounts and bills afresh.");
// The refusal of an amount whose voucher another workstation deleted or modified meanwhile.
inline const QString kAmountCarrierGone = QStringLiteral(
    "The voucher that carries the amount on account was deleted, or saved again under a new number, on another "
    "workstation meanwhile. Nothing was saved. ");

// The message of a bill unticked while another amount is current.
inline const QString kBillAdjusted = QStringLiteral("This Bill has been Adjusted");

// The settlements of one amount, as the save writes them.
struct AdjustmentGroup {
  long long vno1 = 0;
  std::vector<Settlement> settlements;  // in list order
};

class BillsAdjustment {
 public:
  BillsAdjustment() : bills_(QStringLiteral("adjustment"), kNoAmountToAdjust) {}

  // Lists the amounts and the open bills of `party` on `side`; nothing ticked.
  void load(const QString& party, AdjustSide side);
  void clear();

  void tickAmount(int row);
  void untickAmount(int row);
  // A tick of bill `row`: refused with "No Amount To Adjust " (false) while no amount is
  // current or nothing of it is free.
  bool tickBill(int row);
  // An untick of bill `row`: refused with "This Bill has been Adjusted" (false) when the bill
  // holds another amount than the current one.
  bool untickBill(int row);
  // Whether bill `row` is offered to the current amount: not the amount's own voucher, unless
  // another amount already holds it.
  bool offersBill(int row) const;

  bool hasCurrent() const { return current_ >= 0; }
  // What is still free of the current amount (0 without one).
  double adjAmount() const;
  // The voucher whose amount bill `row` holds (0 while unticked).
  long long heldBy(int row) const { return row >= 0 && row < static_cast<int>(held_.size()) ? held_[row] : 0; }

  const QString& party() const { return party_; }
  AdjustSide side() const { return side_; }
  const std::vector<OnAccountAmount>& amounts() const { return amounts_; }
  BillSettlement& bills() { return bills_; }
  const BillSettlement& bills() const { return bills_; }
  // For each ticked amount, in list order, the bills it settles, in list order.
  std::vector<AdjustmentGroup> groups() const;

 private:
  double freeOf(int amountRow) const;

  QString party_;
  AdjustSide side_ = AdjustSide::Receipts;
  std::vector<OnAccountAmount> amounts_;
  BillSettlement bills_;
  std::vector<long long> held_;  // per bill: the voucher of the amount it holds
  int current_ = -1;
};

// Writes the settlements of `groups` for `party` in one transaction, numbered on from each
// voucher's highest. Each amount on account and each bill's balance is read again inside it:
// when another workstation used them meanwhile, or deleted or modified the voucher carrying an
// amount or a bill, the save is refused (kAdjustAgain closing its message) and nothing is
// written.
// False when nothing was saved (the reason was shown).
bool SaveAdjustment(const QString& party, AdjustSide side, const std::vector<AdjustmentGroup>& groups);
