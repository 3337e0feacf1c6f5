// A saved voucher opened to be modified or deleted, and the test its save makes before it
// touches it. A modification deletes the opened voucher and saves it again under a new number;
// another workstation may have done either to it since it was opened, or changed what it holds
// (a bills adjustment settled against it, an invoice took over its challan lines, a sale drew
// on its duty-paid stock). Every save that replaces or deletes an opened voucher therefore asks
// RefuseChangedVoucher first, inside its transaction: two workstations that modify one voucher
// never both post it, and a deletion never removes what its user did not see.
//
// What a workstation opened is kept with its connection to the company file (a temporary
// table of that connection), so each workstation, and each connection a test opens as one,
// has its own.
#pragma once

#include <QByteArray>
#include <QString>

// What the save does to the opened voucher.
enum class VoucherChange { Save, Delete };

// What changed a voucher that still exists since its user opened it: a user's edit of it
// where it stands, or another voucher's work on it, which a save from what was read would
// undo: a cheque of it returned, its duty-paid stock issued, given back or renumbered, the
// purchase or order its lines draw on saved again under a new number, or bills settled
// against its amount on account. Each is refused in its own words.
enum class ChangedBy { Edit, ChequeReturn, StockIssue, LinkedVoucherSaved, BillsAdjustment };

// The stamp of voucher `vno`'s stored content, one digest per ChangedBy: its header, ledger
// lines, bill rows, stock lines, charges, settlements, duty-paid stock entries, optical rows,
// line remarks and details, order and quotation rows. Left out are the rows and columns that
// other screens derive or mark without changing what the voucher says: the sales tax rows
// (the register rewrites them from the bill header), the bank's clearance marks, the
// statutory-form marks (openf), and the bill a settlement points at (it follows a bill saved
// again under a new number; a save that settles a bill gone since refuses on its own). A
// table the company file does not have holds none of its rows. Empty when the voucher does
// not exist.
QByteArray VoucherStamp(long long vno);
// Notes on this workstation's connection that its user opens saved voucher `vno` to modify or
// delete it, with its content as it is now (the voucher list does this as it hands the
// voucher to its screen).
void NoteOpenedVoucher(long long vno);
// Inside the save that replaces or deletes voucher `vno`, before anything of it is touched:
// when the voucher no longer exists (deleted, or saved again under a new number), or was
// noted as opened and its content has changed since, the user is told why (and what was not
// done: saved or deleted), the save is refused (Dclass::RefuseSave) and true comes back. A
// voucher that was not noted need only still exist.
bool RefuseChangedVoucher(long long vno, VoucherChange change = VoucherChange::Save);
// The texts of that refusal: the voucher is gone, or (edited) changed.
QString ChangedVoucherMessage(bool gone, VoucherChange change);
// The text of the refusal of a voucher that still exists but changed since it was opened.
QString ChangedVoucherMessage(ChangedBy by, VoucherChange change);
