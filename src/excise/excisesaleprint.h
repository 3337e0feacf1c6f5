// The print of a saved excise sale. The screens hand over what the print needs once the save
// has committed; the printer is the excise print of exciseprint.h (the edition's layout, or the
// QAV layout for the QAV screen), which reads the stored voucher. A test may install another.
#pragma once

#include <QString>
#include <functional>

struct ExciseSalePrintJob {
  long long vno = 0;      // the saved voucher
  long long trnno = 0;    // the scratch rows it was keyed in
  QString formType;       // the sales account's statutory form ("" none)
  double wholeCess = 0;   // the cess in whole rupees, as the totals showed it
  bool qav = false;       // the QAV edition's screen (its own layout)
};

using ExciseSalePrinter = std::function<void(const ExciseSalePrintJob&)>;
void SetExciseSalePrinter(ExciseSalePrinter printer);
// Prints the job with the installed printer; false when none is installed.
bool PrintExciseSale(const ExciseSalePrintJob& job);
