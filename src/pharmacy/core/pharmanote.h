// The pharmacy debit note: goods returned to a supplier, issued from their batches as on a
// pharmacy sale (pharmasale.h) and posted with the sale's sign (the supplier debited, the
// purchase account and the tax account credited). What it prints: its stock lines with batch
// and expiry, its charges, and the figures of the note, its supplier and the company. No widget.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "pharmacy/core/pharmasale.h"

namespace pharmacy {

inline const QString kDebitType = QStringLiteral("DEBIT");

// "DEBIT": the debit note's line rule (no inclusive VAT, no excise marks), a bill number unique
// among vouchers whose type begins with "DEBIT", the supplier's credit limit, the sale's
// captions of its checks.
PharmaIssueKind DebitNoteKind();

// This workstation's temprpt rows of saved note `vno`: kind 1 one row per stock line (product,
// unit, quantity, rate, discount, amount (rate x qty) x (1 - disc%), packing name with packings
// on, empty when the line has none, batch in ccode1 and expiry in ccode2), kind 2 and 3 its
// charges before and after tax. Part of the print's fill transaction.
void FillDebitNoteRows(long long vno);

// The note's own formulas by slot (51..64 the supplier and the bill, 101..107 the figures and
// the heading, 108 "BatchLines=1", which has the invoice templates print each line's batch and
// expiry, 151..157 the terms of "DEBIT" when kept), each "Name='text'" or "Name=number".
std::vector<std::pair<int, QString>> DebitNoteFormulas(long long vno);

}  // namespace pharmacy
