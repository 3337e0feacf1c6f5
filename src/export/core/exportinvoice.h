// The export invoice's rules without a widget: the columns it adds to older company files,
// its checks, the one-transaction save (the invoice family's save with the currency, the
// shipping details and the export line columns), and its deletion.
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "invoicing/core/invoicesave.h"
#include "voucherkit/core/scratchlines.h"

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
// A modified invoice's old voucher, with its Export and ProdDesc rows, goes in the same
// transaction. Deletion is the invoices' own (DeleteInvoice, invoicereopen.h).
long long SaveExportInvoice(const ExportInvoice& inv);

// A scratch line of the export invoice: the goods line and its packing-list fields.
struct ExportLine : LineRow {
  QString packages;  // number and kind of packages (tempprod.jobno)
  double netWt = 0, grossWt = 0;
  int seq = 0;  // the line's place on the packing list
};
std::vector<ExportLine> ReadExportLines(long long trnno);
// Writes a keyed line over `replaceRowid`, or (0) as a new line; one transaction.
void WriteExportLine(long long trnno, long long replaceRowid, const ExportLine& line);
// The sequence the next line proposes: one after the highest of the instance's lines.
int NextExportSeq(long long trnno);

// What a saved export invoice holds beyond the bill header.
struct StoredExport {
  QString curType;
  std::optional<ExportDetails> details;  // nothing when the voucher has no Export row
};
StoredExport ReadStoredExport(long long vno);
// Copies a saved export invoice's lines (with their packing-list fields) and charges into
// the scratch rows of `trnno`, in one transaction.
void CopyExportToTemp(long long vno, long long trnno);
