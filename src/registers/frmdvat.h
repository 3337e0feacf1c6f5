// The VAT return forms frmDVAT30 (purchases and debit notes) and frmDVAT31 (sales and credit
// notes): one row per bill of the report period with its local VAT figures or its central
// figures, the figures totalled (VAT% is not), printed through "dvat30" or "dvat31". DVAT 30
// opens on the ten days up to today; DVAT 31 keeps the period the last report left.
#pragma once

#include "registers/core/vatreturns.h"
#include "registers/taxreportscreen.h"

class frmDVAT : public TaxReportScreen {
  Q_OBJECT

 public:
  explicit frmDVAT(VatReturn form, QWidget* parent = nullptr);

  VatReturn form() const { return form_; }
  // Lists the form's bills for the period and branches.
  void ShowVatBook();
  // Refills this workstation's print rows and prints the form.
  void PrintVatBook();

 protected:
  void refresh() override { ShowVatBook(); }
  void print() override { PrintVatBook(); }

 private:
  VatReturn form_;
};
