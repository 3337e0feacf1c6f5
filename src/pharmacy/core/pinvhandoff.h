// The pharmacy invoice's print hand-off: a saved sales invoice is appended, one row per line,
// to the printing program's dBASE table Pinv in the hand-off folder, and the printing program
// of the edition is started to print it. The table belongs to that program: its fields are
// matched by name. A folder or table that is not there yet (a first print) is made, the table
// with a layout of every field the hand-off writes.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "invoicing/core/dbfappend.h"

// Installation settings (orvessa.ini): the printing programs that stand for "c:\Invoice.exe"
// and, in the DRAVIK edition, "c:\Dravik.exe".
inline constexpr char kInvoiceProgramSetting[] = "InvoiceProgram";  // default <hand-off folder>/Invoice
inline constexpr char kDravikProgramSetting[] = "DravikProgram";    // default <hand-off folder>/Dravik
// The printing program of this edition.
QString PharmaPrintProgram();

// The rows for saved invoice `vno` printed in `copies` copies: one per stock line, in line
// order, each carrying the company, party and bill facts.
std::vector<DbfRow> PinvRows(long long vno, int copies);

// How many copies to print: one, or in the DRAVIK edition what the user types into "No of
// Copies To Print" (2 proposed); nothing when the user cancels.
std::optional<int> PharmaCopies();

// Appends the rows of invoice `vno` to Pinv (making the folder and the table when they are not
// there) and starts the printing program without waiting for it. True when both succeeded.
// Otherwise shows "invoice saved, hand-off failed: <reason>" (a folder or table that could not
// be made, an invoice without lines, a failed append, a program that could not be started) and
// returns false with the reason; the program is started only when the rows were written, and a
// failed append leaves the table as it was.
bool Print_DOS(long long vno, int copies, QString* reason = nullptr);
