// The pieces the master screens share on top of the screen toolkit (whose key toolbar they
// use): the keyboard of a master screen (Enter moves on, F2..F5 and Esc run toolbar buttons),
// the standard toolbars and button rows, the exit question, and a grid over rows the screen
// holds in memory.
#pragma once

#include <QBoxLayout>
#include <QComboBox>
#include <QHash>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/screentools.h"

// The keyboard of a master screen: Enter in a field moves the focus to the next control in
// tab order (buttons are pressed); the function keys run the toolbar button they stand for
// while that button is enabled; Esc runs "Exit". Watches every child of the screen, so that
// a list box cannot swallow F4.
class MasterKeys : public QObject {
 public:
  MasterKeys(QWidget* screen, QToolBar* toolbar, QHash<int, QString> functionKeys,
             std::function<void(const QString& key)> onButton);
  // Watches the children made after construction too (call after building the screen).
  void watchChildren();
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
// The toolbar buttons of a record master: New, Modify, Delete, Save, Help (when asked), Exit.
std::vector<ToolButtonSpec> RecordMasterButtons(bool withHelp);
// A record master's toolbar of those buttons, added on top of `layout`.
QToolBar* AddRecordMasterToolbar(QWidget* screen, QBoxLayout* layout, const QString& objectName, bool withHelp,
                                 std::function<void(const QString& key)> onButton);

// What a save-and-exit screen does for its "Save" and "Exit" keys; other keys do nothing.
struct SaveExitActions {
  std::function<void()> save;
  std::function<void()> exit;
};
std::function<void(const QString& key)> SaveExitHandler(const SaveExitActions& actions);

// A MasterKeys for the screen, already watching every child built so far.
MasterKeys* WatchMasterKeys(QWidget* screen, QToolBar* toolbar, QHash<int, QString> functionKeys,
                            std::function<void(const QString& key)> onButton);

// A row of two push buttons (Enter presses them) added to `layout`; an empty tag sets none.
struct ButtonSpec {
  QString caption;
  QString objectName;
  QString tag;
};
struct ButtonRow {
  QHBoxLayout* row = nullptr;
  QPushButton* first = nullptr;
  QPushButton* second = nullptr;
};
ButtonRow AddButtonRow(QWidget* parent, QBoxLayout* layout, const ButtonSpec& first, const ButtonSpec& second);
// The add and remove pair of the list masters: "cmdCmp(0)" tagged INSERT, "cmdCmp(1)" DELETE.
ButtonRow AddInsertDeleteButtons(QWidget* parent, QBoxLayout* layout, const QString& addCaption = QStringLiteral("&Add"),
                                 const QString& removeCaption = QStringLiteral("&Remove"));

// Leaving a record master with changes asks "Do You Want To Exit Without Save ?" (or
// "... Delete ?" in delete mode "D"); true when the user lets the screen close.
bool MayExitRecordMaster(const QString& mode);

// Runs `activated` each time the user comes back to `screen` from another screen of the same
// main window (message boxes and the screen's own drop-downs are not other screens).
void OnScreenReactivated(QWidget* screen, std::function<void()> activated);

// Opens the list box's drop-down whenever the keyboard enters it (Tab, or Enter from the
// field before it), so the user sees the choices at once.
void DropDownOnEntry(QComboBox* combo);

// Fills a combo with fixed texts and shows none of them.
void FillFixedCombo(QComboBox* combo, const QStringList& texts);

// A read-only grid over rows held by the screen: headings, then one text per cell. Its first
// column (the names, as a rule) takes the width the others leave (FitGridColumns).
QTableWidget* MakeBufferGrid(QWidget* parent, const QString& objectName, const QStringList& headings);
void FillBufferGrid(QTableWidget* grid, const std::vector<QStringList>& rows);
// The selected row of the grid, -1 when none.
int SelectedGridRow(const QTableWidget* grid);

// The first character of a name upper-cased, the letter new keys of that name start with.
QString KeyLetter(const QString& name);
