// The account master "frmAccounts": ledger accounts that are neither customers nor suppliers
// (cash and bank, sales and purchase, tax, income and expense accounts), with the opening
// balance while branches are off. Its mode is written to the program's gMode; the screen
// keeps its own copy, so that another screen setting gMode cannot turn a change of a loaded
// account into a new account.
#pragma once

#include "masters/accountmaster.h"

class DataCombo;
class QGroupBox;
class QRadioButton;

class frmAccounts : public AccountMasterScreen {
  Q_OBJECT
 public:
  explicit frmAccounts(QWidget* parent = nullptr);
  QString entryMode() const override;
  // Binds the group list (no party groups) and the tax-code list (built-in tax accounts).
  void FillAccountCombos();

 protected:
  void fillFields(const Recordset& row) override;
  ColumnValues columnValues() const override;
  void setEntryMode(const QString& mode) override;
  void clearFields() override;
  void afterSave() override;
  void rebindLists() override { FillAccountCombos(); }

 private:
  QWidget* buildFields();
  void groupChanged(const QString& grpid);
  QString category() const;

  DataCombo* dbcGroup_ = nullptr;
  DataCombo* dataTax_ = nullptr;
  QGroupBox* salesPurchase_ = nullptr;
  QRadioButton* optCat_[3] = {};
  bool ro_ = false;  // the built-in mark of the account on the screen
  QString mode_;
};
