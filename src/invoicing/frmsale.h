// The sales invoice screen "frmSale": the party and header, the lines kept in this screen's
// tempprod rows, the other charges in its tempochrg rows, the totals panel, and the save.
// The arithmetic is in invoicecalc.h, the checks and the save in invoicesave.h, the ledger
// posting in invoiceposting.h; this class holds the controls and their handlers.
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

class ChallanImportPanel;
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

class frmSale : public QWidget, public LookupHost, public VoucherState {
  Q_OBJECT
 public:
  explicit frmSale(QWidget* parent = nullptr);
  ~frmSale() override;

  // LookupHost: the account lookup wrote the party into lblAcc, the product lookup into lblProd.
  QWidget* lookupWidget() override { return this; }
  void HLP() override;
  void PRDHLP() override;

  // Screen state beyond the shared VoucherState.
  QString LineProdId;
  double ReelWeight = 0;
  bool ItemWiseTax = false;
  double RoundOffDiff = 0;

  // True when the chosen sales account has no statutory form type or is not found.
  bool GetItemTax() const;
  // The figures of the totals panel as shown.
  const InvoiceTotals& totals() const { return totals_; }

  // A saved invoice (OpenVno) shown for modification; its deletion, asked once the screen is
  // active in mode "D" (frmsalereopen.cpp).
  void LoadInvoice();
  void RunDeletion();
  // The print switches of the editions, as ticked on the screen (frmsaleprint.cpp).
  struct InvoicePrintOptions printOptionsShown() const;
  // The import of the party's challans and orders (frmsaleimport.cpp).
  void FillList();

  // Toolbar actions by key: "Insert", "Modify", "Delete", "Save", "Print", "Exit".
  void onToolbar(const QString& key);
  void addLine();
  void removeLine();
  void addCharge();
  void removeCharge();
  void AddCharges();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct LineRow : ::LineRow {
    int srno = 0;
    QString taxCode;
    QString narr1, narr2, narr3, extDesc2;  // edition fields: unit or model, box, serial, optical text
    double qtyPack = 0;                     // TRELBA: SM quantity
    long long vnoOpt = 0;                   // optical order
  };

  void buildScreen();
  QWidget* buildImport();
  ChallanImportPanel* importPanel_ = nullptr;
  QWidget* buildHeader();
  QWidget* buildDetails();
  QWidget* buildLineEntry();
  QWidget* buildCharges();
  QWidget* buildTotals();
  QWidget* buildConsignee();
  QWidget* buildSwitches();
  void applyCompanyOptions();
  void applyEdition();
  // Edition captions and boxes by control name.
  void setCaption(const QString& name, const QString& text);
  void showControl(const QString& name, bool show = true);
  void MakeDiscount();
  bool productOnScreen(const QString& prodid) const;

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void ClearVoucher();
  void PartyPicked(const QString& key);
  void ProductPicked();
  void packingChosen();
  void recomputeLineAmount();
  bool ValidateLine();
  std::vector<LineRow> readLines() const;
  void showLineExtras(const LineRow& line);

  void ItemTotal();
  void ChargeTotals();
  void ComputeTotals();
  void showTotals(bool showTax);
  void taxTyped();
  void roundToggled();
  void salesAccountChosen();

  InvoiceDocument document() const;
  void save(bool print);
  void afterSave();
  void exitScreen();

  // Controls.
  QToolBar* toolbar_ = nullptr;
  MasterKeys* keys_ = nullptr;
  QPushButton *cmdCust_ = nullptr, *cmdSale_ = nullptr, *cmdBack_ = nullptr;
  QPushButton* cmdOther_ = nullptr;
  QLabel *lblAcc_ = nullptr, *lblAddr_ = nullptr, *lblQty_ = nullptr;
  QLabel* lblGtot_[8] = {};
  QLineEdit* txtSale_[34] = {};
  DateEdit* dtPicker_[5] = {};
  DataCombo *dbcoSale_ = nullptr, *dbcSales_ = nullptr, *dbcSalesman_ = nullptr, *dbBranch_ = nullptr;
  DataCombo* dbcTax_ = nullptr;
  QComboBox* cmbInvType_ = nullptr;
  QCheckBox* chkRound_ = nullptr;
  QGroupBox* frame3_ = nullptr;
  QGroupBox* frame4_ = nullptr;
  QPushButton* cmdCustDetail_ = nullptr;
  QCheckBox* chkCons_ = nullptr;
  QLineEdit *txtUm_ = nullptr, *txtQtySM_ = nullptr, *txtModel_ = nullptr, *txtSerial_ = nullptr;
  QLabel* label13_ = nullptr;
  QWidget* switches_ = nullptr;    // the header row of edition switches
  QWidget* lineExtras_ = nullptr;  // the line row of edition fields  // the optical order number of the line, never shown
  QTableWidget* dbgrdsale_ = nullptr;
  QWidget* branchBox_ = nullptr;
  QWidget* taxBox_ = nullptr;  // the line's tax code (edition TAX)

  // The line entry; txtprd(5) is the party's credit limit, txtprd(6) the box number.
  voucherkit::LineEntry line_;
  voucherkit::ChargeEntry charges_{ScreenTrnNo};
  InvoiceTotals totals_;
  ChargeSums chargeSums_;
  bool filling_ = false;  // figures being set by the program, not typed
  voucherkit::BasicLineEditor<LineRow> lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
};

// Registers the invoicing screens under their form names.
void registerSaleScreen();
