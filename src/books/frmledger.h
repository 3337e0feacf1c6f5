// The statement of account frmledger: the ledger of one account at a time for the report
// period (an opening row when the account has an opening balance, its lines with a running
// balance, the totals and the closing balance) or, with "Sum" down, its month-by-month sums.
// One screen serves the general ledger ("GL"), the customers' ("CL") and the suppliers' ("SP"),
// chosen by RepType as it opens. The user walks through the kind's accounts with Previous and
// Next, or picks any account through the account picker; Print prints the picked account's
// statement, or, without a pick, offers the print-all dialog (one statement, every statement
// of the kind, or a range of names); "Combine Ledger" prints several parties as one statement.
//
// Another screen opens the statement of one account with ShowStatementOf, or sets the members
// below through the screen registry ({"RepType", "GL"}, {"gfrmprvs", ...}); a drill-down that
// names an account ({"gAccid", ...}, the trial balance's) shows that account's statement in
// the ledger it belongs to, and one that names its period ({"gStartdate", date}, {"gEnddate",
// date}) shows that period instead of the ten days up to today.
#pragma once

#include <QVariantMap>
#include <vector>

#include "books/core/ledgerstatement.h"
#include "ui/core/partyreports.h"
#include "ui/lookuphost.h"
#include "ui/reportscreen.h"

class QCheckBox;
class QLabel;
class QPushButton;

class frmledger : public ReportScreen, public LookupHost, public PartyReportHost {
  Q_OBJECT

 public:
  explicit frmledger(const QVariantMap& members = {}, QWidget* parent = nullptr);

  // What the opener hands the screen: the ledger kind, and the members a drill-down sets (the
  // calling screen's name, its group or view, the account, the group code, the currency). The
  // screen keeps them; the accounts it lists follow the kind alone.
  QString RepType;
  QString gfrmprvs, gGroup, gAccid, pGrpcode, gCurrency;

  // The account on show ("" when the kind has none) and whether it was picked (Previous and
  // Next are then off until All).
  QString currentAccount() const { return accid_; }
  bool accountPicked() const { return picked_; }
  // Shows the statement of any account, as a pick through the account picker does.
  void ShowAccount(const QString& accid);

  // The kind's print-all run (gRepKind) and its account lists.
  void SetDATA();
  // The statement of the account on show (the grid is hidden when it has neither lines nor an
  // opening balance); true when it shows rows.
  bool Acc_Status();
  // Its monthly sums; true when it shows rows.
  bool MonthlySummary();
  // Prints the statement of the account on show through "ledger".
  void SetLDGRprint();
  // Prints every statement of the kind through "AllLedger", or those within the choice's names.
  void AllLedgerReport(const PartyChoice& choice);
  // Opens the party selection of the combined ledger.
  void SetCrie();

  // The account picker's answer (lblAcc).
  QWidget* lookupWidget() override { return this; }
  void HLP() override;
  // The print-all dialog's choice.
  void PrintParties(const PartyChoice& choice) override;

 public slots:
  // The screen is opened again (its single instance) by another opener.
  void reopen(const QVariantMap& members);

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  // Takes the members; true when they named a period, which is then the report period.
  bool takeMembers(const QVariantMap& members);
  // Shows the account the opener named in gAccid, as a pick does.
  void showMemberAccount(const QVariantMap& members);
  // Captions the screen for RepType, sets the print-all kind and the toolbar, then lists the
  // kind's accounts and shows the first.
  void prepareKind();
  void loadList();
  void showAccount(const QString& accid, const QString& name);
  void showCurrentView();
  void move(int step);
  void summaryPressed();
  void ShowVoucherItems();
  void LedgerUpdateParty();
  void print();

  LedgerKindRules kind_;
  bool hasAccounts_ = false;
  std::vector<LedgerAccount> accounts_;
  int index_ = 0;
  QString accid_, name_;
  bool picked_ = false;

  QLabel* lblAccount_;   // the account on show; its "Tag" is the list index
  QLabel* lblAcc_;       // written by the account picker
  QLabel* label3_;       // the closing balance
  QPushButton* cmdCust_;
  QCheckBox* check1_;    // "Combine Ledger"
  QCheckBox* chkDetails_;
  QCheckBox* chkUpdate_;
  QCheckBox* chkMonthly_;  // hidden: mirrors "Sum"
  ReportView* productView_;
};

// Opens the statement of account on one account (the screen's single instance, shown): the
// customers' ledger for a customer, the suppliers' for a supplier, the general ledger for any
// other account. Returns the screen; nullptr for an account that does not exist.
frmledger* ShowStatementOf(const QString& accid);
