// The pharmacy bills' pricing and totals: line discount, surcharge, scheme, the three VAT
// buckets with VAT added or taken out, charges, bill and rounded amount, purchase line rate.
#include <gtest/gtest.h>

#include <functional>

#include "pharmacy/core/pharmatotals.h"

namespace {

// The worked sale line: rate 12, qty 10, 5 % on rate less 0.40 excise, 1 % surcharge,
// 1 free on 10 with 11 scheme units, 4 % VAT.
PharmaLine workedLine() {
  PharmaLine l;
  l.qty = 10;
  l.rate = 12;
  l.discPercent = 5;
  l.schemeQty = 11;
  l.discountBase = QStringLiteral("Y");
  l.exciseDuty = 0.4;
  l.surchPercent = 1;
  l.free = 1;
  l.freeOn = 10;
  l.vatPercent = 4;
  l.prodType = QStringLiteral("T");
  return l;
}

// Guards: each bill's own line rule (discount base, scheme value, VAT base, VAT inside the
// rate) and the bucket a line lands in; a wrong step shows in one of these figures.
TEST(PharmaTotals, EachBillsLinesGiveTheirBucketsAndBill) {
  struct Case {
    const char* name;
    PharmaBill bill;
    bool inclusive;
    std::function<void(PharmaLine&)> edit;
    double vat4, vatTax4, vat125, vatTax125, vatFree, discount, bill_, rounded;
  };
  const std::vector<Case> cases = {
      {"sale, rates without VAT", PharmaBill::Sale, false, [](PharmaLine&) {}, 103.41, 4.14, 0, 0, 0, 17.79, 107.55, 108},
      {"sale, rates with VAT", PharmaBill::Sale, true, [](PharmaLine&) {}, 99.43, 3.98, 0, 0, 0, 17.79, 103.41, 103},
      {"sale, discount on the full rate", PharmaBill::Sale, false,
       [](PharmaLine& l) { l.discountBase = QStringLiteral("N"); }, 103.21, 4.13, 0, 0, 0, 17.99, 107.34, 107},
      {"sale at 12.5 % lands in the other bucket", PharmaBill::Sale, false,
       [](PharmaLine& l) { l.vatPercent = 12.5; }, 0, 0, 103.41, 12.93, 0, 17.79, 116.34, 116},
      {"sale of a tax-free product", PharmaBill::Sale, true,
       [](PharmaLine& l) { l.prodType = QString(); }, 0, 0, 0, 0, 103.41, 17.79, 103.41, 103},
      // The note: no excise base, a scheme value only without free quantity, tax before discount.
      {"debit note", PharmaBill::DebitNote, false,
       [](PharmaLine& l) { l.schemeQty = 1; }, 103.2, 4.37, 0, 0, 0, 18, 107.57, 108},
      {"debit note line with a free quantity", PharmaBill::DebitNote, false,
       [](PharmaLine& l) { l.freeQty = 2; l.schemeQty = 1; }, 115.2, 4.85, 0, 0, 0, 6, 120.05, 120},
      // The purchase: scheme value rate x free-on / (free + free-on), no discount or surcharge.
      {"purchase", PharmaBill::Purchase, false,
       [](PharmaLine& l) { l.rate = 110; l.schemeQty = 2; }, 900, 36, 0, 0, 0, 0, 936, 936},
      {"purchase without a scheme", PharmaBill::Purchase, false,
       [](PharmaLine& l) { l.free = 0; l.freeOn = 0; l.schemeQty = 1; l.vatPercent = 0; }, 0, 0, 108, 0, 0, 0, 108, 108},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PharmaLine l = workedLine();
    c.edit(l);
    const PharmaTotals t = PharmaLineTotals(c.bill, {l}, c.inclusive);
    EXPECT_NEAR(t.vat4, c.vat4, 1e-9);
    EXPECT_NEAR(t.vatTax4, c.vatTax4, 1e-9);
    EXPECT_NEAR(t.vat125, c.vat125, 1e-9);
    EXPECT_NEAR(t.vatTax125, c.vatTax125, 1e-9);
    EXPECT_NEAR(t.vatFree, c.vatFree, 1e-9);
    EXPECT_NEAR(t.discount, c.discount, 1e-9);
    const PharmaBillAmount b = PharmaBillTotal(t.taxable(), {}, t.vat(), true, c.bill == PharmaBill::Purchase);
    EXPECT_NEAR(b.bill, c.bill_, 1e-9);
    EXPECT_NEAR(b.rounded, c.rounded, 1e-9);
  }
}

// Guards: the sale's display totals of the worked line, kept as two-decimal figures.
TEST(PharmaTotals, SaleDisplayTotals) {
  const PharmaTotals t = PharmaLineTotals(PharmaBill::Sale, {workedLine()});
  EXPECT_DOUBLE_EQ(t.netSales, 120);
  EXPECT_DOUBLE_EQ(t.discount, 17.79);
  EXPECT_DOUBLE_EQ(t.surcharge, 1.2);
  EXPECT_DOUBLE_EQ(t.taxable(), 103.41);
  EXPECT_DOUBLE_EQ(t.vat(), 4.14);
}

// Guards: charges sign and placing; a before-tax charge counts on the purchase only, where the
// sale and debit note refuse one; the rounded amount takes halves to even.
TEST(PharmaTotals, ChargesAndRounding) {
  const ChargeSums s = PharmaChargeTotals({{10, false, true}, {25, true, true}, {5, true, false}});
  EXPECT_DOUBLE_EQ(s.afterTax, 15);
  EXPECT_DOUBLE_EQ(s.beforeTax, 5);
  EXPECT_DOUBLE_EQ(PharmaBillTotal(100, s, 4, false, false).bill, 119);
  EXPECT_DOUBLE_EQ(PharmaBillTotal(100, s, 4, false, true).bill, 124);
  EXPECT_DOUBLE_EQ(PharmaBillTotal(1234.5, {}, 0, true, true).rounded, 1234);
  EXPECT_DOUBLE_EQ(PharmaBillTotal(1235.5, {}, 0, true, true).rounded, 1236);
  EXPECT_FALSE(AcceptsCharge(PharmaBill::Sale, false));
  EXPECT_FALSE(AcceptsCharge(PharmaBill::DebitNote, false));
  EXPECT_TRUE(AcceptsCharge(PharmaBill::Sale, true));
  EXPECT_TRUE(AcceptsCharge(PharmaBill::Purchase, false));
}

// Guards: the purchase discount is taken off the cost net of excise; the credit note's tax is
// its account's rate on the taxable amount.
TEST(PharmaTotals, PurchaseRateAndAccountTax) {
  EXPECT_DOUBLE_EQ(PurchaseLineRate(100, 20, 10), 92.00);
  EXPECT_DOUBLE_EQ(PurchaseLineRate(100, 0, 0), 100);
  EXPECT_DOUBLE_EQ(AccountRateTax(200, 12.5), 25);
}

}  // namespace
