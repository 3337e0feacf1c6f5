// The pharmacy bills that issue goods from their batches (the sale, and the debit note as a
// kind of it): the scratch lines with their batch columns, the batch and discount proposal of
// a picked product, the totals by the pharmacy line rule, the checks, the one-transaction save
// (the invoice's save with the pharmacy columns, the VAT buckets and the batch issues), the
// reopening and the deletion. No widget: the screens show what these return.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/rates.h"  // StockForLine, the stock a line may take
#include "invoicing/core/invoicereopen.h"
#include "invoicing/core/invoicesave.h"
#include "pharmacy/core/pharmatotals.h"
#include "voucherkit/core/scratchlines.h"

// What tells the pharmacy issuing bills apart.
struct PharmaIssueKind {
  InvoiceKind invoice;                      // voucher and series type, captions, sign
  PharmaBill lineRule = PharmaBill::Sale;   // how a line's discount, scheme and VAT are worked out
  bool inclusiveVat = true;                 // rates may include VAT (salepur.Inclus is written)
  bool exciseMarks = true;                  // lines keep a discount-base mark and excise (dex, eduty)
  bool accitMarksBase = true;               // a party discount without excise sets the mark "N"
};
// The pharmacy sales invoice: "SALE", the sale's line rule.
PharmaIssueKind PharmaSaleKind();

// A pharmacy line of the scratch rows (tempprod): a goods line and its batch.
struct PharmaLineRow : LineRow {
  int srno = 0;
  QString batchNo;       // chno
  QString expiry;        // mtpt
  double batchRate = 0;  // salepr: with the number, the batch's key
  double mrp = 0;        // sqty
  double freeQty = 0;    // free
  double schemeQty = 0;  // fsch
  QString discountBase;  // vid: "N" discount on the full rate, else on the rate less excise
  double exciseDuty = 0; // eduty, per unit
  long long vnoCh = 0;   // the challan the line came from
};
std::vector<PharmaLineRow> ReadPharmaLines(long long trnno);
// Writes a line as keyed: over `replaceRowid`, or (0) as a new line numbered after the
// instance's lines. One transaction; false when it rolled back.
bool WritePharmaLine(long long trnno, long long replaceRowid, const PharmaLineRow& line);

// What picking a product (or a batch) proposes for the line.
struct BatchProposal {
  bool batchFound = false;  // a batch with a balance: the fields below come from it
  QString batchNo, expiry;
  double qty = 0;           // the batch's whole balance
  double mrp = 0;
  double batchRate = 0;
  double rate = 0;
  double exciseDuty = 0;
  double discount = 0;
  QString discountBase = QStringLiteral("Y");
};
// The product's first batch with a balance (in the table's order), its MRP (else the
// product's), and the discount: the party's own on the product when recorded (even 0), else
// the product's; the party's discount on the product's company when that leaves 0.
BatchProposal ProposeBatch(const PharmaIssueKind& kind, const QString& prodid, const QString& party);
// The batch the picker chose (by number, and by rate when given) while it has a balance.
std::optional<BatchProposal> ChosenBatch(const QString& prodid, const QString& batchNo,
                                         std::optional<double> rate = std::nullopt);

// What picking a customer gives the bill: its credit limit, and whether it is a registered
// dealer (it has a tax registration number), which takes the tax-invoice series.
struct PharmaParty {
  double creditLimit = 0;
  bool registered = false;
};
PharmaParty ReadPharmaParty(const QString& accid);
// Whether the company rounds its sales bills off: a new bill starts with "Round Off" so.
bool CompanyRoundsOff();

// The totals of the instance's lines (joined to their products) and charges.
struct PharmaFigures {
  PharmaTotals lines;   // buckets and display totals
  ChargeSums charges;
  // The totals panel as the invoice's save and posting read it, with `vat` (the box, which
  // the user may type over) and rounding.
  InvoiceTotals invoice(double vat, bool roundOff) const;
};
PharmaFigures ScratchPharmaFigures(PharmaBill rule, long long trnno, bool inclusive);

// A pharmacy bill as its screen holds it.
struct PharmaDocument : InvoiceDocument {
  PharmaIssueKind pharma;
  bool inclusive = false;
  PharmaTotals buckets;
};
PharmaDocument NewPharmaDocument(const PharmaIssueKind& kind, const VoucherState& screen);

// The invoice's checks (party, number, account, zero bill, duplicate number, credit limit);
// in modify mode the credit check leaves out the voucher's own saved ledger lines. The focus
// control's name when refused, nothing when it may be saved.
std::optional<QString> ValidatePharmaInvoice(const PharmaDocument& doc);

// Saves the bill in one transaction and returns its voucher number, 0 when it rolled back
// ("Data Error, Please Save Again" shown; nothing stored, a modified bill and its batches
// untouched). A taxed bill whose account has no tax account says "Cannot Save, TAX Code not
// Defined" first. A modified bill gives its old batch issues back before its old rows go.
long long SavePharmaInvoice(const PharmaDocument& doc);

// A saved bill back into the instance's scratch lines and charges, with its header.
struct StoredPharmaHeader : StoredInvoiceHeader {
  bool inclusive = false;
};
StoredPharmaHeader LoadPharmaInvoice(long long vno, long long trnno);

// Deletes a saved bill in one transaction: its batch issues given back, its challan lines
// returned to their challans, the voucher and its rows removed; "Deleted" after the commit.
bool DeletePharmaInvoice(long long vno);
