// The quick readings of the books against the plain line-by-line reading of the same figures:
// the balance sheet's groups and a group's accounts, the trading account's groups and its
// print's accounts, the statement of account with its opening and closing, and the detailed
// trial balance, each read from the ledger lines and from the kept totals, on a small company
// with opening balances, lines whose voucher header was deleted, an undated voucher, vouchers
// after the period, two branches and a residue below a paisa.
#include <gtest/gtest.h>

#include <map>

#include "books/core/accountbalances.h"
#include "books/core/balancesheet.h"
#include "books/core/ledgerstatement.h"
#include "books/core/tradingaccount.h"
#include "books/core/trialbalance.h"
#include "data/values.h"
#include "reporttest.h"
#include "ui/core/reportrows.h"
#include "ui/core/reportrules.h"

namespace {

const QDate kYearStart(2023, 4, 1), kYearEnd(2024, 3, 31);

class KeptBalances : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gDb->exsql("insert into Branch (brid, brname) values ('B1', 'Main'), ('B2', 'Camp')");
    Account("#C1", "Customer One", "BA025");
    Account("#C2", "Customer Two", "BA025");
    Account("#S1", "Supplier One", "BL023");
    // Opening balances: the bank and capital, and a customer's opening bill.
    const long long opening = Voucher("OPENING", "OP/1", QDate(2000, 1, 1), {}, "B1");
    Line(opening, 1, "BANK01", 50000, 0);
    Line(opening, 2, "CAPITL", 0, 50000);
    const long long bill = Voucher("OP.BILL", "OB/1", kYearStart.addDays(-1), "#C1", "B1");
    Line(bill, 1, "#C1", 1200.50, 0);
    Line(bill, 2, "OPB001", 0, 1200.50);
    // The year's trade in both branches.
    const long long sale = Voucher("SALE", "S-1", QDate(2023, 6, 10), "#C1", "B1");
    Line(sale, 1, "#C1", 1125, 0, "S-1");
    Line(sale, 2, "SAL001", 0, 1000, "S-1");
    Line(sale, 3, "VAT001", 0, 125, "S-1");
    const long long sale2 = Voucher("SALEWI", "S-2", QDate(2023, 9, 1), "#C2", "B2");
    Line(sale2, 1, "#C2", 520, 0, "S-2");
    Line(sale2, 2, "SAL002", 0, 500, "S-2");
    Line(sale2, 3, "VAT001", 0, 20, "S-2");
    const long long purchase = Voucher("PURC", "P-1", QDate(2023, 7, 5), "#S1", "B2");
    Line(purchase, 1, "PUR001", 800, 0, "P-1");
    Line(purchase, 2, "VAT001", 100, 0, "P-1");
    Line(purchase, 3, "#S1", 0, 900, "P-1");
    const long long receipt = Voucher("RECEIPT", "R-1", QDate(2023, 6, 10), "#C1", "B1");
    Line(receipt, 1, "#C1", 0, 1000.25, "Against bills");
    Line(receipt, 2, "CASHAC", 1000.25, 0);
    const long long rent = Voucher("JOUR", "J-1", kYearEnd, {}, "B1");
    Line(rent, 1, "RENT", 400, 0, "Rent");
    Line(rent, 2, "CASHAC", 0, 400, "Rent");
    // A line whose debit equals its credit, and lines that leave a residue below a paisa.
    const long long nil = Voucher("JOUR", "J-2", QDate(2023, 11, 2), {}, "B2");
    Line(nil, 1, "PHONE", 0.3, 0, "Phone");
    Line(nil, 2, "PHONE", 0, 0.1, "Phone");
    Line(nil, 3, "PHONE", 0, 0.2, "Phone");
    Line(nil, 4, "CASHAC", 75, 75, "Contra");
    // An empty credit counts as nothing.
    const long long wages = Voucher("PAYMENTS", "W-1", QDate(2023, 12, 1), {}, "B2");
    gDb->exsql("insert into ldgr (vno, srno, Accid, Damount, Camount) values (?, 1, 'WAGES', 250, null)", {wages});
    Line(wages, 2, "CASHAC", 0, 250, "Wages");
    // After the year: counts only in a period that reaches it.
    const long long later = Voucher("SALE", "S-3", kYearEnd.addDays(5), "#C1", "B1");
    Line(later, 1, "#C1", 2250, 0, "S-3");
    Line(later, 2, "SAL001", 0, 2000, "S-3");
    Line(later, 3, "VAT001", 0, 250, "S-3");
    // A voucher without a date: no period holds it.
    const long long undated = Voucher("JOUR", "J-3", kYearStart, {}, "B1");
    gDb->exsql("update masvoucher set TrnDate = null where vno = ?", {undated});
    Line(undated, 1, "SALARY", 700, 0);
    Line(undated, 2, "CASHAC", 0, 700);
    // A deleted voucher whose lines stayed behind: they never count.
    const long long deleted = Voucher("SALE", "S-X", QDate(2023, 8, 8), "#C2", "B1");
    Line(deleted, 1, "#C2", 5000, 0, "S-X");
    Line(deleted, 2, "SAL001", 0, 5000, "S-X");
    gDb->exsql("delete from masvoucher where vno = ?", {deleted});
  }

  // The branch choice of the branch dialog.
  static void ChooseBranches(const QString& list) {
    gBrList = list;
    gBrCond = list.isEmpty() ? QString() : QStringLiteral("(masvoucher.brid in (...))");
  }

  // The sources a report may read from for the period: the lines, the kept totals less what lies
  // outside, and the one QuickerBalanceSource picks (the kept totals as they stand when nothing
  // lies outside).
  static std::vector<BalanceSource> Sources(const QDate& from, const QDate& to) {
    return {BalanceSource::Lines, BalanceSource::KeptTotals, QuickerBalanceSource(from, to, BranchFilter())};
  }

  // A query's rows as "c1|c2|...", figures as "#0.00" shows them, nulls empty.
  static QStringList Rows(const BoundSql& q, int columns) { return Rows(gDb->openrset(q.text, q.params), columns); }
  static QStringList Rows(const Recordset& rs, int columns) {
    EXPECT_TRUE(rs.isOpen());
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < columns; ++c) {
        const QVariant v = rs.at(r, c);
        cells << (v.isNull() ? QString()
                  : v.typeId() == QMetaType::Double ? FormatPicture(v.toDouble(), QStringLiteral("#0.00"))
                                                     : v.toString());
      }
      rows << cells.join(QLatin1Char('|'));
    }
    return rows;
  }

  // The debit and credit cells of a balance to the paisa, as the books show them.
  static QString Split(double balance) {
    const DrCrCells cells = SplitDrCr(balance);
    return cells.debit + QLatin1Char('|') + cells.credit;
  }

  // The plain reading: every ledger line joined to its voucher header (dated within from..to,
  // from null: no lower bound; of the chosen branches), its account and the account's group.
  static BoundSql PlainLines(const QString& select, const QDate& from, const QDate& to) {
    BoundSql q{select + QStringLiteral(" from ldgr inner join masvoucher on masvoucher.vno = ldgr.vno "
                                       "inner join accmst on accmst.accid = ldgr.Accid "
                                       "inner join grpmst on grpmst.grpid = accmst.GRPID where masvoucher.TrnDate <= ?"),
               {to}};
    if (from.isValid()) q.append(QStringLiteral(" and masvoucher.TrnDate >= ?"), {from});
    return q.andWhere(BranchFilter());
  }

  // "id|name|debit|credit" of each group or account the plain reading gives a balance to the
  // paisa, by name.
  static QStringList PlainBalances(const QString& id, const QString& name, const QString& where, const QDate& from,
                                   const QDate& to) {
    BoundSql q = PlainLines(QStringLiteral("select %1, %2, total(ldgr.Damount) - total(ldgr.Camount)").arg(id, name),
                            from, to);
    q.append(QStringLiteral(" and ") + where + QStringLiteral(" group by %1, %2 order by %2, %1").arg(id, name));
    const Recordset rs = gDb->openrset(q.text, q.params);
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r)
      if (Paise(rs.at(r, 2).toDouble()) != 0)
        rows << rs.at(r, 0).toString() + QLatin1Char('|') + rs.at(r, 1).toString() + QLatin1Char('|') +
                    Split(rs.at(r, 2).toDouble());
    return rows;
  }

  struct Period {
    QDate from, to;
    QString branches;
  };
  static std::vector<Period> Periods() {
    return {
        {QDate(2000, 1, 1), kYearEnd.addDays(30), {}},  // everything dated, the later sale too
        {QDate(2000, 1, 1), kYearEnd, {}},              // as on the year's end: the later sale left out
        {kYearStart, kYearEnd, {}},                     // the year alone: the openings left out
        {QDate(2023, 6, 10), QDate(2023, 6, 10), {}},   // one day, both ends included
        {QDate(2000, 1, 1), kYearEnd, QStringLiteral("B2;")},
        {kYearStart, kYearEnd.addDays(30), QStringLiteral("B1;")},
        {kYearEnd.addDays(40), kYearEnd.addDays(60), {}},  // no voucher at all
    };
  }
  static std::string Trace(const Period& p, BalanceSource source) {
    return QStringLiteral("%1..%2 [%3] source %4")
        .arg(p.from.toString(Qt::ISODate), p.to.toString(Qt::ISODate), p.branches)
        .arg(static_cast<int>(source))
        .toStdString();
  }
};

// Wrong: a balance-sheet group or a group's account whose balance from the kept totals differs
// from its lines' (an opening, a deleted voucher's lines, an undated or later voucher counted
// or left out wrongly, a branch ignored).
TEST_F(KeptBalances, BalanceSheetGroupsAndAccountsMatchTheLines) {
  for (const Period& p : Periods()) {
    ChooseBranches(p.branches);
    const QStringList groups = PlainBalances(QStringLiteral("grpmst.grpid"), QStringLiteral("grpmst.GrpName"),
                                             QStringLiteral("substr(accmst.GRPID, 1, 1) = 'B'"), p.from, p.to);
    for (BalanceSource source : Sources(p.from, p.to)) {
      SCOPED_TRACE(Trace(p, source));
      EXPECT_EQ(Rows(BalanceSheetQuery(p.from, p.to, BranchFilter(), source), 4), groups);
      for (const char* group : {"BA025", "BL051", "BA021"})
        EXPECT_EQ(Rows(GroupAccountsQuery(QLatin1String(group), p.from, p.to, BranchFilter(), source), 4),
                  PlainBalances(QStringLiteral("accmst.accid"), QStringLiteral("accmst.AcName"),
                                QStringLiteral("accmst.grpid = '%1'").arg(QLatin1String(group)), p.from, p.to));
    }
  }
  ChooseBranches({});
  // The figures themselves, as on the year's end: the customers' bills less the receipt.
  EXPECT_EQ(Rows(BalanceSheetQuery(QDate(2000, 1, 1), kYearEnd, {}, BalanceSource::KeptTotals), 4),
            (QStringList{"BL011|Capital Account||50000.00", "BA021|Cash and Bank Balances|50350.25|",
                         "BL051|Duties and Taxes||45.00", "BL023|Sundry Creditors||900.00",
                         "BA025|Sundry Debtors|1845.25|", "BL055|Suspense Account||1200.50"}));
}

// Wrong: the trading account's group figures, or the accounts its print lists, differing between
// the kept totals and the lines; a group with lines shown as having none, or the reverse.
TEST_F(KeptBalances, TradingGroupsAndPrintedAccountsMatchTheLines) {
  const QStringList groups{"TE01", "TE02", "TI01", "TE03", "PE01", "PI01"};
  for (const Period& p : Periods()) {
    ChooseBranches(p.branches);
    // The account covers every line up to the date, whatever the period's start.
    std::map<QString, QString> plain;
    for (const QString& group : groups) {
      BoundSql q = PlainLines(QStringLiteral("select count(*), round(total(ldgr.Damount) - total(ldgr.Camount), 2)"),
                              QDate(), p.to);
      q.append(QStringLiteral(" and accmst.GRPID = ?"), {group});
      const Recordset rs = gDb->openrset(q.text, q.params);
      if (rs.at(0, 0).toLongLong() == 0) continue;
      const double b = rs.at(0, 1).toDouble();
      plain[group] = Fmt2(b > 0 ? b : 0.0) + QLatin1Char('|') + Fmt2(b < 0 ? -b : 0.0);
    }
    for (BalanceSource source : Sources(QDate(), p.to)) {
      SCOPED_TRACE(Trace(p, source));
      std::map<QString, QString> read;
      for (const auto& [group, texts] : TradingGroupBalances(p.to, BranchFilter(), source))
        read[group] = texts.expense + QLatin1Char('|') + texts.income;
      EXPECT_EQ(read, plain);
    }
    // The rows the screen shows, whichever source it picks.
    const std::vector<TradingRow> rows = TradingAccountRows(p.to, BranchFilter(), 150.75);
    const std::vector<TradingRow> expected = TradingRows(
        [&](const QString& group) {
          const auto found = plain.find(group);
          if (found == plain.end()) return GroupBalanceTexts{};
          const QStringList texts = found->second.split(QLatin1Char('|'));
          return GroupBalanceTexts{texts[0], texts[1]};
        },
        150.75);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].caption, expected[i].caption) << i;
      EXPECT_EQ(rows[i].expenditure, expected[i].expenditure) << i;
      EXPECT_EQ(rows[i].income, expected[i].income) << i;
    }
    // The combined print lists each account of the listed groups by name (an account whose
    // lines net to nothing with 0 and 0), or the group's caption when it has no line.
    ASSERT_TRUE(FillInOneTransaction([&] { FillTradingPrintRows(TradingPrint::Combined, rows, p.to, BranchFilter()); }));
    QStringList plainAccounts;
    const std::pair<const char*, const char*> listed[] = {{"TE02", "Purchases A/c"}, {"TI01", "Sales A/c"},
                                                          {"TE03", "Expenditure Direct"}, {"PE01", "Expenditure Indirect"},
                                                          {"PI01", "Income"}};
    for (const auto& [group, caption] : listed) {
      BoundSql q = PlainLines(QStringLiteral("select accmst.AcName, round(total(ldgr.Damount) - total(ldgr.Camount), 2)"),
                              QDate(), p.to);
      q.append(QStringLiteral(" and accmst.GRPID = ? group by accmst.AcName order by accmst.AcName"), {QLatin1String(group)});
      const Recordset rs = gDb->openrset(q.text, q.params);
      for (int r = 0; r < rs.recordCount(); ++r)
        plainAccounts << QLatin1String(group) + QLatin1Char('|') + rs.at(r, 0).toString() + QLatin1Char('|') +
                             Fmt2(std::max(rs.at(r, 1).toDouble(), 0.0)) + QLatin1Char('|') +
                             Fmt2(std::max(-rs.at(r, 1).toDouble(), 0.0));
      if (rs.empty()) plainAccounts << QStringLiteral("%1|%2|0.00|0.00").arg(QLatin1String(group), QLatin1String(caption));
    }
    EXPECT_EQ(Rows({QStringLiteral("select Accid, AcName, Amount, Received from TempRc where partname = ? "
                                   "and Accid in ('TE02', 'TI01', 'TE03', 'PE01', 'PI01') order by rowid"),
                    {gMachine}},
                   4),
              plainAccounts)
        << Trace(p, QuickerBalanceSource(p.to, BranchFilter()));
  }
  ChooseBranches({});
}

// Wrong: the statement's opening, its lines, their running balance or the closing label read
// differently from the kept totals than from the lines (the opening read from the kept total
// less the period's and later lines must land on the paisa the earlier lines give).
TEST_F(KeptBalances, StatementOfAccountMatchesTheLineByLineReading) {
  for (const Period& p : Periods()) {
    ChooseBranches(p.branches);
    for (const char* account : {"#C1", "CASHAC", "PHONE", "SAL001", "WAGES"}) {
      const QString accid = QLatin1String(account);
      // The statement read straight from the ledger lines: the opening before the period, then
      // each line of the period that is not nil, with the balance running from the opening.
      BoundSql before{QStringLiteral("select total(ldgr.Damount) - total(ldgr.Camount) from ldgr inner join masvoucher "
                                     "on masvoucher.vno = ldgr.vno where ldgr.Accid = ? and masvoucher.TrnDate < ?"),
                      {accid, p.from}};
      before.andWhere(BranchFilter());
      const long long opening = Paise(gDb->scalar(before.text, before.params).toDouble());
      BoundSql lines{QStringLiteral("select masvoucher.TrnDate, ldgr.Particulars, masvoucher.Vtype, ldgr.Damount, "
                                    "ldgr.Camount, ldgr.vno from ldgr inner join masvoucher on masvoucher.vno = ldgr.vno "
                                    "where ldgr.Accid = ? and masvoucher.TrnDate >= ? and masvoucher.TrnDate <= ?"),
                     {accid, p.from, p.to}};
      lines.andWhere(BranchFilter()).append(QStringLiteral(" order by masvoucher.TrnDate, ldgr.vno, ldgr.srno"));
      const Recordset rs = gDb->openrset(lines.text, lines.params);
      QStringList expected;
      long long running = opening;
      if (opening != 0)
        expected << QStringList{p.from.toString(Qt::ISODate), QStringLiteral("Opening Balance"), QString(),
                                opening > 0 ? Fmt2(Rupees(opening)) : QString(), opening < 0 ? Fmt2(Rupees(-opening)) : QString(),
                                RunningBalanceText(Rupees(opening)), QStringLiteral("0")}
                        .join(QLatin1Char('|'));
      double closing = Rupees(opening);
      for (int r = 0; r < rs.recordCount(); ++r) {
        const double debit = rs.at(r, 3).toDouble(), credit = rs.at(r, 4).toDouble();
        closing += debit - credit;
        if (Paise(debit - credit) == 0) continue;
        running += Paise(debit) - Paise(credit);
        expected << QStringList{rs.at(r, 0).toString(), rs.at(r, 1).toString(), LedgerMark(rs.at(r, 2).toString()),
                                Fmt2(debit), Fmt2(credit), RunningBalanceText(Rupees(running)), rs.at(r, 5).toString()}
                        .join(QLatin1Char('|'));
      }
      for (BalanceSource source : Sources(QDate(), p.to)) {
        SCOPED_TRACE(Trace(p, source) + " " + account);
        EXPECT_EQ(Rows(StatementQuery(accid, p.from, p.to, BranchFilter(), source), kStmtLineVno), expected);
        EXPECT_EQ(Rows(ReadStatement(accid, p.from, p.to, BranchFilter(), source), kStmtLineVno), expected);
        EXPECT_EQ(Paise(BalanceUpto(accid, p.to, BranchFilter(), source)), Paise(closing));
      }
    }
  }
  ChooseBranches({});
}

// Wrong: an account's later lines, taken off its kept total for an opening or a closing
// balance, read differently through the later vouchers than through the account's own lines: a
// voucher on the date itself on the wrong side, an undated voucher's lines left out, a deleted
// voucher's lines counted, an account without lines given some.
TEST_F(KeptBalances, AnAccountsLaterLinesMatchTheLinesWhicheverWayTheyAreFound) {
  // Nine petty payments early in the year: the cash account has 14 lines, and the later
  // vouchers are few beside them (no more than a third) from the year's end on.
  for (int i = 0; i < 9; ++i) {
    const long long petty = Voucher("JOUR", QStringLiteral("J-P%1").arg(i), QDate(2023, 5, 1).addDays(i), {}, "B1");
    Line(petty, 1, "POWER", 10 + i, 0, "Power");
    Line(petty, 2, "CASHAC", 0, 10 + i, "Power");
  }
  struct Case {
    const char* accid;
    QDate date;
    Later later;
    const char* way;  // how the later lines are found, by the count of later vouchers
  };
  const Case cases[] = {
      {"CASHAC", kYearEnd, Later::AfterDate, "by voucher: the later sale and the undated voucher"},
      {"CASHAC", kYearEnd, Later::FromDate, "by voucher: the rent dated the day itself too"},
      {"CASHAC", QDate(2023, 6, 10), Later::AfterDate, "by the account's lines"},
      {"CASHAC", QDate(2023, 6, 10), Later::FromDate, "by the account's lines: the receipt of the day too"},
      {"CASHAC", kYearStart, Later::FromDate, "by the account's lines: the period's first day"},
      {"#C1", kYearEnd.addDays(5), Later::AfterDate, "by voucher: the undated one, no line of the account"},
      {"#C1", kYearEnd.addDays(5), Later::FromDate, "by the account's lines: the later sale of the day"},
      {"#C2", kYearStart, Later::FromDate, "by the account's lines: one line kept, one of a deleted voucher"},
      {"FRTOUT", kYearStart, Later::FromDate, "an account without lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.accid) + " " + c.date.toString(Qt::ISODate).toStdString() + " " + c.way);
    const QString op = c.later == Later::FromDate ? QStringLiteral(">=") : QStringLiteral(">");
    const Recordset plain = gDb->openrset(
        QStringLiteral("select total(ldgr.Damount) - total(ldgr.Camount), count(*) from ldgr inner join masvoucher "
                       "on masvoucher.vno = ldgr.vno where ldgr.Accid = ? and (masvoucher.TrnDate %1 ? or "
                       "masvoucher.TrnDate is null)")
            .arg(op),
        {QLatin1String(c.accid), c.date});
    const BoundSql later = BoundSql{QStringLiteral("select amount, lines from "), {}}.append(
        AccountLaterLinesSql(QLatin1String(c.accid), c.date, c.later));
    const Recordset read = gDb->openrset(later.text, later.params);
    ASSERT_EQ(read.recordCount(), 1);
    EXPECT_EQ(Paise(read.at(0, 0).toDouble()), Paise(plain.at(0, 0).toDouble()));
    EXPECT_EQ(read.at(0, 1).toLongLong(), plain.at(0, 1).toLongLong());
  }
}

// Wrong: a detailed trial balance whose accounts, read from the kept totals, differ from their
// lines up to the date.
TEST_F(KeptBalances, DetailedTrialBalanceMatchesTheLines) {
  for (const Period& p : Periods()) {
    ChooseBranches(p.branches);
    QStringList plain;
    for (const QString& row : PlainBalances(QStringLiteral("accmst.accid"), QStringLiteral("accmst.AcName"),
                                            QStringLiteral("1 = 1"), QDate(), p.to))
      plain << row;
    for (BalanceSource source : Sources(QDate(), p.to)) {
      SCOPED_TRACE(Trace(p, source));
      EXPECT_EQ(Rows(TrialBalanceQuery(TrialView::Detailed, p.to, BranchFilter(), {}, source), 4), plain);
    }
  }
  ChooseBranches({});
}

// Wrong: the kept totals as they stand used while a voucher lies outside the period, or not
// used when none does (as on the last day every report should read one row per account).
TEST_F(KeptBalances, KeptTotalsAsTheyStandOnlyWhenNothingLiesOutside) {
  EXPECT_NE(QuickerBalanceSource(kYearEnd.addDays(30), {}), BalanceSource::KeptTotalsOnly);  // the undated voucher
  gDb->exsql("delete from ldgr where vno in (select vno from masvoucher where TrnDate is null)");
  gDb->exsql("delete from masvoucher where TrnDate is null");
  EXPECT_EQ(QuickerBalanceSource(kYearEnd.addDays(30), {}), BalanceSource::KeptTotalsOnly);
  EXPECT_EQ(QuickerBalanceSource(QDate(2000, 1, 1), kYearEnd.addDays(30), {}), BalanceSource::KeptTotalsOnly);
  EXPECT_NE(QuickerBalanceSource(QDate(2000, 1, 2), kYearEnd.addDays(30), {}), BalanceSource::KeptTotalsOnly);
  EXPECT_NE(QuickerBalanceSource(kYearEnd, {}), BalanceSource::KeptTotalsOnly);
  ChooseBranches(QStringLiteral("B1;"));
  EXPECT_EQ(QuickerBalanceSource(kYearEnd.addDays(30), BranchFilter()), BalanceSource::Lines);
  ChooseBranches({});
  // One account's source counts nothing: its kept total less its later lines, or with a branch
  // choice its lines.
  EXPECT_EQ(AccountBalanceSource({}), BalanceSource::KeptTotals);
  ChooseBranches(QStringLiteral("B1;"));
  EXPECT_EQ(AccountBalanceSource(BranchFilter()), BalanceSource::Lines);
  ChooseBranches({});
  // With nothing outside, the figures as they stand are the lines' figures.
  const QDate to = kYearEnd.addDays(30);
  EXPECT_EQ(Rows(BalanceSheetQuery(QDate(2000, 1, 1), to, {}, BalanceSource::KeptTotalsOnly), 4),
            Rows(BalanceSheetQuery(QDate(2000, 1, 1), to, {}, BalanceSource::Lines), 4));
  EXPECT_EQ(Rows(TrialBalanceQuery(TrialView::Detailed, to, {}, {}, BalanceSource::KeptTotalsOnly), 4),
            Rows(TrialBalanceQuery(TrialView::Detailed, to, {}, {}, BalanceSource::Lines), 4));
  EXPECT_EQ(Rows(StatementQuery("#C1", kYearStart, to, {}, BalanceSource::KeptTotalsOnly), kStmtColumns),
            Rows(StatementQuery("#C1", kYearStart, to, {}, BalanceSource::Lines), kStmtColumns));
  std::map<QString, QString> kept, lines;
  for (const auto& [group, texts] : TradingGroupBalances(to, {}, BalanceSource::KeptTotalsOnly)) kept[group] = texts.expense + texts.income;
  for (const auto& [group, texts] : TradingGroupBalances(to, {}, BalanceSource::Lines)) lines[group] = texts.expense + texts.income;
  EXPECT_EQ(kept, lines);
}

// Wrong: the vouchers outside a period, counted no further than half of all of them, choosing
// the kept totals when as many lie outside as within, or the lines when fewer do. The file
// holds eleven vouchers, numbered up to 11: the kept totals pay up to 5 outside.
TEST_F(KeptBalances, KeptTotalsWhileFewerVouchersLieOutsideThanWithin) {
  struct Case {
    QDate from, to;
    BalanceSource source;
  };
  const Case cases[] = {
      {{}, kYearEnd.addDays(30), BalanceSource::KeptTotals},      // the undated voucher
      {kYearStart, kYearEnd, BalanceSource::KeptTotals},          // the openings, the later sale, the undated
      {kYearStart, QDate(2023, 12, 1), BalanceSource::KeptTotals},  // 5 outside
      {kYearStart, QDate(2023, 11, 2), BalanceSource::Lines},       // 6 outside
      {QDate(2023, 6, 10), QDate(2023, 6, 10), BalanceSource::Lines},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuickerBalanceSource(c.from, c.to, {}), c.source) << c.from.toString(Qt::ISODate).toStdString() << ".."
                                                                 << c.to.toString(Qt::ISODate).toStdString();
}

// Wrong: a balance-sheet account left out because its group id is stored in small letters (the
// balance-sheet groups are found by their id, which compares without case).
TEST_F(KeptBalances, BalanceSheetCountsAGroupIdInSmallLetters) {
  Account("#C3", "Customer Three", "ba025");
  const long long sale = Voucher("SALE", "S-9", QDate(2023, 10, 1), "#C3", "B1");
  Line(sale, 1, "#C3", 100, 0, "S-9");
  Line(sale, 2, "SAL001", 0, 100, "S-9");
  for (BalanceSource source : Sources(QDate(2000, 1, 1), kYearEnd)) {
    SCOPED_TRACE(static_cast<int>(source));
    EXPECT_TRUE(Rows(BalanceSheetQuery(QDate(2000, 1, 1), kYearEnd, {}, source), 4).contains("BA025|Sundry Debtors|1945.25|"));
  }
}

}  // namespace
