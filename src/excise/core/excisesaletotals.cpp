// The excise sale's totals by edition; see excisesaletotals.h.
#include "excise/core/excisesaletotals.h"

#include <cmath>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace excise {

// Checks the edition traits in a fixed order, and the first one set wins. A setup with both
// lineModelSerial and garnox set therefore counts as QAV, and a setup with none of the four counts
// as Standard.
ExciseEdition CurrentExciseEdition() {
  const EditionTraits& t = Traits();
  if (t.lineModelSerial) return ExciseEdition::Qav;
  if (t.garnox) return ExciseEdition::Garnox;
  if (t.tresk) return ExciseEdition::Tresk;
  if (t.yq) return ExciseEdition::Yq;
  return ExciseEdition::Standard;
}

// Sums only this workstation's scratch rows of `trnno`. The ifnull wrappers give zeros for a bill
// with no lines, so callers never see a null sum.
ExciseLineSums SumExciseLines(long long trnno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select ifnull(sum(Total), 0) as net, ifnull(sum(tduty), 0) as duty, "
                     "ifnull(sum(cessval), 0) as cess, ifnull(sum(HECess), 0) as hecess "
                     "from tempprod where trnno = ? and partname = ?"),
      {trnno, gMachine});
  return {rs.number("net"), rs.number("duty"), rs.number("cess"), rs.number("hecess")};
}

namespace {
// Whole rupees of a sum; a sum a hair below a whole rupee through binary sums counts as it.
double WholeRupees(double value) { return std::floor(Round(value, 6)); }
}  // namespace

// The whole cess is filled in on both paths. GARNOX ignores the lines' duty entirely: with a net
// of 1000, duty at 10 % and cess at 2 %, the duty is 100.00, the cess 2.00 and the H.E. cess a
// fixed 1 % of the duty, 1.00, giving an excise of 103.
ExciseFigures ExciseSaleTotals::excise(const ExciseLineSums& lines, double dutyPercent, double cessPercent) const {
  ExciseFigures f;
  f.wholeCess = WholeRupees(lines.cess);
  if (billDuty()) {
    const double net = AsShown(lines.net);
    f.bill.duty = Round(net * dutyPercent * 0.01, 2);
    f.bill.cess = Round(f.bill.duty * cessPercent * 0.01, 2);
    f.bill.heCess = Round(f.bill.duty * 0.01, 2);
    f.excise = AsShown(f.bill.duty + f.bill.cess + f.bill.heCess);
    return f;
  }
  // Each sum is cut to whole rupees separately before adding. Duty 100.7, cess 2.9 and H.E. cess
  // 1.4 give 100 + 2 + 1 = 103, not Int(105.0). QAV adds no H.E. cess.
  f.excise = WholeRupees(lines.duty) + f.wholeCess + (heCess() ? WholeRupees(lines.heCess) : 0.0);
  return f;
}

InvoiceTotals ExciseSaleTotals::totals(double net, double excise, const ChargeSums& charges, double taxPercent,
                                       bool roundOff) const {
  // The tax falls on the goods (with the excise only in TRESK and GARNOX) plus the charges before
  // tax. TRESK then rounds it to 0 decimals.
  const double goods = AsShown(net) + (exciseTaxed() ? AsShown(excise) : 0.0);
  const double taxable = AsShown(goods + AsShown(charges.beforeTax));
  double tax = taxable * taxPercent * 0.01;
  if (wholeRupeeTax()) tax = Round(tax, 0);
  return withTax(net, excise, charges, tax, roundOff);
}

InvoiceTotals ExciseSaleTotals::withTax(double net, double excise, const ChargeSums& charges, double tax,
                                        bool roundOff) const {
  // The goods figure is rebuilt here so that a typed-over tax meets the same taxable rule as
  // totals().
  const double goods = AsShown(net) + (exciseTaxed() ? AsShown(excise) : 0.0);
  InvoiceTotals t = InvoiceTotalsWithTax(goods, charges, tax, roundOff);
  // Net sales is overwritten with the shown line net, so it leaves out the excise even where the
  // excise was folded into the goods.
  t.netSales = AsShown(net);
  return t;
}

}  // namespace excise
