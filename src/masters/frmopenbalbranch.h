// The branch-wise opening balances of one account, "frmOpenBalBranch": one row per branch
// with its debit or credit balance, kept as this dialog's scratch rows until Save replaces
// the account's opening vouchers, one per row.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "masters/core/openingbalance.h"

class DataCombo;
class QComboBox;
class QLineEdit;
class QTableWidget;
class QToolBar;

class frmOpenBalBranch : public QDialog {
  Q_OBJECT
 public:
  explicit frmOpenBalBranch(QWidget* parent = nullptr);
  ~frmOpenBalBranch() override;

  // The account whose balances the dialog shows; its stored rows are loaded.
  void setAccount(const QString& accid);
  QString Account() const { return account_; }
  long long screenTrnNo() const { return rows_.trnno(); }

  // The dialog's rows in their order.
  std::vector<BranchOpening> rows() const;
  // cmdrect(0): adds the branch's row, or changes the picked one; false when refused.
  bool addOrChangeRow();
  // cmdrect(1): removes the picked row.
  void removeRow();
  // Toolbar "Save": replaces the account's opening vouchers and closes; a save that rolled
  // back keeps the dialog open with its rows.
  bool save();
  void pickRow(int row);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildDialog();
  void refreshGrid();
  void toolbarButton(const QString& key);

  QString account_;
  BranchOpeningScratch rows_;
  bool lineEditing_ = false;
  long long lineBookmark_ = 0;  // the picked row's srno
  bool filling_ = false;
  std::vector<long long> gridRows_;  // srno of each grid line
  QToolBar* toolbar_ = nullptr;
  DataCombo* accounts_ = nullptr;
  DataCombo* branches_ = nullptr;
  QLineEdit* amount_ = nullptr;
  QComboBox* side_ = nullptr;
  QTableWidget* grid_ = nullptr;
};
