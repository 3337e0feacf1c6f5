// The trial balance's rules; see trialbalance.h.
#include "books/core/trialbalance.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/keptfigures.h"
#include "ui/core/reportrows.h"

namespace {


// A class letter as grpmst.ALIE stores it, paired with the letter a print sorts by instead.
struct ClassRecode {
  const char* stored;
  const char* printed;
};
// Only liabilities and incomes are recoded. With "A" and "E" left as they stand, the printed
// letters order the classes A, B (liabilities), C (incomes), E.
constexpr ClassRecode kClassRecodes[] = {{"L", "B"}, {"I", "C"}};

}  // namespace

// Group reaches the return after the switch, so any value not matched above also yields "GROUP".
QString TrialViewWord(TrialView view) {
  switch (view) {
    case TrialView::Detailed: return QStringLiteral("DET");
    case TrialView::Selective: return QStringLiteral("SELECTIVE");
    case TrialView::Group: break;
  }
  return QStringLiteral("GROUP");
}

// The detailed query puts GrpName at column 5, which moves ALIE to 6. The group and selective
// queries have ALIE at 5.
int TrialClassColumn(TrialView view) { return view == TrialView::Detailed ? kTrialGroupName + 1 : kTrialGroupName; }

// Each view wraps the account balances in a select that splits "balance" into the Debit and Credit
// columns (DrCrColumnsSql) and joins the names. The group view sums per group, the detailed view
// lists each account with its group name, and the selective view lists the accounts of groupId
// with ALIE fixed to 'A'. The outer where then drops the nil rows.
BoundSql TrialBalanceQuery(TrialView view, const QDate& asOn, const BoundSql& branch, const QString& groupId,
                           BalanceSource source) {
  const QString split = DrCrColumnsSql(QStringLiteral("balance"));
  BoundSql query;
  switch (view) {
    case TrialView::Group:
      query.append(QStringLiteral("select GID, Particulars, %1, ALIE from (select grpmst.grpid as GID, "
                                  "grpmst.GrpName as Particulars, sum(b.balance) as balance, grpmst.ALIE as ALIE from (")
                       .arg(split));
      // An invalid start date takes every voucher dated up to asOn, opening vouchers and earlier
      // years included.
      query.append(AccountBalancesSql({QDate(), asOn, branch}, {}, source));
      query.append(QStringLiteral(") b inner join accmst on accmst.accid = b.accid "
                                  "inner join grpmst on grpmst.grpid = accmst.GRPID "
                                  "group by grpmst.grpid, grpmst.GrpName, grpmst.ALIE)"));
      break;
    case TrialView::Detailed:
      query.append(QStringLiteral("select AccID, Particulars, %1, GrpName, ALIE from (select accmst.accid as AccID, "
                                  "accmst.AcName as Particulars, b.balance as balance, grpmst.GrpName as GrpName, "
                                  "grpmst.ALIE as ALIE from (")
                       .arg(split));
      query.append(AccountBalancesSql({QDate(), asOn, branch}, {}, source));
      query.append(QStringLiteral(") b inner join accmst on accmst.accid = b.accid "
                                  "inner join grpmst on grpmst.grpid = accmst.GRPID)"));
      break;
    case TrialView::Selective:
      query.append(QStringLiteral("select GID, Particulars, %1, 'A' as ALIE from (select accmst.accid as GID, "
                                  "accmst.AcName as Particulars, b.balance as balance from (")
                       .arg(split));
      // groupId is given both to the balance subquery and, bound to the ? below, to the outer
      // filter on accmst.grpid.
      query.append(AccountBalancesSql({QDate(), asOn, branch}, {groupId}, source));
      query.append(QStringLiteral(") b inner join accmst on accmst.accid = b.accid where accmst.grpid = ?)"), {groupId});
      break;
  }
  // Rows whose balance is nil to the paisa are left out, so no row shows both columns empty.
  return query.append(QStringLiteral(" where %1 <> 0 order by Particulars collate nocase, 1").arg(PaiseSql(QStringLiteral("balance"))));
}

std::vector<std::pair<int, QString>> TrialPictures() {
  return {{kTrialDebit, QStringLiteral("#0.00")}, {kTrialCredit, QStringLiteral("#0.00")}};
}

QStringList TrialPeriodEntries(TrialType type) {
  switch (type) {
    case TrialType::Monthly:
      return {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
              QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
              QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    case TrialType::Quarterly:
      // The quarter entries are six characters each: "First " and "Third " carry a trailing space.
      return {QStringLiteral("First "), QStringLiteral("Second"), QStringLiteral("Third "), QStringLiteral("Fourth")};
    case TrialType::AsOn: break;
  }
  return {};
}

// An invalid date chooses entry 0. For example, to = 15 Aug gives Monthly 8 - 1 = 7 ("Aug") and
// Quarterly (8 - 1) / 3 = 2 ("Third ").
int TrialDefaultEntry(TrialType type, const QDate& to) {
  if (!to.isValid()) return 0;
  switch (type) {
    case TrialType::Monthly: return to.month() - 1;
    case TrialType::Quarterly: return (to.month() - 1) / 3;
    case TrialType::AsOn: break;
  }
  return 0;
}

// For example, to = 10 Feb 2010 with Monthly entry 3 ("Apr"): firstMonth 4 is after February, so
// the year is 2009, and 1 Apr 2009 plus a month less a day gives 30 Apr 2009. Quarterly entry 3
// gives 1 Oct 2009 plus three months less a day, 31 Dec 2009. An entry out of range returns `to`
// unchanged.
QDate TrialAsOnDate(TrialType type, int entry, const QDate& to) {
  if (!to.isValid() || type == TrialType::AsOn) return to;
  const int months = type == TrialType::Monthly ? 1 : 3;
  const int count = type == TrialType::Monthly ? 12 : 4;
  if (entry < 0 || entry >= count) return to;
  const int firstMonth = entry * months + 1;
  const int year = firstMonth <= to.month() ? to.year() : to.year() - 1;
  return QDate(year, firstMonth, 1).addMonths(months).addDays(-1);
}

// The match ignores case, so "l" also prints as "B".
QString TrialPrintClass(const QString& classLetter) {
  for (const ClassRecode& r : kClassRecodes)
    if (classLetter.compare(QLatin1String(r.stored), Qt::CaseInsensitive) == 0) return QString::fromLatin1(r.printed);
  return classLetter;
}

void RecodeTrialPrintRows(bool detailed) {
  const BoundSql own = ReportRows(QStringLiteral("TempRc")).own();
  for (const ClassRecode& r : kClassRecodes)
    gDb->exsql(QStringLiteral("update TempRc set Billno = ? where Billno = ? and ") + own.text,
               SqlParams{QString::fromLatin1(r.printed), QString::fromLatin1(r.stored)} + own.params);
  // This runs after the recode, so the key starts with the printed letter. coalesce stops a null
  // Billno or Particulars from making the whole key null.
  if (detailed)
    gDb->exsql(QStringLiteral("update TempRc set Statename = coalesce(Billno, '') || coalesce(Particulars, '') where ") +
                   own.text,
               own.params);
}

// For example, from 1 Apr 2009 gives 31 Mar 2010.
QDate TrialTableEnd(const QDate& from) { return from.addMonths(12).addDays(-1); }

std::vector<CrossColumn> TrialTableColumns(TrialType type, const QDate& from) {
  // Quarterly columns are the four calendar quarters whatever `from` is. Monthly columns are the
  // twelve months starting at `from`.
  return type == TrialType::Quarterly ? CalendarColumns(CrossSpan::Quarters) : MonthsFrom(from);
}

BoundSql TrialTableQuery(TrialView view, TrialType type, const QDate& from, const QDate& to, const BoundSql& branch,
                         const QString& groupId) {
  const CrossSpan span = type == TrialType::Quarterly ? CrossSpan::Quarters : CrossSpan::Months;
  const QString columns = CrossColumnsSql(span, QStringLiteral("masvoucher.TrnDate"), LineAmountSql(), TrialTableColumns(type, from));
  BoundSql query;
  if (view == TrialView::Group)
    query.append(QStringLiteral("select grpmst.grpid as GrpId, grpmst.GrpName as Particulars, %1 "
                                "from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno "
                                "inner join accmst on accmst.accid = ldgr.Accid "
                                "inner join grpmst on grpmst.grpid = accmst.GRPID where ")
                     .arg(columns));
  else
    query.append(QStringLiteral("select accmst.accid as AccId, accmst.AcName as Particulars, %1 "
                                "from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno "
                                "inner join accmst on accmst.accid = ldgr.Accid where ")
                     .arg(columns));
  // The group filter ends in "and" so that the date condition appended next completes it.
  if (view == TrialView::Selective) query.append(QStringLiteral("accmst.grpid = ? and "), {groupId});
  // A quarterly table reads every line up to `to`, so each quarter column adds up that quarter of
  // every year. A monthly table reads only the lines from `from` to `to`.
  if (type == TrialType::Quarterly)
    query.append(UptoCondition(QStringLiteral("masvoucher.TrnDate"), to));
  else
    query.append(PeriodCondition(QStringLiteral("masvoucher.TrnDate"), from, to));
  query.andWhere(branch);
  if (view == TrialView::Group)
    return query.append(QStringLiteral(" group by grpmst.grpid, grpmst.GrpName order by grpmst.GrpName collate nocase"));
  return query.append(QStringLiteral(" group by accmst.accid, accmst.AcName order by accmst.AcName collate nocase"));
}
