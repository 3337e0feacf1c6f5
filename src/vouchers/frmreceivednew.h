// The invoice-wise receipt and payment screen "frmReceivedNew": money received against
// invoices, or paid against purchase bills, one bill at a time by its number, several bills
// (also of several parties) into one cash or bank account. The kind comes from Vtyp
// ("RECEIPTM" or "PAYMENTSM"). The bills being keyed, the save and the reload are the store's
// (vouchers/core/invoicereceipt.h); the deletion and the cheque-return lock the party-wise
// store's (moneyvoucher.h).
#pragma once

#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <functional>

#include "vouchers/core/invoicereceipt.h"

class DataCombo;
class DateEdit;
class MasterKeys;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

class frmReceivedNew : public QWidget {
  Q_OBJECT
 public:
  // `vtyp`: "RECEIPTM" or "PAYMENTSM".
  explicit frmReceivedNew(const QString& vtyp, QWidget* parent = nullptr);
  ~frmReceivedNew() override;

  QString Vtyp;
  QString EntryMode;      // "I" new, "M" modify, "D" delete
  long long OpenVno = 0;  // the voucher being modified or deleted
  long long TrnNo = 0;    // the scratch rows of the bills being keyed
  long long SavedVno = 0;
  bool Dirty = false;

  void onToolbar(const QString& key);
  // Starts a new, empty voucher.
  void newVoucher();

 public slots:
  // Chosen again from a menu or the voucher list while open.
  void reopen(const QVariantMap& members);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void applyKind();
  void start();
  void buildScreen();
  QWidget* buildBillEntry();
  void fillBanks();
  void resetBill();
  void findBill();
  void receivedTyped();
  void addBill();
  void pickRow(int row);
  void removeBill();
  void showRows();
  void loadVoucher();
  void deleteVoucher();
  void save();

  QToolBar* toolbar_ = nullptr;
  MasterKeys* keys_ = nullptr;
  DataCombo* dbcBank_ = nullptr;
  DateEdit* dtpDate_ = nullptr;
  QLineEdit* txtInvoice_ = nullptr;
  QPushButton* cmdFind_ = nullptr;
  QLineEdit* txtName_ = nullptr;
  QLabel* lblAddress_ = nullptr;
  QLineEdit *txtBalance_ = nullptr, *txtReceived_ = nullptr, *txtRemarks_ = nullptr;
  QPushButton *cmdInsert_ = nullptr, *cmdDelete_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLabel *lblTotBalance_ = nullptr, *lblTotReceived_ = nullptr;

  InvoiceRow bill_;                // the bill being entered, as found or picked
  std::vector<long long> rowids_;  // the scratch row of each grid row
};

void registerInvoiceReceiptScreens();
