// The optical trade's order books, without their screens: the orders of a period with their
// running number, party and amount; the pending orders per order line and lens power with
// what was ordered, what invoices have dispatched against them and the balance; the optical
// stock of a product and lens power; and the dispatch ("OUTGOING") posted for one customer.
//
// The lens powers of an order line are the powers the order keeps for the line's product in
// ProdOptical (the order screen's "Product Details"); a line without any keeps its own
// SprID and CylId. An invoice line dispatches against an order through invstk.VnoOpt, with its
// lens powers kept the same way for the invoice. Spheres are named from ProductGroup and
// cylinders from ProductCategory, as everywhere in the optical trade.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "ui/core/reportrules.h"

// The orders of both types dated from..to: "Order Date", "Order No", "Party", "Amount", one row
// per order.
BoundSql OpticalOrderBookQuery(const QDate& from, const QDate& to);

// The pending orders dated from..to, of `customer` when not empty: columns 1 to 4 (product,
// sphere and cylinder keys, the order's voucher) then "Order Date", "OrderNo", "Party",
// "Product", "Spherical", "Cylinder", "Qty Ord", "Qty Desp", "Bal Qty".
BoundSql PendingOrdersQuery(const QDate& from, const QDate& to, const QString& customer);

// One row of the pending orders.
struct PendingOrderRow {
  QString prodid, sprid, cylid;
  long long orderVno = 0;
  QDate orderDate;
  QString orderNo, party, product, spherical, cylinder;
  double ordered = 0, dispatched = 0, balance = 0;
};
std::vector<PendingOrderRow> PendingOrders(const QDate& from, const QDate& to, const QString& customer);

namespace opticalorders {
// The optical stock of a product in a lens power as a dispatch sees it: what receipts brought
// in (Invpur) less what dispatches took out (Invsale), both over vouchers that exist. (The
// lens-power stock statement has its own, registers/core/lenspower.h.)
double GetStock(const QString& prodid, const QString& sprid, const QString& cylid);
}  // namespace opticalorders

// A line of a dispatch being prepared: an order line's balance offered for dispatch.
struct DispatchLine {
  int row = 0;  // the listing row it came from, from 1
  QString prodid, sprid, cylid;
  long long orderVno = 0;
  double qty = 0;    // to dispatch; the user may change it
  double stock = 0;  // the optical stock of the product in that power
  QString product, spherical, cylinder;
};

namespace dispatchmsg {
inline const QString kSelectParty = QStringLiteral("Select Party");
inline const QString kOutgoingNo = QStringLiteral("Enter Outgoing No.");
inline const QString kNoData = QStringLiteral("No Data to process");
inline const QString kNoEntries = QStringLiteral("No.Entries to Process");
inline const QString kSaved = QStringLiteral("Entry Saved");
}  // namespace dispatchmsg

// The dispatch lines of the listing's rows with a balance: each offers its balance, or the
// stock when the stock is lower (0 when the stock is negative).
std::vector<DispatchLine> ProposeDispatch(const std::vector<PendingOrderRow>& rows);

// Posts the dispatch in one transaction: an "OUTGOING" voucher of `number` and `date` for the
// customer, its sales row and one Invsale row per line with a quantity above zero, numbered
// 1, 2, ... in order. Returns the voucher number, 0 when rolled back.
long long PostDispatch(const QString& number, const QDate& date, const QString& customer,
                       const std::vector<DispatchLine>& lines);
