// Bringing a saved sales invoice back for modification (its header read, its lines, charges,
// line remarks and optical rows copied into a screen's scratch rows) and deleting a saved
// invoice. No widget: the sales invoice screen shows what ReadInvoiceHeader returns and reads
// the scratch rows as it does for a new invoice.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "data/settlements.h"
#include "voucherkit/core/billheader.h"

// The stored header of an invoice, with the party's name, address and defaults.
struct StoredInvoiceHeader : BillHeader {
  bool found = false;
  QString addr1, addr2, addr3;
  double creditLimit = 0;
  QString partyTransport, partyBanker;  // the party's own defaults (accmst Ref4, bnknm)
  QDate recDate;                        // goods received (purchases)
  QString branch;
  bool roundOff = false;
  double tax = 0;
  int invType = -1;  // -1 when none was chosen
  // Client editions' bill-header fields.
  QString banker2, destination, consigneeName, consigneeAddr1, consigneeAddr2, consigneeAddr3;
  QString freight, pmark, carton, cases, invoiceNo, stationFrom, stationTo;

  // The address as the screen shows it (AddressText).
  QString addressText() const;
};

// Reads the bill header of voucher `vno` (found is false for a voucher that no longer exists).
StoredInvoiceHeader ReadInvoiceHeader(long long vno);

// Copies the stored lines of `vno` into this workstation's tempprod rows of `trnno`, with the
// product's current name. A line's amount is worked out again exactly as when it was keyed
// (rounded, divided by its rate-per), so saving the invoice unchanged stores the same
// figures. Imported challan lines keep their challan and its date. Edition HOLBRIN leaves out
// the raw-material issue lines, which the next save writes afresh.
void CopyInvoiceLines(long long vno, long long trnno);
// Copies the stored other charges of `vno` into tempochrg rows of `trnno`, in their order.
void CopyInvoiceCharges(long long vno, long long trnno);
// Copies the line remarks (edition TRELBA) of `vno` into TempDoc rows of `trnno`.
void CopyInvoiceRemarks(long long vno, long long trnno);
// All of the above, for the trades and editions in force.
void CopyInvoiceToTemp(long long vno, long long trnno);

// What a receipt or note has settled against the invoice; an invoice with settlements may be
// neither deleted nor renumbered away from them.
bool InvoiceSettled(long long vno);
inline const QString& kSettledInvoice = kSettledBillChange;
// The guard of every deletion of a bill that receipts or notes may settle, run inside the
// deletion's transaction before anything goes (so that a receipt another workstation saved
// meanwhile counts): a settled bill refuses the deletion with kSettledInvoice (true). True
// also after a failed read; false when the bill may go.
bool RefuseSettledDeletion(long long vno);

// Gives the invoice's imported challan lines back to their challans: each stock line with a
// source challan becomes that challan's line again. Part of a deletion's transaction.
void ReturnChallanLines(long long vno);

// Removes what the voucher tables' deletion leaves of an invoice: its line remarks, its
// optical rows, its export shipping row and its lines' cut and marka rows. Part of a deletion's or modification's transaction.
void RemoveInvoiceExtras(long long vno);

// Deletes voucher `vno`, all its rows and the settlements it wrote, in one transaction (a
// note, a service voucher); "Deleted" is shown only after the commit. Inside the transaction
// the voucher must still be as it was opened (RefuseChangedVoucher, data/openedvouchers.h) and,
// with `refuseSettled`, a bill that receipts or notes settle is refused with kSettledInvoice.
// Returns whether it was deleted.
bool DeleteBillVoucher(long long vno, bool refuseSettled);

// Deletes a saved invoice in one transaction: what `takeBack` gives back first (a pharmacy
// bill's batch postings, read from its stock lines), the challan lines, then the voucher and
// all its rows. Inside the transaction, before anything goes, the invoice must still be as it
// was opened and nothing may settle it (a receipt another workstation saved meanwhile counts):
// otherwise a message and nothing is deleted. "Deleted" is shown only after the commit.
// Returns whether it was deleted.
bool DeleteInvoice(long long vno, const std::function<void(long long vno)>& takeBack = {});
