// Printing a saved MIRVEL sales voucher through the edition's template "InvoiceMIRVEL.rpt":
// its item lines, each with its product's cut and marka lines as a details text, its charges
// before and after tax for the template's two subreports, and the invoice's formulas.
#pragma once

#include <QString>

// Replaces this workstation's temprpt rows by those of voucher `vno`: the item lines (kind 1,
// in line order, with the statutory form of the sales account, the product key and the
// details text) and the charges before (2) and after (3) tax. One transaction; false when it
// rolled back.
bool FillMirvelReportRows(long long vno);
// The heading: "TAX INVOICE" for a tax invoice (type 0) taxed as VAT, "RETAIL/CASH MEMO/BILL"
// for a retail invoice (type 1), "INVOICE" otherwise.
QString MirvelHeading(int invType, bool vat);
// Resets the report engine and passes the voucher's formulas.
void SetMirvelFormulas(long long vno);
// Prints voucher `vno`; nothing after a failed save. Whether it printed.
bool PrintMirvelSale(long long vno);
