// The keyboard of a master or voucher screen: Enter moves on, the function keys (F2..F6) and
// Esc run the toolbar button they stand for, and what the screen does when the user comes
// back to it from another screen.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QToolBar;
class QWidget;

// The keyboard of a master screen: Enter in a field moves the focus to the next control in
// tab order (buttons are pressed); the function keys run the toolbar button they stand for
// while that button is enabled; Esc runs "Exit". Watches every child of the screen, so that
// a list box cannot swallow F4; a list dropped down keeps its own keys (Esc closes the list).
class MasterKeys : public QObject {
 public:
  MasterKeys(QWidget* screen, QToolBar* toolbar, QHash<int, QString> functionKeys,
             std::function<void(const QString& key)> onButton);
  // Watches the children made after construction too (call after building the screen).
  void watchChildren();
  // The screen has no such function key after all: `key` becomes a key like any other.
  void dropKey(int key) { functionKeys_.remove(key); }
  // Called with every other key pressed in the screen (screens that mark themselves changed).
  std::function<void(int key)> onOtherKey;
  // Enter in a control that keeps Enter for itself (property "KeepsEnter").
  std::function<void(QWidget* control)> onKeptEnter;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* screen_;
  QToolBar* toolbar_;
  QHash<int, QString> functionKeys_;
  std::function<void(const QString& key)> onButton_;
};

// The function keys of a screen that only saves and exits (F5, Esc), and of a record master
// that also makes, modifies and deletes (F2, F3, F4).
QHash<int, QString> SaveExitKeys();
QHash<int, QString> RecordMasterKeys();
// What a save-and-exit screen does for its "Save" and "Exit" keys; other keys do nothing.
struct SaveExitActions {
  std::function<void()> save;
  std::function<void()> exit;
};
std::function<void(const QString& key)> SaveExitHandler(const SaveExitActions& actions);

// A MasterKeys for the screen, already watching every child built so far.
MasterKeys* WatchMasterKeys(QWidget* screen, QToolBar* toolbar, QHash<int, QString> functionKeys,
                            std::function<void(const QString& key)> onButton);

// Runs `activated` each time the user comes back to `screen` from another screen of the same
// main window (message boxes and the screen's own drop-downs are not other screens).
void OnScreenReactivated(QWidget* screen, std::function<void()> activated);
