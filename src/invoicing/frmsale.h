// The sales invoice screen "frmSale": the party and header, the lines kept in this screen's
// tempprod rows, the other charges in its tempochrg rows, the totals panel, and the save.
// The arithmetic is in invoicecalc.h, the checks and the save in invoicesave.h, the ledger
// posting in invoiceposting.h, what the screen reads and writes besides in salestore.h; the
// controls every bill has are the bill screen's (billscreen.h), this class holds the sale's
// own and their handlers.
#pragma once

#include <QString>
#include <vector>

#include "invoicing/core/invoicesave.h"
#include "invoicing/core/salestore.h"
#include "voucherkit/billscreen.h"

class ChallanImportPanel;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class frmSale : public BillScreen {
  Q_OBJECT
 public:
  explicit frmSale(QWidget* parent = nullptr);
  ~frmSale() override;

  // LookupHost: the account lookup wrote the party into lblAcc, the product lookup into lblProd.
  void HLP() override;
  void PRDHLP() override;

  // Screen state beyond the bill screen's.
  QString LineProdId;
  bool ItemWiseTax = false;
  double RoundOffDiff = 0;

  // True when the chosen sales account has no statutory form type or is not found.
  bool GetItemTax() const;

  // A saved invoice (OpenVno) shown for modification; its deletion, asked once the screen is
  // active in mode "D" (frmsalereopen.cpp).
  void LoadInvoice();
  void RunDeletion();
  // The print switches of the editions, as ticked on the screen (frmsaleprint.cpp).
  struct InvoicePrintOptions printOptionsShown() const;
  // The import of the party's challans and orders (frmsaleimport.cpp).
  void FillList();

  void onToolbar(const QString& key) override;
  void addLine() override;
  void removeLine() override;

 protected:
  bool event(QEvent* event) override;
  void recomputeLineAmount() override;
  // The tax of item-wise taxed lines, or at the account's rate.
  void computeTotals() override;

 private:
  void buildScreen();
  QWidget* buildImport();
  ChallanImportPanel* importPanel_ = nullptr;
  QWidget* buildHeader();
  QWidget* buildDetails();
  QWidget* buildLines();
  QWidget* buildSaleCharges();
  QWidget* buildConsignee();
  QWidget* buildSwitches();
  void applySaleOptions();
  void applyEdition();
  // Edition captions and boxes by control name.
  void setCaption(const QString& name, const QString& text);
  void showControl(const QString& name, bool show = true);
  void MakeDiscount();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void ClearVoucher();
  void PartyPicked(const QString& key);
  void ProductPicked();
  bool ValidateLine();
  void clearLineEntry();
  std::vector<SaleLine> readLines() const;
  void showLineExtras(const SaleLine& line);

  void ItemTotal();
  void salesAccountChosen();

  InvoiceDocument document() const;
  void save(bool print);
  void afterSave();

  QPushButton *cmdSale_ = nullptr, *cmdBack_ = nullptr;
  QPushButton* cmdOther_ = nullptr;
  QLabel* lblQty_ = nullptr;
  DataCombo* dbcTax_ = nullptr;
  QComboBox* cmbInvType_ = nullptr;
  QGroupBox* frame4_ = nullptr;
  QPushButton* cmdCustDetail_ = nullptr;
  QCheckBox* chkCons_ = nullptr;
  QLineEdit *txtUm_ = nullptr, *txtQtySM_ = nullptr, *txtModel_ = nullptr, *txtSerial_ = nullptr;
  QLabel* label13_ = nullptr;      // the optical order number of the line, never shown
  QWidget* switches_ = nullptr;    // the header row of edition switches
  QWidget* lineExtras_ = nullptr;  // the line row of edition fields
  QWidget* taxBox_ = nullptr;      // the line's tax code (item-wise tax)

  // The line entry's txtprd(5) is the party's credit limit, txtprd(6) the box number.
  voucherkit::BasicLineEditor<SaleLine> lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
};

// Registers the invoicing screens under their form names.
void registerSaleScreen();
