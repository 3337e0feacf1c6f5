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

// What both books share: the period of the ten days ending today, the toolbar "ALL", "DATE",
// "PRINT", "EXIT" with F3, F4 and F6, and the book's heading.
class OpticalBookScreen : public ReportScreen {
  Q_OBJECT
 protected:
  OpticalBookScreen(const QString& formName, const QString& caption, int widthTwips, const QString& keyList,
                    QWidget* parent);
  // What "ALL" and "DATE" list again, and what "PRINT" prints.
  virtual void showBook() = 0;
  virtual void printBook() = 0;
  void toolPressed(const QString& key, const QString& entry) override;
};

class frmOrderBook : public OpticalBookScreen {
  Q_OBJECT
 public:
  explicit frmOrderBook(QWidget* parent = nullptr);

  void ShowOrderBook();
  void PrintBook();

 protected:
  void showBook() override { ShowOrderBook(); }
  void printBook() override { PrintBook(); }
};

class frmPendingOrders : public OpticalBookScreen {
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
  void showBook() override { ShowPendingOrders(); }
  void printBook() override { PrintBook(); }
  // "ALL" lists every customer's orders.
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
