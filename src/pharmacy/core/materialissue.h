// The pharmacy trade's material issue and receipt: the stock slip (vouchers/core/slipentry.h)
// whose every line carries its batch. A receipt brings its lines into their batches (product,
// batch number, sale price), creating a batch the first time; an issue takes each line out of
// its batch found by product, batch number and expiry, one batch row, and gives it back by the
// same key when the slip is modified or deleted. The batch columns of a line live in the
// slip's scratch rows: chno batch, mtpt expiry, cessval free quantity, costpr cost, salepr sale
// price, cessper wholesale price, sqty MRP, eduty excise. No widget.
#pragma once

#include <QString>
#include <optional>

#include "vouchers/core/slipentry.h"

namespace pharmacy {

// Gives a material slip entry its batch steps inside the save and the deletion.
void UseBatches(SlipEntry& entry);

// A slip line's batch fields, as its boxes show them.
struct SlipBatch {
  QString batch, expiry;
  double freeQty = 0, costPrice = 0, salePrice = 0, wholesale = 0, mrp = 0, excise = 0;
};
void WriteSlipBatch(long long rowid, const SlipBatch& batch);
SlipBatch ReadSlipBatch(long long rowid);

// The batch an issue line proposes: the product's first batch with a balance, or (`batch`
// given) that batch of the product; its expiry and whole balance. Nothing when none has a
// balance.
struct BatchOffer {
  QString batch, expiry;
  double balance = 0;
};
std::optional<BatchOffer> OfferBatch(const QString& prodid, const QString& batch = {});

// Issues the lines of `trnno` from their batches, each from one batch row found by product,
// batch number and expiry (qtybal gains quantity + free quantity). A line whose batch does not
// exist refuses the save. A line without a batch number draws on the product's batch without
// one (of its expiry) when there is such a batch, and passes otherwise. Each saved line of slip
// `vno` notes whether it drew (MarkBatchDraw, batchstock.h).
bool PostSlipBatchIssue(long long trnno, long long vno);
// Gives back what saved issue slip `vno` took, from the same batch rows: nothing for a line
// that drew on no batch.
bool ReverseSlipBatchIssue(long long vno);

// The printed slip's rows: this workstation's TempRc rows, one per stock line of `vno` with
// its batch (grno) and expiry (chno); with packings each line's packing name, empty when the
// line has none. Part of the print's fill transaction.
void FillPharmaSlipRows(long long vno, bool packed);

}  // namespace pharmacy
