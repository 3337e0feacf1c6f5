// The lists of the pending challan book; see pendingchallans.h.
#include "orders/core/pendingchallans.h"

// The view picks the select list and joins, and then the conditions are added in a fixed order:
// period, party, product, branch and voucher type. The all-challan summary leaves out invstk, so
// it also lists challans that own no stock lines. Both summaries group to one row per voucher. The
// detailed view keeps one row per stock line.
BoundSql ChallanBookQuery(const ChallanBookChoice& c) {
  const QString heading = QStringLiteral(
      "select masvoucher.billno as [Challan No], masvoucher.trndate as [Date], accmst.acname as [Party Name]");
  // Joining the stock lines keeps only challans that still own some: the pending ones.
  const QString withLines = QStringLiteral(
      " from ((masvoucher inner join invstk on masvoucher.vno = invstk.vno) "
      "inner join accmst on masvoucher.accid = accmst.accid) "
      "inner join products on invstk.prodid = products.prodid where ");
  BoundSql q;
  switch (c.view) {
    case ChallanView::Detailed:
      q.text = heading + QStringLiteral(", products.prodname as [Product], invstk.qty as [Quantity]") + withLines;
      break;
    case ChallanView::AllSummary:
      q.text = heading + QStringLiteral(" from masvoucher inner join accmst on masvoucher.accid = accmst.accid where ");
      break;
    case ChallanView::PendingSummary: q.text = heading + withLines; break;
  }
  // The period condition comes right after the trailing "where " of every view's text, so it must
  // stay the first condition. Each later condition is added through andWhere.
  q.append(ReportPeriodCondition());
  if (!c.party.isEmpty()) q.andWhere({QStringLiteral("masvoucher.accid = ?"), {c.party}});
  // Only the all-challan summary has no products join, so a product filter there would name a
  // table the query lacks.
  if (!c.product.isEmpty() && c.view != ChallanView::AllSummary)
    q.andWhere({QStringLiteral("products.prodid = ?"), {c.product}});
  q.andWhere(BranchFilter());
  q.andWhere({QStringLiteral("masvoucher.vtype = ?"), {c.vtype}});
  // The summaries group by vno as well as the shown columns, so two challans with the same number,
  // date and party stay two rows.
  if (c.view != ChallanView::Detailed)
    q.append({QStringLiteral(" group by masvoucher.vno, masvoucher.billno, masvoucher.trndate, accmst.acname"), {}});
  q.append({QStringLiteral(" order by masvoucher.trndate, masvoucher.vno"), {}});
  return q;
}
