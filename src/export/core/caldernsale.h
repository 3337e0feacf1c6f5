// The CALDERN edition's sales voucher without a widget: its lines carry a narration (kept for
// lines of the product "MISC"), and it is checked, saved, reopened and deleted as the sales
// invoices are (invoicing/core), the narration going with the stock lines.
#pragma once

#include <QString>
#include <vector>

#include "invoicing/core/invoicesave.h"
#include "voucherkit/core/scratchlines.h"

// A sale of the invoices' own kind "SALE", without the other editions' line extras.
InvoiceKind CaldernSaleKind();

// Whether a product's shown name makes its line take a narration: exactly "MISC" once
// trimmed (letter case counts).
bool TakesNarration(const QString& productName);
// The narration a line stores: for a "MISC" line the typed text trimmed and one blank after
// it; for any other line one blank.
QString LineNarration(const QString& productName, const QString& typed);

// What the screen shows of a picked customer: the address (AddressText) and the credit limit
// (0 when none). Empty for no customer.
struct CustomerCard {
  QString address;
  double creditLimit = 0;
};
CustomerCard ReadCustomerCard(const QString& accid);

// A scratch line of the sale: the goods line, its narration and, for a line taken from a
// delivery challan, that challan.
struct CaldernLine : LineRow {
  QString narr;
  long long vnoCh = 0;
};
std::vector<CaldernLine> ReadCaldernLines(long long trnno);
// Writes a keyed line over `replaceRowid`, or (0) as a new line numbered after the instance's
// lines, then its narration.
void WriteCaldernLine(long long trnno, long long replaceRowid, const CaldernLine& line);

// Saves the sale in one transaction; its new voucher number, 0 when rolled back. The stock
// lines take the scratch lines' narrations.
long long SaveCaldernSale(const InvoiceDocument& doc);
// Copies saved sale `vno` (lines with their narrations and challans, charges) into the
// scratch rows of `trnno`, in one transaction.
void CopyCaldernSaleToTemp(long long vno, long long trnno);
