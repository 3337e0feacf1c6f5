// The cheque lists; see cheques.h.
#include "receivables/core/cheques.h"

#include "data/values.h"

// Binds no parameters: the bank group and the cash account id are written into the text, and rowid
// order gives the accounts in the table's storage order.
BoundSql BankAccountsSql() {
  return {QStringLiteral("select accid, acname from accmst where grpid = 'BA021' and accid <> 'CASHAC' order by rowid"),
          {}};
}

// Lists the debited lines (damount > 0) of each PAYMENTS voucher in the period. The bank's own
// line is credited, so the bank is tested with a subquery on the voucher number rather than with a
// condition on ldgr.accid.
BoundSql ChequeIssuesSql(const QString& bank, const QDate& from, const QDate& to) {
  BoundSql q{QStringLiteral("select masvoucher.trndate as [Date], ifnull(ldgr.chqno, '') as [Cheque No], "
                            "accmst.acname as [A/c Name], round(ifnull(ldgr.damount, 0.0), 2) as Amount "
                            "from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno "
                            "inner join accmst on accmst.accid = ldgr.accid "
                            "where masvoucher.vtype = 'PAYMENTS' and ifnull(ldgr.damount, 0.0) > 0 and "),
             {}};
  // The text above ends in "and ", so the period must be appended before any andWhere call.
  q.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to));
  // The vouchers that moved the bank: those with a line of its own.
  q.andWhere({QStringLiteral("masvoucher.vno in (select vno from ldgr where accid = ?)"), {bank}});
  q.andWhere(BranchFilter());
  // Lines with the same cheque number stay together, and within them the voucher number and line
  // number give a repeatable order.
  return q.append(QStringLiteral(" order by [Cheque No], masvoucher.vno, ldgr.srno"));
}

BoundSql PostDatedChequesSql(const QString& bank, bool inHand, const QDate& today) {
  // The chosen column feeds both the Amount column and the "> 0" test through %1: camount for
  // receipts in hand, damount for issued payments.
  const QString amount = inHand ? QStringLiteral("ldgr.camount") : QStringLiteral("ldgr.damount");
  BoundSql q{QStringLiteral("select masvoucher.trndate as [Date], accmst.acname as Party, ifnull(ldgr.chqno, '') as ChqNo, "
                            "round(ifnull(%1, 0.0), 2) as Amount, ifnull(masvoucher.currname, '') as Total, "
                            "ifnull(masvoucher.currname, '') as Currency "
                            "from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno "
                            "inner join accmst on accmst.accid = ldgr.accid "
                            "where masvoucher.vtype = ? and ifnull(%1, 0.0) > 0 and ldgr.accid <> ? and ")
                 .arg(amount),
             {inHand ? QStringLiteral("RECEIPT") : QStringLiteral("PAYMENTS"), bank}};
  // Post-dated means dated after today. For example, if today is 10/03, the range runs from 11/03
  // up to 01/01/3000.
  q.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), today.addDays(1), QDate(3000, 1, 1)));
  // The bank is used twice: its own line is left out by "ldgr.accid <> ?", and this subquery keeps
  // only vouchers that have such a line.
  q.andWhere({QStringLiteral("masvoucher.vno in (select vno from ldgr where accid = ?)"), {bank}});
  q.andWhere(BranchFilter());
  return q.append(QStringLiteral(" order by masvoucher.trndate, masvoucher.vno, ldgr.srno"));
}

// The amounts are summed in whole paise, so float rounding does not build up. A run ends wherever
// the currency changes, so a currency that comes back later starts a new run. Example: (10.50,
// INR), (2.25, INR), (5, USD) gives "", "INR 12.75", "USD 5.00". Empty input gives an empty
// vector.
std::vector<QString> CurrencyRunTotals(const std::vector<std::pair<double, QString>>& rows) {
  std::vector<QString> cells(rows.size());
  long long paise = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    paise += Paise(rows[i].first);
    if (i + 1 == rows.size() || rows[i + 1].second != rows[i].second) {
      cells[i] = rows[i].second + QLatin1Char(' ') + FormatFixed(static_cast<double>(paise) / 100.0, 2);
      paise = 0;
    }
  }
  return cells;
}
