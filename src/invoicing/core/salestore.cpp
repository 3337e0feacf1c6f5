// What the sales invoice screen reads and writes besides its save; see salestore.h.
#include "invoicing/core/salestore.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"

std::vector<SaleLine> ReadSaleLines(long long trnno) {
  std::vector<SaleLine> lines;
  Recordset rs = gDb->openrset(
      QStringLiteral("select rowid, srno, prodid, PRODUCT, qty, rate, disc, Total, packid, catname, mqty, taxrate, "
                     "ProdDesc, TaxCode, VnoOpt, Narr1, Narr2, Narr3, ExtDesc2, Qtypack from tempprod "
                     "where trnno = ? and partname = ? order by srno"),
      {trnno, gMachine});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    SaleLine l;
    // ReadLine fills the goods columns that LineRow shares with other invoices; the lines below
    // add the sales-only columns.
    ReadLine(rs, l);
    l.srno = rs.value(QStringLiteral("srno")).toInt();
    l.taxCode = rs.text(QStringLiteral("TaxCode"));
    l.vnoOpt = rs.value(QStringLiteral("VnoOpt")).toLongLong();
    l.narr1 = rs.text(QStringLiteral("Narr1"));
    l.narr2 = rs.text(QStringLiteral("Narr2"));
    l.narr3 = rs.text(QStringLiteral("Narr3"));
    l.extDesc2 = rs.text(QStringLiteral("ExtDesc2"));
    l.qtyPack = rs.number(QStringLiteral("Qtypack"));
    lines.push_back(l);
  }
  return lines;
}

// The values list follows the column order of both the update and the insert below, so a new
// column must go at the same place in the list and in both statements.
void WriteSaleLine(long long trnno, long long replaceRowid, const SaleLine& l) {
  const SqlParams values{l.prodid, l.product, l.qty,     l.rate,  l.disc,  l.total,    l.catname,
                         l.packid, l.reels,   l.ratePer, l.desc,  l.taxCode, l.vnoOpt, l.narr1,
                         l.narr2,  l.narr3,   l.extDesc2, l.qtyPack};
  // The update or the insert runs inside this transaction and is committed at the end.
  SaveTransaction save(*gDb);
  if (replaceRowid != 0) {
    gDb->exsql(QStringLiteral("update tempprod set prodid = ?, PRODUCT = ?, qty = ?, rate = ?, disc = ?, "
                              "Total = ?, catname = ?, packid = ?, mqty = ?, taxrate = ?, ProdDesc = ?, TaxCode = ?, "
                              "VnoOpt = ?, Narr1 = ?, Narr2 = ?, Narr3 = ?, ExtDesc2 = ?, Qtypack = ? where rowid = ?"),
               SqlParams(values) << replaceRowid);
  } else {
    // NextTempLine supplies the instance's next line number, so a new line sorts after the
    // existing ones in ReadSaleLines; a replaced line keeps its srno.
    const int srno = NextTempLine(trnno);
    // VnoCh and VnoOrd are set to 0 for every line entered here.
    gDb->exsql(QStringLiteral("insert into tempprod (prodid, PRODUCT, qty, rate, disc, Total, catname, packid, "
                              "mqty, taxrate, ProdDesc, TaxCode, VnoOpt, Narr1, Narr2, Narr3, ExtDesc2, Qtypack, "
                              "trnno, partname, srno, VnoCh, VnoOrd) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
               SqlParams(values) << trnno << gMachine << srno);
  }
  save.commit();
}

SaleParty ReadSaleParty(const QString& accid) {
  const Recordset rs = gDb->openrset(QStringLiteral("select cdamt, Ref4, bnknm from accmst where accid = ?"), {accid});
  // A missing account or a query that did not open gives found = false, a zero limit and empty
  // texts.
  if (!rs.isOpen() || rs.empty()) return {};
  // Follows SaleParty's field order: cdamt becomes creditLimit, Ref4 becomes transport and bnknm
  // becomes banker.
  return {true, rs.number(QStringLiteral("cdamt")), rs.text(QStringLiteral("Ref4")), rs.text(QStringLiteral("bnknm"))};
}

// central picks TaxCodeCST over TaxCode; an unknown product gives an empty string.
QString ProductTaxCode(const QString& prodid, bool central) {
  return gDb
      ->scalar(central ? QStringLiteral("select TaxCodeCST from Products where prodid = ?")
                       : QStringLiteral("select TaxCode from Products where prodid = ?"),
               {prodid})
      .toString();
}

QString ProductUnit(const QString& prodid) {
  // ifnull turns a null unit into one blank, but a product that is not found still gives an empty
  // string.
  return gDb->scalar(QStringLiteral("select ifnull(Um, ' ') from Products where prodid = ?"), {prodid}).toString();
}

QString ProductPartNo(const QString& prodid) {
  return gDb->scalar(QStringLiteral("select ifnull(Partno, ' ') from Products where prodid = ?"), {prodid}).toString();
}

SaleDiscount ReadSaleDiscount(const QString& prodid, const QString& party) {
  // The make discount wins. dismst is looked up by the party and by the product's make, which is
  // stored in dismst's prodid column.
  const QString make = gDb->scalar(QStringLiteral("select prodmake from Products where prodid = ?"), {prodid}).toString();
  if (!make.trimmed().isEmpty()) {
    const Recordset rs =
        gDb->openrset(QStringLiteral("select rate, discount from dismst where accid = ? and prodid = ?"), {party, make});
    // On a make match the price stays 0, and only the discount is filled.
    if (!rs.empty()) return {true, rs.number(QStringLiteral("discount")), 0};
  }
  // Otherwise the price comes from the product and the discount from the party's Rint, each 0 when
  // null; e.g. price 250 and Rint 5 give {false, 5, 250}.
  SaleDiscount d;
  d.price = Val(gDb->scalar(QStringLiteral("select ifnull(Price, 0) from Products where prodid = ?"), {prodid}));
  d.discount = Val(gDb->scalar(QStringLiteral("select ifnull(Rint, 0) from accmst where accid = ?"), {party}));
  return d;
}

void AddDefaultSaleCharges(long long trnno, double netSales) {
  // The defaults are the othermaster rows of type SALE whose account exists, in entry (rowid)
  // order.
  const Recordset rs = gDb->openrset(QStringLiteral(
      "select othermaster.accid, acname, amttype, atbt, percnt from othermaster "
      "inner join accmst on othermaster.accid = accmst.accid where othermaster.typ = 'SALE' "
      "order by othermaster.rowid"));
  for (int r = 0; r < rs.recordCount(); ++r) {
    // The percentage is stored as damount and PercentCharge of netSales as amt; charges already in
    // the instance are not removed, so a second call adds the defaults again.
    const double percent = Val(rs.at(r, "percnt"));
    gDb->exsql(QStringLiteral("insert into tempochrg (accid, accname, amttype, atbt, damount, amt, trnno, partname) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?)"),
               {rs.at(r, "accid"), rs.at(r, "acname"), rs.at(r, "amttype"), rs.at(r, "atbt"), percent,
                PercentCharge(netSales, percent), trnno, gMachine});
  }
}

bool ItemWiseTaxFor(const QString& salesAccount) {
  const Recordset rs = gDb->openrset(QStringLiteral("select frm from accmst where accid = ?"), {salesAccount});
  // Only a non-blank frm turns item-wise tax off; an account that is not found counts as
  // item-wise.
  return rs.empty() || rs.text(QStringLiteral("frm")).trimmed().isEmpty();
}

std::vector<TaxedLine> ItemTaxedLines(long long trnno) {
  std::vector<TaxedLine> taxed;
  // The inner join on TaxCode = accid leaves out lines whose tax code is null or matches no
  // account; each kept line's rate is its tax account's St.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select Total, St from tempprod inner join accmst on tempprod.TaxCode = accmst.accid "
                     "where partname = ? and trnno = ?"),
      {gMachine, trnno});
  for (int r = 0; r < rs.recordCount(); ++r) taxed.push_back({Val(rs.at(r, "Total")), Val(rs.at(r, "St"))});
  return taxed;
}
