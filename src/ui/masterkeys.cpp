// The keyboard of master and voucher screens; see masterkeys.h.
#include "ui/masterkeys.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QToolBar>
#include <QWidget>

#include "ui/dateedit.h"
#include "ui/screentools.h"

MasterKeys::MasterKeys(QWidget* screen, QToolBar* toolbar, QHash<int, QString> functionKeys,
                       std::function<void(const QString& key)> onButton)
    : QObject(screen),
      screen_(screen),
      toolbar_(toolbar),
      functionKeys_(std::move(functionKeys)),
      onButton_(std::move(onButton)) {
  InstallEnterAsTab(screen_);
  screen_->installEventFilter(this);
}

void MasterKeys::watchChildren() {
  for (QWidget* child : screen_->findChildren<QWidget*>()) {
    child->removeEventFilter(this);
    child->installEventFilter(this);
  }
}

bool MasterKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  auto* from = qobject_cast<QWidget*>(watched);
  // A list dropped down from one of the screen's controls is a window of its own: its keys are
  // its own (Esc closes the list, not the screen).
  if (from && from != screen_ && !screen_->isAncestorOf(from)) return false;
  if (functionKeys_.contains(key)) {
    const QString buttonKey = functionKeys_.value(key);
    QAction* button = toolbar_ ? ToolbarButton(toolbar_, buttonKey) : nullptr;
    if ((!button || button->isEnabled()) && (!SavesOrPrints(buttonKey) || FocusedDateAccepted())) onButton_(buttonKey);
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // The control, or the list box whose editor received the key, may keep Enter for itself.
    for (QWidget* w = from; w && w != screen_; w = w->parentWidget()) {
      if (w->property("KeepsEnter").toBool() && onKeptEnter) {
        onKeptEnter(w);
        return true;
      }
    }
    return false;
  }
  // A modifier alone changes nothing: Alt is how the keyboard reaches the menus, and a screen
  // left for the menu must not ask about unsaved work it does not have.
  const bool modifierOnly = key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Control ||
                            key == Qt::Key_Shift || key == Qt::Key_Meta;
  if (onOtherKey && from != screen_ && !modifierOnly) onOtherKey(key);
  return false;
}

QHash<int, QString> SaveExitKeys() { return {{Qt::Key_F5, "Save"}, {Qt::Key_Escape, "Exit"}}; }

QHash<int, QString> RecordMasterKeys() {
  QHash<int, QString> keys = SaveExitKeys();
  keys.insert(Qt::Key_F2, QStringLiteral("Insert"));
  keys.insert(Qt::Key_F3, QStringLiteral("Modify"));
  keys.insert(Qt::Key_F4, QStringLiteral("Delete"));
  return keys;
}

std::function<void(const QString& key)> SaveExitHandler(const SaveExitActions& actions) {
  return [actions](const QString& key) {
    if (key == QLatin1String("Save")) actions.save();
    else if (key == QLatin1String("Exit")) actions.exit();
  };
}

MasterKeys* WatchMasterKeys(QWidget* screen, QToolBar* toolbar, QHash<int, QString> functionKeys,
                            std::function<void(const QString& key)> onButton) {
  auto* keys = new MasterKeys(screen, toolbar, std::move(functionKeys), std::move(onButton));
  keys->watchChildren();
  return keys;
}

void OnScreenReactivated(QWidget* screen, std::function<void()> activated) {
  QObject::connect(qApp, &QApplication::focusChanged, screen,
                   [screen, activated = std::move(activated)](QWidget* old, QWidget* now) {
                     if (!old || !now || !screen->isAncestorOf(now) || old == screen || screen->isAncestorOf(old))
                       return;
                     // A top-level screen has no neighbours; within the main window the
                     // focus came from another screen.
                     if (screen->window() == screen || old->window() != screen->window()) return;
                     activated();
                   });
}
