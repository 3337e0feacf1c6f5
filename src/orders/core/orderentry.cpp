// Sales and purchase orders; see orderentry.h.
#include "orders/core/orderentry.h"

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"
#include "voucherkit/core/scratchlines.h"

namespace {

// Builds the refusal a check returns; an empty message means the figure check has already told the
// user.
OrderRefusal Refuse(const QString& message, OrderField focus) { return {message, focus}; }

// A line's quantity, rate, discount or amount the books cannot keep (the message is shown).
// A rate of zero is stored as 1, and its amount with it.
std::optional<OrderRefusal> FiguresRefused(const OrderLine& line) {
  // The amount is worked out with the rate the line will be stored with, so a zero rate is judged
  // as 1: qty 5, rate 0, no discount gives an amount of 5.
  const double rate = line.rate == 0 ? 1 : line.rate;
  // The figure check names the field at fault; a rate problem moves the focus to the rate and any
  // other figure problem to the quantity.
  if (const auto figure = ChkLineFigures(line.qty, line.rate, OrderLineAmount(line.qty, rate, line.disc)))
    return Refuse({}, *figure == LineFigure::Rate ? OrderField::Rate : OrderField::Qty);
  if (ChkRange(QStringLiteral("Discount"), line.disc)) return Refuse({}, OrderField::Disc);
  return std::nullopt;
}

// Orders of both types share one number space.
bool OrderNoTaken(const QString& number) {
  // Counts across both order types, since Orders holds both; any row with the number counts as
  // taken.
  return gDb->scalar(QStringLiteral("select count(*) from Orders where billno = ?"), {number}).toLongLong() > 0;
}

// Removes the opened document with its rows, once it is known to be as it was opened: another
// workstation may have deleted or modified it meanwhile.
void DeleteOrderRows(long long vno, VoucherChange change) {
  // When the voucher changed or vanished since it was opened, nothing is deleted and the caller's
  // transaction sees the error state.
  if (RefuseChangedVoucher(vno, change)) return;
  gDb->Exdel(vno);
  // Each table is cleared only while no earlier step has set gErrFlag, so the first failure stops
  // the rest.
  for (const char* table : {"Orders", "Order_Detail", "Other_charges", "ProdOptical"})
    if (!gErrFlag) gDb->exsql(QStringLiteral("delete from %1 where vno = ?").arg(QLatin1String(table)), {vno});
}

}  // namespace

// The comparison ignores case, but the kind always carries the upper-case type, so "order" yields
// vtype "ORDER".
std::optional<OrderKind> OrderKindOf(const QString& vtype) {
  if (vtype.compare(QLatin1String("ORDER"), Qt::CaseInsensitive) == 0)
    return OrderKind{QStringLiteral("ORDER"), QStringLiteral("Sales Order Entry"), QStringLiteral("price"),
                     QStringLiteral("BA025"), QStringLiteral("CUST")};
  if (vtype.compare(QLatin1String("PORDER"), Qt::CaseInsensitive) == 0)
    return OrderKind{QStringLiteral("PORDER"), QStringLiteral("Purchase Order Entry"), QStringLiteral("Pr"),
                     QStringLiteral("BL023"), QStringLiteral("SUPP")};
  return std::nullopt;
}

// The cut walks back over trailing digits: "A-009" stops after "A-", its tail 9 becomes 10 and the
// text becomes "A-10"; the leading zeros of the tail are lost.
QString GetNextNo(QString& text) {
  int cut = text.size();
  while (cut > 0 && text.at(cut - 1).isDigit()) --cut;
  const QString prefix = text.left(cut);
  // An empty tail ("ABC" or "") counts as 0, so "ABC" becomes "ABC1" and "" becomes "1".
  const long long tail = text.mid(cut).toLongLong();  // an empty tail counts 0
  text = prefix + QString::number(tail + 1);
  return text;
}

double OrderLineAmount(double qty, double rate, double disc) {
  const double x = qty * rate;
  // qty 3, rate 100, disc 10 gives 300 - 30 = 270; a zero or negative discount leaves 300.
  return disc > 0 ? x - 0.01 * disc * x : x;
}

OrderEntry::OrderEntry(OrderKind kind) : kind_(std::move(kind)) {}

void OrderEntry::NewOrder() {
  // Clearing the opened voucher makes the next save an insertion and makes DeleteOrder refuse.
  openVno = 0;
  openOrderNo.clear();
  QStringList tables{QStringLiteral("tempprod"), QStringLiteral("tempochrg")};
  // The lens-power scratch rows are cleared only in the optical trade, the only place they are
  // written.
  if (gOptical) tables << QStringLiteral("tempoptical");
  TempRows(trnno, tables);
}

QString OrderEntry::ProposeOrderNo() {
  // Reads every order of both types, since they share one number space.
  const Recordset rs = gDb->openrset(QStringLiteral("select ordno from Orders"));
  long long highest = 0;
  bool any = false;
  for (int r = 0; r < rs.recordCount(); ++r) {
    any = true;
    highest = std::max(highest, static_cast<long long>(Val(rs.at(r, "ordno"))));
  }
  // With no orders the number starts empty, which GetNextNo turns into "1"; otherwise the highest
  // numeric value plus one, e.g. 41 gives "42".
  QString number = any ? QString::number(highest) : QString();
  return GetNextNo(number);
}

double OrderEntry::ProposedRate(const QString& prodid) const {
  // The column comes from the OrderKind, so sales orders read price and purchase orders read Pr.
  return Val(gDb->scalar(QStringLiteral("select %1 from products where prodid = ?").arg(kind_.rateColumn), {prodid}));
}

std::vector<OrderLine> OrderEntry::Lines() const {
  std::vector<OrderLine> lines;
  // Lines sharing a serial number keep the order they were written in, through rowid.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select rowid, srno, prodid, PRODUCT, qty, rate, disc, Total, Narr1, ProdDesc "
                     "from tempprod where trnno = ? and partname = ? order by srno, rowid"),
      {trnno, gMachine});
  for (int r = 0; r < rs.recordCount(); ++r) {
    OrderLine l;
    l.rowid = rs.at(r, "rowid").toLongLong();
    l.srno = rs.at(r, "srno").toInt();
    l.prodid = rs.at(r, "prodid").toString();
    l.product = rs.at(r, "PRODUCT").toString();
    l.qty = Val(rs.at(r, "qty"));
    l.rate = Val(rs.at(r, "rate"));
    l.disc = Val(rs.at(r, "disc"));
    l.total = Val(rs.at(r, "Total"));
    l.remarks = rs.at(r, "Narr1").toString();
    l.boxNo = rs.at(r, "ProdDesc").toString();
    lines.push_back(l);
  }
  return lines;
}

std::optional<OrderRefusal> OrderEntry::CheckLine(const OrderLine& line) const {
  // Checks run in this order, and the first failure wins: product, then the figures, then a zero
  // quantity.
  if (line.prodid.isEmpty()) return Refuse(ordermsg::kSelectProduct, OrderField::Product);
  if (const auto figure = FiguresRefused(line)) return figure;
  if (line.qty == 0) return Refuse(ordermsg::kValidQty, OrderField::Qty);
  return std::nullopt;
}

bool OrderEntry::WriteLine(OrderLine l, long long replaceRowid) {
  // The line is taken by value, so the forced rate of 1 and the recomputed total reach only the
  // stored row.
  if (l.rate == 0) l.rate = 1;
  l.total = OrderLineAmount(l.qty, l.rate, l.disc);
  // The values' order matches the first eight placeholders of both statements; box numbers are
  // kept only in the optical trade and written as null otherwise.
  const SqlParams values{l.prodid, l.product, l.qty, l.rate, l.disc, l.total, l.remarks,
                         gOptical ? QVariant(l.boxNo) : QVariant()};
  SaveTransaction save(*gDb);
  // A replaced row keeps its serial number; a new one takes the next number among this entry's own
  // scratch lines.
  if (replaceRowid != 0)
    gDb->exsql(QStringLiteral("update tempprod set prodid = ?, PRODUCT = ?, qty = ?, rate = ?, disc = ?, Total = ?, "
                              "Narr1 = ?, ProdDesc = ? where rowid = ? and trnno = ? and partname = ?"),
               SqlParams(values) << replaceRowid << trnno << gMachine);
  else
    gDb->exsql(QStringLiteral("insert into tempprod (prodid, PRODUCT, qty, rate, disc, Total, Narr1, ProdDesc, srno, "
                              "trnno, partname) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               SqlParams(values) << NextTempLine(trnno) << trnno << gMachine);
  return save.commit();
}

bool OrderEntry::RemoveLine(long long rowid) { return RemoveScratchLine(trnno, rowid); }

std::optional<OrderRefusal> OrderEntry::CheckProduction(const QString& finished, double qty) {
  // The range check comes first, so a quantity too large is refused with no message of its own.
  if (ChkRange(QStringLiteral("Quantity"), qty)) return OrderRefusal{{}, OrderField::Qty};
  // Written as a negated comparison so zero, negative and NaN quantities are all refused.
  if (!(qty > 0)) return OrderRefusal{ordermsg::kProductionQty, OrderField::Qty};
  if (finished.isEmpty()) return OrderRefusal{ordermsg::kProduct, OrderField::Product};
  return std::nullopt;
}

std::vector<BomComponent> OrderEntry::BillOfMaterials(const QString& finished, double qty) {
  // The inner join drops components whose product row is missing; rows come in the order the
  // components were recorded.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select d.prodid2, p.ProdName, d.ppcsqty, p.Pr from proddets d "
                     "inner join products p on p.prodid = d.prodid2 where d.prodid = ? order by d.rowid"),
      {finished});
  std::vector<BomComponent> components;
  for (int r = 0; r < rs.recordCount(); ++r)
    components.push_back({rs.at(r, "prodid2").toString(), rs.at(r, "ProdName").toString(),
                          Val(rs.at(r, "ppcsqty")) * qty, Val(rs.at(r, "Pr"))});
  return components;
}

bool OrderEntry::FillFromBillOfMaterials(const QString& finished, double qty) {
  const std::vector<BomComponent> components = BillOfMaterials(finished, qty);
  SaveTransaction fill(*gDb);
  // All of the entry's lines are replaced, not merged with the components.
  gDb->exsql(QStringLiteral("delete from tempprod where trnno = ? and partname = ?"), {trnno, gMachine});
  // Serial numbers restart at 1 and follow the bill's order; the discount is 0 and the total is
  // qty × price.
  int srno = 0;
  for (const BomComponent& c : components)
    if (!gErrFlag)
      gDb->exsql(QStringLiteral("insert into tempprod (prodid, PRODUCT, qty, rate, disc, Total, srno, trnno, partname) "
                                "values (?, ?, ?, ?, 0, ?, ?, ?, ?)"),
                 {c.prodid, c.name, c.qty, c.rate, c.qty * c.rate, ++srno, trnno, gMachine});
  return fill.commit();
}

double OrderEntry::Amount() const {
  // An entry with no lines sums to 0 rather than null.
  return Val(gDb->scalar(QStringLiteral("select ifnull(sum(Total), 0) from tempprod where trnno = ? and partname = ?"),
                         {trnno, gMachine}));
}

double OrderEntry::Charges() const {
  return Val(gDb->scalar(QStringLiteral("select ifnull(sum(amt), 0) from tempochrg where trnno = ? and partname = ?"),
                         {trnno, gMachine}));
}

std::optional<OrderRefusal> OrderEntry::ValidateOrder(const OrderHeader& h) const {
  if (h.party.isEmpty()) return Refuse(ordermsg::kParty, OrderField::Party);
  if (h.orderNo.trimmed().isEmpty()) return Refuse(ordermsg::kOrderNo, OrderField::OrderNo);
  const std::vector<OrderLine> lines = Lines();
  if (lines.empty()) return Refuse(ordermsg::kProducts, OrderField::Product);
  for (const OrderLine& line : lines)
    if (const auto figure = FiguresRefused(line)) return figure;
  // The charges and the order total must each lie within what the books keep before the total is
  // judged.
  if (ChkRange(QStringLiteral("O.Charges"), h.charges) || ChkRange(QStringLiteral("Total"), Amount() + h.charges))
    return Refuse({}, OrderField::Total);
  // The total including charges must be above zero: lines of 100 with charges of -100 are refused.
  if (Amount() + h.charges <= 0) return Refuse(ordermsg::kAmount, OrderField::Total);
  // A modified order is checked for duplicates only when its number changed beyond letter case.
  const bool renumbered = mode == QLatin1String("M") && h.orderNo.compare(openOrderNo, Qt::CaseInsensitive) != 0;
  if ((mode == QLatin1String("I") || renumbered) && OrderNoTaken(h.orderNo))
    return Refuse(ordermsg::kDuplicate, OrderField::OrderNo);
  return std::nullopt;
}

long long OrderEntry::SaveOrder(const OrderHeader& h) {
  SaveTransaction save(*gDb);
  const bool modifying = mode == QLatin1String("M") && openVno != 0;
  // The old rows go first so that, when the number is kept, the check below no longer finds the
  // order's own Orders row.
  if (modifying) DeleteOrderRows(openVno, VoucherChange::Save);
  // Tested again under the save's lock: another workstation may have taken the number meanwhile.
  if (!gErrFlag && OrderNoTaken(h.orderNo)) {
    gDb->RefuseSave(ordermsg::kDuplicate, MsgIcon::None);
  }
  long long vno = 0;
  // The order is always stored under a fresh voucher number, even when modified.
  if (!gErrFlag) vno = AddVoucher(kind_.vtype, h.orderNo, h.date, h.party, trnno, h.date);
  if (!gErrFlag && vno != 0 && modifying) {
    // Whatever named the old number names the new one, so quantities already invoiced or
    // dispatched against the order are not shown pending again.
    gDb->exsql(QStringLiteral("update Order_Detail set vno2 = ? where vno2 = ?"), {vno, openVno});
    if (!gErrFlag) gDb->exsql(QStringLiteral("update invstk set VnoOrd = ? where VnoOrd = ?"), {vno, openVno});
    if (!gErrFlag) gDb->exsql(QStringLiteral("update invstk set VnoOpt = ? where VnoOpt = ?"), {vno, openVno});
    if (!gErrFlag) gDb->exsql(QStringLiteral("update Invsale set Vno2 = ? where Vno2 = ?"), {vno, openVno});
  }
  // Read before the inserts from the scratch lines; the Orders row keeps the lines' total as
  // netsale and that total plus charges as billamt.
  const double amount = Amount();
  if (!gErrFlag && vno != 0)
    gDb->exsql(QStringLiteral("insert into Orders (vno, Accid, TrnDate, billno, billamt, netsale, ordno) "
                              "values (?, ?, ?, ?, ?, ?, ?)"),
               {vno, h.party, h.date, h.orderNo, amount + h.charges, amount, h.orderNo});
  if (!gErrFlag && vno != 0)
    gDb->exsql(QStringLiteral("insert into Order_Detail (srno, prodid, packid, Qty, Rate, disc, vno2, colorid, sizeid, "
                              "remarks, Boxno, vno) select srno, prodid, packid, qty, rate, disc, vno2, jobno, chno, "
                              "Narr1, ProdDesc, ? from tempprod where trnno = ? and partname = ? order by srno"),
               {vno, trnno, gMachine});
  if (!gErrFlag && vno != 0)
    gDb->exsql(QStringLiteral("insert into Other_charges (srno, accid, othtype, AddLess, vno) "
                              "select srno, accid, substr(amttype, 1, 1), amt, ? from tempochrg "
                              "where trnno = ? and partname = ?"),
               {vno, trnno, gMachine});
  if (!gErrFlag && vno != 0 && gOptical)
    gDb->exsql(QStringLiteral("insert into ProdOptical (Vno, srno, prodid, sprid, cylid, qty) "
                              "select ?, 1, prodid, sprid, cylid, qty from tempoptical "
                              "where trnno = ? and partname = ? and qty > 0"),
               {vno, trnno, gMachine});
  // savedVno changes only when the whole save committed with a voucher.
  if (!save.commit() || vno == 0) return 0;
  savedVno = vno;
  return vno;
}

std::optional<OrderHeader> OrderEntry::LoadOrder(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select o.TrnDate, o.billno, o.ordno, o.Accid, a.AcName from Orders o "
                     "inner join masvoucher m on m.vno = o.vno left join accmst a on a.accid = o.Accid where o.vno = ?"),
      {vno});
  if (rs.empty()) return std::nullopt;
  OrderHeader h;
  h.orderNo = rs.text(QStringLiteral("ordno"));
  h.date = DateFromSql(rs.value(QStringLiteral("TrnDate")));
  h.party = rs.text(QStringLiteral("Accid")).trimmed();
  h.partyName = rs.text(QStringLiteral("AcName"));
  // The opened voucher and number are recorded before the lines are loaded; ValidateOrder and
  // SaveOrder compare against them.
  openVno = vno;
  openOrderNo = rs.text(QStringLiteral("billno"));
  SaveTransaction load(*gDb);
  gDb->exsql(QStringLiteral("delete from tempprod where trnno = ? and partname = ?"), {trnno, gMachine});
  // Totals are recomputed from the stored figures: qty 2, rate 50, disc 10 gives 100 × 0.9 = 90.
  // Lines whose product no longer exists are not loaded.
  gDb->exsql(QStringLiteral("insert into tempprod (vno, srno, prodid, packid, qty, rate, disc, vno2, PRODUCT, Total, "
                            "Narr1, ProdDesc, trnno, partname) "
                            "select d.vno, d.srno, d.prodid, d.packid, d.Qty, d.Rate, d.disc, d.vno2, p.ProdName, "
                            "(d.Rate * d.Qty) * (1 - (d.disc * 0.01)), d.remarks, d.Boxno, ?, ? "
                            "from Order_Detail d inner join Products p on p.prodid = d.prodid where d.vno = ? "
                            "order by d.srno"),
             {trnno, gMachine, vno});
  if (gOptical) {
    gDb->exsql(QStringLiteral("delete from tempoptical where trnno = ? and partname = ?"), {trnno, gMachine});
    // The outer joins keep lens-power rows whose sphere or cylinder has no name, with an empty
    // name.
    gDb->exsql(QStringLiteral("insert into tempoptical (prodid, sprid, cylid, SprName, Cylname, qty, trnno, partname) "
                              "select o.prodid, o.sprid, o.cylid, g.GroupName, c.CategoryName, o.qty, ?, ? "
                              "from ProdOptical o left join ProductGroup g on g.GroupId = o.SprId "
                              "left join ProductCategory c on c.CatId = o.Cylid where o.Vno = ?"),
               {trnno, gMachine, vno});
  }
  load.commit();
  return h;
}

bool OrderEntry::DeleteOrder() {
  // Without an opened voucher there is nothing to delete, so false is returned without opening a
  // transaction.
  if (openVno == 0) return false;  // nothing opened: never touch rows without a voucher
  SaveTransaction del(*gDb);
  DeleteOrderRows(openVno, VoucherChange::Delete);
  return del.commit();
}

void OrderEntry::AddIntoTemp(const QString& orderNo) const {
  SaveTransaction rows(*gDb);
  WriteOrderRows(orderNo);
  rows.commit();
}

void OrderEntry::WriteOrderRows(const QString& orderNo) const {
  // Every temprc row of this workstation is removed, not only those of this order.
  gDb->exsql(QStringLiteral("delete from temprc where partname = ?"), {gMachine});
  // Print rows reuse temprc's columns: a 'P' row puts the product id in stateid, its name in
  // acname and qty, rate, discount and total in day1 to day4.
  gDb->exsql(QStringLiteral("insert into temprc (partname, billno, Accid, stateid, acname, day1, day2, day3, day4, "
                            "Statename, areaid) select ?, ?, 'P', prodid, PRODUCT, qty, rate, disc, Total, "
                            "ifnull(idmark, ''), ifnull(Vendor, '') from tempprod where trnno = ? and partname = ? "
                            "order by srno, rowid"),
             {gMachine, orderNo, trnno, gMachine});
  // An 'O' row carries the charge account's name in statename, the amount and the amount type in
  // areaid.
  gDb->exsql(QStringLiteral("insert into temprc (partname, billno, Accid, statename, amount, areaid) "
                            "select ?, ?, 'O', a.AcName, c.amt, c.amttype from tempochrg c "
                            "left join accmst a on a.accid = c.accid where c.trnno = ? and c.partname = ?"),
             {gMachine, orderNo, trnno, gMachine});
}

BoundSql OrderBookQuery(const QString& vtype, const QDate& from, const QDate& to, const QString& party,
                        const QString& product, const BoundSql& branch) {
  BoundSql q;
  q.text = QStringLiteral(
      "select masvoucher.billno as [Order No], masvoucher.trndate as [Date], accmst.acname as [Party Name], "
      "products.prodname as [Product], Order_Detail.Qty as [Quantity], "
      "Order_Detail.Qty - ifnull((select sum(invstk.qty) from invstk where invstk.VnoOrd = masvoucher.vno "
      "and invstk.prodid = Order_Detail.prodid), 0) as [Pending] "
      "from masvoucher inner join accmst on accmst.accid = masvoucher.accid "
      "inner join Order_Detail on Order_Detail.vno = masvoucher.vno "
      "inner join products on products.prodid = Order_Detail.prodid "
      "where masvoucher.trndate between ? and ?");
  q.params = {from, to};
  if (!party.isEmpty()) q.andWhere({QStringLiteral("masvoucher.accid = ?"), {party}});
  if (!product.isEmpty()) q.andWhere({QStringLiteral("products.prodid = ?"), {product}});
  q.andWhere(branch);
  // The voucher type is always and-ed in last, after any branch condition.
  q.andWhere({QStringLiteral("masvoucher.vtype = ?"), {vtype}});
  // Lines of one order stay together in their serial order, oldest order first.
  q.append(QStringLiteral(" order by masvoucher.trndate, masvoucher.vno, Order_Detail.srno"));
  return q;
}

std::vector<OrderBookRow> OrderBook(const QString& vtype, const QDate& from, const QDate& to, const QString& party,
                                    const QString& product, const QString& branchCond) {
  // The branch text is trimmed and carries no bound values of its own.
  const BoundSql q = OrderBookQuery(vtype, from, to, party, product, {branchCond.trimmed(), {}});
  std::vector<OrderBookRow> rows;
  const Recordset rs = gDb->openrset(q.text, q.params);
  for (int r = 0; r < rs.recordCount(); ++r)
    rows.push_back({rs.at(r, "Order No").toString(), DateFromSql(rs.at(r, "Date")), rs.at(r, "Party Name").toString(),
                    rs.at(r, "Product").toString(), Val(rs.at(r, "Quantity")), Val(rs.at(r, "Pending"))});
  return rows;
}
