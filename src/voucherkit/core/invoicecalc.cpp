// Line amounts, charges, tax and bill totals of invoices; see invoicecalc.h.
#include "voucherkit/core/invoicecalc.h"

#include "data/values.h"

// Index 1 divides by 40 and index 2 by 100; index 0 and any other value divide by 1.
double RatePerDivisor(int ratePer) {
  switch (ratePer) {
    case 1: return 40;
    case 2: return 100;
    default: return 1;
  }
}

double LineAmount(double qty, double rate, double discPercent, int ratePer) {
  // The discounted amount is rounded before any division, so a rate per 40 or per 100 is rounded
  // twice. Example: qty 12, rate 30, disc 5% gives 360 - 18 = 342.00, and with ratePer 2 that
  // becomes 3.42.
  double amount = Round(rate * qty - rate * qty * discPercent * 0.01, 2);
  if (ratePer == 1 || ratePer == 2) amount = Round(amount / RatePerDivisor(ratePer), 2);
  return amount;
}

// Reels pricing returns the reels even when they are 0, while SmQuantity falls back to the
// quantity when smQty is 0 or negative.
double PricedQuantity(LinePricing pricing, double qty, double reels, double smQty) {
  if (pricing == LinePricing::Reels) return reels;
  if (pricing == LinePricing::SmQuantity && smQty > 0) return smQty;
  return qty;
}

QString LineProductName(const QString& name) {
  // A width of 0 or less keeps the whole name.
  const int width = Traits().lineNameWidth;
  return width > 0 ? name.left(width) : name;
}

double PercentCharge(double netSales, double percent) { return Round(netSales * percent * 0.01, 2); }

// Trimmed and case-insensitive, so " after tax" counts as after; an empty text counts as before
// tax.
bool ChargeLine::afterTax() const { return atbt.trimmed().startsWith(QLatin1Char('A'), Qt::CaseInsensitive); }

double ChargeLine::signedAmount() const {
  // Only "Add" (any case, spaces trimmed) adds; "Less", an empty or any other text subtracts.
  return amttype.trimmed().compare(QLatin1String("Add"), Qt::CaseInsensitive) == 0 ? amt : -amt;
}

ChargeSums SumCharges(const std::vector<ChargeLine>& charges) {
  ChargeSums sums;
  // Each charge lands in exactly one bucket, and the sums are rounded to shown values once, after
  // all charges are added.
  for (const ChargeLine& c : charges) (c.afterTax() ? sums.afterTax : sums.beforeTax) += c.signedAmount();
  sums.beforeTax = AsShown(sums.beforeTax);
  sums.afterTax = AsShown(sums.afterTax);
  return sums;
}

double ItemWiseTax(const std::vector<TaxedLine>& lines) {
  double tax = 0;
  // Left unrounded here; InvoiceTotalsWithTax rounds it to the shown value.
  for (const TaxedLine& l : lines) tax += 0.01 * l.amount * l.ratePercent;
  return tax;
}

double InvoiceTotals::roundOffDiff() const { return roundOff ? Round(rounded - bill, 2) : 0.0; }

InvoiceTotals InvoiceTotalsWithTax(double netSales, const ChargeSums& charges, double tax,
                                   bool roundOff) {
  InvoiceTotals t;
  t.netSales = AsShown(netSales);
  t.chargesBefore = AsShown(charges.beforeTax);
  t.chargesAfter = AsShown(charges.afterTax);
  // Built from the already-shown parts so the panel's figures add up exactly as displayed.
  t.taxable = AsShown(t.netSales + t.chargesBefore);
  t.tax = AsShown(tax);
  t.bill = AsShown(t.taxable + t.chargesAfter + t.tax);
  t.roundOff = roundOff;
  // Stays 0 without rounding; partyAmount then returns the bill.
  t.rounded = roundOff ? AsShown(Round(t.bill, 0)) : 0.0;
  return t;
}

InvoiceTotals ComputeInvoiceTotals(double netSales, const ChargeSums& charges, double taxPercent,
                                   bool roundOff) {
  // Computed the same way InvoiceTotalsWithTax computes t.taxable, so the tax rests on the taxable
  // figure the panel shows. Example: net 1000, charges before tax -50, 5% gives taxable 950.00 and
  // tax 47.50.
  const double taxable = AsShown(AsShown(netSales) + AsShown(charges.beforeTax));
  return InvoiceTotalsWithTax(netSales, charges, taxable * taxPercent * 0.01, roundOff);
}

