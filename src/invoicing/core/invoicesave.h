// Checking and storing an invoice of the invoicing family in one transaction: the voucher
// header, the bill header salepur, the tax row salestax, the pending statutory form openf, the
// stock lines invstk and the charges purotchrg from the screen's scratch rows, the ledger
// lines (invoiceposting.h) and the next number of the series. No widget: the screen gathers
// an InvoiceDocument and its scratch rows are read by transaction number and workstation.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <array>
#include <optional>

#include "voucherkit/core/billheader.h"
#include "voucherkit/core/invoicecalc.h"

// What differs between the vouchers of the family that save this way.
struct InvoiceKind {
  QString vtype = QStringLiteral("SALE");  // masvoucher.Vtype, the series type, openf.vtype
  int sign = 1;                            // +1 debits the party, -1 credits it
  QString issRec = QStringLiteral("I");    // stock lines: "I" goods out, "R" goods in
  bool requireTaxAccount = true;           // refuse a taxed bill whose account has no tax account
  // The series the bill number comes from and advances; nothing: the one named by vtype, ""
  // none (a number typed from the supplier's bill).
  std::optional<QString> seriesType;
  bool checkCreditLimit = true;   // refuse a bill that takes the party over its credit limit
  bool duplicateOfParty = false;  // a duplicate bill number counts only among this party's bills
  // Purchase side: outside local VAT the tax is part of what the account is charged, so it
  // has no tax line and no salestax row.
  bool taxInCost = false;
  // Only "VAT" is local VAT (the pharmacy credit note); otherwise "VAT" and "VAT001" both are.
  bool onlyVatIsLocal = false;
  bool stockLines = true;         // the screen's lines become stock lines
  bool roundNetRate = true;       // stock lines' net rate to 2 decimals (a purchase keeps it whole)
  size_t firstChargeRow = 7;      // posting row of the first charge after tax
  bool writesInvType = true;
  // The sales invoice's edition and trade extras: edition header fields and line columns,
  // bill-of-materials issues, optical rows, line remarks.
  bool editionExtras = true;
  // Further stock-line columns of a trade ("", or ", batchno, expdate" ...) and the scratch
  // columns they are copied from, in the same order.
  QString lineColumns, lineSources;
  QString partyCaption = QStringLiteral("Customer");  // the names the empty-box checks use
  QString accountCaption = QStringLiteral("Sales A/C");

  QString series() const { return seriesType.value_or(vtype); }
};

// One invoice as the screen holds it: the header every bill keeps, and what the save needs
// besides.
struct InvoiceDocument : BillHeader {
  InvoiceKind kind;
  QString mode = QStringLiteral("I");  // "I" new, "M" modify (the old voucher is replaced)
  long long openVno = 0;               // the voucher being modified
  QString openBillNo;                  // its bill number as loaded
  long long trnno = 0;                 // the screen's scratch rows
  double creditLimit = 0;
  QString seriesId;
  QDate recDate;  // goods received: salepur.recdate and the stock date of typed lines (trnDate when unset)
  QString branch;
  int invType = -1;  // 0 "Tax", 1 "Retail", -1 none chosen
  bool itemWiseTax = false;
  InvoiceTotals totals;
  // What a modified voucher gives back before its old rows go, inside the save (an excise
  // sale's or note's stack movements, a pharmacy bill's batch postings); called with the old voucher number.
  std::function<void(long long oldVno)> beforeReplace;
  // Rows the voucher writes right after its header, inside the save (a note's settlements).
  std::function<void(long long vno)> afterHeader;
  // Rows the voucher writes after every other row of the save (an excise purchase's duty
  // columns and stack entries).
  std::function<void(long long vno)> afterRows;
  // Bill-header fields of the client editions, stored only by the editions that show them:
  // BRISEL (banker2 "Doc Through 2", destination, consignee), SILVET (banker2 the weight,
  // freight, pmark, carton, cases), YQ (stations and the invoice number).
  QString banker2, destination, freight, pmark, carton, cases;
  QString consigneeName, consigneeAddr1, consigneeAddr2, consigneeAddr3;
  QString stationFrom, stationTo, invoiceNo;
  // Bills without lines (service vouchers) keep four description lines in SalepurDesc.
  std::optional<std::array<QString, 4>> descLines;
};

// The first failing check of an invoice about to be saved, after its message has been shown:
// the object name of the control to put the focus on ("" for none). Nothing when it may be
// saved. Checks in order: party, bill number (and that it fits its column and its series'
// next number fits too), sales account, a zero bill, a duplicate bill number among the bills
// of the voucher type's first four letters, the party's credit limit.
std::optional<QString> ValidateInvoice(const InvoiceDocument& doc);
// Whether a figure of the invoice is too large for the books, after its message has been shown
// (ChkRange): a line's discount, quantity, rate, amount or reels, a charge's amount or
// percent, or a total. ValidateInvoice checks this after the sales account.
bool InvoiceFiguresRefused(const InvoiceDocument& doc);

// The party's balance over ledger lines of existing vouchers (debit positive).
double GetPartyBalance(const QString& accid);

// Saves the invoice in one transaction and returns its new voucher number; 0 when the save
// rolled back ("Data Error, Please Save Again" was shown) and nothing was stored. Its bill
// number is tested again inside the save: a number another workstation saved since the
// validation is refused with "Duplicate Billno Entered", nothing stored. The ledger lines must
// balance, or the save is refused with the figures. A modification is refused, nothing
// stored, when the opened voucher is gone or changed since it was opened (RefuseChangedVoucher,
// data/openedvouchers.h), and when it changes a bill that receipts or notes settle for the
// worse (ReplacedBills, data/settlements.h): another party, the other side, or a cut below what
// is settled and below what the bill was. A bill already settled beyond its amount in the file
// saves while its amount stays or grows.
long long SaveInvoice(const InvoiceDocument& doc);

// The rows after the header (used by SaveInvoice inside its transaction). Stops at the first
// failure with gErrFlag raised.
void SaveInvoiceRows(const InvoiceDocument& doc, long long vno);

// A document of `kind` for the voucher a screen shows: its mode, the voucher it opened and
// that voucher's bill number, its scratch rows and its series.
InvoiceDocument NewDocument(const InvoiceKind& kind, const VoucherState& screen);

// The invoice's description as stored: trimmed, without a trailing line break; a single blank
// when there is none.
QString StoredParticulars(const QString& text);
