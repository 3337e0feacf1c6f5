// The age analysis frmrecAgeNew: one party at a time, each open bill as on the report date
// with its balance in one of five age columns bounded by four periods the user may change.
// Bills not yet a day old are in no column and shown green. It prints the party on screen, or
// many parties through the print-all dialog. Amounts on account, settled against no bill, do
// not appear.
#pragma once

#include <QStringList>

#include "receivables/partyscreen.h"

class QCheckBox;
class QLineEdit;

class frmrecAgeNew : public PartyScreen {
  Q_OBJECT

 public:
  explicit frmrecAgeNew(const QVariantMap& members = {}, QWidget* parent = nullptr);
  ~frmrecAgeNew() override;

  // The age analysis of the party on screen.
  void BalCalc();
  // Writes the bucket captions into the grid's column titles.
  void SetGrid();
  void PrintReport();
  void AllPrintReport(const PartyChoice& choice);
  void PrintParties(const PartyChoice& choice) override;
  QStringList captions() const { return captions_; }

 protected:
  void applyMode() override;
  void showParty() override { BalCalc(); }
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  bool readPeriods();
  void setCaption();

  long long trnno_ = 0;  // the screen's own working rows
  AgeingPeriods periods_ = kDefaultPeriods;
  QStringList captions_;
  QLineEdit* period_[4];
  QCheckBox* chkDue_;
  QCheckBox* chkBank_;
  QCheckBox* chkAdjust_;
};
