// Registration of the company administration screens, and their Enter key.
#include "shell/adminscreens.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QToolBar>
#include <QWidget>

#include "data/globals.h"
#include "platform/messages.h"
#include "shell/backup.h"
#include "shell/frmchangepassword.h"
#include "shell/frmcompany.h"
#include "shell/frmuser.h"
#include "ui/screenregistry.h"

namespace {

class EnterFilter final : public QObject {
 public:
  explicit EnterFilter(QWidget* screen) : QObject(screen) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo->view()->isVisible())
      return false;  // Enter picks from an open list
    if (auto* button = qobject_cast<QAbstractButton*>(watched);
        button && !button->isCheckable()) {
      button->click();
      return true;
    }
    // A Tab in its place: the focus moves on exactly as the Tab key would move it.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(watched, &tab);
    return true;
  }
};

}  // namespace

void EnterMovesOn(QWidget* screen) {
  auto* filter = new EnterFilter(screen);
  for (QWidget* child : screen->findChildren<QWidget*>()) child->installEventFilter(filter);
}

QToolBar* MakeToolbar(QWidget* screen, const QString& name, const QStringList& keys,
                      std::function<void(const QString&)> pressed) {
  static const QHash<QString, QString> tips = {
      {QStringLiteral("INSERT"), QStringLiteral("New")},   {QStringLiteral("MODIFY"), QStringLiteral("Modify")},
      {QStringLiteral("VIEW"), QStringLiteral("View")},    {QStringLiteral("DELETE"), QStringLiteral("Delete")},
      {QStringLiteral("SAVE"), QStringLiteral("Save")},    {QStringLiteral("HELP"), QStringLiteral("Help")},
      {QStringLiteral("EXIT"), QStringLiteral("Exit")}};
  auto* bar = new QToolBar(screen);
  bar->setObjectName(name);
  for (const QString& key : keys) {
    QAction* action = bar->addAction(tips.value(key.toUpper(), key));
    action->setObjectName(key);
    action->setToolTip(tips.value(key.toUpper()));
    QObject::connect(action, &QAction::triggered, screen, [pressed, key] { pressed(key); });
  }
  return bar;
}

void registerCompanyAdminScreens() {
  Screens().add(QStringLiteral("frmcomp"), [](const QVariantMap&) -> QWidget* {
    return new FrmComp;
  });
  Screens().add(QStringLiteral("frmUser"), [](const QVariantMap&) -> QWidget* {
    // Users and passwords are the administrator's alone.
    if (gUserId.compare(QLatin1String("admin"), Qt::CaseInsensitive) != 0) {
      MsgBox(QStringLiteral("Only the user admin can manage users."), MsgButtons::Ok,
             MsgIcon::Exclamation);
      return nullptr;
    }
    return new FrmUser;
  });
  Screens().add(QStringLiteral("frmPassword"), [](const QVariantMap&) -> QWidget* {
    return new FrmPassword;
  });
  Screens().add(QStringLiteral("frmCreateCo"), [](const QVariantMap& members) -> QWidget* {
    return new FrmCreateCo(members.value(QStringLiteral("TYP"), QStringLiteral("BACKUP")).toString());
  });
}
