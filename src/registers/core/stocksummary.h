// The stock summary's and the stock day book's rules, free of widgets.
//
// Stock summary: one row per product (with packings on, per product and packing, and one for a
// product without packings) of its opening stock before the period, its receipts and issues in
// the period and its balance, built in this workstation's stkdsmry rows in one transaction and
// shown and printed from them. A product with no opening and no movement has no row.
//
// Stock day book: the received, the issued or both quantities of the period per day, document,
// product (and packing), rate and party, newest day first.
#pragma once

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "registers/core/stockrules.h"

// --- Stock summary ------------------------------------------------------------------------

struct StockSummaryChoice {
  QDate from, to;
  StockUnit unit = StockUnit::First;
  ExciseChoice excise = ExciseChoice::Consolidated;
  QString category;  // "R", "F" or "" for both
  QString brand;     // a brandid, "" for every brand
  QString make;      // a makeid, "" for every make
  bool packings = false;
  // The pharmacy trade: the first unit counts its free goods too, and each row also carries
  // its opening plus receipts (maxl) and its balance at the product's cost price (minl).
  bool freeGoods = false;
};

// The caption before the period: "(Modvat) Stock Summary " and the like.
QString StockSummaryHeading(ExciseChoice excise);
// Replaces this workstation's stkdsmry rows by the summary of `choice`, in one transaction;
// false when it rolled back ("Data Error, Please Save Again" was shown).
bool FillStockSummary(const StockSummaryChoice& choice);

// The grid's columns (1 is the query's first field); Packing only with packings on, the
// columns after it move up by one without.
enum StockSummaryColumn { kSummaryProdid = 1, kSummaryProduct, kSummaryPacking };
// The pharmacy trade adds "Total" (opening plus receipts) before "Issued" and "Value" after
// "Balance"; without it those two are 0.
struct StockSummaryLayout {
  int openingColumn, receiptsColumn, issuedColumn, balanceColumn;
  int totalColumn = 0, valueColumn = 0;
};
StockSummaryLayout SummaryLayout(bool packings, bool freeGoods = false);
// This workstation's rows by product name.
BoundSql StockSummaryDisplay(bool packings, bool freeGoods = false);

// --- Stock day book -----------------------------------------------------------------------

enum class DailyStockMode { Receipt, Issue, Combined };
// The label and print caption of a mode: "Daily Stock Receipt", "Daily Stock Issue",
// "Daily Stock  (  Combined  ) ".
QString DailyStockLabel(DailyStockMode mode);

struct DailyStockChoice {
  DailyStockMode mode = DailyStockMode::Receipt;
  QDate from, to;
  QString category;  // "R", "F" or ""
  QString make;      // a makeid or ""
  QString party;     // an accid or ""
  BoundSql branch;   // BranchFilter(), empty for every branch
  bool packings = false;
};
BoundSql DailyStockQuery(const DailyStockChoice& choice);

// Where the figures stand in the grid of a mode: the quantity columns totalled, the rate, the
// party; and how a print copies the grid into TempRc (names and grid columns).
struct DailyStockLayout {
  std::vector<int> totals;
  std::vector<int> figures;  // shown "#0.00"
  int product = 3;
  int party = 0;
  QStringList printNames;
  QList<int> printColumns;
};
DailyStockLayout DailyStockColumns(DailyStockMode mode, bool packings);
