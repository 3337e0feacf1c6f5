// Under, over and negative stock; see frmuostock.h.
#include "registers/frmuostock.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "data/globals.h"
#include "data/values.h"
#include "registers/stockcontrols.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

// The report named by reportForm fixes the first title, and OPTION offers All, Group (a make) and
// Brand.
frmUOStock::frmUOStock(const QString& reportForm, QWidget* parent)
    : StockReportScreen(QStringLiteral("frmUOStock"), StockLevelTitle(StockLevelOf(reportForm)),
                        {QStringLiteral("OPTION"),
                         {},
                         {{QStringLiteral("All"), QStringLiteral("All")},
                          {QStringLiteral("Group"), QStringLiteral("Group")},
                          {QStringLiteral("Brand"), QStringLiteral("Brand")}}},
                        parent) {
  placeAtTopLeft(8950, 5600);
  ShowBack(false);

  select_ = new DataCombo(this);
  select_->setObjectName(QStringLiteral("DbSelect"));
  select_->setMinimumWidth(200);
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("lblSelect"));
  QFont bold = label_->font();
  bold.setBold(true);
  label_->setFont(bold);
  auto* row = new QHBoxLayout;
  row->addWidget(select_);
  row->addWidget(label_, 1);
  body()->addLayout(row);
  body()->addWidget(grid(), 1);

  // The picked text is kept as chosen_ for the label and the print caption before the rows are
  // rebuilt.
  connect(select_, &QComboBox::activated, this, [this] {
    chosen_ = select_->currentText();
    ShowStock();
  });
  InstallEnterAsTab(this);
  SetReportPeriod(ReportPeriod::TenDays);
  // takeReport sets the report and narrows to All, which also gives the first listing.
  takeReport(reportForm);
}

// Without ReportForm the screen is left as it is. With it, the report changes and any make or
// brand choice is dropped.
void frmUOStock::reopen(const QVariantMap& members) {
  if (members.contains(QStringLiteral("ReportForm"))) takeReport(members.value(QStringLiteral("ReportForm")).toString());
}

void frmUOStock::takeReport(const QString& reportForm) {
  report_ = StockLevelOf(reportForm);
  narrowTo(StockLevelNarrowing::All);
}

// The blocker silences the list's signals for the whole function, ShowStock included. The list
// stays empty and disabled under All, and is refilled with makes or brands otherwise.
void frmUOStock::narrowTo(StockLevelNarrowing narrowing) {
  narrowing_ = narrowing;
  const QSignalBlocker quiet(select_);
  select_->clear();
  select_->setBoundText({});
  select_->setEnabled(narrowing != StockLevelNarrowing::All);
  switch (narrowing) {
    case StockLevelNarrowing::All:
      select_->setPlaceholderText(QStringLiteral("Select Category"));
      break;
    case StockLevelNarrowing::Make:
      FillCombo(QStringLiteral("make"), QStringLiteral("makename"), QStringLiteral("makeid"), *select_, {},
                QStringLiteral("order by makename"));
      select_->setPlaceholderText(QStringLiteral("Select Group"));
      break;
    case StockLevelNarrowing::Brand:
      FillCombo(QStringLiteral("brand"), QStringLiteral("brandname"), QStringLiteral("brandid"), *select_, {},
                QStringLiteral("order by brandname"));
      select_->setPlaceholderText(QStringLiteral("Select Brand"));
      break;
  }
  // The bound text is cleared again after filling, so no item is preselected. The label reads
  // "All" until a pick.
  select_->setBoundText({});
  chosen_ = QStringLiteral("All");
  ShowStock();
}

void frmUOStock::ShowStock() {
  WaitCursor wait;
  setWindowTitle(PeriodCaption(StockLevelTitle(report_) + QStringLiteral("  ")));
  // Under All, or with nothing picked, the id is empty and the rows are filled as All. So Make
  // with no choice still lists every product.
  const QString id = narrowing_ == StockLevelNarrowing::All ? QString() : select_->BoundText();
  if (!FillStockLevels(gToDate, id.isEmpty() ? StockLevelNarrowing::All : narrowing_, id, gPackOn)) return;
  // Column 1 is the product; figures start at 2, or at 3 with packings on. For example, with
  // packings on, the level reports total columns 3, 4 and 5.
  const int product = 1, first = gPackOn ? 3 : 2;
  GridSetup setup;
  setup.visibleRows = 15;
  // The negative report has one figure column, with the column after the product widened to 2000.
  // Under and over reports have three figure columns.
  if (report_ == StockLevelReport::Negative) {
    setup.totals = {first};
    setup.widths = {{product, 3700}, {product + 1, 2000}};
    setup.pictures = {{first, QStringLiteral("#0.00")}};
  } else {
    setup.totals = {first, first + 1, first + 2};
    setup.widths = {{product, 3700}};
    for (int column : setup.totals) setup.pictures.push_back({column, QStringLiteral("#0.00")});
  }
  const bool shown = ShowReportQuery(*grid(), StockLevelDisplay(report_, gPackOn), setup);
  // The label names the choice only while rows are listed.
  label_->setText(shown ? chosen_ : QString());
  tool(QStringLiteral("PRINT"))->setEnabled(shown);
}

void frmUOStock::print() {
  const int first = gPackOn ? 3 : 2;
  const bool levels = report_ != StockLevelReport::Negative;
  ReportPrintJob job;
  // Under and over reports send the product and three figures to Acname and day1 to day3; the
  // negative report sends the product and one figure. Either way the grid's text is copied as
  // shown.
  job.templateFile = levels ? QStringLiteral("ngstock.rpt") : QStringLiteral("Negativestock.rpt");
  job.fillRows = [this, first, levels] {
    if (levels)
      GridToTempRc(*grid(),
                   {QStringLiteral("Acname"), QStringLiteral("day1"), QStringLiteral("day2"), QStringLiteral("day3")},
                   {1, first, first + 1, first + 2}, TextCopy::AsShown);
    else
      GridToTempRc(*grid(), {QStringLiteral("Acname"), QStringLiteral("day1")}, {1, first}, TextCopy::AsShown);
  };
  job.caption = StockLevelTitle(report_) + QStringLiteral(" of ") + chosen_;
  job.period = QStringLiteral("As On ") + ShowDate(gToDate);
  // Only the level reports get the MinMax and UnderOver headings as formulas.
  if (levels)
    job.formulas = {QStringLiteral("MinMax='") + StockLevelHeading(report_) + u'\'',
                    QStringLiteral("UnderOver='") + StockLevelByHeading(report_) + u'\''};
  PrintReport(job);
}

// Any entry other than "Group" or "Brand", "All" included, narrows to All.
void frmUOStock::firstTool(const QString& entry) {
  if (entry == u"Group") narrowTo(StockLevelNarrowing::Make);
  else if (entry == u"Brand") narrowTo(StockLevelNarrowing::Brand);
  else narrowTo(StockLevelNarrowing::All);
}
