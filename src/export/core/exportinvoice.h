// The export invoice's rules without a widget: the columns it adds to older company files,
// its checks, the one-transaction save (the invoice family's save with the currency, the
// shipping details and the export line columns), and its deletion.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "invoicing/core/invoicesave.h"

// The shipping details the export invoice keeps in its Export row.
struct ExportDetails {
  QString expRef, ordNo, othRef, buyer, origin, final, precarr, receipt, flightNo, loading,
      discharge, destination, terms, prodDesc;
  QDate ordDate;
};

struct ExportInvoice {
  InvoiceDocument doc;
  QString curType;
  ExportDetails details;
};

// What sets the export invoice apart within the invoicing family.
InvoiceKind ExportInvoiceKind();

// Adds the export columns an older company file lacks, filling existing rows. Running it
// again changes nothing.
void UpgradeExportSchema();

// The first failing check after its message was shown: the object name of the control for
// the focus ("" for none); nothing when the invoice may be saved. The currency type is
// checked after the bill number and before the sales account.
std::optional<QString> ValidateExportInvoice(const ExportInvoice& inv);

// Saves the export invoice in one transaction; its new voucher number, 0 when rolled back.
// A modified invoice's old Export and ProdDesc rows go with it.
long long SaveExportInvoice(const ExportInvoice& inv);

// Deletes a saved export invoice in one transaction: its lines taken from delivery notes go
// back to those notes, and its Export and ProdDesc rows go with it. Shows "Deleted".
bool DeleteExportInvoice(long long vno);
