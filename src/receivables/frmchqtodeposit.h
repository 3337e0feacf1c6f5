// The "Cheques To Deposit" screen, frmchqtodeposit: the cheques received into one bank between
// two dates, all ticked; the user unticks those not to be paid in and prints the ticked ones as
// a deposit list ("ChqToDeposit.rpt"). Nothing is stored in the vouchers.
#pragma once

#include <QVariantMap>

#include "ui/reportscreen.h"

class QComboBox;
class QLineEdit;
class QTreeWidget;
class DateEdit;

class frmchqtodeposit : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmchqtodeposit(const QVariantMap& members = {}, QWidget* parent = nullptr);

  void ShowChequesToDeposit();
  void Print();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void tickAll(bool on);

  QComboBox* bank_ = nullptr;  // dbcbobank
  DateEdit* dates_[2] = {};    // dtpbdt(0), dtpbdt(1)
  QTreeWidget* list_ = nullptr;  // lviewbk
  QLineEdit* total_ = nullptr;   // txtTotal
  bool changed_ = false;
  bool filling_ = false;
};
