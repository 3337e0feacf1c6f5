// "Free Scheme Statement" frmFreeScheme: the received and issued quantities of the stock lines
// of the period (of every product or of one) whose voucher has a party, with the date, bill
// and party, the quantities totalled; printed through "FreeScheme".
#pragma once

#include "pharmacy/pharmareportscreen.h"

class DataCombo;
class QRadioButton;

class frmFreeScheme : public PharmaReportScreen {
  Q_OBJECT
 public:
  explicit frmFreeScheme(QWidget* parent = nullptr);
  void ShowFreeScheme();

 protected:
  void refresh() override { ShowFreeScheme(); }
  void print() override;

 private:
  QRadioButton* all_;
  QRadioButton* selective_;
  DataCombo* product_;
};
