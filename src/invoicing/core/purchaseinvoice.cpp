// The purchase invoice's kind, challan import, reload and deletion; see purchaseinvoice.h.
#include "invoicing/core/purchaseinvoice.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/vouchers.h"
#include "invoicing/core/invoicereopen.h"

InvoiceKind PurchaseKind() {
  InvoiceKind kind;
  kind.vtype = kPurchaseType;
  kind.sign = -1;
  kind.issRec = QStringLiteral("R");
  kind.requireTaxAccount = false;
  kind.taxInCost = true;
  kind.roundNetRate = false;
  kind.firstChargeRow = 3;
  kind.duplicateOfParty = true;
  kind.checkCreditLimit = false;
  kind.writesInvType = false;
  kind.editionExtras = false;
  kind.partyCaption = QStringLiteral("Supplier");
  kind.accountCaption = QStringLiteral("Purchase A/C");
  return kind;
}

Recordset PurchaseChallans(const QString& supplier) {
  return gDb->openrset(
      QStringLiteral("select distinct masvoucher.billno, masvoucher.trndate, masvoucher.vno "
                     "from masvoucher inner join invstk on masvoucher.vno = invstk.vno "
                     "where masvoucher.accid = ? and masvoucher.vtype = 'PURCHAL' "
                     "order by masvoucher.trndate, masvoucher.vno"),
      {supplier});
}

void ImportPurchaseChallans(long long trnno, const std::vector<ChallanPick>& picks) {
  // The challan is taken by its voucher number: another supplier's challan of the same
  // number must not come over (its stock would be dropped by this purchase's save).
  for (const ChallanPick& pick : picks) {
    gDb->exsql(QStringLiteral(
                   "insert into tempprod (prodid, product, qty, rate, total, VnoCh, srno, trnno, "
                   "partname, trndate, disc, taxrate, ProdDesc) "
                   "select products.prodid, products.prodname, invstk.qty, invstk.rate, "
                   "invstk.qty * invstk.rate, invstk.vno, ?, ?, ?, masvoucher.trndate, 0, 0, '' "
                   "from (invstk inner join products on invstk.prodid = products.prodid) "
                   "inner join masvoucher on invstk.vno = masvoucher.vno "
                   "where masvoucher.vno = ? and masvoucher.vtype = 'PURCHAL' order by invstk.srno"),
               {pick.position, trnno, gMachine, pick.vno});
    if (gErrFlag) return;
  }
}

void LoadPurchaseRows(long long vno, long long trnno) {
  const SqlParams scratch{trnno, gMachine};
  gDb->exsql(QStringLiteral("delete from tempprod where trnno = ? and partname = ?"), scratch);
  gDb->exsql(QStringLiteral("delete from tempochrg where trnno = ? and partname = ?"), scratch);
  // The line amount is worked out again as the entry did (rounded to 2 decimals, then per
  // 40 or 100 units), so that saving the reloaded purchase unchanged stores the same figures.
  gDb->exsql(QStringLiteral(
                 "insert into tempprod (vno, srno, prodid, product, qty, rate, disc, total, packid, "
                 "catname, ProdDesc, mqty, taxrate, VnoCh, Trndate, trnno, partname) "
                 "select invstk.vno, srno, invstk.prodid, Products.ProdName, qty, rate, disc, "
                 "vbround(vbround(rate * qty - rate * qty * disc * 0.01, 2) / "
                 "(case ifnull(rateper, 0) when 1 then 40 when 2 then 100 else 1 end), 2), "
                 "invstk.packid, packing.packname, ProdDesc, qty_2, rateper, ifnull(VnoCh, 0), "
                 "invstk.trndate, ?, ? "
                 "from (invstk inner join Products on invstk.prodid = Products.prodid) "
                 "left join packing on invstk.packid = packing.packid "
                 "where invstk.vno = ? order by invstk.srno"),
             {trnno, gMachine, vno});
  gDb->exsql(QStringLiteral(
                 "insert into tempochrg (accid, amt, amttype, atbt, accname, trnno, damount, "
                 "partname) select purotchrg.accid, purotchrg.amt, "
                 "purotchrg.amttype, purotchrg.atbt, accmst.acname, ?, purotchrg.disc, ? "
                 "from purotchrg inner join accmst on purotchrg.accid = accmst.accid "
                 "where purotchrg.vno = ? order by purotchrg.srno"),
             {trnno, gMachine, vno});
}

bool DeletePurchase(long long vno) {
  // The invoices' deletion: lines taken over from a purchase challan go back to it, and a bill
  // that payments settle, read inside the deletion, is refused.
  return DeleteInvoice(vno);
}
