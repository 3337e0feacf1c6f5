// Every account's balance over a period; see accountbalances.h.
#include "books/core/accountbalances.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/keptfigures.h"

namespace {

const QString kDate = QStringLiteral("masvoucher.TrnDate");

// The groups a reading covers: "accmst.grpid in (set)"; an empty set is every account. A list
// names a few groups, whose accounts' lines are read account by account; a query of grpmst may
// name most accounts, whose lines are read by date as every account's are.
struct GroupSet {
  BoundSql set;
  bool fewAccounts = true;
  bool all() const { return set.isEmpty(); }
};

// "?, ?, ?" with the groups bound.
GroupSet GroupList(const QStringList& groups) {
  GroupSet list;
  for (const QString& group : groups)
    list.set.append(list.set.text.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?"), {group});
  return list;
}

BoundSql InsideCondition(const BalancePeriod& period) {
  BoundSql inside = period.from.isValid() ? PeriodCondition(kDate, period.from, period.to) : UptoCondition(kDate, period.to);
  return inside.andWhere(period.branch);
}

BoundSql InGroups(const GroupSet& groups) {
  return BoundSql{QStringLiteral("accmst.grpid in ("), {}}.append(groups.set).append(QStringLiteral(")"));
}

// The lines of the period: the vouchers of the period, then their lines (and for a query of
// groups their accounts); for a few groups their accounts' lines, then those lines' vouchers.
BoundSql LinesSql(const BalancePeriod& period, const GroupSet& groups) {
  BoundSql sql{QStringLiteral("select ldgr.Accid as accid, sum(%1) as balance, count(*) as lines ").arg(LineAmountSql()), {}};
  if (groups.all()) {
    sql.append(QStringLiteral("from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno where "));
  } else if (!groups.fewAccounts) {
    sql.append(QStringLiteral(", accmst.grpid as grpid from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno "
                              "inner join accmst on accmst.accid = ldgr.Accid where "));
    sql.append(InGroups(groups)).append(QStringLiteral(" and "));
  } else {
    sql.append(QStringLiteral(", accmst.grpid as grpid from accmst cross join ldgr on ldgr.Accid = accmst.accid "
                              "cross join masvoucher on masvoucher.vno = ldgr.vno where "));
    sql.append(InGroups(groups)).append(QStringLiteral(" and "));
  }
  return sql.append(InsideCondition(period)).append(QStringLiteral(" group by ldgr.Accid"));
}

// "select <what> from masvoucher where TrnDate > ? union all ... where TrnDate is null": the
// vouchers dated after `date` (`op` ">", or ">=" for on or after it) and those not dated, each
// range read from the date index on its own (an "or" of the two reads every voucher's row too).
BoundSql LaterVouchersSql(const QString& what, const QString& op, const QDate& date) {
  return {QStringLiteral("select %1 from masvoucher where TrnDate %2 ? union all select %1 from masvoucher "
                         "where TrnDate is null")
              .arg(what, op),
          {date}};
}

// The same for the vouchers outside the period: after it, not dated, or before it.
BoundSql OutsideVouchersSql(const QString& what, const BalancePeriod& period) {
  BoundSql sql = LaterVouchersSql(what, QStringLiteral(">"), period.to);
  if (period.from.isValid())
    sql.append(QStringLiteral(" union all select %1 from masvoucher where TrnDate < ?").arg(what), {period.from});
  return sql;
}

// The kept totals: of every account, or of the groups' accounts found by their group; with
// `outside`, less the lines of the vouchers outside the period, found by date whatever the
// accounts (as on the last day there are none). For some groups only their accounts' lines
// of those vouchers count; the "+" keeps the account test a filter of the lines found by
// voucher, never a search of every such voucher for each account.
BoundSql KeptSql(const BalancePeriod& period, const GroupSet& groups, bool outside) {
  const QString kept = KeptAmountSql();
  const QString from = groups.all()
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
    sql.append(QStringLiteral("left join (select ldgr.Accid as accid, sum(%1) as amount, count(*) as lines from (")
                   .arg(LineAmountSql()));
    sql.append(OutsideVouchersSql(QStringLiteral("vno"), period));
    sql.append(QStringLiteral(") v cross join ldgr on ldgr.vno = v.vno"));
    if (!groups.all())
      sql.append(QStringLiteral(" where +ldgr.Accid in (select accid from accmst where "))
          .append(InGroups(groups))
          .append(QStringLiteral(")"));
    sql.append(QStringLiteral(" group by ldgr.Accid) outside on outside.accid = LedgerTotals.Accid "));
  }
  if (!groups.all()) sql.append(QStringLiteral("where ")).append(InGroups(groups));
  return sql;
}

BoundSql BalancesSql(const BalancePeriod& period, const GroupSet& groups, BalanceSource source) {
  if (!period.branch.isEmpty() || source == BalanceSource::Lines) return LinesSql(period, groups);
  return KeptSql(period, groups, source == BalanceSource::KeptTotals);
}

// One row: how many vouchers lie outside the period, counted no further than `enough` (half the
// top voucher number, which stands for the count of vouchers and costs nothing to read), and
// `enough` itself.
BoundSql OutsideCountSql(const BalancePeriod& period) {
  BoundSql sql{QStringLiteral("with top(enough) as (select max(1, (coalesce(max(vno), 0) + 1) / 2) from masvoucher) "
                              "select count(*) as outside, (select enough from top) as enough from ("),
               {}};
  sql.append(OutsideVouchersSql(QStringLiteral("1"), period));
  return sql.append(QStringLiteral(" limit (select enough from top))"));
}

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
  // The kept totals pay while fewer vouchers lie outside than within: below half of them.
  return outside < rs.at(0, 1).toLongLong() ? BalanceSource::KeptTotals : BalanceSource::Lines;
}

BalanceSource AccountBalanceSource(const BoundSql& branch) {
  return branch.isEmpty() ? BalanceSource::KeptTotals : BalanceSource::Lines;
}

BoundSql AccountBalancesSql(const BalancePeriod& period, const QStringList& groups, BalanceSource source) {
  return BalancesSql(period, GroupList(groups), source);
}

BoundSql GroupsBalancesSql(const BalancePeriod& period, const QString& grpmstCondition, BalanceSource source) {
  return BalancesSql(period, {{QStringLiteral("select grpid from grpmst where ") + grpmstCondition, {}}, false}, source);
}

BoundSql AccountLaterLinesSql(const QString& accid, const QDate& date, Later later) {
  const QString op = later == Later::FromDate ? QStringLiteral(">=") : QStringLiteral(">");
  const QString amount = LineAmountSql();
  // A voucher found by date costs about three of the account's lines read in turn: the later
  // vouchers are few while they number no more than a third of the account's lines. The
  // decision is a table of one row ahead of each way, so that the way not taken reads nothing.
  BoundSql sql{QStringLiteral("(with enough(n) as (select coalesce((select Lines / 3 from LedgerTotals where Accid = ?), 0)), "
                              "few(yes) as materialized (select (select count(*) from ("),
               {accid}};
  sql.append(LaterVouchersSql(QStringLiteral("1"), op, date));
  sql.append(QStringLiteral(" limit (select n + 1 from enough))) <= n from enough) "
                            "select total(amount) as amount, count(*) as lines from ("
                            "select %1 as amount from few cross join masvoucher cross join ldgr on ldgr.Accid = ? "
                            "and ldgr.vno = masvoucher.vno where few.yes and masvoucher.TrnDate %2 ? "
                            "union all select %1 from few cross join masvoucher cross join ldgr on ldgr.Accid = ? "
                            "and ldgr.vno = masvoucher.vno where few.yes and masvoucher.TrnDate is null "
                            "union all select %1 from few cross join ldgr cross join masvoucher on masvoucher.vno = ldgr.vno "
                            "where not few.yes and ldgr.Accid = ? and (masvoucher.TrnDate %2 ? or masvoucher.TrnDate is null)))")
                 .arg(amount, op),
             {accid, date, accid, accid, date});
  return sql;
}

QString PaiseSql(const QString& expression) { return QStringLiteral("round((%1) * 100)").arg(expression); }
