// Stock verification; see stockverify.h.
#include "pharmacy/core/stockverify.h"

#include <QRegularExpression>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/messages.h"

// The balance is qty less qtybal, with nulls counted as 0. For example, qty 100 and qtybal 70 give
// a balance of 30. Ordering by rowid keeps the batch stock's own order, and batches with no
// balance left are listed too.
std::vector<ListedBatch> ProductBatches(const QString& prodid) {
  std::vector<ListedBatch> batches;
  Recordset rs = gDb->openrset(QStringLiteral("select batchno, rate, expdate, ifnull(qty, 0) - ifnull(qtybal, 0) as bal "
                                              "from stackedPH where prodid = ? order by rowid"),
                               {prodid});
  for (rs.moveFirst(); !rs.eof(); rs.moveNext())
    batches.push_back({rs.text("batchno"), rs.number("rate"), rs.text("expdate"), rs.number("bal")});
  return batches;
}

// Each line counts +1 when issrec is 'R' and -1 otherwise, times its quantity plus free quantity.
// Lines without a masvoucher row are dropped by the join.
double PresentStock(const QString& prodid) {
  // A line without a free quantity counts its quantity alone.
  return gDb->scalar(QStringLiteral("select sum(case when invstk.issrec = 'R' then 1 else -1 end * "
                                    "(ifnull(invstk.qty, 0) + ifnull(invstk.freeqty, 0))) "
                                    "from invstk inner join masvoucher on invstk.vno = masvoucher.vno "
                                    "where invstk.prodid = ?"),
                     {prodid})
      .toDouble();
}

namespace {
bool IsFigure(const QString& text) {
  // Accepts "12", "-3.5", ".5" and "7.", with spaces around them. Rejects an empty text, "+2",
  // "1e3" and "1,000".
  static const QRegularExpression figure(QStringLiteral("^\\s*-?(\\d+\\.?\\d*|\\.\\d+)\\s*$"));
  return figure.match(text).hasMatch();
}
}  // namespace

// Batches are checked in list order, and within a batch the quantity, then the rate, then the
// number. Only the first problem found is reported.
QString VerificationProblem(const std::vector<CountedBatch>& counts) {
  for (const CountedBatch& count : counts) {
    const QString batch = count.listed.batchno;
    if (!IsFigure(count.quantity)) return QStringLiteral("Enter the quantity counted of batch ") + batch;
    if (!IsFigure(count.rate)) return QStringLiteral("Enter the rate of batch ") + batch;
    if (count.batchno.trimmed().isEmpty()) return QStringLiteral("Enter the batch number of batch ") + batch;
  }
  return {};
}

// qtybal is set to qty less the count, so the listed balance becomes the count: qty 100 counted as
// 30 stores qtybal 70. The row is found by its listed number and rate, because the user may change
// both.
bool SaveVerifiedStock(const QString& prodid, const std::vector<CountedBatch>& counts) {
  SaveTransaction save(*gDb);
  for (const CountedBatch& count : counts) {
    // Once an error is flagged, the remaining batches are not tried.
    if (gErrFlag) break;
    const long long changed = gDb->exsql(
        QStringLiteral("update stackedPH set qtybal = ifnull(qty, 0) - ?, rate = ?, expdate = ?, batchno = ? "
                       "where prodid = ? and batchno = ? and rate = ?"),
        {Val(count.quantity), Val(count.rate), count.expiry, count.batchno, prodid, count.listed.batchno,
         count.listed.rate});
    // An update that matched no row means the listed key no longer exists. This is refused only
    // when no other error has been flagged already.
    if (changed == 0 && !gErrFlag) {
      gDb->RefuseSave(QStringLiteral("Batch ") + count.listed.batchno +
                 QStringLiteral(" was changed on another computer since it was listed. Nothing was saved; "
                                "choose the product again."), MsgIcon::Exclamation);
    }
  }
  // The commit's result is the save's result.
  return save.commit();
}
