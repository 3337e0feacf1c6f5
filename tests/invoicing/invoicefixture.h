// Plain SQL fixtures the invoicing tests share: parties, sales accounts, products with stock,
// series, and an invoice's scratch lines and charges, written straight into the company file.
#pragma once

#include <QDate>
#include <QString>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/settlements.h"
#include "data/vouchers.h"
#include "invoicing/core/invoicesave.h"

namespace fixture {
inline void Party(const QString& id, const QString& name, double creditLimit = 100000,
                  const QString& transport = {}, const QString& banker = {}) {
  gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, CAT, grpid, cdamt, Adr1, Ref4, BnkNm) "
                            "values (?, ?, 'B', 'BA025', ?, 'Main Road', ?, ?)"),
             {id, name, creditLimit, transport, banker});
}
inline void SalesAccount(const QString& id, const QString& name, const QString& taxAccount,
                         double rate, const QString& form = {}) {
  gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, CAT, grpid, stcd, frm, st) "
                            "values (?, ?, 'T', 'TI01', ?, ?, ?)"),
             {id, name, taxAccount.isEmpty() ? QVariant() : taxAccount,
              form.isEmpty() ? QVariant() : form, rate});
}
inline void ChargeAccount(const QString& id, const QString& name) {
  gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, CAT, grpid) values (?, ?, 'P', 'PE01')"),
             {id, name});
}
// A product with a sale price and an opening stock received on an earlier voucher.
inline void Product(const QString& id, const QString& name, double price, double stock = 1000) {
  gDb->exsql(QStringLiteral("insert into Products (prodid, ProdName, Price) values (?, ?, ?)"),
             {id, name, price});
  if (stock == 0) return;
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, partname) "
                            "values ('RECEIVE', 'OPSTK', '2024-01-01', 'TESTPC')"));
  gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, IssRec, trndate) "
                            "values (?, 1, ?, ?, 'R', '2024-01-01')"),
             {gDb->lastInsertId(), id, stock});
}
// The one series of its type (the delivered series of the type are removed).
inline void Series(const QString& serId, const QString& next, const QString& type = QStringLiteral("SALE")) {
  gDb->exsql(QStringLiteral("delete from series where sertype = ?"), {type});
  gDb->exsql(QStringLiteral("insert into series (sername, vchrno, ser_id, sertype) values (?, ?, ?, ?)"),
             {serId, next, serId, type});
}
inline void Line(long long trnno, int srno, const QString& prodid, double qty, double rate,
                 double disc, double total, int ratePer = 0) {
  gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, PRODUCT, qty, rate, "
                            "disc, Total, taxrate, ProdDesc) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
             {trnno, gMachine, srno, prodid, prodid, qty, rate, disc, total, ratePer});
}
inline void Charge(long long trnno, const QString& accid, double amt, const QString& type,
                   const QString& atbt) {
  gDb->exsql(QStringLiteral("insert into tempochrg (trnno, partname, accid, accname, amt, amttype, "
                            "atbt, damount) values (?, ?, ?, ?, ?, ?, ?, 0)"),
             {trnno, gMachine, accid, accid, amt, type, atbt});
}
// A saved bill of another type with the given number (e.g. a "SALEWI" bill).
inline void StoredBill(const QString& vtype, const QString& billNo) {
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values (?, ?, '2024-02-01', 'X')"),
             {vtype, billNo});
  gDb->exsql(QStringLiteral("insert into salepur (vno, billno) values (?, ?)"), {gDb->lastInsertId(), billNo});
}
// A stored bill of `amount` for `party` as its party ledger line leaves it (a purchase bill on
// the credit side, any other on the debit side); its voucher number.
inline long long PartyBill(const QString& vtype, const QString& billNo, const QString& party, double amount,
                           const QString& date) {
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values (?, ?, ?, ?, 'X')"),
             {vtype, billNo, date, party});
  const long long vno = gDb->lastInsertId();
  const bool debit = vtype != QLatin1String("PURC");
  gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, Damount, Camount, TrnDate) values (?, 1, ?, ?, ?, ?)"),
             {vno, party, debit ? amount : 0.0, debit ? 0.0 : amount, date});
  return vno;
}
// A voucher of `vtype` ("PAYMENTS", "DEBIT", ...) that debits `party` with `amount` against
// `counter` and settles it of bill `billVno` through the settlement service, in its own save;
// its voucher number (0 when the save failed).
inline long long SettlingVoucher(const QString& vtype, const QString& party, const QString& counter,
                                 long long billVno, double amount) {
  const QDate day(2024, 3, 16);
  SaveTransaction save(*gDb);
  const long long vno = AddVoucher(vtype, {}, day, party, 9);
  PostLdgr(party, amount, false, false, 1, day, vno);
  PostLdgr(counter, -amount, false, false, 2, day, vno);
  WriteSettlement(vno, 1, {billVno, amount}, party, AdjustAgain(QStringLiteral("payment")));
  return save.commit() ? vno : 0;
}
inline long long Count(const QString& table) {
  return gDb->scalar(QStringLiteral("select count(*) from %1").arg(table)).toLongLong();
}
}  // namespace fixture
