// Printing a saved sales invoice: its report rows in temprpt (item lines, charges before and
// after tax, line remarks), the formulas its template reads (company, party, bill, totals,
// heading, terms), the template of the edition and trade, and the print through the report
// engine. Everything is read from the stored invoice, not the screen, except the few print
// switches of InvoicePrintOptions.
#pragma once

#include <QString>

// What the print takes from the screen rather than the stored invoice.
struct InvoicePrintOptions {
  bool plainInvoice = false;   // NORLA: "Plain Invoice" ticked
  bool marrotChallan = false;  // MARROT: "Challan" ticked
  QString origin;              // ZOLVA: "ORIGINAL" / "DUPLICATE"
  bool consignment = false;    // ZOLVA: "Consignment" ticked
};

// Rows of temprpt: 1 item line, 2 charge before tax, 3 charge after tax, 5 line remark.
enum InvoiceReportRow { kItemRow = 1, kChargeBeforeRow = 2, kChargeAfterRow = 3, kRemarkRow = 5 };

// Replaces this workstation's temprpt rows by those of invoice `vno`, in one transaction;
// false when it rolled back (the message was shown).
bool FillInvoiceReportRows(long long vno);

// Resets the report engine and passes the invoice's formulas (company, party, bill, totals,
// heading, terms and the edition's own).
void SetReportFormulas(long long vno, const InvoicePrintOptions& options);
void SetCompanyFormulas();
// "Challan Nos:  " and the bill numbers of the challans whose lines are on the invoice, each
// followed by ","; empty when there are none.
QString ChallanNosText(long long vno);

// "TAX INVOICE" for a tax invoice (type 0) whose sales account is taxed as VAT, otherwise
// "RETAIL INVOICE".
QString InvoiceHeading(int invType, const QString& salesAccount);
// Whether a sales account's tax is local VAT: its tax account is "VAT" or "VAT001" or is
// named beginning with "VAT".
bool VatTaxClass(const QString& salesAccount);

// The template's logical file name ("Invoice.rpt", "Invoicepack.rpt", ...).
QString ChooseInvoiceTemplate(const InvoicePrintOptions& options);
// Names the template, selects this workstation's item rows and the charge (and remark)
// subreports' rows, and prints. Returns whether it printed.
bool RunInvoiceReport(const InvoicePrintOptions& options);

// Prints invoice `vno`: nothing after a failed save (gErrFlag); edition STDDOS hands it to the
// external printing program; every other edition fills the rows, passes the formulas and
// prints the template. Returns whether it printed.
bool PrintInvoice(long long vno, const InvoicePrintOptions& options = {});
