// The cheque issue register; see frmchqissregister.h.
#include "receivables/frmchqissregister.h"

#include <QAction>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/recordset.h"
#include "data/values.h"
#include "platform/messages.h"
#include "receivables/core/cheques.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
enum { kDate = 1, kCheque, kName, kAmount };
}

frmchqissregister::frmchqissregister(const QVariantMap&, QWidget* parent)
    : ReportScreen(QStringLiteral("frmchqissregister"), QStringLiteral("Cheque Issue Register"), parent) {
  // Sets the window's size and position, and starts the report period one month back.
  placeAtTopLeft(8050, 6300);
  SetReportPeriod(ReportPeriod::MonthBack);
  // The OPTION tool starts with no entries; Add_menus later gives it one entry per bank, keyed by
  // account id.
  setTools({{QStringLiteral("OPTION"), {}, {}, true},
            {QStringLiteral("DATE")},
            {QStringLiteral("PREVIOUS")},
            {QStringLiteral("NEXT")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("MAIL")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  // PageDown steps to the previous bank and PageUp to the next one.
  bindKey(Qt::Key_PageDown, QStringLiteral("PREVIOUS"));
  bindKey(Qt::Key_PageUp, QStringLiteral("NEXT"));
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  bindKey(Qt::Key_F7, QStringLiteral("MAIL"));
  setKeyList(QStringLiteral(
      "F1 - Help   F4 - Date   PageDown - Previous   PageUp - Next   F5 - Branch   F6 - Print   F7 - Mail   Esc - Exit"));
  body()->addWidget(grid(), 1);

  // Add_menus has to run before the emptiness check and makeCurrent, because both read banks_.
  // With no bank, current_ stays -1, so every later show, step and print returns at once.
  Add_menus();
  if (banks_.empty()) {
    grid()->setGridVisible(false);
    MsgBox(QStringLiteral(" No Bank Name Found For Cheque Issue Register "), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  // Opens on the first bank in the list. The first caption joins with two spaces; later ones,
  // built through step and OPTION, join with one.
  makeCurrent(0, QStringLiteral("  "));
}

void frmchqissregister::Add_menus() {
  // The list is cleared first so that calling this again does not add the banks twice.
  banks_.clear();
  const BoundSql q = BankAccountsSql();
  const Recordset rs = gDb->openrset(q.text, q.params);
  std::vector<ToolEntry> entries;
  for (int r = 0; r < rs.recordCount(); ++r) {
    // Field 0 is the account id and field 1 the name. The id becomes the menu entry's key, which
    // toolPressed matches against banks_[i].first.
    banks_.emplace_back(rs.at(r, 0).toString(), rs.at(r, 1).toString());
    entries.push_back({banks_.back().first, banks_.back().second});
  }
  setToolEntries(QStringLiteral("OPTION"), entries);
}

void frmchqissregister::makeCurrent(int index, const QString& gap) {
  // current_ is set before ShowChequeIssues runs, because it picks the bank from current_.
  current_ = index;
  setWindowTitle(PeriodCaption(QStringLiteral("Cheque Issue Register of") + gap +
                               banks_[static_cast<size_t>(index)].second));
  ShowChequeIssues();
}

void frmchqissregister::ShowChequeIssues() {
  // No bank is selected, either because the list was empty or the constructor returned early, so
  // there is nothing to query.
  if (current_ < 0) return;
  GridSetup setup;
  setup.visibleRows = 20;
  // The amount column is totalled and shown with two decimals, and the cheque and name columns are
  // widened.
  setup.totals = {kAmount};
  setup.widths = {{kCheque, 1700}, {kName, 3000}};
  setup.pictures = {{kAmount, QStringLiteral("#0.00")}};
  // Lists the cheques of the selected bank's account id between the global period dates gFromDate
  // and gToDate.
  ShowReportQuery(*grid(), ChequeIssuesSql(banks_[static_cast<size_t>(current_)].first, gFromDate, gToDate), setup);
}

void frmchqissregister::step(int by) {
  if (current_ < 0) return;
  // Example with 3 banks: last is 2. From 1 with by=+1, p=2 equals last, so PREVIOUS is enabled,
  // NEXT is disabled and bank 2 is shown. Pressing NEXT again gives p=3, which is past last, so
  // NEXT is disabled and nothing changes.
  const int last = static_cast<int>(banks_.size()) - 1;
  const int p = current_ + by;
  if (p < 0 || p > last) {
    tool(by > 0 ? QStringLiteral("NEXT") : QStringLiteral("PREVIOUS"))->setEnabled(false);
    return;
  }
  // Moving one way always leaves a bank behind, so the button for the opposite direction is turned
  // back on.
  tool(by > 0 ? QStringLiteral("PREVIOUS") : QStringLiteral("NEXT"))->setEnabled(true);
  if (p == (by > 0 ? last : 0)) tool(by > 0 ? QStringLiteral("NEXT") : QStringLiteral("PREVIOUS"))->setEnabled(false);
  makeCurrent(p, QStringLiteral(" "));
}

void frmchqissregister::Print() {
  if (current_ < 0) return;
  ReportPrintJob job;
  job.templateFile = QStringLiteral("ChqIssRegister.rpt");
  job.caption = QStringLiteral("Cheque Issue Register Of ") + NoQuote(banks_[static_cast<size_t>(current_)].second);
  job.period = QStringLiteral("From ") + ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate);
  // Runs inside PrintReport. It copies grid columns 1 to 4 into the TempRc fields Billdate,
  // BillNo, acname and day1.
  job.fillRows = [this] {
    GridToTempRc(*grid(), {"Billdate", "BillNo", "acname", "day1"}, {kDate, kCheque, kName, kAmount});
  };
  PrintReport(job);
}

void frmchqissregister::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    // Looks up the chosen account id among the banks. Both arrows are re-enabled, since the new
    // position may be anywhere in the list.
    for (size_t i = 0; i < banks_.size(); ++i) {
      if (banks_[i].first != entry) continue;
      tool(QStringLiteral("PREVIOUS"))->setEnabled(true);
      tool(QStringLiteral("NEXT"))->setEnabled(true);
      makeCurrent(static_cast<int>(i), QStringLiteral(" "));
    }
  } else if (key == u"DATE") {
    // Re-shows the list only when a bank is selected and the period really changed.
    if (current_ >= 0 && choosePeriod() == PeriodChoice::Changed) makeCurrent(current_, QStringLiteral(" "));
  } else if (key == u"PREVIOUS") {
    step(-1);
  } else if (key == u"NEXT") {
    step(1);
  } else if (key == u"BRANCH") {
    chooseBranch();
    ShowChequeIssues();
  } else if (key == u"PRINT" || key == u"MAIL") {
    Print();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
