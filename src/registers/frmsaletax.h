// The sales tax register frmSaleTax: as it opens, every sales bill and credit note gets its one
// tax row again from its bill header; the screen shows the period's sales by sales account net
// of credit notes, and prints either that summary ("SalesTaxSum") or the bill-wise register of
// sales and credit notes of the class chosen ("SalesTaxNew"), split into sales against
// statutory forms, taxable sales and tax-free sales.
#pragma once

#include "registers/core/salestaxregister.h"
#include "registers/taxreportscreen.h"

class QRadioButton;

class frmSaleTax : public TaxReportScreen {
  Q_OBJECT

 public:
  // The report kinds of the options (the index of each is its option's).
  enum Kind { Register = 0, Central = 1, Summary = 3 };

  explicit frmSaleTax(QWidget* parent = nullptr);

  Kind kind() const;
  RegisterClass registerClass() const;
  // Refills this workstation's summary rows for the period and branches and shows them.
  void ShowSummary();
  // Prints what the chosen kind prints.
  void PrintRegister();

 protected:
  void refresh() override { ShowSummary(); }
  void print() override { PrintRegister(); }

 private:
  QRadioButton* kindOpt_[3];
  QRadioButton* classOpt_[3];
};
