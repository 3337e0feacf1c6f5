// Pharmacy batch stock (table stackedPH): one row per product, batch number and batch sale
// rate. Receiving vouchers add to a batch's qty, issuing vouchers to its qtybal; modifying or
// deleting a voucher first takes its effect back. Every posting is one relative update
// (qty = qty + ?), so postings of several workstations never overwrite each other.
#pragma once

#include <QString>

// Receives this workstation's scratch lines (tempprod) of transaction `trnno` into their
// batches: an existing batch gains bought + free quantity (cessval); a new batch is inserted
// with the line's expiry, prices, scheme and the product's surcharge and VAT. A line bought
// without a batch number goes into the product's batch without a number (at its sale rate),
// which is offered and issued as any other. False when a statement failed (gErrFlag is raised).
bool PostBatchReceipt(int trnno);

// Issues this workstation's scratch lines of `trnno` from their batches (qtybal gains sold +
// free quantity), and marks on the saved lines of voucher `vno` (same srno) whether each drew
// on a batch (MarkBatchDraw). A line naming a batch number or rate that matches no batch
// refuses the save ("Batch ... not found") so that nothing is lost silently; a line without a
// batch number draws on the batch without a number at its rate when there is one, and passes
// otherwise (lines taken over from a delivery challan carry no batch).
bool PostBatchIssue(int trnno, long long vno);

// Notes on saved line `srno` of voucher `vno` whether its issue drew on a batch
// (invstk.BatchDrawn): what a reversal gives back is what the issue took, even when a batch it
// found missing was made afterwards.
void MarkBatchDraw(long long vno, long long srno, bool drew);
// The condition (on invstk) of the issuing lines a reversal gives back: those that drew on a
// batch, and those saved before the mark was kept (given back whole: what they took is unknown).
inline constexpr const char* kDrewOnBatch = "ifnull(BatchDrawn, -1) <> 0";

// Takes back what the saved voucher `vno` received or issued (read from its invstk lines);
// called before the voucher's lines are deleted. An issue gives back only the lines that drew
// on a batch.
bool ReverseBatchReceipt(long long vno);
bool ReverseBatchIssue(long long vno);

// Balance of a batch: received less issued; a batch at 0 or below is never offered.
double BatchBalance(const QString& prodid, const QString& batchno, double rate);
