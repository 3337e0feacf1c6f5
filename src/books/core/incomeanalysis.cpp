// The income and expense analysis; see incomeanalysis.h.
#include "books/core/incomeanalysis.h"


namespace {

// One mode as the table holds it; AnalysisModeFor copies a matching row into an AnalysisMode.
struct ModeRow {
  const char* word;
  bool credit;
  QStringList groups;
  const char* titleText;
  const char* chartTitle;
};

// Built once, on the first call; "OI" and "INCOME" share a chart title, but only "OI" also takes
// TI01.
const std::vector<ModeRow>& Modes() {
  static const std::vector<ModeRow> modes = {
      {"OI", true, {"PI01", "TI01"}, "Income Analysis From ", "Income Analysis"},
      {"OE", false, {"PE01", "TE03", "TE02"}, "Expenses Analysis From ", "Expenses Analysis"},
      {"SALES", true, {"TI01"}, "Sales Analysis From ", "Sales Analysis"},
      {"PURC", false, {"TE02"}, "Purchase Analysis From ", "Purchase Analysis"},
      {"INCOME", true, {"PI01"}, "Income Analysis From ", "Income Analysis"},
      {"EXPENSE", false, {"PE01", "TE03"}, "Expense Analysis From ", "Expense Analysis"},
  };
  return modes;
}

// Turns each line so that the analysed side counts positive: in a credit mode a line with Camount
// 500 and no Damount gives 500 - 0 = 500. The coalesce keeps a missing side from making the amount
// null.
QString AmountOf(const AnalysisMode& mode) {
  return mode.credit ? QStringLiteral("coalesce(ldgr.Camount, 0) - coalesce(ldgr.Damount, 0)")
                     : QStringLiteral("coalesce(ldgr.Damount, 0) - coalesce(ldgr.Camount, 0)");
}

BoundSql GroupCondition(const AnalysisMode& mode, const QString& column) {
  BoundSql condition{column + QStringLiteral(" in (")};
  // One placeholder per group, bound in the table's order: "OE" gives "accmst.grpid in (?, ?, ?)"
  // with PE01, TE03, TE02.
  for (int i = 0; i < mode.groups.size(); ++i) condition.append(i ? QStringLiteral(", ?") : QStringLiteral("?"), {mode.groups[i]});
  return condition.append(QStringLiteral(")"));
}

// Ends in " where ", so the first condition is appended straight after it and the rest are joined
// through andWhere.
const QString kLines = QStringLiteral(
    " from masvoucher cross join ldgr on ldgr.vno = masvoucher.vno inner join accmst on accmst.accid = ldgr.accid where ");

}  // namespace

AnalysisMode AnalysisModeFor(const QString& word) {
  // Only the exact words "OE" and "OI" count as the analysis screen's. Any other unmatched word
  // falls back to "SALES", and an empty one to "OI"; both are in the table, so the call recurses
  // at most once. For example, "xyz" gives SALES, while "oe" matches OE because the lookup ignores
  // case.
  const bool graphs = word != u"OE" && word != u"OI";
  for (const ModeRow& m : Modes())
    if (word.compare(QLatin1String(m.word), Qt::CaseInsensitive) == 0)
      return {QString::fromLatin1(m.word), m.credit, m.groups, QString::fromLatin1(m.titleText), QString::fromLatin1(m.chartTitle)};
  return AnalysisModeFor(graphs && !word.isEmpty() ? QStringLiteral("SALES") : QStringLiteral("OI"));
}

QString AnalysisCaption(const AnalysisMode& mode, const QDate& from, const QDate& to) {
  return mode.titleText + from.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" To ") +
         to.toString(QStringLiteral("dd/MM/yyyy"));
}

BoundSql AnalysisMonthsQuery(const AnalysisMode& mode, AnalysisRows rows, const QString& accid, const QDate& from,
                             const QDate& to, const BoundSql& branch) {
  const QString key = rows == AnalysisRows::AccountName ? QStringLiteral("accmst.AcName")
                      : rows == AnalysisRows::Account   ? QStringLiteral("accmst.Accid")
                                                        : QStringLiteral("accmst.Grpid");
  // The name heading is quoted because it holds a slash and a blank.
  const QString heading = rows == AnalysisRows::AccountName ? QStringLiteral("\"A/C Name\"")
                          : rows == AnalysisRows::Account   ? QStringLiteral("Accid")
                                                            : QStringLiteral("Grpid");
  BoundSql query{QStringLiteral("select %1 as %2, %3").arg(key, heading,
                     CrossColumnsSql(CrossSpan::Months, QStringLiteral("masvoucher.trndate"), AmountOf(mode),
                                     CalendarColumns(CrossSpan::Months))) + kLines};
  query.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to));
  // With an account id only that account is taken, and its group is not checked against the mode's
  // groups.
  if (accid.isEmpty()) query.andWhere(GroupCondition(mode, QStringLiteral("accmst.grpid")));
  else query.andWhere(BoundSql{QStringLiteral("accmst.accid = ?"), {accid}});
  query.andWhere(branch);
  // QString::arg fills both %1 with the key, so the table groups and sorts by the same expression.
  return query.append(QStringLiteral(" group by %1 order by %1 collate nocase").arg(key));
}

BoundSql AnalysisSummaryQuery(const AnalysisMode& mode, const QDate& from, const QDate& to, const BoundSql& branch) {
  BoundSql query{QStringLiteral("select accmst.AcName as \"A/C Name\", sum(%1) as Amount, accmst.grpid as \"%age\"")
                     .arg(AmountOf(mode)) + kLines};
  query.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to))
      .andWhere(GroupCondition(mode, QStringLiteral("accmst.grpid")))
      .andWhere(branch);
  // Grouped by name and group, so accounts that share a name within one group add into one row.
  return query.append(QStringLiteral(" group by accmst.AcName, accmst.grpid order by accmst.AcName collate nocase"));
}

BoundSql GraphAccountsCondition(const AnalysisMode& mode) {
  return BoundSql{QStringLiteral(" where ")}.append(GroupCondition(mode, QStringLiteral("grpid")));
}
