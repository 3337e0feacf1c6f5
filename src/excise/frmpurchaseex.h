// The excise purchase invoice screen "frmPurchaseEx": a supplier's bill for duty-paid goods.
// Besides what the purchase invoice keeps, each line carries its excise particulars (assessable
// rate, duty, cess, H.E. cess, the supplier's RG-23D page and entry) and the manufacturer's;
// edition GARNOX keeps the duty on the bill instead. The arithmetic and the save are the
// excise purchase's rules (excisepurchase.h); the controls every bill has are BillScreen's, and
// what every purchase screen does alike PurchaseBillScreen's.
#pragma once

#include <QString>

#include "invoicing/purchasebillscreen.h"

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QTabWidget;

class frmPurchaseEx : public PurchaseBillScreen {
  Q_OBJECT
 public:
  explicit frmPurchaseEx(QWidget* parent = nullptr);
  ~frmPurchaseEx() override;

  void HLP() override;
  void PRDHLP() override;
  void addLine() override;
  void removeLine() override;

 protected:
  void fillOwnLists() override;
  void NewTempRows() override;
  void LoadInvoice() override;
  void deleteStored(long long vno) override;
  void save() override;
  void recomputeLineAmount() override;
  void computeTotals() override;
  void showTotals(bool showTax) override;

 private:
  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildExcise();
  QWidget* buildVoucherDuty();
  QWidget* buildTotals();

  void tabChanged(int page);
  void linePicked();
  void showLineExcise(long long rowid);
  void clearLineExcise();
  void detailChosen();
  void dutyTyped();
  void dutyUnitTyped();
  void cessTyped();
  void voucherDutyChanged();
  void defaultPercents();
  void supplierAsManufacturer();
  double ItemExcise();
  void totalsWithTax(std::optional<double> typedTax);

  bool garnox_ = false, tresk_ = false;
  bool dutyFilling_ = false;
  double excise_ = 0;
  QDateTimeEdit* dtPicker1_[5] = {};
  QCheckBox* chkIncl_ = nullptr;
  QLineEdit* txtExc_[15] = {};
  QLineEdit* txtVoucher_[13] = {};  // the bill's duty frame: txtprd(8..12)
  QComboBox* cmbDetail_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  DataCombo* manufacturer_ = nullptr;
  QGroupBox *frameExcise_ = nullptr, *frameManu_ = nullptr, *frameVoucher_ = nullptr;
  voucherkit::LineEditor lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
};

// Registers the excise purchase invoice screen under its form name.
void registerExcisePurchaseScreen();
