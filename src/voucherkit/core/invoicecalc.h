// The arithmetic of an invoice, shared by every voucher of the invoicing family (sales and
// purchase invoices, notes, service vouchers): line amounts, the other charges before and
// after tax, the tax, the bill and the rounded bill. No widget and no database here: the
// screens read their rows, call these functions and show the figures they return.
//
// Every totals figure is shown in "#0.00" and the next step uses it as shown, so each figure
// here is already the shown value (AsShown). Line amounts and charge percentages round half
// to even (Round); the rounded bill rounds half to even to whole units.
#pragma once

#include <QString>
#include <vector>

#include "data/globals.h"  // LinePricing

// "Rate Per" of a line: the rate is per 1, per 40 or per 100 units (index 0, 1, 2).
double RatePerDivisor(int ratePer);

// The amount of a line: Round(rate x qty - rate x qty x disc%), then, for a rate per 40 or
// per 100 units, divided and rounded again.
double LineAmount(double qty, double rate, double discPercent, int ratePer = 0);

// The quantity a sales line is priced on: the reels, the SM quantity when one is given, or the
// quantity.
double PricedQuantity(LinePricing pricing, double qty, double reels, double smQty);

// The product name a line keeps: cut to the edition's width (EditionTraits::lineNameWidth).
QString LineProductName(const QString& name);

// A charge amount worked out from a percentage of net sales.
double PercentCharge(double netSales, double percent);

// One other charge of a bill, as its charge row holds it.
struct ChargeLine {
  QString accid;
  QString accname;
  double amt = 0;     // as entered, positive
  QString amttype;    // "Add" or "Less"
  QString atbt;       // "Before Tax" or "After Tax"
  double percent = 0; // the percentage the amount came from, 0 when typed

  // After tax when its before/after text begins with "A"; anything else counts as before.
  bool afterTax() const;
  // The amount with its effect on the bill: positive for "Add", negative otherwise.
  double signedAmount() const;
};

// The net of the charges before and after tax.
struct ChargeSums {
  double beforeTax = 0;
  double afterTax = 0;
};
ChargeSums SumCharges(const std::vector<ChargeLine>& charges);

// A line's contribution to item-wise tax: its amount and its tax code's rate in percent.
struct TaxedLine {
  double amount = 0;
  double ratePercent = 0;
};
// The tax of item-wise taxed lines (charges carry no tax then).
double ItemWiseTax(const std::vector<TaxedLine>& lines);

// The totals panel of an invoice, each figure as shown.
struct InvoiceTotals {
  double netSales = 0;      // sum of the line amounts
  double chargesBefore = 0; // "Discount": net of the charges before tax
  double taxable = 0;       // net sales + charges before tax
  double tax = 0;
  double chargesAfter = 0;  // net of the charges after tax
  double bill = 0;          // taxable + charges after tax + tax
  bool roundOff = false;
  double rounded = 0;       // the bill rounded to whole units (roundOff only)

  // What the party owes: the rounded bill when rounding, else the bill.
  double partyAmount() const { return roundOff ? rounded : bill; }
  // Rounded bill minus bill, to 2 decimals (0 without rounding): posted to "RNDOFF".
  double roundOffDiff() const;
};

// Totals with the tax at `taxPercent` of the taxable amount (the sales account's rate).
InvoiceTotals ComputeInvoiceTotals(double netSales, const ChargeSums& charges, double taxPercent,
                                   bool roundOff);
// Totals with a given tax (item-wise tax, or a tax the user typed over the proposal).
InvoiceTotals InvoiceTotalsWithTax(double netSales, const ChargeSums& charges, double tax,
                                   bool roundOff);

