// The excise purchase invoice's save and reload; see excisepurchase.h.
#include "excise/core/excisepurchase.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "excise/core/purchasestacks.h"
#include "invoicing/core/purchaseinvoice.h"

namespace excise {

// The duty per unit is rounded to 4 decimals before it is multiplied by the quantity, so that
// rounding carries into the amounts. Rate 250, duty 16 %, qty 12 and cess 2 % give 40.0000 per
// unit, duty 480.00, cess 9.60 and H.E. cess 4.80.
LineDuty ComputeLineDuty(double assessableRate, double dutyPercent, double qty, double cessPercent) {
  LineDuty d;
  d.dutyUnit = Round(assessableRate * dutyPercent * 0.01, 4);
  d.eDuty = Round(d.dutyUnit * qty, 2);
  d.cess = Round(d.eDuty * cessPercent * 0.01, 2);
  d.heCess = Round(d.eDuty * 0.01, 2);
  return d;
}

// Purchase 10000 at 16 % gives duty 1600.00, and cess at 2 % of that gives 32.00.
VoucherDuty ComputeVoucherDuty(double purchaseAmount, double dutyPercent, double cessPercent) {
  VoucherDuty d;
  d.duty = Round(purchaseAmount * dutyPercent * 0.01, 2);
  d.cess = Round(d.duty * cessPercent * 0.01, 2);
  return d;
}

InvoiceTotals ExcisePurchaseTotals(double purchaseAmount, double excise, const ChargeSums& charges,
                                   bool inclDuty, double taxPercent, bool roundOff,
                                   std::optional<double> typedTax) {
  // The excise is added to the taxable goods only when the line amounts exclude it. For example,
  // 10000 exclusive plus 1632 excise gives 11632 before the charges.
  const double goods = AsShown(purchaseAmount) + (inclDuty ? 0.0 : AsShown(excise));
  // A typed tax replaces the percentage-based tax.
  InvoiceTotals t = typedTax ? InvoiceTotalsWithTax(goods, charges, *typedTax, roundOff)
                             : ComputeInvoiceTotals(goods, charges, taxPercent, roundOff);
  // netSales is set back to the lines' sum so the added excise never shows in the purchase amount.
  t.netSales = AsShown(purchaseAmount);
  return t;
}

InvoiceKind ExcisePurchaseKind() {
  InvoiceKind kind = PurchaseKind();
  kind.roundNetRate = true;
  // An excise bill keeps its invoice type as the excise sale does: -1, none chosen.
  kind.writesInvType = true;
  return kind;
}

namespace {
// The excise columns of the bill header and the receipt lines, then the stack entries.
void WriteExciseRows(const ExcisePurchase& p, long long vno) {
  const InvoiceDocument& doc = p.doc;
  // The bill's duty and cess are summed from this workstation's scratch lines of the transaction,
  // and 0 is stored when there are none.
  gDb->exsql(QStringLiteral(
                 "update salepur set ebill = 1, prepdt = ?, remdt = ?, inclduty = ?, "
                 "exciseduty = (select ifnull(sum(tduty), 0) from tempprod where trnno = ? and partname = ?), "
                 "cessamount = (select ifnull(sum(cessval), 0) from tempprod where trnno = ? and partname = ?) "
                 "where vno = ?"),
             {p.prepdt, p.remdt, p.inclDuty ? 1 : 0, doc.trnno, gMachine, doc.trnno, gMachine, vno});
  // Only the garnox edition stores the voucher-level duty frame.
  if (!gErrFlag && Traits().garnox)
    gDb->exsql(QStringLiteral("update salepur set BedPer = ?, CessPer = ?, BedVal = ?, CessVal = ?, HEVal = ? "
                              "where vno = ?"),
               {p.bedPer, p.cessPer, p.bedVal, p.cessVal, p.heVal, vno});
  // Each stored receipt line takes its duty, cess and H.E. cess from the scratch line with the
  // same srno.
  if (!gErrFlag)
    gDb->exsql(QStringLiteral(
                   "update invstk set (tduty, cessval, HECess) = (select t.tduty, t.cessval, t.HECess from tempprod t "
                   "where t.trnno = ? and t.partname = ? and t.srno = invstk.srno) where vno = ?"),
               {doc.trnno, gMachine, vno});
  if (gErrFlag) return;
  // The stack entries are written only when every earlier update succeeded. The flag passed is
  // whether the document's mode is anything other than "I".
  SavePurchaseStacks(doc.trnno, gMachine, vno, doc.mode != QLatin1String("I"), p.prepdt, p.remdt);
}
}  // namespace

long long SaveExcisePurchase(const ExcisePurchase& purchase) {
  InvoiceDocument doc = purchase.doc;
  doc.afterRows = [&purchase](long long vno) { WriteExciseRows(purchase, vno); };
  return SaveInvoice(doc);
}

// The order matters here: the purchase rows are copied first, then their duty columns are filled
// from the stored lines, and then the stack columns are loaded.
void LoadExcisePurchase(long long vno, long long trnno) {
  LoadPurchaseRows(vno, trnno);
  gDb->exsql(QStringLiteral(
                 "update tempprod set (tduty, cessval, HECess) = (select i.tduty, i.cessval, i.HECess from invstk i "
                 "where i.vno = ? and i.srno = tempprod.srno) where trnno = ? and partname = ?"),
             {vno, trnno, gMachine});
  if (!gErrFlag) LoadPurchaseStacks(trnno, gMachine, vno);
}

}  // namespace excise
