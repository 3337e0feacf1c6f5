// Replacing a party's lines by their balance; see partyupdate.h.
#include "books/core/partyupdate.h"

#include "books/core/ledgerstatement.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"

bool UpdateParty(const QString& accid, const QDate& to, const BoundSql& branch) {
  SaveTransaction save(*gDb);
  // Read inside the transaction, so the line posted carries exactly the lines deleted.
  const double balance = BalanceUpto(accid, to, branch);
  BoundSql vouchers{QStringLiteral("select vno from masvoucher where "), {}};
  vouchers.append(UptoCondition(QStringLiteral("masvoucher.trndate"), to)).andWhere(branch);
  gDb->exsql(QStringLiteral("delete from ldgr where Accid = ? and vno in (") + vouchers.text + QStringLiteral(")"),
             SqlParams{accid} + vouchers.params);
  const QDate dated = to.addDays(-1);
  const long long vno = gErrFlag ? 0 : AddVoucher(QStringLiteral("UpDated"), QString(), dated, accid, 1, dated);
  if (vno != 0 && balance != 0) {
    // The line stands for lines taken out of many vouchers whose other sides stay where they
    // are, so it is written as it is rather than as a voucher that must balance by itself.
    gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount, ochrg, openb, Particulars) "
                              "values (?, 1, ?, ?, ?, ?, 0, 0, ?)"),
               {vno, accid, QDate(2000, 1, 1), balance > 0 ? balance : 0.0, balance < 0 ? -balance : 0.0,
                QStringLiteral("Last Updated on ") + ShowDate(to)});
  }
  return save.commit();
}
