// The print of a saved receipt, payment or journal: its ledger lines in this workstation's
// TempRc rows, the company block, the heading, and the voucher or receipt template. Read from
// the stored voucher, never from a screen, and only after its save committed.
//
// The rows, one per ledger line in line order: vno 1, acname the account's name, billdate the
// line's date, day1 its debit, day2 its credit, particulars. A receipt print leaves day1 out:
// it acknowledges what was credited, so the cash or bank line prints 0.
#pragma once

#include <QString>

enum class MoneyPrintKind { Voucher, Receipt };

// The headings the screens pass.
inline const QString kCashVoucherHeading = QStringLiteral("Cash Voucher");
inline const QString kBankVoucherHeading = QStringLiteral("Bank Voucher");
inline const QString kReceiptHeading = QStringLiteral("RECEIPT");
inline const QString kJournalVoucherHeading = QStringLiteral("Journal Voucher");
// What a printed receipt says to the party.
inline const QString kReceiptAcknowledgement = QStringLiteral(
    "WE ACKNOWLEDGE RECEIPT OF YOUR PAYMENTS & HAVE CREDITED THE SAME.THANKS FOR YOUR PAYMENTS");

// The heading of a voucher print of a receipt or payment through `cashOrBank`.
QString MoneyVoucherHeading(const QString& cashOrBank);

// Prints voucher `vno` under `heading` ("Voucher.rpt", or "Receipt.rpt" for a receipt).
// Returns whether it printed; a rolled-back fill prints nothing.
bool PrintMoneyVoucher(long long vno, const QString& heading, MoneyPrintKind kind = MoneyPrintKind::Voucher);
