// The receivable and payable statement frmReceivablenew: one party at a time, its open bills
// as on the report date with what was settled against each, its ledger balance and the part of
// it no open bill matches (the unadjusted receipt or payment). It prints the statement or a
// payment-reminder letter of the party on screen, or of many parties through the print-all
// dialog.
#pragma once

#include "receivables/partyscreen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

class frmReceivablenew : public PartyScreen {
  Q_OBJECT

 public:
  explicit frmReceivablenew(const QVariantMap& members = {}, QWidget* parent = nullptr);

  // The statement of the party on screen.
  void ShowStatement();
  // The statement or letter of the party on screen.
  void PrintReport();
  // The statements or letters of many parties.
  void AllReceivable(const PartyChoice& choice);
  void PrintParties(const PartyChoice& choice) override;

  double unadjusted() const { return labels_.unadjustedShown ? labels_.unadjusted : 0; }
  // The template of the one-party print with the options as they stand.
  QString statementTemplate() const;

 protected:
  void applyMode() override;
  void showParty() override { ShowStatement(); }
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void chooseReminder(int position);
  void print();

  StatementLabels labels_;
  QString header_, footer_;  // the reminder texts
  QLabel* lblUnadj_;
  QLabel* lblBal_;
  QGroupBox* options_;
  QCheckBox* chkDue_;
  QCheckBox* chkReminder_;
  QCheckBox* chkInterest_;
  QComboBox* cboReminder_;
};
