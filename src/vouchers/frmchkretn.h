// The cheque return screen "frmChkRetn": the cheques of a customer (a receipt's return) or of a
// supplier (a payment's return) through one bank that came back unpaid, ticked and returned in
// one reversing voucher. The kind comes from GblVType ("RECEIPT" or "PAYMENTS"). What a return
// writes is the store's (vouchers/core/chequereturn.h).
#pragma once

#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <vector>

#include "vouchers/core/chequereturn.h"

class DataCombo;
class DateEdit;
class QLabel;
class QToolBar;
class QTreeWidget;

class frmChkRetn : public QWidget {
  Q_OBJECT
 public:
  // `kind` is GblVType: "RECEIPT" or "PAYMENTS".
  explicit frmChkRetn(const QString& kind, QWidget* parent = nullptr);

  // Starts anew: no account, no bank, no cheques, today's date.
  void SetInvDet();
  void onToolbar(const QString& key);

  QString GblVType;
  QString accid;  // the chosen bank
  int TickCount = 0;
  long long SavedVno = 0;
  bool Dirty = false;

 public slots:
  // Chosen again from the menu while open: the other kind starts anew.
  void reopen(const QVariantMap& members);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void applyKind();
  void fillCombos();
  void accountChosen();
  void listCheques();
  void save();

  QToolBar* toolbar_ = nullptr;
  DataCombo* dbcAccount_ = nullptr;
  DataCombo* dbcBank_ = nullptr;
  DateEdit* dtpDate_ = nullptr;
  QLabel* lblBranch_ = nullptr;
  DataCombo* dbBranch_ = nullptr;
  QTreeWidget* lstCheques_ = nullptr;
  std::vector<ReturnableCheque> cheques_;  // the listed cheques, in list order
  bool filling_ = false;
};

// Registers "frmChkRetn" with the screen registry.
void registerChequeReturnScreen();
