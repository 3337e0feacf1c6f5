// The customer and supplier master "frmcustomer": parties are accounts of the groups
// "BA025" (customers) and "BL023" (suppliers) with what invoicing, receivables and tax
// returns need of them. One screen serves both kinds; its opener tells it which (AccType).
#pragma once

#include <QVariantMap>

#include "masters/accountmaster.h"

class DataCombo;
class QGroupBox;
class QLabel;
class QRadioButton;

class frmcustomer : public AccountMasterScreen {
  Q_OBJECT
 public:
  // `accType`: "BA025" customers, "BL023" suppliers.
  explicit frmcustomer(const QString& accType, QWidget* parent = nullptr);
  QString AccType() const { return accType_; }
  QString entryMode() const override { return entryMode_; }
  bool exciseShown() const;

 public slots:
  // A further opener (Masters > Customers or > Supplier) while the screen is open: the
  // screen turns to the kind asked for.
  void reopen(const QVariantMap& members);

 protected:
  void fillFields(const Recordset& row) override;
  ColumnValues columnValues() const override;
  void setEntryMode(const QString& mode) override { entryMode_ = mode; }
  void clearFields() override;
  void afterSave() override;
  void rebindLists() override;
  bool asksOnLeaving(QWidget* field) const override;

 private:
  QWidget* buildFields();
  QGroupBox* buildExcise();
  void setAccType(const QString& accType);
  void showExcise(bool show);
  bool isSupplier() const;

  QString accType_;
  QString entryMode_ = QStringLiteral("I");
  DataCombo* city_ = nullptr;
  QGroupBox* excise_ = nullptr;
  QRadioButton* option_[2] = {};
  QLabel* interestLabel_ = nullptr;
};
