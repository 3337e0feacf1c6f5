// The sales invoice screen's part in printing: the switches of the editions that change what
// is printed, read before the save empties the screen.
#include <QCheckBox>
#include <QComboBox>

#include "invoicing/frmsale.h"
#include "invoicing/invoiceprint.h"

InvoicePrintOptions frmSale::printOptionsShown() const {
  InvoicePrintOptions options;
  auto ticked = [this](const char* name) {
    const auto* box = findChild<QCheckBox*>(QLatin1String(name));
    return box && box->isChecked();
  };
  options.plainInvoice = ticked("chkplain");
  options.marrotChallan = ticked("chkmarrot");
  options.consignment = ticked("chkCons");
  if (const auto* origin = findChild<QComboBox*>(QStringLiteral("CBORIG"))) options.origin = origin->currentText();
  return options;
}
