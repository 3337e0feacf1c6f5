// The stock summary; see frmstksump.h.
#include "registers/frmstksump.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "data/globals.h"
#include "registers/stockcontrols.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

frmStkSumP::frmStkSumP(QWidget* parent)
    : StockReportScreen(QStringLiteral("frmStkSumP"), QStringLiteral("Stock Summary "), {QStringLiteral("ALL")},
                        parent) {
  placeAtTopLeft(11935, 7020);
  ShowBack(false);
  SetReportPeriod(ReportPeriod::TenDays);

  category_ = MakeChoiceBox(this, QStringLiteral("cmbCategory"), CategoryItems());
  brand_ = MakeBrandList(this, QStringLiteral("DbBrand"));
  make_ = MakeMakeList(this, QStringLiteral("DbGroup"));
  excise_ = MakeExciseBox(this, &exciseLabel_);
  unit_ = new UnitFrame(this);

  auto* row = new QHBoxLayout;
  row->addWidget(CaptionFor(QStringLiteral("Category"), category_, this));
  row->addWidget(category_);
  row->addWidget(CaptionFor(QStringLiteral("Brand"), brand_, this));
  row->addWidget(brand_);
  row->addWidget(CaptionFor(QStringLiteral("Group"), make_, this));
  row->addWidget(make_);
  row->addWidget(exciseLabel_);
  row->addWidget(excise_);
  row->addWidget(unit_);
  row->addStretch();
  body()->addLayout(row);
  body()->addWidget(grid(), 1);

  // The brand and group lists are cast to QComboBox so all four boxes share one loop. Any
  // activation rebuilds the summary.
  for (QComboBox* box : {category_, static_cast<QComboBox*>(brand_), static_cast<QComboBox*>(make_), excise_})
    connect(box, &QComboBox::activated, this, &frmStkSumP::ShowSummary);
  connect(unit_, &UnitFrame::chosen, this, &frmStkSumP::ShowSummary);
  InstallEnterAsTab(this);
  ShowSummary();
}

StockSummaryChoice frmStkSumP::choice() const {
  StockSummaryChoice c;
  c.from = gFromDate;
  c.to = gToDate;
  // The unit, excise, category, brand and group are read from the boxes each time, so a blank
  // choice passes through as it stands.
  c.unit = unit_->unit();
  c.excise = ExciseOf(*excise_);
  c.category = CategoryLetter(category_->currentText());
  c.brand = brand_->BoundText();
  c.make = make_->BoundText();
  // Packings and free goods follow the global trade flags, not a box on this screen.
  c.packings = gPackOn;
  c.freeGoods = gPharma;
  return c;
}

void frmStkSumP::ShowSummary() {
  WaitCursor wait;
  const StockSummaryChoice c = choice();
  setWindowTitle(PeriodCaption(StockSummaryHeading(c.excise)));
  // The title is set first. When FillStockSummary fails, the grid is not rebuilt.
  if (!FillStockSummary(c)) return;
  // The column numbers depend on the flags; packings and free goods add columns, and the figure
  // columns shift with them.
  const StockSummaryLayout columns = SummaryLayout(c.packings, c.freeGoods);
  GridSetup setup;
  setup.visibleRows = 21;
  setup.hidden = {kSummaryProdid};
  setup.widths = {{kSummaryProduct, 3500}};
  if (c.packings) setup.widths.push_back({kSummaryPacking, 1500});
  std::vector<int> figures{columns.openingColumn, columns.receiptsColumn, columns.issuedColumn, columns.balanceColumn};
  if (c.freeGoods) figures.insert(figures.end(), {columns.totalColumn, columns.valueColumn});
  for (int column : figures) {
    // With free goods, the value column is 1400 wide and the other figures 1300; without free
    // goods, every figure is 1700.
    setup.widths.push_back({column, c.freeGoods ? (column == columns.valueColumn ? 1400 : 1300) : 1700});
    setup.pictures.push_back({column, QStringLiteral("#0.00")});
  }
  // The opening column is shown but not totalled. Total and value are totalled only when free
  // goods are on.
  setup.totals = {columns.receiptsColumn, columns.issuedColumn, columns.balanceColumn};
  if (c.freeGoods) setup.totals.insert(setup.totals.end(), {columns.totalColumn, columns.valueColumn});
  ShowReportQuery(*grid(), StockSummaryDisplay(c.packings, c.freeGoods), setup);
}

void frmStkSumP::firstTool(const QString&) {
  // Category, brand, group and excise are cleared, but the unit is kept.
  category_->setCurrentIndex(-1);
  brand_->setBoundText({});
  make_->setBoundText({});
  excise_->setCurrentIndex(-1);
  ShowSummary();
}

void frmStkSumP::print() {
  ReportPrintJob job;
  job.templateFile = gPharma ? QStringLiteral("StockSummaryPh.rpt") : QStringLiteral("StockSummary.rpt");
  // The choice is captured at the press, and the rows are refilled from it when the print runs;
  // the result of the fill is not checked.
  job.fillRows = [c = choice()] { FillStockSummary(c); };
  // The caption is the current window title, that is, the heading of the last ShowSummary.
  job.caption = windowTitle();
  job.period = PeriodCaption(QString());
  job.selectionTable = QStringLiteral("stkdsmry");
  PrintReport(job);
}
