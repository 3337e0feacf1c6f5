// Bills and notes that move no goods: a service sold or bought, and credit and debit notes
// that only correct an amount. The four kinds differ in their party, their account group,
// the side the party's ledger line takes and the number series; this file holds that table
// and the save options each kind passes to the shared invoice save (the print is
// serviceprint.h). No widget here: the screen frmSaleWI (frmservice.h) gathers the figures.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "invoicing/core/invoicesave.h"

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

// The amount and the four description lines a service voucher keeps where an invoice has its
// lines.
struct ServiceBody {
  double amount = 0;
  std::array<QString, 4> lines;
};
ServiceBody ReadServiceBody(long long vno);

// Whether the party has a tax number: the pharmacy trade bills such a party from the tax
// series, any other from the retail one.
bool HasTaxNumber(const QString& accid);

// The printed heading of a voucher of `vtype` whose account has the tax account `taxAccount`;
// "" when the template's own heading stands.
QString ServiceHeading(const QString& vtype, const QString& taxAccount);
