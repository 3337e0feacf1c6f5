// The serial enquiry's query; see serialenquiry.h.
#include "registers/core/serialenquiry.h"

BoundSql SerialQuery(const QString& serial, const QString& accid, const BoundSql& limits) {
  BoundSql query{QStringLiteral(
                     " SELECT masvoucher.trndate as [Date], masvoucher.BillNo as [Doc No], masvoucher.Vtype as [Doc Type], "
                     "ACCMST.ACNAME as [Party], PRODUCTS.PRODNAME as [Product], invStk.Proddesc as [Serial] "
                     " FROM ((masvoucher INNER JOIN Invstk ON masvoucher.Vno = Invstk.vno) INNER JOIN ACCMST ON "
                     "masvoucher.ACCID = ACCMST.Accid) INNER JOIN Products ON Invstk.prodid = Products.ProdId "
                     " Where 1 = 1 "),
                 {}};
  // The serial column compares without regard to letter case; the value is bound, so a serial
  // with an apostrophe is found as typed.
  if (!serial.isEmpty()) query.andWhere({QStringLiteral("Invstk.ProdDesc = ?"), {serial}});
  if (!accid.isEmpty()) query.andWhere({QStringLiteral("masvoucher.accid = ?"), {accid}});
  query.andWhere(limits);
  return query.append(QStringLiteral(" order by masvoucher.trndate, masvoucher.vno, Invstk.srno"));
}
