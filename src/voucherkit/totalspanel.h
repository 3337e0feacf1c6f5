// The totals panel of a bill: each figure of the invoice totals under its caption, the tax a
// label or a box the user may type into.
#pragma once

#include <initializer_list>

#include "voucherkit/core/invoicecalc.h"
#include "voucherkit/voucherwidgets.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace voucherkit {

// One figure of the totals panel: lblGtot(figure) under its caption (named lblsale(n) when
// captionNo >= 0). Figure 4, the tax, is the box txtSale(3) when the screen lets it be typed.
struct TotalsRow {
  int figure;
  const char* caption;
  int captionNo = -1;
};
// Builds the panel; figures not in `rows` exist hidden. With `taxBox` the tax row is a box.
QGroupBox* BuildTotalsPanel(QWidget* parent, std::initializer_list<TotalsRow> rows, QLabel* (&lblGtot)[8],
                            QLineEdit** taxBox = nullptr);
// Shows the totals' figures but the tax (a label or a box, the screen's choice), each as
// `figure` writes it ("#0.00" and a blank unless the screen writes its own).
void ShowTotalFigures(QLabel* const (&lblGtot)[8], const InvoiceTotals& totals,
                      QString (*figure)(double) = voucherwidgets::Figure);
void ClearTotalFigures(QLabel* const (&lblGtot)[8]);

}  // namespace voucherkit
