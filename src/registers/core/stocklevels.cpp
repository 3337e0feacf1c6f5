// Under, over and negative stock; see stocklevels.h.
#include "registers/core/stocklevels.h"

#include "registers/core/stockrules.h"
#include "ui/core/reportrows.h"

// Compared without letter case, so "under" and "Under" match; an empty or unknown word gives the
// negative stock report.
StockLevelReport StockLevelOf(const QString& reportForm) {
  if (reportForm.compare(QLatin1String("UNDER"), Qt::CaseInsensitive) == 0) return StockLevelReport::Under;
  if (reportForm.compare(QLatin1String("OVER"), Qt::CaseInsensitive) == 0) return StockLevelReport::Over;
  return StockLevelReport::Negative;
}

QString StockLevelTitle(StockLevelReport report) {
  switch (report) {
    case StockLevelReport::Under: return QStringLiteral("Under Stock");
    case StockLevelReport::Over: return QStringLiteral("Over Stock");
    case StockLevelReport::Negative: break;
  }
  return QStringLiteral("Negative Stock");
}

QString StockLevelHeading(StockLevelReport report) {
  switch (report) {
    case StockLevelReport::Under: return QStringLiteral("Min Qty");
    case StockLevelReport::Over: return QStringLiteral("Max Qty");
    case StockLevelReport::Negative: break;
  }
  return {};
}

QString StockLevelByHeading(StockLevelReport report) {
  switch (report) {
    case StockLevelReport::Under: return QStringLiteral("Under By");
    case StockLevelReport::Over: return QStringLiteral("Over By");
    case StockLevelReport::Negative: break;
  }
  return {};
}

bool FillStockLevels(const QDate& asOn, StockLevelNarrowing narrowing, const QString& id, bool packings) {
  // Quantities count in the first unit over lines dated up to and including asOn; a Make or Brand
  // narrowing binds `id` against the product's make or brand, while All adds no product condition.
  const QString q = QuantityColumn(StockUnit::First);
  StockRowsQuery rows;
  rows.packings = packings;
  rows.columns = {QStringLiteral("p.prodid"), QStringLiteral("p.ProdName"), QStringLiteral("p.UM"),
                  packings ? QStringLiteral("pk.packname") : QStringLiteral("null"), QStringLiteral("p.MinL"),
                  QStringLiteral("p.MaxL")};
  rows.sums = {{ReceivedQuantity(q), {}}, {IssuedQuantity(q), {}}};
  rows.lines = UptoCondition(QStringLiteral("invstk.trndate"), asOn);
  if (narrowing == StockLevelNarrowing::Make) rows.products = {QStringLiteral("p.prodmake = ?"), {id}};
  if (narrowing == StockLevelNarrowing::Brand) rows.products = {QStringLiteral("p.prodbrand = ?"), {id}};
  // The select is built before the transaction; insertSelect fills the target columns by position,
  // so packid receives the packing name (or null without packings), pqty the received and sqty the
  // issued quantity.
  const SelectParts select = StockRowsSelect(rows);
  const ReportRows levels(QStringLiteral("stkdsmry"));
  return RefillReportRows({levels}, [&] {
    levels.insertSelect({QStringLiteral("prodid"), QStringLiteral("prodname"), QStringLiteral("unit"),
                         QStringLiteral("packid"), QStringLiteral("minl"), QStringLiteral("maxl"), QStringLiteral("pqty"),
                         QStringLiteral("sqty")},
                        select.list, select.rest);
  });
}

BoundSql StockLevelDisplay(StockLevelReport report, bool packings) {
  // The stock in hand is received less issued; a null level makes the comparison null, so that
  // product is not listed.
  const QString stock = QStringLiteral("(pqty - sqty)");
  BoundSql query{QStringLiteral("select distinct prodname as Product, "), {}};
  if (packings) query.append(QStringLiteral("packid as Packing, "));
  QString where;
  switch (report) {
    case StockLevelReport::Under:
      // Example: minl 10, pqty 12, sqty 3.5 give stock 8.5 and Under By 1.5. The filter rounds the
      // difference to three places, so a stock differing from the level only in float noise counts
      // as equal and is not listed.
      query.append(QStringLiteral("minl as [Min Qty], %1 as [Stock In Hand], "
                                  "case when %1 < minl then minl - %1 else 0 end as [Under By] ")
                       .arg(stock));
      where = QStringLiteral("round(%1 - minl, 3) < 0").arg(stock);
      break;
    case StockLevelReport::Over:
      query.append(QStringLiteral("maxl as [Max Qty], %1 as [Stock In Hand], "
                                  "case when %1 > maxl then %1 - maxl else 0 end as [Over By] ")
                       .arg(stock));
      where = QStringLiteral("round(%1 - maxl, 3) > 0").arg(stock);
      break;
    // Only the stock column is shown; the filter rounds it to three places before testing below
    // zero.
    case StockLevelReport::Negative:
      query.append(stock + QStringLiteral(" as [Stock In Hand] "));
      where = QStringLiteral("round(%1, 3) < 0").arg(stock);
      break;
  }
  // own() limits the rows to this workstation's; the order by packid applies even without
  // packings.
  query.append(QStringLiteral("from stkdsmry where ")).append(ReportRows(QStringLiteral("stkdsmry")).own());
  return query.append(QStringLiteral(" and ") + where + QStringLiteral(" order by prodname, packid"));
}
