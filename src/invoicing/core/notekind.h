// What tells a credit note from a debit note: the voucher type word, the series, the way the
// party and the stock go, and where a debit note's tax goes.
#pragma once

#include <QString>

#include "data/settlements.h"
#include "invoicing/core/invoicesave.h"

// "CREDIT": goods back from a customer (series "CN", goods in, the party credited);
// anything else is a debit note "DEBIT" (series "DN", goods out, the party debited).
bool IsCreditNote(const QString& voucherType);
// The save's view of a note of this kind. A credit note with tax needs its sales account's
// tax account; a debit note never posts a tax line without one, and outside local VAT its
// tax is part of the goods' cost. Notes have no credit check.
InvoiceKind NoteKind(const QString& voucherType);

// Copies saved voucher `vno`'s stock lines and charges into scratch rows `trnno` of this
// workstation, for a screen that reopens it. Each line's amount is worked out as at entry
// (LineAmount), so saving the voucher again unchanged writes the same figures.
void CopyVoucherToTemp(long long vno, long long trnno);

// A note set off against the party's open bills: sales bills for a credit note, purchase bills
// for a debit note (opening bills for both).
class NoteAdjustment : public BillSettlement {
 public:
  NoteAdjustment() : BillSettlement(QStringLiteral("note")) {}
  // Lists the party's bills the note settles; see BillSettlement::list.
  void list(const QString& voucherType, const QString& party, long long openVno) {
    BillSettlement::list(BillKindsSettledBy(voucherType), party, openVno);
  }
};
