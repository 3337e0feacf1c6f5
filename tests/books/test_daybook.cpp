// The day book on a small company: its three views, rows and order, totals, what it leaves
// out, the keys, the period and branch choices, and both prints read back from their PDFs.
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "books/core/daybook.h"
#include "books/frmdbk.h"
#include "reporttest.h"
#include "ui/reportview.h"
#include "app/appscreens.h"
#include "ui/screenregistry.h"

namespace {

const QDate k10Mar(2024, 3, 10), k11Mar(2024, 3, 11), k12Mar(2024, 3, 12), k1Mar(2024, 3, 1);

class DayBook : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Account("#C1", "Anand Traders", "BA025");
    Account("#C2", "D'Souza & Sons", "BA025");
    Account("BANK1", "State Bank", "BA021");
    gDb->exsql("insert into Branch (brid, brname) values ('B1', 'Main'), ('B2', 'Camp')");
    // A sale, a three-line journal, a contra, all in the ten days up to 15/03/2024.
    const long long sale = Voucher("SALE", "S-1", k10Mar, "#C1", "B1");
    Line(sale, 1, "#C1", 1040, 0, "Bill S-1");
    Line(sale, 2, "SAL002", 0, 1000, "Bill S-1");
    Line(sale, 3, "VAT001", 0, 40, "Bill S-1");
    const long long journal = Voucher("JOUR", "J-1", k12Mar, {}, "B2");
    Line(journal, 1, "RENT", 500, 0, "March rent");
    Line(journal, 2, "#C2", 250, 0, "Rent share");
    Line(journal, 3, "BANK1", 0, 750, "Paid by cheque");
    const long long contra = Voucher("CONTRA", "C-1", k11Mar, {}, "B1");
    Line(contra, 1, "CASHAC", 2000, 0, "Cash deposited");
    Line(contra, 2, "BANK1", 0, 2000, "Cash deposited");
    // Lines without an amount (to the paisa) and a voucher before the period are not listed.
    const long long nil = Voucher("JOUR", "J-2", k11Mar);
    Line(nil, 1, "RENT", 100, 100, "Nil line");
    Line(nil, 2, "SALARY", 0.3, 0.1 + 0.2, "Residue line");
    const long long early = Voucher("SALE", "S-0", k1Mar, "#C1");
    Line(early, 1, "#C1", 99, 0, "Too early");
  }

  frmdbk* open() {
    auto* screen = new frmdbk;
    screen->show();
    QApplication::processEvents();
    return screen;
  }
  static void key(frmdbk* screen, int k) { QTest::keyClick(screen->grid()->grid(), static_cast<Qt::Key>(k)); }

  // Each listed row as "date|account|debit|credit".
  static QStringList Rows(const frmdbk* screen) {
    QStringList rows;
    const ReportView& g = *screen->grid();
    for (int r = 1; r <= g.dataRowCount(); ++r)
      rows << QStringList{g.TextMatrix(r, kDayBookDate), g.TextMatrix(r, kDayBookAccount),
                          g.TextMatrix(r, kDayBookDebit), g.TextMatrix(r, kDayBookCredit)}
                  .join('|');
    return rows;
  }
};

// Guards each view's rows: which vouchers, in date and voucher order, lines of a voucher by
// account name, lines without an amount left out, and the totals under the grid.
TEST_F(DayBook, EachViewListsItsLinesInOrderWithTotals) {
  struct Case {
    int key;
    DayBookMode mode;
    QString caption;
    QStringList rows;
    double total;
  };
  const std::vector<Case> cases = {
      {Qt::Key_F2, DayBookMode::DayBook, "Day Book - 05/03/2024 To 15/03/2024",
       {"10/03/2024|Anand Traders|1040.00|0.00", "10/03/2024|Sales VAT 4%|0.00|1000.00", "10/03/2024|VAT|0.00|40.00",
        "11/03/2024|Cash|2000.00|0.00", "11/03/2024|State Bank|0.00|2000.00",
        "12/03/2024|D'Souza & Sons|250.00|0.00", "12/03/2024|Rent|500.00|0.00", "12/03/2024|State Bank|0.00|750.00"},
       3790},
      {Qt::Key_F3, DayBookMode::Journal, "Journal - 05/03/2024 To 15/03/2024",
       {"12/03/2024|D'Souza & Sons|250.00|0.00", "12/03/2024|Rent|500.00|0.00", "12/03/2024|State Bank|0.00|750.00"},
       750},
      {Qt::Key_F4, DayBookMode::Contra, "Contra Day Book - 05/03/2024 To 15/03/2024",
       {"11/03/2024|Cash|2000.00|0.00", "11/03/2024|State Bank|0.00|2000.00"}, 2000},
  };
  frmdbk* screen = open();
  EXPECT_EQ(screen->mode(), DayBookMode::DayBook);
  EXPECT_EQ(gFromDate, QDate(2024, 3, 5));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    key(screen, c.key);
    EXPECT_EQ(screen->mode(), c.mode);
    EXPECT_EQ(screen->windowTitle(), c.caption);
    EXPECT_EQ(Rows(screen), c.rows);
    EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(kDayBookDebit), c.total);
    EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(kDayBookCredit), c.total);
    EXPECT_EQ(ReportTest::Headings(*screen->grid()),
              (QStringList{"Date", "A/c Name", "Particulars", "Debit", "Credit"}));
    EXPECT_EQ(screen->grid()->ColWidth(kDayBookDebit), 1500);
    EXPECT_TRUE(screen->findChild<QLabel*>("lblcap(1)")->isVisible());
    // The print menu's first entry names the view; the grouped print is offered for the whole
    // day book only.
    EXPECT_EQ(screen->toolEntry("PRINT", "NORMAL")->text(), DayBookPrintEntry(c.mode));
    EXPECT_EQ(screen->toolEntry("PRINT", "CATAGORY")->isVisible(), c.mode == DayBookMode::DayBook);
  }
}

// Guards that the view chosen stays through a new period and a branch choice, that a period
// without lines hides the grid, and that the branch condition limits the lines.
TEST_F(DayBook, ViewStaysAcrossDateAndBranch) {
  gBranchOn = true;
  frmdbk* screen = open();
  key(screen, Qt::Key_F3);  // journal
  // Date: a period with nothing in it hides the grid; back to March shows the journal again.
  AnswerPeriodDialog(QDate(2024, 2, 1), QDate(2024, 2, 29));
  key(screen, Qt::Key_F5);
  EXPECT_FALSE(screen->grid()->gridShown());
  EXPECT_EQ(screen->windowTitle(), "Journal - 01/02/2024 To 29/02/2024");
  AnswerPeriodDialog(QDate(2024, 3, 1), QDate(2024, 3, 31));
  key(screen, Qt::Key_F5);
  EXPECT_EQ(screen->mode(), DayBookMode::Journal);
  EXPECT_EQ(Rows(screen).size(), 3);

  // Branch: only branch B1 (no journal there), then the whole day book of B1.
  AnswerBranchDialog({"B1"});
  key(screen, Qt::Key_F6);
  EXPECT_EQ(gBrList, "B1;");
  EXPECT_FALSE(screen->grid()->gridShown());
  key(screen, Qt::Key_F2);
  // The early sale of 01/03 has no branch: not listed.
  EXPECT_EQ(Rows(screen), (QStringList{"10/03/2024|Anand Traders|1040.00|0.00", "10/03/2024|Sales VAT 4%|0.00|1000.00",
                                       "10/03/2024|VAT|0.00|40.00", "11/03/2024|Cash|2000.00|0.00",
                                       "11/03/2024|State Bank|0.00|2000.00"}));
}

// Guards the query's own rules apart from the screen: a branch id with an apostrophe stays one
// bound value, the branch condition is one bracketed term, and the mode's type is applied.
TEST_F(DayBook, QueryBindsPeriodBranchAndType) {
  gBrList = "B1;O'B;";
  gBrCond = "(masvoucher.brid = 'B1' or masvoucher.brid = 'O''B')";
  const BoundSql q = DayBookQuery(DayBookMode::Journal, k1Mar, k12Mar, BranchFilter());
  EXPECT_TRUE(q.text.contains("and (masvoucher.brid = ? or masvoucher.brid = ?) and masvoucher.vtype = 'JOUR'"))
      << q.text.toStdString();
  EXPECT_EQ(q.params, (SqlParams{k1Mar, k12Mar, "B1", "O'B"}));
  EXPECT_FALSE(q.text.contains("'B1'"));
}

// Guards both prints: the rows of the view on show with the apostrophe kept, the caption of the
// view, the period, the totals, the grouping by voucher type; and F8 still prints the grouped
// day book when the journal is on show.
TEST_F(DayBook, PrintsTheViewOnShow) {
  frmdbk* screen = open();
  key(screen, Qt::Key_F7);
  const QString list = Printed("daybook");
  for (const char* expected : {"Anand & D'Souza Traders", "14 Mill Road Camp Pune 411001", "Day Book",
                               "05/03/2024 To 15/03/2024", "10/03/2024 Anand Traders Bill S-1 1040.00",
                               "12/03/2024 D'Souza & Sons Rent share 250.00", "State Bank Paid by cheque 750.00",
                               "Total 3790.00 3790.00", "Page 1 of 1"})
    EXPECT_TRUE(list.contains(expected)) << expected << "\n" << list.toStdString();
  EXPECT_FALSE(list.contains("Too early"));
  EXPECT_FALSE(list.contains("Nil line"));
  EXPECT_EQ(gDb->scalar("select count(*) from TempRc where partname = 'TESTPC'").toInt(), 8);
  EXPECT_EQ(gDb->scalar("select acname from TempRc where day1 = 250").toString(), "D'Souza & Sons");

  key(screen, Qt::Key_F8);
  const QString grouped = Printed("daybookcat");
  for (const char* expected : {"Voucher Type: CONTRA", "Total of CONTRA 2000.00 2000.00", "Voucher Type: JOUR",
                               "Total of JOUR 750.00 750.00", "Voucher Type: SALE", "Total of SALE 1040.00 1040.00",
                               "Total 3790.00 3790.00"})
    EXPECT_TRUE(grouped.contains(expected)) << expected << "\n" << grouped.toStdString();

  ForgetPrints();
  key(screen, Qt::Key_F3);
  key(screen, Qt::Key_F8);  // hidden in the menu, still on its key
  const QString journal = Printed("daybookcat");
  EXPECT_TRUE(journal.contains("JOURNAL")) << journal.toStdString();
  EXPECT_TRUE(journal.contains("Total 750.00 750.00")) << journal.toStdString();
  EXPECT_FALSE(journal.contains("Voucher Type: SALE"));
}

// Guards that a print whose rows could not be written prints nothing and says so, and that the
// rows written before stay as they were.
TEST_F(DayBook, PrintWhoseRowsRollBackPrintsNothing) {
  frmdbk* screen = open();
  key(screen, Qt::Key_F7);
  ASSERT_FALSE(Printed("daybook").isEmpty());
  ForgetPrints();
  gDb->exsql("create trigger break_temprc before insert on TempRc begin select raise(abort, 'broken'); end");
  messages().clear();
  messages().expect("Could Not Save ");  // the refused row, then the rolled-back fill
  messages().expect("Data Error, Please Save Again");
  key(screen, Qt::Key_F7);
  EXPECT_TRUE(Printed("daybook").isEmpty());
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again")) << messages().texts().join('|').toStdString();
  EXPECT_EQ(gDb->scalar("select count(*) from TempRc where partname = 'TESTPC'").toInt(), 8);
}

// Guards the menu entry: Reports > Accounts > Day Book opens the day book, and Esc closes it.
TEST_F(DayBook, OpensFromTheRegistryAndClosesOnEsc) {
  Screens().reset();
  RegisterAllScreens();
  QPointer<QWidget> screen = Screens().show("frmdbk");
  ASSERT_NE(qobject_cast<frmdbk*>(screen), nullptr);
  QApplication::processEvents();
  QTest::keyClick(static_cast<frmdbk*>(screen.data())->grid()->grid(), Qt::Key_Escape);
  QTRY_VERIFY(screen.isNull() || !screen->isVisible());
  Screens().reset();
}

}  // namespace
