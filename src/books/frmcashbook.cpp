// The cash book; see frmcashbook.h.
#include "books/frmcashbook.h"

#include "data/globals.h"
#include "data/values.h"
#include "platform/messages.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportscreen.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

frmcashbook::frmcashbook(QWidget* parent)
    : MoneyBookScreen(QStringLiteral("frmcashbook"), QStringLiteral("Cash Book"), BookKind::Cash, parent) {
  // The cash account is fixed before setUpBook, so readOpening and ShowBook below work on it.
  accid_ = CashAccountId();
  setUpBook(9700,
            {QStringLiteral("OPTION"), {},
             {{QStringLiteral("DET"), QStringLiteral("Detailed")}, {QStringLiteral("DBAL"), QStringLiteral("Daily Balance")}}},
            QStringLiteral("F1 - Help  F4 - Date  F5 - Branch  F6 - Print  Esc - Exit"));

  setWindowTitle(heading());
  // The opening balance is read before the book is listed, because the running balances start from
  // it.
  readOpening();
  ShowBook();
}

QString frmcashbook::heading() const { return PeriodCaption(QStringLiteral("Cash Book - ")); }

void frmcashbook::showCurrentView() {
  if (daily_) ShowDailyBalance();
  else ShowBook();
}

void frmcashbook::ShowDailyBalance() {
  GridSetup setup;
  setup.visibleRows = 18;
  setup.totals = {kDailyReceipt, kDailyPaid};
  setup.pictures = {{kDailyReceipt, QStringLiteral("#0.00")}, {kDailyPaid, QStringLiteral("#0.00")}};
  setup.widths = {{kDailyDate, 1300}, {kDailyOpening, 1500}, {kDailyReceipt, 1500}, {kDailyPaid, 1500},
                  {kDailyBalance, 1500}};
  // When the query yields nothing, the message is shown and the opening and balance columns are
  // left unwritten.
  if (!ShowReportQuery(*grid(), DailyBalanceQuery(accid_, gFromDate, gToDate, BranchFilter()), setup)) {
    MsgBox(QStringLiteral("No Record Found"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  ReportView& g = *grid();
  // The receipts and payments columns are read as numbers, one entry per data row in grid order,
  // and paired day by day.
  const std::vector<double> receipts = g.cellNumbers(kDailyReceipt), payments = g.cellNumbers(kDailyPaid);
  std::vector<BookLine> days(receipts.size());
  for (size_t i = 0; i < days.size(); ++i) days[i] = {receipts[i], payments[i]};
  // DailyBalances returns one pair per day, written as that day's opening and closing; with no
  // opening read, the first day starts from zero.
  const auto balances = DailyBalances(days, opening().value_or(0.0));
  for (size_t i = 0; i < balances.size(); ++i) {
    // Entry i belongs to grid row i + 1, because row 0 holds the column headings.
    g.setTextMatrix(static_cast<int>(i) + 1, kDailyOpening, Fmt2(balances[i].first));
    g.setTextMatrix(static_cast<int>(i) + 1, kDailyBalance, Fmt2(balances[i].second));
  }
  // These two columns are filled as text after the query, so they get the numbers' right alignment
  // and a width that fits here.
  for (int column : {kDailyOpening, kDailyBalance}) g.setColAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  FitWrittenColumns(g, {kDailyOpening, kDailyBalance});
}

void frmcashbook::chooseMode(bool daily) {
  daily_ = daily;
  // Each view gets its own window size, the daily list a narrower one, before it is listed again.
  placeAtTopLeft(daily ? 7500 : 10500, 5600);
  showCurrentView();
}

void frmcashbook::printDailyBalance() {
  // Nothing is printed while the grid is hidden.
  if (!grid()->Visible()) return;
  ReportPrintJob job;
  job.templateFile = QStringLiteral("dailybalance.rpt");
  job.fillRows = [this] {
    // The two lists pair up in order: each grid column is copied into the temp-table field at the
    // same position.
    GridToTempRc(*grid(), {"BillDate", "Day3", "Day1", "Day2", "Day4"},
                 {kDailyDate, kDailyOpening, kDailyReceipt, kDailyPaid, kDailyBalance});
  };
  job.caption = QStringLiteral("Daily Balance");
  job.period = PeriodCaption(QString());
  PrintReport(job);
}

void frmcashbook::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    // Any other Option entry is ignored.
    if (entry == u"DET") chooseMode(false);
    else if (entry == u"DBAL") chooseMode(true);
  } else if (key == u"PRINT" || key == u"Mail") {
    // Print follows the view on screen: the daily list, or the detailed book through the shared
    // book print.
    if (daily_) printDailyBalance();
    else printBook(QStringLiteral("Cash Book"));
  } else {
    bookToolPressed(key);
  }
}
