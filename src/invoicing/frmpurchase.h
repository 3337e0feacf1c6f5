// The purchase invoice screen "frmPurchase": a supplier's bill for goods. Its lines go into
// stock as receipts on the receive date; purchase challans can be taken over. The arithmetic
// is the invoices' (invoicecalc.h), the checks, save and posting the shared invoice save with
// the purchase kind (invoicesave.h, purchaseinvoice.h); this class holds the controls.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "invoicing/core/invoicesave.h"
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
class QTreeWidget;

class frmPurchase : public QWidget, public LookupHost, public VoucherState {
  Q_OBJECT
 public:
  explicit frmPurchase(QWidget* parent = nullptr);
  ~frmPurchase() override;

  // LookupHost: the account lookup wrote the supplier into lblAcc, the product lookup lblProd.
  QWidget* lookupWidget() override { return this; }
  void HLP() override;
  void PRDHLP() override;
  // Fills the challan list with the supplier's purchase challans that still hold stock.
  void FillList();

  // Screen state beyond the shared VoucherState.
  double ReelWeight = 0;

  const InvoiceTotals& totals() const { return totals_; }
  // Toolbar actions by key: "Insert", "Modify", "Delete", "Save", "Print", "Exit".
  void onToolbar(const QString& key);
  // What the screen does each time it becomes active (in mode "D": the deletion).
  void Activated();
  void addLine();
  void removeLine();
  void addCharge();
  void removeCharge();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:

  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildDetails();
  QWidget* buildChallans();
  QWidget* buildLineEntry();
  QWidget* buildCharges();
  QWidget* buildTotals();
  void applyCompanyOptions();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void LoadInvoice();
  void deleteVoucher();
  void ProductPicked();
  void packingChosen();
  void recomputeLineAmount();
  bool ValidateLine();
  void importChallans();

  void ItemTotal();
  void ChargeTotals();
  void ComputeTotals();
  void showTotals(bool showTax);
  void clearTotals();

  InvoiceDocument document() const;
  void save();

  QToolBar* toolbar_ = nullptr;
  MasterKeys* keys_ = nullptr;
  QPushButton* cmdCust_ = nullptr;
  QLabel *lblAcc_ = nullptr, *lblAddr_ = nullptr;
  QLabel* lblGtot_[8] = {};
  QLineEdit* txtSale_[34] = {};
  DateEdit* dtPicker_[6] = {};
  DataCombo *dbcoSale_ = nullptr, *dbcSales_ = nullptr, *dbcSalesman_ = nullptr, *dbBranch_ = nullptr;
  QCheckBox* chkRound_ = nullptr;
  QGroupBox *frame3_ = nullptr, *frameChallan_ = nullptr;
  QTreeWidget* listview_ = nullptr;
  QTableWidget* dbgrdsale_ = nullptr;
  QWidget* branchBox_ = nullptr;

  voucherkit::LineEntry line_;
  voucherkit::ChargeEntry charges_{ScreenTrnNo};
  InvoiceTotals totals_;
  ChargeSums chargeSums_;
  bool filling_ = false;  // figures being set by the program, not typed
  voucherkit::LineEditor lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
  bool activated_ = false;
};

// Registers the purchase invoice screen under its form name.
void registerPurchaseScreens();
