// The delivery note and purchase challan screen "frmChallanEntry": goods sent to a customer
// ("CHALLAN") or received from a supplier ("PURCHAL") before their invoice, keyed line by line
// with quantity and an optional rate; no amounts, no tax, no ledger. The rules are the
// challan entry's (orders/core/challanentry.h); the print is orders/challanprint.h.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "orders/core/challanentry.h"
#include "ui/lookuphost.h"

class DataCombo;
class DateEdit;
class MasterKeys;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

class frmChallanEntry : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  explicit frmChallanEntry(const ChallanKind& kind, QWidget* parent = nullptr);
  ~frmChallanEntry() override;

  QWidget* lookupWidget() override { return this; }
  // The account lookup wrote the party into lblAcc and its address into lblAddr.
  void HLP() override;
  // The product lookup wrote the product into lblProd.
  void PRDHLP() override;

  // The kind the opener set: "CHALLAN" or "PURCHAL".
  QString GblVType;
  // Whether anything changed since the screen was loaded or the challan saved.
  bool Dirty = false;

  ChallanEntry& entry() { return entry_; }
  // Toolbar actions by key: "Insert", "Modify", "Delete", "Save", "Print", "Exit".
  void onToolbar(const QString& key);

 public slots:
  // Opened again from a menu or the voucher list: the other kind starts afresh (after asking,
  // when the challan shown has changed), and a challan chosen for change or deletion is loaded.
  void reopen(const QVariantMap& members);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildHeader();
  QGroupBox* buildLine();
  QWidget* buildOtherInfo();
  void buildGrid();
  void chainKeys();
  void applyOptions();
  void start();

  void NewSlip();
  void FillSlipCombos();
  void LoadSlip();
  void deleteSlip();
  void setMode(const QString& mode);
  bool save(bool print);
  ChallanHeader header() const;
  void refuse(const ChallanRefusal& refusal);

  void ProductPicked();
  void packingChosen();
  void addLine();
  void removeLine();
  void clearLine();
  void pickLine();
  void loadLines();

  QString partyKey() const;
  QString productKey() const;

  ChallanEntry entry_;
  std::vector<ChallanLine> lines_;
  bool editing_ = false;
  long long editRowid_ = 0;
  double reelWeight_ = 1;

  QToolBar* toolbar_ = nullptr;
  MasterKeys* keys_ = nullptr;
  QLineEdit* txtrect_[4] = {};  // 0 qty, 1 rate, 3 challan number
  QLineEdit* txtReel_ = nullptr;
  QLineEdit* txtDesc_ = nullptr;   // txtprd(4)
  QLineEdit* txtDelAt_ = nullptr;  // txtprd(0)
  QLineEdit* txtOtInfo_ = nullptr;
  DataCombo* dbcoSale_ = nullptr;
  DataCombo* dbBranch_ = nullptr;
  DataCombo* dbcPack_ = nullptr;
  DataCombo* dbcTax_ = nullptr;
  DataCombo* dbcsal_ = nullptr;
  DateEdit* dtpiss_ = nullptr;
  QPushButton* cmdCust_ = nullptr;
  QPushButton* cmdProd_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* cmdiss_[2] = {};
  QPushButton* cmdOther_ = nullptr;
  QLabel* lblAcc_ = nullptr;
  QLabel* lblAddr_ = nullptr;
  QLabel* lblProd_ = nullptr;
  QLabel* lblReel_ = nullptr;
  QCheckBox* chkrate_ = nullptr;
  QWidget* branchBox_ = nullptr;
  QWidget* packBox_ = nullptr;
  QWidget* reelBox_ = nullptr;
  QWidget* taxBox_ = nullptr;
  QWidget* frameOther_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QGroupBox* lineBox_ = nullptr;
};
