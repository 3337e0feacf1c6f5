// The price list; see pharmareportsprice.h.
#include "pharmacy/pharmareportsprice.h"

#include <QCheckBox>
#include <algorithm>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "pharmacy/core/pharmareports.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

// One check box is made for each price column, four to a row; the sixth box (cell 5) goes to row
// 1, column 1. boxes_ is keyed by column.box. The grid stays hidden and the list runs only on GO.
frmPriceList::frmPriceList(QWidget* parent)
    : PharmaReportScreen(QStringLiteral("frmPriceList"), QStringLiteral("Price List"), 11400, 8000, parent) {
  SetReportPeriod(ReportPeriod::MonthBack);
  auto* columns = new QGroupBox(QStringLiteral("Columns"), this);
  auto* columnGrid = new QGridLayout(columns);
  int cell = 0;
  for (const PriceColumn& column : PriceListColumns()) {
    auto* box = new QCheckBox(column.caption, columns);
    box->setObjectName(QStringLiteral("Check1(%1)").arg(column.box));
    boxes_[column.box] = box;
    columnGrid->addWidget(box, cell / 4, cell % 4);
    ++cell;
  }
  auto* filter = new QHBoxLayout;
  const AllOrSelective choice = MakeAllOrSelective(this);
  all_ = choice.all;
  selective_ = choice.selective;
  brand_ = choice.list;
  auto* go = new QPushButton(QStringLiteral("GO"), this);
  go->setObjectName(QStringLiteral("cmdGo"));
  go->setAutoDefault(true);
  filter->addWidget(all_);
  filter->addWidget(selective_);
  filter->addWidget(brand_, 1);
  filter->addWidget(go);
  body()->addWidget(columns);
  body()->addLayout(filter);
  body()->addWidget(grid(), 1);

  connect(go, &QPushButton::clicked, this, &frmPriceList::ShowPriceList);
  // All forgets the brand, so the next GO lists every brand.
  connect(all_, &QRadioButton::clicked, this, [this] {
    brandId_.clear();
    brand_->setBoundText({});
    brand_->setEnabled(false);
  });
  connect(selective_, &QRadioButton::clicked, this, [this] { brand_->setEnabled(true); });
  // A brand chosen takes effect at the next GO.
  connect(brand_, &DataCombo::boundTextChanged, this, [this](const QString& key) { brandId_ = key; });
  InstallEnterAsTab(this);

  FillCombo(QStringLiteral("Brand"), QStringLiteral("brandName"), QStringLiteral("brandid"), *brand_, {},
            QStringLiteral(" order by brandName"));
  grid()->hide();
  all_->setChecked(true);
  brand_->setEnabled(false);
}

// boxes_ is a std::map, so the ticked keys come out in ascending order. That order is the one
// handed to both the query and the print.
std::vector<int> frmPriceList::ticked() const {
  std::vector<int> boxes;
  for (const auto& [index, box] : boxes_)
    if (box->isChecked()) boxes.push_back(index);
  return boxes;
}

// The grid has one column plus one per ticked box, so three ticked boxes give four columns. Column
// 4 is totalled only when there are at least four columns. Columns 2 up to the last get #0.00,
// except that ticking box 10 drops the format of the last column.
void frmPriceList::ShowPriceList() {
  GridSetup setup;
  setup.visibleRows = 20;
  const int columns = 1 + static_cast<int>(ticked().size());
  if (columns >= 4) setup.totals = {4};
  for (int column = 2; column <= columns; ++column) setup.pictures.emplace_back(column, QStringLiteral("#0.00"));
  // The scheme mark is a letter, not a figure.
  if (boxes_[10]->isChecked()) setup.pictures.pop_back();
  ShowReportQuery(*grid(), PriceListQuery(ticked(), brandId_), setup);
}

// The ticked columns and the brand are copied into fillRows, so the print uses the choices made at
// this moment. Each ticked column adds the formula h<printColumn>='<heading>'.
void frmPriceList::print() {
  WaitCursor wait;
  ReportPrintJob job;
  job.templateFile = QStringLiteral("PriceList.rpt");
  const std::vector<int> columns = ticked();
  const QString brand = brandId_;
  job.fillRows = [columns, brand] { FillPriceListRows(columns, brand); };
  job.caption = windowTitle() + QStringLiteral(" Report");
  // The headings of the ticked columns; the others print nothing.
  for (const PriceColumn& column : PriceListColumns())
    if (std::find(columns.begin(), columns.end(), column.box) != columns.end())
      job.formulas << QStringLiteral("h%1='%2'").arg(column.printColumn, column.heading);
  PrintReport(job);
}
