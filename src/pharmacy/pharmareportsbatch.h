// "Batch Wise Stock" frmBtchStk: every batch of the batch stock that still holds stock, with
// its expiry and balance, the quantities totalled; printed through "BtchStk".
#pragma once

#include "pharmacy/pharmareportscreen.h"

class frmBtchStk : public PharmaReportScreen {
  Q_OBJECT
 public:
  explicit frmBtchStk(QWidget* parent = nullptr);
  void ShowBatchStock();

 protected:
  void refresh() override { ShowBatchStock(); }
  void print() override;
};
