// A voucher screen's scratch lines and charges; see scratchlines.h.
#include "voucherkit/core/scratchlines.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"

void ReadLine(const Recordset& rs, LineRow& l) {
  // Columns are read by name, so any query given to ReadLine must select these exact names.
  l.rowid = rs.value(QStringLiteral("rowid")).toLongLong();
  l.prodid = rs.text(QStringLiteral("prodid"));
  l.product = rs.text(QStringLiteral("PRODUCT"));
  l.qty = rs.number(QStringLiteral("qty"));
  l.rate = rs.number(QStringLiteral("rate"));
  l.disc = rs.number(QStringLiteral("disc"));
  l.total = rs.number(QStringLiteral("Total"));
  l.packid = rs.text(QStringLiteral("packid"));
  l.catname = rs.text(QStringLiteral("catname"));
  l.reels = rs.number(QStringLiteral("mqty"));
  // The rate-per index is kept in tempprod's taxrate column, and the reels in mqty, matching how
  // WriteScratchLine stores them.
  l.ratePer = rs.value(QStringLiteral("taxrate")).toInt();
  l.desc = rs.text(QStringLiteral("ProdDesc"));
}

QStringList LineCells(const LineRow& l) {
  // Seven cells: the quantity goes through NumberText, while rate, discount and amount are shown
  // with two decimals.
  return {l.prodid, l.product, l.catname, NumberText(l.qty), Fmt2(l.rate), Fmt2(l.disc), Fmt2(l.total)};
}

std::vector<LineRow> ReadScratchLines(long long trnno) {
  std::vector<LineRow> lines;
  // Lines sharing an srno fall back to rowid order.
  Recordset rs = gDb->openrset(
      QStringLiteral("select rowid, prodid, PRODUCT, qty, rate, disc, Total, packid, catname, mqty, taxrate, "
                     "ProdDesc from tempprod where trnno = ? and partname = ? order by srno, rowid"),
      {trnno, gMachine});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    LineRow l;
    ReadLine(rs, l);
    lines.push_back(l);
  }
  return lines;
}

long long WriteScratchLine(long long trnno, long long replaceRowid, const LineRow& l) {
  // The order of these values matches both the update's SET list and the insert's column list. The
  // update then appends the rowid, and the insert appends trnno, workstation and srno.
  const SqlParams values{l.prodid, l.product, l.qty, l.rate, l.disc, l.total, l.catname, l.packid, l.reels,
                         l.ratePer, l.desc};
  SaveTransaction save(*gDb);
  long long rowid = replaceRowid;
  // An update keeps the line's srno, so its place in the grid is unchanged. It matches by rowid
  // only, not by instance or workstation.
  if (replaceRowid != 0) {
    gDb->exsql(QStringLiteral("update tempprod set prodid = ?, PRODUCT = ?, qty = ?, rate = ?, disc = ?, Total = ?, "
                              "catname = ?, packid = ?, mqty = ?, taxrate = ?, ProdDesc = ? where rowid = ?"),
               SqlParams(values) << replaceRowid);
  } else {
    // The serial is taken inside the same transaction as the insert that uses it.
    const int srno = NextTempLine(trnno);
    // A keyed line is tied to no challan or order voucher, so VnoCh and VnoOrd are 0.
    gDb->exsql(QStringLiteral("insert into tempprod (prodid, PRODUCT, qty, rate, disc, Total, catname, packid, "
                              "mqty, taxrate, ProdDesc, trnno, partname, srno, VnoCh, VnoOrd) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
               SqlParams(values) << trnno << gMachine << srno);
    // Read straight after the insert, while still inside the transaction.
    rowid = gDb->lastInsertId();
  }
  save.commit();
  return rowid;
}

void DeleteScratchLine(long long rowid) {
  SaveTransaction save(*gDb);
  // Matched by rowid alone, unlike RemoveScratchLine.
  gDb->exsql(QStringLiteral("delete from tempprod where rowid = ?"), {rowid});
  save.commit();
}

bool RemoveScratchLine(long long trnno, long long rowid) {
  SaveTransaction save(*gDb);
  // The extra conditions make a rowid of another instance or workstation delete nothing.
  gDb->exsql(QStringLiteral("delete from tempprod where rowid = ? and trnno = ? and partname = ?"),
             {rowid, trnno, gMachine});
  // The result is the commit's, not whether a row matched, so a rowid that matched nothing can
  // still return true.
  return save.commit();
}

ScratchSums SumScratchLines(long long trnno) {
  // ifnull makes an instance with no lines give 0 and 0.
  const Recordset rs = gDb->openrset(QStringLiteral("select ifnull(sum(Total), 0) as amount, ifnull(sum(qty), 0) as qty "
                                                    "from tempprod where trnno = ? and partname = ?"),
                                     {trnno, gMachine});
  return {rs.number(QStringLiteral("amount")), rs.number(QStringLiteral("qty"))};
}

std::vector<ScratchCharge> ReadScratchCharges(long long trnno) {
  std::vector<ScratchCharge> rows;
  Recordset rs = gDb->openrset(QStringLiteral("select srno, accid, accname, amt, amttype, atbt, damount from tempochrg "
                                              "where trnno = ? and partname = ? order by srno"),
                               {trnno, gMachine});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
    ScratchCharge c;
    c.srno = rs.value(QStringLiteral("srno")).toLongLong();
    // Braced in ChargeLine's field order: accid, accname, amt, amttype, atbt, then percent, which
    // is stored in the damount column.
    c.charge = {rs.text(QStringLiteral("accid")),   rs.text(QStringLiteral("accname")),
                rs.number(QStringLiteral("amt")),   rs.text(QStringLiteral("amttype")),
                rs.text(QStringLiteral("atbt")),    rs.number(QStringLiteral("damount"))};
    rows.push_back(c);
  }
  return rows;
}

void WriteScratchCharge(long long trnno, const ChargeLine& c) {
  SaveTransaction save(*gDb);
  // One list serves both statements: the update's SET columns followed by its WHERE keys, and the
  // insert's columns in that same order.
  const SqlParams values{c.accname, c.amt, c.amttype, c.percent, c.atbt, c.accid, trnno, gMachine};
  const long long changedRows =
      gDb->exsql(QStringLiteral("update tempochrg set accname = ?, amt = ?, amttype = ?, damount = ?, atbt = ? "
                                "where accid = ? and trnno = ? and partname = ?"),
                 values);
  // Inserts only when the update matched no row and gErrFlag is clear. Example: account X entered
  // at 100 and again at 150 leaves one row holding 150.
  if (changedRows == 0 && !gErrFlag)
    gDb->exsql(QStringLiteral("insert into tempochrg (accname, amt, amttype, damount, atbt, accid, trnno, partname) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?)"),
               values);
  save.commit();
}

void DeleteScratchCharge(long long srno) {
  SaveTransaction save(*gDb);
  // Matched by srno alone, with no instance or workstation check.
  gDb->exsql(QStringLiteral("delete from tempochrg where srno = ?"), {srno});
  save.commit();
}

void ClearScratch(long long trnno, const QStringList& tables) {
  SaveTransaction scratch(*gDb);
  for (const QString& table : tables)
    gDb->exsql(QStringLiteral("delete from %1 where partname = ? and trnno = ?").arg(table), {gMachine, trnno});
  scratch.commit();
}

double AccountTaxRate(const QString& accid) {
  return Val(gDb->scalar(QStringLiteral("select st from accmst where accid = ?"), {accid}));
}

long long LastScratchLine(long long trnno) {
  // The highest rowid of the instance; ifnull gives 0 when it has no lines.
  return gDb->scalar(QStringLiteral("select ifnull(max(rowid), 0) from tempprod where trnno = ? and partname = ?"),
                     {trnno, gMachine})
      .toLongLong();
}
