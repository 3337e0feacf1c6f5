// Pharmacy pricing and totals; see pharmatotals.h.
#include "pharmacy/core/pharmatotals.h"

#include "data/values.h"

namespace {

double r2(double x) { return Round(x, 2); }
// A running total held as its box shows it.
void raise(double& total, double by) { total = AsShown(total + by, 2); }

// A blank product type or "F" counts as tax-free, so the line's taxable amount goes to vatFree and
// it gets no VAT.
bool taxFree(const PharmaLine& l) {
  const QString t = l.prodType.trimmed();
  return t.isEmpty() || t.compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0;
}

void bucket(PharmaTotals& t, const PharmaLine& l, double taxable, double vat) {
  if (taxFree(l)) {
    t.vatFree += taxable;
  } else if (l.vatPercent == 4) {
    t.vat4 += taxable;
    t.vatTax4 += vat;
  } else {
    t.vat125 += taxable;
    t.vatTax125 += vat;
  }
}

// Example, exclusive VAT: rate 100, qty 10, disc 10%, base "Y", excise 0 and surcharge 0 give disc
// 100. Free 1 on 10 gives unit r2(100/11) = 9.09, and schemeQty 1 makes scheme 9.09. At 5% VAT,
// r2(0.05 × 890.91) = 44.55.
void saleLine(PharmaTotals& t, const PharmaLine& l, bool inclusive) {
  const bool fullRate = l.discountBase.trimmed().compare(QStringLiteral("N"), Qt::CaseInsensitive) == 0;
  const double base = fullRate ? l.rate : l.rate - l.exciseDuty;
  const double disc = r2(base * l.qty * l.discPercent * 0.01);
  const double surRate = r2(l.surchPercent * l.rate * 0.01 + l.rate);
  const double unit = l.free + l.freeOn == 0 ? l.rate : r2(l.rate * l.free / (l.freeOn + l.free));
  const double scheme = r2(unit * l.schemeQty);
  double gross = r2(surRate * l.qty);
  double vat = 0;
  if (!taxFree(l)) {
    // The VAT is drawn out of the discounted gross and taken off it, so the bucket gets the amount
    // net of VAT. At 5%, o = 1050 gives VAT 50.
    if (inclusive) {
      const double o = gross - scheme - disc;
      vat = r2(o - o / (1 + l.vatPercent * 0.01));
      gross -= vat;
    } else {
      vat = r2(0.01 * (l.vatPercent * (surRate * l.qty - scheme - disc)));
    }
  }
  bucket(t, l, gross - scheme - disc, vat);
  raise(t.discount, disc + scheme);
  raise(t.surcharge, l.qty * surRate - l.qty * l.rate);
  raise(t.netSales, l.qty * l.rate);
}

// The discount is always on the full rate, without the discount base or excise, and the VAT base
// leaves the discount in.
void debitNoteLine(PharmaTotals& t, const PharmaLine& l) {
  const double disc = r2(0.01 * l.discPercent * (l.rate * l.qty));
  const double surRate = r2(l.rate + 0.01 * l.surchPercent * l.rate);
  // The note's lines carry their free quantity, never a free-on figure: a line with a free
  // quantity has no scheme value.
  const double f = l.freeQty;
  const double unit = f == 0 ? l.rate : 0;
  const double scheme = r2(unit * l.schemeQty);
  const double gross = r2(surRate * l.qty);
  const double vat = taxFree(l) ? 0 : r2(0.01 * l.vatPercent * (surRate * l.qty - scheme));
  bucket(t, l, gross - scheme - disc, vat);
  raise(t.discount, disc + scheme);
  raise(t.surcharge, l.qty * surRate - l.qty * l.rate);
  raise(t.netSales, l.qty * l.rate);
}

void purchaseLine(PharmaTotals& t, const PharmaLine& l) {
  // The scheme unit here is rate × freeOn / (free + freeOn), the other share from the sale's. A
  // purchase line has no discount or surcharge and raises only netSales.
  const double unit = l.free + l.freeOn == 0 ? l.rate : l.rate * l.freeOn / (l.free + l.freeOn);
  const double scheme = r2(unit * l.schemeQty);
  const double gross = r2(l.rate * l.qty);
  const double vat = taxFree(l) ? 0 : r2(0.01 * (l.vatPercent * (l.rate * l.qty - scheme)));
  bucket(t, l, gross - scheme, vat);
  raise(t.netSales, l.qty * l.rate);
}

}  // namespace

double PharmaTotals::taxable() const { return AsShown(vat4 + vat125 + vatFree, 2); }
double PharmaTotals::vat() const { return AsShown(vatTax4 + vatTax125, 2); }

PharmaTotals PharmaLineTotals(PharmaBill bill, const std::vector<PharmaLine>& lines, bool inclusive) {
  PharmaTotals t;
  for (const PharmaLine& l : lines) {
    switch (bill) {
      case PharmaBill::Sale: saleLine(t, l, inclusive); break;
      case PharmaBill::DebitNote: debitNoteLine(t, l); break;
      case PharmaBill::Purchase: purchaseLine(t, l); break;
    }
  }
  return t;
}

ChargeSums PharmaChargeTotals(const std::vector<PharmaCharge>& charges) {
  ChargeSums s;
  for (const PharmaCharge& c : charges) (c.afterTax ? s.afterTax : s.beforeTax) += c.add ? c.amount : -c.amount;
  return s;
}

PharmaBillAmount PharmaBillTotal(double linesTaxable, const ChargeSums& charges, double vat,
                                 bool roundOff, bool countBeforeTax) {
  PharmaBillAmount b;
  b.taxable = AsShown(linesTaxable + (countBeforeTax ? charges.beforeTax : 0), 2);
  b.bill = AsShown(b.taxable + charges.afterTax + vat, 2);
  // Without rounding, `rounded` stays 0. With it, a bill of 1070.45 becomes 1070.
  b.rounded = roundOff ? Round(b.bill, 0) : 0;
  return b;
}

double PurchaseLineRate(double costPrice, double exciseDuty, double discPercent) {
  // The discount falls on the cost less excise: cost 100, excise 10 and 10% give 100 − 9 = 91.
  return r2(costPrice - (costPrice - exciseDuty) * 0.01 * discPercent);
}

double AccountRateTax(double taxable, double accountRate) { return AsShown(taxable * accountRate * 0.01, 2); }

// After-tax charges are always accepted; before-tax charges are accepted only on a purchase.
bool AcceptsCharge(PharmaBill bill, bool afterTax) { return afterTax || bill == PharmaBill::Purchase; }
