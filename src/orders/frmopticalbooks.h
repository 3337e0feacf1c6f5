// The optical trade's order books: "Order Book" (frmOrderBook), the orders of the period with
// their running number, party and amount, printed on "OrderBook.rpt"; and "Pending Order Book"
// (frmPendingOrders), the order lines per lens power with ordered, dispatched and balance
// quantities, printed on "PendingOrders.rpt", from which one customer's balances are dispatched
// as an "OUTGOING" voucher. Their queries and the dispatch are orders/core/opticalorders.h.
#pragma once

#include <vector>

#include "orders/core/opticalorders.h"
#include "ui/reportscreen.h"

class DataCombo;
class DateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class frmOrderBook : public ReportScreen {
  Q_OBJECT
 public:
  explicit frmOrderBook(QWidget* parent = nullptr);

  void ShowOrderBook();
  void PrintBook();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
};

class frmPendingOrders : public ReportScreen {
  Q_OBJECT
 public:
  explicit frmPendingOrders(QWidget* parent = nullptr);

  void ShowPendingOrders();
  void PrintBook();
  // "Edit Entries for Outgoing": the balances offered for dispatch in the "Edit Stock" frame.
  void EditEntries();
  // "Post Pending Orders": the dispatch posted as an "OUTGOING" voucher.
  void PostEntries();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  QString customer() const;
  // Refuses (with its message) when no customer is chosen or no outgoing number typed.
  bool refused();
  void showDispatchLines();
  void readDispatchQuantities();

  DataCombo* party_ = nullptr;
  QLineEdit* outgoingNo_ = nullptr;
  DateEdit* date_ = nullptr;
  QPushButton* edit_ = nullptr;
  QGroupBox* frame_ = nullptr;
  QTableWidget* dispatchGrid_ = nullptr;
  QPushButton* post_ = nullptr;
  QPushButton* back_ = nullptr;
  std::vector<DispatchLine> lines_;
};
