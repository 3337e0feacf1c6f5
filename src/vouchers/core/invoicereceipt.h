// The store of the invoice-wise receipt and payment: bills found by their number, the bills of
// the voucher being keyed (this screen's tempprod rows, read and written through one adapter),
// the one-transaction save, and the reload of a saved voucher. No widget.
//
// A saved voucher is one masvoucher header (type "RECEIPTM" or "PAYMENTSM", no bill number, the
// cash or bank account), one ledger line per bill for the bill's party (srno 1..n, credited by
// a receipt, debited by a payment, the remarks as particulars), the cash or bank line with the
// total (srno n + 2, the remarks box as particulars), and one settlement row per bill numbered
// with the srno of the party line that pays it. The posting table is moneyposting.h's; the
// deletion and the cheque-return lock are the party-wise store's (moneyvoucher.h).
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "vouchers/core/moneyposting.h"

// A bill found by the number the user typed.
struct InvoiceBill {
  bool found = false;
  long long vno = 0;   // the bill's voucher
  QString party;       // its header party
  QString partyName;
  QString address;     // Adr1, a blank, Adr2, a line break, Adr3
  QDate date;
  double balance = 0;  // what is still open of it
};
// The first voucher numbered `billNo` (whatever its type) whose party has a ledger line on
// the side a voucher of `side` settles: a debit for receipts, a credit for payments.
InvoiceBill FindInvoiceBill(const QString& billNo, MoneySide side);
// The remarks proposed for a bill found: "Received against Invoice # " and its number.
QString InvoiceRemarks(const QString& billNo);

// One bill of the voucher being keyed, as its tempprod row keeps it (the row borrows that
// table's columns: product, Trndate, vendor, qty, costpr, vno, prodid, idmark).
struct InvoiceRow {
  long long rowid = 0;  // the scratch row (0 for a bill not written yet)
  QString billNo;       // product
  QDate billDate;       // Trndate
  QString partyName;    // vendor
  double balance = 0;   // qty: open before this voucher
  double received = 0;  // costpr
  long long billVno = 0;  // vno
  QString party;        // prodid
  QString remarks;      // idmark: the party line's particulars
};

// The bills of scratch rows `trnno`, in the order they were first written.
std::vector<InvoiceRow> ReadInvoiceRows(long long trnno);
// Writes a bill over the row of the same bill number, or as a new row.
void WriteInvoiceRow(long long trnno, const InvoiceRow& row);
void DeleteInvoiceRow(long long trnno, long long rowid);
void ClearInvoiceRows(long long trnno);
// Whether bill `billNo` is already a row of the instance.
bool InvoiceRowsHaveBill(long long trnno, const QString& billNo);
// The sums of the balances and of the amounts received, to the paisa.
struct InvoiceRowTotals {
  double balance = 0;
  double received = 0;
};
InvoiceRowTotals TotalInvoiceRows(long long trnno);

// What the save needs besides the scratch rows.
struct InvoiceReceiptSave {
  QString voucherType;  // "RECEIPTM" or "PAYMENTSM"
  long long trnno = 0;
  long long openVno = 0;  // the voucher being modified, 0 for a new one
  QDate date;
  QString cashOrBank;
  QString remarks;  // the cash or bank line's particulars
};
// Saves the bills of scratch rows `trnno` in one transaction; returns the new voucher's number,
// or 0 when nothing was saved (the reason was shown).
long long SaveInvoiceReceipt(const InvoiceReceiptSave& save);

// A saved voucher as the screen shows it again.
struct InvoiceReceiptHeader {
  bool found = false;
  QDate date;
  QString cashOrBank;
  QString remarks;
};
// Copies saved voucher `vno` into scratch rows `trnno`: one row per settlement it made, each
// with the balance its bill had before the voucher. One transaction.
InvoiceReceiptHeader CopyInvoiceReceiptToRows(long long vno, long long trnno);
