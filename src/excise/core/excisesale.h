// The excise sales invoice's save, reload and deletion: the sales invoice's rows and posting
// (invoicing/core/invoicesave.h) marked as excise, each line's stack entry, duty, cess, H.E.
// cess and RG-23D page and entry, and the draw-down of the stack entries, all in the one save
// transaction. No widget.
#pragma once

#include <QDateTime>
#include <optional>

#include "excise/core/stackchoice.h"
#include "invoicing/core/invoicesave.h"

namespace excise {

// "SALE" as the sales invoice, without its credit limit and its edition extras.
InvoiceKind ExciseSaleKind();

// What an excise sale keeps besides the sales invoice.
struct ExciseSale {
  InvoiceDocument doc;  // kind: ExciseSaleKind()
  QDateTime prepdt, remdt;  // "Inv. Prep. Dt. & Time", "Rem. Dt. & Time"
  bool heCess = true;       // the lines carry an H.E. cess (not QAV)
  // Edition GARNOX's duty on the bill: "Excise Duty %", "Cess %", the duty, cess and H.E. cess.
  bool billDuty = false;
  double bedPer = 0, cessPer = 0, bedVal = 0, cessVal = 0, heVal = 0;
};

// Saves the sale in one transaction and returns its voucher number (0: rolled back, nothing
// stored). A modification gives the old voucher's draws back before it goes and keeps its
// settlements, statutory-form marks and clearance marks on the new number. A draw that
// would take a stack entry below nothing is refused with "Qty shoulds not be greatre than
// Balance Qty" and the product, and a line drawing nothing or less (" Enter Valid
// Quantity"), and nothing is stored.
long long SaveExciseSale(const ExciseSale& sale);

// Gives every line of saved voucher `vno` back to its stack entry (quantity, duty, cess; the
// H.E. cess has no column there). Runs inside the caller's transaction.
void RestoreDutyStock(long long vno);

// Deletes a saved excise sale in one transaction, its draws given back first; refused while
// receipts or notes settle it. "Deleted" after the commit. Whether it was deleted.
bool DeleteExciseSale(long long vno);

// Copies saved sale `vno` into the scratch rows of `trnno`: its lines with their stack entry,
// duty, cess, H.E. cess and pages, each line's draw kept as loaded (ovno, osrno, sqty, sduty,
// scessval), and its charges.
void LoadExciseSale(long long vno, long long trnno);

// The excise header of saved sale `vno`.
struct StoredExciseSale {
  QDateTime prepdt, remdt;
  double bedPer = 0, cessPer = 0, bedVal = 0, cessVal = 0, heVal = 0;
};
StoredExciseSale ReadExciseSale(long long vno);

// A goods line's stack entry and excise figures, as its scratch row keeps them.
struct LineStack {
  StackKey key;
  double duty = 0, cess = 0, heCess = 0, cvd = 0;
  QString rg23pgno, rg23entry;
  // The line's draw as loaded with its saved voucher, on the entry `keptKey` (none for a new line).
  StackKey keptKey;
  StackBalance kept;
};
// Writes them on scratch row `rowid` (inside the caller's transaction).
void WriteLineStack(long long rowid, const LineStack& line);
LineStack ReadLineStack(long long rowid);

// The product's second name (edition TRESK's line description); nothing when it has none.
std::optional<QString> ProductSecondName(const QString& prodid);
// The statutory form of a sales account ("" none).
QString AccountFormType(const QString& accid);
// Page = entry = 1, 2, 3 ... over every stack entry in voucher-date order, in one transaction.
// Whether it committed.
bool RepairStackNumbers();

}  // namespace excise
