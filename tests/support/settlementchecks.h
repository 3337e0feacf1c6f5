// What every settlement row must keep, read back from the company file after a save: it points
// at a voucher that exists, and no bill is settled beyond its party's amount on it.
#pragma once

#include <QStringList>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

// The settlements that break it, one text each: "bill 12 is gone" (a settlement of a voucher
// that no longer exists) or "bill OB1 of C00001: 800.00 settled of 300.00"; empty when none.
inline QStringList BrokenSettlements() {
  QStringList broken;
  const Recordset gone = gDb->openrset(QStringLiteral(
      "select distinct a.vno2 from accrp a where not exists (select 1 from masvoucher m where m.vno = a.vno2)"
      " order by a.vno2"));
  for (int r = 0; r < gone.recordCount(); ++r)
    broken << QStringLiteral("bill %1 is gone").arg(gone.at(r, "vno2").toString());
  const Recordset over = gDb->openrset(QStringLiteral(
      "select m.BillNo, s.accid, s.settled, s.amount from (select a.vno2, a.accid, total(a.aamt) as settled,"
      "  (select total(abs(l.Damount - l.Camount)) from ldgr l where l.vno = a.vno2 and l.Accid = a.accid) as amount"
      "  from accrp a group by a.vno2, a.accid) s inner join masvoucher m on m.vno = s.vno2"
      " where s.settled - s.amount >= 0.005 order by m.BillNo"));
  for (int r = 0; r < over.recordCount(); ++r)
    broken << QStringLiteral("bill %1 of %2: %3 settled of %4")
                  .arg(over.at(r, "BillNo").toString(), over.at(r, "accid").toString(),
                       Fmt2(Val(over.at(r, "settled"))), Fmt2(Val(over.at(r, "amount"))));
  return broken;
}
