// "Opening Stock (Modvat)": duty-paid goods in stock when the books began, one stack entry
// per entry, listed per product; an entry nothing was issued from may be edited or removed.
#pragma once

#include <QWidget>
#include <QVector>

#include "excise/core/openingstock.h"

class DataCombo;
class DateEdit;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

class frmModvat : public QWidget {
  Q_OBJECT
 public:
  explicit frmModvat(QWidget* parent = nullptr);
  void DcInit();
  void ClearForm();
  double Total_Bal_Qty() const { return excise::TotalBalanceQty(listed_); }
  // The add button: checks, saves, keeps the product for the next entry.
  void addEntry();
  // The remove button: removes the entry being edited.
  void removeEntry();
  void pickRow(int row);
  void newEntry();

 private:
  void buildScreen();
  void FillModvatCombos();
  void ListOpeningStock();
  void recompute(int box);
  excise::OpeningStockEntry entryFromBoxes() const;
  void showEntry(const excise::OpeningStockEntry& e);
  QWidget* fieldOf(excise::OpeningField field) const;
  double num(int box) const;

  long long trnno_ = 0;
  bool editing_ = false;
  long long editingVno_ = 0;
  QVector<excise::OpeningListRow> listed_;

  QToolBar* toolbar_ = nullptr;
  DataCombo* product_ = nullptr;
  DataCombo* packing_ = nullptr;
  DataCombo* supplier_ = nullptr;
  DataCombo* maker_ = nullptr;
  DateEdit* billDate_ = nullptr;
  QLineEdit* box_[22] = {};
  QDateTimeEdit* prep_ = nullptr;
  QDateTimeEdit* removal_ = nullptr;
  QDateTimeEdit* makerPrep_ = nullptr;
  QDateTimeEdit* makerRemoval_ = nullptr;
  QComboBox* detail_ = nullptr;
  QGroupBox* makerFrame_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
};
