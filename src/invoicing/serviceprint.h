// Printing a saved service voucher through the "ServiceInvoice" template: its charges as
// report rows, the company, party, bill and amount formulas. Read from the stored voucher.
#pragma once

#include <QString>

// The voucher's other charges as this workstation's temprpt rows: vno 2 for those before
// tax, 3 for those after; the workstation's earlier rows go first. One transaction: false when
// it rolled back (the message was shown).
bool FillServiceReportRows(long long vno);

// Resets the report engine and passes the print's formulas: company 1-8, party and bill
// 51-60, amounts and heading 101-107 (105 only when a heading applies), and the figures every
// printed bill carries (round-off, the bill in words, the tax's name; billprint.h).
void SetServiceFormulas(long long vno);

// Prints voucher `vno` through the "ServiceInvoice" template: rows, formulas, selections of
// the two charge subreports, print action. Returns whether it printed.
bool PrintServiceVoucher(long long vno);
