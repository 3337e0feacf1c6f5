/*
 * Lists the chosen supplier's purchase challans with a tick box each, and takes the ticked ones
 * over as lines of the bill being entered. The screen passes its transaction number and supplier
 * as callbacks, read only when the list is filled or OK is pressed, so they follow the screen's
 * current choice. The frame starts hidden and shows itself only once FillList has found challans.
 * OK imports in one transaction, then hides the frame and emits imported so the screen redisplays
 * its lines and totals.
 */
#include "invoicing/purchasechallanframe.h"

#include <QGridLayout>
#include <QTreeWidget>
#include <vector>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/core/purchaseinvoice.h"
#include "platform/messages.h"
#include "voucherkit/voucherwidgets.h"

namespace {
using voucherwidgets::Button;
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }
}  // namespace

PurchaseChallanFrame::PurchaseChallanFrame(QWidget* parent, std::function<long long()> trnno,
                                           std::function<QString()> supplier)
    : QGroupBox(QStringLiteral("Challans"), parent), trnno_(std::move(trnno)), supplier_(std::move(supplier)) {
  setObjectName(QStringLiteral("FrameChallan"));
  auto* g = new QGridLayout(this);
  listview_ = new QTreeWidget(this);
  listview_->setObjectName(QStringLiteral("listview"));
  listview_->setHeaderLabels({QStringLiteral("Challan No."), QStringLiteral("Date")});
  listview_->setRootIsDecorated(false);
  auto* all = Button(QStringLiteral("All"), this, QStringLiteral("CmdSelectAll"));
  auto* ok = Button(QStringLiteral("OK"), this, QStringLiteral("CmdOK"));
  auto* back = Button(QStringLiteral("BACK"), this, QStringLiteral("Command3"));
  g->addWidget(listview_, 0, 0, 1, 3);
  g->addWidget(all, 1, 0);
  g->addWidget(ok, 1, 1);
  g->addWidget(back, 1, 2);
  setVisible(false);
  connect(all, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < listview_->topLevelItemCount(); ++i) listview_->topLevelItem(i)->setCheckState(0, Qt::Checked);
  });
  connect(ok, &QPushButton::clicked, this, &PurchaseChallanFrame::importTicked);
  connect(back, &QPushButton::clicked, this, [this] { setVisible(false); });
}

void PurchaseChallanFrame::FillList() {
  const Recordset rs = PurchaseChallans(supplier_());
  listview_->clear();
  // With no challans the list is left empty and the frame is not shown by this call.
  if (rs.recordCount() == 0) return Info(QStringLiteral("Challan does not exist for this Customer"));
  for (int r = 0; r < rs.recordCount(); ++r) {
    auto* item = new QTreeWidgetItem(listview_, {rs.at(r, "billno").toString(),
                                                 ShowDate(DateFromSql(rs.at(r, "trndate")))});
    // The challan's vno is kept in the item for importTicked.
    item->setData(0, Qt::UserRole, rs.at(r, "vno"));
    item->setCheckState(0, Qt::Unchecked);
  }
  setVisible(true);
  listview_->setFocus();
}

void PurchaseChallanFrame::importTicked() {
  std::vector<ChallanPick> picks;
  for (int i = 0; i < listview_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = listview_->topLevelItem(i);
    // Each pick holds the 1-based list position and the challan's vno, e.g. ticking the first and
    // third rows gives {1, vno1} and {3, vno3}.
    if (item->checkState(0) == Qt::Checked) picks.push_back({i + 1, item->data(0, Qt::UserRole).toLongLong()});
  }
  if (picks.empty()) return Info(QStringLiteral("Please Select Challan"));
  {
    // The braces end the transaction before the frame hides and the screen is told.
    SaveTransaction import(*gDb);
    ImportPurchaseChallans(trnno_(), picks);
    import.commit();
  }
  setVisible(false);
  emit imported();
}
