// The print-all dialog frmAllReports ("All Reports"): the user prints a party report for the
// party on the calling screen ("Selective"), for every party ("All"), or for a range of names
// ("Alphabetical", between the texts of the two name boxes). The kind of run comes from
// gRepKind; what is printed is the calling screen's, through PartyReportHost (partyreports.h).
#pragma once

#include <QDialog>

#include "ui/core/partyreports.h"

class DataCombo;
class QPushButton;
class QRadioButton;

class frmAllReports : public QDialog {
  Q_OBJECT

 public:
  explicit frmAllReports(PartyReportHost& host, QWidget* parent = nullptr);
  // Shows the dialog modally for the kind in gRepKind; it prints through `host` on OK.
  static void showModal(PartyReportHost& host, QWidget* parent = nullptr);

  // Captions the dialog and fills both name boxes for gRepKind.
  void FillDataCombo();
  // An option chosen (0 "Selective", 1 "All", 2 "Alphabetical"): the name boxes are enabled
  // only for a range; their texts stay ("A" and "Z" as the dialog opens).
  void opt_Click(int index);
  // What the user has chosen so far.
  PartyChoice choice() const;

 private:
  void ok();

  PartyReportHost& host_;
  QRadioButton* opt_[3];
  DataCombo* names_[2];
  QPushButton* command_[2];
};
