// The pieces the record masters share on top of the screen toolkit: the record master's
// toolbar and keys, button rows, the exit question and the letter of new keys. The keyboard
// (ui/masterkeys.h) and the grids over rows in memory (ui/buffergrid.h) are every screen's.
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

#include "data/vouchers.h"
#include "ui/buffergrid.h"
#include "ui/masterkeys.h"
#include "ui/screentools.h"

// The toolbar buttons of a record master: New, Modify, Delete, Save, Help (when asked), Exit.
std::vector<ToolButtonSpec> RecordMasterButtons(bool withHelp);
// A record master's toolbar of those buttons, added on top of `layout`.
QToolBar* AddRecordMasterToolbar(QWidget* screen, QBoxLayout* layout, const QString& objectName, bool withHelp,
                                 std::function<void(const QString& key)> onButton);

// The keys of a record master whose only Save is its toolbar's: F2 to F5 and Esc run their
// buttons, Enter moves on, and Enter in the last field runs "Save", as Enter landing on a
// master's Save button does.
MasterKeys* WatchRecordMasterKeys(QWidget* screen, QToolBar* toolbar, std::function<void(const QString& key)> onButton);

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
