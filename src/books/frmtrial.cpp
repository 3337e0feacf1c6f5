// The trial balance; see frmtrial.h.
#include "books/frmtrial.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "books/typecontrols.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportscreen.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

// Builds the screen from top to bottom: the toolbar and its F-keys, the Type controls with a
// Tabular tick, and the group list in one row above the grid. It wires the relisting signals and
// the drill-down, then lists once. At that point view_ is Group and type_ is As On, so the first
// listing is the group-wise balances as on the period's end.
frmtrial::frmtrial(QWidget* parent)
    : ReportScreen(QStringLiteral("frmtrial"), QStringLiteral("Trial Balance"), parent) {
  SetReportPeriod(ReportPeriod::FinancialYear);
  placeAtTopLeft(11935, 7020);
  ShowBack(true);
  setTools({{QStringLiteral("OPTION"), QStringLiteral("All"),
             {{QStringLiteral("SELECTIVE"), QStringLiteral("Selective")},
              {QStringLiteral("GROUP"), QStringLiteral("Group wise")},
              {QStringLiteral("DET"), QStringLiteral("Detailed")}}},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("Mail")},
            {QStringLiteral("HELP")},
            {QStringLiteral("Exit")}});
  bindKey(Qt::Key_F2, QStringLiteral("OPTION"), QStringLiteral("SELECTIVE"));
  bindKey(Qt::Key_F3, QStringLiteral("OPTION"), QStringLiteral("GROUP"));
  bindKey(Qt::Key_F4, QStringLiteral("OPTION"), QStringLiteral("DET"));
  bindKey(Qt::Key_F5, QStringLiteral("DATE"));
  bindKey(Qt::Key_F6, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F7, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral(" F1 - Help  ALL [ F2 - Selective   F3 - GroupWise   F4 - Detailed ]   F5 - Date    "
                            "F6 - Branch    F7 - Print "));

  // Type: as on the end of the period, or of a chosen month or quarter.
  const TypeControls type = MakeTypeControls(this, [this](TrialType t) { chooseType(t); });
  auto* typeBox = type.box;
  // The radio buttons are kept in the same order as TrialType (0 As On, 1 Monthly, 2 Quarterly),
  // so chooseType can check the button matching a type it is given from code.
  std::copy(std::begin(type.options), std::end(type.options), opt_);
  frame_ = type.frame;
  combo_ = type.combo;
  // The Tabular tick lives inside the month or quarter frame, so hiding the frame for As On hides
  // the tick with it; insertWidget at 0 puts it before the combo.
  check_ = new QCheckBox(QStringLiteral("Tabular"), frame_);
  check_->setObjectName(QStringLiteral("Check"));
  type.frameRow->insertWidget(0, check_);
  connect(check_, &QCheckBox::clicked, this, [this] { chooseTabular(); });
  connect(combo_, &QComboBox::activated, this, [this] { ShowTrial(); });

  QLabel* groupLabel = nullptr;
  groups_ = MakeGroupList(this, &groupLabel);
  connect(groups_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    // An empty key is skipped, so clearing the list in chooseView or ShowNextForm never lists an
    // empty selective view.
    if (view_ == TrialView::Selective && !key.isEmpty()) ShowTrial();
  });

  auto* row = new QHBoxLayout;
  row->addWidget(typeBox);
  row->addWidget(frame_);
  row->addWidget(groupLabel);
  row->addWidget(groups_, 1);
  body()->addLayout(row);
  body()->addWidget(grid(), 1);

  connect(grid(), &ReportView::DblClick, this, [this] {
    // A hidden or empty grid has no row to drill into; otherwise the hidden id column of the
    // current row is passed on.
    if (!grid()->Visible() || grid()->dataRowCount() == 0) return;
    ShowNextForm(grid()->TextMatrix(grid()->Row(), kTrialId).trimmed());
  });

  ChainTabOrder({opt_[0], opt_[1], opt_[2], check_, combo_, groups_, grid()});
  InstallEnterAsTab(this);

  setWindowTitle(PeriodCaption(QStringLiteral("Trial Balance ")));
  ShowTrial();
}

QDate frmtrial::asOnDate() const { return TrialAsOnDate(type_, combo_->currentIndex(), gToDate); }

void frmtrial::ShowTrial() {
  const QString group = view_ == TrialView::Selective ? groups_->BoundText() : QString();
  // Returning before the wait cursor and query keeps the previous listing on screen until a group
  // is picked.
  if (view_ == TrialView::Selective && group.isEmpty()) return;  // the grid stays as it was
  WaitCursor wait;
  if (tabular()) {
    showTable(group);
    return;
  }
  const QDate asOn = asOnDate();
  const BoundSql branch = BranchFilter();
  GridSetup setup;
  setup.visibleRows = 21;
  // The id and class columns are only for drill-down and printing; the detailed view also hides
  // the group name, which printing still reads.
  setup.hidden = {kTrialId, TrialClassColumn(view_)};
  if (view_ == TrialView::Detailed) setup.hidden.push_back(kTrialGroupName);
  setup.totals = {kTrialDebit, kTrialCredit};
  setup.widths = {{kTrialName, 5000}, {kTrialDebit, 2900}, {kTrialCredit, 2900}};
  setup.pictures = TrialPictures();
  ShowReportQuery(*grid(), TrialBalanceQuery(view_, asOn, branch, group, QuickerBalanceSource(asOn, branch)), setup);
}

bool frmtrial::tabular() const { return type_ != TrialType::AsOn && check_->isChecked(); }

void frmtrial::showTable(const QString& group) {
  // A monthly table spans the twelve months from the period's start, and the period ends there.
  if (type_ == TrialType::Monthly) gToDate = TrialTableEnd(gFromDate);
  const std::vector<CrossColumn> columns = TrialTableColumns(type_, gFromDate);
  // The figure columns follow the name column: with twelve monthly columns they run from
  // kTrialName+1 to kTrialName+12.
  const int first = kTrialName + 1, last = kTrialName + static_cast<int>(columns.size());
  GridSetup setup;
  setup.visibleRows = view_ == TrialView::Group || type_ == TrialType::Quarterly ? 21 : 20;
  setup.hidden = {kTrialId};
  if (type_ == TrialType::Quarterly) {
    setup.widths = {{kTrialName, 3300}};
    for (int c = first; c <= last; ++c) setup.widths.push_back({c, 1900});
  }
  for (int c = first; c <= last; ++c) setup.pictures.push_back({c, QStringLiteral("0.00")});
  // A failed query leaves no rows to mark, so the credit marking is skipped.
  if (!ShowReportQuery(*grid(), TrialTableQuery(view_, type_, gFromDate, gToDate, BranchFilter(), group), setup)) return;
  for (int r = 1; r <= grid()->dataRowCount(); ++r)
    for (int c = first; c <= last; ++c) {
      const double movement = grid()->cellNumber(r, c);
      // Only negative movements are rewritten, as MarkCredit text that replaces the number, and
      // that text is then right-aligned like the figures.
      if (Paise(movement) >= 0) continue;
      grid()->setTextMatrix(r, c, MarkCredit(movement));
      grid()->setCellAllignMent(r, c, Qt::AlignRight | Qt::AlignVCenter);
    }
  std::vector<int> marked;
  for (int c = first; c <= last; ++c) marked.push_back(c);
  // The credit texts are written after the grid sized its columns, so the figure columns are
  // fitted again.
  FitWrittenColumns(*grid(), marked);
}

void frmtrial::chooseTabular() {
  // Running chooseType first with the tick's new state refills the combo only when the tick was
  // cleared. When it is ticked, the combo is then disabled and emptied, because the table does not
  // read it.
  chooseType(type_);
  combo_->setEnabled(!check_->isChecked());
  if (check_->isChecked()) combo_->clear();
}

void frmtrial::chooseView(TrialView view) {
  view_ = view;
  const bool selective = view == TrialView::Selective;
  groups_->setEnabled(selective);
  // Leaving the selective view drops the chosen group. Coming back to it therefore shows nothing
  // new until a group is picked again.
  if (!selective) groups_->setBoundText(QString());
  ShowTrial();
}

void frmtrial::chooseType(TrialType type) {
  WaitCursor wait;
  type_ = type;
  // The button is checked here as well because the DATE tool and chooseTabular call this without a
  // click.
  opt_[static_cast<int>(type)]->setChecked(true);
  frame_->setVisible(type != TrialType::AsOn);
  if (type == TrialType::AsOn) {
    // As On has no table, so the tick is cleared and the combo is usable again whenever a later
    // type is chosen.
    check_->setChecked(false);
    combo_->setEnabled(true);
  }
  // The combo is refilled for the type, with the month or quarter of gToDate picked; this runs
  // after each date change too.
  if (!check_->isChecked()) FillTypeEntries(*combo_, type, gToDate);
  ShowTrial();
}

void frmtrial::ShowNextForm(const QString& id) {
  if (id.isEmpty()) return;
  if (view_ == TrialView::Group) {
    // The group is set while view_ is still Group, so the list's change handler does not list. The
    // single ShowTrial below lists the new selective view.
    groups_->setBoundText(id);
    view_ = TrialView::Selective;
    groups_->setEnabled(true);
    ShowTrial();
    return;
  }
  openStatement(id);
}

void frmtrial::openStatement(const QString& accid) {
  // The statement covers the trial balance's period, so its closing balance is the figure the
  // user drilled into.
  const QDate to = asOnDate();
  // The start is the earlier of the period start and the as-on date, so a month ending before
  // gFromDate still gives a forward range.
  Screens().show(QStringLiteral("frmledger"), {{QStringLiteral("gAccid"), accid},
                                              {QStringLiteral("gfrmprvs"), objectName()},
                                              {QStringLiteral("gStartdate"), std::min(gFromDate, to)},
                                              {QStringLiteral("gEnddate"), to}});
}

void frmtrial::printTrial() {
  // A hidden or empty grid has nothing to print.
  if (tabular()) return;  // the tables are shown only
  if (!grid()->Visible() || grid()->dataRowCount() == 0) return;
  const bool detailed = view_ == TrialView::Detailed;
  ReportPrintJob job;
  job.templateFile = detailed ? QStringLiteral("trial.rpt") : QStringLiteral("trialbalance.rpt");
  // The rows are copied from the grid as shown, so the printed figures match the screen; the class
  // column fills Billno.
  job.fillRows = [this, detailed] {
    if (detailed)
      GridToTempRc(*grid(), {"acname", "Day1", "Day2", "Particulars", "Billno"},
                   {kTrialName, kTrialDebit, kTrialCredit, kTrialGroupName, TrialClassColumn(view_)}, TextCopy::AsShown);
    else
      GridToTempRc(*grid(), {"Particulars", "Day1", "Day2", "Billno"},
                   {kTrialName, kTrialDebit, kTrialCredit, TrialClassColumn(view_)}, TextCopy::AsShown);
    RecodeTrialPrintRows(detailed);
  };
  // The formula takes the group's shown name, not its bound id.
  if (view_ == TrialView::Selective) job.formulas << QStringLiteral("GroupName='%1'").arg(groups_->currentText());
  job.period = QStringLiteral("As On ") + ShowDate(asOnDate());
  PrintReport(job);
}

void frmtrial::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    if (entry == u"SELECTIVE") chooseView(TrialView::Selective);
    else if (entry == u"GROUP") chooseView(TrialView::Group);
    else if (entry == u"DET") chooseView(TrialView::Detailed);
  } else if (key == u"DATE") {
    // A cancelled choice leaves the title, the combo and the grid as they were.
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    setWindowTitle(QStringLiteral("Trial Balance ") + QString(15, QLatin1Char(' ')) + QStringLiteral("As On ") +
                   ShowDate(gToDate));
    // Choosing the same type again refills the combo for the new gToDate and lists again.
    chooseType(type_);
  } else if (key == u"BRANCH") {
    chooseBranch();
    ShowTrial();
  } else if (key == u"PRINT" || key == u"Mail") {
    printTrial();
  } else if (key == u"Exit") {
    CloseScreen(this);
  }
}
