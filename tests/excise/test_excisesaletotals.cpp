// The excise sale's totals by edition, without a screen: the whole-rupee excise figure, the
// bill-level duty of GARNOX, whether the excise is taxed, the whole-rupee tax of TRESK, and
// the charges before and after tax.
#include <gtest/gtest.h>

#include "data/globals.h"
#include "excise/core/excisesaletotals.h"
#include "testenv.h"

using namespace excise;

// Each edition must work its excise figure and its taxable amount, tax and bill by its own
// rule: a wrong edition rule taxes duty that is not billed, or bills duty that is not taxed.
TEST(ExciseSaleTotals, EditionsWorkExciseTaxAndBill) {
  struct Case {
    const char* what;
    ExciseEdition edition;
    ExciseLineSums lines;
    double dutyPercent, cessPercent, taxPercent;
    ChargeSums charges;
    bool roundOff;
    double excise, wholeCess, taxable, tax, bill, rounded;
  };
  const Case cases[] = {
      {"each part cut to whole rupees", ExciseEdition::Standard, {100, 10.60, 0.21, 0.11}, 0, 0, 0, {}, false,
       10, 0, 100, 0, 100, 0},
      {"standard: excise neither taxed nor billed", ExciseEdition::Standard, {1000, 155, 3.2, 1.6}, 0, 0, 4, {},
       false, 159, 3, 1000, 40, 1040, 0},
      {"YQ as standard", ExciseEdition::Yq, {1000, 155, 3.2, 1.6}, 0, 0, 4, {}, false, 159, 3, 1000, 40, 1040, 0},
      {"TRESK: excise taxed, tax to whole rupees", ExciseEdition::Tresk, {1000, 156, 3, 1}, 0, 0, 4, {}, false,
       160, 3, 1160, 46, 1206, 0},
      {"GARNOX: duty on the bill", ExciseEdition::Garnox, {1000, 99, 99, 99}, 16, 2, 0, {}, false, 164.80, 99,
       1164.80, 0, 1164.80, 0},
      {"QAV: no H.E. cess, never taxed", ExciseEdition::Qav, {500, 30.999, 0, 7}, 0, 0, 4, {}, false, 30, 0, 500,
       20, 520, 0},
      {"less before tax lowers the taxable", ExciseEdition::Standard, {1000, 0, 0, 0}, 0, 0, 4, {-100, 0}, false,
       0, 0, 900, 36, 936, 0},
      {"less after tax lowers the bill", ExciseEdition::Tresk, {1000, 10, 0, 0}, 0, 0, 4, {0, -50}, false, 10, 0,
       1010, 40, 1000, 0},
      {"charges without lines still bill", ExciseEdition::Standard, {0, 0, 0, 0}, 0, 0, 4, {0, 25}, false, 0, 0, 0,
       0, 25, 0},
      {"round off", ExciseEdition::Standard, {1000.40, 0, 0, 0}, 0, 0, 4, {}, true, 0, 0, 1000.40, 40.02, 1040.42,
       1040},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ExciseSaleTotals rules(c.edition);
    const ExciseFigures f = rules.excise(c.lines, c.dutyPercent, c.cessPercent);
    EXPECT_DOUBLE_EQ(f.excise, c.excise);
    EXPECT_DOUBLE_EQ(f.wholeCess, c.wholeCess);
    const InvoiceTotals t = rules.totals(c.lines.net, f.excise, c.charges, c.taxPercent, c.roundOff);
    EXPECT_DOUBLE_EQ(t.netSales, c.lines.net) << "net sales stays the lines' sum";
    EXPECT_DOUBLE_EQ(t.taxable, c.taxable);
    EXPECT_DOUBLE_EQ(t.tax, c.tax);
    EXPECT_DOUBLE_EQ(t.bill, c.bill);
    EXPECT_DOUBLE_EQ(t.rounded, c.rounded);
  }
  const BillDuty garnox = ExciseSaleTotals(ExciseEdition::Garnox).excise({1000, 0, 0, 0}, 16, 2).bill;
  EXPECT_DOUBLE_EQ(garnox.duty, 160);
  EXPECT_DOUBLE_EQ(garnox.cess, 3.20);
  EXPECT_DOUBLE_EQ(garnox.heCess, 1.60);
}

// A tax typed over the proposal must stay as typed (TRESK does not round it again) and make
// the bill; the edition's rule for the taxable amount still holds.
TEST(ExciseSaleTotals, TypedTaxMakesTheBill) {
  const ChargeSums charges{0, 10};
  const InvoiceTotals std = ExciseSaleTotals(ExciseEdition::Standard).withTax(1000, 160, charges, 46.40, false);
  EXPECT_DOUBLE_EQ(std.taxable, 1000);
  EXPECT_DOUBLE_EQ(std.bill, 1056.40);
  const InvoiceTotals tresk = ExciseSaleTotals(ExciseEdition::Tresk).withTax(1000, 160, charges, 46.40, true);
  EXPECT_DOUBLE_EQ(tresk.taxable, 1160);
  EXPECT_DOUBLE_EQ(tresk.tax, 46.40);
  EXPECT_DOUBLE_EQ(tresk.bill, 1216.40);
  EXPECT_DOUBLE_EQ(tresk.rounded, 1216);
}

// The edition in force must pick its rules: a build of one edition must not total by another's.
TEST(ExciseSaleTotals, EditionInForce) {
  const QString was = gEdition;
  struct Case {
    const char* code;
    ExciseEdition edition;
  };
  const Case cases[] = {{"STD", ExciseEdition::Standard},
                        {"TRESK", ExciseEdition::Tresk},
                        {"GARNOX", ExciseEdition::Garnox},
                        {"YQ", ExciseEdition::Yq},
                        {"QAV", ExciseEdition::Qav}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    gEdition = QString::fromLatin1(c.code);
    EXPECT_EQ(CurrentExciseEdition(), c.edition);
  }
  gEdition = was;
}
