// The excise sale's print hand-over; see excisesaleprint.h.
#include "excise/excisesaleprint.h"

#include "data/globals.h"
#include "excise/exciseprint.h"

namespace {
// The excise print of the edition, or the QAV screen's own layout.
void PrintSaved(const ExciseSalePrintJob& job) {
  excise::PrintExciseInvoice(job.vno, job.qav ? excise::ExciseLayout::Qav : excise::ExciseLayoutOf(Traits()));
}

ExciseSalePrinter& Printer() {
  static ExciseSalePrinter printer = PrintSaved;
  return printer;
}
}  // namespace

void SetExciseSalePrinter(ExciseSalePrinter printer) { Printer() = std::move(printer); }

bool PrintExciseSale(const ExciseSalePrintJob& job) {
  if (!Printer()) return false;
  Printer()(job);
  return true;
}
