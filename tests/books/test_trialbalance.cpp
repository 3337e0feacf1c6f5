// The trial balance on a small company: its three views with equal debit and credit totals,
// the split of a balance into its column, the as-on date and its bounds, both sources of the
// balances, the keys, the drill-down, and both prints read back from their PDFs.
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/appscreens.h"
#include "books/core/trialbalance.h"
#include "books/frmledger.h"
#include "books/frmtrial.h"
#include "data/values.h"
#include "reporttest.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"

namespace {

const QDate kFrom(2023, 4, 1), kTo(2024, 3, 31);

class TrialBalance : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gDb->exsql("update company set ffryr = ?, ftoyr = ?", {kFrom, kTo});
    Account("#C1", "D'Souza & Sons", "BA025");
    gDb->exsql("insert into Branch (brid, brname) values ('B1', 'Main'), ('B2', 'Camp')");
    // Before the financial year: counts in every as-on view.
    const long long early = Voucher("JOUR", "J-0", QDate(2023, 3, 15), {}, "B1");
    Line(early, 1, "FURNIT", 2500, 0);
    Line(early, 2, "CAPITL", 0, 2500);
    // On the year's first day.
    const long long opening = Voucher("JOUR", "J-1", kFrom, {}, "B1");
    Line(opening, 1, "CASHAC", 6000, 0);
    Line(opening, 2, "BANK01", 4000, 0);
    Line(opening, 3, "CAPITL", 0, 10000);
    const long long sale = Voucher("SALE", "S-1", QDate(2024, 1, 10), "#C1", "B2");
    Line(sale, 1, "#C1", 1040, 0);
    Line(sale, 2, "SAL002", 0, 1000);
    Line(sale, 3, "VAT001", 0, 40);
    // On the as-on date: counts.
    const long long rent = Voucher("JOUR", "J-2", kTo, {}, "B1");
    Line(rent, 1, "RENT", 500, 0);
    Line(rent, 2, "CASHAC", 0, 500);
    // After it: does not.
    const long long later = Voucher("JOUR", "J-3", kTo.addDays(1), {}, "B1");
    Line(later, 1, "SALARY", 700, 0);
    Line(later, 2, "CASHAC", 0, 700);
    // An account whose lines net to a float residue, and one that nets to exactly nothing:
    // neither is listed.
    const long long nil = Voucher("JOUR", "J-4", QDate(2024, 2, 10), {}, "B1");
    Line(nil, 1, "PHONE", 0.3, 0);
    Line(nil, 2, "PHONE", 0, 0.1);
    Line(nil, 3, "PHONE", 0, 0.2);
    Line(nil, 4, "INTRCD", 100, 0);
    Line(nil, 5, "INTRCD", 0, 100);
  }

  frmtrial* open() {
    auto* screen = new frmtrial;
    screen->show();
    QApplication::processEvents();
    return screen;
  }
  static void key(frmtrial* screen, int k) { QTest::keyClick(screen->grid()->grid(), static_cast<Qt::Key>(k)); }

  // Each listed row as "name|debit|credit".
  static QStringList Rows(const frmtrial* screen) {
    QStringList rows;
    const ReportView& g = *screen->grid();
    if (!g.gridShown()) return rows;
    for (int r = 1; r <= g.dataRowCount(); ++r)
      rows << QStringList{g.TextMatrix(r, kTrialName), g.TextMatrix(r, kTrialDebit), g.TextMatrix(r, kTrialCredit)}
                  .join('|');
    return rows;
  }
  static void ExpectBalanced(const frmtrial* screen, double total) {
    EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(kTrialDebit), total);
    EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(kTrialCredit), total);
  }
};

const QStringList kGroupRows = {"Capital Account||12500.00", "Cash and Bank Balances|9500.00|",
                                "Duties and Taxes||40.00",    "Fixed Assets|2500.00|",
                                "Indirect Expenses|500.00|",  "Sales Accounts||1000.00",
                                "Sundry Debtors|1040.00|"};
const QStringList kAccountRows = {"Bank Current Account|4000.00|", "Capital Account||12500.00",
                                  "Cash|5500.00|",                 "D'Souza & Sons|1040.00|",
                                  "Furniture and Fixtures|2500.00|", "Rent|500.00|",
                                  "Sales VAT 4%||1000.00",         "VAT||40.00"};

// Guards each view's rows and equal totals as on the year's end: lines before the year and on
// its last day count, lines after it do not, nil and residue balances are not listed, and
// the keys choose the views.
TEST_F(TrialBalance, EachViewListsBalancesWithEqualTotals) {
  frmtrial* screen = open();
  EXPECT_EQ(gFromDate, kFrom);
  EXPECT_EQ(gToDate, kTo);
  EXPECT_EQ(screen->windowTitle(), "Trial Balance 01/04/2023 To 31/03/2024");
  EXPECT_EQ(screen->view(), TrialView::Group);
  EXPECT_EQ(Rows(screen), kGroupRows);
  ExpectBalanced(screen, 13540);
  EXPECT_EQ(ReportTest::Headings(*screen->grid()), (QStringList{"Particulars", "Debit", "Credit"}));

  key(screen, Qt::Key_F4);
  EXPECT_EQ(screen->view(), TrialView::Detailed);
  EXPECT_EQ(Rows(screen), kAccountRows);
  ExpectBalanced(screen, 13540);
  EXPECT_EQ(ReportTest::Column(*screen->grid(), kTrialGroupName).first(), "Cash and Bank Balances");

  // Selective: nothing changes until a group is chosen, then that group's accounts.
  key(screen, Qt::Key_F2);
  EXPECT_EQ(screen->view(), TrialView::Selective);
  EXPECT_EQ(Rows(screen), kAccountRows);
  auto* groups = screen->findChild<DataCombo*>("DBList");
  ASSERT_TRUE(groups->isEnabled());
  groups->setBoundText("BA021");
  EXPECT_EQ(Rows(screen), (QStringList{"Bank Current Account|4000.00|", "Cash|5500.00|"}));
  // One group need not balance.
  EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(kTrialDebit), 9500);
  EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(kTrialCredit), 0);

  key(screen, Qt::Key_F3);
  EXPECT_EQ(screen->view(), TrialView::Group);
  EXPECT_FALSE(groups->isEnabled());
  EXPECT_TRUE(groups->BoundText().isEmpty());
  EXPECT_EQ(Rows(screen), kGroupRows);
}

// Guards that both sources of the balances (the ledger lines, the kept totals less later
// vouchers) give the same rows in every view, with and without a branch, and that a line on
// the as-on date counts while one after it does not.
TEST_F(TrialBalance, BothSourcesAgreeOnEveryViewAndDate) {
  const auto rows = [](TrialView view, const QDate& asOn, const QString& group, BalanceSource source) {
    const BoundSql q = TrialBalanceQuery(view, asOn, BranchFilter(), group, source);
    const Recordset rs = gDb->openrset(q.text, q.params);
    const auto cell = [&](int r, int c) {
      const QVariant v = rs.at(r, c);
      return v.isNull() ? QString() : FormatPicture(v.toDouble(), "#0.00");
    };
    QStringList out;
    for (int r = 0; r < rs.recordCount(); ++r)
      out << QStringLiteral("%1|%2|%3").arg(rs.at(r, 1).toString(), cell(r, 2), cell(r, 3));
    return out;
  };
  for (const QDate& asOn : {kTo, kTo.addDays(-1), kTo.addDays(1), QDate(2023, 3, 31)}) {
    for (TrialView view : {TrialView::Group, TrialView::Detailed, TrialView::Selective}) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(TrialViewWord(view), asOn.toString(Qt::ISODate)).toStdString());
      const QString group = view == TrialView::Selective ? QStringLiteral("PE01") : QString();
      EXPECT_EQ(rows(view, asOn, group, BalanceSource::Lines), rows(view, asOn, group, BalanceSource::KeptTotals));
    }
  }
  const auto rent = [&](const QDate& asOn) {
    return rows(TrialView::Selective, asOn, "PE01", BalanceSource::Lines);
  };
  EXPECT_EQ(rent(kTo), QStringList{"Rent|500.00|"});
  EXPECT_EQ(rent(kTo.addDays(-1)), QStringList{});
  EXPECT_EQ(rent(kTo.addDays(1)), (QStringList{"Rent|500.00|", "Salaries|700.00|"}));
  // Before the year: only the voucher of 15/03/2023.
  EXPECT_EQ(rows(TrialView::Detailed, QDate(2023, 3, 31), {}, BalanceSource::Lines),
            (QStringList{"Capital Account||2500.00", "Furniture and Fixtures|2500.00|"}));

  // One branch: only its vouchers' lines count; a branch id is a bound value.
  gBrList = "B2;";
  gBrCond = "(masvoucher.brid = 'B2')";
  const BoundSql q = TrialBalanceQuery(TrialView::Group, kTo, BranchFilter(), {}, QuickerBalanceSource(kTo, BranchFilter()));
  EXPECT_FALSE(q.text.contains("'B2'"));
  EXPECT_EQ(rows(TrialView::Group, kTo, {}, QuickerBalanceSource(kTo, BranchFilter())),
            (QStringList{"Duties and Taxes||40.00", "Sales Accounts||1000.00", "Sundry Debtors|1040.00|"}));
  gBrList.clear();
  gBrCond.clear();
}

// Guards the split of a signed balance into its column: a debit stays under Debit, a credit
// shows its size under Credit, and nil or a residue below half a paisa shows under neither.
TEST_F(TrialBalance, BalanceSplitsIntoItsColumn) {
  struct Case {
    double balance;
    QString debit, credit;
  };
  const std::vector<Case> cases = {
      {1500, "1500.00", ""}, {-250.5, "", "250.50"}, {0, "", ""}, {0.3 - 0.1 - 0.2, "", ""},
      {1e-9, "", ""},        {-0.004, "", ""},       {0.01, "0.01", ""}, {-0.006, "", "0.01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    const Recordset rs = gDb->openrset("select " + DrCrColumnsSql("b") + " from (select ? as b)", {c.balance});
    const auto shown = [&](int column) {
      const QVariant v = rs.at(0, column);
      return v.isNull() ? QString() : FormatPicture(v.toDouble(), "#0.00");
    };
    EXPECT_EQ(shown(0), c.debit);
    EXPECT_EQ(shown(1), c.credit);
    const DrCrCells cells = SplitDrCr(c.balance);
    EXPECT_EQ(cells.debit, c.debit);
    EXPECT_EQ(cells.credit, c.credit);
  }
}

// Guards Date and Branch on the screen: a new period end retitles the screen "As On" and
// takes the balances on it, and a branch choice keeps the view on show, limited to that
// branch's vouchers.
TEST_F(TrialBalance, DateAndBranchKeepTheView) {
  gBranchOn = true;
  frmtrial* screen = open();
  key(screen, Qt::Key_F4);  // detailed
  AnswerPeriodDialog(QDate(2023, 4, 1), QDate(2024, 3, 30));
  key(screen, Qt::Key_F5);
  EXPECT_EQ(screen->windowTitle(), "Trial Balance " + QString(15, ' ') + "As On 30/03/2024");
  EXPECT_EQ(screen->view(), TrialView::Detailed);
  EXPECT_FALSE(Rows(screen).contains("Rent|500.00|"));  // dated 31/03
  EXPECT_TRUE(Rows(screen).contains("Cash|6000.00|"));

  AnswerBranchDialog({"B2"});
  key(screen, Qt::Key_F6);
  EXPECT_EQ(screen->view(), TrialView::Detailed);
  EXPECT_EQ(Rows(screen), (QStringList{"D'Souza & Sons|1040.00|", "Sales VAT 4%||1000.00", "VAT||40.00"}));
  ExpectBalanced(screen, 1040);
}

// Guards the month and quarter choices: the list offered, the entry chosen from the period's
// end, and the last day of the chosen month or quarter that the balances are taken on.
TEST_F(TrialBalance, MonthAndQuarterChooseTheAsOnDate) {
  struct Case {
    TrialType type;
    int entry;
    QDate to, asOn;
  };
  const std::vector<Case> cases = {
      {TrialType::AsOn, 0, kTo, kTo},
      {TrialType::Monthly, 0, kTo, QDate(2024, 1, 31)},
      {TrialType::Monthly, 1, kTo, QDate(2024, 2, 29)},
      {TrialType::Monthly, 3, kTo, QDate(2023, 4, 30)},   // April opens the year ending in March
      {TrialType::Monthly, 11, kTo, QDate(2023, 12, 31)},
      {TrialType::Quarterly, 0, kTo, QDate(2024, 3, 31)},
      {TrialType::Quarterly, 1, kTo, QDate(2023, 6, 30)},
      {TrialType::Quarterly, 3, kTo, QDate(2023, 12, 31)},
      {TrialType::Quarterly, 3, QDate(2023, 10, 1), QDate(2023, 12, 31)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.type)).arg(c.entry).toStdString());
    EXPECT_EQ(TrialAsOnDate(c.type, c.entry, c.to), c.asOn);
  }
  EXPECT_EQ(TrialDefaultEntry(TrialType::Monthly, kTo), 2);
  EXPECT_EQ(TrialDefaultEntry(TrialType::Quarterly, QDate(2023, 8, 5)), 2);
  EXPECT_EQ(TrialPeriodEntries(TrialType::Quarterly), (QStringList{"First ", "Second", "Third ", "Fourth"}));

  // On the screen: Monthly opens on March; January leaves out the rent of 31/03.
  frmtrial* screen = open();
  screen->findChild<QRadioButton*>("Opt(1)")->click();
  auto* combo = screen->findChild<QComboBox*>("Combo");
  ASSERT_TRUE(combo->isVisible());
  EXPECT_EQ(combo->currentText(), "Mar");
  EXPECT_EQ(Rows(screen), kGroupRows);
  combo->setCurrentIndex(0);
  emit combo->activated(0);
  EXPECT_EQ(screen->asOnDate(), QDate(2024, 1, 31));
  EXPECT_TRUE(Rows(screen).contains("Indirect Expenses|500.00|") == false);
  EXPECT_TRUE(Rows(screen).contains("Cash and Bank Balances|10000.00|"));
  ExpectBalanced(screen, 13540);
  screen->findChild<QRadioButton*>("Opt(0)")->click();
  EXPECT_FALSE(combo->isVisible());
  EXPECT_EQ(Rows(screen), kGroupRows);
}

// Guards the drill-down: a group's row opens the selective view of that group, an account's
// row the statement of that account, and the window stays as it was.
TEST_F(TrialBalance, RowOpensItsGroupOrItsStatement) {
  Screens().reset();
  RegisterAllScreens();
  frmtrial* screen = open();
  Screens().clearRequests();
  screen->grid()->grid()->setFocus();
  screen->grid()->SelectRow(2);  // Cash and Bank Balances
  QTest::keyClick(screen->grid()->grid(), Qt::Key_Return);
  EXPECT_EQ(screen->view(), TrialView::Selective);
  EXPECT_EQ(screen->findChild<DataCombo*>("DBList")->BoundText(), "BA021");
  EXPECT_EQ(Rows(screen), (QStringList{"Bank Current Account|4000.00|", "Cash|5500.00|"}));

  screen->grid()->SelectRow(2);  // Cash
  const QRect cell = screen->grid()->grid()->visualRect(screen->grid()->grid()->model()->index(1, kTrialName));
  QTest::mouseDClick(screen->grid()->grid()->viewport(), Qt::LeftButton, {}, cell.center());
  ASSERT_FALSE(Screens().requests().empty());
  EXPECT_EQ(Screens().requests().back().name, "frmledger");
  EXPECT_EQ(Screens().requests().back().members.value("gAccid").toString(), "CASHAC");
  auto* ledger = qobject_cast<frmledger*>(Screens().instance("frmledger"));
  ASSERT_NE(ledger, nullptr);
  EXPECT_EQ(ledger->currentAccount(), "CASHAC");
  EXPECT_FALSE(screen->isMinimized());
  Screens().reset();
}

// Guards both prints: the view's rows and totals, the as-on date, the company, the class
// letters recoded for the print's order ("L" as "B", "I" as "C"), the detailed print's sort
// key, and the group's name on the selective print only.
TEST_F(TrialBalance, PrintsTheViewOnShow) {
  frmtrial* screen = open();
  key(screen, Qt::Key_F7);
  const QString groups = Printed("trialbalance");
  for (const char* expected : {"Anand & D'Souza Traders", "14 Mill Road Camp Pune 411001", "As On 31/03/2024",
                               "Capital Account 12500.00", "Sundry Debtors 1040.00", "13540.00 13540.00"})
    EXPECT_TRUE(groups.contains(expected)) << expected << "\n" << groups.toStdString();
  EXPECT_EQ(gDb->scalar("select Billno from TempRc where Particulars = 'Capital Account'").toString(), "B");
  EXPECT_EQ(gDb->scalar("select Billno from TempRc where Particulars = 'Sales Accounts'").toString(), "C");
  EXPECT_EQ(gDb->scalar("select Billno from TempRc where Particulars = 'Fixed Assets'").toString(), "A");
  EXPECT_EQ(gDb->scalar("select Day2 from TempRc where Particulars = 'Capital Account'").toDouble(), 12500);

  key(screen, Qt::Key_F4);
  key(screen, Qt::Key_F7);
  const QString accounts = Printed("trial");
  for (const char* expected : {"D'Souza & Sons 1040.00", "Cash 5500.00", "Capital Account", "13540.00 13540.00"})
    EXPECT_TRUE(accounts.contains(expected)) << expected << "\n" << accounts.toStdString();
  EXPECT_EQ(gDb->scalar("select Statename from TempRc where acname = 'Capital Account'").toString(), "BCapital Account");
  EXPECT_EQ(gDb->scalar("select acname from TempRc where Day1 = 1040").toString(), "D'Souza & Sons");

  ForgetPrints();
  key(screen, Qt::Key_F2);
  screen->findChild<DataCombo*>("DBList")->setBoundText("BA021");
  key(screen, Qt::Key_F7);
  const QString selective = Printed("trialbalance");
  EXPECT_TRUE(selective.contains("Cash and Bank Balances")) << selective.toStdString();
  EXPECT_TRUE(selective.contains("Bank Current Account 4000.00")) << selective.toStdString();
  EXPECT_EQ(gDb->scalar("select count(*) from TempRc where partname = 'TESTPC' and Billno = 'A'").toInt(), 2);
}

// Guards that a print whose rows could not be written shows the error and prints nothing.
TEST_F(TrialBalance, PrintWhoseRowsRollBackPrintsNothing) {
  frmtrial* screen = open();
  gDb->exsql("create trigger break_temprc before insert on TempRc begin select raise(abort, 'broken'); end");
  messages().clear();
  messages().expect("Could Not Save ");  // the refused row, then the rolled-back fill
  messages().expect("Data Error, Please Save Again");
  key(screen, Qt::Key_F7);
  EXPECT_TRUE(Printed("trialbalance").isEmpty());
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again")) << messages().texts().join('|').toStdString();
}

// Guards the menu entry: Reports > Accounts > Trial Balance opens the screen, and Esc closes it.
TEST_F(TrialBalance, OpensFromTheRegistryAndClosesOnEsc) {
  Screens().reset();
  RegisterAllScreens();
  QPointer<QWidget> screen = Screens().show("frmtrial");
  ASSERT_NE(qobject_cast<frmtrial*>(screen), nullptr);
  QApplication::processEvents();
  QTest::keyClick(static_cast<frmtrial*>(screen.data())->grid()->grid(), Qt::Key_Escape);
  QTRY_VERIFY(screen.isNull() || !screen->isVisible());
  Screens().reset();
}

}  // namespace
