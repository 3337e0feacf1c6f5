// The branch dialog; see branchdialog.h.
#include "ui/branchdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"

// Turns the branch ids ticked in a modal dialog into the shared report filter gBrCond and the list
// gBrList. Each showing refills the list from the Branch table and ticks the ids already in
// gBrList, so the choice carries over between reports. Go, or the hidden OK button, collects the
// ticked ids, rebuilds both globals and accepts; reject does nothing, so no other path closes the
// dialog. For ids B1 and O'K the condition is "(masvoucher.brid = 'B1' or masvoucher.brid =
// 'O''K')".
QString BranchCondition(const QStringList& ids) {
  QStringList terms;
  // Taken by value because replace changes the string in place.
  for (QString id : ids)
    terms << QStringLiteral("masvoucher.brid = '") + id.replace(QLatin1Char('\''), QStringLiteral("''")) +
                 QLatin1Char('\'');
  return terms.isEmpty() ? QString() : QLatin1Char('(') + terms.join(QStringLiteral(" or ")) + QLatin1Char(')');
}

frmBrnOpt::frmBrnOpt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmBrnOpt"));
  setWindowTitle(QStringLiteral("Select Branch Option"));
  setModal(true);
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("ListView"));
  list_->setColumnCount(2);
  list_->setHeaderLabels({QStringLiteral("Branch"), QStringLiteral("Id")});
  list_->setRootIsDecorated(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  selectAll_ = new QPushButton(QStringLiteral("Select &All"), this);
  selectAll_->setObjectName(QStringLiteral("Command(0)"));
  // Not auto-default, so Enter keeps going to go_, the default button, even when Select All has
  // focus.
  selectAll_->setAutoDefault(false);
  go_ = new QPushButton(this);
  go_->setObjectName(QStringLiteral("CmdGo"));
  go_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  go_->setDefault(true);
  hiddenOk_ = new QPushButton(QStringLiteral("OK"), this);
  hiddenOk_->setObjectName(QStringLiteral("Command(3)"));
  hiddenOk_->setAutoDefault(false);
  // Never shown, it can only be clicked from code, and then stores the choice as go_ does.
  hiddenOk_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(selectAll_);
  buttons->addStretch();
  buttons->addWidget(go_);
  layout->addLayout(buttons);

  connect(selectAll_, &QPushButton::clicked, this, &frmBrnOpt::selectAll);
  connect(go_, &QPushButton::clicked, this, &frmBrnOpt::go);
  connect(hiddenOk_, &QPushButton::clicked, this, &frmBrnOpt::go);
}

void frmBrnOpt::showModal(QWidget* parent) {
  // The choice survives the dialog only in gBrCond and gBrList.
  frmBrnOpt dialog(parent);
  dialog.exec();
}

void frmBrnOpt::showEvent(QShowEvent* event) {
  // Filled on every show, so the ticks follow the current gBrList.
  FillList();
  list_->setFocus();
  QDialog::showEvent(event);
}

void frmBrnOpt::FillList() {
  const Recordset rs = gDb->openrset(QStringLiteral("select branch.brid , branch.brname from Branch Order by brname"));
  list_->clear();
  // A branch is ticked when its whole id was listed: "B1" is not ticked by a listed "B10".
  QStringList ticked;
  // Empty parts from the trailing ";" are dropped, and ids compare without regard to letter case.
  for (const QString& id : gBrList.split(QLatin1Char(';'), Qt::SkipEmptyParts)) ticked << id.toLower();
  for (int r = 0; r < rs.recordCount(); ++r) {
    const QString id = rs.at(r, 0).toString();
    auto* item = new QTreeWidgetItem(list_, {rs.at(r, 1).toString(), id});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, ticked.contains(id.toLower()) ? Qt::Checked : Qt::Unchecked);
  }
  // The first branch is made current, so the keys start in the list.
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
}

void frmBrnOpt::selectAll() {
  for (int i = 0; i < list_->topLevelItemCount(); ++i) list_->topLevelItem(i)->setCheckState(0, Qt::Checked);
}

void frmBrnOpt::go() {
  QStringList ids;
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = list_->topLevelItem(i);
    // Column 1 holds the id; column 0 holds the name.
    if (item->checkState(0) == Qt::Checked) ids << item->text(1);
  }
  gBrCond = BranchCondition(ids);
  gBrList.clear();
  // Each id is followed by ";", e.g. "B1;B3;"; with nothing ticked both globals become empty,
  // meaning all branches.
  for (const QString& id : ids) gBrList += id + QLatin1Char(';');
  // The only way the dialog closes, since reject is empty.
  accept();
}
