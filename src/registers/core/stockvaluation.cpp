// The closing-stock valuation; see stockvaluation.h.
#include "registers/core/stockvaluation.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

#include "data/dclass.h"
#include "data/rowstream.h"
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

// Where a line stands in its product's order: date, voucher, line. The date is compared as the
// file stores it, as text (an ISO date, so in date order).
struct LineOrder {
  std::array<char, 24> date{};
  long long vno = 0;
  long long srno = 0;

  static LineOrder of(const SqlRow& r, int dateColumn) {
    LineOrder order;
    const QByteArrayView date = r.utf8(dateColumn);
    std::copy_n(date.data(), std::min<qsizetype>(date.size(), order.date.size()), order.date.begin());
    order.vno = r.integer(dateColumn + 1);
    order.srno = r.integer(dateColumn + 2);
    return order;
  }
  bool operator<(const LineOrder& other) const {
    return std::tie(date, vno, srno) < std::tie(other.date, other.vno, other.srno);
  }
};

// Every counted line of the valuation, by one query in product order, worked through product
// by product: the lines of one product go to its row (or, for a product that has packings, to
// its packing's row, and only there) in date, voucher and line order, and `value` gets each row
// of the product once its lines have all been read. Only one product's lines are held at a
// time. The query reads the lines as the index on the product holds them and each product's
// lines are put in order here: sorting every line of the file in the query cost more than
// reading them.
// `restart` runs before the first line (again when a lock the user retries reads them again).
// False when the lines could not be read (the error was shown).
bool ReadLinesByProduct(std::vector<ValuedRow>& rows, const QHash<QString, ProductRows>& products, const QDate& asOn,
                        const BoundSql& branch, const std::function<void()>& restart,
                        const std::function<void(ValuedRow&)>& value) {
  BoundSql query{QStringLiteral("select invstk.prodid, invstk.packid, invstk.IssRec = 'R', coalesce(invstk.qty, 0), "
                                "coalesce(invstk.rate, 0), coalesce(invstk.disc, 0), invstk.trndate, invstk.vno, "
                                "invstk.srno from invstk "),
                 {}};
  if (!branch.isEmpty()) query.append(QStringLiteral("inner join masvoucher on masvoucher.vno = invstk.vno "));
  query.append(QStringLiteral("where ") + OfExistingVouchers());
  query.andWhere(UptoCondition(QStringLiteral("invstk.trndate"), asOn)).andWhere(branch);
  query.append(QStringLiteral(" order by invstk.prodid"));

  struct ProductLine {
    LineOrder order;
    int row;
    ValuationLine line;
  };
  bool started = false;
  QByteArray lastProdid;
  QString product;  // lower case
  const ProductRows* places = nullptr;
  std::vector<ProductLine> lines;  // the current product's
  const auto finish = [&] {
    std::stable_sort(lines.begin(), lines.end(), [](const ProductLine& a, const ProductLine& b) { return a.order < b.order; });
    std::vector<int> filled;  // the product's rows that have lines
    for (const ProductLine& l : lines) {
      if (rows[l.row].lines.empty()) filled.push_back(l.row);
      rows[l.row].lines.push_back(l.line);
    }
    for (int row : filled) {
      value(rows[row]);
      std::vector<ValuationLine>().swap(rows[row].lines);
    }
    lines.clear();
  };
  const bool read = EachRow(
      query.text, query.params,
      [&] {
        restart();
        for (ValuedRow& row : rows) row.lines.clear();
        lines.clear();
        started = false;
        places = nullptr;
      },
      [&](const SqlRow& r) {
        // A product's lines come together (its id in other letter cases among them).
        const QByteArrayView prodid = r.utf8(0);
        if (!started || prodid != lastProdid) {
          lastProdid = prodid.toByteArray();
          const QString key = QString::fromUtf8(lastProdid).toLower();
          if (!started || key != product) {
            finish();
            started = true;
            product = key;
            const auto found = products.constFind(key);
            places = found == products.cend() ? nullptr : &found.value();
          }
        }
        if (!places) return;  // no such product in the master
        const int row = places->whole >= 0 ? places->whole : places->byPacking.value(r.text(1).toLower(), -1);
        if (row < 0) return;  // a packing the product does not have
        lines.push_back({LineOrder::of(r, 6), row, {r.integer(2) != 0, r.number(3), r.number(4), r.number(5)}});
      });
  if (read) finish();
  return read;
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
  struct Valued {
    int row;
    double stock, price;
  };
  std::vector<Valued> valued;
  const bool read = ReadLinesByProduct(
      rows, products, asOn, branch, [&] { valued.clear(); },
      [&](ValuedRow& row) {
        const double stock = StockOf(row.lines);
        if (IsNil(stock)) return;
        double price = UnitValue(method, row.lines, stock);
        if (price == 0) price = row.costPrice;
        valued.push_back({static_cast<int>(&row - rows.data()), stock, price});
      });
  if (!read) return false;  // the rows of the run before stay
  // The rows in product order, as the product master lists them.
  std::sort(valued.begin(), valued.end(), [](const Valued& a, const Valued& b) { return a.row < b.row; });
  const ReportRows stkval(QStringLiteral("stkval"));
  return RefillReportRows({stkval}, [&] {
    for (const Valued& v : valued) {
      const ValuedRow& row = rows[v.row];
      stkval.insert({QStringLiteral("prodid"), QStringLiteral("packid"), QStringLiteral("prodname"),
                     QStringLiteral("prodcat"), QStringLiteral("GrpId"), QStringLiteral("qty"), QStringLiteral("price"),
                     QStringLiteral("amount")},
                    {row.prodid, row.packid.isEmpty() ? QVariant() : QVariant(row.packid), row.name, row.category, row.make,
                     v.stock, v.price, v.price * v.stock});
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
