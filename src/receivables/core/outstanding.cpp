// The invoice-wise outstanding queries; see outstanding.h.
#include "receivables/core/outstanding.h"

namespace {
const char* const kCashSales = "CSALES";
}

QString BillPrefix(bool payables) { return payables ? QStringLiteral("PURC") : QStringLiteral("SALE"); }

QString BillAmountColumn(bool payables) {
  return payables ? QStringLiteral("ldgr.camount") : QStringLiteral("ldgr.damount");
}

BoundSql OutstandingBillsSql(const OutstandingChoice& c) {
  // The supplier list always reads the credit column, whatever payables says; the other lists take
  // the side from payables.
  const bool supplier = c.list == OutstandingList::SupplierBills;
  const QString amount =
      QStringLiteral("ifnull(%1, 0.0)").arg(supplier ? QStringLiteral("ldgr.camount") : BillAmountColumn(c.payables));
  // Settled sums every accrp row that names this voucher as vno2 and whose settling voucher vno1
  // still exists in masvoucher, with no date bound.
  const QString settled =
      QStringLiteral("ifnull((select sum(accrp.aamt) from accrp where accrp.vno2 = masvoucher.vno"
      " and exists (select 1 from masvoucher s where s.vno = accrp.vno1)), 0.0)");
  const QString dateShown = supplier ? QStringLiteral("strftime('%m/%d/%Y', masvoucher.trndate)")
                                     : QStringLiteral("masvoucher.trndate");
  BoundSql q;
  // %3 and %4 each appear twice, so Balance is computed from the same amount and settled
  // expressions as the columns beside it.
  q.text = QStringLiteral("select accmst.acname as [A/c Name], masvoucher.billno as [%1], %2 as [Date], "
                          "%3 as [Amount], %4 as [Receipt], %3 - %4 as [Balance]")
               .arg(supplier ? QStringLiteral("Invoice No") : QStringLiteral("Invoice#"), dateShown, amount, settled);
  if (!supplier) q.text += QStringLiteral(", masvoucher.trndate as [BillDate]");
  q.text += QStringLiteral(
      " from (ldgr inner join masvoucher on ldgr.vno = masvoucher.vno)"
      " inner join accmst on ldgr.accid = accmst.accid where ");
  // The period condition follows " where " directly, and the later conditions are added after it
  // through andWhere.
  q.append(PeriodCondition(c.onlyDue ? QStringLiteral("masvoucher.duedate") : QStringLiteral("masvoucher.trndate"),
                           c.from, c.to));
  // Only the non-supplier lists restrict voucher types: opening bills (first four letters OP.B) or
  // the chosen prefix, SALE or PURC. The supplier list takes lines of any voucher type.
  if (!supplier)
    q.andWhere({QStringLiteral("(substr(masvoucher.vtype, 1, 4) = 'OP.B' or substr(masvoucher.vtype, 1, 4) = ?)"),
                {BillPrefix(c.payables)}});
  if (!c.party.isEmpty()) q.andWhere({QStringLiteral("ldgr.accid = ?"), {c.party}});
  q.andWhere({QStringLiteral("ldgr.accid <> ?"), {QString::fromLatin1(kCashSales)}});
  q.andWhere(BranchFilter());
  // The comparison is in paise after rounding. An amount of 100.00 with 99.996 settled leaves 0.4,
  // which rounds to 0, so the row is dropped.
  q.andWhere({QStringLiteral("round((%1 - %2) * 100) > 0").arg(amount, settled), {}});
  q.append(QStringLiteral(" order by accmst.acname, masvoucher.trndate, masvoucher.vno, ldgr.srno"));
  return q;
}

BoundSql SalesOutstandingSql(const OutstandingChoice& c) {
  // Each (voucher, customer) once: its debit lines summed, and the settlements the voucher
  // made summed apart, so a voucher of several lines does not count its settlements again.
  BoundSql lines;
  lines.text = QStringLiteral(
      "select ldgr.vno as vno, ldgr.accid as accid, masvoucher.vtype as vtype, sum(ifnull(ldgr.damount, 0.0)) as dr"
      " from (ldgr inner join masvoucher on ldgr.vno = masvoucher.vno)"
      " inner join accmst on ldgr.accid = accmst.accid where accmst.grpid = 'BA025'");
  // Optional conditions are added before the grouping, so they filter ledger lines rather than
  // groups.
  if (!c.party.isEmpty()) lines.andWhere({QStringLiteral("ldgr.accid = ?"), {c.party}});
  lines.andWhere(PeriodCondition(QStringLiteral("masvoucher.trndate"), c.from, c.to));
  // SALE and RECEIPT are matched as prefixes; CREDIT and OP.BILL only in full. vtype stays in the
  // group so that receivedOf can tell receipts from the other vouchers.
  lines.andWhere({QStringLiteral("(substr(masvoucher.vtype, 1, 4) = 'SALE' or masvoucher.vtype = 'CREDIT' or "
                                 "masvoucher.vtype = 'OP.BILL' or substr(masvoucher.vtype, 1, 7) = 'RECEIPT')"),
                  {}});
  lines.andWhere(BranchFilter());
  lines.append(QStringLiteral(" group by ldgr.vno, ldgr.accid, masvoucher.vtype"));

  // A receipt counts only for what it settled of the same customer's bills; and only when it
  // did settle some (a receipt's own lines are credits, so it adds nothing to the sales).
  const QString receivedOf = QStringLiteral(
      "ifnull((select sum(accrp.aamt) from accrp left join masvoucher bill on accrp.vno2 = bill.vno"
      " where accrp.vno1 = v.vno and (substr(v.vtype, 1, 7) <> 'RECEIPT' or bill.accid = v.accid)), 0.0)");
  BoundSql q;
  // Per customer, Total sums the debits of its vouchers and Received sums the settlements each
  // voucher made. A Total of 200 with 50 received gives OutStanding 150 and a percentage of 75.
  q.text = QStringLiteral(
               "select accmst.acname as [Party], t.total as [Total], t.recd as [Received],"
               " t.total - t.recd as [OutStanding], (t.total - t.recd) / t.total * 100 as [%age OutStanding]"
               " from (select v.accid as accid, sum(v.dr) as total, sum(%1) as recd from (")
               .arg(receivedOf);
  q.append(lines);
  // Customers whose Total is not above 0 to the paisa are dropped, so no row shown divides by a
  // zero total.
  q.append(QStringLiteral(") v group by v.accid) t inner join accmst on t.accid = accmst.accid"
                          " where round(t.total * 100) > 0 order by accmst.acname"));
  return q;
}

// This is the same ratio as the query's column, applied to the grid's totals: 250 outstanding of
// 1000 in sales gives 25. A total of 0 or below gives 0 instead of being divided.
double OutstandingPercent(double total, double outstanding) {
  return total > 0 ? outstanding / total * 100 : 0;
}
