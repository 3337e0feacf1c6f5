// The stock ledger's rules, free of widgets: the opening, movement and closing of one product
// over the report period, the ledger's grid columns and caption, the lens powers of a lens
// product (optical trade), and the report rows of the all-products print.
//
// The ledger of a product: an opening row for its stock before FROM (none when that is nil; a
// negative opening stands in Issue), one row per stock line dated FROM to TO inclusive, a
// running balance, and the closing stock up to and including TO. Rows of one date come
// opening first, then receipts, then issues, each in voucher and line order. The opening and
// closing count every branch; the movement rows only the branches chosen. With a lens power
// chosen the rows count that power's quantities of the product's lines.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "registers/core/stockrules.h"

// The ledger of one product as the screen has narrowed it.
struct StockLedgerChoice {
  QString prodid;
  QString packid;  // one packing, "" for all
  StockUnit unit = StockUnit::First;
  ExciseChoice excise = ExciseChoice::Consolidated;
  QString sphereId, cylinderId;  // a lens power, both "" for the whole product
  QDate from, to;
  BoundSql branch;  // BranchFilter(), empty for every branch
  bool lensPower() const { return !sphereId.isEmpty() || !cylinderId.isEmpty(); }
};

// The grid's columns (1 is the query's first field); the pharmacy trade's ledger has its own
// (PharmaLedgerColumn, below).
enum StockLedgerColumn {
  kLedgerDate = 1,
  kLedgerDocNo,
  kLedgerReceipts,
  kLedgerIssue,
  kLedgerBalance,  // the running balance
  kLedgerRate,
  kLedgerParty,
  kLedgerSortDate,  // hidden: the date, the kind (0 opening, 1 receipt, 2 issue), the line
  kLedgerKind,
  kLedgerLine,
};
// The figure columns, shown "#0.00".
std::vector<std::pair<int, QString>> StockLedgerPictures();

// The caption before the period: the excise prefix, "Stock Ledger ", and with a lens power
// "(<sphere>   <cylinder>) "; then two blanks. The period follows (PeriodCaption).
QString StockLedgerHeading(ExciseChoice excise, const QString& sphereName = {}, const QString& cylinderName = {});
// The heading the print passes as its caption: the caption's words before the period.
QString StockLedgerPrintCaption(ExciseChoice excise);

// The stock before FROM, and up to and including TO, of the product as narrowed (every branch;
// the closing ignores a lens power).
double StockLedgerOpening(const StockLedgerChoice& choice);
double StockLedgerClosing(const StockLedgerChoice& choice);
// The opening row (when `opening` is not nil) and the movement rows, in order, each with the
// running balance.
BoundSql StockLedgerQuery(const StockLedgerChoice& choice, double opening);

// How the print of the shown ledger copies the grid into TempRc.
QStringList StockLedgerPrintNames();
QList<int> StockLedgerPrintColumns();

// --- The pharmacy trade's ledger ---------------------------------------------------------
// The free goods received and issued stand beside the quantities, with each line's batch; the
// running balance, the opening and the closing count both.
enum PharmaLedgerColumn {
  kPhDate = 1,
  kPhDocNo,
  kPhBatch,
  kPhReceipts,
  kPhRecFree,
  kPhIssue,
  kPhIssFree,
  kPhBalance,
  kPhRate,
  kPhParty,
  kPhSortDate,  // hidden, as in the standard ledger
  kPhKind,
  kPhLine,
};
// The stock before FROM, its quantity and its free goods apart (each with its sign).
struct FreeGoodsOpening {
  double qty = 0, free = 0;
  bool isNil() const;
};
FreeGoodsOpening PharmaLedgerOpening(const StockLedgerChoice& choice);
// The quantity with the free goods up to and including TO.
double PharmaLedgerClosing(const StockLedgerChoice& choice);
// The opening row (when either part is not nil: a positive part as a receipt, a negative one
// as an issue) and the movement rows with the running balance.
BoundSql PharmaLedgerQuery(const StockLedgerChoice& choice, const FreeGoodsOpening& opening);
std::vector<std::pair<int, QString>> PharmaLedgerPictures();
QStringList PharmaLedgerPrintNames();
QList<int> PharmaLedgerPrintColumns();

// The lens powers of a product (optical trade): sphere id and name, cylinder id and name, by
// sphere and cylinder name.
struct LensPower {
  QString sphereId, sphereName, cylinderId, cylinderName;
};
std::vector<LensPower> ProductLensPowers(const QString& prodid);

// The all-products print: this workstation's TempRc rows for every product (with packings on,
// every product and packing met on stock lines) that has stock up to TO or moved within the
// period; its opening row when its stock before FROM is not nil, then its lines of the period.
// Rows of a product share `vno`, its place in name order; `srno` and `sno` give each line's
// voucher and line. Runs inside the caller's transaction. With `freeGoods` (the pharmacy trade)
// the stock counts the free goods too: day3 is the quantity with the free goods, day5 and day6
// the free goods received and issued, stateid the batch.
void WriteAllStockLedgers(StockUnit unit, bool packings, const QDate& from, const QDate& to, bool freeGoods = false);
