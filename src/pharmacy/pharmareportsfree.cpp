// The free-scheme statement; see pharmareportsfree.h.
#include "pharmacy/pharmareportsfree.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/globals.h"
#include "pharmacy/core/pharmareports.h"
#include "ui/datacombo.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

// Places the All/Selective row above the grid, fills the product list, then starts with All
// chosen, the list disabled and the statement shown.
frmFreeScheme::frmFreeScheme(QWidget* parent)
    : PharmaReportScreen(QStringLiteral("frmFreeScheme"), QStringLiteral("Free Scheme Statement"), 8000, 7200, parent) {
  SetReportPeriod(ReportPeriod::MonthBack);
  auto* row = new QHBoxLayout;
  const AllOrSelective choice = MakeAllOrSelective(this);
  all_ = choice.all;
  selective_ = choice.selective;
  product_ = choice.list;
  row->addWidget(all_);
  row->addWidget(selective_);
  row->addWidget(product_, 1);
  body()->addLayout(row);
  body()->addWidget(grid(), 1);

  // The product is cleared with signals blocked so that the report is not run twice. It is then
  // disabled and the report is run once for every product.
  connect(all_, &QRadioButton::clicked, this, [this] {
    {
      const QSignalBlocker quiet(product_);
      product_->setBoundText({});
    }
    product_->setEnabled(false);
    ShowFreeScheme();
  });
  // Selective only enables the list. The report reruns through boundTextChanged when a product is
  // chosen.
  connect(selective_, &QRadioButton::clicked, this, [this] { product_->setEnabled(true); });
  connect(product_, &DataCombo::boundTextChanged, this, [this] { ShowFreeScheme(); });
  InstallEnterAsTab(this);

  {
    // Blocked so that any boundTextChanged raised while filling does not run the report before All
    // is chosen.
    const QSignalBlocker quiet(product_);
    FillCombo(QStringLiteral("Products"), QStringLiteral("prodName"), QStringLiteral("prodid"), *product_, {},
              QStringLiteral(" order by prodName"));
  }
  all_->setChecked(true);
  product_->setEnabled(false);
  ShowFreeScheme();
}

// Columns 3 and 4 are totalled and shown as #0.00. The product key is empty under All, and the
// period runs from gFromDate to gToDate.
void frmFreeScheme::ShowFreeScheme() {
  GridSetup setup;
  setup.visibleRows = 20;
  setup.totals = {3, 4};
  setup.leftAligned = {2};
  setup.pictures = {{3, QStringLiteral("#0.00")}, {4, QStringLiteral("#0.00")}};
  ShowReportQuery(*grid(), FreeSchemeQuery(product_->BoundText(), gFromDate, gToDate), setup);
}

// Grid columns 1 to 5 fill BillDate, Acname, Day1, Day2 and Particulars, and the period caption
// prints with them.
void frmFreeScheme::print() {
  printGrid(QStringLiteral("FreeScheme.rpt"),
            {QStringLiteral("BillDate"), QStringLiteral("Acname"), QStringLiteral("Day1"), QStringLiteral("Day2"),
             QStringLiteral("Particulars")},
            {1, 2, 3, 4, 5}, PeriodCaption(QString()));
}
