// The queries of the invoice-wise outstanding screen: the open bills of the period bill by bill
// (receivables or payables, or every credit line of a supplier), and each customer's sales of
// the period beside what it has received and what is still outstanding.
#pragma once

#include <QDate>
#include <QString>

#include "ui/core/reportrules.h"

// Which list the screen shows.
enum class OutstandingList {
  BillWise,      // the open bills, by bill date or due date
  SupplierBills, // every credit line of a supplier still open
  SalesVersusOutstanding,
};

// What a listing is asked for.
struct OutstandingChoice {
  OutstandingList list = OutstandingList::BillWise;
  bool payables = false;  // "AP": purchase bills and their credit side; "AR": sales bills, debit side
  bool onlyDue = false;   // the period applies to the due date
  QString party;          // an account id, or empty for every party
  QDate from, to;
};

// The bill prefix ("SALE" or "PURC") and the amount column of the bill's ledger line.
QString BillPrefix(bool payables);
QString BillAmountColumn(bool payables);

// The open bills: "A/c Name", "Invoice#" ("Invoice No" for a supplier's list), "Date", "Amount",
// "Receipt", "Balance" and, on the bill-wise list, the bill date once more (for the print).
// One row per ledger line of a bill voucher on the party's side; Receipt is every settlement
// of that voucher, whatever its date, by a voucher that still exists. Only rows with a
// balance above 0 (to the paisa), by name.
// The cash-sales party never appears. The branch choice applies.
BoundSql OutstandingBillsSql(const OutstandingChoice& choice);

// Each customer with sales in the period: "Party", "Total", "Received", "OutStanding",
// "%age OutStanding". A settlement counts once for the voucher that made it, however many
// lines that voucher has; a receipt's settlements count only for bills of the same customer.
// Only customers whose Total is above 0, by name.
BoundSql SalesOutstandingSql(const OutstandingChoice& choice);

// The total of the percentage column: what is outstanding over the sales, x 100, or 0 when
// there are no sales.
double OutstandingPercent(double total, double outstanding);
