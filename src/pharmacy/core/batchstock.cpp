// Batch postings; see batchstock.h.
#include "pharmacy/core/batchstock.h"

#include <QVariant>

#include "data/dclass.h"
#include "data/globals.h"
#include "platform/messages.h"

namespace {

// Appended to both the updates and the balance query; its three placeholders take the product, the
// batch number and the rate, after any earlier values.
const char* const kBatchKey = " where prodid = ? and batchno = ? and rate = ?";

// Adds `delta` to `column` of one batch; the rows it changed.
long long moveBatch(const char* column, double delta, const QVariant& prodid,
                    const QVariant& batchno, double rate) {
  // ifnull makes a null column count as 0. The result is the number of rows changed, 0 when no
  // batch has the key; the column name goes straight into the statement text.
  return gDb->exsql(QStringLiteral("update stackedPH set %1 = ifnull(%1, 0) + ?")
                            .arg(QLatin1String(column)) + QLatin1String(kBatchKey),
                    {delta, prodid, batchno, rate});
}

// `lines`: the condition on the voucher's lines that moved a batch.
bool reverse(const char* column, long long vno, const char* lines = "1") {
  // `lines` goes straight into the statement; the default "1" matches every line of the voucher. A
  // null batch number reads as '', matching the batch without a number.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select prodid, ifnull(batchno, '') as batchno, salepr, "
                     "ifnull(qty, 0) + ifnull(freeqty, 0) as moved from invstk where vno = ? and %1")
          .arg(QLatin1String(lines)),
      {vno});
  for (int i = 0; i < rs.recordCount(); ++i) {
    moveBatch(column, -rs.at(i, QStringLiteral("moved")).toDouble(), rs.at(i, QStringLiteral("prodid")),
              rs.at(i, QStringLiteral("batchno")), rs.at(i, QStringLiteral("salepr")).toDouble());
    // Stops at the first failed update; lines already given back stay given back.
    if (gErrFlag) return false;
  }
  return !gErrFlag;
}

}  // namespace

bool PostBatchReceipt(int trnno) {
  // The scratch columns are read under batch names: chno batch number, mtpt expiry, cessval free
  // quantity, sqty MRP, cessper wholesale price, and salepr the rate that keys the batch.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select t.prodid, ifnull(t.chno, '') as chno, t.mtpt, ifnull(t.qty, 0) as qty, "
                     "ifnull(t.cessval, 0) as freeqty, ifnull(t.salepr, 0) as salepr, "
                     "ifnull(t.sqty, 0) as mrp, ifnull(t.eduty, 0) as eduty, "
                     "ifnull(t.cessper, 0) as wsalepr, ifnull(t.rate, 0) as rate, "
                     "ifnull(t.costpr, 0) as costpr, ifnull(p.Surch, 0) as surch, "
                     "ifnull(p.Stax, 0) as stax "
                     "from tempprod t left join Products p on p.prodid = t.prodid "
                     "where t.trnno = ? and t.partname = ? order by t.srno"),
      {trnno, gMachine});
  for (int i = 0; i < rs.recordCount(); ++i) {
    auto v = [&](const char* c) { return rs.at(i, QLatin1String(c)); };
    const double qty = v("qty").toDouble();
    const double freeQty = v("freeqty").toDouble();
    const double rate = v("salepr").toDouble();
    // Adding to an existing batch comes first; zero rows changed without an error means the batch
    // does not exist yet, so one is inserted with qtybal 0.
    if (moveBatch("qty", qty + freeQty, v("prodid"), v("chno"), rate) == 0 && !gErrFlag) {
      // The first receipt of a batch describes it; the scheme ratio is held in single precision.
      const float ratio = freeQty > 0 && qty != 0 ? static_cast<float>(freeQty / qty) : 0.0f;
      // sch is "Y" only when the free quantity is at least 1, so a free quantity of 0.5 stores "N"
      // with a ratio above zero.
      gDb->exsql(QStringLiteral("insert into stackedPH (prodid, batchno, expdate, qty, qtybal, rate, "
                                "mrp, exduty, wsalepr, tprice, schrate, sch, costpr, Surch, Stax) "
                                "values (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {v("prodid"), v("chno"), v("mtpt").toString(), qty + freeQty, rate, v("mrp"),
                  v("eduty"), v("wsalepr"), v("rate"), static_cast<double>(ratio),
                  QString(freeQty < 1 ? QStringLiteral("N") : QStringLiteral("Y")), v("costpr"),
                  v("surch"), v("stax")});
    }
    // Also catches a failed insert before the next line is posted.
    if (gErrFlag) return false;
  }
  return !gErrFlag;
}

void MarkBatchDraw(long long vno, long long srno, bool drew) {
  gDb->exsql(QStringLiteral("update invstk set BatchDrawn = ? where vno = ? and srno = ?"), {drew, vno, srno});
}

bool PostBatchIssue(int trnno, long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select srno, prodid, ifnull(chno, '') as chno, ifnull(salepr, 0) as salepr, "
                     "ifnull(qty, 0) + ifnull(free, 0) as moved from tempprod "
                     "where trnno = ? and partname = ? order by srno"),
      {trnno, gMachine});
  for (int i = 0; i < rs.recordCount(); ++i) {
    const QString batch = rs.at(i, QStringLiteral("chno")).toString();
    const double rate = rs.at(i, QStringLiteral("salepr")).toDouble();
    // qtybal gains sold plus free quantity, looked up by product, batch number and sale rate.
    const long long changed = moveBatch("qtybal", rs.at(i, QStringLiteral("moved")).toDouble(),
                                        rs.at(i, QStringLiteral("prodid")), batch, rate);
    if (gErrFlag) return false;
    // A blank batch number with no matching batch is let through, and the mark below records that
    // it drew nothing.
    if (changed == 0 && !batch.isEmpty()) {
      gDb->RefuseSave(QStringLiteral("Batch %1 at rate %2 of product %3 not found, Cannot Save")
                 .arg(batch, QString::number(rate, 'f', 2), rs.at(i, QStringLiteral("prodid")).toString()), MsgIcon::Exclamation);
      return false;
    }
    // The mark goes on the saved line with the scratch row's srno, which ReverseBatchIssue later
    // reads through kDrewOnBatch.
    MarkBatchDraw(vno, rs.at(i, QStringLiteral("srno")).toLongLong(), changed != 0);
    if (gErrFlag) return false;
  }
  return true;
}

// A receipt gives back every line of the voucher, with no condition.
bool ReverseBatchReceipt(long long vno) { return reverse("qty", vno); }

// An issue gives back only the lines kDrewOnBatch selects, so a line that passed without a batch
// takes nothing back.
bool ReverseBatchIssue(long long vno) { return reverse("qtybal", vno, kDrewOnBatch); }

double BatchBalance(const QString& prodid, const QString& batchno, double rate) {
  // Sums every row with the key; when there is none, the outer ifnull gives 0.
  return gDb->scalar(QStringLiteral("select ifnull(sum(ifnull(qty, 0) - ifnull(qtybal, 0)), 0) "
                                    "from stackedPH") + QLatin1String(kBatchKey),
                     {prodid, batchno, rate})
      .toDouble();
}
