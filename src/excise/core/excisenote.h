// The excise credit and debit note's save, reload and deletion: the ordinary note's rows,
// settlements and posting (invoicesave.h, notekind.h), with the bill's duty and cess, each
// line's duty-paid stack entry, and the movement of those stack entries. A credit note gives
// its goods back to the stack entries they came from, a debit note draws them out like a
// sale. No widget.
//
// Stack movements, inside the note's save or deletion transaction:
//   save       credit: each line adds its qty, duty and cess to its stack entry; debit: takes them
//   modify     first what the stored note did is undone (from its stored lines, so a line
//              removed on the screen is given back too), then the new lines move as at a save
//   delete     what the stored note did is undone, then the voucher goes
// A line without a stack entry (0 / 0) moves nothing. A movement that would leave a stack
// entry's quantity below zero (its goods were issued meanwhile) refuses the whole save or
// deletion with kStackOverdrawn; nothing is written.
#pragma once

#include <QString>
#include <optional>

#include "invoicing/core/invoicesave.h"

namespace excise {

// The message of a save or deletion refused because a stack entry would go below zero; %1 is
// the purchase bill of the stack entry.
inline constexpr auto kStackOverdrawn =
    "The stock of purchase bill %1 is not enough for this note, it has been issued meanwhile";

// What an excise note keeps besides the ordinary note.
struct ExciseNote {
  InvoiceDocument doc;    // kind: NoteKind("CREDIT") or NoteKind("DEBIT")
  bool inclDuty = true;   // "Excise Inclusive"
};

// The note's figures: the taxable amount is the lines' total and the charges before tax, plus
// the excise (the lines' duty and cess) unless the line amounts include it; the tax at the
// account's % of it (or as typed); the bill adds the charges after tax. Lines total stays the
// lines' sum.
InvoiceTotals ExciseNoteTotals(double linesTotal, double excise, const ChargeSums& charges, bool inclDuty,
                               double taxPercent, bool roundOff, std::optional<double> typedTax = std::nullopt);

// Saves the note in one transaction (a modification replaces the old voucher) and returns its
// new voucher number; 0 when the save rolled back or was refused and nothing was stored.
// The caller's doc.afterHeader (the settlements) runs as for an ordinary note.
long long SaveExciseNote(const ExciseNote& note);

// Copies saved note `vno` into the scratch rows of `trnno`: its lines with their stack entry,
// duty and cess, each line also keeping them as saved (ovno, osrno, sqty, sduty, scessval),
// and its charges.
void LoadExciseNote(long long vno, long long trnno);

// The stored "Excise Inclusive" of note `vno` (true when none is stored).
bool StoredInclDuty(long long vno);

// Deletes saved note `vno` in one transaction: its stack movements undone,
// then the voucher with its rows and settlements. "Deleted" after the commit; false when
// nothing was deleted (the reason was shown).
bool DeleteExciseNote(long long vno);

}  // namespace excise
