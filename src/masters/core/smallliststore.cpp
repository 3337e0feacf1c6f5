// The small code lists and their rows; see smallliststore.h.
#include "masters/core/smallliststore.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"

const std::vector<SmallList>& SmallLists() {
  // Fields in order: formType, caption, table, keyColumn, nameColumn, extraColumn, extraLabel,
  // hasState, usedIn. Only the narration use matches by text (byName).
  static const std::vector<SmallList> lists = {
      {"CITY", "City", "city", "areaid", "areaname", "", "", true, {{"accmst", "cityid"}}},
      {"STATE", "State", "state", "stateid", "statename", "", "", false, {{"city", "stateid"}}},
      {"MAKE", "Group", "make", "makeid", "makename", "", "", false, {{"products", "prodmake"}}},
      {"BRAND", "Brand", "brand", "brandid", "brandname", "", "", false, {{"products", "prodbrand"}}},
      {"NARR", "Narration", "Narrations", "narid", "particulars", "", "", false,
       {{"ldgr", "particulars", true}}},
      {"PACK", "Packing", "packing", "packid", "packname", "QPerPack", "Qty/Pack", false,
       {{"prodpack", "packid"}}},
      // A rate group's key stands in the products' tax code and in party rates where the
      // edition prices by rate group; those are the rows that keep it in use.
      {"RATEG", "Group", "GroupRate", "Rateid", "Groupname", "Rate", "Group Rate", false,
       {{"Products", "TaxCode"}, {"dismst", "prodid"}}},
  };
  return lists;
}

const SmallList* SmallListFor(const QString& formType) {
  // Case-insensitive, first match wins.
  for (const SmallList& list : SmallLists())
    if (list.formType.compare(formType, Qt::CaseInsensitive) == 0) return &list;
  return nullptr;
}

// Table and column names below come from the fixed list table above, never from input.
bool SmallListInUse(const SmallList& list, const QString& key, const QString& name) {
  // One query per use, stopping at the first hit. byName decides whether the entry's text or its
  // key is looked up.
  for (const ListUse& use : list.usedIn) {
    const QString sql = QStringLiteral("select 1 from %1 where %2 = ? limit 1").arg(use.table, use.column);
    if (!gDb->openrset(sql, {use.byName ? name : key}).empty()) return true;
  }
  return false;
}

bool SmallListNameTaken(const SmallList& list, const QString& name) {
  // The name is compared with the query's own "="; this code does no case folding.
  const QString sql =
      QStringLiteral("select 1 from %1 where %2 = ? limit 1").arg(list.table, list.nameColumn);
  return !gDb->openrset(sql, {name}).empty();
}

std::optional<QString> SaveListEntry(const SmallList& list, const ListEntry& entry) {
  SaveTransaction save(*gDb);
  QString key = entry.key;
  if (key.isEmpty()) {
    // The new key is made from the name's key letter. If no key is made, it returns before the
    // insert.
    key = NextCode(KeyLetter(entry.name), list.keyColumn, list.table);
    if (key.isEmpty()) return std::nullopt;
    gDb->exsql(QStringLiteral("insert into %1 (%2, %3) values (?, ?)")
                   .arg(list.table, list.keyColumn, list.nameColumn),
               {key, entry.name});
  } else {
    gDb->exsql(QStringLiteral("update %1 set %2 = ? where %3 = ?")
                   .arg(list.table, list.nameColumn, list.keyColumn),
               {entry.name, key});
  }
  // The state is written by a separate update after the insert or rename, so new and known cities
  // both get it.
  if (list.hasState)
    gDb->exsql(QStringLiteral("update city set stateid = ? where areaid = ?"), {entry.stateKey, key});
  // Likewise, the number is written only for lists with an extra column: packings and rate groups.
  if (!list.extraColumn.isEmpty())
    gDb->exsql(QStringLiteral("update %1 set %2 = ? where %3 = ?")
                   .arg(list.table, list.extraColumn, list.keyColumn),
               {entry.number, key});
  if (!save.commit()) return std::nullopt;
  return key;
}

bool DeleteListEntry(const SmallList& list, const QString& key) {
  SaveTransaction deletion(*gDb);
  // Only the list's own row is deleted; references are not checked here.
  gDb->exsql(QStringLiteral("delete from %1 where %2 = ?").arg(list.table, list.keyColumn), {key});
  return deletion.commit();
}

ListEntry LoadListEntry(const SmallList& list, const QString& key) {
  ListEntry entry;
  entry.key = key;
  // The name is not read. stateKey and number stay at their defaults for lists without them.
  if (list.hasState)
    entry.stateKey = gDb->scalar(QStringLiteral("select stateid from city where areaid = ?"), {key}).toString();
  if (!list.extraColumn.isEmpty())
    entry.number = Val(gDb->scalar(
        QStringLiteral("select %1 from %2 where %3 = ?").arg(list.extraColumn, list.table, list.keyColumn), {key}));
  return entry;
}
