// The invoice calculator and the posting table, without widgets or a database.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "data/values.h"
#include "voucherkit/core/invoicecalc.h"
#include "invoicing/core/invoiceposting.h"
#include "testenv.h"

namespace {
ChargeLine Charge(const QString& accid, double amt, const QString& type, const QString& atbt) {
  return {accid, accid, amt, type, atbt, 0};
}
}  // namespace

// A line amount rounded the wrong way (away from zero, or before dividing by 40/100) shifts
// every total after it.
TEST(InvoiceCalc, LineAmountsRoundHalfToEven) {
  struct Case {
    double qty, rate, disc;
    int per;
    double amount;
  } cases[] = {
      {1, 0.125, 0, 0, 0.12},   // a half cent goes to the even cent
      {1, 2.675, 0, 0, 2.68},   // 2.675 is a half to a user, though not in binary
      {3, 10, 12.5, 0, 26.25},  // discount
      {10, 400, 0, 1, 100.00},  // "Rate Per" 40
      {25, 10.02, 0, 2, 2.50},  // "Rate Per" 100: 250.50 / 100 = 2.505 -> 2.50
      {7, 3, 0, 2, 0.21},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(LineAmount(c.qty, c.rate, c.disc, c.per), c.amount) << c.qty << " x " << c.rate;
}

// A percentage charge rounded away from zero, or charges counted on the wrong side of tax.
TEST(InvoiceCalc, ChargesSplitBeforeAndAfterTax) {
  EXPECT_DOUBLE_EQ(PercentCharge(101, 0.5), 0.50);
  EXPECT_DOUBLE_EQ(PercentCharge(1000, 2.5), 25.00);
  const ChargeSums sums = SumCharges({Charge("FRT", 50, "Add", "After Tax"),
                                      Charge("REB", 20, "Less", "After Tax"),
                                      Charge("DIS", 30, "Less", "Before Tax"),
                                      Charge("PKG", 12.5, "Add", "Before Tax"),
                                      Charge("ODD", 5, "Add", "")});  // no choice counts as before
  EXPECT_DOUBLE_EQ(sums.afterTax, 30);
  EXPECT_DOUBLE_EQ(sums.beforeTax, -12.5);
}

// Totals panel: each figure is used as shown, the tax's half cent rounds away from zero as
// the display does, and the rounded bill rounds half to even to whole units.
TEST(InvoiceCalc, TotalsTable) {
  struct Case {
    const char* name;
    double net, before, after, rate;
    bool round;
    double taxable, tax, bill, rounded;
  } cases[] = {
      {"taxed bill with a discount", 1000, -50, 10, 12.5, true, 950, 118.75, 1078.75, 1079},
      {"tax ending in a half cent", 10.12, 0, 0, 12.5, false, 10.12, 1.27, 11.39, 0},
      {"bill rounds down", 100.40, 0, 0, 0, true, 100.40, 0, 100.40, 100},
      {"bill rounds up", 100.60, 0, 0, 0, true, 100.60, 0, 100.60, 101},
      {"half rounds to even down", 100.50, 0, 0, 0, true, 100.50, 0, 100.50, 100},
      {"half rounds to even up", 101.50, 0, 0, 0, true, 101.50, 0, 101.50, 102},
      {"charges added before and taken after", 200, 25, -15, 4, false, 225, 9, 219, 0},
      {"no lines", 0, 0, 0, 12.5, true, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const InvoiceTotals t = ComputeInvoiceTotals(c.net, {c.before, c.after}, c.rate, c.round);
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(t.taxable, c.taxable);
    EXPECT_DOUBLE_EQ(t.tax, c.tax);
    EXPECT_DOUBLE_EQ(t.bill, c.bill);
    EXPECT_DOUBLE_EQ(t.partyAmount(), c.round ? c.rounded : c.bill);
    EXPECT_DOUBLE_EQ(t.roundOffDiff(), c.round ? Round(c.rounded - c.bill, 2) : 0);
  }
}

// A tax typed over the proposal must carry into the bill; item-wise tax sums each line's rate.
TEST(InvoiceCalc, TypedAndItemWiseTax) {
  const InvoiceTotals typed = InvoiceTotalsWithTax(1000, {0, 10}, 100.004, true);
  EXPECT_DOUBLE_EQ(typed.tax, 100.00);
  EXPECT_DOUBLE_EQ(typed.bill, 1110.00);
  EXPECT_DOUBLE_EQ(ItemWiseTax({{100, 12.5}, {200, 4}, {50, 0}}), 20.5);
}

namespace {
struct Expected {
  int srno;
  const char* accid;
  double amount;
};

InvoicePostingInput Plain(double net, double before, double after, double rate, bool round,
                          std::vector<ChargeLine> charges = {}, int sign = 1) {
  InvoicePostingInput in;
  in.sign = sign;
  in.party = QStringLiteral("PARTY");
  in.salesAccount = QStringLiteral("SAL001");
  in.taxAccount = QStringLiteral("VAT001");
  in.totals = ComputeInvoiceTotals(net, {before, after}, rate, round);
  in.charges = std::move(charges);
  return in;
}
}  // namespace

// Ledger lines on the wrong line number, with the wrong sign, or not balancing.
TEST(InvoicePosting, PostingTable) {
  const std::vector<ChargeLine> afterCharges = {Charge("FRT", 50, "Add", "After Tax"),
                                                Charge("REB", 20, "Less", "After Tax"),
                                                Charge("DIS", 10, "Less", "Before Tax")};
  struct Case {
    const char* name;
    InvoicePostingInput input;
    std::vector<Expected> lines;
  } cases[] = {
      {"plain", Plain(1000, 0, 0, 12.5, false),
       {{1, "PARTY", 1125}, {2, "SAL001", -1000}, {3, "VAT001", -125}}},
      {"after-tax charges", Plain(1000, -10, 30, 12.5, false, afterCharges),
       {{1, "PARTY", 1143.75}, {2, "SAL001", -990}, {3, "VAT001", -123.75}, {8, "FRT", -50},
        {9, "REB", 20}}},
      {"rounding down", Plain(100.40, 0, 0, 0, true),
       {{1, "PARTY", 100}, {2, "SAL001", -100.40}, {8, "RNDOFF", 0.40}}},
      {"rounding up", Plain(100.60, 0, 0, 0, true),
       {{1, "PARTY", 101}, {2, "SAL001", -100.60}, {8, "RNDOFF", -0.40}}},
      {"purchase side, rounding up", Plain(100.60, 0, 0, 0, true, {}, -1),
       {{1, "PARTY", -101}, {2, "SAL001", 100.60}, {8, "RNDOFF", 0.40}}},
      {"credit with charges and rounding", Plain(1000, -10, 30, 12.5, true, afterCharges, -1),
       {{1, "PARTY", -1144}, {2, "SAL001", 990}, {3, "VAT001", 123.75}, {8, "FRT", 50},
        {9, "REB", -20}, {10, "RNDOFF", 0.25}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rows = BuildInvoicePosting(c.input);
    ASSERT_TRUE(rows.has_value());
    std::vector<std::tuple<int, QString, double>> got;
    double sum = 0;
    for (size_t i = 0; i < rows->size(); ++i) {
      const LedgerRow& r = (*rows)[i];
      if (r.amount == 0) continue;
      got.emplace_back(int(i) + 1, r.accid, r.amount);
      EXPECT_EQ(r.otherCharge, r.accid == "FRT" || r.accid == "REB") << r.accid.toStdString();
      if (r.otherCharge) EXPECT_EQ(r.atBt, "A");
      sum += r.amount;
    }
    ASSERT_EQ(got.size(), c.lines.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(std::get<0>(got[i]), c.lines[i].srno) << c.lines[i].accid;
      EXPECT_EQ(std::get<1>(got[i]), QString::fromLatin1(c.lines[i].accid));
      EXPECT_NEAR(std::get<2>(got[i]), c.lines[i].amount, 1e-9) << c.lines[i].accid;
    }
    EXPECT_NEAR(sum, 0, 1e-9) << "debits must equal credits";
  }
}

// A taxed bill posted without a tax account, or a line without a tax code, would leave the
// tax on no account.
TEST(InvoicePosting, RefusesTaxWithoutAccount) {
  InvoicePostingInput taxed = Plain(1000, 0, 0, 12.5, false);
  taxed.taxAccount.clear();
  EXPECT_FALSE(BuildInvoicePosting(taxed).has_value());
  EXPECT_TRUE(BuildInvoicePosting(taxed, false).has_value());  // purchase side does not check

  InvoicePostingInput taxFree = Plain(1000, 0, 0, 0, false);
  taxFree.taxAccount.clear();
  const auto rows = BuildInvoicePosting(taxFree);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(std::count_if(rows->begin(), rows->end(), [](const LedgerRow& r) { return r.amount != 0; }), 2);
}

// Item-wise tax posts one sales line per tax code ahead of the tax line; a blank code refuses.
TEST(InvoicePosting, ItemWiseCodes) {
  InvoicePostingInput in;
  in.party = QStringLiteral("PARTY");
  in.taxAccount = QStringLiteral("VAT001");
  in.itemWise = true;
  in.codeTotals = {{QStringLiteral("SAL001"), 100}, {QStringLiteral("SAL002"), 200}};
  in.totals = InvoiceTotalsWithTax(300, {}, 20.5, false);
  const auto rows = BuildInvoicePosting(in);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[1].accid, "SAL001");
  EXPECT_EQ((*rows)[2].accid, "SAL002");
  EXPECT_EQ((*rows)[3].accid, "VAT001");
  EXPECT_DOUBLE_EQ((*rows)[3].amount, -20.5);
  in.codeTotals.push_back({QString(), 5});
  EXPECT_FALSE(BuildInvoicePosting(in).has_value());
}
