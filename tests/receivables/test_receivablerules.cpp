// The rules of the receivable and payable reports without a screen: which bills are open and
// for how much, the balance labels and the unadjusted amount, the ageing buckets and captions,
// and the rows of the many-parties statements and age analysis.
#include <gtest/gtest.h>

#include "data/values.h"
#include "receivables/core/receivablerows.h"
#include "receivables/core/receivables.h"
#include "receivablesfixture.h"
#include "ui/core/reportrows.h"

namespace {

class ReceivableRules : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    Account("#C1", "Anand Traders", "BA025");
    Account("#C2", "D'Souza & Sons", "BA025");
    Account("#S1", "Rao Mills", "BL023");
  }
  static QStringList Open(const ReceivableMode& mode, const QString& accid, const OpenBillQuery& query) {
    QStringList out;
    for (const OpenBill& b : OpenBills(mode, accid, query))
      out << QString("%1 %2/%3/%4").arg(b.billNo, Fmt2(b.amount), Fmt2(b.settled), Fmt2(b.balance()));
    return out;
  }
};

// Guards the open-bill rule: partly settled bills show what is left, fully settled ones go, an
// over-settled one shows below zero, a settlement by a deleted voucher or of another party
// counts nothing, and settlements that add up to the bill in paise close it.
TEST_F(ReceivableRules, OpenBillsByWhatIsSettled) {
  const ReceivableMode ar = ReceivableModeFor("AR");
  const long long partly = Bill("#C1", "S1", {2024, 1, 5}, 1000);
  const long long fully = Bill("#C1", "S2", {2024, 1, 6}, 500);
  const long long over = Bill("#C1", "S3", {2024, 1, 7}, 300);
  const long long byDeleted = Bill("#C1", "S4", {2024, 1, 8}, 200);
  const long long cents = Bill("#C1", "S5", {2024, 1, 9}, 0.30);
  const long long otherParty = Bill("#C1", "S6", {2024, 1, 10}, 100);
  Bill("#C1", "S7", {2024, 3, 16}, 999);  // after the as-on date
  Money("#C1", {2024, 2, 1}, 2000, {{partly, 400}, {fully, 500}, {over, 350}, {cents, 0.10}, {cents, 0.20}});
  const long long gone = Money("#C1", {2024, 2, 2}, 200, {{byDeleted, 200}});
  gDb->exsql("delete from masvoucher where vno = ?", {gone});
  gDb->exsql("insert into accrp (vno1, srno, vno2, aamt, accid) values (?, 1, ?, 100, '#C2')",
             {Money("#C2", {2024, 2, 3}, 100), otherParty});
  EXPECT_EQ(Open(ar, "#C1", {asOn}),
            (QStringList{"S1 1000.00/400.00/600.00", "S3 300.00/350.00/-50.00", "S4 200.00/0.00/200.00",
                         "S6 100.00/0.00/100.00"}));
  // On the payable side the same party's bills are its credit lines: here the receipts.
  EXPECT_EQ(Open(ReceivableModeFor("AP"), "#C1", {asOn}), (QStringList{" 2000.00/0.00/2000.00"}));
  EXPECT_DOUBLE_EQ(SumOfBalances(OpenBills(ar, "#C1", {asOn})), 850);
}

// Guards the due filters: the statement's lists a bill due on the as-on date, the age
// analysis's only bills due before it; neither lists one due the day after.
TEST_F(ReceivableRules, DueFiltersOfEachScreen) {
  const ReceivableMode ar = ReceivableModeFor("AR");
  Bill("#C1", "ON", {2024, 2, 1}, 100, false, asOn);
  Bill("#C1", "BEFORE", {2024, 2, 1}, 100, false, asOn.addDays(-1));
  Bill("#C1", "AFTER", {2024, 2, 1}, 100, false, asOn.addDays(1));
  auto names = [&](DueFilter due) {
    QStringList out;
    for (const OpenBill& b : OpenBills(ar, "#C1", {asOn, due, {}})) out << b.billNo;
    out.sort();
    return out;
  };
  EXPECT_EQ(names(DueFilter::None), (QStringList{"AFTER", "BEFORE", "ON"}));
  EXPECT_EQ(names(DueFilter::OnOrBefore), (QStringList{"BEFORE", "ON"}));
  EXPECT_EQ(names(DueFilter::Before), (QStringList{"BEFORE"}));
}

// Guards a branch chosen on the statement and the age analysis: the bills and the balance
// count that branch's vouchers alone, the branch condition naming the bill's voucher table.
TEST_F(ReceivableRules, OpenBillsAndBalanceOfABranch) {
  const ReceivableMode ar = ReceivableModeFor("AR");
  const long long first = Bill("#C1", "S1", {2024, 1, 5}, 100);
  const long long second = Bill("#C1", "S2", {2024, 1, 6}, 70);
  gDb->exsql("update masvoucher set brid = 'B1' where vno = ?", {first});
  gDb->exsql("update masvoucher set brid = 'B2' where vno = ?", {second});
  const BoundSql branch{"(masvoucher.brid = ?)", {"B2"}};
  EXPECT_EQ(Open(ar, "#C1", {asOn, DueFilter::None, branch}), QStringList{"S2 70.00/0.00/70.00"});
  EXPECT_DOUBLE_EQ(LedgerBalance("#C1", asOn, branch), 70);
}

// Guards the balance labels: a balance equal to the open total shows the balance alone, and a
// different one the unadjusted amount, for customers and suppliers, debit and credit balances.
TEST_F(ReceivableRules, LabelsForEqualAndDifferentBalances) {
  struct Case {
    const char* what;
    const char* vtyp;
    double balance, bills;
    const char *unadjusted, *current;
  };
  const Case cases[] = {
      {"equal", "AR", 1200, 1200, "", "Current Balance    :1200.00  "},
      {"equal to the paisa", "AR", 0.1 + 0.2, 0.3, "", "Current Balance    :0.30  "},
      {"customer paid on account", "AR", 1000, 1200, "Unadjusted Receipt:200.00  ", "Current Balance:      1000.00  "},
      {"supplier", "AP", -1000, 1200, "Unadjusted Payment:200.00  ", "Current Balance:      1000.00Cr "},
      {"credit without bills", "AR", -500, 0, "Unadjusted Receipt:500.00  ", "Current Balance:      500.00Cr "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StatementLabels labels = StatementLabelsFor(ReceivableModeFor(c.vtyp), c.balance, c.bills);
    EXPECT_EQ(labels.unadjustedText, c.unadjusted);
    EXPECT_EQ(labels.balanceText, c.current);
    EXPECT_EQ(labels.unadjustedShown, QString(c.unadjusted).size() > 0);
  }
}

// Guards the ledger balance: lines after the as-on date and of other parties stay out.
TEST_F(ReceivableRules, LedgerBalanceAsOnTheDate) {
  Bill("#C1", "S1", {2024, 1, 5}, 1000);
  Money("#C1", {2024, 3, 15}, 250);
  Bill("#C1", "S2", {2024, 3, 16}, 70);
  Bill("#C2", "S3", {2024, 1, 5}, 55);
  EXPECT_DOUBLE_EQ(LedgerBalance("#C1", asOn), 750);
  EXPECT_DOUBLE_EQ(LedgerBalance("#C9", asOn), 0);
}

// Guards the ageing buckets at their boundaries with the default and other periods, the same
// in the rule and in the query the age analysis's grid runs, and the captions.
TEST_F(ReceivableRules, AgeingBucketsAtTheirBoundaries) {
  struct Case {
    AgeingPeriods periods;
    int age, bucket;
  };
  const AgeingPeriods tens = {10, 20, 30, 40};
  const Case cases[] = {{kDefaultPeriods, 0, 0},   {kDefaultPeriods, 1, 1},   {kDefaultPeriods, 30, 1},
                        {kDefaultPeriods, 31, 2},  {kDefaultPeriods, 60, 2},  {kDefaultPeriods, 90, 3},
                        {kDefaultPeriods, 120, 4}, {kDefaultPeriods, 121, 5}, {kDefaultPeriods, -3, 0},
                        {tens, 10, 1},             {tens, 11, 2},             {tens, 40, 4},
                        {tens, 41, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("age %1, first period %2").arg(c.age).arg(c.periods[0]).toStdString());
    EXPECT_EQ(AgeBucket(c.age, c.periods), c.bucket);
    for (int bucket = 1; bucket <= 5; ++bucket) {
      BoundSql sql{"select "};
      sql.append(AgeBucketSql("age", "amount", c.periods, bucket)).append(" from (select ? as age, 7 as amount)", {c.age});
      EXPECT_EQ(gDb->scalar(sql.text, sql.params).toInt(), bucket == c.bucket ? 7 : 0) << "bucket " << bucket;
    }
  }
  EXPECT_EQ(BucketCaptions(kDefaultPeriods), (QStringList{" 1 - 30", " 31 - 60", " 61 - 90", " 91 - 120", " Or More "}));
  EXPECT_EQ(BucketCaptions(tens), (QStringList{" 1 - 10", " 11 - 20", " 21 - 30", " 31 - 40", " Or More "}));
  EXPECT_FALSE(ParsePeriods({"30", "6o", "90", "120"}).has_value());
  EXPECT_EQ(*ParsePeriods({"10", " 20", "30 ", "40"}), tens);
}

// Guards the rows of the many-parties statement: each party's open bills and one unadjusted
// row where the balance differs, a party with a balance but no bill only its unadjusted row, a
// party with neither nothing; names lose their apostrophes; the range goes by first letter.
TEST_F(ReceivableRules, AllPartiesStatementRows) {
  Account("#C3", "Bose Stores", "BA025");
  Account("#C4", "4 Star Agencies", "BA025");
  const long long bill = Bill("#C1", "S1", {2024, 3, 5}, 1200, false, {2024, 3, 10});
  Money("#C1", {2024, 3, 6}, 300, {{bill, 100}});  // 200 on account
  Money("#C2", {2024, 3, 7}, 500);                 // a credit without bills
  Bill("#C4", "S9", {2024, 3, 1}, 80);
  const long long paid = Bill("#C3", "S2", {2024, 3, 1}, 50);
  Money("#C3", {2024, 3, 2}, 50, {{paid, 50}});
  AllStatementsOptions o;
  o.mode = ReceivableModeFor("AR");
  o.asOn = asOn;
  o.today = QDate(2024, 3, 20);
  o.choice = {PartyRange::Alphabetical, "A", "Z"};
  ASSERT_TRUE(RefillReportRows({ReportRows("tempCurrencyRep")}, [&] { WriteAllStatements(o); }));
  EXPECT_EQ(Rows("TempCurrencyRep", "Text1, Text2, Text3, Number1, Number2, Number3, Number4, Text4"),
            (QStringList{"Anand Traders|05/03/2024|S1|1200.0|100.0|1100.0|15.0|10/03/2024",
                         "Anand Traders|20/03/2024| |0.0|200.0|-200.0|0.0|20/03/2024",
                         "DSouza & Sons|20/03/2024| |0.0|500.0|-500.0|0.0|20/03/2024"}));
  // With interest the days count from the due date, and letters carry the address block.
  gDb->exsql("update accmst set adr1 = 'Mill Road', adr2 = 'Camp', tlno = '2345' where accid = '#C1'");
  o.showInterest = true;
  o.letters = true;
  o.choice = {PartyRange::All, "", ""};
  ASSERT_TRUE(RefillReportRows({ReportRows("tempCurrencyRep")}, [&] { WriteAllStatements(o); }));
  const QStringList rows = Rows("TempCurrencyRep", "Text1, Text3, Number4, Text5, Text8");
  EXPECT_EQ(rows.value(0), "4 Star Agencies|S9|19.0|  \r     |");
  EXPECT_EQ(rows.value(1), "Anand Traders|S1|10.0|Mill Road Camp \r     |2345");
}

// Guards the rows of the many-parties age analysis: the balance in its bucket, a bill of the
// day in none, a customer owing nothing on balance left out even with open bills.
TEST_F(ReceivableRules, AllPartiesAgeingRows) {
  Bill("#C1", "OLD", asOn.addDays(-121), 100);
  Bill("#C1", "MID", asOn.addDays(-31), 40);
  Bill("#C1", "NEW", asOn, 10);
  Bill("#C2", "S9", asOn.addDays(-5), 70);
  Money("#C2", asOn, 90);  // D'Souza is in credit on balance
  ASSERT_TRUE(RefillReportRows({ReportRows("TempRc")}, [&] {
    WriteAllAgeing(ReceivableModeFor("AR"), asOn, kDefaultPeriods, {PartyRange::All, "A", "Z"});
  }));
  EXPECT_EQ(Rows("TempRc", "acname, billno, balance, day1, day2, day3, day4, day5"),
            (QStringList{"Anand Traders|OLD|100.0|0.0|0.0|0.0|0.0|100.0", "Anand Traders|MID|40.0|0.0|40.0|0.0|0.0|0.0",
                         "Anand Traders|NEW|10.0|0.0|0.0|0.0|0.0|0.0"}));
}

}  // namespace
