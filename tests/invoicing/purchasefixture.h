// Plain SQL fixtures of the purchase tests: suppliers, purchase accounts and purchase challans.
#pragma once

#include <QDate>
#include <QString>
#include <tuple>
#include <vector>

#include "data/dclass.h"
#include "data/globals.h"

namespace fixture {
inline void Supplier(const QString& id, const QString& name) {
  gDb->exsql("insert into accmst (accid, AcName, CAT, grpid, Adr1) values (?, ?, 'B', 'BL023', 'Mill Road')",
             {id, name});
}
inline void PurchaseAccount(const QString& id, const QString& taxAccount, double rate, const QString& form = {}) {
  gDb->exsql("insert into accmst (accid, AcName, CAT, grpid, stcd, frm, st) values (?, ?, 'T', 'TE02', ?, ?, ?)",
             {id, id, taxAccount, form.isEmpty() ? QVariant() : form, rate});
}
// A purchase challan of the supplier with one stock line per (product, qty, rate).
inline long long Challan(const QString& supplier, const QString& billNo, const QDate& date,
                  const std::vector<std::tuple<QString, double, double>>& lines) {
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('PURCHAL', ?, ?, ?, 'X')",
             {billNo, date, supplier});
  const long long vno = gDb->lastInsertId();
  gDb->exsql("insert into salepur (vno, billno, accid) values (?, ?, ?)", {vno, billNo, supplier});
  int srno = 0;
  for (const auto& [prod, qty, rate] : lines)
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, IssRec, trndate) values (?, ?, ?, ?, ?, 'R', ?)",
               {vno, ++srno, prod, qty, rate, date});
  return vno;
}
}  // namespace fixture
