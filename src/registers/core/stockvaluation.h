// The closing-stock valuation, free of widgets: the stock of every product (with packings on,
// of every product and packing, and of each product without packings) as on a date, valued
// by one of five methods, falling back to the product's cost price; the result is this
// workstation's stkval rows.
//
// The stock lines of the valuation are read by one query in product order and worked through
// product by product as they come (only one product's lines are held at a time), each
// product's lines walked in date, voucher and line order:
// - FIFO and LIFO: the issues use up the receipts oldest (FIFO) or newest (LIFO) first; what
//   is left of the receipts is valued at each receipt's net rate, its rate less its discount.
//   The unit value is that value over the stock (or the last net rate met when the value is
//   nil). Stock below zero uses up every receipt and so takes the cost price.
// - Weighted amount: sum(qty * rate) / sum(qty) of the receipts, the rate without discount (a
//   divisor of 1 when the receipts add up to nothing).
// - Last purchase and last sale: the rate of the latest receipt or issue line.
// - A unit value of nil, or none, takes the product's cost price (Products.Pr).
// Products whose stock is nil (to the thousandth of a unit) have no row.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "ui/core/reportrules.h"

enum class ValuationMethod { Fifo = 0, Lifo, WeightedAmount, LastPurchase, LastSale };

// The entries of the methods in the screen's drop-down, in method order: key and caption
// ("FIFO", "LIFO", "WAMT" "Weighted Amount", "PURCHASE" "Last Purchase", "SALE" "Last Sale").
struct ValuationEntry {
  QString key, caption;
  ValuationMethod method;
};
const std::vector<ValuationEntry>& ValuationEntries();

// One stock line of a product as the valuation walks it.
struct ValuationLine {
  bool receipt = false;
  double qty = 0, rate = 0, disc = 0;  // disc: discount in percent
};

// The unit value by `method` of stock `stock` of a product whose lines, in date, voucher and
// line order, are `lines`; 0 when the method finds none (the caller then takes the cost price).
double UnitValue(ValuationMethod method, const std::vector<ValuationLine>& lines, double stock);
// FIFO (oldest receipts first) or LIFO (newest first): the value of what is left of the
// receipts once the issues have used them up, over the stock.
double FifoLifoPrice(const std::vector<ValuationLine>& lines, double stock, bool newestFirst);

// Replaces this workstation's stkval rows by the valuation of the stock as on `asOn` (lines
// dated up to and including it) of the branches `branch` names (BranchFilter; empty for every
// branch), in one transaction; false when the lines could not be read or the rows rolled back.
bool ValueStock(ValuationMethod method, const QDate& asOn, const BoundSql& branch);

// The value analysis grid over this workstation's rows: prodid (hidden), "Product Name",
// Packid (hidden without packings), Qty, Price, Amount, narrowed to a category letter and a
// make when given, by product name.
enum ValueAnalysisColumn { kValueProdid = 1, kValueProduct, kValuePacking, kValueQty, kValuePrice, kValueAmount };
BoundSql ValueAnalysisDisplay(const QString& category, const QString& make);
// The same narrowing as a print's selection after "{stkval.partname}='<workstation>", so that
// the print covers the rows the grid shows.
QString ValueAnalysisSelectionTail(const QString& category, const QString& make);
