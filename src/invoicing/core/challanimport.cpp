// Importing challans and orders into an invoice; see challanimport.h.
#include "invoicing/core/challanimport.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"

namespace {
// Turns each record into one list entry. Only order lines read the product and pending quantity,
// so a challan entry keeps an empty product and a quantity of 0. Both queries must supply billno,
// trndate and vno.
std::vector<ImportItem> Items(const Recordset& rs, bool orderLines) {
  std::vector<ImportItem> items;
  for (int r = 0; r < rs.recordCount(); ++r) {
    ImportItem item;
    item.billNo = rs.at(r, "billno").toString();
    item.date = DateFromSql(rs.at(r, "trndate"));
    item.vno = rs.at(r, "vno").toLongLong();
    if (orderLines) {
      item.product = rs.at(r, "prodname").toString();
      item.qty = Val(rs.at(r, "pending"));
    }
    items.push_back(item);
  }
  return items;
}

// Counts the scratch rows of this transaction number and workstation (gMachine in partname) whose
// given column holds the voucher. The column name is pasted into the SQL text rather than bound,
// so it must be one of the fixed names the callers pass, "VnoCh" or "VnoOrd".
bool OnScreen(const char* column, long long vno, long long trnno) {
  return gDb->scalar(QStringLiteral("select count(*) from tempprod where trnno = ? and partname = ? and %1 = ?")
                         .arg(QLatin1String(column)),
                     {trnno, gMachine, vno})
             .toLongLong() > 0;
}

// Ordered less invoiced, for each line of an order.
const QString kPendingOrderLines = QStringLiteral(
    "select masvoucher.billno, masvoucher.trndate, masvoucher.vno, Products.prodid, Products.ProdName, "
    "Order_Detail.srno, Order_Detail.Rate, Order_Detail.Qty - ifnull((select sum(invstk.qty) from invstk "
    "where invstk.VnoOrd = Order_Detail.Vno and invstk.prodid = Order_Detail.prodid), 0) as pending "
    "from (Orders inner join (Products inner join Order_Detail on Products.prodid = Order_Detail.prodid) "
    "on Orders.Vno = Order_Detail.Vno) inner join masvoucher on Orders.Vno = masvoucher.vno ");
}  // namespace

// The inner join with invstk yields one record per challan line, so a challan with no lines left
// is not listed. The distinct folds a challan of three lines into one entry.
std::vector<ImportItem> ChallanList(const QString& party) {
  return Items(gDb->openrset(QStringLiteral("select distinct masvoucher.billno, masvoucher.trndate, masvoucher.vno "
                                            "from masvoucher inner join invstk on masvoucher.vno = invstk.vno "
                                            "where masvoucher.accid = ? and Vtype = 'CHALLAN' "
                                            "order by masvoucher.trndate, masvoucher.vno"),
                             {party}),
               false);
}

// The pending figure is an alias, so the order query is wrapped as a subquery to filter on it; the
// shared fragment stops before its where clause, which is added here. Each pending line is its own
// entry, so one order can appear several times with the same vno. Ordered 10 with 4 invoiced gives
// pending 6 and is listed; ordered 10 with 10 invoiced gives 0 and is dropped.
std::vector<ImportItem> OrderList(const QString& party) {
  return Items(gDb->openrset(QStringLiteral("select * from (") + kPendingOrderLines +
                                 QStringLiteral("where masvoucher.accid = ? and Vtype = 'ORDER') where pending > 0 "
                                                "order by trndate, vno, srno"),
                             {party}),
               true);
}

int ImportChallans(const std::vector<long long>& vnos, long long trnno) {
  const bool itemWiseTax = Traits().itemWiseTax;
  int added = 0;
  for (long long vno : vnos) {
    // This is checked before each challan's inserts, so a challan listed twice in vnos is added
    // once: the second pass finds the rows the first pass wrote.
    if (OnScreen("VnoCh", vno, trnno)) continue;
    const Recordset rs = gDb->openrset(
        QStringLiteral("select Products.prodid, Products.ProdName, invstk.srno, invstk.qty, invstk.rate, "
                       "invstk.ProdDesc, invstk.TaxCode, masvoucher.trndate from (invstk inner join Products "
                       "on invstk.prodid = Products.prodid) inner join masvoucher on invstk.vno = masvoucher.vno "
                       "where masvoucher.vno = ? and masvoucher.Vtype = 'CHALLAN' order by invstk.srno"),
        {vno});
    for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r) {
      const double qty = Val(rs.at(r, "qty"));
      const double rate = Val(rs.at(r, "rate"));
      const QString taxCode = rs.at(r, "TaxCode").toString();
      // vno1 keeps the line's number inside the challan, which DropChallanStock uses to delete
      // that exact stock line; srno takes the next scratch line number instead. Total is qty times
      // rate, so 5 at 12.5 gives 62.5. With item-wise tax an empty code is stored as one space;
      // otherwise the code is null.
      gDb->exsql(QStringLiteral("insert into tempprod (prodid, PRODUCT, qty, rate, Total, VnoCh, vno1, ProdDesc, srno, "
                                "trnno, partname, Trndate, TaxCode, VnoOrd) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                 {rs.at(r, "prodid"), rs.at(r, "ProdName"), qty, rate, qty * rate, vno, rs.at(r, "srno"),
                  NoQuote(rs.at(r, "ProdDesc").toString()), NextTempLine(trnno), trnno, gMachine, rs.at(r, "trndate"),
                  itemWiseTax ? QVariant(taxCode.isEmpty() ? QStringLiteral(" ") : taxCode) : QVariant()});
      ++added;
    }
  }
  return added;
}

int ImportOrders(const std::vector<long long>& vnos, long long trnno) {
  int added = 0;
  std::vector<long long> done;
  for (long long vno : vnos) {
    // The same order can come several times, since OrderList gives one entry per pending line;
    // done skips the repeats without another query.
    if (std::find(done.begin(), done.end(), vno) != done.end() || OnScreen("VnoOrd", vno, trnno)) continue;
    done.push_back(vno);
    const Recordset rs = gDb->openrset(QStringLiteral("select * from (") + kPendingOrderLines +
                                           QStringLiteral("where masvoucher.vno = ? and Vtype = 'ORDER') "
                                                          "where pending > 0 order by srno"),
                                       {vno});
    for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r) {
      const double qty = Val(rs.at(r, "pending"));
      const double rate = Val(rs.at(r, "Rate"));
      // The quantity is what is still pending, not what was ordered. VnoCh is 0 and vno1 is left
      // unset, so DropChallanStock leaves these rows alone.
      gDb->exsql(QStringLiteral("insert into tempprod (prodid, PRODUCT, qty, rate, Total, VnoOrd, VnoCh, srno, trnno, "
                                "partname, Trndate) values (?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"),
                 {rs.at(r, "prodid"), rs.at(r, "ProdName"), qty, rate, qty * rate, vno, NextTempLine(trnno), trnno,
                  gMachine, rs.at(r, "trndate")});
      ++added;
    }
  }
  return added;
}

bool DropChallanStock(long long trnno) {
  // These are the per-line challan rows, the ones imported with their line number in vno1. The
  // left join keeps a row even when its challan header is gone; the message then shows an empty
  // bill number.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select tempprod.VnoCh, tempprod.vno1, masvoucher.BillNo from tempprod left join masvoucher "
                     "on tempprod.VnoCh = masvoucher.vno where tempprod.trnno = ? and tempprod.partname = ? "
                     "and ifnull(tempprod.VnoCh, 0) <> 0 and tempprod.vno1 is not null"),
      {trnno, gMachine});
  // Challan rows with neither a line number nor an invoice vno take their whole challan out. Rows
  // reloaded from a saved invoice have vno set, so both queries skip them.
  const Recordset whole = gDb->openrset(
      QStringLiteral("select distinct VnoCh from tempprod where trnno = ? and partname = ? and ifnull(VnoCh, 0) <> 0 "
                     "and vno1 is null and vno is null"),
      {trnno, gMachine});
  for (int r = 0; r < whole.recordCount() && !gErrFlag; ++r)
    gDb->exsql(QStringLiteral("delete from invstk where vno = ?"), {whole.at(r, "VnoCh")});
  for (int r = 0; r < rs.recordCount() && !gErrFlag; ++r) {
    // exsql returns the count of deleted rows; 0 means this challan line is no longer in invstk.
    const long long removed = gDb->exsql(QStringLiteral("delete from invstk where vno = ? and srno = ?"),
                                         {rs.at(r, "VnoCh"), rs.at(r, "vno1")});
    // The gErrFlag test keeps a failed delete from being reported as an already invoiced challan.
    if (removed == 0 && !gErrFlag) {
      MsgBox(QStringLiteral("Challan %1 has already been invoiced. Please import it again.")
                 .arg(rs.at(r, "BillNo").toString()),
             MsgButtons::Ok, MsgIcon::Exclamation);
      // Raising gErrFlag ends the loop and makes the function return false.
      gErrFlag = true;
    }
  }
  return !gErrFlag;
}
