// The import controls of the sales invoice screen; see challanimportpanel.h.
#include "invoicing/challanimportpanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/core/challanimport.h"
#include "platform/messages.h"

namespace {
// With auto-default set, Enter presses the focused button.
QPushButton* Button(const QString& text, QWidget* parent, const QString& name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(true);
  return button;
}
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }
}  // namespace

// The check boxes and button sit in the panel. The list frame is parented to the screen itself, so
// the screen can place it over its other boxes.
ChallanImportPanel::ChallanImportPanel(QWidget* screen, std::function<long long()> trnno)
    : QWidget(screen), screen_(screen), trnno_(std::move(trnno)) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  chkChallan_ = new QCheckBox(QStringLiteral("Challans"), this);
  chkChallan_->setObjectName(QStringLiteral("ChkChallan"));
  chkOrd_ = new QCheckBox(QStringLiteral("Orders"), this);
  chkOrd_->setObjectName(QStringLiteral("ChkOrd"));
  cmdChallan_ = Button(QStringLiteral("Challan"), this, QStringLiteral("cmdChallan"));
  row->addWidget(chkChallan_);
  row->addWidget(chkOrd_);
  row->addWidget(cmdChallan_);

  frame_ = new QGroupBox(QStringLiteral("Challans"), screen);
  frame_->setObjectName(QStringLiteral("FrameChallan"));
  auto* box = new QVBoxLayout(frame_);
  list_ = new QTreeWidget(frame_);
  list_->setObjectName(QStringLiteral("listview"));
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({QStringLiteral("Challan No."), QStringLiteral("Date"), QStringLiteral("VNO"),
                          QStringLiteral("Product"), QStringLiteral("Qty")});
  list_->header()->setSectionResizeMode(3, QHeaderView::Stretch);
  box->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  auto* ok = Button(QStringLiteral("OK"), frame_, QStringLiteral("CmdOK"));
  auto* all = Button(QStringLiteral("All"), frame_, QStringLiteral("CmdSelectAll"));
  auto* back = Button(QStringLiteral("BACK"), frame_, QStringLiteral("Command3"));
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(all);
  buttons->addWidget(back);
  box->addLayout(buttons);
  frame_->setAutoFillBackground(true);  // it opens over the screen's own boxes
  frame_->setVisible(false);

  // Only ticking opens a list, and unticking does nothing.
  connect(chkChallan_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) openList(QStringLiteral("Challan"));
  });
  connect(chkOrd_, &QCheckBox::toggled, this, [this](bool on) {
    if (on) openList(QStringLiteral("Order"));
  });
  connect(cmdChallan_, &QPushButton::clicked, this, [this] { openList(QStringLiteral("Challan")); });
  // All ticks every listed row without importing; OK still has to be pressed.
  connect(all, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < list_->topLevelItemCount(); ++i) list_->topLevelItem(i)->setCheckState(0, Qt::Checked);
  });
  // BACK only hides the list. Nothing is imported and the ticks stay until the next fill.
  connect(back, &QPushButton::clicked, frame_, &QWidget::hide);
  connect(ok, &QPushButton::clicked, this, &ChallanImportPanel::importTicked);
}

void ChallanImportPanel::setChecksEnabled(bool on) {
  chkChallan_->setEnabled(on);
  chkOrd_->setEnabled(on);
}

void ChallanImportPanel::openList(const QString& kind) {
  const auto* party = screen_->findChild<QLabel*>(QStringLiteral("lblAcc"));
  // The party's label must show text before a list opens.
  if (!party || party->text().trimmed().isEmpty()) return Info(QStringLiteral("Please Select Party First"));
  // The kind is kept, so a later FillList from the screen lists the same kind again.
  ImportKind = kind;
  FillList();
}

void ChallanImportPanel::FillList() {
  const auto* party = screen_->findChild<QLabel*>(QStringLiteral("lblAcc"));
  // The party key is the label's Tag property, not its shown text.
  const QString key = party ? party->property("Tag").toString() : QString();
  const bool orders = ImportKind == QLatin1String("Order");
  list_->clear();
  const std::vector<ImportItem> items = orders ? OrderList(key) : ChallanList(key);
  // An empty list hides the frame and explains why, for orders or for challans.
  if (items.empty()) {
    frame_->hide();
    return Info(orders ? QStringLiteral("Order does not exist for this Customer")
                       : QStringLiteral("Challan does not exist for this Customer"));
  }
  frame_->setTitle(orders ? QStringLiteral("Orders") : QStringLiteral("Challans"));
  for (const ImportItem& item : items) {
    QStringList cells{item.billNo, item.date.toString(QStringLiteral("dd/MM/yyyy")), QString::number(item.vno)};
    // Only orders fill the product and quantity columns, so challan rows leave them blank.
    if (orders) cells << item.product << NumberText(item.qty);
    auto* row = new QTreeWidgetItem(list_, cells);
    // Each row keeps its voucher number under UserRole, where importTicked reads it back.
    row->setData(0, Qt::UserRole, item.vno);
    row->setCheckState(0, Qt::Unchecked);
  }
  frame_->show();
  frame_->raise();
  list_->setFocus();
}

void ChallanImportPanel::importTicked() {
  std::vector<long long> vnos;
  for (int i = 0; i < list_->topLevelItemCount(); ++i)
    if (list_->topLevelItem(i)->checkState(0) == Qt::Checked)
      vnos.push_back(list_->topLevelItem(i)->data(0, Qt::UserRole).toLongLong());
  // For example "Please Select Challan", built from the kind shown.
  if (vnos.empty()) return Info(QStringLiteral("Please Select ") + ImportKind);
  {
    // All the ticked vouchers are copied into the scratch lines under one transaction number
    // inside one transaction.
    SaveTransaction save(*gDb);
    if (ImportKind == QLatin1String("Order"))
      ImportOrders(vnos, trnno_());
    else
      ImportChallans(vnos, trnno_());
    save.commit();
  }
  // The screen reloads its lines and totals before the list closes.
  if (onImported) onImported();
  frame_->hide();
  // After an import, the checks stay off until the screen enables them again.
  setChecksEnabled(false);
}
