// Company-wise stock and batch-wise price; see pharmareportscomp.h.
#include "pharmacy/pharmareportscomp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "pharmacy/core/pharmareports.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

// The frame holds the All/Selective choice over the company list plus a product list, and only the
// Batch Wise Price kind shows it. A change of either list reruns the report. takeKind comes last
// because it needs the frame and both lists.
frmCompStk::frmCompStk(const QString& vtype, QWidget* parent)
    : PharmaReportScreen(QStringLiteral("frmCompStk"), QStringLiteral("Company Wise Stock"), 5625, 7000, parent) {
  SetReportPeriod(ReportPeriod::MonthBack);
  frame_ = new QGroupBox(this);
  frame_->setObjectName(QStringLiteral("Frame1"));
  auto* grid = new QGridLayout(frame_);
  const AllOrSelective choice = MakeAllOrSelective(frame_);
  all_ = choice.all;
  selective_ = choice.selective;
  company_ = choice.list;
  product_ = new DataCombo(frame_);
  product_->setObjectName(QStringLiteral("DbCboPrd(1)"));
  product_->setMinimumWidth(200);
  grid->addWidget(all_, 0, 0);
  grid->addWidget(selective_, 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Company"), frame_), 0, 1);
  grid->addWidget(company_, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Product"), frame_), 1, 1);
  grid->addWidget(product_, 1, 2);
  grid->setColumnStretch(2, 1);
  body()->addWidget(frame_);
  body()->addWidget(this->grid(), 1);

  // All clears and disables both lists, then reruns the report once without a filter.
  connect(all_, &QRadioButton::clicked, this, [this] {
    chooseAll();
    ShowCompStock();
  });
  // Selective only enables the lists. The report reruns when a company or product is chosen.
  connect(selective_, &QRadioButton::clicked, this, [this] {
    company_->setEnabled(true);
    product_->setEnabled(true);
  });
  for (DataCombo* list : {company_, product_})
    connect(list, &DataCombo::boundTextChanged, this, [this] { ShowCompStock(); });
  InstallEnterAsTab(this);
  takeKind(vtype);
}

// Members without a Vtype leave the current kind as it is.
void frmCompStk::reopen(const QVariantMap& members) {
  if (members.contains(QStringLiteral("Vtype"))) takeKind(members.value(QStringLiteral("Vtype")).toString());
}

// "Comp", in any letter case, gives the company kind; any other word gives Batch Wise Price. The
// two kinds differ in size (5625 by 7000 against 10125 by 7350 twips). The lists are filled only
// for the batch kind, with their signals blocked so that filling runs no report.
void frmCompStk::takeKind(const QString& vtype) {
  companies_ = vtype.compare(QLatin1String("Comp"), Qt::CaseInsensitive) == 0;
  setWindowTitle(companies_ ? QStringLiteral("Company Wise Stock") : QStringLiteral("Batch Wise Price"));
  placeAtTopLeft(companies_ ? 5625 : 10125, companies_ ? 7000 : 7350);
  frame_->setVisible(!companies_);
  if (!companies_) {
    const QSignalBlocker quietCompany(company_), quietProduct(product_);
    FillCombo(QStringLiteral("Brand"), QStringLiteral("brandName"), QStringLiteral("brandid"), *company_, {},
              QStringLiteral(" order by brandName"));
    FillCombo(QStringLiteral("Products"), QStringLiteral("prodName"), QStringLiteral("prodid"), *product_, {},
              QStringLiteral(" order by prodName"));
  }
  chooseAll();
  ShowCompStock();
}

// Signals are blocked while the lists are cleared so that clearing reruns nothing; each caller
// runs the report itself.
void frmCompStk::chooseAll() {
  all_->setChecked(true);
  const QSignalBlocker quietCompany(company_), quietProduct(product_);
  for (DataCombo* list : {company_, product_}) {
    list->setBoundText({});
    list->setEnabled(false);
  }
}

// The company kind formats column 2 as #0.00. The batch kind left-aligns column 2, formats columns
// 3 and 4, and filters by the chosen company and product keys, which are empty under All.
void frmCompStk::ShowCompStock() {
  GridSetup setup;
  setup.visibleRows = 20;
  if (companies_) {
    setup.pictures = {{2, QStringLiteral("#0.00")}};
    ShowReportQuery(*grid(), CompanyStockQuery(), setup);
  } else {
    setup.leftAligned = {2};
    setup.pictures = {{3, QStringLiteral("#0.00")}, {4, QStringLiteral("#0.00")}};
    ShowReportQuery(*grid(), BatchPriceQuery(company_->BoundText(), product_->BoundText()), setup);
  }
}

// The batch kind copies grid columns 3 and 4 into day1 and day2, headed Qty and Price.
void frmCompStk::print() {
  // One template serves both kinds: the headings come with the print.
  if (companies_)
    printGrid(QStringLiteral("CompStk.rpt"), {QStringLiteral("Particulars"), QStringLiteral("Day1")}, {1, 2}, {},
              {QStringLiteral("hParticulars='Company'"), QStringLiteral("hDay1='Value'")});
  else
    printGrid(QStringLiteral("CompStk.rpt"),
              {QStringLiteral("Particulars"), QStringLiteral("Acname"), QStringLiteral("day1"), QStringLiteral("day2")},
              {1, 2, 3, 4}, {},
              {QStringLiteral("hParticulars='Product'"), QStringLiteral("hAcname='BatchNo'"), QStringLiteral("hDay1='Qty'"),
               QStringLiteral("hDay2='Price'")});
}
