// See letterstore.h.
#include "masters/core/letterstore.h"

#include "data/dclass.h"
#include "data/globals.h"

namespace {
QStringList NumberedLines() {
  QStringList fields;
  for (int i = 1; i <= 9; ++i) fields << QStringLiteral("Line %1").arg(i);
  return fields;
}
QStringList ReminderFields() {
  // A header and a footer for each of three reminders, in that order.
  return {"Header (Reminder One)",   "Footer (Reminder One)", "Header (Reminder Two)",
          "Footer (Reminder Two)",   "Header (Reminder Three)", "Footer (Reminder Three)"};
}
}  // namespace

LetterKind LetterKindFor(const QString& code) {
  // The table is rebuilt on each call. Order matters because a field's position is its subtype:
  // for "QUOT" the nine lines come first, then "Header" tenth and "Footer" eleventh.
  const QStringList documentFields = NumberedLines() + QStringList{"Header", "Footer"};
  const std::vector<LetterKind> kinds = {
      {"INVC", "Invoice Terms & Conditions", NumberedLines() + QStringList{"Footer"}},
      {"QUOT", "Quotation / Proforma Invoice Parameters", documentFields},
      {"PORD", "Purchase Order Parameters", documentFields},
      {"DRNT", "Debit Note Parameters", documentFields},
      {"CRNT", "Credit Note Parameters", documentFields},
      {"SORD", "Sales Order Parameters", NumberedLines()},
      {"PREM", "Payment Reminder Language", ReminderFields()},
      {"TFRM", "Tax Form Language", ReminderFields()},
      {"PRCT", "Payment Reciept Language", {"Header", "Footer"}},
      {"QTLT", "Letter for Quotation", {"Subject", "Matter"}},
  };
  for (const LetterKind& kind : kinds)
    if (kind.code == code) return kind;
  // An unknown code keeps its code but gets an empty caption and no fields.
  return {code, {}, {}};
}

std::vector<LetterLine> LoadLetterLines(const QString& kind, int subtype) {
  std::vector<LetterLine> lines;
  Recordset rs = gDb->openrset(
      QStringLiteral("select srno, Particulars from reminder where type = ? and subtype = ? order by srno"),
      {kind, subtype});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    lines.push_back({static_cast<int>(rs.number("srno")), rs.text("Particulars").trimmed()});
  return lines;
}

bool SaveLetterLines(const QString& kind, int subtype, const std::vector<LetterLine>& lines) {
  SaveTransaction save(*gDb);
  // All the field's old lines go first, so an empty list leaves it with none. The inserts stop
  // once gErrFlag is raised, and the commit decides the result.
  gDb->exsql(QStringLiteral("delete from reminder where type = ? and subtype = ?"), {kind, subtype});
  for (const LetterLine& line : lines) {
    if (gErrFlag) break;
    gDb->exsql(QStringLiteral("insert into reminder (type, subtype, srno, Particulars) values (?, ?, ?, ?)"),
               {kind, subtype, line.no, line.text});
  }
  return save.commit();
}

void RemoveLetterLine(std::vector<LetterLine>& lines, int index) {
  if (index < 0 || index >= static_cast<int>(lines.size())) return;
  lines.erase(lines.begin() + index);
  // Renumbering keeps srno consecutive: removing index 1 from lines numbered 1, 2, 3 leaves 1, 2.
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) lines[i].no = i + 1;
}
