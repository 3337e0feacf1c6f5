// The print of a saved pharmacy debit note through the invoice templates ("Invoice.rpt", or
// "Invoicepack.rpt" with packings): its report rows, the company block and the note's formulas,
// the item rows selected with the charges in the two subreports.
#pragma once

// Prints note `vno`; nothing after a failed save. Returns whether it printed.
bool PrintDebitNote(long long vno);
