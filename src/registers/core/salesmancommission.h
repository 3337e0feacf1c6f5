// The sales-man commission's rules, free of widgets: the sales bills of one sales person in the
// period, one row per bill, and the commission each bill earns.
//
// A bill's commission comes from its first "Less" other charge (its discount, amount D taken at
// percent P): half of the amount the percent was taken on (G = D * 100 / P), less the discount
// when P is above zero, or half of G when P is below zero. Without such a charge, with a nil or
// missing percent, or when that leaves nothing above zero, the bill earns half its amount.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "ui/core/reportrules.h"

// The discount D and the commission C of a bill (both 0 without a "Less" charge).
struct BillDiscount {
  double discount = 0;
  double commission = 0;
};
// D and C from the first "Less" charge's amount and percent (either may be null).
BillDiscount CommissionOf(const QVariant& amount, const QVariant& percent);
// The bill's first "Less" charge (by its line) read from purotchrg, and CommissionOf it.
BillDiscount BillCommission(long long vno);

// The two cells the grid shows for a bill of `amount`: the discount ("0.00", or "-" when none
// above zero) and the commission ("0.00", or half the amount when C is nothing above zero).
// Both are compared to the paisa.
struct CommissionCells {
  QString discount;
  QString commission;
};
CommissionCells CommissionCellsOf(double amount, const BillDiscount& bill);

// The grid columns of the query (1 is the first field).
enum CommissionColumn {
  kCommDate = 1,
  kCommBillNo,
  kCommParty,
  kCommAmount,      // the taxable amount (BRISEL: the net sale)
  kCommDiscount,    // filled from BillCommission
  kCommCommission,  // filled from BillCommission
  kCommVno,         // hidden
};
// The sales bills ("SALE" and "SALEWI") of sales person `empid` in the period from..to, of the
// branches `branch` names, in date and bill-number order. `brisel` takes the net sale as the
// amount.
BoundSql SalesManCommQuery(const QString& empid, const QDate& from, const QDate& to, const BoundSql& branch,
                           bool brisel = false);
std::vector<std::pair<int, QString>> SalesManCommPictures();
