// The totals panel of a bill; see totalspanel.h.
#include "voucherkit/totalspanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "voucherkit/voucherwidgets.h"

using namespace voucherwidgets;

namespace voucherkit {

// Each entry of `rows` becomes one grid line, with its caption in column 0 and its figure in
// column 1, in the order given. `figure` indexes `lblGtot`, so it must be 0 to 7. Slots of figures
// not in `rows` must start null, because only null slots get a hidden label afterwards.
QGroupBox* BuildTotalsPanel(QWidget* parent, std::initializer_list<TotalsRow> rows, QLabel* (&lblGtot)[8],
                            QLineEdit** taxBox) {
  auto* box = new QGroupBox(QStringLiteral("Totals"), parent);
  box->setMinimumWidth(290);
  auto* g = new QGridLayout(box);
  int line = 0;
  for (const TotalsRow& r : rows) {
    const QString captionName = r.captionNo >= 0 ? Indexed("lblsale", r.captionNo) : QString();
    g->addWidget(Caption(QString::fromLatin1(r.caption), box, captionName), line, 0);
    QWidget* figure = nullptr;
    // Figure 4 becomes the box only when `taxBox` is given. Without it, the tax is a label like
    // every other figure.
    if (r.figure == 4 && taxBox) {
      *taxBox = Box(box, Indexed("txtSale", 3));
      (*taxBox)->setAlignment(Qt::AlignRight);
      figure = *taxBox;
    } else {
      lblGtot[r.figure] = Caption({}, box, Indexed("lblGtot", r.figure));
      lblGtot[r.figure]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      lblGtot[r.figure]->setFrameShape(QFrame::StyledPanel);
      figure = lblGtot[r.figure];
    }
    figure->setMinimumWidth(130);
    g->addWidget(figure, line++, 1);
  }
  // The bill amount stands out; figures a screen does not show (excise) exist unseen.
  if (lblGtot[6]) {
    QFont bold = lblGtot[6]->font();
    bold.setBold(true);
    lblGtot[6]->setFont(bold);
  }
  // After this loop every slot holds a label, so the figure setters need no null checks. When the
  // tax is a box, `lblGtot[4]` is a hidden label here.
  for (int i = 0; i < 8; ++i)
    if (!lblGtot[i]) {
      lblGtot[i] = Caption({}, box, Indexed("lblGtot", i));
      lblGtot[i]->setVisible(false);
    }
  return box;
}

void ShowTotalFigures(QLabel* const (&lblGtot)[8], const InvoiceTotals& totals, QString (*figure)(double)) {
  lblGtot[0]->setText(figure(totals.netSales));
  lblGtot[2]->setText(figure(totals.chargesBefore));
  lblGtot[3]->setText(figure(totals.taxable));
  lblGtot[5]->setText(figure(totals.chargesAfter));
  lblGtot[6]->setText(figure(totals.bill));
  // Figure 7 is blank unless the bill rounds off. Figures 1 and 4 are not written here.
  lblGtot[7]->setText(totals.roundOff ? figure(totals.rounded) : QString());
}

// Clears all eight slots, skipping null ones, so it also works on an array that was never built.
void ClearTotalFigures(QLabel* const (&lblGtot)[8]) {
  for (QLabel* label : lblGtot)
    if (label) label->clear();
}

}  // namespace voucherkit
