// The balance sheet frmBalance: the balance-sheet groups with their balances over the report
// period in a "Debit" and a "Credit" column, the net profit or loss of the two sides and both
// side totals with the result added to the smaller side. A click on a group lists its accounts
// in a second grid; "Monthly" and "Quarterly" with "Tabular" ticked show every group's
// movements by month or quarter instead. Print gives the balance sheet in two columns, or,
// with "Annexure Print" ticked, the accounts of each group. The screen opens on 01/01/2000 to
// today, so that its figures are the balances as on today.
#pragma once

#include "books/core/balancesheet.h"
#include "ui/reportscreen.h"

class DataCombo;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmBalance : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmBalance(QWidget* parent = nullptr);
  ~frmBalance() override;

  // The view's mode word: "GROUP", "SELECTIVE" or "DET".
  QString mode() const { return mode_; }
  TrialType type() const { return type_; }
  // The clicked group's id, empty before a click.
  QString clickedGroup() const { return clickedId_; }
  ReportView* accountsGrid() const { return rv1_; }

  // Computes the balance sheet (or the tabular view) and the net result again.
  void BalanceSheetCompute();
  // Lists the accounts of the group `groupId` (named `groupName`) in the lower grid.
  void ShowGroupAccounts(const QString& groupId, const QString& groupName);
  // Shows the ledger or book of an account or a group: the customers' or suppliers' ledger,
  // the cash or bank book, or the general ledger of the group.
  void ShowNextForm(const QString& id);

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void chooseType(TrialType type);
  void chooseMode(const QString& mode);
  void refreshAccounts();
  void showNetResult();
  void updatePrint();
  void setWidthTwips(int twips);
  void printBalanceSheet();
  std::vector<BalanceGroupRow> groupRows() const;

  QString mode_ = QStringLiteral("GROUP");
  TrialType type_ = TrialType::AsOn;
  QString clickedId_, clickedName_;
  double debitSum_ = 0, creditSum_ = 0;
  long long trnno_ = 0;  // the annexure's own rows in the line buffer

  QRadioButton* opt_[3];
  QGroupBox* frame_;
  QCheckBox* tabular_;
  QComboBox* combo_;
  DataCombo* groups_;
  QCheckBox* annexure_;
  ReportView* rv1_;
  QLabel* lblAcname_;
  QLineEdit* text1_;
  QLineEdit* text2_;
  QLabel* lblProfit_;
  QLabel* lblAmt_;
};
