// The order screen "frmOrder": a sales order ("ORDER") or a purchase order ("PORDER") keyed
// line by line with quantity, rate, discount and a remark; it moves no stock and posts nothing.
// The rules are the order entry's (orders/core/orderentry.h).
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "orders/core/orderentry.h"
#include "ui/lookuphost.h"

class DataCombo;
class DateEdit;
class MasterKeys;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

class frmOrder : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  explicit frmOrder(const OrderKind& kind, QWidget* parent = nullptr);
  ~frmOrder() override;

  QWidget* lookupWidget() override { return this; }
  // The account lookup wrote the party into lblAcc: its address follows.
  void HLP() override;
  // The product lookup wrote the product into lblProd: its rate follows.
  void PRDHLP() override;

  // The kind the opener set: "ORDER" or "PORDER".
  QString TYP;
  // Whether anything changed since the screen was loaded or the order saved.
  bool Dirty = false;

  OrderEntry& entry() { return entry_; }
  // Toolbar actions by key: "Insert", "Modify", "Delete", "Save", "Print", "Exit".
  void onToolbar(const QString& key);

 public slots:
  // Opened again from a menu or the voucher list: the other kind starts afresh (after asking,
  // when the order shown has changed), and an order chosen for change or deletion is loaded.
  void reopen(const QVariantMap& members);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildHeader();
  QWidget* buildLine();
  QWidget* buildTotals();
  QWidget* buildBillOfMaterials();
  // "Get Order Details" (PEVO purchase orders): the lines from a finished product's components.
  void showBillOfMaterials();
  void FillProductList();
  void leaveBillOfMaterials();
  void start();
  void setMode(const QString& mode);
  void ResetEntry();
  void LoadEntry();
  void deleteOrder();
  bool save(bool print);
  OrderHeader header() const;
  void refuse(const OrderRefusal& refusal);
  void PartyPicked();
  void lineAmount();
  void addLine();
  void removeLine();
  void clearLine();
  void pickLine();
  void EntryTotals();
  QString partyKey() const;
  QString productKey() const;

  OrderEntry entry_;
  std::vector<OrderLine> lines_;
  long long editRowid_ = 0;

  QToolBar* toolbar_ = nullptr;
  MasterKeys* keys_ = nullptr;
  QLineEdit* txtOrdNo_ = nullptr;   // the running number
  QLineEdit* txtBillNo_ = nullptr;  // the order number: always the running number
  QLineEdit* txtAdr_[3] = {};
  QLineEdit* txtQty_ = nullptr;
  QLineEdit* txtRate_ = nullptr;
  QLineEdit* txtDisc_ = nullptr;
  QLineEdit* txtTotal_ = nullptr;
  QLineEdit* txtRemarks_ = nullptr;
  QLineEdit* txtBox_ = nullptr;
  QLineEdit* txtAmount_ = nullptr;
  QLineEdit* txtOChrg_ = nullptr;
  QLineEdit* txtNet_ = nullptr;
  DateEdit* dtp_ = nullptr;
  QPushButton* cmdCust_ = nullptr;
  QPushButton* cmdProd_ = nullptr;
  QPushButton* cmdIns_ = nullptr;
  QPushButton* cmdDel_ = nullptr;
  QPushButton* cmdDetails_ = nullptr;
  QLabel* lblAcc_ = nullptr;
  QLabel* lblProd_ = nullptr;
  QWidget* boxHolder_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* cmdGetOrders_ = nullptr;
  QWidget* bomFrame_ = nullptr;
  DataCombo* dbcFinished_ = nullptr;
  QLineEdit* txtProdQty_ = nullptr;
  QTableWidget* bomGrid_ = nullptr;
};
