// Stock verification of one product, free of widgets: its batches as the batch stock holds
// them, its present stock by the voucher lines, and the save that sets each listed batch's
// balance to the quantity counted (no voucher is made; the voucher lines are not touched).
#pragma once

#include <QString>
#include <vector>

// A batch row of the product as listed: its number, rate, expiry and balance (received less
// issued). The number and rate as listed are the row's key.
struct ListedBatch {
  QString batchno;
  double rate = 0;
  QString expiry;
  double balance = 0;
};
std::vector<ListedBatch> ProductBatches(const QString& prodid);

// The product's stock by its voucher lines: received lines with their free quantity less
// issued ones.
double PresentStock(const QString& prodid);

// What the user counted for a listed batch, as typed: the batch number, quantity, rate and
// expiry (the number, rate and expiry may be changed too).
struct CountedBatch {
  ListedBatch listed;
  QString batchno, quantity, rate, expiry;
};
// The first thing that stops the save, as its message ("" when none): an empty or unreadable
// quantity or rate, or an empty batch number.
QString VerificationProblem(const std::vector<CountedBatch>& counts);
// In one transaction, sets each listed batch (by product, listed number and listed rate) to
// its counted balance, rate, expiry and number. A batch another workstation renamed, repriced
// or deleted since it was listed refuses the whole save with its number. False when nothing
// was saved.
bool SaveVerifiedStock(const QString& prodid, const std::vector<CountedBatch>& counts);
