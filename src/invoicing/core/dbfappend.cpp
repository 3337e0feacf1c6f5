// Appending to the hand-off tables; see dbfappend.h.
#include "invoicing/core/dbfappend.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <filesystem>
#include <memory>
#include <shapefil.h>

#include "data/values.h"
#include "platform/environment.h"

namespace {

// Deleter for the table handle, so every early return below closes the table it opened.
struct DbfCloser {
  void operator()(DBFInfo* h) const {
    if (h) DBFClose(h);
  }
};
using Dbf = std::unique_ptr<DBFInfo, DbfCloser>;

// The table's file in the folder, whatever the letter case of its name.
QString ExistingTable(const QString& folder, const QString& fileName) {
  // Returns the first listed name that matches ignoring case, keeping the case it has on disk. It
  // returns an empty string when there is none, which callers read as no table.
  const QStringList files = QDir(folder).entryList(QDir::Files);
  for (const QString& f : files)
    if (f.compare(fileName, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(f);
  return {};
}

// Maps the layout's type letters; any letter other than D or N makes a text field.
DBFFieldType FieldType(char type) {
  switch (type) {
    case 'D': return FTDate;
    case 'N': return FTDouble;
    default: return FTString;
  }
}

// Creates the table at `path` and adds the layout's fields in order. Each failure sets the reason
// and yields false through the comma expression. The handle's close at the end of scope finishes
// the file.
bool CreateTable(const QString& path, const std::vector<DbfFieldDef>& layout, QString* reason) {
  // "LDID/87" marks the table as Windows ANSI text, which its readers then decode.
  Dbf table(DBFCreateEx(QFile::encodeName(path).constData(), "LDID/87"));
  if (!table) return *reason = QStringLiteral("the table %1 could not be created").arg(path), false;
  for (const DbfFieldDef& f : layout)
    if (DBFAddField(table.get(), f.name, FieldType(f.type), f.width, f.decimals) < 0)
      return *reason = QStringLiteral("the field %1 could not be added to %2").arg(QLatin1String(f.name), path), false;
  return true;
}

// Texts go in as Latin-1, where characters outside it become question marks. They are then cut to
// the field's width in bytes: "Consolidated" in a field of 8 becomes "Consolid".
QByteArray DbfText(const QString& text, int width) {
  QByteArray bytes = text.toLatin1();
  bytes.truncate(width);  // the external program's field decides how much it keeps
  return bytes;
}

// Writes one value into a field of record `rec`, by the field's own type.
bool WriteValue(DBFHandle h, int rec, int field, const QVariant& value, const QString& table, QString* reason) {
  char name[XBASE_FLDNAME_LEN_READ + 1] = {};
  int width = 0, decimals = 0;
  DBFGetFieldInfo(h, field, name, &width, &decimals);
  // This is the field's stored type letter, so an F field made by the external program is written
  // like an N field.
  const char type = DBFGetNativeFieldType(h, field);
  const bool isDate = value.metaType().id() == QMetaType::QDate;
  const bool isNumber = value.metaType().id() == QMetaType::Double;
  switch (type) {
    case 'D': {
      // shapelib's own date writer stores a broken date: the eight digits go in directly.
      const QDate d = isDate ? value.toDate() : QDate();
      // A value that is not a QDate, or an invalid date, gives an empty raw value and leaves the
      // field blank.
      QByteArray raw = d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")).toLatin1() : QByteArray();
      return DBFWriteAttributeDirectly(h, rec, field, raw.data()) != 0;
    }
    case 'N':
    case 'F': {
      const double v = isNumber ? value.toDouble() : Val(value);
      // The figure is formatted with the field's decimals to test whether it fits. With width 8
      // and 2 decimals, 12345.678 shows as "12345.68" and fits, while 123456.7 shows as
      // "123456.70", nine characters, and is refused; a minus sign counts too.
      const QString shown = QString::number(v, 'f', decimals);
      if (shown.size() > width) {
        *reason = QStringLiteral("the figure %1 does not fit the field %2 of %3").arg(shown, QLatin1String(name), table);
        return false;
      }
      return DBFWriteDoubleAttribute(h, rec, field, v) != 0;
    }
    case 'C': {
      // In a text field a date goes in as eight digits and a double with up to 15 significant
      // digits; anything else goes in as its text.
      const QString text = isDate ? value.toDate().toString(QStringLiteral("yyyyMMdd"))
                           : isNumber ? QString::number(value.toDouble(), 'g', 15)
                                      : value.toString();
      return DBFWriteStringAttribute(h, rec, field, DbfText(text, width).constData()) != 0;
    }
    default:
      return true;  // logical and memo fields are the external program's own
  }
}

bool AppendRows(const QString& path, const QString& tableName, const QString& requiredField,
                const std::vector<DbfRow>& rows, QString* reason) {
  Dbf table(DBFOpen(QFile::encodeName(path).constData(), "rb+"));
  if (!table) return *reason = QStringLiteral("the table %1 could not be opened").arg(path), false;
  QHash<QString, int> fields;  // by upper-case name: fields match without regard to case
  char name[XBASE_FLDNAME_LEN_READ + 1];
  for (int i = 0; i < DBFGetFieldCount(table.get()); ++i) {
    DBFGetFieldInfo(table.get(), i, name, nullptr, nullptr);
    // Names are trimmed and upper-cased before keying, so a row's "Qty" finds a field named QTY.
    fields.insert(QString::fromLatin1(name).trimmed().toUpper(), i);
  }
  if (!requiredField.isEmpty() && !fields.contains(requiredField.toUpper()))
    return *reason = QStringLiteral("the table %1 has no field %2 to tell its rows apart").arg(path, requiredField), false;
  const int before = DBFGetRecordCount(table.get());
  for (const DbfRow& row : rows) {
    // Writing to the index one past the last record appends a record; the row's later fields then
    // go into that same record.
    const int rec = DBFGetRecordCount(table.get());
    bool written = false;
    for (const auto& [field, value] : row) {
      const auto index = fields.constFind(field.toUpper());
      if (index == fields.cend()) continue;  // a field the external program does without
      if (!WriteValue(table.get(), rec, *index, value, tableName, reason)) {
        // Library failures return false without a reason. A figure that does not fit has already
        // set its own reason, which is kept.
        if (reason->isEmpty()) *reason = QStringLiteral("the field %1 could not be written to %2").arg(field, path);
        return false;
      }
      written = true;
    }
    // A row with none of the table's fields, or with no fields at all, aborts the whole append.
    if (!written) return *reason = QStringLiteral("the table %1 has none of the fields of a row").arg(path), false;
  }
  table.reset();  // closing writes the header with the new record count
  // The table is reopened read-only to check the count on disk: 120 records before plus 3 rows
  // must give 123.
  Dbf check(DBFOpen(QFile::encodeName(path).constData(), "rb"));
  if (!check || DBFGetRecordCount(check.get()) != before + static_cast<int>(rows.size()))
    return *reason = QStringLiteral("the rows could not be written to %1").arg(path), false;
  return true;
}

}  // namespace

QString HandOffFolder() {
  return Setting(QLatin1String(kHandOffFolderSetting), QDir(DataFolder()).filePath(QStringLiteral("handoff"))).toString();
}

// Rows go into a work copy in the same folder named after the table's base name, so "Sinv.dbf"
// gives "Sinv-append.dbf". Only a fully written copy is renamed over the table, so a failure
// leaves the table as it was.
bool AppendDbfRows(const DbfTarget& target, const std::vector<DbfRow>& rows, QString* reason) {
  const QString& folder = target.folder;
  if (target.makeFolder ? !QDir().mkpath(folder) : !QFileInfo(folder).isDir())
    return *reason = target.makeFolder ? QStringLiteral("the folder %1 could not be made").arg(folder)
                                       : QStringLiteral("the folder %1 does not exist").arg(folder),
           false;
  const QString existing = ExistingTable(folder, target.fileName);
  if (existing.isEmpty() && target.createLayout.empty())
    return *reason = QStringLiteral("the table %1 is not in %2").arg(target.fileName, folder), false;
  // An existing table keeps the letter case found on disk; a new one takes the target's name.
  const QString path = existing.isEmpty() ? QDir(folder).filePath(target.fileName) : existing;
  const QString work = QDir(folder).filePath(QFileInfo(target.fileName).completeBaseName() + QStringLiteral("-append.dbf"));
  // A leftover work file is removed first, since QFile::copy does not overwrite an existing file.
  QFile::remove(work);
  // A missing table is also created at the work path, so the rename below puts a new table in
  // place too.
  bool ok = existing.isEmpty() ? CreateTable(work, target.createLayout, reason) : QFile::copy(existing, work);
  if (!ok && reason->isEmpty()) *reason = QStringLiteral("the table %1 could not be copied").arg(existing);
  ok = ok && AppendRows(work, target.fileName, target.requiredField, rows, reason);
  if (ok) {
    std::error_code error;
    // The non-throwing overload reports failure through the error code; on success an existing
    // file of that name is replaced.
    std::filesystem::rename(QFile::encodeName(work).toStdString(), QFile::encodeName(path).toStdString(), error);
    if (error)
      ok = false, *reason = QStringLiteral("the table %1 could not be replaced: %2").arg(path, QString::fromStdString(error.message()));
  }
  if (!ok) QFile::remove(work);
  return ok;
}

// Existence is checked before runnability so the message says which test failed. The program gets
// no arguments and runs in the table's folder.
bool StartHandOffProgram(const QString& program, const QString& folder, QString* reason) {
  const QFileInfo info(program);
  if (!info.exists()) return *reason = QStringLiteral("the printing program %1 was not found").arg(program), false;
  if (!info.isFile() || !info.isExecutable())
    return *reason = QStringLiteral("the printing program %1 cannot be run").arg(program), false;
  // Started on its own, without a shell and without waiting, in the folder of the table.
  if (!QProcess::startDetached(info.absoluteFilePath(), {}, folder))
    return *reason = QStringLiteral("the printing program %1 could not be started").arg(program), false;
  return true;
}
