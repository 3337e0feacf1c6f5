// What the sales invoice screen reads and writes besides its save: its scratch lines with the
// columns the editions and trades add, the party's defaults, the product's tax code, unit,
// part number and discount, the default other charges and the lines of item-wise tax. No
// widget: the screen frmSale (frmsale.h) shows what these return.
#pragma once

#include <QString>
#include <QVariant>
#include <vector>

#include "voucherkit/core/invoicecalc.h"
#include "voucherkit/core/scratchlines.h"

// A sales line of the scratch rows: a goods line and what the editions and trades keep with it.
struct SaleLine : LineRow {
  int srno = 0;
  QVariant taxCode;                       // the line's tax code (item-wise tax), null otherwise
  QString narr1, narr2, narr3, extDesc2;  // edition fields: unit or model, box, serial, optical text
  double qtyPack = 0;                     // SM quantity
  long long vnoOpt = 0;                   // optical order
};
// The instance's sales lines, in their order.
std::vector<SaleLine> ReadSaleLines(long long trnno);
// Writes a sales line: over the line `replaceRowid`, or (0) as a new line numbered after every
// line of the instance. `line.rowid` and `line.srno` are not read. One transaction.
void WriteSaleLine(long long trnno, long long replaceRowid, const SaleLine& line);

// What a new invoice takes from its party.
struct SaleParty {
  bool found = false;
  double creditLimit = 0;
  QString transport, banker;
};
SaleParty ReadSaleParty(const QString& accid);

// The product's tax code: its central-sales-tax code for an inter-state sale.
QString ProductTaxCode(const QString& prodid, bool central);
// The product's unit and part number (a blank when it has none).
QString ProductUnit(const QString& prodid);
QString ProductPartNo(const QString& prodid);

// The discount a party gets on a product: the party's discount on the product's make when it
// has one (onMake), else the party's general discount on the product's price.
struct SaleDiscount {
  bool onMake = false;
  double discount = 0;
  double price = 0;
};
SaleDiscount ReadSaleDiscount(const QString& prodid, const QString& party);

// Writes the company's default sales charges into the instance's charges, each percentage
// worked out on `netSales`.
void AddDefaultSaleCharges(long long trnno, double netSales);

// Whether a sale to the account is taxed line by line: true when the account has no statutory
// form type or is not found.
bool ItemWiseTaxFor(const QString& salesAccount);
// The instance's lines with their tax code's rate, for item-wise tax.
std::vector<TaxedLine> ItemTaxedLines(long long trnno);
