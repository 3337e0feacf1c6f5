// The main window's menu bar and main toolbar as data: every entry with its caption, the
// screen it opens and the members it sets first. Which of several variant screens an entry
// opens is decided here by the edition code and the trade switches, without any widget.
#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>
#include <vector>

// What an entry opens: a registered screen by its form name, the public members set on it
// before it shows (e.g. {"GblVType": "SALEWI"}), and whether each click makes a new copy.
struct ScreenTarget {
  QString screen;
  QVariantMap members;
  bool newInstance = false;
};

// One menu entry. Entries are addressed as "<menu>(<index>)", e.g. "mnusale(1)", the menu
// arrays and indexes the handlers know them by.
struct MenuItem {
  QString menu;     // the array the entry belongs to, e.g. "mnuvou"
  int index = 0;
  QString caption;  // exact, with its access-key "&"; "-" is a separator
  QString submenu;  // the array this entry opens as a submenu, or ""
  // Hidden when the main window is created; shown only by the rules of EnableMenus,
  // ExciseMenus, OpticalMenus and the edition.
  bool startsHidden = false;
};

// One main-toolbar button: its key and its label.
struct ToolItem {
  QString key;
  QString label;
};

// The menu bar's top level ("mnuMain") and every menu array, in display order.
const std::vector<MenuItem>& MenuItems();
// The entries of one menu array in display order.
std::vector<MenuItem> MenuItemsOf(const QString& menu);
// The main toolbar's buttons in order.
const std::vector<ToolItem>& ToolItems();

// "mnusale(1)": the object name of a menu entry.
QString EntryName(const QString& menu, int index);

// The screen a menu entry opens under the current edition and trade switches; nothing for
// separators, submenus, Exit and entries without
// an action (Vouchers > "&Forms Entry").
std::optional<ScreenTarget> MenuTarget(const QString& menu, int index);
// The screen a main-toolbar button opens (key in any letter case); nothing for EXIT and
// keys the toolbar does not know.
std::optional<ScreenTarget> ToolTarget(const QString& key);

// True for the menu arrays of Masters and Vouchers: their handlers (and opening any of their
// submenus) set gMode to "I" first, so every screen reached through them opens for a new entry.
bool SetsInsertMode(const QString& menu);
