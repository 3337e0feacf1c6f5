// The cash book and the bank book on a small company: the other side of each money voucher,
// the opening rows, the balance on each date's last row (a negative one in red), the daily
// balance, the bank book's cheque numbers and its "TDS (" lines, a contra seen from both
// books, the period bounds, and the prints read back from their PDFs.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "app/appscreens.h"
#include "books/core/cashbook.h"
#include "books/frmbankbook.h"
#include "books/frmcashbook.h"
#include "data/values.h"
#include "reporttest.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"

namespace {

// The report period the books open on: the ten days up to 15/03/2024.
const QDate kFrom(2024, 3, 5), kTo(2024, 3, 15);

class MoneyBooks : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Account("#C1", "D'Souza & Sons", "BA025");
    Account("#S1", "Mehta Supplies", "BL023");
    Account("TDSPAY", "TDS Payable", "BL051");
    Account("BANK02", "City Bank", "BA021");
    // Before the period: the opening balances (cash 5000, bank 500).
    const long long opening = Voucher("JOUR", "J-0", QDate(2024, 3, 1));
    Line(opening, 1, "CASHAC", 5000, 0);
    Line(opening, 2, "BANK01", 500, 0);
    Line(opening, 3, "CAPITL", 0, 5500);
    // On the period's first day: cash received.
    const long long receipt = Voucher("RCPT", "R-1", kFrom, "CASHAC");
    Line(receipt, 1, "#C1", 0, 300, "Cash received");
    Line(receipt, 3, "CASHAC", 300, 0);
    // One day, two payments.
    const long long rent = Voucher("PYMT", "P-1", QDate(2024, 3, 10), "CASHAC");
    Line(rent, 1, "RENT", 2000, 0, "March rent");
    Line(rent, 3, "CASHAC", 0, 2000);
    const long long salary = Voucher("PYMT", "P-2", QDate(2024, 3, 10), "CASHAC");
    Line(salary, 1, "SALARY", 100, 0, "Advance");
    Line(salary, 3, "CASHAC", 0, 100);
    // Cash deposited into the bank: the cash book goes negative.
    const long long contra = Voucher("CONTRA", "C-1", QDate(2024, 3, 11));
    Line(contra, 1, "BANK01", 4000, 0, "Cash deposited");
    Line(contra, 2, "CASHAC", 0, 4000, "Cash deposited");
    // A bank payment with tax deducted at source.
    const long long cheque = Voucher("PYMT", "P-3", QDate(2024, 3, 12), "BANK01");
    Line(cheque, 1, "#S1", 1000, 0, "Bill 17");
    Line(cheque, 2, "TDSPAY", 0, 100, "TDS (194C)");
    Line(cheque, 4, "BANK01", 0, 900);
    gDb->exsql("update ldgr set ChqNo = '000123456789' where vno = ? and Accid = '#S1'", {cheque});
    // On the period's last day, and after it.
    const long long last = Voucher("RCPT", "R-2", kTo, "CASHAC");
    Line(last, 1, "#C1", 0, 1000, "Bill 9");
    Line(last, 3, "CASHAC", 1000, 0);
    const long long after = Voucher("RCPT", "R-3", kTo.addDays(1), "CASHAC");
    Line(after, 1, "#C1", 0, 999, "Too late");
    Line(after, 3, "CASHAC", 999, 0);
  }

  template <class Screen>
  Screen* open() {
    auto* screen = new Screen;
    screen->show();
    QApplication::processEvents();
    return screen;
  }
  static void key(QWidget* screen, int k) {
    QTest::keyClick(screen->findChild<ReportView*>("ReportView")->grid(), static_cast<Qt::Key>(k));
  }

  // Each listed row as "date|name|[cheque|]receipt|paid|balance".
  static QStringList Rows(const ReportView& g, BookKind kind) {
    const BookColumns c = BookColumnsOf(kind);
    QStringList rows;
    if (!g.gridShown()) return rows;
    for (int r = 1; r <= g.dataRowCount(); ++r) {
      QStringList cells{g.TextMatrix(r, c.date), g.TextMatrix(r, c.name)};
      if (c.cheque) cells << g.TextMatrix(r, c.cheque);
      cells << g.TextMatrix(r, c.receipt) << g.TextMatrix(r, c.paid) << g.TextMatrix(r, c.balance);
      rows << cells.join('|');
    }
    return rows;
  }
  // The rows whose balance shows in red.
  static QList<int> RedRows(const ReportView& g, int column) {
    QList<int> red;
    for (int r = 1; r <= g.dataRowCount(); ++r)
      if (g.CellForeColor(r, column) == QColor(255, 0, 0)) red << r;
    return red;
  }
};

// Guards the cash book: the opening row first on the period's first day, the other side of
// each cash voucher (a contra as a payment to the bank), lines on the period's first and last
// day listed and later ones not, the balance on each date's last row with a negative one red,
// and the totals.
TEST_F(MoneyBooks, CashBookRunsItsBalanceByDate) {
  auto* screen = open<frmcashbook>();
  EXPECT_EQ(gFromDate, kFrom);
  EXPECT_EQ(screen->windowTitle(), "Cash Book - 05/03/2024 To 15/03/2024");
  EXPECT_EQ(screen->mode(), "DETAILED");
  const ReportView& g = *screen->grid();
  EXPECT_EQ(Rows(g, BookKind::Cash),
            (QStringList{"05/03/2024|CASH IN HAND|5000.00|0.00|", "05/03/2024|D'Souza & Sons|300.00|0.00|5300.00",
                         "10/03/2024|Rent|0.00|2000.00|", "10/03/2024|Salaries|0.00|100.00|3200.00",
                         "11/03/2024|Bank Current Account|0.00|4000.00|-800.00",
                         "15/03/2024|D'Souza & Sons|1000.00|0.00|200.00"}));
  EXPECT_EQ(RedRows(g, BookColumnsOf(BookKind::Cash).balance), QList<int>{5});
  EXPECT_DOUBLE_EQ(g.ColumnTotal(BookColumnsOf(BookKind::Cash).receipt), 6300);
  EXPECT_DOUBLE_EQ(g.ColumnTotal(BookColumnsOf(BookKind::Cash).paid), 6100);
  EXPECT_EQ(ReportTest::Headings(g), (QStringList{"Date", "A/c Name", "Particulars", "Receipt", "Paid", "Balance"}));
  // Particulars read from the left, as the day book and the ledger show them.
  EXPECT_TRUE(g.ColAlignment(BookColumnsOf(BookKind::Cash).particulars) & Qt::AlignLeft);
}

// Guards an overdrawn cash opening: it is a negative receipt (not a payment of its size), so
// the Receipt and Paid totals on screen and on paper are the book's own.
TEST_F(MoneyBooks, NegativeCashOpeningIsANegativeReceipt) {
  auto* screen = open<frmcashbook>();
  AnswerPeriodDialog(QDate(2024, 3, 12), kTo);  // after the deposit of 11/03: 800 overdrawn
  screen->tool("DATE")->trigger();
  const ReportView& g = *screen->grid();
  EXPECT_EQ(Rows(g, BookKind::Cash), (QStringList{"12/03/2024|CASH IN HAND|-800.00|0.00|-800.00",
                                                  "15/03/2024|D'Souza & Sons|1000.00|0.00|200.00"}));
  EXPECT_DOUBLE_EQ(g.ColumnTotal(BookColumnsOf(BookKind::Cash).receipt), 200);
  EXPECT_DOUBLE_EQ(g.ColumnTotal(BookColumnsOf(BookKind::Cash).paid), 0);

  key(screen, Qt::Key_F6);
  const QString printed = Printed("bank");
  for (const char* expected : {"12/03/2024 To 15/03/2024", "CASH IN HAND -800.00", "200.00 0.00"})
    EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();
  EXPECT_FALSE(printed.contains("800.00 -800.00")) << "the opening printed as a payment\n" << printed.toStdString();
}

// Guards the daily balance: one row per day with cash lines, each day opening with the day
// before's closing, and a period without cash lines saying so.
TEST_F(MoneyBooks, DailyBalanceCarriesEachDayOn) {
  auto* screen = open<frmcashbook>();
  screen->toolEntry("OPTION", "DBAL")->trigger();
  EXPECT_EQ(screen->mode(), "DAILYBALANCE");
  const ReportView& g = *screen->grid();
  QStringList rows;
  for (int r = 1; r <= g.dataRowCount(); ++r) {
    QStringList cells;
    for (int c = kDailyDate; c <= kDailyBalance; ++c) cells << g.TextMatrix(r, c);
    rows << cells.join('|');
  }
  EXPECT_EQ(rows, (QStringList{"05/03/2024|5000.00|300.00|0.00|5300.00", "10/03/2024|5300.00|0.00|2100.00|3200.00",
                               "11/03/2024|3200.00|0.00|4000.00|-800.00", "15/03/2024|-800.00|1000.00|0.00|200.00"}));
  EXPECT_DOUBLE_EQ(g.ColumnTotal(kDailyReceipt), 1300);
  EXPECT_DOUBLE_EQ(g.ColumnTotal(kDailyPaid), 6100);

  key(screen, Qt::Key_F6);
  const QString printed = Printed("dailybalance");
  for (const char* expected : {"Daily Balance", "05/03/2024 To 15/03/2024", "10/03/2024 5300.00 0.00 2100.00 3200.00",
                               "-800.00"})
    EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();

  // Back to the detailed book.
  screen->toolEntry("OPTION", "DET")->trigger();
  EXPECT_EQ(screen->mode(), "DETAILED");
  EXPECT_EQ(g.dataRowCount(), 6);

  // A period without cash lines.
  gFromDate = QDate(2024, 2, 1);
  gToDate = QDate(2024, 2, 10);
  messages().clear();
  screen->toolEntry("OPTION", "DBAL")->trigger();
  EXPECT_EQ(messages().texts(), QStringList{"No Record Found"});
  EXPECT_FALSE(g.gridShown());
}

// Guards the bank book: it opens on the menu's first bank (never blank, waiting for a pick),
// lists the chosen bank's book under its fixed opening row with the cheque numbers, leaves out
// the "TDS (" line, shows the contra as cash received, and a bank without lines in the period
// shows no grid but says so.
TEST_F(MoneyBooks, BankBookOfTheChosenBank) {
  auto* screen = open<frmbankbook>();
  EXPECT_EQ(screen->account(), "BANK01");
  EXPECT_TRUE(screen->grid()->gridShown());
  ASSERT_NE(screen->toolEntry("OPTION", "BANK01"), nullptr);
  ASSERT_NE(screen->toolEntry("OPTION", "BANK02"), nullptr);
  EXPECT_EQ(screen->toolEntry("OPTION", "CASHAC"), nullptr);
  screen->toolEntry("OPTION", "BANK01")->trigger();
  EXPECT_EQ(screen->windowTitle(), "Bank Book(Bank Current Account) 05/03/2024 To 15/03/2024");
  const ReportView& g = *screen->grid();
  EXPECT_EQ(Rows(g, BookKind::Bank), (QStringList{"|OPENING BALANCE||500.00|0.00|",
                                                  "11/03/2024|Cash||4000.00|0.00|4500.00",
                                                  "12/03/2024|Mehta Supplies|0001234567|0.00|1000.00|3500.00"}));
  EXPECT_DOUBLE_EQ(g.ColumnTotal(BookColumnsOf(BookKind::Bank).receipt), 4000);
  EXPECT_DOUBLE_EQ(g.ColumnTotal(BookColumnsOf(BookKind::Bank).paid), 1000);
  // The totals less the opening read as the grid's own totals do.
  EXPECT_EQ(g.findChild<QLineEdit*>("Text(1)")->text(), "4000.00");
  EXPECT_EQ(g.findChild<QLineEdit*>("Text(2)")->text(), "1000.00");
  EXPECT_EQ(ReportTest::Headings(g),
            (QStringList{"Date", "A/c Name", "Particulars", "Cheque No", "Receipt", "Paid", "Balance"}));

  // The cash book lists the TDS line of a cash voucher; the bank book's print carries the bank.
  key(screen, Qt::Key_F6);
  const QString printed = Printed("bank");
  for (const char* expected : {"Bank Book Bank Current Account", "05/03/2024 To 15/03/2024", "OPENING BALANCE",
                               "Mehta Supplies", "0001234567", "3500.00"})
    EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();
  EXPECT_FALSE(printed.contains("TDS ("));

  screen->toolEntry("OPTION", "BANK02")->trigger();
  EXPECT_EQ(screen->windowTitle(), "Bank Book(City Bank) 05/03/2024 To 15/03/2024");
  EXPECT_FALSE(screen->grid()->gridShown());
  EXPECT_TRUE(screen->grid()->noRowsNoteShown());
}

// Guards the opening balance: lines before the period that net to nothing still give the bank
// book its opening row (0.00 under Paid), while the cash book lists no nil opening; the
// opening follows the branch choice.
TEST_F(MoneyBooks, OpeningRowsFollowTheLinesBeforeThePeriod) {
  const long long back = Voucher("CONTRA", "C-0", QDate(2024, 3, 2));
  Line(back, 1, "CASHAC", 500, 0);
  Line(back, 2, "BANK01", 0, 500);
  gDb->exsql("update masvoucher set Brid = 'B1'");
  struct Case {
    std::optional<double> opening;
    BookKind kind;
    std::optional<QString> gridRow, printRow;
  };
  const std::vector<Case> cases = {
      {0.0, BookKind::Bank, "OPENING BALANCE", std::nullopt},
      {0.0, BookKind::Cash, std::nullopt, std::nullopt},
      {std::nullopt, BookKind::Bank, std::nullopt, std::nullopt},
      {-20.5, BookKind::Cash, "CASH IN HAND", "CASH IN HAND"},
      {1e-12, BookKind::Cash, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto grid = GridOpeningRow(c.kind, c.opening, kFrom);
    const auto print = PrintOpeningRow(c.kind, c.opening, kFrom);
    EXPECT_EQ(grid ? std::optional<QString>(grid->caption) : std::nullopt, c.gridRow);
    EXPECT_EQ(print ? std::optional<QString>(print->caption) : std::nullopt, c.printRow);
  }
  EXPECT_EQ(BookOpening("BANK01", kFrom, {}), 0.0);
  EXPECT_EQ(BookOpening("BANK02", kFrom, {}), std::nullopt);
  EXPECT_EQ(BookOpening("CASHAC", kFrom, {}), 5500.0);
  // Both sources of an opening agree, to the paisa and on whether there is one.
  const auto paise = [](std::optional<double> v) { return v ? std::optional<long long>(Paise(*v)) : std::nullopt; };
  for (const char* accid : {"CASHAC", "BANK01", "BANK02", "#C1", "TDSPAY"}) {
    for (const QDate& from : {QDate(2024, 3, 1), QDate(2024, 3, 2), kFrom, kTo, kTo.addDays(2)}) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(accid, from.toString(Qt::ISODate)).toStdString());
      EXPECT_EQ(paise(BookOpening(accid, from, {}, BalanceSource::Lines)),
                paise(BookOpening(accid, from, {}, BalanceSource::KeptTotals)));
    }
  }
  gBrList = "B2;";
  gBrCond = "(masvoucher.brid = 'B2')";
  EXPECT_EQ(BookOpening("CASHAC", kFrom, BranchFilter()), std::nullopt);
  gBrList = "B1;";
  EXPECT_EQ(BookOpening("CASHAC", kFrom, BranchFilter()), 5500.0);
  gBrList.clear();
  gBrCond.clear();

  auto* screen = open<frmbankbook>();
  screen->toolEntry("OPTION", "BANK01")->trigger();
  EXPECT_EQ(Rows(*screen->grid(), BookKind::Bank).first(), "|OPENING BALANCE||0.00|0.00|");
}

// Guards the cash book's print: the rows as listed with the opening row, the caption and the
// period, once however often it is printed (a second print listed every line twice and
// doubled the totals); and a print whose rows could not be written prints nothing and says so.
TEST_F(MoneyBooks, CashBookPrintsAndAFailedFillPrintsNothing) {
  auto* screen = open<frmcashbook>();
  for (int print = 1; print <= 2; ++print) {
    SCOPED_TRACE(print);
    ForgetPrints();
    key(screen, Qt::Key_F6);
    const QString printed = Printed("bank");
    for (const char* expected : {"Anand & D'Souza Traders", "Cash Book", "05/03/2024 To 15/03/2024", "CASH IN HAND",
                                 "D'Souza & Sons", "Bank Current Account", "-800.00", "6300.00 6100.00"})
      EXPECT_TRUE(printed.contains(expected)) << expected << "\n" << printed.toStdString();
    EXPECT_FALSE(printed.contains("Too late"));
    EXPECT_EQ(printed.count("Bank Current Account"), 1) << printed.toStdString();
    EXPECT_EQ(gDb->scalar("select count(*) from TempRc where day2 = 300").toInt(), 1);
  }
  EXPECT_EQ(gDb->scalar("select acname from TempRc where day2 = 300").toString(), "D'Souza & Sons");

  ForgetPrints();
  gDb->exsql("create trigger break_temprc before insert on TempRc begin select raise(abort, 'broken'); end");
  messages().clear();
  messages().expect("Could Not Save ");  // the refused row, then the rolled-back fill
  messages().expect("Data Error, Please Save Again");
  key(screen, Qt::Key_F6);
  EXPECT_TRUE(Printed("bank").isEmpty());
  EXPECT_TRUE(messages().texts().contains("Data Error, Please Save Again")) << messages().texts().join('|').toStdString();
}

// Guards the menu entries: Reports > Accounts opens both books, and Esc closes them.
TEST_F(MoneyBooks, OpenFromTheRegistryAndCloseOnEsc) {
  Screens().reset();
  RegisterAllScreens();
  for (const char* name : {"frmcashbook", "frmbankbook"}) {
    QPointer<QWidget> screen = Screens().show(name);
    ASSERT_NE(screen.data(), nullptr) << name;
    QApplication::processEvents();
    key(screen.data(), Qt::Key_Escape);
    QTRY_VERIFY(screen.isNull() || !screen->isVisible());
  }
  Screens().reset();
}

// Guards balances run on figures with binary residues: each line adds whole paise as its figure
// shows them (a half paisa away from zero), so receipts of 0.10 and 0.20 less 0.30 balance to
// nothing rather than to a residue shown "-0.00" in red, and no residue builds up over a book.
TEST(BookBalances, AddUpInWholePaise) {
  const struct {
    double start;
    std::vector<BookLine> lines;
    std::vector<double> running;
  } cases[] = {
      {0, {{0.1, 0, false}, {0.2, 0, false}, {0, 0.3, true}}, {0.1, 0.3, 0}},
      {-0.004, {{2.675, 0, true}, {0, 1.005, true}}, {2.68, 1.67}},
      {1e9 + 0.1, {{0, 0.2, false}, {0.3 - 0.1 - 0.2, 0, true}}, {1e9 - 0.1, 1e9 - 0.1}},
  };
  for (const auto& c : cases) {
    const std::vector<BookBalance> balances = BookBalances(c.lines, c.start);
    ASSERT_EQ(balances.size(), c.running.size());
    for (size_t i = 0; i < balances.size(); ++i) {
      EXPECT_EQ(Paise(balances[i].running), Paise(c.running[i])) << c.start << " row " << i;
      EXPECT_EQ(Fmt2(balances[i].running), Fmt2(c.running[i])) << c.start << " row " << i;
      EXPECT_EQ(balances[i].closesDate, c.lines[i].closesDate);
    }
  }
}

}  // namespace
