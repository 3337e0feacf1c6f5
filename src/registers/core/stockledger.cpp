// The stock ledger's rules; see stockledger.h.
#include "registers/core/stockledger.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "ui/core/reportrows.h"

namespace {

// The product's lines as narrowed: its packing and excise selection (not with a lens power).
BoundSql ProductLines(const StockLedgerChoice& c, bool lensPower) {
  // The product id is always bound, so the result is never empty and can follow a bare "where ".
  // With a lens power the packing and excise choices are dropped.
  BoundSql lines{QStringLiteral("invstk.prodid = ?"), {c.prodid}};
  if (lensPower) return lines;
  if (!c.packid.isEmpty()) lines.andWhere({QStringLiteral("invstk.packid = ?"), {c.packid}});
  return lines.andWhere(ExciseCondition(c.excise));
}

// The lens-power rows of the product's vouchers, each with the voucher's (first) line of the
// product, which says whether the power came in or went out and carries the date and rate.
const QString kLensRows = QStringLiteral(
    "ProdOptical inner join invstk on invstk.rowid = (select i.rowid from invstk i where i.vno = ProdOptical.Vno "
    "and i.prodid = ProdOptical.prodid order by i.srno limit 1) ");

// Both ids are bound and must each equal the ProdOptical row's.
BoundSql LensPowerOf(const StockLedgerChoice& c) {
  return {QStringLiteral("ProdOptical.sprid = ? and ProdOptical.cylid = ?"), {c.sphereId, c.cylinderId}};
}

// The quantity the ledger counts: the lens power's, or the chosen unit of the line.
QString LedgerQuantity(const StockLedgerChoice& c, bool lensPower) {
  // A ProdOptical row with no quantity counts as zero.
  return lensPower ? QStringLiteral("coalesce(ProdOptical.qty, 0.0)") : QuantityColumn(c.unit);
}

// The free goods of a line.
const QString kFree = QStringLiteral("coalesce(invstk.freeqty, 0.0)");

// The sum with sign of `quantity` (the ledger's own quantity when empty) over the product's lines.
double StockSum(const StockLedgerChoice& c, bool lensPower, const BoundSql& dates, const QString& quantity = {}) {
  // Sums over lines of existing vouchers within `dates` (with a lens power, the ProdOptical rows
  // joined to their first line); coalesce gives 0 when nothing matches. No branch condition is
  // added, so openings and closings span every branch.
  const QString q = quantity.isEmpty() ? LedgerQuantity(c, lensPower) : quantity;
  BoundSql query{QStringLiteral("select coalesce(sum(%1), 0) from ").arg(SignedQuantity(q)), {}};
  query.append(lensPower ? kLensRows : QStringLiteral("invstk "));
  query.append(QStringLiteral("where ") + OfExistingVouchers()).andWhere(ProductLines(c, lensPower)).andWhere(dates);
  if (lensPower) query.andWhere(LensPowerOf(c));
  return gDb->scalar(query.text, query.params).toDouble();
}

}  // namespace

// Example, with P the excise prefix: names A and B give P + "Stock Ledger (A   B)  "; with neither
// name, P + "Stock Ledger " and two blanks.
QString StockLedgerHeading(ExciseChoice excise, const QString& sphereName, const QString& cylinderName) {
  QString heading = ExcisePrefix(excise) + QStringLiteral("Stock Ledger ");
  if (!sphereName.isEmpty() || !cylinderName.isEmpty())
    heading += QStringLiteral("(") + sphereName + QStringLiteral("   ") + cylinderName + QStringLiteral(")");
  return heading + QStringLiteral("  ");
}

// No lens power and no trailing blanks, unlike the heading.
QString StockLedgerPrintCaption(ExciseChoice excise) { return ExcisePrefix(excise) + QStringLiteral("Stock Ledger"); }

double StockLedgerOpening(const StockLedgerChoice& c) {
  return StockSum(c, c.lensPower(), BeforeCondition(QStringLiteral("invstk.trndate"), c.from));
}

double StockLedgerClosing(const StockLedgerChoice& c) {
  // Passing false ignores a lens power, so the closing sums the product's lines even when the
  // opening and rows count one power.
  return StockSum(c, false, UptoCondition(QStringLiteral("invstk.trndate"), c.to));
}

BoundSql StockLedgerQuery(const StockLedgerChoice& c, double opening) {
  const bool lens = c.lensPower();
  const QString q = LedgerQuantity(c, lens);
  // The balance runs down the rows in the order they are listed.
  BoundSql query{QStringLiteral("select [Date], [Doc No], Receipts, Issue, "
                                "sum(Receipts - Issue) over (order by SortDate, Kind, Vno, Line rows unbounded preceding) "
                                "as Balance, Rates, Party, SortDate, Kind, Line from ("),
                 {}};
  // A nil opening adds no row. Kind, Vno and Line of 0 with SortDate FROM put the opening first on
  // FROM. Example: opening -5 binds Receipts 0 and Issue 5, so the balance starts at -5.
  if (!IsNil(opening)) {
    query.append(QStringLiteral("select ? as [Date], 'Op Bal' as [Doc No], ? as Receipts, ? as Issue, 0.0 as Rates, "
                                "' ' as Party, ? as SortDate, 0 as Kind, 0 as Vno, 0 as Line union all "),
                 {c.from, opening > 0 ? opening : 0.0, opening < 0 ? -opening : 0.0, c.from});
  }
  // LineKind's Kind orders a date's receipts before its issues; the inner join drops lines without
  // a voucher, and the left join keeps a voucher whose account is missing, with a null Party.
  query.append(QStringLiteral("select invstk.trndate as [Date], masvoucher.BillNo as [Doc No], %1 as Receipts, %2 as Issue, "
                              "coalesce(invstk.rate, 0.0) as Rates, accmst.AcName as Party, invstk.trndate as SortDate, "
                              "%3 as Kind, invstk.vno as Vno, invstk.srno as Line from ")
                   .arg(ReceivedQuantity(q), IssuedQuantity(q), LineKind()));
  query.append(lens ? kLensRows : QStringLiteral("invstk "));
  query.append(QStringLiteral("inner join masvoucher on masvoucher.vno = invstk.vno "
                              "left join accmst on accmst.accid = masvoucher.Accid where "));
  query.append(ProductLines(c, lens));
  if (lens) query.andWhere(LensPowerOf(c));
  // The branch limits only the movement rows; the opening passed in counts every branch.
  query.andWhere(PeriodCondition(QStringLiteral("invstk.trndate"), c.from, c.to)).andWhere(c.branch);
  // This order must match the window's, or the balances no longer run down the listed rows.
  return query.append(QStringLiteral(") order by SortDate, Kind, Vno, Line"));
}

bool FreeGoodsOpening::isNil() const { return IsNil(qty) && IsNil(free); }

FreeGoodsOpening PharmaLedgerOpening(const StockLedgerChoice& c) {
  const BoundSql before = BeforeCondition(QStringLiteral("invstk.trndate"), c.from);
  // Two signed sums before FROM, quantity and free goods apart; a lens power never applies.
  return {StockSum(c, false, before), StockSum(c, false, before, kFree)};
}

double PharmaLedgerClosing(const StockLedgerChoice& c) {
  // Quantity and free goods add per line inside one signed sum: a receipt of 10 with 2 free counts
  // 12.
  return StockSum(c, false, UptoCondition(QStringLiteral("invstk.trndate"), c.to),
                  QStringLiteral("(%1 + %2)").arg(LedgerQuantity(c, false), kFree));
}

BoundSql PharmaLedgerQuery(const StockLedgerChoice& c, const FreeGoodsOpening& opening) {
  const QString q = LedgerQuantity(c, false);
  BoundSql query{QStringLiteral("select [Date], [Doc No], Batch, Receipts, RecFree, Issue, IssFree, "
                                "sum(Receipts + RecFree - Issue - IssFree) over (order by SortDate, Kind, Vno, Line "
                                "rows unbounded preceding) as Balance, Rates, Party, SortDate, Kind, Line from ("),
                 {}};
  // Each part splits on its own: qty 10 with free -2 binds Receipts 10, RecFree 0, Issue 0,
  // IssFree 2, so the balance opens at 8. Parameters follow the placeholders: date, receipts,
  // issues, sort date.
  if (!opening.isNil()) {
    auto in = [](double v) { return v > 0 ? v : 0.0; };
    auto out = [](double v) { return v < 0 ? -v : 0.0; };
    query.append(QStringLiteral("select ? as [Date], 'Op Bal' as [Doc No], ' ' as Batch, ? as Receipts, ? as RecFree, "
                                "? as Issue, ? as IssFree, 0.0 as Rates, ' ' as Party, ? as SortDate, 0 as Kind, "
                                "0 as Vno, 0 as Line union all "),
                 {c.from, in(opening.qty), in(opening.free), out(opening.qty), out(opening.free), c.from});
  }
  query.append(QStringLiteral("select invstk.trndate as [Date], masvoucher.BillNo as [Doc No], invstk.batchno as Batch, "
                              "%1 as Receipts, %2 as RecFree, %3 as Issue, %4 as IssFree, "
                              "coalesce(invstk.rate, 0.0) as Rates, accmst.AcName as Party, invstk.trndate as SortDate, "
                              "%5 as Kind, invstk.vno as Vno, invstk.srno as Line from invstk "
                              "inner join masvoucher on masvoucher.vno = invstk.vno "
                              "left join accmst on accmst.accid = masvoucher.Accid where ")
                   .arg(ReceivedQuantity(q), ReceivedQuantity(kFree), IssuedQuantity(q), IssuedQuantity(kFree), LineKind()));
  query.append(ProductLines(c, false));
  // As in the standard ledger, the branch limits only the movement rows.
  query.andWhere(PeriodCondition(QStringLiteral("invstk.trndate"), c.from, c.to)).andWhere(c.branch);
  return query.append(QStringLiteral(") order by SortDate, Kind, Vno, Line"));
}

// Only the six figures get "#0.00".
std::vector<std::pair<int, QString>> PharmaLedgerPictures() {
  std::vector<std::pair<int, QString>> pictures;
  for (int column : {kPhReceipts, kPhRecFree, kPhIssue, kPhIssFree, kPhBalance, kPhRate})
    pictures.emplace_back(column, QStringLiteral("#0.00"));
  return pictures;
}

// Paired by position with PharmaLedgerPrintColumns: billdate the date, billno the document,
// areaname the batch, day1 to day6 the six figures, acname the party; both lists must keep one
// length and order.
QStringList PharmaLedgerPrintNames() {
  return {QStringLiteral("billdate"), QStringLiteral("billno"), QStringLiteral("areaname"), QStringLiteral("day1"),
          QStringLiteral("day2"),     QStringLiteral("day3"),   QStringLiteral("day4"),     QStringLiteral("day5"),
          QStringLiteral("day6"),     QStringLiteral("acname")};
}

QList<int> PharmaLedgerPrintColumns() {
  return {kPhDate, kPhDocNo, kPhBatch, kPhReceipts, kPhRecFree, kPhIssue, kPhIssFree, kPhBalance, kPhRate, kPhParty};
}

std::vector<std::pair<int, QString>> StockLedgerPictures() {
  const QString picture = QStringLiteral("#0.00");
  return {{kLedgerReceipts, picture}, {kLedgerIssue, picture}, {kLedgerBalance, picture}, {kLedgerRate, picture}};
}

// Paired by position with StockLedgerPrintColumns; the rate is formatted on screen but not
// printed.
QStringList StockLedgerPrintNames() {
  return {QStringLiteral("billdate"), QStringLiteral("areaname"), QStringLiteral("day2"), QStringLiteral("day4"),
          QStringLiteral("day5"), QStringLiteral("acname")};
}

QList<int> StockLedgerPrintColumns() {
  return {kLedgerDate, kLedgerDocNo, kLedgerReceipts, kLedgerIssue, kLedgerBalance, kLedgerParty};
}

std::vector<LensPower> ProductLensPowers(const QString& prodid) {
  // The left joins keep a power whose group or category row is missing, its name then an empty
  // string; rows with neither id are skipped.
  const Recordset rs = gDb->openrset(
      QStringLiteral("select proddets.prodidS, ProductGroup.GroupName, proddets.ProdidC, ProductCategory.CategoryName "
                     "from (proddets left join ProductGroup on ProductGroup.GroupId = proddets.prodidS) "
                     "left join ProductCategory on ProductCategory.CatId = proddets.ProdidC "
                     "where proddets.prodid = ? and (proddets.prodidS is not null or proddets.ProdidC is not null) "
                     "order by ProductGroup.GroupName, ProductCategory.CategoryName"),
      {prodid});
  std::vector<LensPower> powers;
  for (const QVariantList& r : rs.rows())
    powers.push_back({r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString()});
  return powers;
}

void WriteAllStockLedgers(StockUnit unit, bool packings, const QDate& from, const QDate& to, bool freeGoods) {
  const QString q = QuantityColumn(unit);
  // What the stock counts: the quantity, with the free goods in the pharmacy trade.
  const QString stock = freeGoods ? QStringLiteral("(%1 + %2)").arg(q, kFree) : q;
  // The products printed, each with its opening and its place in name (then packing) order.
  BoundSql printed{
      QStringLiteral("(select s.prodid, s.packid, %1 as name, s.opening, s.openfree, "
                     "row_number() over (order by p.ProdName, %2, s.prodid, s.packid) as place from "
                     "(select invstk.prodid as prodid, %3 as packid, "
                     "sum(case when invstk.trndate < ? then %4 else 0 end) as opening, "
                     "sum(case when invstk.trndate < ? then %6 else 0 end) as openfree, sum(%5) as closing, "
                     "sum(case when invstk.trndate >= ? then 1 else 0 end) as moved "
                     "from invstk where ")
          .arg(packings ? QStringLiteral("p.ProdName || coalesce('  ' || pk.packname, '')") : QStringLiteral("p.ProdName"),
               packings ? QStringLiteral("pk.packname") : QStringLiteral("''"),
               packings ? QStringLiteral("coalesce(invstk.packid, '')") : QStringLiteral("''"), SignedQuantity(q),
               SignedQuantity(stock), freeGoods ? SignedQuantity(kFree) : QStringLiteral("0.0")),
      {from, from, from}};
  // Per product (and packing), over existing vouchers' lines up to TO: opening and openfree are
  // the signed quantity and free goods before FROM (openfree 0 without free goods), closing the
  // signed stock, moved the count of lines from FROM on. The three FROM parameters bind these
  // three date tests.
  printed.append(OfExistingVouchers()).andWhere(UptoCondition(QStringLiteral("invstk.trndate"), to));
  printed.append(packings ? QStringLiteral(" group by invstk.prodid, coalesce(invstk.packid, '')) s ") : QStringLiteral(" group by invstk.prodid) s "));
  // The place numbers the products by name, packing name, then ids, giving ties a fixed order; a
  // product missing from Products is left out.
  printed.append(QStringLiteral("inner join Products p on p.prodid = s.prodid "));
  if (packings) printed.append(QStringLiteral("left join packing pk on pk.packid = s.packid "));
  // Kept when the closing is not nil or a line falls in the period, so stock used up earlier and
  // unmoved prints nothing.
  printed.append(QStringLiteral("where ") + NotNil(QStringLiteral("s.closing")) + QStringLiteral(" or s.moved > 0) t "));

  const ReportRows rows(QStringLiteral("TempRc"));
  // Both selects below fill these by position: vno the place, sno and srno the voucher and line,
  // acname the name, areaname the document or 'Op Bal', day1 and day2 received and issued, day3
  // the stock, day4 the kind (0 when opening), statename the party.
  QStringList columns = {QStringLiteral("vno"), QStringLiteral("sno"), QStringLiteral("srno"), QStringLiteral("acname"),
                         QStringLiteral("billdate"), QStringLiteral("areaname"), QStringLiteral("day1"),
                         QStringLiteral("day2"), QStringLiteral("day3"), QStringLiteral("day4"),
                         QStringLiteral("statename")};
  if (freeGoods) columns << QStringLiteral("day5") << QStringLiteral("day6") << QStringLiteral("stateid");
  // day3 here is opening plus openfree, the whole stock before FROM; opening -4 writes day1 0,
  // day2 4, day3 -4.
  BoundSql opening{QStringLiteral("t.place, 0, 0, t.name, ?, 'Op Bal', case when t.opening > 0 then t.opening else 0 end, "
                                  "case when t.opening < 0 then -t.opening else 0 end, t.opening + t.openfree, 0, null"),
                   {from}};
  if (freeGoods)
    opening.append(QStringLiteral(", case when t.openfree > 0 then t.openfree else 0 end, "
                                  "case when t.openfree < 0 then -t.openfree else 0 end, ' '"));
  // The opening row is written only when the quantity, or with free goods the free part, before
  // FROM is not nil.
  QString openingShown = NotNil(QStringLiteral("t.opening"));
  if (freeGoods) openingShown += QStringLiteral(" or ") + NotNil(QStringLiteral("t.openfree"));
  rows.insertSelect(columns, opening,
                    BoundSql{QStringLiteral("from "), {}}.append(printed).append(QStringLiteral("where ") + openingShown));
  // day3 on a line is that line's own signed movement, not a running balance.
  BoundSql lines{QStringLiteral("t.place, invstk.vno, invstk.srno, t.name, invstk.trndate, masvoucher.BillNo, %1, %2, "
                                "%3, %4, accmst.AcName")
                     .arg(ReceivedQuantity(q), IssuedQuantity(q), SignedQuantity(stock), LineKind()),
                 {}};
  if (freeGoods)
    lines.append(QStringLiteral(", %1, %2, invstk.batchno").arg(ReceivedQuantity(kFree), IssuedQuantity(kFree)));
  BoundSql rest{QStringLiteral("from invstk inner join masvoucher on masvoucher.vno = invstk.vno "
                               "left join accmst on accmst.accid = masvoucher.Accid inner join "),
                {}};
  // Joining to t keeps only printed products and gives each line its place and name; the packing
  // match repeats the grouping's coalesce.
  rest.append(printed).append(packings ? QStringLiteral("on t.prodid = invstk.prodid and t.packid = coalesce(invstk.packid, '') ")
                                       : QStringLiteral("on t.prodid = invstk.prodid "));
  // No branch condition: every line of the period is written.
  rest.append(QStringLiteral("where ")).append(PeriodCondition(QStringLiteral("invstk.trndate"), from, to));
  rows.insertSelect(columns, lines, rest);
}
