// What the print of a delivery note or purchase challan is made of: the template chosen by the
// edition and "Print Challan with Rate", the formulas it takes beside the company block, and the
// saved challan's lines in this workstation's report rows (TempRc). Both kinds print under the
// heading "Delivery Note". No widget: the screen's print (orders/challanprint.h) runs it.
#pragma once

#include <QString>
#include <QStringList>

struct ChallanPrint {
  QString templateFile;       // "Challan.rpt", "ChallanRATE.rpt", ...
  QStringList formulas;       // beyond the company block and the heading
  int subreports = 0;         // subreports that take the same selection
};

// The print of a challan in the running edition, with or without its rates. The TAX edition's
// templates also get the company's contacts: "Phone", "FaxNo", "Email" and "Tinno", the TIN
// (`lstno`) and not the CST number.
ChallanPrint ChallanPrintFor(bool withRate);
// Replaces this workstation's TempRc rows by the lines of saved challan `vno`, in line order.
// With packings on the rows carry each line's packing and no party; otherwise the party's name,
// address and TIN/CST numbers (and the edition's "Del AT" text or other information).
void FillChallanRows(long long vno);
