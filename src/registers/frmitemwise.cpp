// The product-wise and party-wise analyses; see frmitemwise.h.
#include "registers/frmitemwise.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/datacombo.h"
#include "ui/monthchart.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportscreen.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {

// Columns of the detail grid; kShare is written by showDetail after the query, on the product side
// only.
constexpr int kName = 1, kQty = 2, kRate = 3, kValue = 4, kShare = 5;

// Creates a named radio button and adds it to layout; buttons sharing a parent group box are
// mutually exclusive.
QRadioButton* Option(const QString& caption, const QString& name, QWidget* parent, QLayout* layout) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(name);
  layout->addWidget(button);
  return button;
}

}  // namespace

// Shared by the product and party analyses: side picks the captions, the filter lists and how they
// are filled, and gblVType is passed to the queries and captions.
SalesAnalysisScreen::SalesAnalysisScreen(AnalysisSide side, const QString& formName, const QString& gblVType,
                                         QWidget* parent)
    : ReportScreen(formName, side == AnalysisSide::Product ? QStringLiteral("Itemwise sales") : QStringLiteral("Party wise Sale"),
                   parent),
      side_(side),
      gblVType_(gblVType) {
  const bool products = side == AnalysisSide::Product;
  placeAtTopLeft(11935, 7020);
  ShowBack(true);
  std::vector<ToolEntry> groupings;
  // Each grouping's letter becomes its menu key, and toolPressed hands the first character of that
  // key to chooseGrouping.
  for (const GroupingEntry& g : Groupings(side)) groupings.push_back({QString(g.letter), g.entry});
  setTools({{QStringLiteral("All"), {}, groupings},
            {QStringLiteral("Date")},
            {QStringLiteral("Branch")},
            {QStringLiteral("Print")},
            {QStringLiteral("Mail")},
            {QStringLiteral("HELP")},
            {QStringLiteral("Exit")}});
  // The "All" button clears the filters; its arrow opens the groupings.
  if (auto* all = qobject_cast<QToolButton*>(toolbar()->widgetForAction(tool(QStringLiteral("All"))))) {
    all->setPopupMode(QToolButton::MenuButtonPopup);
    // Clearing is wired to the action itself; toolPressed ignores All when no grouping entry comes
    // with it.
    connect(tool(QStringLiteral("All")), &QAction::triggered, this, [this] { clearFilters(); });
  }
  bindKey(Qt::Key_F4, QStringLiteral("Date"));
  bindKey(Qt::Key_F5, QStringLiteral("Branch"));
  bindKey(Qt::Key_F6, QStringLiteral("Print"));
  bindKey(Qt::Key_F7, QStringLiteral("Mail"));
  setKeyList(products ? QStringLiteral("F1 - Help    F4 - Date   F5 - Branch   F6 - Print   F7 - Mail   Esc - Exit")
                      : QStringLiteral("F1 - Help    F4 - Date    F5 - Branch    F6 - Print    F7 - Mail    Esc - Exit"));

  // The filters.
  auto* filtersRow = new QGridLayout;
  const QStringList captions = products ? QStringList{"Brand", "Group", "Product"} : QStringList{"State", "City", "Party"};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(captions[i], this);
    lists_[i] = new DataCombo(this);
    lists_[i]->setObjectName(QStringLiteral("DataCombo%1").arg(i + 1));
    lists_[i]->setMinimumContentsLength(18);
    label->setBuddy(lists_[i]);
    filtersRow->addWidget(label, 0, i);
    filtersRow->addWidget(lists_[i], 1, i);
    // A choice in a list reruns the view, in summary mode through optionChosen so a chosen graph
    // is redrawn too, else as detail; an emptied key reruns nothing.
    connect(lists_[i], &DataCombo::boundTextChanged, this, [this](const QString& key) {
      if (key.isEmpty()) return;
      if (summary_->isChecked()) optionChosen();
      else ShowAnalysis();
    });
  }
  if (products) {
    FillCombo(QStringLiteral("brand"), QStringLiteral("brandid"), QStringLiteral("brandname"), *lists_[0], {},
              QStringLiteral(" order by brandname"));
    FillCombo(QStringLiteral("make"), QStringLiteral("makeid"), QStringLiteral("makename"), *lists_[1], {},
              QStringLiteral(" order by makename"));
    FillCombo(QStringLiteral("Products"), QStringLiteral("prodid"), QStringLiteral("prodname"), *lists_[2], {},
              QStringLiteral(" order by prodname"));
    auto* label = new QLabel(QStringLiteral("Category"), this);
    category_ = new QComboBox(this);
    category_->setObjectName(QStringLiteral("cmbCategory"));
    // Index -1 leaves no category chosen until the user picks one.
    category_->addItems({QStringLiteral("Raw Material"), QStringLiteral("Finished Goods")});
    category_->setCurrentIndex(-1);
    label->setBuddy(category_);
    filtersRow->addWidget(label, 0, 3);
    filtersRow->addWidget(category_, 1, 3);
    // activated fires only on a user choice, not on the setCurrentIndex in clearFilters.
    connect(category_, &QComboBox::activated, this, [this] {
      ShowAnalysis();
      // After the rerun, a summary shown as a graph is redrawn from the new grid.
      if (summary_->isChecked() && graphView_->isChecked()) showChart();
    });
  } else {
    FillCombo(QStringLiteral("state"), QStringLiteral("stateid"), QStringLiteral("statename"), *lists_[0], {},
              QStringLiteral(" order by statename"));
    FillCombo(QStringLiteral("city"), QStringLiteral("areaid"), QStringLiteral("areaname"), *lists_[1], {},
              QStringLiteral(" order by areaname"));
    // The party list is filled from a query that depends on gblVType, with accid as the key and
    // acname shown.
    const BoundSql parties = AnalysisPartiesQuery(gblVType_);
    lists_[2]->setListField(QStringLiteral("acname"));
    lists_[2]->setBoundColumn(QStringLiteral("accid"));
    lists_[2]->setRowSource(gDb->openrset(parties.text, parties.params));
  }
  body()->addLayout(filtersRow);

  // The summary and its options.
  auto* optionsRow = new QHBoxLayout;
  summary_ = new QCheckBox(QStringLiteral("Summary"), this);
  summary_->setObjectName(QStringLiteral("chkSummary"));
  optionsRow->addWidget(summary_);
  options_ = new QGroupBox(QStringLiteral("Summary Options"), this);
  auto* optionsLayout = new QHBoxLayout(options_);
  quantity_ = Option(QStringLiteral("Quantity"), QStringLiteral("optQty"), options_, optionsLayout);
  value_ = Option(QStringLiteral("Value"), QStringLiteral("optValue"), options_, optionsLayout);
  quantity_->setChecked(true);
  periods_ = new QGroupBox(this);
  auto* periodsLayout = new QHBoxLayout(periods_);
  monthly_ = Option(QStringLiteral("Monthly"), QStringLiteral("optMonthly"), periods_, periodsLayout);
  quarterly_ = Option(QStringLiteral("Quarterly"), QStringLiteral("optQuarterly"), periods_, periodsLayout);
  monthly_->setChecked(true);
  viewAs_ = new QGroupBox(QStringLiteral("View As"), this);
  auto* viewLayout = new QHBoxLayout(viewAs_);
  gridView_ = Option(QStringLiteral("Grid"), QStringLiteral("optGrid"), viewAs_, viewLayout);
  graphView_ = Option(QStringLiteral("Graph"), QStringLiteral("optGraph"), viewAs_, viewLayout);
  gridView_->setChecked(true);
  optionsRow->addWidget(options_);
  optionsRow->addWidget(periods_);
  optionsRow->addWidget(viewAs_);
  optionsRow->addStretch(1);
  body()->addLayout(optionsRow);
  for (QRadioButton* b : {quantity_, value_, monthly_, quarterly_, gridView_, graphView_})
    connect(b, &QRadioButton::clicked, this, [this] { optionChosen(); });
  connect(summary_, &QCheckBox::clicked, this, [this](bool ticked) { tickSummary(ticked); });

  // The chart shares the body with the grid; only one of them is visible at a time.
  chart_ = new MonthChart(products ? QStringLiteral("Months") : QStringLiteral("Month"), QStringLiteral("Value"), this);
  chart_->hide();
  body()->addWidget(grid(), 1);
  body()->addWidget(chart_, 1);

  // The tab order includes the category box only on the product side, where it exists.
  std::vector<QWidget*> order{lists_[0], lists_[1], lists_[2]};
  if (category_) order.push_back(category_);
  for (QWidget* w : std::initializer_list<QWidget*>{summary_, quantity_, value_, monthly_, quarterly_, gridView_, graphView_, grid()})
    order.push_back(w);
  ChainTabOrder(order);
  InstallEnterAsTab(this);

  // The period is set before the first detail query, which reads gFromDate and gToDate.
  SetReportPeriod(ReportPeriod::TenDays);
  setCaption();
  // P is the starting grouping; on the party side it leaves all three lists enabled.
  letter_ = u'P';
  caption_ = AnalysisTitle(side_, letter_, gblVType_);
  // Starts in detail mode with the summary options hidden and runs the first query.
  tickSummary(false);
}

CrossSpan SalesAnalysisScreen::span() const { return quarterly_->isChecked() ? CrossSpan::Quarters : CrossSpan::Months; }

void SalesAnalysisScreen::setCaption() {
  const QString kind = KindWord(gblVType_);
  setWindowTitle(PeriodCaption(side_ == AnalysisSide::Product ? QStringLiteral("Product wise ") + kind + QLatin1Char(' ')
                                                              : QStringLiteral("Party-Wise ") + kind + QStringLiteral(" Analysis  ")));
}

AnalysisFilters SalesAnalysisScreen::filters() const {
  AnalysisFilters f;
  if (side_ == AnalysisSide::Product) {
    f.brand = lists_[0]->BoundText();
    f.make = lists_[1]->BoundText();
    f.product = lists_[2]->BoundText();
    // Only the first letter of the chosen category goes to the query, R for Raw Material or F for
    // Finished Goods; with none chosen, category is left unset.
    if (category_->currentIndex() >= 0) f.category = category_->currentText().at(0);
  } else {
    f.state = lists_[0]->BoundText();
    f.city = lists_[1]->BoundText();
    f.party = lists_[2]->BoundText();
  }
  return f;
}

void SalesAnalysisScreen::ShowAnalysis() {
  if (summary_->isChecked()) Summary();
  else showDetail();
}

void SalesAnalysisScreen::showDetail() {
  WaitCursor wait;
  const bool products = side_ == AnalysisSide::Product;
  GridSetup setup;
  // Products show 21 rows, parties 19; parties total only the quantity and have no rate, value or
  // share pictures.
  setup.visibleRows = products ? 21 : 19;
  if (products) {
    setup.totals = {kQty, kValue};
    setup.widths = {{kName, 3500}, {kQty, 1800}, {kRate, 1800}, {kValue, 1800}, {kShare, 1800}};
    setup.pictures = {{kQty, QStringLiteral("0.00")}, {kRate, QStringLiteral("0.00")}, {kValue, QStringLiteral("0.00")}};
  } else {
    setup.totals = {kQty};
    setup.pictures = {{kQty, QStringLiteral("0.00")}};
  }
  if (!ShowReportQuery(*grid(), AnalysisDetailQuery(side_, letter_, gblVType_, gFromDate, gToDate, BranchFilter(), filters()),
                       setup))
    return;
  if (!products) return;
  // The share of the quantity, to three places; none of a nil total.
  const double total = grid()->ColumnTotal(kQty);
  for (int r = 1; r <= grid()->dataRowCount(); ++r)
    grid()->setTextMatrix(r, kShare, ShareText(grid()->cellNumber(r, kQty), total, 3));
  grid()->setColAlignment(kShare, Qt::AlignRight | Qt::AlignVCenter);
  FitWrittenColumns(*grid(), {kShare});
}

void SalesAnalysisScreen::Summary() {
  WaitCursor wait;
  // Monthly summaries use 12 period columns, quarterly 4; they start at column 2, so 2 to 13 or 2
  // to 5, each totalled with two decimals.
  const int periods = span() == CrossSpan::Quarters ? 4 : 12;
  GridSetup setup;
  setup.visibleRows = side_ == AnalysisSide::Product ? 21 : 19;
  for (int c = 2; c <= periods + 1; ++c) {
    setup.totals.push_back(c);
    setup.pictures.push_back({c, QStringLiteral("0.00")});
  }
  // Value picks values over quantities; the query also gets the grouping letter, span, period,
  // branches and filters.
  ShowReportQuery(*grid(),
                  AnalysisSummaryQuery(side_, letter_, gblVType_, span(), value_->isChecked(), gFromDate, gToDate,
                                       BranchFilter(), filters()),
                  setup);
}

void SalesAnalysisScreen::showChart() {
  const int periods = span() == CrossSpan::Quarters ? 4 : 12;
  // Charts the same period columns the summary filled, titled with the grouping caption, and swaps
  // the grid out for the chart.
  chart_->showColumns(*grid(), 2, periods + 1, caption_);
  grid()->hide();
  chart_->show();
}

void SalesAnalysisScreen::optionChosen() {
  // The summary is rebuilt only while ticked; the chart replaces the grid only when Graph is
  // chosen in summary mode, else the grid is shown again.
  if (summary_->isChecked()) Summary();
  if (graphView_->isChecked() && summary_->isChecked()) {
    showChart();
  } else {
    chart_->hide();
    grid()->show();
  }
}

void SalesAnalysisScreen::tickSummary(bool ticked) {
  // Sets the box too, since chooseGrouping, clearFilters and the constructor call this without a
  // click.
  summary_->setChecked(ticked);
  for (QGroupBox* frame : {options_, periods_, viewAs_}) frame->setVisible(ticked);
  periods_->setEnabled(ticked);
  // Grid first: the chart comes back below only while Graph is still chosen.
  chart_->hide();
  grid()->show();
  if (ticked) {
    Summary();
    if (graphView_->isChecked()) showChart();
    return;
  }
  // Leaving summary mode resets the view to Grid, so the next summary starts as a grid.
  gridView_->setChecked(true);
  showDetail();
}

void SalesAnalysisScreen::chooseGrouping(QChar letter) {
  letter_ = letter;
  caption_ = AnalysisTitle(side_, letter_, gblVType_);
  // On the party side every list is emptied; grouping P keeps all three enabled, S keeps only the
  // city list, and any other letter disables all three.
  if (side_ == AnalysisSide::Party) {
    // A state or district grouping leaves out the lists it would contradict.
    for (int i = 0; i < 3; ++i) {
      lists_[i]->setBoundText(QString());
      lists_[i]->setEnabled(letter == u'P' || (letter == u'S' && i == 1));
    }
  }
  tickSummary(false);
}

void SalesAnalysisScreen::clearFilters() {
  // Blocked so emptying the lists reruns nothing until tickSummary shows the detail once.
  for (DataCombo* list : lists_) {
    const QSignalBlocker quiet(list);
    list->setBoundText(QString());
  }
  if (category_) category_->setCurrentIndex(-1);
  tickSummary(false);
}

void SalesAnalysisScreen::printAnalysis() {
  ReportPrintJob job;
  job.period = ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate);
  // The header text of the name column, row 0, goes to the template as AcName.
  job.formulas << QStringLiteral("AcName='%1'").arg(grid()->TextMatrix(0, kName));
  if (summary_->isChecked()) {
    const CrossSpan s = span();
    // The summary caption adds the span and, only for quantities, the word Quantity, e.g. caption_
    // followed by (Monthly) Quantity.
    job.caption = caption_ + (s == CrossSpan::Quarters ? QStringLiteral("(Quarterly)") : QStringLiteral("(Monthly)")) +
                  QLatin1Char(' ') + (quantity_->isChecked() ? QStringLiteral("Quantity") : QString());
    job.templateFile = s == CrossSpan::Quarters ? QStringLiteral("QuarterlyRep.rpt") : QStringLiteral("MonthlyRep.rpt");
    job.selectionTable = QStringLiteral("Tempmonths");
    // Summary rows go to Tempmonths through GridToTempMonths for the chosen span, while detail
    // prints copy grid columns with GridToTempRc.
    job.fillRows = [this, s] { GridToTempMonths(*grid(), s); };
  } else if (side_ == AnalysisSide::Product) {
    job.caption = caption_ + QLatin1Char(' ');
    job.templateFile = QStringLiteral("SAproductWise.rpt");
    job.fillRows = [this] {
      GridToTempRc(*grid(), {"Acname", "day1", "day2", "day3"}, {kName, kQty, kRate, kValue}, TextCopy::AsShown);
    };
  } else {
    job.caption = caption_ + QLatin1Char(' ');
    job.templateFile = QStringLiteral("SAPartyWise.rpt");
    // The party detail prints only the name and the quantity, the latter as day3.
    job.fillRows = [this] { GridToTempRc(*grid(), {"Acname", "day3"}, {kName, kQty}, TextCopy::AsShown); };
  }
  PrintReport(job);
}

void SalesAnalysisScreen::toolPressed(const QString& key, const QString& entry) {
  if (key == u"All") {
    // An empty entry is ignored.
    if (!entry.isEmpty()) chooseGrouping(entry.at(0));
  } else if (key == u"Date") {
    // A cancelled date choice returns before the chart redraw below.
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    // Only the date changes the caption; a branch choice just reruns the view.
    setCaption();
    ShowAnalysis();
  } else if (key == u"Branch") {
    chooseBranch();
    ShowAnalysis();
  } else if (key == u"Print" || key == u"Mail") {
    printAnalysis();
  } else if (key == u"Exit") {
    CloseScreen(this);
    return;
  }
  // On the product side, a summary shown as a graph is redrawn from the refreshed grid after each
  // tool but a cancelled date and Exit, printing included.
  if (side_ == AnalysisSide::Product && summary_->isChecked() && graphView_->isChecked()) showChart();
}

// Only fixes the side and the form name; all behaviour is in SalesAnalysisScreen.
frmitemwise::frmitemwise(const QString& gblVType, QWidget* parent)
    : SalesAnalysisScreen(AnalysisSide::Product, QStringLiteral("frmitemwise"), gblVType, parent) {}

frmPartywise::frmPartywise(const QString& gblVType, QWidget* parent)
    : SalesAnalysisScreen(AnalysisSide::Party, QStringLiteral("frmPartywise"), gblVType, parent) {}
