// See personstore.h.
#include "masters/core/personstore.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"

// Describes the sales-person and branch masters as two static PersonMaster tables and runs one set
// of load, save and delete routines over either. The SQL is built from the table, key and column
// names held in the master. SavePerson and LoadPerson map box indexes to columns through
// master.boxes, so a record's boxes map is keyed by the screen's box index, not by column
// position. CanWeDelete checks any table and column for a row that refers to a key.
const PersonMaster& SalesPersonMaster() {
  static const PersonMaster master{
      "frmSalesPerson", "Sales Person", "SalesMan", "empid", "Name", "salepur", "empid",
      "Please Enter the Sales Person Name", "Data Saved Successfully",
      "F1 - Help   F2 - New   F3 - Edit   F4 - Delete   F5 - Save   Esc - Exit", true, true,
      {{1, "Mobile"}, {2, "Pager"}, {3, "email"}, {4, "address"}}};
  return master;
}

// The branch boxes list index 4 first, so the columns are written in the order 4, 1, 2, not by
// index.
const PersonMaster& BranchMaster() {
  static const PersonMaster master{
      "frmBranch", "Branch Master", "Branch", "Brid", "BrName", "masvoucher", "brid",
      "Please Enter Branch Name", "Data Saved Successfully ",
      "F1 - Help  F2 - New  F3 - Modify  F4 - Delete  F5 - Save  Esc - Exit", false, false,
      {{4, "bradd1"}, {1, "bradd2"}, {2, "bradd3"}}};
  return master;
}

namespace {
// The stored date of birth: ISO text; rows of older files may hold "dd/mm/yyyy".
QDate StoredDate(const QVariant& stored) {
  const QDate iso = DateFromSql(stored);
  if (iso.isValid()) return iso;
  // Otherwise the text is parsed; a value that cannot be parsed gives an invalid QDate.
  return ParseDate(stored.toString()).value_or(QDate());
}
}  // namespace

bool CanWeDelete(const QString& table, const QString& column, const QString& key) {
  // The table and column are spliced into the SQL text, and only the key is bound. The function
  // returns true when no row matches.
  const QString sql = QStringLiteral("select 1 from %1 where %2 = ? limit 1").arg(table, column);
  return gDb->openrset(sql, {key}).empty();
}

std::optional<QString> SavePerson(const PersonMaster& master, const PersonRecord& record) {
  QStringList columns{master.nameColumn};
  SqlParams values{record.name};
  for (const auto& [box, column] : master.boxes) {
    columns << column;
    const auto text = record.boxes.find(box);
    // A box missing from the record is stored as empty text, which keeps the columns and values in
    // step.
    values << (text == record.boxes.end() ? QString() : text->second);
  }
  if (master.hasBirthDate) {
    columns << QStringLiteral("Dateofbirth");
    // An invalid date is stored as a null value.
    values << (record.birthDate.isValid() ? QVariant(record.birthDate) : QVariant());
  }
  SaveTransaction save(*gDb);
  QString key = record.key;
  if (key.isEmpty()) {
    // An empty code means no key could be made, and then nothing is written.
    key = NextCode(KeyLetter(record.name.trimmed()), master.keyColumn, master.table);
    if (key.isEmpty()) return std::nullopt;
    columns.prepend(master.keyColumn);
    values.prepend(key);
    // There is one marker per column, the key included.
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    gDb->exsql(QStringLiteral("insert into %1 (%2) values (%3)")
                   .arg(master.table, columns.join(QStringLiteral(", ")), marks),
               values);
  } else {
    values << key;
    // Joining with " = ?, " plus the template's trailing " = ?" gives "name = ?, col = ?". The key
    // is bound last, for the where clause.
    gDb->exsql(QStringLiteral("update %1 set %2 = ? where %3 = ?")
                   .arg(master.table, columns.join(QStringLiteral(" = ?, ")), master.keyColumn),
               values);
  }
  if (!save.commit()) return std::nullopt;
  return key;
}

std::optional<PersonRecord> LoadPerson(const PersonMaster& master, const QString& key) {
  Recordset rs = gDb->openrset(QStringLiteral("select * from %1 where %2 = ?").arg(master.table, master.keyColumn),
                               {key});
  if (rs.empty()) return std::nullopt;
  PersonRecord record;
  record.key = key;
  record.name = rs.text(master.nameColumn);
  for (const auto& [box, column] : master.boxes) record.boxes[box] = rs.text(column);
  if (master.hasBirthDate) record.birthDate = StoredDate(rs.value("Dateofbirth"));
  return record;
}

bool DeletePerson(const PersonMaster& master, const QString& key) {
  SaveTransaction deletion(*gDb);
  gDb->exsql(QStringLiteral("delete from %1 where %2 = ?").arg(master.table, master.keyColumn), {key});
  return deletion.commit();
}
