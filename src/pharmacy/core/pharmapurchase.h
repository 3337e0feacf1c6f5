// The pharmacy purchase and the pharmacy credit note: the purchase invoice's save, reload and
// deletion with the pharmacy's lines. Each line carries its batch (number, expiry, prices,
// free quantity and scheme) and is received into the batch stock; the totals are summed per
// VAT bucket, and the purchase writes its last prices into the product. The credit note is
// the same voucher on the customer side: goods come back into their batches, the customer is
// credited and the product's prices stay. No widget.
//
// The screen's line columns in tempprod: chno batch, mtpt expiry, costpr cost price, eduty
// excise, salepr sale price (the batch's rate), cessper wholesale price, cessval free quantity
// received, sqty MRP, fsch scheme figure, free / freeon the product's scheme, stax / prodtype
// the product's VAT and type when the line was keyed.
#pragma once

#include <QString>
#include <vector>

#include "invoicing/core/invoicesave.h"
#include "pharmacy/core/pharmatotals.h"

namespace pharmacy {

inline const QString kCreditType = QStringLiteral("CREDIT");

// "PURC": goods received into their batches, the supplier credited, the tax in the cost
// outside local VAT ("VAT" or "VAT001"), a bill number unique among the supplier's purchases.
InvoiceKind PurchaseVoucherKind();
// "CREDIT": the purchase turned to the customer side; only "VAT" is local VAT; a bill number
// unique among the customer's credit notes.
InvoiceKind CreditNoteKind();

// The screen's lines (tempprod of `trnno`) whose product exists, with the product's VAT and
// type as they are now, as the purchase totals take them.
std::vector<PharmaLine> PurchaseLines(long long trnno);

// The purchase's figures: the buckets of its lines, then the totals panel with "Purchase
// Amt." the bucket sum and the tax the lines' VAT, or `typedTax` when the user typed one.
struct PurchaseFigures {
  PharmaTotals buckets;
  InvoiceTotals totals;
};
PurchaseFigures ComputePurchaseFigures(const std::vector<PharmaLine>& lines, const ChargeSums& charges,
                                       bool roundOff, const double* typedTax = nullptr);

// The credit note's tax rule: the tax is taken at the sales account's rate (st) on the
// taxable amount in new mode, or when the taxable amount or the account differs from the
// note as loaded; otherwise the tax the lines give stays.
bool CreditNoteAtAccountRate(bool newNote, double taxable, double loadedTaxable, const QString& account,
                             const QString& loadedAccount);

// What a receiving line keeps beyond the shared line columns, as its boxes show it.
struct ReceivingLine {
  QString batch, expiry;
  double costPrice = 0, excise = 0, salePrice = 0, wholesale = 0, freeQty = 0, mrp = 0;
  double free = 0, freeOn = 0, scheme = 0;  // the product's scheme, the line's scheme figure
  double productTax = 0;
  QString productType;
};
// Writes them onto scratch line `rowid`; reads them back (defaults when there is no such line).
void WriteReceivingLine(long long rowid, const ReceivingLine& line);
ReceivingLine ReadReceivingLine(long long rowid);

// The figures a product proposes to a receiving line: cost, sale, wholesale price, MRP,
// excise, purchase discount, scheme, surcharge, VAT (0 when not stored) and its type.
struct ProductPrices {
  double cost = 0, sale = 0, wholesale = 0, mrp = 0, excise = 0, purchaseDisc = 0;
  double free = 0, freeOn = 0, surcharge = 0, vat = 0;
  QString type;
};
ProductPrices ReadProductPrices(const QString& prodid);

// One purchase or credit note as its screen holds it.
struct PharmaPurchase {
  InvoiceDocument doc;    // kind: PurchaseVoucherKind() or CreditNoteKind(); totals as shown
  PharmaTotals buckets;   // stored with the bill
  bool updatePrices = true;  // the purchase's last prices become the product's; a note's never
};

// Saves in one transaction and returns the new voucher number (0: rolled back, nothing
// stored). A modification first takes the old voucher's receipts out of its batches, then
// replaces it. Rows: the shared invoice rows (salepur with the buckets, salestax, openf,
// purotchrg, ledger, series), the stock lines with their batch columns and net cost, the
// batch receipts and the product prices.
long long SavePharmaPurchase(const PharmaPurchase& purchase);

// The net cost of one unit of a stock line: rate x spread / purchase amount, 0 without a
// purchase amount. `spread` is the taxable amount under local VAT, else the bill less the
// charges after tax.
double NetRate(double rate, double spread, double purchaseAmount);

// Copies saved voucher `vno` into the scratch rows of `trnno`: its lines with their batch
// columns, amount rate x qty, the product's current scheme, VAT and type; its charges.
void LoadPharmaPurchase(long long vno, long long trnno);

// The taxable amount a saved voucher was stored with (0 when there is none).
double StoredTaxable(long long vno);

// Deletes the voucher in one transaction: its receipts leave their batches, lines taken over
// from challans go back, the voucher and its rows go. Refused while payments settle it.
// "Deleted" only after the commit; true when it was deleted.
bool DeletePharmaPurchase(long long vno);

}  // namespace pharmacy
