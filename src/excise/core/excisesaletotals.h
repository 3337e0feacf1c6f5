// The running totals of an excise sale (and of the other excise bills that follow its rules),
// edition by edition, as one rules object instead of conditions spread through the screens.
//
//   edition   excise figure ("Excise")                      taxable amount               tax
//   standard  Int(duty) + Int(cess) + Int(H.E. cess)        net + charges before tax     at the account's %
//   YQ        as standard                                   as standard                  as standard
//   TRESK     as standard                                   net + excise + charges b.t.  rounded to whole rupees
//   GARNOX    the bill's duty % of net, cess % of that      net + excise + charges b.t.  as standard
//             duty and 1 % H.E. cess, each to 2 decimals
//   QAV       Int(duty) + Int(cess) (no H.E. cess)          as standard                  as standard
//
// Int cuts each sum down to whole rupees before they are added. The bill is taxable + charges
// after tax + tax; the rounded bill rounds to whole units when "Round Off" is ticked. "Net
// sales" stays the sum of the line amounts in every edition. No widget.
//
//   const ExciseSaleTotals rules = ExciseSaleTotals::ForEdition();
//   ExciseFigures fig = rules.excise(SumExciseLines(trnno), dutyPercent, cessPercent);
//   InvoiceTotals t = rules.totals(net, fig.excise, charges, AccountTaxRate(account), roundOff);
#pragma once

#include "voucherkit/core/invoicecalc.h"

namespace excise {

enum class ExciseEdition { Standard, Yq, Tresk, Garnox, Qav };
// The edition in force, as far as the excise bills tell editions apart.
ExciseEdition CurrentExciseEdition();

// The sums over a bill's scratch lines: amounts, duty, cess, H.E. cess.
struct ExciseLineSums {
  double net = 0, duty = 0, cess = 0, heCess = 0;
};
ExciseLineSums SumExciseLines(long long trnno);

// Edition GARNOX's duty on the whole bill.
struct BillDuty {
  double duty = 0, cess = 0, heCess = 0;
};

// The excise figures of a bill.
struct ExciseFigures {
  double excise = 0;     // the "Excise" total
  double wholeCess = 0;  // the cess in whole rupees (kept for the print)
  BillDuty bill;         // GARNOX only
};

class ExciseSaleTotals {
 public:
  explicit ExciseSaleTotals(ExciseEdition edition) : edition_(edition) {}
  static ExciseSaleTotals ForEdition() { return ExciseSaleTotals(CurrentExciseEdition()); }

  ExciseEdition edition() const { return edition_; }
  // The excise takes part in the taxable amount and so in the bill.
  bool exciseTaxed() const { return edition_ == ExciseEdition::Tresk || edition_ == ExciseEdition::Garnox; }
  // The tax is rounded to whole rupees.
  bool wholeRupeeTax() const { return edition_ == ExciseEdition::Tresk; }
  // The duty is worked on the whole bill from its own percents, not drawn from stack entries.
  bool billDuty() const { return edition_ == ExciseEdition::Garnox; }
  // Lines carry an H.E. cess.
  bool heCess() const { return edition_ != ExciseEdition::Qav; }

  // The "Excise" figure of the lines; GARNOX works it from the net at the bill's percents.
  ExciseFigures excise(const ExciseLineSums& lines, double dutyPercent = 0, double cessPercent = 0) const;
  // The totals with the tax at the account's `taxPercent`.
  InvoiceTotals totals(double net, double excise, const ChargeSums& charges, double taxPercent, bool roundOff) const;
  // The totals with the tax as given (typed over the proposal).
  InvoiceTotals withTax(double net, double excise, const ChargeSums& charges, double tax, bool roundOff) const;

 private:
  ExciseEdition edition_;
};

}  // namespace excise
