// Stored excise vouchers made directly in the company file, for the tests of what reads them
// (registers and prints): parties with their excise particulars, products with a tariff,
// receipts that bring duty-paid stack entries in, and sales and notes whose lines draw on them.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <initializer_list>

#include "data/dclass.h"
#include "data/globals.h"

namespace excisefixture {

inline void Party(const QString& accid, const QString& name, const QString& group, const QString& tag) {
  gDb->exsql(QStringLiteral("insert into accmst (accid, acname, grpid, adr1, adr2, adr3, eccno, regno, range, division, "
                            "collect, tinno, cstno, ref4) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {accid, name, group, tag + QStringLiteral(" Street"), tag + QStringLiteral(" Area"),
              tag + QStringLiteral(" City"), tag + QStringLiteral("-ECC"), tag + QStringLiteral("-REG"),
              tag + QStringLiteral("-RNG"), tag + QStringLiteral("-DIV"), tag + QStringLiteral("-COL"),
              tag + QStringLiteral("-TIN"), tag + QStringLiteral("-CST"), tag + QStringLiteral("-TPT")});
}

inline void Product(const QString& prodid, const QString& name, const QString& um, const QString& tariff) {
  gDb->exsql(QStringLiteral("insert into products (prodid, prodname, um, tarrif) values (?, ?, ?, ?)"),
             {prodid, name, um, tariff});
}

// A sales (or purchase) account with its tax account, rate and statutory form.
inline void SalesAccount(const QString& accid, const QString& name, const QString& taxAccount, double st,
                         const QString& form) {
  gDb->exsql(QStringLiteral("insert into accmst (accid, acname, grpid, stcd, st, frm) values (?, ?, 'TI01', ?, ?, ?)"),
             {accid, name, taxAccount, st, form});
}

// A voucher header with its salepur row; returns its number.
inline long long Voucher(const QString& vtype, const QString& billNo, const QDate& date, const QString& party,
                         const QString& salesAccount = {}) {
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values (?, ?, ?, ?)"),
             {vtype, billNo, date, party});
  const long long vno = gDb->lastInsertId();
  gDb->exsql(QStringLiteral("insert into salepur (vno, Accid, billno, trndate, SalesId, ebill) values (?, ?, ?, ?, ?, 1)"),
             {vno, party, billNo, date, salesAccount});
  return vno;
}

// A receipt line with the stack entry it brings in (whose balance starts as received).
struct Received {
  const char* prodid;
  double qty;
  double arate;     // assessable rate
  double eduty;     // duty %
  double dutyunit;  // duty per unit
  double cess = 0;
  int suppManu = 0;  // 0 supplier, 1 manufacturer, 2 both
  const char* manufacturer = "";
  double cvd = 0;
  double heCess = 0;
};
inline void ReceiptLine(long long vno, int srno, const QDate& date, const Received& r) {
  gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, rate, trndate, IssRec, HECess, tduty, cessval) "
                            "values (?, ?, ?, ?, ?, ?, 'R', ?, ?, ?)"),
             {vno, srno, r.prodid, r.qty, r.arate, date, r.heCess, r.qty * r.dutyunit, r.cess});
  gDb->exsql(QStringLiteral("insert into stacked (vno, srno, qty, tduty, cessval, arate, eduty, dutyunit, idmark, "
                            "rg23pgno, rg23entry, sRg23pgno, srg23entry, manfid, mbill, mrmldt, mqty, mrate, Supp_Manu, "
                            "Cvd) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             {vno, srno, r.qty, r.qty * r.dutyunit, r.cess, r.arate, r.eduty, r.dutyunit,
              QStringLiteral("ID%1").arg(srno), QStringLiteral("P%1").arg(vno), QStringLiteral("E%1").arg(srno),
              QStringLiteral("SP%1").arg(vno), QStringLiteral("SE%1").arg(srno), QString::fromLatin1(r.manufacturer),
              QStringLiteral("MB%1").arg(srno), QDateTime(date, QTime(9, 30)), r.qty, r.arate, r.suppManu, r.cvd});
}

// An issue line: a sale's or a note's line drawn on a stack entry (vnoex 0: drawn on none).
struct Drawn {
  const char* prodid;
  double qty;
  double rate;
  long long vnoex = 0;
  int srnoex = 0;
  double duty = 0;
  double cess = 0;
  double disc = 0;
  const char* desc = "";
  double heCess = 0;
};
inline void IssueLine(long long vno, int srno, const QDate& date, const Drawn& i) {
  gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, rate, disc, trndate, IssRec, vnoex, srnoex, "
                            "tduty, cessval, HECess, Rg23pgno, Rg23Entry, ProdDesc) "
                            "values (?, ?, ?, ?, ?, ?, ?, 'I', ?, ?, ?, ?, ?, ?, ?, ?)"),
             {vno, srno, i.prodid, i.qty, i.rate, i.disc, date, i.vnoex ? QVariant(i.vnoex) : QVariant(),
              i.vnoex ? QVariant(i.srnoex) : QVariant(), i.duty, i.cess, i.heCess, QStringLiteral("PG%1").arg(srno),
              QStringLiteral("EN%1").arg(srno), QString::fromLatin1(i.desc)});
}

inline long long Receive(const QString& vtype, const QString& billNo, const QDate& date, const QString& party,
                         std::initializer_list<Received> lines) {
  const long long vno = Voucher(vtype, billNo, date, party);
  int srno = 0;
  for (const Received& r : lines) ReceiptLine(vno, ++srno, date, r);
  return vno;
}

inline long long Issue(const QString& vtype, const QString& billNo, const QDate& date, const QString& party,
                       std::initializer_list<Drawn> lines, const QString& salesAccount = {}) {
  const long long vno = Voucher(vtype, billNo, date, party, salesAccount);
  int srno = 0;
  for (const Drawn& i : lines) IssueLine(vno, ++srno, date, i);
  return vno;
}

inline void Charge(long long vno, int srno, const QString& accid, double amount, const QString& amttype,
                   const QString& atbt, double percent = 0) {
  gDb->exsql(QStringLiteral("insert into purotchrg (vno, srno, accid, amt, amttype, atbt, disc) values (?, ?, ?, ?, ?, ?, ?)"),
             {vno, srno, accid, amount, amttype, atbt, percent});
}

}  // namespace excisefixture
