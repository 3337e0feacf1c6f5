// The lens-power pairs of a voucher's lines in the optical trade: kept while the voucher is
// keyed in the screen's tempoptical rows (its transaction number and this workstation), stored
// with the voucher in ProdOptical (one row per pair with a quantity), and copied back when a
// saved voucher is opened again. The optical details dialog (voucherkit/frmoptical.h) edits
// the scratch rows; the sales invoice and the material slips save and reopen them here.
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

// Adds to the caller's rows every lens pair of the product (proddets) that they do not hold
// yet, with the power names and no quantity.
void AddMissingPairs(const QString& product, long long trnno);
// Whether the details dialog has pairs to show for the product: lens pairs of the product,
// or pairs the caller's rows already hold (a reopened voucher's).
bool HasOpticalPairs(const QString& product, long long trnno);
// The total quantity of the product's pairs in the caller's rows (0 when none is typed).
double OpticalTotal(const QString& product, long long trnno);
// Removes the caller's rows, as a screen does when it starts a new voucher.
void ClearOpticalRows(long long trnno);
// Copies the stored pairs of voucher `vno` into the rows of `trnno`, with the names of their
// powers (a power no longer listed keeps its key and no name).
void GetSRBtchSL(long long trnno, long long vno);
// Stores the pairs of `trnno` that carry a quantity as voucher `vno`'s (inside its save).
void StoreOpticalRows(long long vno, long long trnno);
// Removes the stored pairs of voucher `vno` (inside the save or deletion that removes it).
void RemoveOpticalRows(long long vno);

// One of the caller's pairs of a product as the details dialog shows it.
struct OpticalPair {
  long long rowid = 0;
  QString sphereId, cylinderId;
  QString sphereName, cylinderName;
  QVariant qty;  // null until a quantity is typed
};
// The caller's pairs of the product, in the order they were added.
std::vector<OpticalPair> OpticalPairs(const QString& product, long long trnno);
// Stores the typed quantity of pair `rowid` (null: none typed).
void SetOpticalQty(long long rowid, const QVariant& qty);
