// The "Challans" frame; see challanframe.h.
#include "export/challanframe.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTreeWidget>

#include "data/values.h"
#include "invoicing/core/challanimport.h"
#include "platform/messages.h"
#include "voucherkit/voucherwidgets.h"

using voucherwidgets::Button;

namespace {
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }
}  // namespace

// The frame starts hidden; only fill shows it.
ChallanFrame::ChallanFrame(QWidget* parent, const QStringList& columns)
    : QGroupBox(QStringLiteral("Challans"), parent) {
  setObjectName(QStringLiteral("FrameChallan"));
  auto* g = new QGridLayout(this);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("listview"));
  list_->setHeaderLabels(columns);
  list_->setRootIsDecorated(false);
  auto* all = Button(QStringLiteral("All"), this, QStringLiteral("CmdSelectAll"));
  auto* ok = Button(QStringLiteral("OK"), this, QStringLiteral("CmdOK"));
  auto* back = Button(QStringLiteral("BACK"), this, QStringLiteral("Command3"));
  g->addWidget(list_, 0, 0, 1, 3);
  g->addWidget(all, 1, 0);
  g->addWidget(ok, 1, 1);
  g->addWidget(back, 1, 2);
  setVisible(false);
  // "All" only ticks every row. Nothing is imported until OK.
  connect(all, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < list_->topLevelItemCount(); ++i) list_->topLevelItem(i)->setCheckState(0, Qt::Checked);
  });
  connect(ok, &QPushButton::clicked, this, &ChallanFrame::importTicked);
  connect(back, &QPushButton::clicked, this, [this] { setVisible(false); });
}

// The list is emptied before the empty check, so no customer leaves old rows behind. With none
// found, fill returns without showing the frame.
void ChallanFrame::fill(const QString& party) {
  const std::vector<ImportItem> notes = ChallanList(party);
  list_->clear();
  if (notes.empty()) return Info(QStringLiteral("Challan does not exist for this Customer"));
  // The voucher number column shows only when the frame was built with more than two headings.
  const bool showVno = list_->columnCount() > 2;
  for (const ImportItem& n : notes) {
    QStringList cells{n.billNo, ShowDate(n.date)};
    if (showVno) cells << QString::number(n.vno);
    auto* item = new QTreeWidgetItem(list_, cells);
    // The voucher number is kept in column 0's user data whether or not it shows; importTicked
    // reads it from there.
    item->setData(0, Qt::UserRole, n.vno);
    item->setCheckState(0, Qt::Unchecked);
  }
  setVisible(true);
  list_->setFocus();
}

void ChallanFrame::importTicked() {
  std::vector<long long> vnos;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list_->topLevelItem(i);
    if (item->checkState(0) == Qt::Checked) vnos.push_back(item->data(0, Qt::UserRole).toLongLong());
  }
  if (vnos.empty()) return Info(QStringLiteral("Please Select Challan"));
  // trnno must be set before OK is pressed. imported is optional and is called only when set.
  ImportChallans(vnos, trnno());
  setVisible(false);
  if (imported) imported();
}
