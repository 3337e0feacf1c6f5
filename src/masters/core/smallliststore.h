// The seven short code lists (cities, states, groups, brands, narrations, packings and rate
// groups): which table and columns each keeps, where its entries are used, and their rows.
#pragma once

#include <QString>
#include <optional>
#include <vector>

// Where an entry of a list is referred to: a table and column holding its key (or, for
// narrations, its text).
struct ListUse {
  QString table;
  QString column;
  bool byName = false;
};

struct SmallList {
  QString formType;     // "CITY", "STATE", "MAKE", "BRAND", "NARR", "PACK", "RATEG"
  QString caption;      // screen caption and the name box's label
  QString table;
  QString keyColumn;
  QString nameColumn;
  QString extraColumn;  // the number column of packings and rate groups, "" for none
  QString extraLabel;   // its label on the screen
  bool hasState = false;  // cities carry their state
  std::vector<ListUse> usedIn;
};

// The list a mode word names, or nullptr for an unknown word.
const SmallList* SmallListFor(const QString& formType);
const std::vector<SmallList>& SmallLists();

// True when some table refers to the entry, so that it cannot be deleted.
bool SmallListInUse(const SmallList& list, const QString& key, const QString& name);
// True when an entry of that name exists (names compare without regard to letter case).
bool SmallListNameTaken(const SmallList& list, const QString& name);

// One entry as the screen saves it: a new entry has no key yet.
struct ListEntry {
  QString key;        // empty: a new entry, keyed from its name
  QString name;
  QString stateKey;   // cities
  double number = 0;  // packings and rate groups
};
// Saves the entry in one transaction: a new one under a fresh key, a known one renamed
// under its key. Returns the key, or nothing when the save rolled back.
std::optional<QString> SaveListEntry(const SmallList& list, const ListEntry& entry);
// Deletes one entry at once. False when the statement failed (reported).
bool DeleteListEntry(const SmallList& list, const QString& key);
// A stored entry's state (cities) and number (packings and rate groups); its name is the
// pick list's.
ListEntry LoadListEntry(const SmallList& list, const QString& key);
