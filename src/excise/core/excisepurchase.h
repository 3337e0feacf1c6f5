// The excise purchase invoice's save and reload: the purchase invoice's rows and posting, with
// the bill's duty and cess, each receipt line's duty, cess and HE cess, RG-23D numbers of a
// new purchase and one duty-paid stack entry per line. No widget.
#pragma once

#include <QDateTime>
#include <optional>

#include "invoicing/core/invoicesave.h"

namespace excise {

// A line's duty as its boxes work it out: duty per unit (4 decimals) from the assessable rate
// and the duty %, the line's duty (2 decimals) for its quantity, the cess at the cess % and
// the H.E. cess at 1 % of that duty.
struct LineDuty {
  double dutyUnit = 0, eDuty = 0, cess = 0, heCess = 0;
};
LineDuty ComputeLineDuty(double assessableRate, double dutyPercent, double qty, double cessPercent);

// Edition GARNOX's voucher-level duty: duty at its % of the purchase amount, cess at its %
// of that duty; both to 2 decimals.
struct VoucherDuty {
  double duty = 0, cess = 0;
};
VoucherDuty ComputeVoucherDuty(double purchaseAmount, double dutyPercent, double cessPercent);

// The bill's totals: the taxable amount is the purchase amount and the charges before tax,
// plus the excise (duty and cess, not the H.E. cess) unless the line amounts include it.
// Tax at the purchase account's % of the taxable amount, or the typed tax. "Purchase Amt."
// stays the lines' sum.
InvoiceTotals ExcisePurchaseTotals(double purchaseAmount, double excise, const ChargeSums& charges,
                                   bool inclDuty, double taxPercent, bool roundOff,
                                   std::optional<double> typedTax = std::nullopt);

// "PURC" as the purchase invoice, its receipt lines' net rate to 2 decimals, its invoice type
// stored as none chosen (-1).
InvoiceKind ExcisePurchaseKind();

// What an excise purchase keeps besides the purchase invoice.
struct ExcisePurchase {
  InvoiceDocument doc;  // kind: ExcisePurchaseKind()
  QDateTime prepdt, remdt;  // the invoice's preparation and removal
  bool inclDuty = true;     // "Excise Inclusive"
  // The voucher frame of edition GARNOX: duty %, cess %, duty, cess and HE cess amounts.
  double bedPer = 0, cessPer = 0, bedVal = 0, cessVal = 0, heVal = 0;
};

// Saves the purchase in one transaction (a modification replaces the old voucher, keeping
// what was issued from its stack entries and pointing the issue lines at the new ones).
// The new voucher number; 0 when the save rolled back and nothing was stored.
long long SaveExcisePurchase(const ExcisePurchase& purchase);

// Copies saved purchase `vno` into the scratch rows of `trnno`: its lines with their duty and
// stack entry columns and what was issued from each, and its charges.
void LoadExcisePurchase(long long vno, long long trnno);

}  // namespace excise
