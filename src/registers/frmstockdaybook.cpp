// The stock day book; see frmstockdaybook.h.
#include "registers/frmstockdaybook.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "data/globals.h"
#include "data/values.h"
#include "registers/stockcontrols.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

// The first tool "OPTION" offers All, Receipt, Issue and Combined; firstTool matches their keys
// exactly.
frmStockDayBook::frmStockDayBook(QWidget* parent)
    : StockReportScreen(QStringLiteral("frmStockDayBook"), QStringLiteral("Stock Day Book "),
                        {QStringLiteral("OPTION"),
                         {},
                         {{QStringLiteral("All"), QStringLiteral("All")},
                          {QStringLiteral("RECEIPT"), QStringLiteral("Receipt")},
                          {QStringLiteral("ISSUE"), QStringLiteral("Issue")},
                          {QStringLiteral("COMBINE"), QStringLiteral("Combined")}}},
                        parent) {
  placeAtTopLeft(11920, 7100);

  category_ = MakeChoiceBox(this, QStringLiteral("cmbCategory"), CategoryItems());
  make_ = MakeMakeList(this, QStringLiteral("DbGroup"));
  party_ = new DataCombo(this);
  party_->setObjectName(QStringLiteral("DbParty"));
  party_->setMinimumWidth(200);
  // The party list holds only the accounts of the two named groups, ordered by name.
  FillCombo(QStringLiteral("accmst"), QStringLiteral("acname"), QStringLiteral("accid"), *party_,
            QStringLiteral("where grpid = 'BA025' or grpid = 'BL023'"), QStringLiteral("order by acname"));
  // No party is chosen at first, so the party key starts empty.
  party_->setBoundText({});
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("lblMode"));
  QFont bold = label_->font();
  bold.setBold(true);
  label_->setFont(bold);

  auto* row = new QHBoxLayout;
  row->addWidget(CaptionFor(QStringLiteral("Category"), category_, this));
  row->addWidget(category_);
  row->addWidget(CaptionFor(QStringLiteral("Group"), make_, this));
  row->addWidget(make_);
  row->addWidget(CaptionFor(QStringLiteral("Party"), party_, this));
  row->addWidget(party_, 1);
  body()->addLayout(row);
  body()->addWidget(label_);
  body()->addWidget(grid(), 1);

  // Any of the three lists, once activated, relists the current mode with the new narrowing.
  for (QComboBox* box : {category_, static_cast<QComboBox*>(make_), static_cast<QComboBox*>(party_)})
    connect(box, &QComboBox::activated, this, &frmStockDayBook::ShowDailyStock);
  InstallEnterAsTab(this);
  // The report period starts as the ten-day default. The constructor then lists Receipt, since
  // chooseMode also lists.
  SetReportPeriod(ReportPeriod::TenDays);
  chooseMode(DailyStockMode::Receipt);
}

// mode_ and the bold label must be set before listing, because ShowDailyStock and print both read
// them.
void frmStockDayBook::chooseMode(DailyStockMode mode) {
  mode_ = mode;
  label_->setText(DailyStockLabel(mode));
  ShowDailyStock();
}

// Every listing reads the period, narrowing, branches and packing setting afresh from the globals
// and widgets. A cleared list gives an empty key.
void frmStockDayBook::ShowDailyStock() {
  WaitCursor wait;
  setWindowTitle(PeriodCaption(QStringLiteral("Stock Day Book ")));
  DailyStockChoice c;
  c.mode = mode_;
  c.from = gFromDate;
  c.to = gToDate;
  c.category = CategoryLetter(category_->currentText());
  c.make = make_->BoundText();
  c.party = party_->BoundText();
  c.branch = BranchFilter();
  c.packings = gPackOn;
  // Column positions come from the mode and the packing setting. The widths are relative to
  // layout.product: product 2500, the next two columns 1000 each.
  const DailyStockLayout layout = DailyStockColumns(mode_, c.packings);
  GridSetup setup;
  setup.visibleRows = 22;
  setup.totals = layout.totals;
  setup.widths = {{layout.product, 2500}, {layout.product + 1, 1000}, {layout.product + 2, 1000}};
  setup.leftAligned = {layout.party};
  for (int column : layout.figures) setup.pictures.push_back({column, QStringLiteral("#0.00")});
  const bool shown = ShowReportQuery(*grid(), DailyStockQuery(c), setup);
  // Print is enabled only while the query showed rows.
  tool(QStringLiteral("PRINT"))->setEnabled(shown);
}

void frmStockDayBook::print() {
  // The layout is recomputed from mode_ and gPackOn, so printNames and printColumns address the
  // grid as ShowDailyStock laid it out.
  const DailyStockLayout layout = DailyStockColumns(mode_, gPackOn);
  ReportPrintJob job;
  const bool combined = mode_ == DailyStockMode::Combined;
  // Receipt and Issue share one template and tell it apart by the Mode formula; Combined has its
  // own template and no formula.
  job.templateFile = combined ? QStringLiteral("combinestock.rpt") : QStringLiteral("dailyissue.rpt");
  // The printed rows are the grid's text as shown, so the print carries the same narrowing and
  // order as the screen.
  job.fillRows = [this, layout] { GridToTempRc(*grid(), layout.printNames, layout.printColumns, TextCopy::AsShown); };
  job.caption = label_->text();
  job.period = QStringLiteral(" From ") + ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate);
  if (!combined)
    job.formulas = {mode_ == DailyStockMode::Issue ? QStringLiteral("Mode='Issue'") : QStringLiteral("Mode='Receipt'")};
  PrintReport(job);
}

// Unknown entries do nothing. "All" clears the narrowing but keeps the current mode.
void frmStockDayBook::firstTool(const QString& entry) {
  if (entry == u"RECEIPT") {
    chooseMode(DailyStockMode::Receipt);
  } else if (entry == u"ISSUE") {
    chooseMode(DailyStockMode::Issue);
  } else if (entry == u"COMBINE") {
    chooseMode(DailyStockMode::Combined);
  } else if (entry == u"All") {
    category_->setCurrentIndex(-1);
    make_->setBoundText({});
    party_->setBoundText({});
    ShowDailyStock();
  }
}
