// The pharmacy trade's VAT book frmVatBookPHARMA ("Vat Book"): the bills of one kind (sales,
// credit notes, purchases or debit notes) of the period, one row per bill with its amount
// split into the VAT-free part and the amounts and taxes at the two VAT rates the pharmacy
// bills record; every figure totalled; a party or a sales or purchase account narrows the
// bills. Printed through "VATbookpHARMA".
#pragma once

#include "pharmacy/pharmareportscreen.h"
#include "registers/core/vatbook.h"
#include "registers/vatbookcontrols.h"

class frmVatBookPHARMA : public PharmaReportScreen {
  Q_OBJECT
 public:
  explicit frmVatBookPHARMA(QWidget* parent = nullptr);
  VatBookKind kind() const { return kind_; }
  void ShowVatBook();
  void FillVatCombos();
  void chooseKind(VatBookKind kind);

 protected:
  void refresh() override { ShowVatBook(); }
  void print() override;

 private:
  void showAll();
  void showParty(bool shown);

  VatBookKind kind_ = VatBookKind::Sales;
  VatBookControls ui_{};
};
