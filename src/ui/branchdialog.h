// The branch dialog every report screen opens from its "Branch" button: the user ticks the
// branches a report includes; closing turns the ticks into the shared branch condition
// gBrCond (appended to report queries) and the list gBrList the ticks come back from.
#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

class frmBrnOpt : public QDialog {
  Q_OBJECT

 public:
  explicit frmBrnOpt(QWidget* parent = nullptr);
  // Shows the dialog modally; when it returns gBrCond and gBrList hold the choice.
  static void showModal(QWidget* parent = nullptr);

  // Lists the branches by name, ticking those whose id is in gBrList.
  void FillList();

 protected:
  void showEvent(QShowEvent* event) override;
  // The dialog closes only through its go button, which stores the choice.
  void reject() override {}

 private:
  void selectAll();
  void go();
  QTreeWidget* list_;
  QPushButton* selectAll_;
  QPushButton* go_;
  QPushButton* hiddenOk_;
};

// The branch condition for a list of branch ids: "(masvoucher.brid = 'B1' or ...)", or ""
// for none (all branches). An apostrophe inside an id is doubled, so an id stays one value.
QString BranchCondition(const QStringList& ids);
