// The collection and payment statements frmcollect: for the report period, the money collected
// from parties ("CUSTOMER") or paid to them ("SUPPLIER") by cash, through the banks, through one
// bank or both, entry by entry or summed per party; printed as "collectentry.rpt" or
// "collectparty.rpt". `AccountType` is given when it opens.
#pragma once

#include <QVariantMap>

#include "receivables/core/collections.h"
#include "ui/reportscreen.h"

class DataCombo;
class QRadioButton;

class frmcollect : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmcollect(const QVariantMap& members = {}, QWidget* parent = nullptr);

  // Lists the statement for the current choices.
  void ShowCollections();
  void PrintReport();

 public slots:
  // Opened again from the other menu entry: the other statement.
  void reopen(const QVariantMap& members);

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void chooseChannel(MoneyChannel channel);
  void setCaption();
  QString heading() const;

  bool payments_ = false;
  bool accountWise_ = false;
  MoneyChannel channel_ = MoneyChannel::CashAndBank;
  QString party_;
  QRadioButton* option_[3];
  DataCombo* bank_;      // dbcrp
  DataCombo* partyBox_;  // dbcboacct
};
