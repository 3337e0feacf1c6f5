// The list of a party's open bills; see settlementlist.h.
#include "voucherkit/settlementlist.h"

#include <QHeaderView>
#include <QPalette>

#include "data/settlements.h"
#include "data/values.h"
#include "ui/screentools.h"

namespace voucherkit {

SettlementList::SettlementList(BillSettlement& settlement, const QStringList& headings, QWidget* parent,
                               bool showTaken)
    : QTreeWidget(parent), settlement_(settlement) {
  setRootIsDecorated(false);
  setHeaderLabels(headings);
  // Set before any column is hidden: turned off after, it gave a hidden last column its width
  // back in the header's length, and the list scrolled sideways.
  header()->setStretchLastSection(false);
  setColumnHidden(kTaken, !showTaken);
  setColumnHidden(kBillVno, true);
  FitListColumns(this);
  setAllotting(false);
  connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (column == kBillNo && !filling_) ticked(item);
  });
}

void SettlementList::refresh() {
  filling_ = true;
  // Rows are rebuilt only when the bills changed; a tick updates them in place, since the row
  // whose box was clicked is still in use while its change is being reported.
  const auto& bills = settlement_.bills();
  if (topLevelItemCount() != static_cast<int>(bills.size())) {
    clear();
    for (size_t i = 0; i < bills.size(); ++i) {
      auto* item = new QTreeWidgetItem(this);
      item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    }
  }
  for (int row = 0; row < static_cast<int>(bills.size()); ++row) {
    const AdjustBill& bill = bills[row];
    QTreeWidgetItem* item = topLevelItem(row);
    item->setText(kBillNo, bill.billNo);
    item->setText(kBillDate, ShowDate(bill.date));
    item->setText(kBillAmount, shortAmounts_ ? NumberText(Round(bill.amount, 2)) : Fmt2(bill.amount));
    item->setText(kDue, Fmt2(bill.open));
    item->setText(kTaken, bill.ticked ? Fmt2(bill.taken) : QStringLiteral("0"));
    item->setText(kBillVno, QString::number(bill.vno));
    for (int c : {kBillAmount, kDue, kTaken}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    item->setCheckState(kBillNo, bill.ticked ? Qt::Checked : Qt::Unchecked);
    item->setHidden(shows && !shows(row));
  }
  filling_ = false;
}

void SettlementList::setAllotting(bool allotting) {
  allotting_ = allotting;
  QPalette p = palette();
  p.setColor(QPalette::Base, allotting ? QColor(Qt::white) : palette().color(QPalette::Window));
  setPalette(p);
}

void SettlementList::ticked(QTreeWidgetItem* item) {
  const int row = indexOfTopLevelItem(item);
  if (item->checkState(kBillNo) == Qt::Checked) {
    // Nothing to allot: the tick is undone without a word; nothing left: the service says so.
    if (allotting_ && (onTick ? onTick(row) : settlement_.tick(row))) setCurrentItem(item);
  } else if (onUntick) {
    onUntick(row);
  } else {
    settlement_.untick(row);
  }
  refresh();
  emit allotmentChanged();
}

}  // namespace voucherkit
