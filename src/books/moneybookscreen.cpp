// The cash and bank books' common part; see moneybookscreen.h.
#include "books/moneybookscreen.h"

#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/core/reportrows.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportscreen.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {

// The rows a print lists, as lines for the running balance.
std::vector<BookLine> LinesOf(const Recordset& rows, const BookColumns& c) {
  const int count = rows.recordCount();
  std::vector<BookLine> lines(static_cast<size_t>(count));
  for (int r = 0; r < count; ++r)
    lines[static_cast<size_t>(r)] = {rows.at(r, c.receipt - 1).toDouble(), rows.at(r, c.paid - 1).toDouble(),
                                     r + 1 == count || rows.at(r + 1, c.date - 1).toString() != rows.at(r, c.date - 1).toString()};
  return lines;
}

// The same lines from the figures and dates the grid shows.
std::vector<BookLine> LinesOf(const ReportView& grid, const BookColumns& c) {
  const std::vector<double> receipts = grid.cellNumbers(c.receipt), payments = grid.cellNumbers(c.paid);
  std::vector<BookLine> lines(receipts.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    lines[i] = {receipts[i], payments[i], i + 1 == lines.size() || !grid.sameText(row, row + 1, c.date)};
  }
  return lines;
}

}  // namespace

MoneyBookScreen::MoneyBookScreen(const QString& formName, const QString& caption, BookKind kind, QWidget* parent)
    : ReportScreen(formName, caption, parent), kind_(kind) {}

void MoneyBookScreen::setUpBook(int widthTwips, const Tool& option, const QString& keyList) {
  placeAtTopLeft(widthTwips, 7020);
  ShowBack(true);
  SetReportPeriod(ReportPeriod::TenDays);
  setTools({option,
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("Mail")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  setKeyList(keyList);
  body()->addWidget(grid(), 1);
}

bool MoneyBookScreen::bookToolPressed(const QString& key) {
  if (key == u"DATE") changePeriod();
  else if (key == u"BRANCH") changeBranch();
  else if (key == u"EXIT") CloseScreen(this);
  else return false;
  return true;
}

void MoneyBookScreen::readOpening() {
  const BoundSql branch = BranchFilter();
  opening_ = BookOpening(accid_, gFromDate, branch, AccountBalanceSource(branch));
}

void MoneyBookScreen::ShowBook() {
  if (accid_.isEmpty()) return;
  WaitCursor wait;
  const BookColumns c = BookColumnsOf(kind_);
  const std::optional<BookOpeningRow> openingRow = GridOpeningRow(kind_, opening_, gFromDate);
  GridSetup setup;
  setup.visibleRows = 21;
  setup.hidden = {c.vno, c.vno + 1};
  setup.totals = {c.receipt, c.paid};
  setup.pictures = BookPictures(kind_);
  setup.leftAligned = {c.particulars};  // the opening row's union makes every column an expression
  if (kind_ == BookKind::Bank)
    setup.widths = {{c.name, 2100}, {c.particulars, 1500}, {c.receipt, 1200}, {c.paid, 1200}, {c.balance, 1200}};
  else
    setup.widths = {{c.particulars, 1900}, {c.balance, 1300}};
  const BoundSql query = BookQuery(kind_, accid_, gFromDate, gToDate, BranchFilter(), openingRow);
  if (!ShowReportQuery(*grid(), query, setup)) return;
  // The bank book shows an opening balance only above lines of the period.
  if (kind_ == BookKind::Bank && openingRow && grid()->dataRowCount() == 1) {
    grid()->hideAsEmpty();
    return;
  }
  showBalances(openingRow.has_value());
}

// Fills the Balance column: the balance on the last row of each date, negative ones in red.
// The bank book's opening row stands apart above the lines: it shows no balance of its own
// and its figure is no movement of the period, so the totals leave it out.
void MoneyBookScreen::showBalances(bool openingRow) {
  const BookColumns c = BookColumnsOf(kind_);
  ReportView& g = *grid();
  const std::vector<BookBalance> balances = BookBalances(LinesOf(g, c));
  const bool bankOpening = kind_ == BookKind::Bank && openingRow;
  const QColor red(255, 0, 0);
  for (size_t i = bankOpening ? 1 : 0; i < balances.size(); ++i) {
    if (!balances[i].closesDate) continue;
    const int row = static_cast<int>(i) + 1;
    g.setTextMatrix(row, c.balance, Fmt2(balances[i].running));
    if (balances[i].running < 0) g.setCellForeColor(row, c.balance, red);
  }
  g.setColAlignment(c.balance, Qt::AlignRight | Qt::AlignVCenter);
  FitWrittenColumns(g, {c.balance});  // the balances were written after the grid was laid out
  g.setCellAllignMent(1, c.receipt, Qt::AlignRight | Qt::AlignVCenter);
  g.setCellAllignMent(1, c.paid, Qt::AlignRight | Qt::AlignVCenter);
  if (bankOpening) {
    g.setColumnTotal(c.receipt, g.ColumnTotal(c.receipt) - g.cellValue(1, c.receipt).toDouble());
    g.setColumnTotal(c.paid, g.ColumnTotal(c.paid) - g.cellValue(1, c.paid).toDouble());
  }
}

bool MoneyBookScreen::changePeriod() {
  if (choosePeriod() != PeriodChoice::Changed) return false;
  setWindowTitle(heading());
  if (accid_.isEmpty()) return false;
  readOpening();
  showCurrentView();
  return true;
}

void MoneyBookScreen::changeBranch() {
  chooseBranch();
  if (accid_.isEmpty()) return;
  readOpening();
  showCurrentView();
}

void MoneyBookScreen::printBook(const QString& caption) {
  if (accid_.isEmpty() || !grid()->Visible()) return;
  ReportPrintJob job;
  job.templateFile = QStringLiteral("bank.rpt");
  job.fillRows = [this] {
    const BookColumns c = BookColumnsOf(kind_);
    const BoundSql query = BookQuery(kind_, accid_, gFromDate, gToDate, BranchFilter(),
                                     PrintOpeningRow(kind_, opening_, gFromDate));
    const Recordset rows = gDb->openrset(query.text, query.params);
    const std::vector<BookBalance> balances = BookBalances(LinesOf(rows, c));
    const ReportRows temprc(QStringLiteral("TempRc"));
    temprc.clear();  // a print before this one left its rows
    const QStringList columns = {"billdate", "acname", "particulars", "billno", "day1", "day2", "vno", "balance"};
    for (int r = 0; r < rows.recordCount(); ++r) {
      const QVariant cheque = c.cheque ? rows.at(r, c.cheque - 1) : QVariant(QString());
      temprc.insert(columns, {rows.at(r, c.date - 1), rows.at(r, c.name - 1), rows.at(r, c.particulars - 1), cheque,
                              rows.at(r, c.paid - 1), rows.at(r, c.receipt - 1), rows.at(r, c.vno - 1),
                              balances[static_cast<size_t>(r)].running});
    }
  };
  job.caption = caption;
  job.period = PeriodCaption(QString());
  PrintReport(job);
}
