// The vendors of each product: the suppliers it is bought from with each one's rate
// (Product_Details). The quotation screen takes a product's first vendor rate as the
// default rate of a quotation line.
#pragma once

#include <QString>
#include <QWidget>

#include "masters/core/ratestore.h"

class DataCombo;
class QLineEdit;
class QTableWidget;
class QToolBar;

// The vendor screen ("frmVendors").
class VendorsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit VendorsScreen(QWidget* parent = nullptr);
  const RateLines& lines() const { return lines_; }
  // The toolbar buttons by key: "Save", "Help", "Exit".
  void toolbarButton(const QString& key);
  void productChosen();
  void addOrChange();
  void removeSelected();

 private:
  void buildScreen();
  void fillLists();
  void showLines();
  void onGridSelection();
  void save();

  RateLines lines_;
  QToolBar* toolbar_ = nullptr;
  DataCombo* product_ = nullptr;
  DataCombo* vendor_ = nullptr;
  QLineEdit* rate_ = nullptr;
  QTableWidget* grid_ = nullptr;
};
