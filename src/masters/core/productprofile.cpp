// See productprofile.h.
#include "masters/core/productprofile.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"

namespace {
// The product's stock line of the highest voucher number that meets `condition`.
ProfileDeal LastDeal(const QString& product, const QString& condition, const QString& value) {
  // The condition column is pasted into the SQL text and only its value is bound. The two callers
  // pass fixed column names. Ordering by voucher number, newest first, with "limit 1" picks the
  // highest-numbered voucher, not the latest by date.
  Recordset rs = gDb->openrset(QStringLiteral("select masvoucher.Billno, masvoucher.Trndate, accmst.Acname, invstk.Rate "
                                              "from (invstk inner join masvoucher on invstk.vno = masvoucher.Vno) "
                                              "inner join accmst on masvoucher.ACCID = accmst.Accid "
                                              "where invstk.Prodid = ? and %1 = ? "
                                              "order by masvoucher.vno desc limit 1")
                                   .arg(condition),
                               {product, value});
  // With no matching stock line the deal stays at its defaults: empty party, empty bill text and
  // rate 0.
  if (rs.empty()) return {};
  // For example, bill "S12" gives "S12 - " followed by the voucher date as ShowSqlDate formats it.
  return {rs.text("Acname"), rs.text("Billno") + QStringLiteral(" - ") + ShowSqlDate(rs.value("Trndate")),
          rs.number("Rate")};
}
}  // namespace

ProductProfile ReadProductProfile(const QString& product, const QString& party) {
  ProductProfile profile;
  // If the product is missing, the name, prices and unit keep their defaults, but the deals and
  // the stock are still read.
  Recordset rs = gDb->openrset(QStringLiteral("select Prodname, Pr, Price, Um from Products where Prodid = ?"), {product});
  if (!rs.empty()) {
    profile.name = rs.text("Prodname");
    profile.salePrice = rs.number("Price");
    profile.costPrice = rs.number("Pr");
    profile.unit = rs.text("Um");
  }
  profile.lastPurchase = LastDeal(product, QStringLiteral("masvoucher.Vtype"), QStringLiteral("PURC"));
  profile.lastSale = LastDeal(product, QStringLiteral("masvoucher.Vtype"), QStringLiteral("SALE"));
  profile.stock = ProductStock(product);
  // A party made only of blanks counts as no party, so withParty stays at its defaults.
  if (!party.trimmed().isEmpty())
    profile.withParty = LastDeal(product, QStringLiteral("masvoucher.Accid"), party);
  return profile;
}
