// Company selection; see frmopen.h.
#include "shell/frmopen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "shell/companyopen.h"
#include "shell/core/colist.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"

frmopen::frmopen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmopen"));
  setWindowTitle(QStringLiteral("Select The Company "));
  setAttribute(Qt::WA_DeleteOnClose);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  for (const CoListLine& line : CoListLines()) {
    auto* item = new QListWidgetItem(line.text, list_);
    item->setData(Qt::UserRole, line.index);
  }
  connect(list_, &QListWidget::itemDoubleClicked, this, &frmopen::openSelected);

  const OkCancelRow buttons = MakeOkCancelRow(this, QStringLiteral("Command1"), QStringLiteral("Command2"));
  connect(buttons.ok, &QPushButton::clicked, this, &frmopen::openSelected);
  connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons.row);

  // Enter acts as Tab: the shared rule presses buttons and moves on from fields; a list keeps
  // Enter for itself there, so this screen's one list moves on by itself.
  InstallEnterAsTab(this);
  list_->installEventFilter(this);
}

void frmopen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (list_->count() > 0) {
    list_->setCurrentRow(0);
    list_->item(0)->setSelected(true);
  }
  list_->setFocus();
}

bool frmopen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      NextCtl(list_, this);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmopen::openSelected() {
  const QList<QListWidgetItem*> chosen = list_->selectedItems();
  if (chosen.isEmpty()) {
    MsgBox(QStringLiteral("Select Company First"), MsgButtons::Ok, MsgIcon::Information,
           QStringLiteral("Select Company"));
    return;
  }
  const int coIdx = chosen.front()->data(Qt::UserRole).toInt();
  close();  // the screen goes before the company opens; deleted once back in the event loop
  OpenCompany(coIdx);
}

void registerCompanyOpenScreens() {
  Screens().add(QStringLiteral("frmopen"), [](const QVariantMap&) -> QWidget* { return new frmopen; });
}
