// Printing a saved export invoice: the export invoice ("EXP") and its packing list ("PACK")
// take the same report rows and formulas but the heading, each through its own template.
#pragma once

#include <QString>

class ReportEngine;

// Replaces this workstation's temprpt rows by those of export invoice `vno`: its lines
// (kind 1, with marks, packages, weights and sequence; with packings in use, only lines with
// a packing, under its name) and its charges before (2) and after (3) tax. One transaction;
// false when it rolled back.
bool FillExportReportRows(long long vno);
// The formulas the sales bills of this subsystem print alike: the party and the bill's
// particulars (51 to 64), its amounts (101 to 103), its invoice type (107, -1 for none) and
// the printed terms of `termsType` (151 to 157, when that row exists).
void SetSaleBillFormulas(ReportEngine& cr, long long vno, const QString& termsType);
// The sales account's tax percent as printed, empty when it has none.
QString SalesTaxRate(long long vno);
// Resets the report engine and passes the invoice's formulas for print `key`.
void SetExportReportFormulas(long long vno, const QString& key);
// "InvoiceEXPO.rpt" for "EXP", "InvoicePACKING.rpt" otherwise.
QString ExportTemplate(const QString& key);
// Prints export invoice `vno` as `key` ("EXP" or "PACK"); whether it printed.
bool PrintExportInvoice(long long vno, const QString& key);
