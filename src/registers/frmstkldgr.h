// The stock ledger frmStkLdgr: the movements of one product over the report period, with its
// opening row, a running balance and its closing stock; stepped through the products in name
// order (Previous, Next) or picked with the product lookup, narrowed to one packing, the second
// unit, excise or other bills, the chosen branches and, in the optical trade, one lens power.
// Print prints the ledger on show ("Selective") or the ledgers of every product with stock or
// movements ("All").
#pragma once

#include "data/recordset.h"
#include "registers/core/stockledger.h"
#include "ui/lookuphost.h"
#include "ui/reportscreen.h"

class DataCombo;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class UnitFrame;

class frmStkLdgr : public ReportScreen, public LookupHost {
  Q_OBJECT

 public:
  explicit frmStkLdgr(QWidget* parent = nullptr);

  QWidget* lookupWidget() override { return this; }
  // The product lookup wrote a product into the product label: take it, then move on.
  void PRDHLP() override;

  QString product() const { return prodid_; }
  // Builds the ledger of the current product as narrowed.
  void ShowLedger();
  // Moves to the neighbouring product of the list (-1 previous, +1 next).
  void step(int direction);

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void takeProduct();
  StockLedgerChoice choice() const;
  void showPharmaLedger(const StockLedgerChoice& c);
  void printShown();
  void printAll();
  void chooseLensPower();
  void takeLensPower(int row, bool andClose);
  void clearLensPower();

  Recordset products_;  // prodid, product, by name
  int current_ = -1;
  QString prodid_;
  QString sphereId_, cylinderId_, sphereName_, cylinderName_;

  QLabel* lblProd_;
  QPushButton* cmdProd_;
  QLabel* packingLabel_;
  DataCombo* packing_;
  QLabel* exciseLabel_;
  QComboBox* excise_;
  UnitFrame* unit_;
  QPushButton* cmdLens_;
  QPushButton* cmdAll_;
  QLabel* balance_;
  QGroupBox* lensFrame_;
  QTableWidget* lensList_;
  std::vector<LensPower> lensPowers_;
};
