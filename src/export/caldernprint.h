// Printing a saved CALDERN sale: its lines with the narrations of "MISC" lines (with packings
// in use, the packing instead), its charges before and after tax, the heading by invoice type
// and tax account, through "InvoiceCaldern.rpt" or, with packings, "Invoicepack.rpt".
#pragma once

#include <QString>

// Replaces this workstation's temprpt rows by those of sale `vno`: its lines (kind 1, in line
// order, the narration in ExtDesc; with packings the packing name instead) and its charges
// before (2) and after (3) tax. One transaction; false when it rolled back.
bool FillCaldernReportRows(long long vno);
// "TAX INVOICE" for a tax invoice (type 0) posted to local VAT ("VAT", "VAT001"),
// "RETAIL/CASH MEMO/BILL" for a retail one (type 1), "INVOICE" otherwise.
QString CaldernHeading(int invType, const QString& taxAccount);
// Resets the report engine and passes the sale's formulas.
void SetCaldernFormulas(long long vno);
// "Invoicepack.rpt" with packings in use, "InvoiceCaldern.rpt" otherwise.
QString CaldernTemplate();
// Fills the rows, sets the formulas and prints; false when nothing printed (no saved voucher,
// or the fill rolled back).
bool PrintCaldernInvoice(long long vno);
