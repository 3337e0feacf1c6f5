// The print of a stock slip; see slipprint.h.
#include "vouchers/slipprint.h"

#include "ui/reportprint.h"
#include "vouchers/core/slipprintrows.h"

// SlipPrintOf picks the template, caption, formulas and row layout for the kind. The rows are
// filled only when PrintReport calls the captured lambda.
bool PrintSlip(long long vno, const SlipKind& kind) {
  const SlipPrint print = SlipPrintOf(kind, vno);
  ReportPrintJob job;
  job.templateFile = print.templateFile;
  job.caption = print.caption;
  job.formulas = print.formulas;
  job.fillRows = [vno, rows = print.rows] { FillSlipRows(vno, rows); };
  return PrintReport(job);
}
