// The kit the report screens are built on: the period each opens with, the bound period and
// branch conditions, the debit and credit cells, this workstation's report rows and their
// all-or-nothing refill, and the frame's keys, mail button and grid.
#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "reporttest.h"
#include "ui/core/reportrows.h"
#include "ui/core/reportrules.h"
#include "ui/reportscreen.h"
#include "ui/reportview.h"

namespace {

using ReportKit = ReportTest;

// Guards the period each kind of report screen opens with (today is 15/03/2024).
TEST_F(ReportKit, ScreensOpenOnTheirPeriod) {
  gDb->exsql("update company set FFrYr = '2023-04-01', FtoYr = '2024-03-31'");
  const struct {
    ReportPeriod period;
    QDate from, to;
  } cases[] = {
      {ReportPeriod::TenDays, {2024, 3, 5}, {2024, 3, 15}},
      {ReportPeriod::MonthBack, {2024, 2, 15}, {2024, 3, 15}},
      {ReportPeriod::FinancialYear, {2023, 4, 1}, {2024, 3, 31}},
      {ReportPeriod::Since2000, {2000, 1, 1}, {2024, 3, 15}},
      {ReportPeriod::ToDateOnly, {1999, 9, 9}, {2024, 3, 15}},  // the from date stays
      {ReportPeriod::Keep, {1999, 9, 9}, {1999, 9, 19}},
  };
  for (const auto& c : cases) {
    gFromDate = QDate(1999, 9, 9);
    gToDate = QDate(1999, 9, 19);
    SetReportPeriod(c.period);
    EXPECT_EQ(gFromDate, c.from) << static_cast<int>(c.period);
    EXPECT_EQ(gToDate, c.to) << static_cast<int>(c.period);
  }
  // A company without its financial year still gets a period.
  gDb->exsql("update company set FFrYr = null");
  SetReportPeriod(ReportPeriod::FinancialYear);
  EXPECT_EQ(gFromDate, QDate(2024, 3, 5));
}

// Guards that the branch condition is one bracketed term of bound ids: beside another
// condition it must not let a voucher of the other kind in, and an id with an apostrophe
// stays one id.
TEST_F(ReportKit, BranchConditionIsOneBoundTerm) {
  Voucher("SALE", "S1", {2024, 3, 10}, {}, "B1");
  Voucher("PURC", "P1", {2024, 3, 10}, {}, "O'B");
  Voucher("SALE", "S2", {2024, 3, 10}, {}, "O'B");
  Voucher("SALE", "S3", {2024, 3, 10}, {}, "B3");
  EXPECT_TRUE(BranchFilter().isEmpty());  // no branch chosen: every branch counts
  gBrList = "B1;O'B;";
  gBrCond = "(masvoucher.brid = 'B1' or masvoucher.brid = 'O''B')";
  gFromDate = QDate(2024, 3, 1);
  gToDate = QDate(2024, 3, 31);
  BoundSql q{"select billno from masvoucher where vtype = 'SALE'", {}};
  q.andWhere(BranchFilter()).andWhere(ReportPeriodCondition()).append(" order by billno");
  const Recordset rs = gDb->openrset(q.text, q.params);
  QStringList bills;
  for (int r = 0; r < rs.recordCount(); ++r) bills << rs.at(r, 0).toString();
  EXPECT_EQ(bills, (QStringList{"S1", "S2"}));
  EXPECT_EQ(BranchFilter().text, "(masvoucher.brid = ? or masvoucher.brid = ?)");
  // A condition joined to an empty text stands alone.
  BoundSql conditions;
  conditions.andWhere({}).andWhere(UptoCondition("trndate", {2024, 3, 15}));
  EXPECT_EQ(conditions.text, "trndate <= ?");
  EXPECT_EQ(BeforeCondition("trndate", {2024, 3, 1}).text, "trndate < ?");
}

// Guards the debit and credit cells of a signed balance, a residue of a nil sum included.
TEST_F(ReportKit, BalanceSplitsIntoDebitOrCredit) {
  const struct {
    double balance;
    const char *debit, *credit;
  } cases[] = {
      {1250.5, "1250.50", ""}, {-75.125, "", "75.13"}, {0, "", ""},
      {0.1 + 0.2 - 0.3, "", ""}, {-0.004, "", ""},     {0.005, "0.01", ""},
  };
  for (const auto& c : cases) {
    const DrCrCells cells = SplitDrCr(c.balance);
    EXPECT_EQ(cells.debit.toStdString(), c.debit) << c.balance;
    EXPECT_EQ(cells.credit.toStdString(), c.credit) << c.balance;
  }
}

// Guards that report rows are written and cleared for this workstation only, and in the
// borrowed line buffer for the report's own transaction only: an entry screen's unsaved lines
// of this workstation stay.
TEST_F(ReportKit, RowsAreThisWorkstationsOwn) {
  gDb->exsql("insert into TempRc (partname, acname) values ('OTHERPC', 'theirs'), ('TESTPC', 'old')");
  gDb->exsql("insert into tempprod (partname, trnno, product) values ('TESTPC', 1, 'unsaved line'), "
             "('TESTPC', 7, 'old report line')");
  const ReportRows rc("TempRc");
  const ReportRows prod("tempProd", 7);
  ASSERT_TRUE(RefillReportRows({rc, prod}, [&] {
    rc.insert({"acname", "day1"}, {"D'Souza & Sons", 12.5});
    prod.insertSelect({"product", "qty"}, {"acname, ?", {3}}, {"from TempRc where partname = ?", {"TESTPC"}});
  }));
  auto column = [](const QString& sql) {
    const Recordset rs = gDb->openrset(sql);
    QStringList values;
    for (int r = 0; r < rs.recordCount(); ++r) values << rs.at(r, 0).toString();
    return values;
  };
  EXPECT_EQ(column("select partname || ':' || acname || ':' || day1 from TempRc order by partname"),
            (QStringList{"OTHERPC:theirs:0.0", "TESTPC:D'Souza & Sons:12.5"}));
  EXPECT_EQ(column("select trnno || ':' || product || ':' || qty from tempprod order by trnno"),
            (QStringList{"1:unsaved line:0.0", "7:D'Souza & Sons:3.0"}));
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards the all-or-nothing refill: a failed write rolls the whole refill back with the
// message, the earlier rows stand, and the caller is told.
TEST_F(ReportKit, RefillThatFailsRollsBackWhole) {
  messages().expect(QStringLiteral("Could Not Save "));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  const ReportRows rc("TempRc");
  ASSERT_TRUE(RefillReportRows({rc}, [&] { rc.insert({"acname"}, {"first list"}); }));
  gDb->exsql("create trigger refuse before insert on TempRc when new.acname = 'bad' "
             "begin select raise(abort, 'refused'); end");
  EXPECT_FALSE(RefillReportRows({rc}, [&] {
    rc.insert({"acname"}, {"good"});
    rc.insert({"acname"}, {"bad"});
  }));
  EXPECT_EQ(messages().last(), "Data Error, Please Save Again");
  EXPECT_EQ(gDb->scalar("select group_concat(acname) from TempRc where partname = 'TESTPC'").toString(), "first list");
}

// A report screen of the test's own, to drive the frame.
class KitScreen : public ReportScreen {
 public:
  KitScreen() : ReportScreen("frmKit", "Kit") {
    setTools({{"OPTION", {}, {{"ONE", "One"}, {"TWO", "Two"}}}, {"BRANCH"}, {"PRINT"}, {"MAIL"}, {"EXIT"}});
    bindKey(Qt::Key_F2, "OPTION", "ONE");
    bindKey(Qt::Key_F3, "OPTION", "TWO");
    bindKey(Qt::Key_F6, "BRANCH");
    bindKey(Qt::Key_F7, "PRINT");
    setKeyList("F2-One  F3-Two  Esc-Exit");
    body()->addWidget(grid());
  }
  QStringList pressed;
  using ReportScreen::toolPressed;

 protected:
  void toolPressed(const QString& key, const QString& entry) override { pressed << key + "/" + entry; }
};

// Guards the frame's keys: each acts as its button or entry only while the button is
// enabled, a hidden entry still answers its key, keys reach the screen before its controls,
// and Esc closes the screen.
TEST_F(ReportKit, KeysActAsTheirButtonsWhileEnabled) {
  gBranchOn = false;  // the company has no branches: the Branch button is off
  QPointer<KitScreen> screen = new KitScreen;
  screen->show();
  auto* box = screen->mailBox();
  box->show();
  box->setFocus();
  QTest::keyClick(box, Qt::Key_F2);
  QTest::keyClick(box, Qt::Key_F6);
  screen->toolEntry("OPTION", "TWO")->setVisible(false);
  QTest::keyClick(box, Qt::Key_F3);
  screen->tool("PRINT")->setEnabled(false);
  QTest::keyClick(box, Qt::Key_F7);
  EXPECT_EQ(screen->pressed, (QStringList{"OPTION/ONE", "OPTION/TWO"}));
  EXPECT_EQ(screen->property("KeyHints").toString(), "F2-One  F3-Two  Esc-Exit");
  QTest::keyClick(box, Qt::Key_Escape);
  QTRY_VERIFY(screen.isNull());
}

// Guards the mail button: off until the box holds an address with "@" and ".".
TEST_F(ReportKit, MailButtonFollowsTheAddress) {
  KitScreen screen;
  QAction* mail = screen.tool("MAIL");
  EXPECT_FALSE(mail->isEnabled());
  const struct {
    const char* text;
    bool enabled;
  } cases[] = {{"accounts@anand.example", true}, {"accounts@anand", false}, {"anand.example", false}, {"", false}};
  for (const auto& c : cases) {
    screen.mailBox()->setText(c.text);
    EXPECT_EQ(mail->isEnabled(), c.enabled) << c.text;
  }
}

// Guards the grid's refresh: a query without rows leaves the grid hidden; rows show with the
// hidden, totalled, sized and left-aligned columns asked for, the values bound.
TEST_F(ReportKit, GridShowsBoundQueryOrHides) {
  Voucher("SALE", "D'1", {2024, 3, 10}, "#C1");
  Voucher("SALE", "S2", {2024, 3, 11}, "#C2");
  KitScreen screen;
  screen.show();
  GridSetup setup;
  setup.hidden = {3};
  setup.totals = {2};
  setup.widths = {{1, 2000}};
  setup.leftAligned = {2};
  ReportView& grid = *screen.grid();
  EXPECT_FALSE(ShowReportQuery(grid, {"select billno, vno, accid from masvoucher where billno = ?", {"none"}}, setup));
  EXPECT_FALSE(grid.gridShown());
  ASSERT_TRUE(ShowReportQuery(
      grid, {"select billno as Bill, vno as Number, accid from masvoucher where billno <> ? order by vno", {"S2"}},
      setup));
  EXPECT_TRUE(grid.gridShown());
  EXPECT_EQ(Column(grid, 1), QStringList{"D'1"});
  EXPECT_EQ(Headings(grid), (QStringList{"Bill", "Number"}));
  EXPECT_EQ(grid.ColWidth(1), 2000);
  EXPECT_EQ(grid.ColAlignment(2) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(2), 1);
}

}  // namespace
