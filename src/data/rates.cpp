// Rates, weights, stock and balances; see rates.h.
#include "data/rates.h"

#include "data/keptfigures.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

namespace {

bool IsSale(const QString& kind) { return kind == QLatin1String("Sale"); }

// The party's own rate: "found" only when the party has a row, even one without a rate (it
// then reads 0), since a rate agreed with the party comes before any price list.
bool PartyRate(const QString& sql, const QString& prodid, const QString& accid, double& rate) {
  const Recordset rs = gDb->openrset(sql, {prodid, accid});
  if (rs.empty()) return false;
  rate = rs.number(QStringLiteral("SPrice"));
  return true;
}

// The cost or sale price of a product from `sql` (columns Cost and SPrice); 0 without a row.
double Price(const QString& kind, const QString& sql, const SqlParams& params) {
  const Recordset rs = gDb->openrset(sql, params);
  if (rs.empty()) return 0;
  return rs.number(IsSale(kind) ? QStringLiteral("SPrice") : QStringLiteral("Cost"));
}

const QString kPackPrices = QStringLiteral(
    "select coalesce(costpr, 0) as Cost, coalesce(salepr, 0) as SPrice from ProdPack "
    "where prodid = ? and packid = ?");

// Where a rate is read from: the party's own rate (prodid, accid) and the product's cost and
// sale price (prodid).
struct RateSources {
  QString partyRate;
  QString productPrices;
};

// A sale to a party with its own rate takes that rate; otherwise the packing's price when
// packings are on, else the product's.
double RateFrom(const RateSources& sources, const QString& kind, const QString& prodid, const QString& packid,
                const QString& accid) {
  double rate = 0;
  if (!accid.isEmpty() && IsSale(kind) && PartyRate(sources.partyRate, prodid, accid, rate)) return rate;
  if (gPackOn) return Price(kind, kPackPrices, {prodid, packid});
  return Price(kind, sources.productPrices, {prodid});
}

// Received less issued quantities of stock lines.
const QString kStockMovement = QStringLiteral("sum(case when IssRec = 'R' then qty else -qty end)");
// The voucher numbers whose stock lines outlived their header (keptfigures.h).
const QString kStockOrphans = QStringLiteral("select vno from StockOrphans");

double RoundBalance(const QVariant& sum) {
  const double amount = sum.toDouble();
  return amount == 0 ? 0.0 : Round(amount, 2) + 0.0;  // + 0.0: no "-0" balance
}

}  // namespace

double DefaultRate(const QString& kind, const QString& prodid, const QString& packid,
                   const QString& accid) {
  if (Traits().groupRates) return DefaultGrpRate(kind, prodid, packid, accid);
  return RateFrom({QStringLiteral("select coalesce(Rate, 0) as SPrice from dismst where prodid = ? and accid = ?"),
                   QStringLiteral("select coalesce(Pr, 0) as Cost, coalesce(Price, 0) as SPrice from Products "
                                  "where prodid = ?")},
                  kind, prodid, packid, accid);
}

double DefaultGrpRate(const QString& kind, const QString& prodid, const QString& packid,
                      const QString& accid) {
  return RateFrom({QStringLiteral("select coalesce(d.Rate, 0) as SPrice from dismst d "
                                  "inner join Products p on d.prodid = p.TaxCode "
                                  "where p.prodid = ? and d.accid = ?"),
                   QStringLiteral("select coalesce(p.Pr, 0) as Cost, coalesce(g.Rate, 0) as SPrice from Products p "
                                  "inner join GroupRate g on p.TaxCode = g.Rateid where p.prodid = ?")},
                  kind, prodid, packid, accid);
}

double ProdWeight(const QString& prodid) {
  const double weight =
      gDb->scalar(QStringLiteral("select coalesce(Weight, 1) from Products where prodid = ?"), {prodid})
          .toDouble();
  return weight == 0 ? 1.0 : weight;
}

double StockForLine(const QString& prodid, long long openVno) {
  double stock = ProductStock(prodid);
  if (openVno != 0)
    stock += gDb->scalar(QStringLiteral("select ifnull(sum(ifnull(qty, 0)), 0) from invstk where vno = ? "
                                        "and prodid = ? and ifnull(IssRec, 'I') <> 'R'"),
                         {openVno, prodid})
                 .toDouble();
  return stock;
}

double ProductStock(const QString& prodid) {
  // The product's lines from the covering index, leaving out the lines whose voucher header is
  // gone (the few numbers the file keeps in StockOrphans) and those without a voucher.
  return gDb
      ->scalar(QStringLiteral("select coalesce(%1, 0) from invstk where prodid = ? and vno is not null"
                              " and vno not in (%2) and exists (select 1 from Products p where p.prodid = ?)")
                   .arg(kStockMovement, kStockOrphans),
               {prodid, prodid})
      .toDouble();
}

double LedgerBalance(const QString& accid) {
  return RoundBalance(
      gDb->scalar(QStringLiteral("select %1 from LedgerTotals where Accid = ? and Lines > 0").arg(KeptAmountSql()), {accid}));
}

QString SumsOverExistingVouchersSql(const QString& table, const QString& key, const QStringList& aggregates,
                                    const QString& orphans) {
  // The plain sums straight from a covering index, less the sums of the few lines whose header
  // no longer exists: the figures of joining every line to its header, in a fraction of the
  // time.
  QStringList sums, differences;
  for (qsizetype i = 0; i < aggregates.size(); ++i) {
    const QString name = i == 0 ? QStringLiteral("amt") : QStringLiteral("amt%1").arg(i + 1);
    sums << QStringLiteral("%1 as %2").arg(aggregates.at(i), name);
    differences << QStringLiteral("b.%1 - coalesce(o.%1, 0) as %1").arg(name);
  }
  return QStringLiteral(
             "select b.%2, %5, b.n - coalesce(o.n, 0) as n from"
             " (select %2, %3, count(*) as n from %1 where %2 is not null group by %2) b"
             " left join"
             " (select %2, %3, count(*) as n from %1 where %2 is not null and (vno is null or vno in (%4))"
             "  group by %2) o"
             " on o.%2 = b.%2 where b.n > coalesce(o.n, 0)")
      .arg(table, key, sums.join(QStringLiteral(", ")),
           orphans.isEmpty() ? QStringLiteral("select vno from %1 where vno not in (select vno from masvoucher)").arg(table)
                             : orphans,
           differences.join(QStringLiteral(", ")));
}

QString SumsOverExistingVouchersSql(const QString& table, const QString& key, const QString& aggregate,
                                   const QString& orphans) {
  return SumsOverExistingVouchersSql(table, key, QStringList{aggregate}, orphans);
}

QHash<QString, double> LedgerBalances() {
  const Recordset rs =
      gDb->openrset(QStringLiteral("select Accid, %1 from LedgerTotals where Lines > 0").arg(KeptAmountSql()));
  QHash<QString, double> balances;
  balances.reserve(rs.recordCount());
  for (const QVariantList& row : rs.rows()) balances.insert(row.at(0).toString(), RoundBalance(row.at(1)));
  return balances;
}

QHash<QString, double> ProductStocks() {
  const Recordset rs = gDb->openrset(SumsOverExistingVouchersSql(QStringLiteral("invstk"), QStringLiteral("prodid"),
                                                                  kStockMovement, kStockOrphans));
  QHash<QString, double> stocks;
  stocks.reserve(rs.recordCount());
  for (const QVariantList& row : rs.rows()) stocks.insert(row.at(0).toString(), row.at(1).toDouble());
  return stocks;
}

Recordset PackingsRs(const QString& prodid) {
  return gDb->openrset(
      QStringLiteral("select packing.packid, packing.packname from ProdPack "
                     "inner join packing on ProdPack.packid = packing.packid where ProdPack.prodid = ?"),
      {prodid});
}
