// What the stock reports' tests share: a company with products and stock lines written
// directly, and the stock lines' own date taken from their voucher.
#pragma once

#include <QDate>
#include <QString>

#include "reporttest.h"

class StockTest : public ReportTest {
 protected:
  static void Product(const QString& prodid, const QString& name, double cost = 0, const QString& category = "F",
                      const QString& make = {}, const QString& brand = {}) {
    gDb->exsql("insert into Products (prodid, ProdName, Pr, UM, prodcat, prodmake, prodbrand) values (?, ?, ?, 'Nos', ?, ?, ?)",
               {prodid, name, cost, category, make, brand});
  }
  // A stock line of voucher `vno`, dated as its voucher.
  struct Stock {
    QString prodid;
    QString issRec = "R";
    double qty = 0, rate = 0, disc = 0;
    QString packid = {};
    double qty2 = 0;
  };
  static void Line(long long vno, int srno, const Stock& s) {
    gDb->exsql("insert into invstk (vno, srno, prodid, IssRec, qty, rate, disc, packid, qty_2, trndate) "
               "select ?, ?, ?, ?, ?, ?, ?, ?, ?, TrnDate from masvoucher where vno = ?",
               {vno, srno, s.prodid, s.issRec, s.qty, s.rate, s.disc, s.packid, s.qty2, vno});
  }
  // A voucher of one stock line; returns its number.
  static long long Move(const QString& vtype, const QString& billNo, const QDate& date, const Stock& s,
                        const QString& party = {}, const QString& branch = {}) {
    const long long vno = Voucher(vtype, billNo, date, party, branch);
    Line(vno, 1, s);
    return vno;
  }
};
