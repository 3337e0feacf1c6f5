// The external print hand-off of the edition that prints invoices through an outside
// program: a saved sales invoice is appended, line by line, to the dBASE table Sinv in the
// hand-off folder, and the printing program is started to print from it. The table's
// structure belongs to that program: an existing table is appended to, its fields matched by
// name; a missing table is created with our default layout (docs/platform.md).
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "invoicing/core/dbfappend.h"

// Installation setting (orvessa.ini): the printing program (the folder: HandOffFolder).
inline constexpr char kBillProgramSetting[] = "BillProgram";      // default <hand-off folder>/Bill
QString BillProgram();


// One Sinv row: its fields in the order they are written, each a text (QString), a figure
// (double) or a date (QDate; a null date is written blank).
using SinvRow = DbfRow;

// The rows the hand-off appends for saved sales invoice `vno`: one "D" row per stock line,
// one "B" or "A" row per other charge, and a "T" row when the invoice carries tax.
std::vector<SinvRow> SinvRows(long long vno);

// Appends the rows of invoice `vno` to Sinv and then starts the printing program without
// waiting for it. Returns true when both succeeded. On any failure it shows
// "invoice saved, hand-off failed: <reason>", puts the reason into `reason` and returns false;
// rows appended before a failure to start the program stay in the table, and a failure while
// appending leaves the table as it was.
bool HandOffInvoice(long long vno, QString* reason = nullptr);

// The invoice print's name for the hand-off.
inline bool Print_DOSSTND(long long vno) { return HandOffInvoice(vno); }
