// Printing a saved excise sale or excise note: the report rows (excise/core/exciseprintrows.h),
// the formulas of its template and the print through the report engine. Everything is read
// from the stored voucher, never from a screen; a screen calls these from its Print button
// after its save committed.
#pragma once

#include <QString>

#include "excise/core/exciseprintrows.h"

namespace excise {

// The formulas of the excise layouts (after a reset of the engine): the company with its
// excise particulars (slots 1 to 13), the party and the bill (51 to 71, 101 to 107), the
// terms (151 to 157), the supplier's and manufacturer's particulars of the stack entries drawn
// on (201 to 210, 220 to 229) and each layout's own.
void SetExciseFormulas(long long vno, ExciseLayout layout);
// The formulas of the plain layout: the company, party, bill, duty and charge figures.
void SetPlainExciseFormulas(long long vno);

// Prints excise sale `vno` on the layout of the edition (`layout` names another one, as the
// QAV screen does). Nothing after a failed save (gErrFlag) or without a voucher. Returns
// whether it printed.
bool PrintExciseInvoice(long long vno);
bool PrintExciseInvoice(long long vno, ExciseLayout layout);

// Prints excise credit or debit note `vno` ("CREDIT" / "DEBIT") as a plain note: no duty or
// cess figure is printed. Returns whether it printed.
bool PrintExciseNote(long long vno, const QString& voucherType);

}  // namespace excise
