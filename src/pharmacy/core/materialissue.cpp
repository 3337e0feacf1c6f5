// The pharmacy material issue and receipt; see materialissue.h.
#include "pharmacy/core/materialissue.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "pharmacy/core/batchstock.h"
#include "platform/messages.h"

namespace pharmacy {

namespace {

// The one batch row an issue line draws on: the first of its product, number and expiry.
const char* const kSlipBatchRow =
    "rowid = (select rowid from stackedPH where prodid = ? and batchno = ? and ifnull(expdate, '') = ? "
    "order by rowid limit 1)";

// Changes only the row picked by the subquery, the first by rowid for that product, number and
// expiry, with a null expiry matched as ''. Returns the rows changed, 0 when none matches.
long long moveSlipBatch(double delta, const QVariant& prodid, const QVariant& batch, const QString& expiry) {
  return gDb->exsql(QStringLiteral("update stackedPH set qtybal = ifnull(qtybal, 0) + ? where ") +
                        QLatin1String(kSlipBatchRow),
                    {delta, prodid, batch, expiry});
}

// The batch columns of the saved lines, from the slip's scratch rows.
void WriteBatchColumns(long long trnno, long long vno) {
  // Each saved line takes the batch columns of the scratch row with its srno; a saved line without
  // such a row gets nulls from the empty subquery.
  gDb->exsql(QStringLiteral(
                 "update invstk set (batchno, expdate, freeqty, costpr, salepr, wsalepr, mrp, eduty) = "
                 "(select t.chno, t.mtpt, ifnull(t.cessval, 0), ifnull(t.costpr, 0), ifnull(t.salepr, 0), "
                 "ifnull(t.cessper, 0), ifnull(t.sqty, 0), ifnull(t.eduty, 0) from tempprod t "
                 "where t.trnno = ? and t.partname = ? and t.srno = invstk.srno) where vno = ?"),
             {trnno, gMachine, vno});
}

}  // namespace

// Installs three callbacks that capture `entry` by reference, so the entry must outlive them. The
// direction (issue or receipt) is fixed when UseBatches runs.
void UseBatches(SlipEntry& entry) {
  const bool issue = entry.kind().goodsOut();
  entry.takeBack = [issue](long long oldVno) {
    // An issue is given back by product, number and expiry; a receipt by batchstock's key of
    // product, number and sale rate.
    if (issue) ReverseSlipBatchIssue(oldVno);
    else ReverseBatchReceipt(oldVno);
  };
  entry.afterLines = [&entry, issue](long long vno) {
    // The batch columns are written to the saved lines before posting, so a later reversal of this
    // slip reads the same batch fields; if that write fails, nothing is posted.
    WriteBatchColumns(entry.trnno, vno);
    if (gErrFlag) return;
    if (issue) PostSlipBatchIssue(entry.trnno, vno);
    else PostBatchReceipt(static_cast<int>(entry.trnno));
  };
  entry.afterLoad = [&entry](long long vno) {
    // Copies each saved line's batch columns back into the scratch row with the same srno, the
    // reverse of WriteBatchColumns' column mapping.
    gDb->exsql(QStringLiteral(
                   "update tempprod set (chno, mtpt, cessval, costpr, salepr, cessper, sqty, eduty) = "
                   "(select i.batchno, i.expdate, i.freeqty, i.costpr, i.salepr, i.wsalepr, i.mrp, i.eduty "
                   "from invstk i where i.vno = ? and i.srno = tempprod.srno) where trnno = ? and partname = ?"),
               {vno, entry.trnno, gMachine});
  };
}

// Stores the fields in the scratch columns named in the header (chno, mtpt, cessval, costpr,
// salepr, cessper, sqty, eduty) of the row `rowid`.
void WriteSlipBatch(long long rowid, const SlipBatch& b) {
  gDb->exsql(QStringLiteral("update tempprod set chno = ?, mtpt = ?, cessval = ?, costpr = ?, salepr = ?, cessper = ?, "
                            "sqty = ?, eduty = ? where rowid = ?"),
             {b.batch, b.expiry, b.freeQty, b.costPrice, b.salePrice, b.wholesale, b.mrp, b.excise, rowid});
}

SlipBatch ReadSlipBatch(long long rowid) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select ifnull(chno, '') as chno, ifnull(mtpt, '') as mtpt, cessval, costpr, salepr, cessper, "
                     "sqty, eduty from tempprod where rowid = ?"),
      {rowid});
  SlipBatch b;
  // A missing scratch row gives the default SlipBatch: empty texts and zeros.
  if (rs.empty()) return b;
  // Null numeric columns convert to 0.
  const auto n = [&](const char* c) { return rs.value(c).toDouble(); };
  b.batch = rs.text("chno");
  b.expiry = rs.text("mtpt");
  b.freeQty = n("cessval");
  b.costPrice = n("costpr");
  b.salePrice = n("salepr");
  b.wholesale = n("cessper");
  b.mrp = n("sqty");
  b.excise = n("eduty");
  return b;
}

// An empty `batch` makes the condition "? = ''" true, so any batch of the product qualifies; the
// first by rowid with a balance above 0 is offered.
std::optional<BatchOffer> OfferBatch(const QString& prodid, const QString& batch) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select batchno, ifnull(expdate, '') as expdate, ifnull(qty, 0) - ifnull(qtybal, 0) as balance "
                     "from stackedPH where prodid = ? and (? = '' or batchno = ?) "
                     "and ifnull(qty, 0) - ifnull(qtybal, 0) > 0 order by rowid limit 1"),
      {prodid, batch, batch});
  if (rs.empty()) return std::nullopt;
  // The balance is the batch row's whole remaining quantity, qty less qtybal.
  return BatchOffer{rs.text("batchno"), rs.text("expdate"), rs.value("balance").toDouble()};
}

bool PostSlipBatchIssue(long long trnno, long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select srno, prodid, ifnull(chno, '') as chno, ifnull(mtpt, '') as mtpt, "
                     "ifnull(qty, 0) + ifnull(cessval, 0) as moved from tempprod "
                     "where trnno = ? and partname = ? order by srno"),
      {trnno, gMachine});
  for (int i = 0; i < rs.recordCount(); ++i) {
    const QString batch = rs.at(i, "chno").toString();
    const QString expiry = rs.at(i, "mtpt").toString();
    // The line moves quantity plus free quantity (cessval); an empty expiry matches a batch whose
    // expiry is null.
    const long long changed = moveSlipBatch(rs.at(i, "moved").toDouble(), rs.at(i, "prodid"), batch, expiry);
    if (gErrFlag) return false;
    // A line without a batch number draws on the batch without one, when there is such a batch.
    if (changed == 0 && !batch.isEmpty()) {
      // The refusal names the batch, its expiry and the product, and the save stops at this line.
      gDb->RefuseSave(QStringLiteral("Batch %1 expiring %2 of product %3 not found, Cannot Save")
                 .arg(batch, expiry, rs.at(i, "prodid").toString()), MsgIcon::Exclamation);
      return false;
    }
    // The mark lets ReverseSlipBatchIssue skip lines that drew on no batch.
    MarkBatchDraw(vno, rs.at(i, "srno").toLongLong(), changed != 0);
    if (gErrFlag) return false;
  }
  return true;
}

// Reads the saved lines (not the scratch rows), so it works on the voucher as stored, using the
// batch columns WriteBatchColumns put there.
bool ReverseSlipBatchIssue(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select prodid, ifnull(batchno, '') as batchno, ifnull(expdate, '') as expdate, "
                     "ifnull(qty, 0) + ifnull(freeqty, 0) as moved from invstk where vno = ? and %1")
          .arg(QLatin1String(kDrewOnBatch)),
      {vno});
  // Stops as soon as gErrFlag is raised, and then returns false.
  for (int i = 0; i < rs.recordCount() && !gErrFlag; ++i)
    moveSlipBatch(-rs.at(i, "moved").toDouble(), rs.at(i, "prodid"), rs.at(i, "batchno"),
                  rs.at(i, "expdate").toString());
  return !gErrFlag;
}

void FillPharmaSlipRows(long long vno, bool packed) {
  // Clears this workstation's rows first; if that fails, nothing is inserted.
  gDb->exsql(QStringLiteral("delete from temprc where partname = ?"), {gMachine});
  if (gErrFlag) return;
  // Rows land in reused columns: day1 quantity, day2 rate, particulars the line's description,
  // acname the product name, areaid its unit. The inner joins drop a line whose voucher or product
  // row is missing. With packings off, the packing is null, not ''.
  gDb->exsql(QStringLiteral("insert into temprc (billno, billdate, day1, day2, particulars, acname, areaid, packing, "
                            "grno, chno, partname) "
                            "select m.BillNo, i.trndate, i.qty, i.rate, i.ProdDesc, p.ProdName, p.UM, "
                            "case when ? then ifnull(k.packname, '') else null end, i.batchno, i.expdate, ? "
                            "from invstk i inner join masvoucher m on i.vno = m.vno "
                            "inner join Products p on i.prodid = p.prodid "
                            "left join packing k on i.packid = k.packid where i.vno = ? order by i.srno"),
             {packed ? 1 : 0, gMachine, vno});
}

}  // namespace pharmacy
