// Printing a saved credit or debit note: its item and charge rows in this workstation's
// temprpt rows (kind 1 items, 2 charges before tax, 3 charges after tax), the company, party,
// bill and terms formulas, and the note template with the heading of the note's kind. Read
// from the stored note, never from the screen.
#pragma once

#include <QString>
#include <QStringList>

// The heading of the printed note: "CREDIT NOTE" / "DEBIT NOTE", "PACKING ..." with packings.
QString NoteHeading(const QString& voucherType, bool packings);
// Fills this workstation's temprpt rows from note `vno`.
void FillNoteReportRows(long long vno);
// The formulas of the note's print, each "name=value", in the order they go to the engine
// (company block first); their slotNumbers come from NoteFormulaSlots.
struct NoteFormulas {
  QList<int> slotNumbers;
  QStringList texts;
};
NoteFormulas NoteReportFormulas(long long vno, const QString& voucherType);
// The whole print: rows, formulas, template ("Note.rpt", "Notepack.rpt" with packings),
// selections, print. Returns whether it printed.
bool PrintNote(long long vno, const QString& voucherType);
