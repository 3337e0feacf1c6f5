// A voucher screen's scratch rows: the goods lines (tempprod) and other charges (tempochrg)
// being keyed, kept per screen instance (its transaction number) and workstation until the
// save copies them into the voucher. No widget: the line and charge entries show them.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "voucherkit/core/invoicecalc.h"

class Recordset;

// A goods line of the instance's tempprod rows, as a line grid shows it.
struct LineRow {
  long long rowid = 0;
  QString prodid, product, packid, catname, desc;
  double qty = 0, rate = 0, disc = 0, total = 0, reels = 0;
  int ratePer = 0;
};
// Reads the current row of `rs` (tempprod's columns by name) into `line`.
void ReadLine(const Recordset& rs, LineRow& line);
// The grid's cells of a line: code, product, packing, qty, rate, discount, amount.
QStringList LineCells(const LineRow& line);
// The instance's lines, in their order.
std::vector<LineRow> ReadScratchLines(long long trnno);
// Writes a line as keyed: over the line `replaceRowid`, or (0) as a new line numbered after
// every line of the instance. `line.rowid` is not read. One transaction. Returns the row
// written (for a screen that keeps more columns of its own on it).
long long WriteScratchLine(long long trnno, long long replaceRowid, const LineRow& line);
// The newest line of the instance on this workstation (the one just added), 0 when none.
long long LastScratchLine(long long trnno);
// Removes one line. One transaction.
void DeleteScratchLine(long long rowid);
// Removes the line `rowid` if it is one of the instance's lines on this workstation. One
// transaction; false if it did not commit.
bool RemoveScratchLine(long long trnno, long long rowid);
// The sum of the instance's line amounts and of their quantities.
struct ScratchSums {
  double amount = 0;
  double qty = 0;
};
ScratchSums SumScratchLines(long long trnno);

// One charge of the instance's tempochrg rows.
struct ScratchCharge {
  long long srno = 0;
  ChargeLine charge;
};
// The instance's charges, in their order.
std::vector<ScratchCharge> ReadScratchCharges(long long trnno);
// Writes a charge: one row per account, so an account entered again replaces its charge. One
// transaction.
void WriteScratchCharge(long long trnno, const ChargeLine& charge);
// Removes one charge. One transaction.
void DeleteScratchCharge(long long srno);

// Empties the instance's rows of each of `tables`, names written in code (a new voucher starts
// on the screen). One transaction.
void ClearScratch(long long trnno, const QStringList& tables);

// The tax rate (percent) of the sales or purchase account a bill is posted to.
double AccountTaxRate(const QString& accid);
