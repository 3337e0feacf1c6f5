// The print of a challan; see challanprint.h.
#include "orders/challanprint.h"

#include "data/globals.h"
#include "orders/core/challanprintrows.h"
#include "ui/reportprint.h"

bool PrintChallan(long long vno, bool withRate) {
  const ChallanPrint print = ChallanPrintFor(withRate);
  ReportPrintJob job;
  job.templateFile = print.templateFile;
  job.caption = QStringLiteral("Delivery Note");
  job.formulas = print.formulas;
  // Each subreport gets its own selection that keeps only this workstation's temprc rows, which
  // are the rows FillChallanRows writes.
  for (int i = 0; i < print.subreports; ++i)
    job.subreportSelections << QStringLiteral("{temprc.partname}='") + gMachine + QLatin1Char('\'');
  // The report rows are not written here; they are handed to the job as a callback that fills them
  // for `vno`.
  job.fillRows = [vno] { FillChallanRows(vno); };
  return PrintReport(job);
}
