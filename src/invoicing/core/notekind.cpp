// The kinds of notes; see notekind.h.
#include "invoicing/core/notekind.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "voucherkit/core/invoicecalc.h"

// Only the word CREDIT counts, in any letter case; spaces are not trimmed, so " credit" counts as
// a debit note.
bool IsCreditNote(const QString& voucherType) {
  return voucherType.compare(QLatin1String("CREDIT"), Qt::CaseInsensitive) == 0;
}

InvoiceKind NoteKind(const QString& voucherType) {
  // Every field below follows from this one flag: a credit note gets sign -1, "R" and series CN,
  // and a debit note gets sign 1, "I" and series DN.
  const bool credit = IsCreditNote(voucherType);
  InvoiceKind kind;
  kind.vtype = credit ? QStringLiteral("CREDIT") : QStringLiteral("DEBIT");
  kind.sign = credit ? -1 : 1;
  kind.issRec = credit ? QStringLiteral("R") : QStringLiteral("I");
  kind.requireTaxAccount = credit;
  kind.seriesType = credit ? QStringLiteral("CN") : QStringLiteral("DN");
  // Neither kind runs the credit limit check.
  kind.checkCreditLimit = false;
  // A note stores no invoice type and none of the sales invoice's edition extras.
  kind.writesInvType = false;
  kind.editionExtras = false;
  // A debit note on a purchase account outside local VAT carries its tax in the goods' cost.
  kind.taxInCost = !credit;
  return kind;
}

void CopyVoucherToTemp(long long vno, long long trnno) {
  const Recordset lines = gDb->openrset(
      QStringLiteral("select invstk.srno, invstk.prodid, Products.ProdName, qty, rate, disc, invstk.packid, "
                     "packing.packname, ProdDesc, qty_2, rateper from (invstk inner join Products "
                     "on invstk.prodid = Products.prodid) left join packing on invstk.packid = packing.packid "
                     "where invstk.vno = ? order by invstk.srno"),
      {vno});
  // Once gErrFlag is set the loop stops, and the charge copy below is skipped too; the lines
  // copied before the failure stay in tempprod.
  for (int r = 0; r < lines.recordCount() && !gErrFlag; ++r) {
    // The rate basis is used twice: as LineAmount's divisor input and as the value stored in the
    // scratch row's taxrate column.
    const int ratePer = lines.at(r, "rateper").toInt();
    // VnoCh and VnoOrd are written as 0 for every copied line, and the line keeps the voucher's
    // srno.
    gDb->exsql(QStringLiteral("insert into tempprod (vno, srno, prodid, PRODUCT, qty, rate, disc, Total, packid, "
                              "catname, ProdDesc, mqty, taxrate, VnoCh, VnoOrd, trnno, partname) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?)"),
               {vno, lines.at(r, "srno"), lines.at(r, "prodid"), lines.at(r, "ProdName"), lines.at(r, "qty"),
                lines.at(r, "rate"), lines.at(r, "disc"),
                LineAmount(Val(lines.at(r, "qty")), Val(lines.at(r, "rate")), Val(lines.at(r, "disc")), ratePer),
                lines.at(r, "packid"), lines.at(r, "packname"), lines.at(r, "ProdDesc"), lines.at(r, "qty_2"), ratePer,
                trnno, gMachine});
  }
  // All charges are copied in one insert-select, in purotchrg's srno order; the inner join brings
  // over only charges whose account exists in accmst.
  if (!gErrFlag)
    gDb->exsql(QStringLiteral("insert into tempochrg (accid, amt, amttype, atbt, accname, trnno, damount, partname) "
                              "select purotchrg.accid, purotchrg.amt, purotchrg.amttype, purotchrg.atbt, "
                              "accmst.acname, ?, purotchrg.disc, ? from purotchrg inner join accmst "
                              "on purotchrg.accid = accmst.accid where purotchrg.vno = ? order by purotchrg.srno"),
               {trnno, gMachine, vno});
}

