// See ratestore.h.
#include "masters/core/ratestore.h"

#include "data/dclass.h"
#include "data/globals.h"

std::vector<RateLine> LoadVendors(const QString& prodid) {
  std::vector<RateLine> lines;
  // The inner join leaves out vendors without an account. Ordering by rowid returns lines in the
  // order SaveVendors inserted them.
  Recordset rs = gDb->openrset(QStringLiteral("select Product_Details.accid, acname, rate from Product_Details "
                                              "inner join accmst on Product_Details.accid = accmst.accid "
                                              "where prodid = ? order by Product_Details.rowid"),
                               {prodid});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    lines.push_back({rs.text("accid"), rs.text("acname"), rs.number("rate"), 0});
  return lines;
}

bool SaveVendors(const QString& prodid, const RateLines& lines) {
  SaveTransaction save(*gDb);
  // The whole set is deleted and then inserted again. A failed statement sets gErrFlag, which
  // stops the loop and leaves the result to commit.
  gDb->exsql(QStringLiteral("delete from Product_Details where prodid = ?"), {prodid});
  for (const RateLine& line : lines.lines()) {
    if (gErrFlag) break;
    gDb->exsql(QStringLiteral("insert into Product_Details (prodid, accid, rate) values (?, ?, ?)"),
               {prodid, line.key.left(6), line.rate});
  }
  return save.commit();
}

PartyRateKey PartyRateKeyKind() {
  // groupRates is tested first, so it wins when both traits are set.
  if (Traits().groupRates) return {"GroupRate", "Rateid", "GroupName", "Group Rate", "Group Name Already Entered"};
  if (Traits().brisel) return {"make", "makeid", "makeName", "Book Catg.", "Book Category Already Entered"};
  return {"products", "prodid", "prodname", "Product", "Product Name Already Entered"};
}

std::vector<RateLine> LoadPartyRates(const QString& accid) {
  const PartyRateKey kind = PartyRateKeyKind();
  std::vector<RateLine> lines;
  // Table and column names come from PartyRateKeyKind's fixed strings. The alias "keyname" lets
  // every kind be read the same way.
  Recordset rs = gDb->openrset(QStringLiteral("select dismst.prodid, %1.%2 as keyname, Rate, discount from dismst "
                                              "inner join %1 on dismst.prodid = %1.%3 where dismst.accid = ? "
                                              "order by dismst.rowid")
                                   .arg(kind.table, kind.name, kind.key),
                               {accid});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    lines.push_back({rs.text("prodid"), rs.text("keyname"), rs.number("Rate"), rs.number("discount")});
  return lines;
}

bool SavePartyRates(const QString& accid, const RateLines& lines) {
  SaveTransaction save(*gDb);
  // Only the rows this screen keeps, those with a product key: the pharmacy trade keeps the
  // party's discount per manufacturer in the same table, without one.
  gDb->exsql(QStringLiteral("delete from dismst where accid = ? and trim(ifnull(prodid, '')) <> ''"), {accid});
  for (const RateLine& line : lines.lines()) {
    if (gErrFlag) break;
    // The line's key is stored in dismst.prodid whatever kind of key it names.
    gDb->exsql(QStringLiteral("insert into dismst (accid, prodid, Rate, discount) values (?, ?, ?, ?)"),
               {accid, line.key, line.rate, line.discount});
  }
  return save.commit();
}
