// What the challan tests share: a challan entry of a kind with its scratch rows started, lines
// keyed and saved, and an invoice taking a challan over as the invoices do.
#pragma once

#include <QDate>
#include <initializer_list>

#include "../vouchers/slipfixture.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "invoicing/core/challanimport.h"
#include "orders/core/challanentry.h"

namespace challanfixture {
using slipfixture::Count;
using slipfixture::Party;
using slipfixture::Product;
using slipfixture::Series;
using slipfixture::SeriesNext;

inline ChallanEntry Entry(const QString& vtype) {
  ChallanEntry entry(*ChallanKindOf(vtype));
  entry.NewChallan();
  return entry;
}

inline ChallanLine Item(const QString& prodid, double qty, double rate, const QString& desc = {}) {
  ChallanLine l;
  l.prodid = prodid;
  l.product = gDb->scalar("select ProdName from Products where prodid = ?", {prodid}).toString();
  l.qty = qty;
  l.rate = rate;
  l.desc = desc;
  return l;
}

inline ChallanHeader Header(const QString& number, const QString& party, const QDate& date = QDate(2024, 3, 15)) {
  ChallanHeader h;
  h.challanNo = number;
  h.party = party;
  h.date = date;
  return h;
}

inline long long Save(ChallanEntry& entry, const ChallanHeader& header, std::initializer_list<ChallanLine> lines) {
  for (const ChallanLine& l : lines) entry.WriteLine(l, 0);
  if (entry.ValidateChallan(header)) return 0;
  return entry.SaveStockMovement(header);
}

// A sales invoice of `party` takes challan `vno` over: its lines are imported, leave the
// challan and are stored under the invoice with the challan in VnoCh.
inline long long TakeOver(long long vno, const QString& party) {
  long long trnno = 0;
  TempRows(trnno, {QStringLiteral("tempprod")});
  ImportChallans({vno}, trnno);
  SaveTransaction save(*gDb);
  DropChallanStock(trnno);
  const long long invoice = AddVoucher("SALE", "INV-" + QString::number(vno), QDate(2024, 3, 16), party, trnno,
                                       QDate(2024, 3, 16));
  gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, IssRec, VnoCh, trndate) "
             "select ?, srno, prodid, qty, rate, 'I', VnoCh, Trndate from tempprod where trnno = ? and partname = ?",
             {invoice, trnno, gMachine});
  return save.commit() ? invoice : 0;
}
}  // namespace challanfixture
