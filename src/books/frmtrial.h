// The trial balance frmtrial: the ledger balances of the company as on a date, a row per
// account group ("Group wise"), per account ("Detailed") or per account of one chosen group
// ("Selective"), each balance in a "Debit" or a "Credit" column with both totals under the
// grid. The balances are taken as on the end of the report period (As On), or as on the last
// day of a chosen month (Monthly) or calendar quarter (Quarterly). The screen opens on the
// company's financial year, group-wise.
//
// With Monthly or Quarterly and "Tabular" ticked, each view shows a table instead: the net
// movement of each row in each of the twelve months from the period's start (which moves the
// period's end to a year from its start), or in each calendar quarter of every year up to the
// end, credits marked "Cr". The tables are not printed.
//
// Print lists the view shown ("trialbalance": group-wise and selective; "trial": detailed,
// under each group). A double-click (or Enter) on a row opens the statement of the account,
// or, group-wise, the selective view of the group.
#pragma once

#include "books/core/trialbalance.h"
#include "ui/reportscreen.h"

class DataCombo;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

class frmtrial : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmtrial(QWidget* parent = nullptr);

  TrialView view() const { return view_; }
  TrialType type() const { return type_; }
  // Whether Monthly and Quarterly show their tables of movements ("Tabular").
  bool tabular() const;
  // The date the balances shown are taken on.
  QDate asOnDate() const;

  // Lists the current view again (the selective view only once a group is chosen).
  void ShowTrial();
  // Drills down from a row: a group (group-wise) opens its selective view, an account the
  // statement of that account.
  void ShowNextForm(const QString& id);

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void chooseView(TrialView view);
  void chooseType(TrialType type);
  void printTrial();
  // The table of movements by month or quarter, credits marked "Cr".
  void showTable(const QString& group);
  void chooseTabular();
  void openStatement(const QString& accid);

  TrialView view_ = TrialView::Group;
  TrialType type_ = TrialType::AsOn;
  QRadioButton* opt_[3];
  QGroupBox* frame_;
  QComboBox* combo_;
  QCheckBox* check_;
  DataCombo* groups_;
};
