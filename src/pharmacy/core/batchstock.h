// Pharmacy batch stock (table stackedPH): one row per product, batch number and batch sale
// rate. Receiving vouchers add to a batch's qty, issuing vouchers to its qtybal; modifying or
// deleting a voucher first takes its effect back. Every posting is one relative update
// (qty = qty + ?), so postings of several workstations never overwrite each other.
#pragma once

#include <QString>

// Receives this workstation's scratch lines (tempprod) of transaction `trnno` into their
// batches: an existing batch gains bought + free quantity (cessval); a new batch is inserted
// with the line's expiry, prices, scheme and the product's surcharge and VAT. Lines without a
// batch number are skipped. False when a statement failed (gErrFlag is raised).
bool PostBatchReceipt(int trnno);

// Issues this workstation's scratch lines of `trnno` from their batches (qtybal gains sold +
// free quantity). A line naming a batch number or rate that matches no batch refuses the save
// ("Batch ... not found") so that nothing is lost silently; lines without a batch pass.
bool PostBatchIssue(int trnno);

// Takes back what the saved voucher `vno` received or issued (read from its invstk lines);
// called before the voucher's lines are deleted.
bool ReverseBatchReceipt(long long vno);
bool ReverseBatchIssue(long long vno);

// Balance of a batch: received less issued; a batch at 0 or below is never offered.
double BatchBalance(const QString& prodid, const QString& batchno, double rate);
