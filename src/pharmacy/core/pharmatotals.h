// Pricing and totals of the pharmacy bills as pure functions: the sale and debit note (line
// discount, surcharge, free-goods scheme, VAT added or taken out), the purchase and credit note
// (scheme off the value, VAT on top), the three VAT buckets, charges, bill and rounded amount.
#pragma once

#include <QString>
#include <vector>

#include "voucherkit/core/invoicecalc.h"  // ChargeSums

struct PharmaLine {
  double qty = 0;
  double rate = 0;
  double discPercent = 0;
  double schemeQty = 0;      // tempprod.fsch: units whose value the scheme takes off
  QString discountBase;      // tempprod.vid: "N" discount on the full rate, else on rate less excise
  double exciseDuty = 0;     // per unit
  double freeQty = 0;        // the line's own free quantity (the debit note: no scheme value then)
  // From the product, read when the totals are computed.
  double surchPercent = 0;
  double free = 0;           // scheme: `free` units given on `freeOn`
  double freeOn = 0;
  double vatPercent = 0;
  QString prodType;          // "F" or empty: tax free
};

// The five buckets saved with the bill (SalePur Vat4, VatTax4, Vat125, Vattax125, Vatfree) and
// the display totals; every running total is kept at two decimals, as shown.
struct PharmaTotals {
  double vat4 = 0, vatTax4 = 0, vat125 = 0, vatTax125 = 0, vatFree = 0;
  double netSales = 0, discount = 0, surcharge = 0;
  double taxable() const;
  double vat() const;
};

enum class PharmaBill { Sale, DebitNote, Purchase };

// The totals of a bill's lines. `inclusive`: the sale's rates include VAT.
PharmaTotals PharmaLineTotals(PharmaBill bill, const std::vector<PharmaLine>& lines, bool inclusive = false);

struct PharmaCharge {
  double amount = 0;
  bool add = true;        // "Add", else "Less"
  bool afterTax = true;   // AtBt beginning with "A"
};
ChargeSums PharmaChargeTotals(const std::vector<PharmaCharge>& charges);

// Bill amount = taxable + before-tax charges (purchase and credit note only; the sale and
// debit note refuse them) + after-tax charges + VAT; the rounded amount to whole units, halves
// to even.
struct PharmaBillAmount {
  double taxable = 0, bill = 0, rounded = 0;
};
PharmaBillAmount PharmaBillTotal(double linesTaxable, const ChargeSums& charges, double vat,
                                 bool roundOff, bool countBeforeTax);

// The purchase line's rate as its discount, cost price or excise is typed: the discount is
// taken off the cost price net of excise.
double PurchaseLineRate(double costPrice, double exciseDuty, double discPercent);

// The credit note's tax at its sales account's rate (`accmst.st`) on the taxable amount.
double AccountRateTax(double taxable, double accountRate);

// Whether a charge may be keyed on a bill of this kind: the sale and the debit note have no
// place to count a before-tax charge, so they refuse one.
bool AcceptsCharge(PharmaBill bill, bool afterTax);
