// The service voucher screen "frmSaleWI": bills and notes without goods (a service sold or
// bought, a credit or debit note that corrects an amount). One amount and four description
// lines stand where an invoice has its lines; other charges, tax at the account's rate,
// rounding and the save are the invoice's own (invoicecalc.h, invoicesave.h). The kind
// comes from the opener as GblVType; servicevoucher.h holds what differs between kinds.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "invoicing/core/invoicesave.h"
#include "invoicing/core/servicevoucher.h"
#include "ui/lookuphost.h"
#include "voucherkit/chargeentry.h"
#include "voucherkit/core/invoicecalc.h"
#include "voucherkit/lineentry.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"

class DataCombo;
class DateEdit;
class MasterKeys;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

class frmSaleWI : public QWidget, public LookupHost, public VoucherState {
  Q_OBJECT
 public:
  // `vtype` is the kind ("SALEWI", "PURCWI", "CREDITWI", "DEBITWI"); it stays for the life of
  // the screen, whatever an opener sets later.
  explicit frmSaleWI(const QString& vtype, QWidget* parent = nullptr);
  ~frmSaleWI() override;

  QWidget* lookupWidget() override { return this; }
  void HLP() override;

  // Public members and screen state beyond the shared VoucherState.
  QString GblVType;
  QString SerType;

  const InvoiceTotals& totals() const { return totals_; }
  // Toolbar actions by key: "Insert", "Modify", "Delete", "Save", "Print", "Exit".
  void onToolbar(const QString& key);
  void addCharge();
  void removeCharge();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:

  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildDescription();
  QWidget* buildDetails();
  QWidget* buildCharges();
  QWidget* buildTotals();
  void applyKind();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void LoadInvoice();
  void DeleteVoucher();
  void ComputeTotals();
  void showTotals();
  void clearTotals();

  InvoiceDocument document() const;
  bool save();
  void afterSave();
  void resetScreen();

  ServiceKind kind_;
  QToolBar* toolbar_ = nullptr;
  MasterKeys* keys_ = nullptr;
  QPushButton *cmdCust_ = nullptr, *cmdSale_ = nullptr, *cmdBack_ = nullptr;
  QLabel *lblCustomer_ = nullptr, *lblAcc_ = nullptr, *lblAddr_ = nullptr, *label1_ = nullptr,
         *label14_ = nullptr;
  QLabel* lblGtot_[8] = {};
  QLineEdit* txtSale_[34] = {};
  QLineEdit* txtAmt_ = nullptr;
  DateEdit* dtPicker_[5] = {};
  DataCombo *dbcoSale_ = nullptr, *dbcSales_ = nullptr, *dbcSalesman_ = nullptr, *dbBranch_ = nullptr;
  QCheckBox* chkRound_ = nullptr;
  QGroupBox* frame3_ = nullptr;
  QWidget* branchBox_ = nullptr;

  voucherkit::ChargeEntry charges_{ScreenTrnNo};
  InvoiceTotals totals_;
  ChargeSums chargeSums_;
};

// Registers "frmSaleWI" with the screen registry.
void registerServiceScreens();
