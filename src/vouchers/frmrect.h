// The party-wise receipt and payment screen "frmrect": money received from, or paid to, one or
// more accounts through cash or one bank, each customer's or supplier's line settling the open
// bills the user ticks. The kind comes from GblVType ("RECEIPT" or "PAYMENTS") when the screen
// loads. The lines being keyed, the save, the reload and the deletion are the store's
// (vouchers/core/moneyvoucher.h), the posting table moneyposting.h, the bill list the
// settlement service's (data/settlements.h), the print moneyprint.h.
#pragma once

#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <functional>

#include "data/settlements.h"
#include "ui/lookuphost.h"
#include "vouchers/moneyprint.h"

class DataCombo;
class DateEdit;
class MasterKeys;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolBar;

namespace voucherkit {
class SettlementList;
}

class frmrect : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  // `kind` is GblVType: "RECEIPT" or "PAYMENTS".
  explicit frmrect(const QString& kind, QWidget* parent = nullptr);
  ~frmrect() override;

  QWidget* lookupWidget() override { return this; }
  // The account lookup chose an account: the checks, then its open bills.
  void HLP() override;
  // Starts a new, empty voucher.
  void SetInvDet();

  QString GblVType;
  QString EntryMode;     // "I" new, "M" modify, "D" delete
  long long OpenVno = 0;  // the voucher being modified or deleted
  long long TrnNo = 0;    // the scratch rows of the lines being keyed
  long long SavedVno = 0;
  QString CashOrBank;
  bool Dirty = false;

  const BillSettlement& settlement() const { return settle_; }
  void onToolbar(const QString& key);

 public slots:
  // Chosen again from a menu or the voucher list while open: the other kind starts afresh
  // (after asking, when the voucher shown has changed), and a voucher chosen for change or
  // deletion is loaded.
  void reopen(const QVariantMap& members);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void applyKind();
  void start();
  void buildScreen();
  QWidget* buildTop();
  QWidget* buildLineEntry();
  QWidget* buildBottom();
  void fillCombos();
  void chooseCash();
  void chooseBank();
  void bankChosen();
  // Left or Esc in the bank box that go back to Cash (true: the key was used).
  bool leavesBankBox(int key);

  void amountTyped();
  void showFree();
  void listBillsOf(const QString& accid);
  void clearAccount();
  void addLine();
  void editLine(int row);
  void removeLine();
  void afterLineChange();
  void showLines();

  void loadVoucher();
  void deleteVoucher();
  bool checksPass();
  void save(bool print, MoneyPrintKind kind = MoneyPrintKind::Voucher);

  QToolBar* toolbar_ = nullptr;
  QAction* receiptEntry_ = nullptr;
  MasterKeys* keys_ = nullptr;
  QRadioButton *optCash_ = nullptr, *optBank_ = nullptr;
  QLabel* lblBank_ = nullptr;
  DataCombo* dbcBank_ = nullptr;
  DateEdit* dtpDate_ = nullptr;
  QPushButton* cmdAcc_ = nullptr;
  QLabel* lblAcc_ = nullptr;
  QLineEdit* txtAmount_ = nullptr;
  DataCombo* dbcNarr_ = nullptr;
  QLineEdit* txtNarr_ = nullptr;
  QLineEdit* txtChq_ = nullptr;
  QPushButton *cmdAdd_ = nullptr, *cmdRemove_ = nullptr;
  voucherkit::SettlementList* bills_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLineEdit *txtAdj_ = nullptr, *txtTotal_ = nullptr;
  QLabel* lblBranch_ = nullptr;
  DataCombo* dbBranch_ = nullptr;

  BillSettlement settle_;
  std::vector<long long> rowids_;  // the scratch row of each grid row
  long long editedRowid_ = 0;      // the line being edited, 0 for a new one
  QString editedSlcode_;
  bool filling_ = false;
};

// Registers "frmrect" with the screen registry.
void registerMoneyVoucherScreens();
