// The stock summary and the stock day book; see stocksummary.h.
#include "registers/core/stocksummary.h"

#include "data/globals.h"
#include "ui/core/reportrows.h"

// Consolidated has no prefix, giving "Stock Summary ".
QString StockSummaryHeading(ExciseChoice excise) { return ExcisePrefix(excise) + QStringLiteral("Stock Summary "); }

bool FillStockSummary(const StockSummaryChoice& c) {
  QString q = QuantityColumn(c.unit);
  // Free goods join only the first unit's quantity; with the second unit, freeGoods still adds
  // maxl and minl below but counts qty_2 alone.
  if (c.freeGoods && c.unit == StockUnit::First) q = QStringLiteral("(%1 + coalesce(invstk.freeqty, 0.0))").arg(q);
  StockRowsQuery rows;
  rows.packings = c.packings;
  rows.columns = {QStringLiteral("p.prodid"), QStringLiteral("p.ProdName"), QStringLiteral("p.UM"),
                  c.packings ? QStringLiteral("pk.packname") : QStringLiteral("null")};
  // Opening before FROM; receipts and issues from FROM to TO, both ends included.
  rows.sums = {{QStringLiteral("case when invstk.trndate < ? then %1 else 0 end").arg(SignedQuantity(q)), {c.from}},
               {QStringLiteral("case when invstk.trndate >= ? then %1 else 0 end").arg(ReceivedQuantity(q)), {c.from}},
               {QStringLiteral("case when invstk.trndate >= ? then %1 else 0 end").arg(IssuedQuantity(q)), {c.from}}};
  // The upper bound holds for all three sums, so c2 and c3 cover FROM to TO, while c1 has no lower
  // bound and is the whole opening.
  rows.lines = UptoCondition(QStringLiteral("invstk.trndate"), c.to);
  rows.lines.andWhere(ExciseCondition(c.excise));
  if (!c.category.isEmpty()) rows.products.andWhere({QStringLiteral("p.prodcat = ?"), {c.category}});
  if (!c.brand.isEmpty()) rows.products.andWhere({QStringLiteral("p.prodbrand = ?"), {c.brand}});
  if (!c.make.isEmpty()) rows.products.andWhere({QStringLiteral("p.prodmake = ?"), {c.make}});
  // A row stays when its opening or its movement is not nil: opening 0 with 5 received and 5
  // issued gives s2 + s3 = 10, so the row stays with balance 0.
  SelectParts select = StockRowsSelect(rows, NotNil(QStringLiteral("s1")) + QStringLiteral(" or ") +
                                                 NotNil(QStringLiteral("s2 + s3")));
  // The balance follows from the three sums.
  const QString balance = QStringLiteral("(coalesce(sum(s.c1), 0) + coalesce(sum(s.c2), 0) - coalesce(sum(s.c3), 0))");
  // Opening plus receipts less issues, e.g. 10 + 4 - 6 = 8.
  select.list.append(QStringLiteral(", ") + balance);
  // In the order of the select list: p.UM fills unit, and the packing's name (null with packings
  // off) fills packid, then s1, s2, s3 and the balance.
  QStringList columns{QStringLiteral("prodid"), QStringLiteral("prodname"), QStringLiteral("unit"), QStringLiteral("packid"),
                      QStringLiteral("opening"), QStringLiteral("pqty"), QStringLiteral("sqty"), QStringLiteral("bal")};
  if (c.freeGoods) {
    // maxl is opening plus receipts; minl is the balance times p.Pr, read as 0 when null.
    columns << QStringLiteral("maxl") << QStringLiteral("minl");
    select.list.append(QStringLiteral(", coalesce(sum(s.c1), 0) + coalesce(sum(s.c2), 0), %1 * coalesce(p.Pr, 0)").arg(balance));
  }
  const ReportRows summary(QStringLiteral("stkdsmry"));
  return RefillReportRows({summary}, [&] { summary.insertSelect(columns, select.list, select.rest); });
}

// Columns count from 1 and kSummaryPacking is 3, so Op Bal takes the packing's place without
// packings. With packings and free goods first = 4: receipts 5, total 6, issued 7, balance 8,
// value 9.
StockSummaryLayout SummaryLayout(bool packings, bool freeGoods) {
  const int first = packings ? kSummaryPacking + 1 : kSummaryPacking;
  if (freeGoods) return {first, first + 1, first + 3, first + 4, first + 2, first + 5};
  return {first, first + 1, first + 2, first + 3};
}

BoundSql StockSummaryDisplay(bool packings, bool freeGoods) {
  BoundSql query{QStringLiteral("select prodid, prodname as Product, "), {}};
  if (packings) query.append(QStringLiteral("packid as Packing, "));
  if (freeGoods)
    query.append(QStringLiteral("opening as [Op Bal], pqty as Receipts, maxl as Total, sqty as Issued, bal as Balance, "
                                "minl as Value from stkdsmry where "));
  else
    query.append(QStringLiteral("opening as [Op Bal], pqty as Receipts, sqty as Issued, bal as Balance from stkdsmry where "));
  // own() narrows the rows to this workstation's.
  return query.append(ReportRows(QStringLiteral("stkdsmry")).own()).append(QStringLiteral(" order by prodname, packid"));
}

QString DailyStockLabel(DailyStockMode mode) {
  switch (mode) {
    case DailyStockMode::Issue: return QStringLiteral("Daily Stock Issue");
    case DailyStockMode::Combined: return QStringLiteral("Daily Stock  (  Combined  ) ");
    case DailyStockMode::Receipt: break;
  }
  return QStringLiteral("Daily Stock Receipt");
}

// Only the first unit is counted, without free goods. The inner join on masvoucher leaves out
// lines whose voucher header is gone; the left joins keep a line without packing or party, with
// null there.
BoundSql DailyStockQuery(const DailyStockChoice& c) {
  const QString received = QStringLiteral("sum(%1)").arg(ReceivedQuantity(QStringLiteral("coalesce(invstk.qty, 0)")));
  const QString issued = QStringLiteral("sum(%1)").arg(IssuedQuantity(QStringLiteral("coalesce(invstk.qty, 0)")));
  BoundSql query{QStringLiteral("select invstk.trndate as [Date], masvoucher.BillNo as [Doc No], Products.ProdName as Product, "),
                 {}};
  if (c.packings) query.append(QStringLiteral("packing.packname as Packing, "));
  switch (c.mode) {
    case DailyStockMode::Receipt: query.append(received + QStringLiteral(" as Receipt, invstk.rate as Rate, ")); break;
    case DailyStockMode::Issue: query.append(issued + QStringLiteral(" as Issue, invstk.rate as Rate, ")); break;
    case DailyStockMode::Combined:
      query.append(QStringLiteral("invstk.rate as Rate, ") + received + QStringLiteral(" as Receipt, ") + issued +
                   QStringLiteral(" as Issue, "));
      break;
  }
  query.append(QStringLiteral(
      "accmst.AcName as Party from invstk inner join masvoucher on masvoucher.vno = invstk.vno "
      "inner join Products on Products.prodid = invstk.prodid left join packing on packing.packid = invstk.packid "
      "left join accmst on accmst.accid = masvoucher.Accid where "));
  query.append(PeriodCondition(QStringLiteral("invstk.trndate"), c.from, c.to));
  if (!c.category.isEmpty()) query.andWhere({QStringLiteral("Products.prodcat = ?"), {c.category}});
  if (!c.make.isEmpty()) query.andWhere({QStringLiteral("Products.prodmake = ?"), {c.make}});
  if (!c.party.isEmpty()) query.andWhere({QStringLiteral("masvoucher.Accid = ?"), {c.party}});
  query.andWhere(c.branch);
  // Lines of one document with the same product, packing, rate and party collapse into one row
  // with their quantities summed.
  query.append(QStringLiteral(" group by invstk.trndate, masvoucher.BillNo, Products.ProdName, "));
  if (c.packings) query.append(QStringLiteral("packing.packname, "));
  query.append(QStringLiteral("invstk.rate, accmst.AcName"));
  // Receipt and Issue drop groups whose quantity of the mode sums to 0 or less, such as a document
  // that only issued; Combined keeps every group.
  if (c.mode == DailyStockMode::Receipt) query.append(QStringLiteral(" having ") + received + QStringLiteral(" > 0"));
  if (c.mode == DailyStockMode::Issue) query.append(QStringLiteral(" having ") + issued + QStringLiteral(" > 0"));
  return query.append(QStringLiteral(" order by invstk.trndate desc, masvoucher.BillNo, Products.ProdName, invstk.rate"));
}

// Date, Doc No and Product are columns 1 to 3 and Packing 4, so the figures start at 4 or 5.
// printNames and printColumns pair by position, each name a TempRc field filled from that grid
// column; the packing goes to accid.
DailyStockLayout DailyStockColumns(DailyStockMode mode, bool packings) {
  // Date, Doc No, Product, [Packing], the mode's figures, Party.
  const int first = packings ? 5 : 4;
  DailyStockLayout layout;
  layout.printNames = {QStringLiteral("Billdate"), QStringLiteral("BillNo"), QStringLiteral("Areaname")};
  layout.printColumns = {1, 2, 3};
  if (packings) {
    layout.printNames << QStringLiteral("accid");
    layout.printColumns << 4;
  }
  if (mode == DailyStockMode::Combined) {
    // Rate, Receipt, Issue.
    layout.totals = {first + 1, first + 2};
    // Without packings: Rate 4, Receipt 5, Issue 6, Party 7; only Receipt and Issue are totalled.
    layout.figures = {first, first + 1, first + 2};
    layout.party = first + 3;
    layout.printNames << QStringLiteral("Day1") << QStringLiteral("day3") << QStringLiteral("day5");
    layout.printColumns << first << first + 1 << first + 2;
  } else {
    // The quantity, then its rate.
    layout.totals = {first};
    // Without packings: quantity 4, Rate 5, Party 6.
    layout.figures = {first, first + 1};
    layout.party = first + 2;
    layout.printNames << QStringLiteral("Day3") << QStringLiteral("day1");
    layout.printColumns << first << first + 1;
  }
  layout.printNames << QStringLiteral("Acname");
  layout.printColumns << layout.party;
  return layout;
}
