// The balance sheet's rules; see balancesheet.h.
#include "books/core/balancesheet.h"

#include <cstdlib>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/keptfigures.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "ui/core/reportrows.h"

namespace {

const QString kDateColumn = QStringLiteral("masvoucher.TrnDate");

// The lines of the period and branches, with their account and group.
BoundSql GroupLines(const QDate& from, const QDate& to, const BoundSql& branch) {
  // Callers put a select list before this text, which opens with "from" and ends inside the where
  // clause. SQLite keeps a cross join's tables in the written order, so vouchers are filtered by
  // date first and then reach their lines. The inner joins drop any line whose account is missing
  // from accmst, or whose account's group is missing from grpmst.
  BoundSql sql{QStringLiteral("from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno "
                              "inner join accmst on accmst.accid = ldgr.Accid "
                              "inner join grpmst on grpmst.grpid = accmst.GRPID where "),
               {}};
  // The period condition directly follows the "where " above. The branch condition is joined to it
  // by andWhere.
  return sql.append(PeriodCondition(kDateColumn, from, to)).andWhere(branch);
}

// Rows whose balance is nil to the paisa are left out, so no row shows both columns empty.
BoundSql SplitBalances(const BoundSql& inner) {
  // The inner query must yield GID, Particulars and a signed "balance" column. DrCrColumnsSql
  // turns that balance into the Debit and Credit columns (kBalDebit, kBalCredit).
  BoundSql query{QStringLiteral("select GID, Particulars, %1 from (").arg(DrCrColumnsSql(QStringLiteral("balance"))), {}};
  query.append(inner);
  // The filter works in whole paise, so 0.004 gives round(0.4) = 0 and the row is dropped, while
  // 0.005 gives 1 and the row is kept. A null balance makes the comparison null, which also drops
  // the row. Names sort without case, and GID breaks ties.
  return query.append(
      QStringLiteral(") where %1 <> 0 order by Particulars collate nocase, GID").arg(PaiseSql(QStringLiteral("balance"))));
}

}  // namespace

BoundSql BalanceSheetQuery(const QDate& from, const QDate& to, const BoundSql& branch, BalanceSource source) {
  // The balance-sheet groups, those whose id begins with "B" in either case (the ids compare
  // without case): from the kept totals their accounts come group by group, in group order.
  BoundSql inner{QStringLiteral("select grpmst.grpid as GID, grpmst.GrpName as Particulars, sum(b.balance) as balance from ("), {}};
  // The id range 'B' to 'C' is written as a range rather than a prefix match, so it can be
  // compared directly on grpid.
  inner.append(GroupsBalancesSql({from, to, branch}, QStringLiteral("grpmst.grpid >= 'B' and grpmst.grpid < 'C'"), source));
  // Accounts are summed per group after joining back to grpmst for the name. SQL's sum skips the
  // null balances of accounts that have no counted lines.
  inner.append(QStringLiteral(") b inner join grpmst on grpmst.grpid = b.grpid group by grpmst.grpid, grpmst.GrpName"));
  return SplitBalances(inner);
}

BoundSql GroupAccountsQuery(const QString& groupId, const QDate& from, const QDate& to, const BoundSql& branch,
                            BalanceSource source) {
  BoundSql inner{QStringLiteral("select accmst.accid as GID, accmst.AcName as Particulars, b.balance as balance from ("), {}};
  // AccountBalancesSql already limits the accounts to this group. The join below also requires
  // accmst to place the account in it. The group id is bound twice, in the order the placeholders
  // appear.
  inner.append(AccountBalancesSql({from, to, branch}, {groupId}, source));
  inner.append(QStringLiteral(") b inner join accmst on accmst.accid = b.accid where accmst.grpid = ?"), {groupId});
  return SplitBalances(inner);
}

QStringList TabularHeadings(TrialType type) {
  // Every type other than Quarterly gets the monthly headings.
  if (type == TrialType::Quarterly)
    return {QStringLiteral("2000Q1"), QStringLiteral("2000Q2"), QStringLiteral("2000Q3"), QStringLiteral("2000Q4")};
  return TrialPeriodEntries(TrialType::Monthly);
}

BoundSql TabularQuery(TrialType type, const QDate& from, const QDate& to, const BoundSql& branch) {
  const QStringList headings = TabularHeadings(type);
  // Characters 6 and 7 of the stored date, so a date stored as "2023-07-15" gives 7.
  const QString month = QStringLiteral("cast(substr(masvoucher.TrnDate, 6, 2) as integer)");
  // Integer division maps the month to its quarter, for example (7 - 1) / 3 + 1 = 3. The headings
  // must therefore run in slot order from 1.
  const QString slot = type == TrialType::Quarterly ? QStringLiteral("((%1 - 1) / 3 + 1)").arg(month) : month;
  QString columns;
  for (int i = 0; i < headings.size(); ++i)
    columns += QStringLiteral(", sum(case when %1 = %2 then %3 else 0.0 end) as [%4]").arg(slot).arg(i + 1).arg(LineAmountSql(), headings[i]);
  BoundSql query{QStringLiteral("select grpmst.grpid as GrpId, grpmst.GrpName as Particulars") + columns + QLatin1Char(' '), {}};
  query.append(GroupLines(from, to, branch));
  return query.append(QStringLiteral(" group by grpmst.grpid, grpmst.GrpName order by grpmst.GrpName collate nocase, 1"));
}

std::vector<std::pair<int, QString>> BalancePictures() {
  return {{kBalDebit, QStringLiteral("#0.00")}, {kBalCredit, QStringLiteral("#0.00")}};
}

BalanceNetResult BalanceSheetNetResult(double debitSum, double creditSum) {
  // The sums are taken to paise first, so the difference carries no floating-point residue.
  const long long debit = Paise(debitSum), credit = Paise(creditSum);
  const long long difference = debit - credit;
  BalanceNetResult net;
  net.profit = difference > 0;
  net.caption = net.profit ? QStringLiteral("Net Profit") : QStringLiteral("Net Loss");
  net.amount = NumberText(Rupees(std::llabs(difference)));
  // The smaller side is topped up by the difference so that both totals match. For example, debits
  // 1500.25 and credits 1200.00 give a difference of 30025 paise: a profit of 300.25, and both
  // totals are 1500.25. Debits 1000 and credits 1200 give a loss of 200, and both totals are
  // 1200.00.
  net.debitTotal = Fmt2(Rupees(debit + (difference < 0 ? -difference : 0)));
  net.creditTotal = Fmt2(Rupees(credit + (difference >= 0 ? difference : 0)));
  return net;
}

std::vector<BalancePrintRow> TwoColumnLayout(const std::vector<BalanceGroupRow>& rows) {
  std::vector<BalancePrintRow> printed;
  printed.reserve(rows.size());
  for (const BalanceGroupRow& r : rows)
    printed.push_back({static_cast<int>(printed.size()) + 1, r.name, r.debit, r.credit, {}, 0});
  // The k-th credit group, in grid order, moves to the right side of row k; its own row keeps
  // no left-side name.
  std::size_t k = 0;
  // The counter k never passes i, so each credit moves to its own row or to one above it. For grid
  // rows A (debit), B (credit) and C (credit): B goes to the right of row 1, and C goes to the
  // right of row 2, whose left side was B's and is now cleared. Row 3 is left with neither side.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (Paise(rows[i].credit) == 0) continue;
    BalancePrintRow& target = printed[k++];
    target.acname = rows[i].name;
    target.day3 = rows[i].credit;
    // This overwrites day2 of the target row, which until then held that row's own grid credit.
    target.day2 = rows[i].credit;
    printed[i].particulars.clear();
  }
  // A former credit row that no credit group moved onto keeps neither side: it stays among the
  // rows, and the print's selection leaves it out (kBalanceSheetPrintedRows).
  return printed;
}

void WriteBalanceSheetRows(const std::vector<BalancePrintRow>& rows) {
  // Field names and values are paired by position in the two lists, one insert per row.
  const ReportRows tempRc(QStringLiteral("TempRc"));
  for (const BalancePrintRow& r : rows)
    tempRc.insert({QStringLiteral("srno"), QStringLiteral("Particulars"), QStringLiteral("Day1"), QStringLiteral("Day2"),
                   QStringLiteral("acname"), QStringLiteral("Day3")},
                  {r.srno, r.particulars, r.day1, r.day2, r.acname, r.day3});
}

void WriteAnnexureRows(const std::vector<AnnexureGroup>& groups, const QDate& from, const QDate& to,
                       const BoundSql& branch, long long trnno) {
  const ReportRows prod(QStringLiteral("tempProd"), trnno);
  // The source is chosen once for the whole period and shared by every group's query.
  const BalanceSource source = QuickerBalanceSource(from, to, branch);
  for (const AnnexureGroup& group : groups) {
    const BoundSql accounts = GroupAccountsQuery(group.id, from, to, branch, source);
    const Recordset rs = gDb->openrset(accounts.text, accounts.params);
    // Rows are written group by group in the given order, and within a group in account-name
    // order. Figures are read from the named Debit and Credit columns and rounded to two places.
    for (int r = 0; r < rs.recordCount(); ++r)
      prod.insert({QStringLiteral("srno"), QStringLiteral("vendor"), QStringLiteral("PRODUCT"), QStringLiteral("qty"),
                   QStringLiteral("rate")},
                  {group.row, group.name, rs.at(r, QStringLiteral("Particulars")),
                   Round(Val(rs.at(r, QStringLiteral("Debit"))), 2), Round(Val(rs.at(r, QStringLiteral("Credit"))), 2)});
  }
}

NextForm NextFormFor(const QString& id) {
  // The id is first looked up as an account. If found, its group decides the screen; otherwise the
  // id itself is taken as a group id.
  const QVariant stored = gDb->scalar(QStringLiteral("select grpid from accmst where accid = ?"), {id});
  // No matching row gives an invalid variant, and a row with a null grpid gives a null one; either
  // way the id is treated as a group.
  const bool isAccount = stored.isValid() && !stored.isNull();
  const QString group = isAccount ? stored.toString().trimmed().toUpper() : id.trimmed().toUpper();
  if (group == u"BA025") return {QStringLiteral("frmledger"), QStringLiteral("CL"), {}, {}};
  if (group == u"BL023") return {QStringLiteral("frmledger"), QStringLiteral("SP"), {}, {}};
  if (group == u"BA021") {
    if (id.compare(QLatin1String("CASHAC"), Qt::CaseInsensitive) == 0) return {QStringLiteral("frmcashbook"), {}, {}, {}};
    // The bank book is given the account only when the id was an account. The group itself opens
    // the bank book with no bank chosen.
    return {QStringLiteral("frmbankbook"), {}, {}, isAccount ? id : QString()};
  }
  return {QStringLiteral("frmledger"), QStringLiteral("GL"), group, {}};
}
