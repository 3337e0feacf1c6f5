// What the purchase invoice stores beyond the shared invoice save: its voucher kind (goods
// received, the supplier credited, the purchase tax rule), taking purchase challans over,
// loading a saved purchase back into a screen's scratch rows, and deleting one. No widget.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "data/recordset.h"
#include "invoicing/core/invoicesave.h"

// The voucher and series type of a purchase invoice.
inline const QString kPurchaseType = QStringLiteral("PURC");

// "PURC": stock received, supplier credited (sign -1), tax in the cost outside local VAT,
// charges posted from line 4, a bill number unique per supplier, no credit limit.
InvoiceKind PurchaseKind();

// The supplier's purchase challans that still hold stock lines, by date: billno, trndate, vno.
Recordset PurchaseChallans(const QString& supplier);

// One challan ticked in the challan list: its position in the list (from 1) and voucher.
struct ChallanPick {
  int position = 0;
  long long vno = 0;
};
// Copies every stock line of the ticked challans into the screen's lines, each with its
// quantity and rate, amount quantity x rate, the challan as VnoCh and its date, and the
// challan's list position as line number.
void ImportPurchaseChallans(long long trnno, const std::vector<ChallanPick>& picks);

// Copies purchase `vno`'s stock lines and charges into the scratch rows of `trnno` (emptied
// first). Lines taken over from a challan keep the challan's date.
void LoadPurchaseRows(long long vno, long long trnno);

// Deletes purchase `vno` in one transaction, giving the lines taken over from challans back
// to those challans first. Refused while payments settle the bill. True when it was deleted
// ("Deleted" shown); false after a message.
bool DeletePurchase(long long vno);
