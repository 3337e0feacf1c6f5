// What the stock slip tests share: products, parties and series written straight into the
// company file, a slip entry of a kind, its lines keyed and its save.
#pragma once

#include <QDate>
#include <QString>
#include <initializer_list>

#include "data/dclass.h"
#include "data/globals.h"
#include "vouchers/core/slipentry.h"

namespace slipfixture {
inline void Product(const QString& id, const QString& name, double price, double cost, const QString& unit = "Pcs") {
  gDb->exsql("insert into Products (prodid, ProdName, Price, Pr, UM) values (?, ?, ?, ?, ?)", {id, name, price, cost, unit});
}
inline void Party(const QString& id, const QString& name, const QString& group = "BA025") {
  gDb->exsql("insert into accmst (accid, AcName, CAT, grpid, Adr1, Adr2, Adr3, TLNo, FaxN, Email, tinno, CstNo) "
             "values (?, ?, 'B', ?, 'Plot 4', ' MIDC', 'Pune', '020-2345', '020-2346', 'works@example.in', "
             "'TIN77', 'CST88')",
             {id, name, group});
}
// The one series of its type (the delivered one is removed).
inline void Series(const QString& serId, const QString& next, const QString& type) {
  gDb->exsql("delete from series where sertype = ?", {type});
  gDb->exsql("insert into series (sername, vchrno, ser_id, sertype) values (?, ?, ?, ?)", {serId, next, serId, type});
}
inline QString SeriesNext(const QString& serId) {
  return gDb->scalar("select vchrno from series where ser_id = ?", {serId}).toString();
}
inline long long Count(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params).toLongLong(); }

// A new slip entry of a kind, its scratch rows started.
inline SlipEntry Entry(const QString& vtype) {
  SlipEntry entry(*SlipKindOf(vtype));
  entry.NewSlip();
  return entry;
}

inline SlipLine Item(const QString& prodid, double qty, double rate, const QString& jobNo = {},
                     const QString& desc = {}) {
  SlipLine l;
  l.prodid = prodid;
  l.product = gDb->scalar("select ifnull(ProdName, '') from Products where prodid = ?", {prodid}).toString();
  if (l.product.isEmpty()) l.product = prodid;
  l.qty = qty;
  l.rate = rate;
  l.jobNo = jobNo;
  l.desc = desc;
  return l;
}

inline SlipHeader Header(const QString& slipNo, const QString& party = {}, const QDate& date = QDate(2024, 3, 15)) {
  SlipHeader h;
  h.slipNo = slipNo;
  h.party = party;
  h.date = date;
  return h;
}

// Keys the lines, checks and saves the slip; the new voucher number, 0 when refused.
inline long long Save(SlipEntry& entry, const SlipHeader& header, std::initializer_list<SlipLine> lines) {
  for (const SlipLine& l : lines) entry.WriteLine(l, 0);
  if (entry.ValidateSlip(header)) return 0;
  return entry.SaveStockMovement(header);
}
}  // namespace slipfixture
