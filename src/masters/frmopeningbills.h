// Bills still unpaid when the books were taken over, entered party by party so that receipts
// and payments can be settled against them. Each bill is saved as its own "OP.BILL" voucher
// with two opening ledger lines against "OPB001"; a bill that receipts or notes have settled
// keeps those settlements across saves and can no longer be changed or removed.
#pragma once

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTableWidget>
#include <QToolBar>
#include <QWidget>
#include <vector>

#include "masters/core/openingbills.h"
#include "masters/openingscreens.h"

class DataCombo;
class DateEdit;

// The opening outstanding bills screen ("Frmobf").
class OpeningBillsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit OpeningBillsScreen(QWidget* parent = nullptr);
  const OpeningBills& bills() const { return bills_; }
  bool dirty() const { return dirty_; }
  void insertIntoList();
  void deleteFromList();
  void save();
  void exitScreen();

 private:
  void buildScreen();
  void fillBillParties();
  void onPartyChosen(const QString& party);
  void showPartyBills();
  void showLines();
  void onGridSelection();
  bool validateBillLine();
  void emptyLineBoxes();

  OpeningBills bills_;
  std::vector<OpeningBillLine> shown_;
  QString party_;
  bool dirty_ = false;
  bool lineEditing_ = false;
  long long editingRow_ = 0;

  QToolBar* toolbar_ = nullptr;
  QRadioButton* sales_ = nullptr;
  QRadioButton* purchase_ = nullptr;
  QLabel* partyLabel_ = nullptr;
  DataCombo* partyList_ = nullptr;
  QLineEdit* billNo_ = nullptr;
  DateEdit* date_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QWidget* gridFrame_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* insert_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLineEdit* total_ = nullptr;
};
