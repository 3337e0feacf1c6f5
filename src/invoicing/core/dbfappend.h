// Appending rows to a dBASE table that an outside printing program reads (the print
// hand-offs), with shapelib: each value goes into the field of the same name (letter case
// ignored) by that field's own type, and an invoice's rows go in whole or not at all (they are
// appended to a copy of the table, which then replaces it). Starting the printing program.
#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

// Installation setting (orvessa.ini): the folder that stands for the printing programs' "c:\".
inline constexpr char kHandOffFolderSetting[] = "HandOffFolder";  // default <data folder>/handoff
QString HandOffFolder();

// What a failed hand-off says, followed by ": " and the reason. The invoice is saved by
// then; the message must never read as a successful print.
inline constexpr char kHandOffFailed[] = "invoice saved, hand-off failed";

// One row: its fields in the order they are written, each a text (QString), a figure (double)
// or a date (QDate; a null date is written blank). Dates go into a date field as "YYYYMMDD".
using DbfRow = std::vector<std::pair<QString, QVariant>>;

// A field of a table the hand-off makes itself: type 'C' text, 'D' date, 'N' figure.
struct DbfFieldDef {
  const char* name;
  char type;
  int width;
  int decimals;
};

// How a hand-off treats its folder and table.
struct DbfTarget {
  QString folder;
  QString fileName;                          // "Sinv.dbf": found in any letter case
  bool makeFolder = false;                   // a missing folder is made, else it is an error
  std::vector<DbfFieldDef> createLayout;     // a missing table is made so; empty: an error
  QString requiredField;                     // a table without it is refused ("" none)
};

// Appends `rows` to the target table. False, with the reason, when the folder or table is
// missing or cannot be read or written, or a figure does not fit its field; the table is then
// as it was. Values for fields the table lacks are dropped; texts are cut to their field.
bool AppendDbfRows(const DbfTarget& target, const std::vector<DbfRow>& rows, QString* reason);

// Starts `program` on its own (no shell, no arguments, not waited for) in `folder`. False,
// with the reason, when it is missing, cannot be run or could not be started.
bool StartHandOffProgram(const QString& program, const QString& folder, QString* reason);
