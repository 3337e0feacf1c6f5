// The print of a pharmacy debit note; see pharmanoteprint.h.
#include "pharmacy/pharmanoteprint.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "pharmacy/core/pharmanote.h"
#include "report/reportengine.h"
#include "voucherkit/billprint.h"

bool PrintDebitNote(long long vno) {
  if (gErrFlag || vno == 0) return false;
  {
    SaveTransaction fill(*gDb);
    pharmacy::FillDebitNoteRows(vno);
    if (!fill.commit()) return false;  // the rows rolled back: nothing to print
  }
  ReportEngine& cr = Cr();
  cr.reset();
  billprint::SetCompanyFormulas(cr, billprint::CompanyAddress());
  for (const auto& [slot, text] : pharmacy::DebitNoteFormulas(vno)) cr.setFormula(slot, text);
  return billprint::RunBillReport(gPackOn ? QStringLiteral("Invoicepack.rpt") : QStringLiteral("Invoice.rpt"));
}
