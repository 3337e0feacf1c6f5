// Customer grading: how often each customer buys. For every customer: its sales, what it owes,
// its credit limit, the average number of days between its sales bills, its last sale and the
// days passed since; a customer is late when more days have passed than its average.
#pragma once

#include <QDate>
#include <QString>

#include "ui/core/reportrules.h"

// The sentinel date that stands for "no sale".
inline const QDate kNoSale{2000, 1, 1};

struct BillingDays {
  double average = 0;        // days from the first to the last sale over the number of bills
  QDate lastSale = kNoSale;  // kNoSale when the party has no sales bill
  bool hasSale() const { return lastSale != kNoSale; }
};

// The party's sales bills (voucher type "SALE") in date order: the span from the first to the
// last divided by the number of bills, rounded to 2 places half to even; 0 for none or one
// bill, or a span of no days. Three bills on days 1, 11 and 21 average 20 / 3 = 6.67.
BillingDays GetBillingDays(const QString& accid);

// The grading grid: Party, Sales, Out Standing, Credit Limit, AVG Billing Days, Last Bill Date,
// Days Passed and the hidden account id, for every customer ordered by name. The last three
// visible columns are placeholders filled by GradeOf.
BoundSql GradingSql();

// What the grid shows in the computed cells of a party graded as on `today`.
struct Grade {
  QString average;     // AVG Billing Days, the number's plain text
  QString lastBill;    // Last Bill Date, or "   -   " when there is no sale
  long long daysPassed = 0;
  bool late = false;   // days passed above the average: the cell is red
};
Grade GradeOf(const QString& accid, const QDate& today);
// Out Standing as shown: the balance as "0.00", and "0.00" when it is not above zero.
QString OutstandingText(double balance);
