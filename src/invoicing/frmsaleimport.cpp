// The sales invoice screen's import of the party's challans and orders: the controls of
// challanimportpanel.h, and what the screen does once lines were imported.
#include <QGroupBox>
#include <QHBoxLayout>

#include "invoicing/challanimportpanel.h"
#include "invoicing/frmsale.h"

QWidget* frmSale::buildImport() {
  importPanel_ = new ChallanImportPanel(this, [this] { return ScreenTrnNo; });
  importPanel_->onImported = [this] {
    lineEdit_.load();
    ItemTotal();
    computeTotals();
  };
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(importPanel_);
  row->addStretch();
  // The list opens over the lines, where the user looks next.
  importPanel_->frame()->setGeometry(36, 54, 520, 300);
  return box;
}

void frmSale::FillList() { importPanel_->FillList(); }
