// The VAT summary; see frmvatsumm.h.
#include "registers/frmvatsumm.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "registers/core/vatreturns.h"
#include "ui/core/reportrows.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

// The output side uses the screen's grid and input_ is a second view beside it. Both are filled by
// ShowSummary.
frmVatSumm::frmVatSumm(QWidget* parent)
    : TaxReportScreen(QStringLiteral("frmVatSumm"), QStringLiteral("Vat Summary"), parent), input_(new ReportView(this)) {
  placeAtTopLeft(11935, 7020);
  ShowBack(false);
  SetReportPeriod(ReportPeriod::TenDays);
  setStandardTools(Qt::Key_F2, 0, Qt::Key_F3, QStringLiteral("F2 - Date   F3 - Print   Esc - Exit"));

  input_->setObjectName(QStringLiteral("ReportView1"));
  // Only the input view has its grid lines turned off.
  input_->setGridVisible(false);
  net_ = new QLabel(this);
  net_->setObjectName(QStringLiteral("lblNetVat"));
  QFont bold = net_->font();
  bold.setBold(true);
  net_->setFont(bold);
  auto* sides = new QGridLayout;
  sides->addWidget(new QLabel(QStringLiteral("Output TAX"), this), 0, 0);
  sides->addWidget(new QLabel(QStringLiteral("Input TAX"), this), 0, 1);
  sides->addWidget(grid(), 1, 0);
  sides->addWidget(input_, 1, 1);
  sides->setRowStretch(1, 1);
  auto* netRow = new QHBoxLayout;
  netRow->addStretch();
  netRow->addWidget(new QLabel(QStringLiteral("NET VAT :"), this));
  netRow->addWidget(net_);
  body()->addLayout(sides, 1);
  body()->addLayout(netRow);
  // The summary is listed as soon as the screen is built, for the default period.
  ShowSummary();
}

// The net figure as last shown, in its two-decimal text.
QString frmVatSumm::netVat() const { return net_->text(); }

// Both sides use one setup: columns 2 and 3 are totalled and shown with two decimals. One branch
// filter serves both queries and the net figure. The net label is set even when a side shows no
// rows.
void frmVatSumm::ShowSummary() {
  GridSetup setup;
  setup.visibleRows = 21;
  setup.totals = {2, 3};
  setup.pictures = {{2, QStringLiteral("#0.00")}, {3, QStringLiteral("#0.00")}};
  const BoundSql branch = BranchFilter();
  ShowReportQuery(*grid(), VatSummaryQuery(VatSide::Output, gFromDate, gToDate, branch), setup);
  ShowReportQuery(*input_, VatSummaryQuery(VatSide::Input, gFromDate, gToDate, branch), setup);
  net_->setText(Fmt2(NetVat(gFromDate, gToDate, branch)));
}

void frmVatSumm::PrintSummary() {
  ReportPrintJob job;
  job.templateFile = QStringLiteral("VATsummary.rpt");
  // The rows are written from the globals as they stand when the job fills them; nothing is
  // captured. TempRc is emptied first.
  job.fillRows = [] {
    ReportRows(QStringLiteral("TempRc")).clear();
    WriteVatSummaryRows(gFromDate, gToDate, BranchFilter());
  };
  job.period = QStringLiteral(" From ") + ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate);
  // The net figure for the print is worked out again, not taken from the label.
  job.formulas = {QStringLiteral("NetVat ='") + Fmt2(NetVat(gFromDate, gToDate, BranchFilter())) + QLatin1Char('\'')};
  PrintReport(job);
}

