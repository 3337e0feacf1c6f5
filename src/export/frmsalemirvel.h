// The MIRVEL edition's sales voucher "frmSaleMirvel": a sales invoice whose products carry
// cut and marka lines (the dialog frmProdDesc, export/core/cutmarka.h), each line's quantity
// following its product's cuts, with the party's challans and orders to import and the
// edition's own print (mirvelprint.h). The controls every bill has are the bill screen's
// (billscreen.h); the checks, save and deletion are the invoices' own with the cut lines
// (export/core/mirvelsale.h).
#pragma once

#include <QString>
#include <vector>

#include "invoicing/core/invoicesave.h"
#include "invoicing/core/salestore.h"
#include "voucherkit/billscreen.h"

class ChallanImportPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class frmSaleMirvel : public BillScreen {
  Q_OBJECT
 public:
  explicit frmSaleMirvel(QWidget* parent = nullptr);
  ~frmSaleMirvel() override;

  // LookupHost: the account lookup wrote the party into lblAcc, the product lookup lblProd.
  void HLP() override;
  void PRDHLP() override;
  // Lists the party's challans or orders, whichever the import shows.
  void FillList();
  // The screen is the active one again (back from the cut and marka dialog or another
  // screen): the combos and series read again, the line's quantity from its product's cuts.
  void Activated();
  // The line quantity follows the sum of the chosen product's cut lines.
  void CutQuantity();

  void onToolbar(const QString& key) override;
  void addLine() override;
  void removeLine() override;

  double CreditLimit = 0;

 protected:
  void closed() override;

 private:
  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildDetails();
  QWidget* buildImport();
  QWidget* buildLines();
  QWidget* buildSaleCharges();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void ClearVoucher();
  void LoadInvoice();
  void RunDeletion();
  void PartyPicked(const QString& key);
  void ProductPicked();
  bool ValidateLine();
  std::vector<SaleLine> readLines() const;
  void showLineExtras(const SaleLine& line);
  void openCutDetails();

  InvoiceDocument document() const;
  void save(bool print);
  void afterSave();

  QPushButton *cmdSale_ = nullptr, *cmdOther_ = nullptr;
  QComboBox* cmbInvType_ = nullptr;
  QCheckBox* prnPacking_ = nullptr;
  QLabel* label13_ = nullptr;  // the optical order of a picked line, never shown
  ChallanImportPanel* importPanel_ = nullptr;
  voucherkit::BasicLineEditor<SaleLine> lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
};

// Registers the MIRVEL sales voucher and its cut and marka dialog under their form names.
void registerMirvelSaleScreens();
