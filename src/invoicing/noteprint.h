// Printing a saved credit or debit note: its item and charge rows in this workstation's
// temprpt rows (kind 1 items, 2 charges before tax, 3 charges after tax), the company, party,
// bill and terms formulas, and the invoice template (the packing one with packings) under the
// heading of the note's kind. Read from the stored note, never from the screen.
#pragma once

#include <QString>

// The heading of the printed note: "CREDIT NOTE" / "DEBIT NOTE", "PACKING ..." with packings.
QString NoteHeading(const QString& voucherType, bool packings);
// Replaces this workstation's temprpt rows by those of note `vno`, in one transaction; false
// when it rolled back (the message was shown).
bool FillNoteReportRows(long long vno);
// Resets the report engine and passes the note's formulas: company, party, bill, heading,
// terms of the note's kind, and the figures every printed bill carries (billprint.h).
void SetNoteFormulas(long long vno, const QString& voucherType);
// The whole print: rows, formulas, template ("Invoice.rpt", "Invoicepack.rpt" with
// packings), selections, print. Returns whether it printed.
bool PrintNote(long long vno, const QString& voucherType);
