// What every stock report shares, free of widgets: the sign of a stock line, the quantity
// column a report counts, the excise selection, the lines that count (those of vouchers that
// exist), zero stock to the thousandth of a unit, and the rows of the product master a report
// lists with the sums of their stock lines.
//
// A stock line counts as received when invstk.IssRec is "R" and as issued otherwise (an empty
// IssRec too); the stock of a product is its received less its issued quantity. Every date
// condition is on the line's own date (invstk.trndate), the date the reports show, so that an
// opening, the movements of a period and a closing always add up.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/core/reportrules.h"

// --- Quantities ---------------------------------------------------------------------------

// The quantity a report counts: the first unit (invstk.qty, "Weight") or the second
// (invstk.qty_2, "Reel", or "Nugs" in the grocery trade). The pharmacy trade's quantity with
// its free goods joins here when that trade's reports come.
enum class StockUnit { First, Second };
QString QuantityColumn(StockUnit unit);  // "invstk.qty" or "invstk.qty_2", null read as 0
// The caption of the second unit's option: "Nugs" in the grocery trade, else "Reel".
QString SecondUnitCaption(bool grocery);

// The expressions of one line's quantity `q` (an expression over invstk): with its sign, as a
// receipt (0 for an issue), as an issue (0 for a receipt).
QString SignedQuantity(const QString& q);
QString ReceivedQuantity(const QString& q);
QString IssuedQuantity(const QString& q);
// The kind of a line as the reports sort it on one date: 1 receipt, 2 issue (0 is an opening).
QString LineKind();

// "round(x, 3) <> 0": a stock that is not nil to the thousandth of a unit, so that the residue
// of adding decimal quantities (0.1 + 0.2 - 0.3) never keeps a row of no stock.
QString NotNil(const QString& expression);
bool IsNil(double quantity);

// --- Lines that count ------------------------------------------------------------------------

// The stock lines of vouchers that exist, read from the product index without looking up each
// line's voucher: the few voucher numbers whose header is gone are kept by the company file.
QString OfExistingVouchers();

// --- Excise selection ------------------------------------------------------------------------

// "Consolidated", "Exciseable" (lines of bills marked excise, salepur.ebill = 1) and "Non
// Exciseable" (every other line, stock slips without a bill among them).
enum class ExciseChoice { Consolidated, Exciseable, NonExciseable };
QStringList ExciseItems();
// The choice of an entry of ExciseItems(); anything else is Consolidated.
ExciseChoice ExciseChoiceOf(const QString& item);
// The caption's prefix: "(Modvat) ", "(Non Modvat) " or "".
QString ExcisePrefix(ExciseChoice choice);
// The condition on invstk.vno of the choice; empty for Consolidated.
BoundSql ExciseCondition(ExciseChoice choice);
// Whether the company uses excise (company.tExcApp): only then is the selection offered.
bool ExciseInUse();

// --- Product rows and their sums ---------------------------------------------------------------

// The category letter of the category lists' entries: "R" for "Raw Material", "F" for
// "Finished Goods", "" for none.
QStringList CategoryItems();
QString CategoryLetter(const QString& item);

// A report's rows of the product master with sums of their stock lines: one row per product
// (p is Products), or with packings on one per product and each of its packings (pk is the
// packing, null on the one row of a product that has no packing). A row's sums run over the
// product's lines that pass `lines` and, with packings on, carry the row's packing; the one
// row of a product without packings takes all its lines, so that no stock is left out.
struct StockRowsQuery {
  QStringList columns;      // expressions over p and pk, as the select list's first columns
  std::vector<BoundSql> sums;  // per line, over invstk; each becomes coalesce(sum(...), 0)
  BoundSql lines;           // the lines that count (besides OfExistingVouchers)
  BoundSql products;        // the products listed (over p); empty for every product
  bool packings = false;
};
// The select list (columns, then the sums) and the rest (from, where and group by), apart, so
// that the select can fill a report table (ReportRows::insertSelect). `having` narrows the
// rows by their sums, named s1, s2, ... in order.
struct SelectParts {
  BoundSql list, rest;
};
SelectParts StockRowsSelect(const StockRowsQuery& query, const QString& having = {});
