// The income and expense analysis and the graphs; see frmexpanalysis.h.
#include "books/frmexpanalysis.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "ui/datacombo.h"
#include "ui/monthchart.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {

constexpr int kFirstMonth = 2, kLastMonth = 13;  // grid columns of "Jan" .. "Dec"
// Column 1 holds the account name in both tables: the summary's widths and its print read it from
// there.
constexpr int kSummaryAmount = 2, kSummaryShare = 3;

// Both screens share this setup, so the chart always reads the same month columns, each with a
// total and a two-decimal picture.
GridSetup MonthGridSetup() {
  GridSetup setup;
  setup.visibleRows = 15;
  for (int c = kFirstMonth; c <= kLastMonth; ++c) {
    setup.totals.push_back(c);
    setup.pictures.push_back({c, QStringLiteral("0.00")});
  }
  return setup;
}

}  // namespace

// --- The analysis --------------------------------------------------------------------------

frmExpAnalysis::frmExpAnalysis(QWidget* parent)
    : ReportScreen(QStringLiteral("frmExpAnalysis"), QStringLiteral("Income Analysis"), parent) {
  // Both views open on the financial year.
  SetReportPeriod(ReportPeriod::FinancialYear);
  placeAtTopLeft(11980, 5650);
  ShowBack(true);
  setTools({{QStringLiteral("OPTION"), {},
             {{QStringLiteral("OI"), QStringLiteral("Income Analysis")},
              {QStringLiteral("OE"), QStringLiteral("Expense Analysis")}}},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("GRAPH")},
            {QStringLiteral("GRID")},
            {QStringLiteral("SUMM"), QStringLiteral("Summary")},
            {QStringLiteral("EXIT")}});
  // SUMM is a toggle, and toolPressed reads its check state to choose between the summary and the
  // month table.
  tool(QStringLiteral("SUMM"))->setCheckable(true);
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  bindKey(Qt::Key_F7, QStringLiteral("GRAPH"));
  bindKey(Qt::Key_F8, QStringLiteral("GRID"));
  bindKey(Qt::Key_F9, QStringLiteral("SUMM"));
  setKeyList(QStringLiteral("F1 - Help   F4 - Date   F5 - Branch   F6 - Print   F7 - Graph   F8 - Grid   F9 - Summary"));

  chart_ = new MonthChart(QStringLiteral("Month"), QStringLiteral("Amount"), this);
  chart_->hide();
  // The grid and the chart share the body; each view shows one of them and hides the other.
  body()->addWidget(grid(), 1);
  body()->addWidget(chart_, 1);
  ChainTabOrder({grid()});

  // The screen opens on the income analysis.
  mode_ = AnalysisModeFor(QStringLiteral("OI"));
  ShowMonths();
  setWindowTitle(AnalysisCaption(mode_, gFromDate, gToDate));
}

void frmExpAnalysis::ShowMonths() {
  placeAtTopLeft(11980, 5300);
  // summary_ is cleared here, and printAnalysis and showGraph use it to tell which table is in the
  // grid.
  summary_ = false;
  chart_->hide();
  grid()->show();
  // One row per account name, with no single account picked.
  ShowReportQuery(*grid(),
                  AnalysisMonthsQuery(mode_, AnalysisRows::AccountName, {}, gFromDate, gToDate, BranchFilter()),
                  MonthGridSetup());
  // The graph can only be drawn from the month table, so it is enabled here and disabled in
  // ShowSummary.
  tool(QStringLiteral("GRAPH"))->setEnabled(true);
}

void frmExpAnalysis::ShowSummary() {
  placeAtTopLeft(8700, 5000);
  summary_ = true;
  chart_->hide();
  grid()->show();
  GridSetup setup;
  setup.visibleRows = 15;
  setup.totals = {kSummaryAmount, kSummaryShare};
  setup.widths = {{1, 3500}, {kSummaryAmount, 1800}, {kSummaryShare, 1800}};
  setup.pictures = {{kSummaryAmount, QStringLiteral("#0.00")}};
  const bool shown = ShowReportQuery(*grid(), AnalysisSummaryQuery(mode_, gFromDate, gToDate, BranchFilter()), setup);
  // The graph stays disabled even when the summary query yields no rows.
  tool(QStringLiteral("GRAPH"))->setEnabled(false);
  if (!shown) return;
  // The first pass sums all the amounts, so the second can write each row's share of that total.
  double total = 0;
  for (int r = 1; r <= grid()->dataRowCount(); ++r) total += grid()->cellNumber(r, kSummaryAmount);
  for (int r = 1; r <= grid()->dataRowCount(); ++r)
    grid()->setTextMatrix(r, kSummaryShare, ShareText(grid()->cellNumber(r, kSummaryAmount), total, 2));
  grid()->setColAlignment(kSummaryShare, Qt::AlignRight | Qt::AlignVCenter);
  grid()->Rebind();  // the share column's total follows its new cells
}

void frmExpAnalysis::chooseMode(const QString& word) {
  mode_ = AnalysisModeFor(word);
  // Unticking SUMM keeps the tool in step with the month table that a mode change always shows.
  tool(QStringLiteral("SUMM"))->setChecked(false);
  setWindowTitle(AnalysisCaption(mode_, gFromDate, gToDate));
  ShowMonths();
}

void frmExpAnalysis::refresh() {
  // Date, Branch and Grid always come back to the month table through here.
  setWindowTitle(AnalysisCaption(mode_, gFromDate, gToDate));
  ShowMonths();
}

void frmExpAnalysis::showGraph() {
  if (summary_) ShowMonths();  // the chart draws the month table
  placeAtTopLeft(9500, 5800);
  // The graph's title replaces the analysis caption until refresh or chooseMode sets it again.
  setWindowTitle(QStringLiteral("Graphical View Of Data"));
  // The chart draws the month columns, Jan to Dec, of the rows now in the grid.
  chart_->showColumns(*grid(), kFirstMonth, kLastMonth, mode_.chartTitle);
  grid()->hide();
  chart_->show();
}

void frmExpAnalysis::printAnalysis() {
  ReportPrintJob job;
  // The period caption is left empty; the frmtodate formula carries the analysis caption in its
  // place.
  job.period = QString();
  job.formulas << QStringLiteral("frmtodate ='%1'").arg(AnalysisCaption(mode_, gFromDate, gToDate));
  // Print follows summary_, so it prints whichever table was shown last, even while the chart
  // covers the grid.
  if (summary_) {
    // The summary shown: each account's amount and share.
    job.templateFile = QStringLiteral("Expsummary.rpt");
    job.fillRows = [this] {
      GridToTempRc(*grid(), {"acname", "amount", "day1"}, {1, kSummaryAmount, kSummaryShare}, TextCopy::AsShown);
    };
  } else {
    // The month table shown: a TempMonths row per account.
    job.templateFile = QStringLiteral("Expenses.rpt");
    job.selectionTable = QStringLiteral("TempMonths");
    // Each grid row becomes one TempMonths row, and the report selects from that table.
    job.fillRows = [this] { GridToTempMonths(*grid(), CrossSpan::Months); };
  }
  PrintReport(job);
}

void frmExpAnalysis::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    // The entry word decides the mode, as "OI" did at opening.
    if (!entry.isEmpty()) chooseMode(entry);
  } else if (key == u"DATE") {
    // Only a cancelled choice is skipped; an unchanged period still lists the table again.
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    refresh();
  } else if (key == u"BRANCH") {
    chooseBranch();
    refresh();
  } else if (key == u"GRID") {
    refresh();
  } else if (key == u"GRAPH") {
    showGraph();
  } else if (key == u"SUMM") {
    // The tool has already toggled by the time it is handled: ticked shows the summary, unticked
    // the month table.
    if (tool(QStringLiteral("SUMM"))->isChecked()) {
      setWindowTitle(PeriodCaption(QStringLiteral("Summary List ")));
      ShowSummary();
    } else {
      ShowMonths();
    }
  } else if (key == u"PRINT") {
    printAnalysis();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}

// --- The graphs ----------------------------------------------------------------------------

frmGraphs::frmGraphs(const QString& vtyp, QWidget* parent)
    : ReportScreen(QStringLiteral("frmGraphs"), QStringLiteral("Graphs"), parent), mode_(AnalysisModeFor(vtyp)) {
  SetReportPeriod(ReportPeriod::FinancialYear);
  placeAtTopLeft(9500, 5800);
  ShowBack(true);
  setTools({{QStringLiteral("DATE")}, {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  setKeyList(QStringLiteral("F1 - Help    F4 - Date    Esc - Exit"));

  auto* row = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Account"), this);
  accounts_ = new DataCombo(this);
  accounts_->setObjectName(QStringLiteral("DataCombo1"));
  accounts_->setMinimumContentsLength(30);
  label->setBuddy(accounts_);
  // The condition's text and bound parameters limit the account list to the accounts that suit the
  // mode.
  const BoundSql condition = GraphAccountsCondition(mode_);
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *accounts_, condition.text,
            QStringLiteral(" order by acname"), condition.params);
  all_ = new QCheckBox(QStringLiteral("All"), this);
  all_->setObjectName(QStringLiteral("Check1"));
  row->addWidget(label);
  row->addWidget(accounts_, 1);
  row->addWidget(all_);
  body()->addLayout(row);
  chart_ = new MonthChart(QStringLiteral("Month"), QStringLiteral("Amount"), this);
  body()->addWidget(chart_, 1);
  body()->addWidget(grid());
  // The grid stays hidden; it only holds the query rows that the chart draws from.
  grid()->hide();
  ChainTabOrder({accounts_, all_});
  InstallEnterAsTab(this);

  // The chart follows a chosen account, not each letter typed.
  connect(accounts_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    // Empty keys are skipped, and so are changes made while All is ticked, when the whole group is
    // charted.
    if (key.isEmpty() || all_->isChecked()) return;
    accid_ = key;
    ShowMonths();
  });
  connect(all_, &QCheckBox::clicked, this, [this](bool ticked) {
    // Unticking All re-enables the list but keeps the group chart until another account is chosen.
    accounts_->setEnabled(!ticked);
    if (!ticked) return;
    // With All ticked no single account is wanted, so accid_ is cleared before the group rows are
    // read.
    accid_.clear();
    ShowMonths();
  });

  setWindowTitle(AnalysisCaption(mode_, gFromDate, gToDate));
  ShowMonths();
}

void frmGraphs::ShowMonths() {
  // All ticked reads the group's rows; otherwise the chosen account's.
  const AnalysisRows rows = all_->isChecked() ? AnalysisRows::Group : AnalysisRows::Account;
  GridSetup setup = MonthGridSetup();
  ShowReportQuery(*grid(), AnalysisMonthsQuery(mode_, rows, accid_, gFromDate, gToDate, BranchFilter()), setup);
  // The query may have shown the grid, so it is hidden again before the chart reads it.
  grid()->hide();
  chart_->showColumns(*grid(), kFirstMonth, kLastMonth, mode_.chartTitle);
}

void frmGraphs::toolPressed(const QString& key, const QString&) {
  if (key == u"DATE") {
    // A cancelled period choice keeps the chart as it is.
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    setWindowTitle(AnalysisCaption(mode_, gFromDate, gToDate));
    ShowMonths();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
