// The mailing labels screen frmMailRep ("Mailing Labels"): the accounts of the chart with their
// addresses and phones, narrowed by party, by a part of the name or by city; the accounts ticked
// print as a mailing list ("MailListing.rpt") or as labels in two or three columns
// ("MailListing2col.rpt", "MailListing3col.rpt").
#pragma once

#include <QVariantMap>

#include "receivables/core/mailing.h"
#include "ui/reportscreen.h"

class DataCombo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

class frmMailRep : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmMailRep(const QVariantMap& members = {}, QWidget* parent = nullptr);

  // Fills the list from the conditions set.
  void ShowMailParties();
  // Binds the party and city boxes.
  void FillMailCombos();
  // The ticked accounts into TempRc, in list order.
  void FillMailTemp();
  // Prints by the Print menu's key: "PS", "PA", "P2C" or "P3C".
  void PrintReport(const QString& key);
  int tickedCount() const;

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  bool event(QEvent* event) override;

 private:
  void showAll();

  QString party_;   // the party condition
  QString search_;  // the search condition
  bool selectAll_ = true;
  bool filling_ = false;
  DataCombo* partyBox_;
  QLineEdit* searchBox_;
  DataCombo* city_;
  QCheckBox* withContact_;
  QTreeWidget* list_;
  QLabel* caption_;
};
