// The sales-man commission's rules; see salesmancommission.h.
#include "registers/core/salesmancommission.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

// For example, D 50 at P 10 gives G = 500 and C = 250 - 50 = 200. P 0 leaves C at 0. D 50 at P -10
// gives C = -250, which the cells treat as nothing above zero.
BillDiscount CommissionOf(const QVariant& amount, const QVariant& percent) {
  BillDiscount bill;
  bill.discount = Val(amount);
  const double p = Val(percent);
  if (p > 0) bill.commission = 0.5 * (bill.discount * 100 / p) - bill.discount;
  else if (p < 0) bill.commission = 0.5 * (bill.discount * 100 / p);
  return bill;
}

BillDiscount BillCommission(long long vno) {
  // Ties on srno are settled by rowid, so exactly one "Less" line is read. A bill with none gives
  // zeros.
  const Recordset rs = gDb->openrset(QStringLiteral("select amt, disc from purotchrg where vno = ? and amttype = 'Less' "
                                                    "order by srno, rowid limit 1"),
                                     {vno});
  if (rs.recordCount() == 0) return {};
  return CommissionOf(rs.value(QStringLiteral("amt")), rs.value(QStringLiteral("disc")));
}

CommissionCells CommissionCellsOf(double amount, const BillDiscount& bill) {
  const double d = Round(bill.discount, 2);
  const double c = Round(bill.commission, 2);
  // Both values are rounded to two places before the test, so a discount of 0.004 shows "-".
  return {d > 0 ? Fmt2(d) : QStringLiteral("-"), c > 0 ? Fmt2(c) : Fmt2(amount / 2)};
}

BoundSql SalesManCommQuery(const QString& empid, const QDate& from, const QDate& to, const BoundSql& branch,
                           bool brisel) {
  // When `brisel` is false, the taxable amount fills Amount, Discount and Commission alike. When
  // it is true, the rounded net sale is the amount and the other two start at 0.0.
  BoundSql sql{QStringLiteral("select masvoucher.trndate as [Date], salepur.billno as [Bill No], accmst.acname as Party, ") +
               (brisel ? QStringLiteral("round(ifnull(salepur.netsale, 0), 2) as Amount, 0.0 as Discount, 0.0 as Commission, ")
                       : QStringLiteral("ifnull(salepur.salesamt, 0) as Amount, ifnull(salepur.salesamt, 0) as Discount, "
                                        "ifnull(salepur.salesamt, 0) as Commission, ")) +
               QStringLiteral("masvoucher.vno as vno from masvoucher inner join salepur on masvoucher.vno = salepur.vno "
                              "inner join accmst on accmst.accid = salepur.accid "
                              "where substr(masvoucher.vtype, 1, 4) = 'SALE' and salepur.empid = ?"),
               {empid}};
  sql.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to)).andWhere(branch);
  return sql.append(QStringLiteral(" order by masvoucher.trndate, salepur.billno, masvoucher.vno"));
}

// The three money columns are shown with two decimals.
std::vector<std::pair<int, QString>> SalesManCommPictures() {
  const QString picture = QStringLiteral("#0.00");
  return {{kCommAmount, picture}, {kCommDiscount, picture}, {kCommCommission, picture}};
}
