// Making a sales invoice from the party's delivery challans or sales orders: the lists of
// what can be imported, copying the chosen vouchers' lines into the invoice's scratch lines
// (each line remembers its challan or order), and, at the save, taking the imported lines out
// of their challans so that the goods leave stock once, through the invoice. No widget.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

// One entry of the import list: a challan, or one pending line of an order.
struct ImportItem {
  QString billNo;
  QDate date;
  long long vno = 0;
  QString product;   // orders: the product's name
  double qty = 0;    // orders: the quantity still pending
};

// The party's challans that still have lines, by date.
std::vector<ImportItem> ChallanList(const QString& party);
// The party's order lines of which some quantity is still pending (ordered less invoiced), by
// order date.
std::vector<ImportItem> OrderList(const QString& party);

// Adds the lines of challans `vnos` to the scratch lines of `trnno`, each with its challan, its
// line number in the challan and the challan's date. A challan already on the screen is not
// added again. The new lines are numbered after every line of this workstation. Returns the
// number of lines added.
int ImportChallans(const std::vector<long long>& vnos, long long trnno);
// Adds the pending quantity of every line of orders `vnos` (each order once, and not when
// already on the screen) to the scratch lines of `trnno`, each with its order and the order's
// date. Returns the number of lines added.
int ImportOrders(const std::vector<long long>& vnos, long long trnno);

// Run by an invoice's save inside its transaction: takes every imported challan line that is
// still on the invoice out of its challan; lines the user removed from the invoice stay with
// their challan. A line that is no longer in its challan (another invoice took it meanwhile)
// refuses the save with a message and gErrFlag raised. Lines imported without their challan
// line number (the purchase challans) take every line of their challan out. Lines reloaded
// from a saved invoice left their challan when it was first saved. Returns false when
// refused or failed.
bool DropChallanStock(long long trnno);
