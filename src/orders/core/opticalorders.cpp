// The optical trade's order books; see opticalorders.h.
#include "orders/core/opticalorders.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"

namespace {

// The lens-power rows of the order lines: the pairs an order keeps for a product, or the
// line itself when the order keeps none for it.
const char* kOrderPowers =
    "with powers as ("
    "select d.prodid as prodid, ifnull(po.sprid, '') as sprid, ifnull(po.cylid, '') as cylid, d.vno as vno, "
    "po.qty as qty, d.firstLine as srno "
    "from (select vno, prodid, min(srno) as firstLine from Order_Detail group by vno, prodid) d "
    "inner join ProdOptical po on po.Vno = d.vno and po.prodid = d.prodid where po.qty > 0 "
    "union all "
    "select d.prodid, ifnull(d.SprID, ''), ifnull(d.CylId, ''), d.vno, d.Qty, d.srno from Order_Detail d "
    "where not exists (select 1 from ProdOptical po where po.Vno = d.vno and po.prodid = d.prodid)) ";

// What the invoice lines taken from an order (invstk.VnoOpt) dispatched of a product in a
// power: their own pairs when the invoice keeps pairs for the product, else the line's
// quantity when its own powers are the power's.
const char* kDispatched =
    "(ifnull((select sum(po.qty) from ProdOptical po where po.prodid = w.prodid "
    "and ifnull(po.sprid, '') = w.sprid and ifnull(po.cylid, '') = w.cylid "
    "and po.Vno in (select i.vno from invstk i where i.VnoOpt = w.vno and i.prodid = w.prodid)), 0) + "
    "ifnull((select sum(i.qty) from invstk i where i.VnoOpt = w.vno and i.prodid = w.prodid "
    "and ifnull(i.sprid, '') = w.sprid and ifnull(i.cylid, '') = w.cylid "
    "and not exists (select 1 from ProdOptical po where po.Vno = i.vno and po.prodid = i.prodid)), 0))";

}  // namespace

// One row per order. An order with no detail lines is left out by the exists test. The period
// condition is appended after the trailing "and ".
BoundSql OpticalOrderBookQuery(const QDate& from, const QDate& to) {
  // One row per order: listing the order once for each of its lines would count its amount
  // as many times in the total.
  BoundSql q{QStringLiteral("select Orders.trndate as [Order Date], Orders.ordno as [Order No], "
                            "ACCMST.ACNAME as [Party], Orders.Billamt as [Amount] "
                            "from Orders inner join masvoucher on masvoucher.vno = Orders.vno "
                            "inner join ACCMST on ACCMST.accid = Orders.accid "
                            "where exists (select 1 from Order_Detail where Order_Detail.vno = Orders.vno) and "),
             {}};
  q.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to));
  q.append(QStringLiteral(" order by masvoucher.trndate, masvoucher.vno"));
  return q;
}

// Each row is one order power from kOrderPowers. The dispatched expression appears twice so the
// balance is ordered minus dispatched: 10 ordered and 4 dispatched gives 6. A missing power group
// or category shows as '0'.
BoundSql PendingOrdersQuery(const QDate& from, const QDate& to, const QString& customer) {
  BoundSql q{QLatin1String(kOrderPowers) +
                 QStringLiteral("select w.prodid, w.sprid, w.cylid, w.vno, Orders.trndate as [Order Date], "
                                "Orders.ordno as [OrderNo], ACCMST.ACNAME as [Party], Products.PRODNAME as [Product], "
                                "ifnull(ProductGroup.GroupName, '0') as [Spherical], "
                                "ifnull(ProductCategory.CategoryName, '0') as [Cylinder], w.qty as [Qty Ord], ") +
                 QLatin1String(kDispatched) + QStringLiteral(" as [Qty Desp], w.qty - ") + QLatin1String(kDispatched) +
                 QStringLiteral(" as [Bal Qty] "
                                "from powers w inner join Orders on Orders.vno = w.vno "
                                "inner join masvoucher on masvoucher.vno = Orders.vno "
                                "inner join ACCMST on ACCMST.accid = Orders.accid "
                                "inner join Products on Products.prodid = w.prodid "
                                "left join ProductGroup on ProductGroup.GroupId = w.sprid "
                                "left join ProductCategory on ProductCategory.CatId = w.cylid where "),
             {}};
  q.append(PeriodCondition(QStringLiteral("masvoucher.trndate"), from, to));
  // An empty customer lists every customer's orders. Otherwise the customer id is bound as a
  // parameter.
  if (!customer.isEmpty()) q.andWhere({QStringLiteral("Orders.accid = ?"), {customer}});
  // Within one order, rows follow its first detail line and then the two powers.
  q.append(QStringLiteral(" order by masvoucher.trndate, masvoucher.vno, w.srno, w.sprid, w.cylid"));
  return q;
}

std::vector<PendingOrderRow> PendingOrders(const QDate& from, const QDate& to, const QString& customer) {
  const BoundSql q = PendingOrdersQuery(from, to, customer);
  const Recordset rs = gDb->openrset(q.text, q.params);
  std::vector<PendingOrderRow> rows;
  for (int r = 0; r < rs.recordCount(); ++r) {
    PendingOrderRow row;
    row.prodid = rs.at(r, "prodid").toString();
    row.sprid = rs.at(r, "sprid").toString();
    row.cylid = rs.at(r, "cylid").toString();
    row.orderVno = rs.at(r, "vno").toLongLong();
    row.orderDate = DateFromSql(rs.at(r, "Order Date"));
    row.orderNo = rs.at(r, "OrderNo").toString();
    row.party = rs.at(r, "Party").toString();
    row.product = rs.at(r, "Product").toString();
    row.spherical = rs.at(r, "Spherical").toString();
    row.cylinder = rs.at(r, "Cylinder").toString();
    row.ordered = Val(rs.at(r, "Qty Ord"));
    row.dispatched = Val(rs.at(r, "Qty Desp"));
    row.balance = Val(rs.at(r, "Bal Qty"));
    rows.push_back(row);
  }
  return rows;
}

// Stock is purchases minus sales of this product in exactly these powers, with null powers read as
// empty: 12 bought and 5 sold gives 7. Only rows whose product and voucher still exist are
// counted.
double opticalorders::GetStock(const QString& prodid, const QString& sprid, const QString& cylid) {
  const auto moved = [&](const char* table) {
    return Val(gDb->scalar(QStringLiteral("select ifnull(sum(t.qty), 0) from %1 t "
                                          "inner join Products p on p.prodid = t.prodid "
                                          "inner join masvoucher m on m.vno = t.vno "
                                          "where t.prodid = ? and ifnull(t.sprid, '') = ? and ifnull(t.cylid, '') = ?")
                               .arg(QLatin1String(table)),
                           {prodid, sprid, cylid}));
  };
  return moved("Invpur") - moved("Invsale");
}

// A row whose balance rounds to zero or below at three decimals is skipped, so 0.0004 is dropped.
// `row` is the 1-based position in `rows`, so skipped rows leave gaps.
std::vector<DispatchLine> ProposeDispatch(const std::vector<PendingOrderRow>& rows) {
  std::vector<DispatchLine> lines;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PendingOrderRow& r = rows[i];
    if (!(Round(r.balance, 3) > 0)) continue;
    DispatchLine l;
    l.row = static_cast<int>(i) + 1;
    l.prodid = r.prodid;
    l.sprid = r.sprid;
    l.cylid = r.cylid;
    l.orderVno = r.orderVno;
    l.stock = opticalorders::GetStock(r.prodid, r.sprid, r.cylid);
    // Proposes the whole balance when stock covers it, otherwise the stock floored at zero. With a
    // balance of 6: stock 8 gives 6, stock 4 gives 4, stock -2 gives 0.
    l.qty = l.stock < r.balance ? std::max(l.stock, 0.0) : r.balance;
    l.product = r.product;
    l.spherical = r.spherical;
    l.cylinder = r.cylinder;
    lines.push_back(l);
  }
  return lines;
}

// In one transaction, adds an OUTGOING voucher, a sales header with zero amounts whose order
// number is the dispatch number, and one Invsale line per positive quantity.
long long PostDispatch(const QString& number, const QDate& date, const QString& customer,
                       const std::vector<DispatchLine>& lines) {
  SaveTransaction save(*gDb);
  const long long vno = AddVoucher(QStringLiteral("OUTGOING"), number, date, customer, 1, date);
  if (!gErrFlag && vno != 0)
    gDb->exsql(QStringLiteral("insert into sales (vno, Accid, TrnDate, billno, billamt, netsale, ordno) "
                              "values (?, ?, ?, ?, 0, 0, ?)"),
               {vno, customer, date, number, number});
  // srno counts only the lines written, so a skipped line leaves no gap in the numbering.
  int srno = 0;
  for (const DispatchLine& l : lines) {
    if (gErrFlag || vno == 0) break;
    // Lines of zero or less are not written. Vno2 keeps the order's voucher and the rate is stored
    // as 0.
    if (!(l.qty > 0)) continue;
    gDb->exsql(QStringLiteral("insert into Invsale (Vno, Srno, Prodid, Sprid, Cylid, Vno2, Qty, Rate) "
                              "values (?, ?, ?, ?, ?, ?, ?, 0)"),
               {vno, ++srno, l.prodid, l.sprid, l.cylid, l.orderVno, l.qty});
  }
  // Returns 0 when the transaction rolled back or no voucher was added.
  if (!save.commit() || vno == 0) return 0;
  return vno;
}
