// Look-ups entry screens make when a product or party is picked: the default line rate, a
// product's weight and stock, an account's balance, a product's packings. Each is one query
// through gDb, computed by SQLite over the whole table, returning a plain value.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "data/recordset.h"

// The default line rate of a product: for the kind "Sale" (exactly that spelling) with a
// party, the party's own rate of the product; otherwise the sale price ("Sale") or the cost
// price (any other kind) of the product, or of its packing `packid` when packings are on
// (gPackOn). 0 when nothing is found. In the MARROT edition this is DefaultGrpRate.
double DefaultRate(const QString& kind, const QString& prodid, const QString& packid,
                   const QString& accid = {});
// The MARROT edition's rate: party rates and sale prices by the product's rate group (its
// TaxCode); cost prices as DefaultRate.
double DefaultGrpRate(const QString& kind, const QString& prodid, const QString& packid,
                      const QString& accid = {});

// A product's weight; 1 when it is empty or 0, or the product does not exist.
double ProdWeight(const QString& prodid);

// A product's stock: received minus issued quantities over the stock lines of vouchers that
// exist (lines left behind by a deleted voucher do not count). 0 for an unknown product.
double ProductStock(const QString& prodid);
// Every product's stock as ProductStock gives it, in one pass over the stock lines, keyed by
// the product id as its stock lines spell it. Products without stock lines, or whose lines all
// belong to deleted vouchers, are absent; lines of an id missing from the product master count
// under that id.
QHash<QString, double> ProductStocks();
// The stock a line of a voucher may take: the product's stock, with what the voucher being
// modified (`openVno`, 0 for none) issued of it added back, since its save gives that back.
double StockForLine(const QString& prodid, long long openVno);

// An account's balance, debits minus credits (positive: debit), over the ledger lines of
// vouchers that exist, rounded half to even to 2 decimals; 0 when there are none. Read from
// the account's kept total (keptfigures.h): one row, however long its history.
double LedgerBalance(const QString& accid);
// Every account's balance as LedgerBalance gives it; accounts without ledger lines of existing
// vouchers are absent.
QHash<QString, double> LedgerBalances();

// The statement of the sums of `aggregate` (over the columns of `table`) per `key` over the
// lines of `table` (ldgr, invstk) whose voucher header exists, as joining each line to its
// header gives them, but reading the lines once from a covering index: columns key, amt and n
// (the lines counted). Keys without such lines are absent. `orphans` selects the voucher
// numbers whose header is gone; by default they are found by one ordered pass over
// `table`.vno. Names written in code only.
QString SumsOverExistingVouchersSql(const QString& table, const QString& key, const QString& aggregate,
                                    const QString& orphans = {});
// The same with several aggregates, in columns amt, amt2, amt3 ... before n.
QString SumsOverExistingVouchersSql(const QString& table, const QString& key, const QStringList& aggregates,
                                    const QString& orphans = {});

// The packings of a product for a packing combo box: packid (kept) and packname (shown).
Recordset PackingsRs(const QString& prodid);
