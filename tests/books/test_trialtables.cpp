// The trial balance's tables by month and quarter ("Tabular"): the twelve months from the
// period's start and the period end they set, the quarters of every year up to the end, each
// view's rows with nil movements listed, credits marked "Cr", and no print.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "books/frmtrial.h"
#include "reporttest.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

class TrialTables : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gDb->exsql("update company set ffryr = ?, ftoyr = ?", {QDate(2023, 4, 1), QDate(2024, 3, 31)});
    gDb->exsql("insert into Branch (brid, brname) values ('B1', 'Main'), ('B2', 'Camp')");
    // An earlier year: only the quarterly table, which has no lower bound, counts it.
    post(QDate(2022, 2, 10), "CASHAC", "CAPITL", 400, "B1");
    post(QDate(2023, 4, 10), "CASHAC", "SAL002", 1000, "B1");
    post(QDate(2023, 5, 15), "CASHAC", "CASHAC", 100, "B1");  // nets to nil in May, still listed
    post(QDate(2024, 1, 20), "RENT", "CASHAC", 250.5, "B2");
    // After the year's end: in no table of the year.
    post(QDate(2024, 4, 5), "CASHAC", "SAL002", 70, "B1");
  }
  static void post(const QDate& date, const QString& debit, const QString& credit, double amount, const QString& branch) {
    const long long vno = Voucher("JOUR", "J", date, {}, branch);
    Line(vno, 1, debit, amount, 0);
    Line(vno, 2, credit, 0, amount);
  }
  frmtrial* open() {
    auto* screen = new frmtrial;
    screen->show();
    QApplication::processEvents();
    return screen;
  }
  static void key(frmtrial* screen, int k) { QTest::keyClick(screen->grid()->grid(), static_cast<Qt::Key>(k)); }
  static void tick(frmtrial* screen, int type) {
    screen->findChild<QRadioButton*>(QStringLiteral("Opt(%1)").arg(type))->click();
    auto* check = screen->findChild<QCheckBox*>("Check");
    if (!check->isChecked()) check->click();
  }
  // A row's name and its period cells, "|" between.
  static QString Row(const frmtrial* screen, int row, int periods) {
    QStringList cells;
    for (int c = kTrialName; c <= kTrialName + periods; ++c) cells << screen->grid()->TextMatrix(row, c);
    return cells.join('|');
  }
};

// Guards the monthly table: its columns from the period's start with their years, the period
// end it sets, movements by month (nil ones listed), credits marked, and each view's rows.
TEST_F(TrialTables, MonthlyTableRunsTwelveMonthsFromTheStart) {
  frmtrial* screen = open();
  tick(screen, 1);
  EXPECT_EQ(gToDate, QDate(2024, 3, 31));
  auto* combo = screen->findChild<QComboBox*>("Combo");
  EXPECT_FALSE(combo->isEnabled());
  EXPECT_EQ(combo->count(), 0);
  const QStringList headings = Headings(*screen->grid());
  ASSERT_EQ(headings.size(), 13);
  EXPECT_EQ(headings.first(), "Particulars");
  EXPECT_EQ(headings[1], "Apr 2023");
  EXPECT_EQ(headings[10], "Jan 2024");
  EXPECT_EQ(headings.last(), "Mar 2024");
  // Group-wise, ordered by group name; no totals row.
  ASSERT_EQ(screen->grid()->dataRowCount(), 3);
  EXPECT_EQ(Row(screen, 1, 3), "Cash and Bank Balances|1000.00|0.00|0.00");
  EXPECT_EQ(screen->grid()->TextMatrix(1, kTrialName + 10), "250.50Cr");
  EXPECT_EQ(screen->grid()->TextMatrix(2, kTrialName), "Indirect Expenses");
  EXPECT_EQ(screen->grid()->TextMatrix(2, kTrialName + 10), "250.50");
  EXPECT_EQ(Row(screen, 3, 1), "Sales Accounts|1000.00Cr");

  key(screen, Qt::Key_F4);  // detailed
  ASSERT_EQ(screen->grid()->dataRowCount(), 3);
  EXPECT_EQ(Row(screen, 1, 2), "Cash|1000.00|0.00");
  EXPECT_EQ(Row(screen, 2, 1), "Rent|0.00");

  key(screen, Qt::Key_F2);  // selective: unchanged until a group is chosen
  EXPECT_EQ(screen->grid()->dataRowCount(), 3);
  screen->findChild<DataCombo*>("DBList")->setBoundText("TI01");
  ASSERT_EQ(screen->grid()->dataRowCount(), 1);
  EXPECT_EQ(Row(screen, 1, 1), "Sales VAT 4%|1000.00Cr");

  // As On unticks "Tabular" and gives the list back.
  screen->findChild<QRadioButton*>("Opt(0)")->click();
  EXPECT_FALSE(screen->findChild<QCheckBox*>("Check")->isChecked());
  EXPECT_TRUE(combo->isEnabled());
  tick(screen, 1);

  // Print does nothing while the table is shown.
  key(screen, Qt::Key_F7);
  EXPECT_TRUE(Printed("trialbalance").isEmpty());
  EXPECT_TRUE(Printed("trial").isEmpty());
}

// Guards a start in mid-month: the span's end moves to a day short of a year, and the lines up
// to it in the start's month fall into the first column.
TEST_F(TrialTables, MidMonthStartFoldsTheLastDaysIntoTheFirstColumn) {
  gFromDate = QDate(2023, 4, 15);
  frmtrial* screen = open();
  gFromDate = QDate(2023, 4, 15);
  key(screen, Qt::Key_F4);
  tick(screen, 1);
  EXPECT_EQ(gToDate, QDate(2024, 4, 14));
  EXPECT_EQ(Headings(*screen->grid())[1], "Apr 2023");
  // The 10/04/2023 line is before the span; the 05/04/2024 one falls into "Apr 2023".
  EXPECT_EQ(Row(screen, 1, 1), "Cash|70.00");
  EXPECT_EQ(Row(screen, 3, 1), "Sales VAT 4%|70.00Cr");
}

// Guards the quarterly table: every year up to the end adds into its calendar quarter, the
// period stays, and a branch choice narrows the lines.
TEST_F(TrialTables, QuarterlyTableAddsEveryYearUpToTheEnd) {
  frmtrial* screen = open();
  key(screen, Qt::Key_F4);
  tick(screen, 2);
  EXPECT_EQ(gToDate, QDate(2024, 3, 31));
  EXPECT_EQ(Headings(*screen->grid()), (QStringList{"Particulars", "2000Q1", "2000Q2", "2000Q3", "2000Q4"}));
  ASSERT_EQ(screen->grid()->dataRowCount(), 4);
  EXPECT_EQ(Row(screen, 1, 4), "Capital Account|400.00Cr|0.00|0.00|0.00");
  EXPECT_EQ(Row(screen, 2, 4), "Cash|149.50|1000.00|0.00|0.00");

  gBrList = "B2";
  gBrCond = "masvoucher.brid = 'B2'";
  screen->ShowTrial();
  ASSERT_EQ(screen->grid()->dataRowCount(), 2);
  EXPECT_EQ(Row(screen, 1, 1), "Cash|250.50Cr");

  // Unticking returns to the balances as on a date.
  screen->findChild<QCheckBox*>("Check")->click();
  EXPECT_EQ(Headings(*screen->grid()), (QStringList{"Particulars", "Debit", "Credit"}));
}

}  // namespace
