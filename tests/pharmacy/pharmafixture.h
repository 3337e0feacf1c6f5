// Plain SQL fixtures of the pharmacy voucher tests: products with VAT and scheme, a purchase
// or credit note's batch lines in the scratch rows, and reading batches and ledger lines back.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace pharmafixture {

inline void Product(const QString& id, const QString& name, double vat, const QString& type = QStringLiteral("T"),
                    double free = 0, double freeOn = 0) {
  gDb->exsql(QStringLiteral("insert into Products (prodid, ProdName, stax, prodtype, free, freeon, pr, price, mrp) "
                            "values (?, ?, ?, ?, ?, ?, 1, 1, 1)"),
             {id, name, vat, type, free, freeOn});
}

// A receiving line (purchase, credit note) as the screen keys it.
struct BatchLine {
  QString prodid;
  double qty = 0, rate = 0;
  QString batch;
  double salepr = 0;   // the batch's rate
  double freeQty = 0;  // received free (cessval)
  double fsch = 0;
  QString expiry = QStringLiteral("12-2027");
  double costpr = 0, eduty = 0, wsp = 0, mrp = 0, disc = 0;
};
inline void Receiving(long long trnno, int srno, const BatchLine& l) {
  gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, PRODUCT, qty, rate, disc, Total, "
                            "chno, mtpt, costpr, eduty, salepr, cessper, cessval, sqty, fsch, free, freeon, "
                            "ProdDesc) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                            "(select free from Products where prodid = ?), (select freeon from Products where prodid = ?), '')"),
             {trnno, gMachine, srno, l.prodid, l.prodid, l.qty, l.rate, l.disc, Round(l.qty * l.rate, 2), l.batch,
              l.expiry, l.costpr, l.eduty, l.salepr, l.wsp, l.freeQty, l.mrp, l.fsch, l.prodid, l.prodid});
}

// Received less issued of the batch (product, number, rate); 0 when it does not exist.
inline double Balance(const QString& prodid, const QString& batch, double rate) {
  return gDb->scalar(QStringLiteral("select ifnull(sum(ifnull(qty, 0) - ifnull(qtybal, 0)), 0) from stackedPH "
                                    "where prodid = ? and batchno = ? and rate = ?"),
                     {prodid, batch, rate})
      .toDouble();
}

// "srno account debit credit" per ledger line of the voucher.
inline QStringList LedgerLines(long long vno) {
  const Recordset ld = gDb->openrset(
      QStringLiteral("select srno, Accid, Damount, Camount from ldgr where vno = ? order by srno"), {vno});
  QStringList lines;
  for (int r = 0; r < ld.recordCount(); ++r)
    lines << QStringLiteral("%1 %2 %3 %4").arg(ld.at(r, "srno").toString(), ld.at(r, "Accid").toString(),
                                               Fmt2(ld.at(r, "Damount").toDouble()), Fmt2(ld.at(r, "Camount").toDouble()));
  return lines;
}

inline long long Count(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params).toLongLong(); }

}  // namespace pharmafixture
