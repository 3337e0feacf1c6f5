// Every account's balance over a period; see accountbalances.h.
#include "books/core/accountbalances.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/keptfigures.h"

namespace {

const QString kDate = QStringLiteral("masvoucher.TrnDate");

// "?, ?, ?" with the groups bound.
BoundSql GroupList(const QStringList& groups) {
  BoundSql list;
  for (const QString& group : groups) list.append(list.text.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?"), {group});
  return list;
}

BoundSql InsideCondition(const BalancePeriod& period) {
  BoundSql inside = period.from.isValid() ? PeriodCondition(kDate, period.from, period.to) : UptoCondition(kDate, period.to);
  return inside.andWhere(period.branch);
}

// The lines of the period: the vouchers of the period, then their lines; for some groups their
// accounts' lines, then those lines' vouchers.
BoundSql LinesSql(const BalancePeriod& period, const QStringList& groups) {
  BoundSql sql{QStringLiteral("select ldgr.Accid as accid, sum(%1) as balance, count(*) as lines ").arg(LineAmountSql()), {}};
  if (groups.isEmpty()) {
    sql.append(QStringLiteral("from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno where "));
  } else {
    sql.append(QStringLiteral(", accmst.grpid as grpid from accmst cross join ldgr on ldgr.Accid = accmst.accid "
                              "cross join masvoucher on masvoucher.vno = ldgr.vno where accmst.grpid in ("));
    sql.append(GroupList(groups)).append(QStringLiteral(") and "));
  }
  return sql.append(InsideCondition(period)).append(QStringLiteral(" group by ldgr.Accid"));
}

// The kept totals: of every account, or of the groups' accounts found by their group; with
// `outside`, less the lines of the vouchers outside the period, found by date whatever the
// accounts (as on the last day there are none). For some groups only their accounts' lines
// of those vouchers count; the "+" keeps the account test a filter of the lines found by
// voucher, never a search of every such voucher for each account.
BoundSql KeptSql(const BalancePeriod& period, const QStringList& groups, bool outside) {
  const QString kept = KeptAmountSql();
  const QString from = groups.isEmpty()
                           ? QStringLiteral("from LedgerTotals ")
                           : QStringLiteral(", accmst.grpid as grpid from accmst cross join LedgerTotals on LedgerTotals.Accid = accmst.accid ");
  BoundSql sql;
  if (!outside) {
    sql.append(QStringLiteral("select LedgerTotals.Accid as accid, %1 as balance, LedgerTotals.Lines as lines ").arg(kept) + from);
  } else {
    sql.append(QStringLiteral("select LedgerTotals.Accid as accid, %1 - coalesce(outside.amount, 0) as balance, "
                              "LedgerTotals.Lines - coalesce(outside.lines, 0) as lines ")
                   .arg(kept) +
               from);
    sql.append(QStringLiteral("left join (select ldgr.Accid as accid, sum(%1) as amount, count(*) as lines "
                              "from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno where ")
                   .arg(LineAmountSql()));
    sql.append(VouchersOutside(period));
    if (!groups.isEmpty())
      sql.append(QStringLiteral(" and +ldgr.Accid in (select accid from accmst where grpid in ("))
          .append(GroupList(groups))
          .append(QStringLiteral("))"));
    sql.append(QStringLiteral(" group by ldgr.Accid) outside on outside.accid = LedgerTotals.Accid "));
  }
  if (!groups.isEmpty()) sql.append(QStringLiteral("where accmst.grpid in (")).append(GroupList(groups)).append(QStringLiteral(")"));
  return sql;
}

// One row: how many vouchers lie outside the period, and the top voucher number, which stands
// for the count of vouchers (reading it costs nothing).
BoundSql OutsideCountSql(const BalancePeriod& period) {
  BoundSql sql{QStringLiteral("select count(*) as outside, (select coalesce(max(vno), 0) from masvoucher) as vouchers "
                              "from masvoucher where "),
               {}};
  return sql.append(VouchersOutside(period));
}

// Whether the kept totals pay: fewer vouchers outside the period than within it.
bool KeptTotalsPay(long long outside, long long vouchers) { return outside * 2 < vouchers; }

}  // namespace

BoundSql VouchersOutside(const BalancePeriod& period) {
  BoundSql outside{QStringLiteral("(") + kDate + QStringLiteral(" > ? or ") + kDate + QStringLiteral(" is null"),
                   {period.to}};
  if (period.from.isValid()) outside.append(QStringLiteral(" or ") + kDate + QStringLiteral(" < ?"), {period.from});
  return outside.append(QStringLiteral(")"));
}

BalanceSource QuickerBalanceSource(const QDate& from, const QDate& to, const BoundSql& branch) {
  if (!branch.isEmpty()) return BalanceSource::Lines;
  const BoundSql count = OutsideCountSql({from, to, {}});
  const Recordset rs = gDb->openrset(count.text, count.params);
  if (rs.empty()) return BalanceSource::Lines;
  const long long outside = rs.at(0, 0).toLongLong();
  if (outside == 0) return BalanceSource::KeptTotalsOnly;
  return KeptTotalsPay(outside, rs.at(0, 1).toLongLong()) ? BalanceSource::KeptTotals : BalanceSource::Lines;
}

BoundSql AccountBalancesSql(const BalancePeriod& period, const QStringList& groups, BalanceSource source) {
  if (!period.branch.isEmpty() || source == BalanceSource::Lines) return LinesSql(period, groups);
  return KeptSql(period, groups, source == BalanceSource::KeptTotals);
}

QString PaiseSql(const QString& expression) { return QStringLiteral("round((%1) * 100)").arg(expression); }
