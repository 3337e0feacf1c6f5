// Bills and notes that move no goods: a service sold or bought, and credit and debit notes
// that only correct an amount. The four kinds differ in their party, their account group,
// the side the party's ledger line takes and the number series; this file holds that table,
// the save options each kind passes to the shared invoice save, and the voucher's print.
// No widget here: the screen frmSaleWI (frmservice.h) gathers the figures.
#pragma once

#include <QString>
#include <optional>

#include "invoicing/invoicesave.h"

// One kind of service voucher.
struct ServiceKind {
  QString vtype;          // masvoucher.Vtype: "SALEWI", "CREDITWI", "PURCWI", "DEBITWI"
  QString caption;        // the screen's caption
  QString partyType;      // account lookup: "CUST" or "SUPP"
  QString accountGroup;   // the sales ("TI01") or purchase ("TE02") accounts offered
  int sign = 1;           // +1 debits the party, -1 credits it
  QString serType;        // the number series; "" for a service bought (supplier's number)
  bool purchaseSide = false;

  // What the shared invoice save does differently for this kind.
  InvoiceKind invoiceKind() const;
};

// The kind of a voucher type, or nothing for a type that is not a service voucher.
std::optional<ServiceKind> ServiceKindOf(const QString& vtype);

// The printed heading of a voucher of `vtype` whose account has the tax account `taxAccount`;
// "" when the template's own heading stands.
QString ServiceHeading(const QString& vtype, const QString& taxAccount);

// --- Printing --------------------------------------------------------------------------

// The voucher's other charges as this workstation's temprpt rows: vno 2 for those before
// tax, 3 for those after; the workstation's earlier rows go first. One transaction: false when
// it rolled back (the message was shown).
bool FillServiceReportRows(long long vno);

// Resets the report engine and passes the print's formulas: company 1-8, party and bill
// 51-60, amounts and heading 101-107 (105 only when a heading applies), and the figures every
// printed bill carries (round-off, the bill in words, the tax's name; billprint.h).
void SetServiceFormulas(long long vno);

// Prints voucher `vno` through the "ServiceInvoice" template: rows, formulas, selections of
// the two charge subreports, print action. Returns whether it printed.
bool PrintServiceVoucher(long long vno);
