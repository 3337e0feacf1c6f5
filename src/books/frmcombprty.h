// The party selection of the combined ledger frmcombPrty ("Select  Party"): the user ticks
// customers and suppliers, and Print prints all their lines of the report period as one
// statement with one opening balance, through "AllLedger".
#pragma once

#include <QDialog>

#include "books/core/ledgerprint.h"

class QPushButton;
class QTreeWidget;

class frmcombPrty : public QDialog {
  Q_OBJECT

 public:
  explicit frmcombPrty(QWidget* parent = nullptr);
  // Shows the dialog modally over the statement of account.
  static void showModal(QWidget* parent = nullptr);

  // Lists every customer and supplier by name, none ticked.
  void FillList();
  // The ticked parties in list order and the statement's title.
  CombinedParties BuildPartyCondition() const;
  // Prints the ticked parties' combined ledger; "Select party to print" when none is ticked.
  void print();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QTreeWidget* list_;
  QPushButton* print_;
  QPushButton* exit_;
  bool filled_ = false;
};
