// Batch-wise stock; see pharmareportsbatch.h.
#include "pharmacy/pharmareportsbatch.h"

#include <QVBoxLayout>

#include "pharmacy/core/pharmareports.h"
#include "ui/reportview.h"

// Uses a month-back period, gives the grid all spare height and shows the stock as soon as the
// screen opens.
frmBtchStk::frmBtchStk(QWidget* parent)
    : PharmaReportScreen(QStringLiteral("frmBtchStk"), QStringLiteral("Batch Wise Stock"), 6500, 6200, parent) {
  SetReportPeriod(ReportPeriod::MonthBack);
  body()->addWidget(grid(), 1);
  ShowBatchStock();
}

// Column 4 is totalled and shown as #0.00, and columns 2 and 3 are left-aligned.
void frmBtchStk::ShowBatchStock() {
  GridSetup setup;
  setup.visibleRows = 20;
  setup.totals = {4};
  setup.leftAligned = {2, 3};
  setup.pictures = {{4, QStringLiteral("#0.00")}};
  ShowReportQuery(*grid(), BatchStockQuery(), setup);
}

// Grid columns 1 to 4 fill the TempRc columns Particulars, Acname, areaname and Day1, in that
// order.
void frmBtchStk::print() {
  printGrid(QStringLiteral("BtchStk.rpt"),
            {QStringLiteral("Particulars"), QStringLiteral("Acname"), QStringLiteral("areaname"), QStringLiteral("Day1")},
            {1, 2, 3, 4});
}
