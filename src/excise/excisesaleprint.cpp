// The excise sale's print hand-over; see excisesaleprint.h.
#include "excise/excisesaleprint.h"

namespace {
ExciseSalePrinter& Printer() {
  static ExciseSalePrinter printer;
  return printer;
}
}  // namespace

void SetExciseSalePrinter(ExciseSalePrinter printer) { Printer() = std::move(printer); }

bool PrintExciseSale(const ExciseSalePrintJob& job) {
  if (!Printer()) return false;
  Printer()(job);
  return true;
}
