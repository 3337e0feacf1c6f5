// The rules of the voucher list (ui/voucherlist.h): which vouchers a type lists and how, the
// caption, the party box, and the screen that owns a type. No widget.
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "data/recordset.h"
#include "data/sqlite.h"

// The query that lists the vouchers of a type: `from`..`to` on the voucher date (orders
// ignore the period), narrowed to a party (or, for production, a product) when `partyKey`
// is not empty and the type takes one. Empty sql for a type the list does not know.
struct VoucherListSql {
  QString sql;
  SqlParams params;
};
VoucherListSql BuildVoucherListSql(const QString& vtype, const QDate& from, const QDate& to,
                                   const QString& partyKey);

// Which list columns are hidden and how wide the others are (twips), by grid column number
// (1 is the first field, the voucher number). No widths means the grid's own widths.
struct VoucherListColumns {
  QList<int> hidden;
  QList<QPair<int, int>> widths;
};
VoucherListColumns ListColumnsFor(const QString& vtype);

// The caption SetCaption gives: the kind word followed by the action word of the mode.
QString VoucherListCaption(const QString& vtype, const QString& mode);

// The party box of a type: what it lists (FillCombo arguments), or nothing when it stays
// empty. Production lists products and labels the box "Product".
struct PartyBoxSource {
  QString table, key, shown, condition, order, label;
};
std::optional<PartyBoxSource> PartyBoxFor(const QString& vtype);

// The screen that owns a voucher type, by the excise mark of the picked bill, the edition
// and the pharmacy switch: its form name, the members set before it is shown, and whether a
// new copy is opened. Nothing for a type no screen owns.
struct VoucherScreen {
  QString form;
  QVariantMap members;
  bool newInstance = false;
};
std::optional<VoucherScreen> VoucherScreenFor(const QString& vtype, int exciseMark);

// True when the list of the type carries the bill's excise mark (its sixth column).
bool ListShowsExciseMark(const QString& vtype);
// The rows the query lists; none for an empty query or without an open company.
Recordset VoucherListRows(const VoucherListSql& query);
// True when sales have drawn on the duty-paid stock of purchase `vno`, which then cannot go.
bool PurchaseDrawnOn(long long vno);
