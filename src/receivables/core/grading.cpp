// Customer grading; see grading.h.
#include "receivables/core/grading.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

// Rows come in date order, so row 0 is the first sale and row n - 1 the last; with no rows the
// defaults stand: average 0 and lastSale kNoSale.
BillingDays GetBillingDays(const QString& accid) {
  BillingDays result;
  const Recordset rs = gDb->openrset(QStringLiteral("select m.trndate from salepur s inner join masvoucher m "
                                                    "on m.vno = s.vno where s.accid = ? and m.vtype = 'SALE' "
                                                    "order by m.trndate"),
                                     {accid});
  const int n = rs.recordCount();
  if (n == 0) return result;
  const QDate first = DateFromSql(rs.at(0, 0));
  result.lastSale = DateFromSql(rs.at(n - 1, 0));
  const long long span = first.daysTo(result.lastSale);
  // The span is divided by the count of bills, not the count of gaps. Sales on days 1, 11 and 21
  // give 20 / 3 = 6.67. One bill, or all bills on one day, leaves the average at 0.
  if (span > 0) result.average = Round(static_cast<double>(span) / n, 2);
  return result;
}

BoundSql GradingSql() {
  // The three computed columns are constant placeholders here. Only accounts of group BA025 are
  // listed.
  return {QStringLiteral("select a.acname as [Party], "
                         "coalesce((select sum(s.billamt) from salepur s where s.accid = a.accid), 0.0) as [Sales], "
                         "coalesce((select sum(l.damount) - sum(l.camount) from ldgr l where l.accid = a.accid), 0.0) "
                         "as [Out Standing], a.cdamt as [Credit Limit], 0 as [AVG Billing Days], "
                         "'' as [Last Bill Date], 0 as [Days Passed], a.accid "
                         "from accmst a where a.grpid = 'BA025' order by a.acname"),
          {}};
}

Grade GradeOf(const QString& accid, const QDate& today) {
  const BillingDays days = GetBillingDays(accid);
  Grade grade;
  grade.average = NumberText(days.average);
  if (days.hasSale()) {
    grade.lastBill = ShowDate(days.lastSale);
    grade.daysPassed = days.lastSale.daysTo(today);
  } else {
    grade.lastBill = QStringLiteral("   -   ");
  }
  // With no sale, both sides are 0, so the party is never late. With one bill the average is 0, so
  // any day after it marks the party late. An average of 6.67 with 10 days passed is late.
  grade.late = static_cast<double>(grade.daysPassed) > days.average;
  return grade;
}

// The test is on Paise(balance), not on the raw double, so a credit balance and a zero balance
// both show 0.00.
QString OutstandingText(double balance) { return Paise(balance) > 0 ? Fmt2(balance) : QStringLiteral("0.00"); }
