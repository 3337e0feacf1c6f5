// The MIRVEL edition's sales voucher without a widget: the sales invoice's checks, save,
// reopening and deletion (invoicing/core) with the cut and marka lines of its products
// (cutmarka.h) saved, reopened and removed along with the voucher.
#pragma once

#include <QString>

#include "invoicing/core/invoicesave.h"

// A sale of the invoices' own kind "SALE", with the trade's line extras.
InvoiceKind MirvelSaleKind();
// Saves the voucher with its cut lines in one transaction; its new number, 0 when rolled
// back. A modified voucher's old rows, cut lines included, go in the same transaction.
long long SaveMirvelSale(const InvoiceDocument& doc);
// Copies saved voucher `vno` (lines, charges, optical rows, cut lines) into the scratch rows
// of `trnno`, in one transaction.
void CopyMirvelSaleToTemp(long long vno, long long trnno);
