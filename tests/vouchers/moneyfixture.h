// What the tests of receipts and payments share: a company with customers, a supplier and a
// bank, bills made directly in the company file, and a voucher's ledger and settlement rows
// read back as text.
#pragma once

#include <QDate>
#include <QStringList>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "reporttest.h"

class MoneyTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Account(QStringLiteral("CUST01"), QStringLiteral("Ravi Traders"), QStringLiteral("BA025"));
    Account(QStringLiteral("CUST02"), QStringLiteral("D'Souza & Sons"), QStringLiteral("BA025"));
    Account(QStringLiteral("SUPP01"), QStringLiteral("Kiran Steels"), QStringLiteral("BL023"));
  }

  // A bill of `party` with its party line (a sale debits the party, a purchase credits it).
  static long long bill(const QString& vtype, const QString& billNo, const QString& party, double amount,
                        const QDate& date = QDate(2024, 3, 1)) {
    const long long vno = AddVoucher(vtype, billNo, date, party, 1);
    PostLdgr(party, vtype.startsWith(QLatin1String("PURC")) ? -amount : amount, false, false, 1, date, vno);
    return vno;
  }
  // The ledger lines of a voucher: "srno account debit credit ochrg particulars|cheque".
  static QStringList ledger(long long vno) {
    const Recordset rs = gDb->openrset(
        QStringLiteral("select srno, Accid, Damount, Camount, ochrg, Particulars, ChqNo, TrnDate from ldgr"
                       " where vno = ? order by srno"),
        {vno});
    QStringList out;
    for (int r = 0; r < rs.recordCount(); ++r)
      out << QStringLiteral("%1 %2 %3 %4 %5 %6|%7")
                 .arg(rs.at(r, "srno").toString(), rs.at(r, "Accid").toString(), Fmt2(Val(rs.at(r, "Damount"))),
                      Fmt2(Val(rs.at(r, "Camount"))), rs.at(r, "ochrg").toString(), rs.at(r, "Particulars").toString(),
                      rs.at(r, "ChqNo").toString());
    return out;
  }
  // The settlements a voucher made: "srno bill-number amount party".
  static QStringList settlements(long long vno) {
    const Recordset rs = gDb->openrset(
        QStringLiteral("select a.srno, m.BillNo, a.aamt, a.accid from accrp a left join masvoucher m on m.vno = a.vno2"
                       " where a.vno1 = ? order by a.srno"),
        {vno});
    QStringList out;
    for (int r = 0; r < rs.recordCount(); ++r)
      out << QStringLiteral("%1 %2 %3 %4")
                 .arg(rs.at(r, "srno").toString(), rs.at(r, "BillNo").toString(), Fmt2(Val(rs.at(r, "aamt"))),
                      rs.at(r, "accid").toString());
    return out;
  }
  static double open(long long billVno, const QString& party) { return Rupees(Paise(OpenAmount(billVno, party))); }
  static long long lastVoucher(const QString& vtype) {
    return gDb->scalar(QStringLiteral("select ifnull(max(vno), 0) from masvoucher where Vtype = ?"), {vtype})
        .toLongLong();
  }
  static long long count(const QString& sql, const SqlParams& params = {}) {
    return gDb->scalar(sql, params).toLongLong();
  }
};
