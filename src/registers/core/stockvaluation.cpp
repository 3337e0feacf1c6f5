// The closing-stock valuation; see stockvaluation.h.
#include "registers/core/stockvaluation.h"

#include <QHash>
#include <algorithm>

#include "data/dclass.h"
#include "data/globals.h"
#include "registers/core/stockrules.h"
#include "ui/core/reportrows.h"

namespace {

// A row of the valuation: a product, or a product and packing.
struct ValuedRow {
  QString prodid, packid, name, category, make;
  double costPrice = 0;
  std::vector<ValuationLine> lines;
};

// Where a product's lines go: its one row, or the row of each of its packings.
struct ProductRows {
  int whole = -1;
  QHash<QString, int> byPacking;  // lower-case packid
};

// A line as read, before the lines of a row are put in order.
struct ReadLine {
  int row;
  int date;  // yyyymmdd
  long long vno;
  long long srno;
  ValuationLine line;
};

// "2024-03-05" as 20240305; 0 for anything else.
int DateNumber(const QVariant& stored) {
  const QString s = stored.toString();
  if (s.size() < 10) return 0;
  auto digits = [&](int from, int count) {
    int n = 0;
    for (int i = from; i < from + count; ++i) n = n * 10 + s.at(i).digitValue();
    return n;
  };
  return digits(0, 4) * 10000 + digits(5, 2) * 100 + digits(8, 2);
}

std::vector<ValuedRow> ReadRows(QHash<QString, ProductRows>& products) {
  const Recordset rs = gDb->openrset(
      gPackOn ? QStringLiteral("select p.prodid, pp.packid, p.ProdName, p.prodcat, p.prodmake, coalesce(p.Pr, 0) "
                               "from Products p left join ProdPack pp on pp.prodid = p.prodid group by p.prodid, pp.packid")
              : QStringLiteral("select prodid, null, ProdName, prodcat, prodmake, coalesce(Pr, 0) from Products"));
  std::vector<ValuedRow> rows;
  rows.reserve(rs.recordCount());
  for (const QVariantList& r : rs.rows()) {
    ValuedRow row{r.at(0).toString(), r.at(1).toString(), r.at(2).toString(), r.at(3).toString(), r.at(4).toString(),
                  r.at(5).toDouble(), {}};
    ProductRows& places = products[row.prodid.toLower()];
    if (r.at(1).isNull()) places.whole = static_cast<int>(rows.size());
    else places.byPacking.insert(row.packid.toLower(), static_cast<int>(rows.size()));
    rows.push_back(std::move(row));
  }
  return rows;
}

// Every counted line of the valuation, by one query, given to its row in date, voucher and line
// order. A line of a product that has packings goes to its packing's row, and only there.
void ReadLines(std::vector<ValuedRow>& rows, const QHash<QString, ProductRows>& products, const QDate& asOn,
               const BoundSql& branch) {
  BoundSql query{QStringLiteral("select invstk.prodid, invstk.packid, invstk.IssRec = 'R', coalesce(invstk.qty, 0), "
                                "coalesce(invstk.rate, 0), coalesce(invstk.disc, 0), invstk.trndate, invstk.vno, "
                                "invstk.srno from invstk "),
                 {}};
  if (!branch.isEmpty()) query.append(QStringLiteral("inner join masvoucher on masvoucher.vno = invstk.vno "));
  query.append(QStringLiteral("where ") + OfExistingVouchers());
  query.andWhere(UptoCondition(QStringLiteral("invstk.trndate"), asOn)).andWhere(branch);
  const Recordset rs = gDb->openrset(query.text, query.params);

  std::vector<ReadLine> read;
  read.reserve(rs.recordCount());
  QString lastProduct;
  const ProductRows* places = nullptr;
  for (const QVariantList& r : rs.rows()) {
    const QString prodid = r.at(0).toString();
    if (!places || prodid.compare(lastProduct, Qt::CaseInsensitive) != 0) {
      const auto found = products.constFind(prodid.toLower());
      places = found == products.cend() ? nullptr : &found.value();
      lastProduct = prodid;
      if (!places) continue;  // no such product in the master
    }
    const int row = places->whole >= 0 ? places->whole : places->byPacking.value(r.at(1).toString().toLower(), -1);
    if (row < 0) continue;  // a packing the product does not have
    read.push_back({row, DateNumber(r.at(6)), r.at(7).toLongLong(), r.at(8).toLongLong(),
                    {r.at(2).toInt() != 0, r.at(3).toDouble(), r.at(4).toDouble(), r.at(5).toDouble()}});
  }
  std::sort(read.begin(), read.end(), [](const ReadLine& a, const ReadLine& b) {
    if (a.row != b.row) return a.row < b.row;
    if (a.date != b.date) return a.date < b.date;
    if (a.vno != b.vno) return a.vno < b.vno;
    return a.srno < b.srno;
  });
  for (const ReadLine& r : read) rows[r.row].lines.push_back(r.line);
}

double StockOf(const std::vector<ValuationLine>& lines) {
  double stock = 0;
  for (const ValuationLine& l : lines) stock += l.receipt ? l.qty : -l.qty;
  return stock;
}

double LastRate(const std::vector<ValuationLine>& lines, bool receipts) {
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    if (it->receipt == receipts) return it->rate;
  return 0;
}

double WeightedRate(const std::vector<ValuationLine>& lines) {
  double amount = 0, quantity = 0;
  for (const ValuationLine& l : lines) {
    if (!l.receipt) continue;
    amount += l.qty * l.rate;
    quantity += l.qty;
  }
  return amount / (quantity == 0 ? 1.0 : quantity);
}

}  // namespace

const std::vector<ValuationEntry>& ValuationEntries() {
  static const std::vector<ValuationEntry> entries = {
      {QStringLiteral("FIFO"), QStringLiteral("FIFO"), ValuationMethod::Fifo},
      {QStringLiteral("LIFO"), QStringLiteral("LIFO"), ValuationMethod::Lifo},
      {QStringLiteral("WAMT"), QStringLiteral("Weighted Amount"), ValuationMethod::WeightedAmount},
      {QStringLiteral("PURCHASE"), QStringLiteral("Last Purchase"), ValuationMethod::LastPurchase},
      {QStringLiteral("SALE"), QStringLiteral("Last Sale"), ValuationMethod::LastSale},
  };
  return entries;
}

double FifoLifoPrice(const std::vector<ValuationLine>& lines, double stock, bool newestFirst) {
  double issued = 0;
  for (const ValuationLine& l : lines)
    if (!l.receipt) issued += l.qty;
  // The issues use up the receipts in turn; the first receipt not used up is valued for its
  // rest, every later one in full.
  double value = 0, lastNetRate = 0, toUse = issued;
  auto walk = [&](const ValuationLine& l) {
    if (!l.receipt) return;
    if (toUse > l.qty) {
      toUse -= l.qty;
      return;
    }
    lastNetRate = l.rate * (1 - l.disc * 0.01);
    value += lastNetRate * (l.qty - toUse);
    toUse = 0;
  };
  if (newestFirst) std::for_each(lines.rbegin(), lines.rend(), walk);
  else std::for_each(lines.begin(), lines.end(), walk);
  return value != 0 && stock != 0 ? value / stock : lastNetRate;
}

double UnitValue(ValuationMethod method, const std::vector<ValuationLine>& lines, double stock) {
  switch (method) {
    case ValuationMethod::Fifo: return FifoLifoPrice(lines, stock, false);
    case ValuationMethod::Lifo: return FifoLifoPrice(lines, stock, true);
    case ValuationMethod::WeightedAmount:
      return std::any_of(lines.begin(), lines.end(), [](const ValuationLine& l) { return l.receipt; }) ? WeightedRate(lines)
                                                                                                        : 0;
    case ValuationMethod::LastPurchase: return LastRate(lines, true);
    case ValuationMethod::LastSale: return LastRate(lines, false);
  }
  return 0;
}

bool ValueStock(ValuationMethod method, const QDate& asOn, const BoundSql& branch) {
  QHash<QString, ProductRows> products;
  std::vector<ValuedRow> rows = ReadRows(products);
  ReadLines(rows, products, asOn, branch);
  const ReportRows stkval(QStringLiteral("stkval"));
  return RefillReportRows({stkval}, [&] {
    for (const ValuedRow& row : rows) {
      const double stock = StockOf(row.lines);
      if (IsNil(stock)) continue;
      double price = UnitValue(method, row.lines, stock);
      if (price == 0) price = row.costPrice;
      stkval.insert({QStringLiteral("prodid"), QStringLiteral("packid"), QStringLiteral("prodname"),
                     QStringLiteral("prodcat"), QStringLiteral("GrpId"), QStringLiteral("qty"), QStringLiteral("price"),
                     QStringLiteral("amount")},
                    {row.prodid, row.packid.isEmpty() ? QVariant() : QVariant(row.packid), row.name, row.category, row.make,
                     stock, price, price * stock});
    }
  });
}

BoundSql ValueAnalysisDisplay(const QString& category, const QString& make) {
  BoundSql query{QStringLiteral("select prodid, prodname as [Product Name], packid as Packid, qty as Qty, price as Price, "
                                "amount as Amount from stkval where "),
                 {}};
  query.append(ReportRows(QStringLiteral("stkval")).own());
  if (!category.isEmpty()) query.andWhere({QStringLiteral("prodcat = ?"), {category}});
  if (!make.isEmpty()) query.andWhere({QStringLiteral("GrpId = ?"), {make}});
  return query.append(QStringLiteral(" order by prodname, packid"));
}

QString ValueAnalysisSelectionTail(const QString& category, const QString& make) {
  // Quoted as the formula's text: an apostrophe doubled stays one value.
  auto quoted = [](const QString& value) { return QStringLiteral("'") + QString(value).replace(QStringLiteral("'"), QStringLiteral("''")) + u'\''; };
  QString tail = QStringLiteral("'");
  if (!category.isEmpty()) tail += QStringLiteral(" and {stkval.prodcat}=") + quoted(category);
  if (!make.isEmpty()) tail += QStringLiteral(" and {stkval.GrpId}=") + quoted(make);
  return tail;
}
