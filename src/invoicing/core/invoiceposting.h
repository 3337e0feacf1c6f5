// The ledger posting of an invoice or note: one table of (account, signed amount) rows that
// PostLdgrArr writes, shared by the whole invoicing family. The voucher's sign says which way
// the party goes: +1 debits it (sales invoice, service invoice, debit note), -1 credits it
// (purchase invoice, service purchase, credit note); the other rows take the opposite sign.
//
// Row positions are the ledger line numbers less one, and stay fixed whatever is empty:
//   row 0   the party (the rounded bill when rounding)
//   row 1   the sales (purchase) account with the taxable amount, or, item-wise, one row per
//           tax code with the sum of its lines from row 1 on
//   next    the tax account with the tax, when there is tax
//   row 7.. (or later, after many tax codes; from row 3 on a purchase) the charges after tax,
//           in their order, then the round-off account "RNDOFF" with minus sign x (rounded
//           bill - bill)
// Charges before tax have no rows: they are part of the taxable amount. The rows balance.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "data/vouchers.h"
#include "voucherkit/core/invoicecalc.h"

// What the posting of one voucher needs, read from the screen or the stored rows.
struct InvoicePostingInput {
  int sign = 1;
  QString party;
  QString salesAccount;   // sales or purchase account
  QString taxAccount;     // the sales account's tax account (accmst.stcd); may be empty
  InvoiceTotals totals;   // taxable, tax, bill, rounding
  // The tax is part of the account's amount and has no line of its own (purchase side
  // outside local VAT).
  bool taxInCost = false;
  std::vector<ChargeLine> charges;
  // Item-wise tax: the sales side is one row per tax code with the sum of its lines, in
  // place of the one sales account row. An empty code is refused.
  bool itemWise = false;
  struct CodeTotal {
    QString taxCode;
    double total = 0;
  };
  std::vector<CodeTotal> codeTotals;
  // The row of the first charge after tax (the purchase keeps no rows free for tax codes).
  size_t firstChargeRow = 7;
};

// The text shown when a bill with tax has no tax account, or a line no tax code.
inline const QString kTaxCodeMissing = QStringLiteral("Tax Code not defined, Please define Tax Code");

// The posting table, or nothing when the voucher cannot be posted (a bill with tax whose
// account has no tax account when `requireTaxAccount`, or an item-wise line without a tax
// code). No message, no database.
std::optional<std::vector<LedgerRow>> BuildInvoicePosting(const InvoicePostingInput& input,
                                                          bool requireTaxAccount = true);

// Whether a tax account is the local VAT one ("VAT" or "VAT001"); any other is central tax.
bool IsLocalVat(const QString& taxAccount);

// The sales account's tax account (accmst.stcd), "" when none or not found.
QString TaxAccountOf(const QString& salesAccount);

// Builds the table and posts it as voucher `vno`'s ledger lines dated `trnDate` with the
// particulars. When it cannot be posted shows "Tax Code not defined, Please define Tax Code",
// raises gErrFlag and posts nothing, so the save around it rolls back. False on any failure.
bool PostInvoiceLedger(const InvoicePostingInput& input, const QDate& trnDate, long long vno,
                       const QString& particulars, bool requireTaxAccount = true);
