// The pharmacy purchase and credit note; see pharmapurchase.h.
#include "pharmacy/core/pharmapurchase.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/core/invoiceposting.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/core/purchaseinvoice.h"
#include "pharmacy/core/batchstock.h"

namespace pharmacy {

// Starts from the shared purchase kind and only stops the shared save from writing stock lines.
// WriteBatchLines writes them instead, with their batch columns.
InvoiceKind PurchaseVoucherKind() {
  InvoiceKind kind = PurchaseKind();
  // The stock lines carry batch columns: this voucher writes them itself.
  kind.stockLines = false;
  return kind;
}

// Built on the pharmacy purchase kind, so it also leaves stock lines to WriteBatchLines. It
// changes the voucher type and sets onlyVatIsLocal, which WritePharmaRows reads to decide local
// VAT.
InvoiceKind CreditNoteKind() {
  InvoiceKind kind = PurchaseVoucherKind();
  kind.vtype = kCreditType;
  kind.onlyVatIsLocal = true;
  return kind;
}

// Only this workstation's scratch rows (partname = gMachine) of `trnno` are read, in srno order.
// The inner join drops lines whose product is gone. Null figures read as 0 and a null type as "".
std::vector<PharmaLine> PurchaseLines(long long trnno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select ifnull(t.qty, 0) as qty, ifnull(t.rate, 0) as rate, ifnull(t.fsch, 0) as fsch, "
                     "ifnull(t.free, 0) as free, ifnull(t.freeon, 0) as freeon, ifnull(p.stax, 0) as stax, "
                     "ifnull(p.prodtype, '') as prodtype from tempprod t inner join Products p on t.prodid = p.prodid "
                     "where t.trnno = ? and t.partname = ? order by t.srno"),
      {trnno, gMachine});
  std::vector<PharmaLine> lines;
  for (int r = 0; r < rs.recordCount(); ++r) {
    PharmaLine l;
    l.qty = rs.at(r, "qty").toDouble();
    l.rate = rs.at(r, "rate").toDouble();
    l.schemeQty = rs.at(r, "fsch").toDouble();
    l.free = rs.at(r, "free").toDouble();
    l.freeOn = rs.at(r, "freeon").toDouble();
    l.vatPercent = rs.at(r, "stax").toDouble();
    l.prodType = rs.at(r, "prodtype").toString();
    lines.push_back(l);
  }
  return lines;
}

PurchaseFigures ComputePurchaseFigures(const std::vector<PharmaLine>& lines, const ChargeSums& charges,
                                       bool roundOff, const double* typedTax) {
  PurchaseFigures f;
  f.buckets = PharmaLineTotals(PharmaBill::Purchase, lines);
  // A typed tax replaces the buckets' VAT. For example, with bucket VAT 12.50 and a typed 13, the
  // totals take 13; a null pointer keeps 12.50.
  f.totals = InvoiceTotalsWithTax(f.buckets.taxable(), charges, typedTax ? *typedTax : f.buckets.vat(), roundOff);
  return f;
}

bool CreditNoteAtAccountRate(bool newNote, double taxable, double loadedTaxable, const QString& account,
                             const QString& loadedAccount) {
  // The taxable difference is rounded to 2 places, so 1000.004 against a loaded 1000.00 counts as
  // unchanged. The account comparison ignores case, so "vat" matches "VAT".
  return newNote || Round(taxable - loadedTaxable, 2) != 0 ||
         account.compare(loadedAccount, Qt::CaseInsensitive) != 0;
}

double NetRate(double rate, double spread, double purchaseAmount) {
  // Guards the division. Example: rate 10, spread 900, purchase 1000 gives 10 × 900 / 1000 = 9,
  // passed through AsShown; a purchase of 0 gives 0.
  return purchaseAmount == 0 ? 0 : AsShown(rate * spread / purchaseAmount);
}

void WriteReceivingLine(long long rowid, const ReceivingLine& l) {
  // The line's product tax is written to both `stax` and `mqty`. WriteBatchLines later copies
  // `mqty` into the stock line's `qty_2`.
  gDb->exsql(QStringLiteral("update tempprod set chno = ?, mtpt = ?, costpr = ?, eduty = ?, salepr = ?, cessper = ?, "
                            "cessval = ?, sqty = ?, free = ?, freeon = ?, fsch = ?, stax = ?, mqty = ?, prodtype = ? "
                            "where rowid = ?"),
             {l.batch, l.expiry, l.costPrice, l.excise, l.salePrice, l.wholesale, l.freeQty, l.mrp, l.free, l.freeOn,
              l.scheme, l.productTax, l.productTax, l.productType, rowid});
}

ReceivingLine ReadReceivingLine(long long rowid) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select ifnull(chno, '') as chno, ifnull(mtpt, '') as mtpt, costpr, eduty, salepr, cessper, "
                     "cessval, sqty, free, freeon, fsch, stax, ifnull(prodtype, '') as prodtype from tempprod "
                     "where rowid = ?"),
      {rowid});
  ReceivingLine l;
  // With no such scratch row, a default line (empty texts, zero figures) comes back.
  if (rs.empty()) return l;
  // Numeric columns carry no ifnull here. A null reads as an empty value, which converts to 0.
  const auto n = [&](const char* c) { return rs.value(c).toDouble(); };
  l.batch = rs.text("chno");
  l.expiry = rs.text("mtpt");
  l.costPrice = n("costpr");
  l.excise = n("eduty");
  l.salePrice = n("salepr");
  l.wholesale = n("cessper");
  l.freeQty = n("cessval");
  l.mrp = n("sqty");
  l.free = n("free");
  l.freeOn = n("freeon");
  l.scheme = n("fsch");
  l.productTax = n("stax");
  l.productType = rs.text("prodtype");
  return l;
}

ProductPrices ReadProductPrices(const QString& prodid) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select Pr, Price, wsp, mrp, excise, pdis, free, freeon, surch, stax, "
                     "ifnull(prodtype, '') as prodtype from Products where prodid = ?"),
      {prodid});
  ProductPrices p;
  // An unknown product proposes all zeros and an empty type.
  if (rs.empty()) return p;
  const auto n = [&](const char* c) { return rs.value(c).toDouble(); };
  p.cost = n("Pr");
  p.sale = n("Price");
  p.wholesale = n("wsp");
  p.mrp = n("mrp");
  p.excise = n("excise");
  p.purchaseDisc = n("pdis");
  p.free = n("free");
  p.freeOn = n("freeon");
  p.surcharge = n("surch");
  p.vat = n("stax");
  p.type = rs.text("prodtype");
  return p;
}

namespace {

// The stock lines in one statement, each with its batch columns and its net cost.
void WriteBatchLines(const InvoiceDocument& doc, long long vno, double spread) {
  // `netSales` is the purchase amount, the divisor of each line's net rate.
  const double purchase = doc.totals.netSales;
  // A single insert…select copies every scratch line. Lines not taken over from a challan (VnoCh
  // 0) get the receipt date, or the voucher date when no valid receipt date is set. Taken-over
  // lines keep their own date. The net rate mirrors NetRate in SQL, formatted to 2 places. The
  // bound values follow the placeholders' order: date, vno, IssRec, then purchase, spread,
  // purchase for the net rate.
  gDb->exsql(QStringLiteral(
                 "insert into invstk (srno, prodid, qty, rate, disc, trndate, vno, IssRec, netrate, VnoCh, "
                 "batchno, expdate, costpr, eduty, salepr, wsalepr, freeqty, mrp, fsch, packid, ProdDesc, "
                 "qty_2, rateper) "
                 "select srno, prodid, qty, rate, disc, case when ifnull(VnoCh, 0) = 0 then ? else Trndate end, "
                 "?, ?, case when ? = 0 then 0 else fmt(rate * ? / ?, '0.00') end, ifnull(VnoCh, 0), chno, mtpt, "
                 "ifnull(costpr, 0), ifnull(eduty, 0), ifnull(salepr, 0), ifnull(cessper, 0), ifnull(cessval, 0), "
                 "ifnull(sqty, 0), ifnull(fsch, 0), packid, ifnull(ProdDesc, ''), ifnull(mqty, 0), ifnull(taxrate, 0) "
                 "from tempprod where trnno = ? and partname = ? order by srno"),
             {doc.recDate.isValid() ? doc.recDate : doc.trnDate, vno, doc.kind.issRec, purchase, spread, purchase,
              doc.trnno, gMachine});
}

// The purchase's prices become the product's; a product on several lines keeps the last.
void UpdateProductPrices(long long trnno) {
  // Reads the lines in srno order and updates the product once per line, so a product on several
  // lines ends with the last line's figures.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select prodid, ifnull(costpr, 0) as costpr, ifnull(salepr, 0) as salepr, "
                     "ifnull(cessper, 0) as wsp, ifnull(sqty, 0) as mrp, ifnull(eduty, 0) as eduty, "
                     "ifnull(disc, 0) as disc, ifnull(free, 0) as free, ifnull(freeon, 0) as freeon "
                     "from tempprod where trnno = ? and partname = ? order by srno"),
      {trnno, gMachine});
  // Stops at the first failed update. The line's discount becomes the product's purchase discount
  // (pdis).
  for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r)
    gDb->exsql(QStringLiteral("update Products set pr = ?, price = ?, wsp = ?, mrp = ?, excise = ?, pdis = ?, "
                              "free = ?, freeon = ? where prodid = ?"),
               {rs.at(r, "costpr"), rs.at(r, "salepr"), rs.at(r, "wsp"), rs.at(r, "mrp"), rs.at(r, "eduty"),
                rs.at(r, "disc"), rs.at(r, "free"), rs.at(r, "freeon"), rs.at(r, "prodid")});
}

void WritePharmaRows(const PharmaPurchase& p, long long vno) {
  const InvoiceDocument& doc = p.doc;
  const PharmaTotals& b = p.buckets;
  // The VAT buckets go onto the salepur row the shared save has just written for `vno`.
  gDb->exsql(QStringLiteral("update salepur set Vat4 = ?, VatTax4 = ?, Vat125 = ?, Vattax125 = ?, Vatfree = ? "
                            "where vno = ?"),
             {b.vat4, b.vatTax4, b.vat125, b.vatTax125, b.vatFree, vno});
  if (gErrFlag) return;
  const QString taxAccount = TaxAccountOf(doc.salesAccount);
  // A credit note counts only "VAT" (any case) as local VAT. A purchase asks IsLocalVat.
  const bool localVat = doc.kind.onlyVatIsLocal ? taxAccount.compare(QLatin1String("VAT"), Qt::CaseInsensitive) == 0
                                                : IsLocalVat(taxAccount);
  const InvoiceTotals& t = doc.totals;
  // The spread is the taxable amount under local VAT. Otherwise it is the bill less the charges
  // after tax: bill 1180 with 30 after tax gives 1150.
  WriteBatchLines(doc, vno, localVat ? t.taxable : AsShown(t.bill - t.chargesAfter));
  // The batch receipt is posted only after the stock lines are written without error.
  if (!gErrFlag) PostBatchReceipt(static_cast<int>(doc.trnno));
  // Product prices change only when the screen asked for it.
  if (!gErrFlag && p.updatePrices) UpdateProductPrices(doc.trnno);
}

}  // namespace

long long SavePharmaPurchase(const PharmaPurchase& purchase) {
  // Works on a copy of the document so the hooks can be attached without changing the caller's.
  InvoiceDocument doc = purchase.doc;
  // On a modification, the old voucher's receipts leave their batches before it is replaced.
  doc.beforeReplace = [](long long oldVno) { ReverseBatchReceipt(oldVno); };
  // Captures `purchase` by reference. This is valid because SaveInvoice runs the hook before this
  // function returns.
  doc.afterRows = [&purchase](long long vno) { WritePharmaRows(purchase, vno); };
  return SaveInvoice(doc);
}

void LoadPharmaPurchase(long long vno, long long trnno) {
  // The shared reload fills the scratch lines and charges first. The batch columns are then laid
  // over them.
  LoadPurchaseRows(vno, trnno);
  if (gErrFlag) return;
  // Batch columns are matched to invstk by line number (srno). A scratch line with no matching
  // stock line gets nulls in these columns.
  gDb->exsql(QStringLiteral(
                 "update tempprod set (chno, mtpt, costpr, eduty, salepr, cessper, cessval, sqty, fsch) = "
                 "(select i.batchno, i.expdate, i.costpr, i.eduty, i.salepr, i.wsalepr, i.freeqty, i.mrp, i.fsch "
                 "from invstk i where i.vno = ? and i.srno = tempprod.srno) where trnno = ? and partname = ?"),
             {vno, trnno, gMachine});
  // The line's amount is its rate times its quantity (the discount is inside the rate); the
  // scheme, VAT and type are the product's as they are now.
  if (!gErrFlag)
    gDb->exsql(QStringLiteral(
                   "update tempprod set Total = vbround(ifnull(rate, 0) * ifnull(qty, 0), 2), "
                   "(free, freeon, stax, prodtype) = (select ifnull(p.free, 0), ifnull(p.freeon, 0), "
                   "ifnull(p.stax, 0), p.prodtype from Products p where p.prodid = tempprod.prodid) "
                   "where trnno = ? and partname = ?"),
               {trnno, gMachine});
}

double StoredTaxable(long long vno) {
  // Reads the taxable amount stored in `salesamt` for the voucher.
  return gDb->scalar(QStringLiteral("select ifnull(salesamt, 0) from salepur where vno = ?"), {vno}).toDouble();
}

bool DeletePharmaPurchase(long long vno) {
  // The shared deletion runs the hook so the voucher's receipts are taken out of their batches.
  return DeleteInvoice(vno, [](long long old) { ReverseBatchReceipt(old); });
}

}  // namespace pharmacy
