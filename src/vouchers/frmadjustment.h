// The bills adjustment screen "frmAdjustment": settles a customer's or supplier's open bills
// afterwards with amounts the party has on account (what a receipt or payment did not allot,
// a journal line in its favour, an opening bill on the other side). The user picks the party,
// ticks an amount, ticks the bills it pays and saves; only settlement rows are written. The
// rules are vouchers/core/billsadjustment.h, the bill list the voucher kit's.
#pragma once

#include <QString>
#include <QWidget>

#include "ui/lookuphost.h"
#include "vouchers/core/billsadjustment.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace voucherkit {
class SettlementList;
}

class frmAdjustment : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  explicit frmAdjustment(QWidget* parent = nullptr);
  ~frmAdjustment() override;

  QWidget* lookupWidget() override { return this; }
  // The account lookup chose the party: its amounts on account and its open bills.
  void HLP() override;
  // Lists the amounts on account of `party` on the side chosen now.
  void FillAmountListView(const QString& party);
  // Writes the settlements of the ticks; clears the screen when they were saved.
  void savevoucher();
  // Empties the boxes and lists and takes a new transaction number.
  void DcInit();

  long long TrnNo = 0;
  const BillsAdjustment& adjustment() const { return adj_; }
  void onToolbar(const QString& key);

 private:
  void buildScreen();
  void showAmounts();
  void showBills();
  void showAdj();
  void amountTicked(QTreeWidgetItem* item);

  QToolBar* toolbar_ = nullptr;
  QPushButton* cmdAcc_ = nullptr;
  QLabel* lblAcc_ = nullptr;
  QRadioButton *optReceipts_ = nullptr, *optPayments_ = nullptr;
  QLineEdit* txtAdj_ = nullptr;
  QTreeWidget* amounts_ = nullptr;
  voucherkit::SettlementList* bills_ = nullptr;

  BillsAdjustment adj_;
  bool filling_ = false;
};

// Registers "frmAdjustment" with the screen registry.
void registerAdjustmentScreens();
