// "Batch Details": the batches of one product that still have a balance, for the line being
// keyed on a pharmacy voucher. The chosen batch goes into the caller's batch label (caption
// and "Tag" the batch number, "Rate" the batch's rate, so that two batches of one number stay
// apart) and the caller's call-back runs; Esc or Back leave both untouched.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

#include "pharmacy/core/batchlist.h"

class QComboBox;
class QLabel;
class QPushButton;

class FrmBatch : public QDialog {
  Q_OBJECT
 public:
  explicit FrmBatch(QWidget* parent = nullptr);

  // Set by the caller before it shows the dialog.
  QPointer<QLabel> lblBatch;              // the caller's batch label
  std::function<void()> batchDetails;     // the caller fills its line from the chosen batch
  QString Prodid;
  long long OldVno = 0;                   // the voucher being modified; not used by the list

  // Lists the product's batches afresh (runs each time the dialog is shown).
  void refresh();
  // Takes the current entry as the choice.
  void choose();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QComboBox* list_;
  std::vector<BatchChoice> choices_;
};
