// Sales persons and branches: two small masters of one build, a name and a few boxes of
// text under a key made from the name's first letter.
#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// What differs between the two screens.
struct PersonMaster {
  QString formName;        // "frmSalesPerson", "frmBranch"
  QString caption;
  QString table;
  QString keyColumn;
  QString nameColumn;
  QString usedInTable;     // a row there keeps the record in use
  QString usedInColumn;
  QString emptyNameMessage;
  QString savedMessage;
  QString statusLine;
  bool askOnExit = false;  // the question on leaving unsaved changes
  bool hasBirthDate = false;
  // The stored columns after the name, in the order of the screen's boxes txtper(n).
  std::vector<std::pair<int, QString>> boxes;
};
const PersonMaster& SalesPersonMaster();
const PersonMaster& BranchMaster();

// One record: the name, each other box's text by its index, and the date of birth.
struct PersonRecord {
  QString key;  // empty: a new record
  QString name;
  std::map<int, QString> boxes;
  QDate birthDate;
};
// Saves in one transaction, a new record under a key made from the first letter of the
// trimmed name. Returns the key, or nothing when the save rolled back.
std::optional<QString> SavePerson(const PersonMaster& master, const PersonRecord& record);
std::optional<PersonRecord> LoadPerson(const PersonMaster& master, const QString& key);
// True while a voucher refers to the record (public: other screens ask the same).
bool CanWeDelete(const QString& table, const QString& column, const QString& key);
// Removes the record; false when the deletion rolled back.
bool DeletePerson(const PersonMaster& master, const QString& key);
