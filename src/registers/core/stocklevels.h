// The under, over and negative stock report's rules, free of widgets: each product's (with
// packings on, each product's and packing's, and one row for a product without packings)
// received and issued quantities up to and including the report's date, with its minimum and
// maximum levels, in this workstation's stkdsmry rows; then the products whose stock is below
// the minimum, above the maximum, or below zero. A product without a level is not judged
// against it; stock equal to a level is neither under nor over it.
#pragma once

#include <QDate>
#include <QString>

#include "ui/core/reportrules.h"

enum class StockLevelReport { Under, Over, Negative };
// The report of a ReportForm word: "UNDER", "OVER", anything else "NEGATIVE".
StockLevelReport StockLevelOf(const QString& reportForm);
// "Under Stock", "Over Stock", "Negative Stock".
QString StockLevelTitle(StockLevelReport report);
// The headings of the level column and of the last column: "Min Qty" / "Under By",
// "Max Qty" / "Over By"; empty for the negative stock.
QString StockLevelHeading(StockLevelReport report);
QString StockLevelByHeading(StockLevelReport report);

// The products judged: all, one make or one brand.
enum class StockLevelNarrowing { All, Make, Brand };
// Replaces this workstation's stkdsmry rows, in one transaction; false when it rolled back.
bool FillStockLevels(const QDate& asOn, StockLevelNarrowing narrowing, const QString& id, bool packings);
// The listed rows, distinct, by product name: Product, Packing (with packings on), then the
// level, "Stock In Hand" and the difference (UNDER and OVER), or "Stock In Hand" alone.
BoundSql StockLevelDisplay(StockLevelReport report, bool packings);
