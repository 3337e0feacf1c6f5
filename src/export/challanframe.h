// The "Challans" frame of a sales voucher that takes delivery challans: the customer's
// challans that still hold their goods, each with a tick box, and "All", "OK" and "BACK". The
// ticked challans' lines go into the screen's scratch rows (invoicing/core/challanimport.h).
#pragma once

#include <QGroupBox>
#include <QString>
#include <functional>

class QTreeWidget;

class ChallanFrame : public QGroupBox {
  Q_OBJECT
 public:
  // `columns`: the list's headings, challan number and date first (a third shows the
  // challan's voucher number).
  ChallanFrame(QWidget* parent, const QStringList& columns);

  // Lists `party`'s challans and shows the frame; says "Challan does not exist for this
  // Customer" and stays hidden when there is none.
  void fill(const QString& party);
  // "OK": the ticked challans' lines into the scratch rows of `trnno`, the frame hidden and
  // `imported` called; none ticked: "Please Select Challan", the frame stays.
  std::function<long long()> trnno;
  std::function<void()> imported;

 private:
  void importTicked();
  QTreeWidget* list_ = nullptr;
};
