// The pharmacy trade's customer and supplier master "frmcustomerPHARMA": the party's row in
// accmst (no opening balance: it posts nothing to the ledger) and, for customers, its discount
// terms per manufacturing company and per product, which the pharmacy vouchers propose on a
// line. One screen serves both kinds; its opener tells it which (AccType "BA025" or "BL023").
#pragma once

#include <QVariantMap>

#include "masters/accountmaster.h"
#include "masters/core/ratelines.h"

class DataCombo;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// One discount tab: a company or product list, the discount and excise-flag boxes, add and
// delete buttons, and the lines in memory with the one picked for change.
struct DiscountTab {
  QString caption;  // "Company" or "Product " (the message when none is chosen)
  DataCombo* list = nullptr;
  QLineEdit* discount = nullptr;
  QLineEdit* excise = nullptr;
  QPushButton* add = nullptr;
  QPushButton* remove = nullptr;
  QTableWidget* grid = nullptr;
  RateLines lines;
  int editing = -1;  // the picked line, -1 for none
};

class frmcustomerPHARMA : public AccountMasterScreen {
  Q_OBJECT
 public:
  explicit frmcustomerPHARMA(const QString& accType, QWidget* parent = nullptr);
  QString AccType() const { return accType_; }
  QString entryMode() const override { return entryMode_; }
  // The company-wise (0) and product-wise (1) discount lines on the screen.
  const RateLines& discounts(int tab) const { return tabs_[tab].lines; }
  // The discount tabs' buttons: adds (or changes the picked line), deletes the picked line.
  void addDiscount(int tab);
  void deleteDiscount(int tab);

 public slots:
  // Opened again from the other menu entry: the screen turns to that kind.
  void reopen(const QVariantMap& members);

 protected:
  void fillFields(const Recordset& row) override;
  ColumnValues columnValues() const override;
  void setEntryMode(const QString& mode) override { entryMode_ = mode; }
  void clearFields() override;
  void rebindLists() override;
  void loadOwnRows(const QString& key) override;
  void writeOwnRows(const QString& key) override;
  void deleteOwnRows(const QString& key) override;

 private:
  QWidget* buildFields();
  QWidget* buildDiscountTab(int tab, const QString& listName);
  void setAccType(const QString& accType);
  bool isSupplier() const;
  void showDiscounts(int tab);
  void pickDiscount(int tab);
  void clearDiscountEntry(int tab);

  QString accType_;
  QString entryMode_ = QStringLiteral("I");
  QTabWidget* sheets_ = nullptr;
  DataCombo* city_ = nullptr;
  DiscountTab tabs_[2];
};
