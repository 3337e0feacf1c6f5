// The VAT summary frmVatSumm: output tax (sales less credit notes) and input tax (purchases
// less debit notes) of the report period per VAT account, each in its own grid with totals,
// and the net VAT (input tax less output tax), printed through "VATsummary".
#pragma once

#include "registers/taxreportscreen.h"

class QLabel;
class ReportView;

class frmVatSumm : public TaxReportScreen {
  Q_OBJECT

 public:
  explicit frmVatSumm(QWidget* parent = nullptr);

  ReportView* outputGrid() const { return grid(); }
  ReportView* inputGrid() const { return input_; }
  // The net VAT as shown.
  QString netVat() const;
  // Shows both sides and the net VAT for the period and branches.
  void ShowSummary();
  void PrintSummary();

 protected:
  void refresh() override { ShowSummary(); }
  void print() override { PrintSummary(); }

 private:
  ReportView* input_;
  QLabel* net_;
};
