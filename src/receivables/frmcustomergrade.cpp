// Customer grading; see frmcustomergrade.h.
#include "receivables/frmcustomergrade.h"

#include <QVBoxLayout>

#include "data/values.h"
#include "platform/environment.h"
#include "receivables/core/grading.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// These are the grid columns. kAccid is hidden and holds the account id that GradeOf reads.
enum { kParty = 1, kSales, kOutstanding, kCreditLimit, kAverage, kLastBill, kDaysPassed, kAccid };
const QColor kLate(255, 0, 0);
}  // namespace

frmcustomerGrade::frmcustomerGrade(const QVariantMap&, QWidget* parent)
    : ReportScreen(QStringLiteral("frmcustomerGrade"), QStringLiteral("Customer Grading"), parent) {
  placeAtTopLeft(12500, 7000);
  ShowBack(false);
  setTools({{QStringLiteral("EXIT")}});
  body()->addWidget(grid(), 1);
  ShowGrading();
}

void frmcustomerGrade::ShowGrading() {
  GridSetup setup;
  setup.visibleRows = 21;
  setup.hidden = {kAccid};
  setup.totals = {kCreditLimit, kOutstanding, kSales};
  setup.widths = {{kParty, 2500}};
  setup.pictures = {{kSales, QStringLiteral("0.00")}, {kCreditLimit, QStringLiteral("0.00")}};
  // When ShowReportQuery reports false, the grade columns are not filled in.
  if (!ShowReportQuery(*grid(), GradingSql(), setup)) return;
  ReportView& g = *grid();
  const QDate today = Today();
  // Each row's outstanding amount is rewritten as text, and its grade fields are worked out from
  // the account id and today's date.
  for (int row = 1; row < g.Rows(); ++row) {
    g.setTextMatrix(row, kOutstanding, OutstandingText(g.cellNumber(row, kOutstanding)));
    const Grade grade = GradeOf(g.TextMatrix(row, kAccid), today);
    g.setTextMatrix(row, kAverage, grade.average);
    g.setTextMatrix(row, kLastBill, grade.lastBill);
    g.setTextMatrix(row, kDaysPassed, QString::number(grade.daysPassed));
    // Only the days-passed cell turns red, and only when GradeOf marks the customer late.
    if (grade.late) g.setCellForeColor(row, kDaysPassed, kLate);
  }
  // Rebind is called once, after all the cell edits.
  g.Rebind();
}

void frmcustomerGrade::toolPressed(const QString& key, const QString&) {
  if (key == u"EXIT") CloseScreen(this);
}
