// The collection and payment statements; see collections.h.
#include "receivables/core/collections.h"

namespace {
// OnlyCash and AllBanks compare the voucher's money account with this id.
const QString kCash = QStringLiteral("CASHAC");
}

QString StatementName(bool payments) {
  return payments ? QStringLiteral("Payment Statement") : QStringLiteral("Collection Statement");
}

QString CollectionHeading(bool payments, bool accountWise) {
  return QStringLiteral("%1-Wise %2")
      .arg(accountWise ? QStringLiteral("Account") : QStringLiteral("Entry"),
           payments ? QStringLiteral("Payments") : QStringLiteral("Collections"));
}

// Builds one where clause shared by both layouts, then puts the entry-wise or account-wise select
// in front of it.
BoundSql CollectionsSql(const CollectionChoice& c) {
  // The view and the side are chosen in code, never from input.
  const QString view = c.payments ? QStringLiteral("QcashPaid") : QStringLiteral("QcashRcpt");
  const QString amount = c.payments ? QStringLiteral("ldgr.damount") : QStringLiteral("ldgr.camount");
  const QString title = c.payments ? QStringLiteral("Payment") : QStringLiteral("Receipt");
  // The money test is an exists subquery on the view, so a voucher with several matching money
  // lines does not multiply its party lines. CashAndBank adds no account condition.
  BoundSql money{QStringLiteral("exists (select 1 from %1 q where q.vno = ldgr.vno").arg(view), {}};
  if (c.channel == MoneyChannel::OnlyCash) money.append(QStringLiteral(" and q.accid = ?"), {kCash});
  if (c.channel == MoneyChannel::AllBanks) money.append(QStringLiteral(" and q.accid <> ?"), {kCash});
  if (c.channel == MoneyChannel::OneBank) money.append(QStringLiteral(" and q.accid = ?"), {c.bank});
  // Closes the bracket opened above, so it must follow the channel condition.
  money.append(QStringLiteral(")"));

  // The leading space matters because this text is appended straight after the select list.
  BoundSql where{QStringLiteral(" from (ldgr inner join masvoucher on ldgr.vno = masvoucher.vno)"
                                " inner join accmst on ldgr.accid = accmst.accid where "),
                 {}};
  where.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), c.from, c.to));
  where.andWhere({QStringLiteral("coalesce(ldgr.chqret, 0) = 0"), {}});
  where.andWhere(c.branch);
  where.andWhere({QStringLiteral("accmst.grpid <> 'BA021' and accmst.grpid in ('BA025', 'BL023')"), {}});
  where.andWhere(money);
  where.andWhere({QStringLiteral("round(coalesce(%1, 0) * 100) > 0").arg(amount), {}});
  if (!c.party.isEmpty()) where.andWhere({QStringLiteral("ldgr.accid = ?"), {c.party}});

  BoundSql sql;
  if (c.accountWise) {
    sql.text = QStringLiteral("select accmst.acname as [Party Name], sum(%1) as [%2]").arg(amount, title);
    sql.append(where);
    // The having clause compares in paise after rounding. A party whose lines sum to 0.004 gives
    // round(0.4) = 0 and is dropped.
    sql.append(QStringLiteral(" group by accmst.acname having round(sum(%1) * 100) > 0 order by accmst.acname").arg(amount));
  } else {
    sql.text = QStringLiteral("select masvoucher.trndate as [Date], accmst.acname as [Party Name], "
                              "ldgr.particulars as [Particulars], %1 as [%2]")
                   .arg(amount, title);
    sql.append(where);
    // Voucher number and line number break ties within a date, so a voucher's lines stay together
    // in line order.
    sql.append(QStringLiteral(" order by masvoucher.trndate, ldgr.vno, ldgr.srno"));
  }
  return sql;
}
