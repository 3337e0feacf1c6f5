// What the receivable and payable screens share: one party at a time out of the mode's group
// ("AR" customers, "AP" suppliers), moved through with Previous and Next or picked with the
// account lookup, and printed for that party or many through the print-all dialog.
//
// A screen derives from PartyScreen, lays out its controls and implements showParty (show the
// party on screen) and the prints. Opening the screen again from the other menu rebuilds its
// captions, list and columns for the new mode (setMode).
#pragma once

#include <QString>
#include <QVariantMap>
#include <vector>

#include "receivables/core/receivables.h"
#include "ui/core/partyreports.h"
#include "ui/lookuphost.h"
#include "ui/reportscreen.h"

class QLabel;
class QPushButton;

class PartyScreen : public ReportScreen, public LookupHost, public PartyReportHost {
  Q_OBJECT

 public:
  const ReceivableMode& mode() const { return mode_; }
  // The party on screen: the picked one when there is one, else the list's current party.
  QString partyId() const;
  QString partyName() const;
  bool hasParties() const { return !parties_.empty(); }

  QWidget* lookupWidget() override { return this; }
  void HLP() override;
  bool printsSuppliers() const override { return mode_.payable; }

 public slots:
  // The screen opened again from a menu: a new mode word rebuilds it.
  void reopen(const QVariantMap& members);

 protected:
  PartyScreen(const QString& formName, const QVariantMap& members, QWidget* parent);

  // The mode changed (and at opening): captions and columns of the new mode.
  virtual void applyMode() = 0;
  // Shows the party on screen (partyId()).
  virtual void showParty() = 0;

  // The statements' common frame: size and place, the month-back period, the toolbar with its
  // F2 (date) and F3 (print) keys, and the party row (label, name, Party button) at the top.
  void setUpStatement();
  void setMode(const QString& vtyp);
  // Reads the mode's parties (with an extra condition on the account id when not empty) and
  // shows the first; false when there is none.
  bool loadParties(const QString& onlyAccid = {});
  // Previous (-1) or Next (+1).
  void move(int step);
  void clearPicked();
  QPushButton* partyButton() const { return cmdParty_; }
  QLabel* partyCaption() const { return lblcap_; }
  QLabel* partyLabel() const { return lblParty_; }
  // The name shown with every "&" doubled so that it shows literally.
  void showPartyName();

 private:
  ReceivableMode mode_;
  std::vector<std::pair<QString, QString>> parties_;  // accid, name, by name
  int current_ = -1;
  QString pickedId_, pickedName_;
  QLabel* lblAcc_;
  QLabel* lblParty_;
  QLabel* lblcap_;
  QPushButton* cmdParty_;
};
