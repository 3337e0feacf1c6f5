// The VAT return forms; see frmdvat.h.
#include "registers/frmdvat.h"

#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "ui/core/reportrows.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

frmDVAT::frmDVAT(VatReturn form, QWidget* parent)
    : TaxReportScreen(form == VatReturn::Dvat30 ? QStringLiteral("frmDVAT30") : QStringLiteral("frmDVAT31"),
                   VatReturnHeading(form), parent),
      form_(form) {
  placeAtTopLeft(11935, 7020);
  ShowBack(false);
  // DVAT 30 moves the shared report dates to the last ten days; Keep leaves whatever gFromDate and
  // gToDate the last report set.
  SetReportPeriod(form == VatReturn::Dvat30 ? ReportPeriod::TenDays : ReportPeriod::Keep);
  setStandardTools(Qt::Key_F4, Qt::Key_F5, Qt::Key_F6,
                   QStringLiteral("F1 - Help   F4 - Date   F5 - Branch   F6 - Print   Esc - Exit"));
  body()->addWidget(grid(), 1);
  ShowVatBook();
}

void frmDVAT::ShowVatBook() {
  setWindowTitle(PeriodCaption(VatReturnHeading(form_)));
  GridSetup setup;
  setup.visibleRows = 21;
  // Column 7 is sized only on DVAT 30; DVAT 31 sizes just its party and TIN columns.
  if (form_ == VatReturn::Dvat30)
    setup.widths = {{kReturnDate, 1000}, {kReturnBillNo, 1000}, {kReturnParty, 2500}, {kReturnTin, 1500}, {7, 1000}};
  else
    setup.widths = {{kReturnParty, 2500}, {kReturnTin, 2000}};
  setup.totals = VatReturnTotalColumns(form_);
  setup.leftAligned = {kReturnBillNo};
  // Every figure column of the form gets the two-decimal picture.
  for (int column : VatReturnFigureColumns(form_)) setup.pictures.emplace_back(column, QStringLiteral("#0.00"));
  ShowReportQuery(*grid(), VatReturnQuery(form_, gFromDate, gToDate, BranchFilter()), setup);
}

void frmDVAT::PrintVatBook() {
  ReportPrintJob job;
  job.templateFile = VatReturnTemplate(form_);
  // Runs inside PrintReport: empties this workstation's TempRc rows, then writes the form's rows
  // for the same period and branch filter the grid shows.
  job.fillRows = [this] {
    ReportRows(QStringLiteral("TempRc")).clear();
    WriteVatReturnRows(form_, gFromDate, gToDate, BranchFilter());
  };
  job.period = QStringLiteral(" From ") + ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate);
  // The company TIN reaches the template quoted, as a string formula.
  job.formulas = {QStringLiteral("Tinno='") + CompanyTin() + QLatin1Char('\'')};
  PrintReport(job);
}

