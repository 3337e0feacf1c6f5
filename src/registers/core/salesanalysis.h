// The product-wise and party-wise analyses of sales or purchases, and the item-party analysis
// of sales, free of widgets: their groupings and filters, the detail, summary and check-list
// queries, and the rows their prints read.
//
// A stock line's net amount is its quantity at its rate less its discount percent. A group's
// net rate is its net amount over its quantity, and its value the sum of its lines' net
// amounts; a group whose quantities add up to nothing shows no rate (nothing divides by it).
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "ui/core/crosstab.h"
#include "ui/core/reportrules.h"

// --- Product-wise and party-wise ------------------------------------------------------------

enum class AnalysisSide { Product, Party };

// The voucher kind of a mode word: "SALE" analyses sales, any other word purchases.
bool IsSaleMode(const QString& gblVType);
// "Sales" or "Purchase".
QString KindWord(const QString& gblVType);

struct GroupingEntry {
  QChar letter;     // the grouping letter: "P", "G", "B" or "P", "S", "D"
  QString entry;    // the menu entry: "Products", "Groups", "Brand" or "Party", "State", "District"
  QString caption;  // the start of the report caption: "Product-Wise " ...
};
// The three groupings of a screen, in menu order.
const std::vector<GroupingEntry>& Groupings(AnalysisSide side);
// The report caption and chart title: the grouping's caption, the kind word and " Analysis".
QString AnalysisTitle(AnalysisSide side, QChar letter, const QString& gblVType);

// What the filter lists hold (keys; empty: not chosen).
struct AnalysisFilters {
  QString brand, make, product;  // product-wise
  QChar category;                // product-wise: 'R' or 'F', or none
  QString state, city, party;    // party-wise
};

// The detail: column 1 the group's name, then product-wise "Qty", "Rate", "Value" and
// "%age Qty Sold" (the screen fills the share), party-wise "Amount".
BoundSql AnalysisDetailQuery(AnalysisSide side, QChar letter, const QString& gblVType, const QDate& from,
                             const QDate& to, const BoundSql& branch, const AnalysisFilters& filters);
// The summary: a row per group and month (or quarter) with lines, its quantity or its value
// in that period's column, 0 in the others; columns "Jan" .. "Dec" or "2000Q1" .. "2000Q4".
BoundSql AnalysisSummaryQuery(AnalysisSide side, QChar letter, const QString& gblVType, CrossSpan span, bool byValue,
                              const QDate& from, const QDate& to, const BoundSql& branch,
                              const AnalysisFilters& filters);
// The party list of the party-wise screen: sales, the customers (BA025) with a ledger line;
// purchases, every supplier (BL023). (accid, acname) by name.
BoundSql AnalysisPartiesQuery(const QString& gblVType);

// --- Item-party -----------------------------------------------------------------------------

enum class ItemPartyOrder { ItemParty, PartyItem };
// "Item Party-Wise Sales " or "Party Item-Wise Sales ".
QString ItemPartyCaptionWord(ItemPartyOrder order);

struct ItemPartyFilters {
  QString make, brand, area, state;
};
// The check list: products (by group and brand) or the customers with sales (by area and
// state, branch), as (name, id) ordered by name. The period plays no part.
BoundSql ItemPartyListQuery(ItemPartyOrder order, const ItemPartyFilters& filters, const BoundSql& branch);
// Writes this workstation's tempCurrencyRep rows of the summary: a row per party and product
// (text1 the first name of the order, text2 the other, number1 the quantity, number2 the net
// rate or null, number3 the value). `ticked` is the id of the ticked entry (a product, or a
// party), empty for all. Runs inside the caller's transaction.
void FillItemPartySummary(ItemPartyOrder order, const ItemPartyFilters& filters, const QString& ticked,
                          const QDate& from, const QDate& to, const BoundSql& branch);
// The summary shown from those rows: the first name, "Qty", "Rate", "Value", the other name.
BoundSql ItemPartySummaryQuery(ItemPartyOrder order);
// The detail: "Bill No", "Date", the first name, the other name, (with model and serial: "Model",
// "Serial"), "Qty", "Rate", "Value", a row per line, by date and bill.
BoundSql ItemPartyDetailQuery(ItemPartyOrder order, const ItemPartyFilters& filters, const QString& ticked,
                              const QDate& from, const QDate& to, const BoundSql& branch, bool modelSerial);
