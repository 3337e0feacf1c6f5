// The list of a party's open bills that a settling voucher shows, one tick box per bill, over
// the settlement service (data/settlements.h): the service decides what a tick takes and what
// an untick gives back, the list only shows its bills and forwards the user's ticks. Receipts,
// payments and the bills adjustment use it alike.
#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <functional>

class BillSettlement;

namespace voucherkit {

class SettlementList : public QTreeWidget {
  Q_OBJECT
 public:
  // The columns: bill number, date, bill amount, balance, the amount taken (hidden unless
  // `showTaken`) and the bill's voucher number (hidden).
  enum Column { kBillNo, kBillDate, kBillAmount, kDue, kTaken, kBillVno };

  SettlementList(BillSettlement& settlement, const QStringList& headings, QWidget* parent, bool showTaken = false);

  // Shows the service's bills as they stand.
  void refresh();
  // While there is an amount to allot the list is white and takes ticks; otherwise it is grey
  // and a tick is undone without a word.
  void setAllotting(bool allotting);
  // Bill amounts show with two decimals ("716.00"), as receipts and payments show them; the
  // notes show them with two decimals at most ("716", "716.5").
  void showBillAmountsShort(bool shortForm) { shortAmounts_ = shortForm; }
  bool allotting() const { return allotting_; }

  // A screen whose ticks follow rules of its own (several amounts settling one list) decides
  // each tick and untick here instead of the service; false undoes the user's change.
  std::function<bool(int row)> onTick;
  std::function<bool(int row)> onUntick;
  // Whether bill `row` is shown now (every bill without it); asked at each refresh.
  std::function<bool(int row)> shows;

 signals:
  // A tick or an untick changed what is left to allot.
  void allotmentChanged();

 private:
  void ticked(QTreeWidgetItem* item);

  BillSettlement& settlement_;
  bool allotting_ = false;
  bool filling_ = false;
  bool shortAmounts_ = false;
};

}  // namespace voucherkit
