// The statement of account's rules without a screen: balances and their date bounds, the
// closing label and running-balance texts, the statement and summary queries read back, the
// item-line text, the print-all selections, and the party update.
#include <gtest/gtest.h>

#include "books/core/ledgerprint.h"
#include "books/core/ledgerstatement.h"
#include "books/core/partyupdate.h"
#include "data/values.h"
#include "ledgerfixture.h"
#include "report/reportengine.h"

namespace {

const QDate kFrom(2024, 3, 5), kTo(2024, 3, 15);

class LedgerRules : public LedgerTest {
 protected:
  // The statement as "date|particulars|lf|debit|credit|balance|vno" rows, read as the grid
  // would read them.
  static QStringList Statement(const QString& accid, const QDate& from = kFrom, const QDate& to = kTo,
                               const BoundSql& branch = {}) {
    const BoundSql q = StatementQuery(accid, from, to, branch);
    const Recordset rs = gDb->openrset(q.text, q.params);
    EXPECT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.fieldCount(), kStmtColumns);
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
      auto figure = [&](int column) {
        const QVariant v = rs.at(r, column - 1);
        return v.isNull() ? QString() : Fmt2(v.toDouble());
      };
      rows << QStringList{ShowSqlDate(rs.at(r, kStmtDate - 1)), rs.at(r, kStmtParticulars - 1).toString(),
                          rs.at(r, kStmtLf - 1).toString(), figure(kStmtDebit), figure(kStmtCredit),
                          rs.at(r, kStmtBalance - 1).toString(), rs.at(r, kStmtVno - 1).toString()}
                  .join('|');
    }
    return rows;
  }
};

// Guards the opening and closing balances at their date bounds: a line on the first day of the
// period belongs to the period, a line on its last day to the closing, a line after it to
// neither; and a branch choice limits both.
TEST_F(LedgerRules, BalancesAtTheirDateBounds) {
  struct Case {
    const char* what;
    QDate date;
    BoundSql branch;
    double before, upto;
  };
  gBrCond = "(x)";
  gBrList = "B1;";
  const BoundSql b1 = BranchFilter();
  const std::vector<Case> cases = {
      {"first day of the period", kFrom, {}, 1000, 960},
      {"last day of the period", kTo, {}, -200, -100},
      {"the day after", QDate(2024, 3, 16), {}, -100, 899},
      {"branch B1 only", kTo, b1, 2140, 2140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(BalanceBefore(kAnand, c.date, c.branch), c.before);
    EXPECT_DOUBLE_EQ(BalanceUpto(kAnand, c.date, c.branch), c.upto);
  }
  // The residue of 0.3 against 0.1 + 0.2 is no balance.
  EXPECT_EQ(BalanceUpto("RENT", kTo, {}), 500.0);
  EXPECT_DOUBLE_EQ(BalanceBefore(QStringList{kAnand, kRao}, kFrom, {}), -500);
}

// Guards the texts of balances: the closing label's Dr, Cr and nil forms, the running balance's
// " CR", and figures taken to the paisa first.
TEST_F(LedgerRules, BalanceTexts) {
  const std::vector<std::tuple<double, QString, QString>> cases = {
      {1040, "Balance:1040.00 Dr", "1040.00"},
      {-250, "Balance:250.00 Cr", "250.00 CR"},
      {0, "Balance:0.0 /-", "0.00"},
      {0.3 - (0.1 + 0.2), "Balance:0.0 /-", "0.00"},
      {-0.004, "Balance:0.0 /-", "0.00"},
      {2.675, "Balance:2.68 Dr", "2.68"},
  };
  for (const auto& [balance, label, running] : cases) {
    EXPECT_EQ(ClosingBalanceLabel(balance), label) << balance;
    EXPECT_EQ(RunningBalanceText(balance), running) << balance;
  }
  EXPECT_EQ(LedgerMark("sale"), "S");
  EXPECT_EQ(LedgerMark("PAYMENTS"), "P");
  EXPECT_EQ(LedgerMark("SALEWI"), "");
  EXPECT_EQ(LedgerMark("PAYMENTSM"), "");
}

// Guards the statement query on its own: the opening row only for a non-nil opening, lines by
// date, voucher and line with their marks, the running balance from the opening, nil lines left
// out, and the bound branch condition.
TEST_F(LedgerRules, StatementQueryRows) {
  EXPECT_EQ(Statement(kAnand),
            (QStringList{"05/03/2024|Opening Balance||1000.00||1000.00|0",
                         "05/03/2024|Rate difference||0.00|40.00|960.00|" + QString::number(sale - 1),
                         "10/03/2024|Bill S-1|S|1000.00|0.00|1960.00|" + QString::number(sale),
                         "10/03/2024|Freight on S-1|S|40.00|0.00|2000.00|" + QString::number(sale),
                         "12/03/2024|Cash received||0.00|2500.00|500.00 CR|" + QString::number(sale + 1),
                         "14/03/2024|Service bill||300.00|0.00|200.00 CR|" + QString::number(sale + 2),
                         "15/03/2024|Refund|P|100.00|0.00|100.00 CR|" + QString::number(sale + 3)}));
  // Nothing in a period without lines and without an opening.
  EXPECT_TRUE(Statement(kBose).isEmpty());
  // Only an opening.
  EXPECT_EQ(Statement(kDSouza), (QStringList{"05/03/2024|Opening Balance||250.00||250.00|0"}));
  gBrCond = "(x)";
  gBrList = "O'B;B1;";
  const BoundSql q = StatementQuery(kAnand, kFrom, kTo, BranchFilter());
  EXPECT_FALSE(q.text.contains("O'B"));
  EXPECT_EQ(q.params.count("O'B"), 2);  // the opening and the lines
}

// Guards the monthly summary: months in date order across a year that starts in April, the
// captions and column order of each kind, nil sums empty, and the period and branch applied.
TEST_F(LedgerRules, MonthlySummaryInDateOrder) {
  const long long april = Voucher("SALE", "S-A", QDate(2023, 4, 20), kAnand, "B1");
  Line(april, 1, kAnand, 100, 0, "April bill");
  const long long january = Voucher("RECEIPT", "R-J", QDate(2024, 1, 5), "CASHAC", "B2");
  Line(january, 1, kAnand, 0, 60, "January receipt");
  auto rows = [](LedgerKind kind, const QString& accid, const BoundSql& branch = {}) {
    const BoundSql q = MonthlySummaryQuery(kind, accid, QDate(2023, 4, 1), QDate(2024, 3, 31), branch);
    const Recordset rs = gDb->openrset(q.text, q.params);
    QStringList out{QStringList{rs.fieldName(0), rs.fieldName(1), rs.fieldName(2)}.join('|')};
    for (int r = 0; r < rs.recordCount(); ++r)
      out << QStringList{rs.at(r, 0).toString(), rs.at(r, 1).isNull() ? "" : Fmt2(rs.at(r, 1).toDouble()),
                         rs.at(r, 2).isNull() ? "" : Fmt2(rs.at(r, 2).toDouble()), rs.at(r, 3).toString()}
                 .join('|');
    return out;
  };
  EXPECT_EQ(rows(LedgerKind::Customer, kAnand),
            (QStringList{"Month|Sale|Receipt", "April 2023|100.00||4", "January 2024||60.00|1",
                         "February 2024|800.00||2", "March 2024|2514.00|3115.00|3"}));
  EXPECT_EQ(rows(LedgerKind::General, "RENT"), (QStringList{"Month|Debit|Credit", "March 2024|500.30|0.30|3"}));
  // A supplier's purchases (credits) stand first.
  EXPECT_EQ(rows(LedgerKind::Supplier, kRao), (QStringList{"Month|Purchase|Paid", "March 2024|2000.00|3500.00|3"}));
  gBrCond = "(x)";
  gBrList = "B2;";
  EXPECT_EQ(rows(LedgerKind::Customer, kAnand, BranchFilter()),
            (QStringList{"Month|Sale|Receipt", "January 2024||60.00|1", "March 2024|175.00|3115.00|3"}));
  EXPECT_EQ(SummaryCaptions(LedgerKind::General), (QStringList{"Debit", "Credit"}));
}

// Guards the item sub-line text: quantities and rates as the figures they are (no float
// residue), a leading blank for a figure that is not negative.
TEST_F(LedgerRules, ItemLineText) {
  EXPECT_EQ(ItemLineText("Bolt 10mm", 5, 12.5), "Bolt 10mm  5 *  12.5 =  62.5");
  EXPECT_EQ(ItemLineText("Wire", 3, 0.1), "Wire  3 *  0.1 =  0.3");
  EXPECT_EQ(ItemLineText("Return", -2, 40), "Return -2 *  40 = -80");
}

// Guards the print-all selections: all rows of the run, and an alphabetical range that takes in
// every name beginning with its second bound, with a typed apostrophe kept inside the text.
TEST_F(LedgerRules, AllLedgerSelections) {
  EXPECT_EQ(AllLedgerSelectionTail({PartyRange::All, "A", "Z"}), "' and {TempRc.Amount}=1");
  const QString range = AllLedgerSelectionTail({PartyRange::Alphabetical, "", "D'Souza"});
  EXPECT_TRUE(range.startsWith("' and {TempRc.Amount}=1 and {temprc.acname}>='D''Souza' and {temprc.acname}<'D''Souza"))
      << range.toStdString();
  EXPECT_EQ(CombineParties({{"#C1", "Anand Traders"}, {"#S1", "Rao Mills"}}).title, "Anand Traders and All");
  EXPECT_EQ(CombineParties({{"#C1", "Anand Traders"}, {"#S1", "Rao Mills"}}).ids, (QStringList{"#C1", "#S1"}));
  EXPECT_TRUE(CombineParties({}).title.isEmpty());
}

// Guards the party update: the balance up to the date replaces exactly the lines it sums, in
// one transaction, so the balance on that date is unchanged and later lines stay; a branch
// choice replaces only that branch's lines.
TEST_F(LedgerRules, UpdatePartyReplacesExactlyTheLinesItSums) {
  gBrid = "B1";
  ASSERT_TRUE(UpdateParty(kAnand, kTo, {}));
  EXPECT_DOUBLE_EQ(BalanceUpto(kAnand, kTo, {}), -100);
  EXPECT_DOUBLE_EQ(BalanceUpto(kAnand, QDate(2024, 3, 16), {}), 899);
  const Recordset lines = gDb->openrset(
      "select ldgr.Damount, ldgr.Camount, ldgr.Particulars, ldgr.TrnDate, masvoucher.Vtype, masvoucher.TrnDate, "
      "masvoucher.trnno from ldgr join masvoucher on masvoucher.vno = ldgr.vno where ldgr.Accid = '#C1' "
      "order by masvoucher.TrnDate");
  ASSERT_EQ(lines.recordCount(), 2);
  EXPECT_EQ(lines.at(0, 0).toDouble(), 0);
  EXPECT_EQ(lines.at(0, 1).toDouble(), 100);
  EXPECT_EQ(lines.at(0, 2).toString(), "Last Updated on 15/03/2024");
  EXPECT_EQ(lines.at(0, 3).toString(), "2000-01-01");
  EXPECT_EQ(lines.at(0, 4).toString(), "UpDated");
  EXPECT_EQ(lines.at(0, 5).toString(), "2024-03-14");
  EXPECT_EQ(lines.at(0, 6).toInt(), 1);
  EXPECT_EQ(lines.at(1, 2).toString(), "Too late");
  // The other sides of the vouchers stay: the books as a whole still balance.
  EXPECT_EQ(gDb->scalar("select round(total(Damount) - total(Camount), 2) from ldgr").toDouble(), 0);

  // A branch: only the supplier's lines of branch B2 (its payment) go.
  gBrCond = "(x)";
  gBrList = "B2;";
  ASSERT_TRUE(UpdateParty(kRao, kTo, BranchFilter()));
  EXPECT_DOUBLE_EQ(BalanceUpto(kRao, kTo, {}), 0);
  EXPECT_EQ(gDb->scalar("select count(*) from ldgr where Accid = '#S1'").toInt(), 3);

  // A nil balance posts no line but still deletes what it summed.
  gBrCond.clear();
  gBrList.clear();
  ASSERT_TRUE(UpdateParty(kRao, kTo, {}));
  EXPECT_EQ(gDb->scalar("select count(*) from ldgr where Accid = '#S1'").toInt(), 0);
}

// Guards that a party update whose statement fails rolls back whole: no line is lost.
TEST_F(LedgerRules, FailedPartyUpdateLosesNothing) {
  gDb->exsql("create trigger refuse before insert on masvoucher when new.Vtype = 'UpDated' "
             "begin select raise(abort, 'refused'); end");
  const int before = gDb->scalar("select count(*) from ldgr where Accid = '#C1'").toInt();
  messages().expect("Could Not Save ");  // the refused header, then the rolled-back update
  messages().expect("Data Error, Please Save Again");
  EXPECT_FALSE(UpdateParty(kAnand, kTo, {}));
  EXPECT_EQ(gDb->scalar("select count(*) from ldgr where Accid = '#C1'").toInt(), before);
  EXPECT_EQ(messages().last(), "Data Error, Please Save Again");
}

}  // namespace
