// Party-wise product rates: for one party at a time, the products (in edition MARROT rate
// groups, in edition BRISEL makes) with the party's own selling rate and discount percent
// (dismst). The default rate of a sales line for the party comes from here.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "masters/core/ratestore.h"
#include "ui/lookuphost.h"

class DataCombo;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

// The party-wise rate screen ("frmproductwiseRate").
class PartyRatesScreen : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  explicit PartyRatesScreen(QWidget* parent = nullptr);
  QWidget* lookupWidget() override { return this; }
  void HLP() override;
  void PRDHLP() override;

  const RateLines& lines() const { return lines_; }
  // The toolbar buttons by key: "Insert", "Save", "Exit".
  void toolbarButton(const QString& key);
  void addOrChange();
  void removeSelected();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildScreen();
  void clearScreen();
  void showLines();
  void onGridSelection();
  void onKeyListChosen();
  void save();

  RateLines lines_;
  int editing_ = -1;  // the line being changed
  QToolBar* toolbar_ = nullptr;
  QLabel* lblAcc_ = nullptr;
  QLabel* lblProd_ = nullptr;
  QPushButton* cmdCust_ = nullptr;
  QPushButton* cmdProd_ = nullptr;
  DataCombo* keyList_ = nullptr;  // makes (BRISEL) or rate groups (MARROT) instead of products
  QLineEdit* rate_ = nullptr;
  QLineEdit* discount_ = nullptr;
  QPushButton* remove_ = nullptr;
  QTableWidget* grid_ = nullptr;
};
