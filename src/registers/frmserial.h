// Serial-wise enquiry frmSerial: the documents whose stock lines carry a serial number (or
// every stock line of one customer or supplier), with date, document number and type, party,
// product and serial, printed through "SerialRep".
//
// The enquiry covers every date and branch until the user chooses a period ("Date") or
// branches ("Branch") on this screen; from then on it keeps to that choice.
#pragma once

#include "ui/reportscreen.h"

class DataCombo;
class QLineEdit;
class QPushButton;

class frmSerial : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmSerial(QWidget* parent = nullptr);

  // Runs the enquiry and shows what it found (the grid stays hidden when nothing was found).
  void ShowSerial();
  // Prints what is shown, under the serial number in the box at the time.
  void PrintReport();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  QLineEdit* serial_;
  DataCombo* party_;
  QPushButton* ok_;
  bool periodChosen_ = false;
  bool branchChosen_ = false;
};
