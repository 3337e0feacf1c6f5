// The MIRVEL edition's sales voucher rules; see mirvelsale.h.
#include "export/core/mirvelsale.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "export/core/cutmarka.h"
#include "invoicing/core/invoicereopen.h"

InvoiceKind MirvelSaleKind() { return InvoiceKind{}; }

long long SaveMirvelSale(const InvoiceDocument& doc) {
  InvoiceDocument d = doc;
  d.kind = MirvelSaleKind();
  const long long trnno = doc.trnno;
  // trnno is captured by value, so the save stores the screen's cut lines under the new voucher
  // number inside the same save.
  d.afterRows = [trnno](long long vno) { StoreCutLines(vno, trnno); };
  return SaveInvoice(d);
}

void CopyMirvelSaleToTemp(long long vno, long long trnno) {
  SaveTransaction copy(*gDb);
  CopyInvoiceToTemp(vno, trnno);
  // Cut lines are copied only when the invoice copy left gErrFlag clear.
  if (!gErrFlag) CopyCutLines(vno, trnno);
  copy.commit();
}
