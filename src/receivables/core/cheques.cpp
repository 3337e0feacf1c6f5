// The cheque lists; see cheques.h.
#include "receivables/core/cheques.h"

BoundSql BankAccountsSql() {
  return {QStringLiteral("select accid, acname from accmst where grpid = 'BA021' and accid <> 'CASHAC' order by rowid"),
          {}};
}

BoundSql ChequeIssuesSql(const QString& bank, const QDate& from, const QDate& to) {
  BoundSql q{QStringLiteral("select masvoucher.trndate as [Date], ifnull(ldgr.chqno, '') as [Cheque No], "
                            "accmst.acname as [A/c Name], round(ifnull(ldgr.damount, 0.0), 2) as Amount "
                            "from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno "
                            "inner join accmst on accmst.accid = ldgr.accid "
                            "where masvoucher.vtype = 'PAYMENTS' and ifnull(ldgr.damount, 0.0) > 0 and "),
             {}};
  q.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to));
  // The vouchers that moved the bank: those with a line of its own.
  q.andWhere({QStringLiteral("masvoucher.vno in (select vno from ldgr where accid = ?)"), {bank}});
  q.andWhere(BranchFilter());
  return q.append(QStringLiteral(" order by [Cheque No], masvoucher.vno, ldgr.srno"));
}
