// Company selection; see frmopen.h.
#include "shell/frmopen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "shell/companyopen.h"
#include "ui/screenregistry.h"

frmopen::frmopen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmopen"));
  setWindowTitle(QStringLiteral("Select The Company "));
  setAttribute(Qt::WA_DeleteOnClose);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  list_->addItems(OfferedCompanies());
  connect(list_, &QListWidget::itemDoubleClicked, this, &frmopen::openSelected);

  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("Command2"));
  connect(ok, &QPushButton::clicked, this, &frmopen::openSelected);
  connect(cancel, &QPushButton::clicked, this, &frmopen::closeScreen);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);

  // Enter acts as Tab in the list and presses the button that has the focus.
  for (QWidget* w : {static_cast<QWidget*>(list_), static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel)})
    w->installEventFilter(this);
}

void frmopen::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (list_->count() > 0) {
    list_->setCurrentRow(0);
    list_->item(0)->setSelected(true);
  }
  list_->setFocus();
}

bool frmopen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (auto* button = qobject_cast<QPushButton*>(watched)) button->click();
      else focusNextChild();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmopen::openSelected() {
  const QList<QListWidgetItem*> chosen = list_->selectedItems();
  if (chosen.isEmpty()) {
    MsgBox(QStringLiteral("Select Company First"), MsgButtons::Ok, MsgIcon::Information,
           QStringLiteral("Select Company"));
    return;
  }
  const int coIdx = list_->row(chosen.front());
  // The screen closes before the company opens; the main window owns what follows.
  QWidget* mainWindow = window() == this ? nullptr : window();
  closeScreen();
  OpenCompany(coIdx, mainWindow);
}

void frmopen::closeScreen() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
  else close();
}

void registerCompanyOpenScreens() {
  Screens().add(QStringLiteral("frmopen"), [](const QVariantMap&) -> QWidget* { return new frmopen; });
}
