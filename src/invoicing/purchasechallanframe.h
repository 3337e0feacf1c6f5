// The frame "Challans" of the purchase screens: the supplier's purchase challans that still
// hold stock, ticked and taken over as the bill's lines with "OK" ("All" ticks every one,
// "BACK" hides the frame). The lines go into the screen's scratch rows (purchaseinvoice.h);
// the screen is told afterwards so that it shows them and totals again.
#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>

class QTreeWidget;

class PurchaseChallanFrame : public QGroupBox {
  Q_OBJECT
 public:
  // `trnno` gives the screen's transaction number, `supplier` the chosen supplier's account id.
  PurchaseChallanFrame(QWidget* parent, std::function<long long()> trnno, std::function<QString()> supplier);

  // Lists the supplier's challans and shows the frame, or says there is none.
  void FillList();

 signals:
  // Lines were taken over into the screen's scratch rows.
  void imported();

 private:
  void importTicked();

  std::function<long long()> trnno_;
  std::function<QString()> supplier_;
  QTreeWidget* listview_;
};
