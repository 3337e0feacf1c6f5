// The pieces the small master screens share: a toolbar whose buttons act by key, the
// keyboard of a master screen (Enter moves on, F2..F5 and Esc run toolbar buttons), combo
// boxes that show a name and return a key, and a grid over rows held in memory.
#pragma once

#include <QComboBox>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <vector>

#include "data/sqlite.h"

// Gives the focus to the control after `from` in the screen's tab order.
void FocusNextControl(QWidget* screen, QWidget* from);

// A toolbar whose buttons are named by their key ("Insert", "Modify", "Save" ...), as the
// screens act on the pressed button's key.
struct ToolButtonSpec {
  QString key;
  QString caption;
};
QToolBar* MakeKeyToolbar(QWidget* screen, const QString& objectName,
                         const std::vector<ToolButtonSpec>& buttons,
                         std::function<void(const QString& key)> onButton);
// The toolbar button with that key, or nullptr.
QAction* ToolbarButton(QToolBar* toolbar, const QString& key);

// The keyboard of a master screen: Enter in a field moves the focus to the next control in
// tab order (buttons keep Enter as a press); the function keys run the toolbar button they
// stand for while that button is enabled; Esc runs "Exit". Watches every child of the
// screen, so that a list box cannot swallow F4.
class MasterKeys : public QObject {
 public:
  MasterKeys(QWidget* screen, QToolBar* toolbar, QHash<int, QString> functionKeys,
             std::function<void(const QString& key)> onButton);
  // Watches the children made after construction too (call after building the screen).
  void watchChildren();
  // Called with every other key pressed in the screen (screens that mark themselves changed).
  std::function<void(int key)> onOtherKey;
  // Extra Enter handling for one control: return true when the key was used.
  std::function<bool(QWidget* from)> onEnter;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* screen_;
  QToolBar* toolbar_;
  QHash<int, QString> functionKeys_;
  std::function<void(const QString& key)> onButton_;
};

// Fills a combo with rows of (shown text, key) read by the query; the key is the item data.
// The combo keeps showing its entry when that key is still listed (lists refilled behind an
// entry the user chose stay as they were).
void FillKeyedCombo(QComboBox* combo, const QString& sql, const SqlParams& params = {});
// Fills a combo with fixed texts (key = text).
void FillFixedCombo(QComboBox* combo, const QStringList& texts);
// The key of the chosen entry, "" when none is chosen.
QString ComboKey(const QComboBox* combo);
// Chooses the entry with that key (none when it is not listed).
void SetComboKey(QComboBox* combo, const QString& key);
// Shows no entry.
void ClearCombo(QComboBox* combo);

// A read-only grid over rows held by the screen: headings, then one text per cell.
QTableWidget* MakeBufferGrid(QWidget* parent, const QString& objectName, const QStringList& headings);
void FillBufferGrid(QTableWidget* grid, const std::vector<QStringList>& rows);
// The selected row of the grid, -1 when none.
int SelectedGridRow(const QTableWidget* grid);

// The first character of a name upper-cased, the letter new keys of that name start with.
QString KeyLetter(const QString& name);
