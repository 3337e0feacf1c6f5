// What tells a credit note from a debit note: the voucher type word, the series, the way the
// party and the stock go, and the tax class rule of the note's sales or purchase account.
#pragma once

#include <QString>

#include "invoicing/invoicesave.h"

// "CREDIT": goods back from a customer (series "CN", goods in, the party credited);
// anything else is a debit note "DEBIT" (series "DN", goods out, the party debited).
bool IsCreditNote(const QString& voucherType);
// The save's view of a note of this kind. A credit note with tax needs its sales account's
// tax account; a debit note never posts a tax line without one. Notes have no credit check.
InvoiceKind NoteKind(const QString& voucherType);
// Local VAT: the account's tax account is "VAT" or "VAT001".
bool IsVatClass(const QString& taxAccount);
// A debit note on a purchase account outside the VAT class carries its tax in the goods' cost.
bool NoteTaxInCost(const QString& voucherType, const QString& account);

// Copies saved voucher `vno`'s stock lines and charges into scratch rows `trnno` of this
// workstation, for a screen that reopens it. Each line's amount is worked out as at entry
// (LineAmount), so saving the voucher again unchanged writes the same figures.
void CopyVoucherToTemp(long long vno, long long trnno);
