// The MIRVEL edition's sales voucher without a widget: the sales invoice's checks, save,
// reopening and deletion (invoicing/core) with the cut and marka lines of its products
// (cutmarka.h) saved, reopened and removed along with the voucher, and the stock a line may
// take when a saved voucher is being modified.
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
// The stock a line of `prodid` may take: the product's stock, and on a voucher being modified
// (`openVno`) what its own saved lines of the product took, since the save gives it back.
double StockForLine(const QString& prodid, long long openVno);
