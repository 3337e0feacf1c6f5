// The stock registers on the generated company of five years (about 500,000 stock lines and
// 5,000 products), each against the bare query of the same rows on a plain SQLite connection in
// the same run ("bare_ms", and "x_bare" the ratio):
// - the closing stock of every product valued by FIFO, LIFO and the weighted amount, as on the
//   company's last day, against the same valuation worked out bare over the lines of each
//   product in turn (the aim: at most 1.5 times, in time and in peak memory: "peak_MiB" beside
//   "bare_peak_MiB", each side run once in a process of its own);
// - the stock summary of the last month built into this workstation's rows, against its bare
//   aggregate (the aim: at most 2 times).
// Each pair must agree on the total value or stock, so that a fast wrong answer cannot pass.
// Run: ./build/bench/bench_stock  (ORVESSA_BENCH_SHAPE=small for a quick try)
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "fiveyear.h"
#include "registers/core/stocksummary.h"
#include "registers/core/stockvaluation.h"

namespace {

const bench::FiveYear& Company() {
  return bench::FiveYearCompany(bench::CompanyShape::FromEnvironment(bench::CompanyShape::FiveYear()));
}

// The valuation and the summary write this workstation's report rows: a copy of their own.
// The copy is made once for the program; each run opens it.
const QString& CopyPath() {
  static QTemporaryDir dir;
  static const QString path = Company().copyTo(dir.path());
  return path;
}
struct OwnCopy {
  QString path;
  OwnCopy() : path(CopyPath()) {
    gDb = Dclass::open(path);
    if (!gDb) qFatal("cannot open the copy of the generated company");
    SetMachine(QStringLiteral("BENCH"));
  }
  ~OwnCopy() { gDb.reset(); }
};

double StockTotal(const char* table, const char* column) {
  return gDb->scalar(QStringLiteral("select coalesce(sum(%1), 0) from %2 where partname = 'BENCH'")
                         .arg(QLatin1String(column), QLatin1String(table)))
      .toDouble();
}

// The valuation bare: the lines of existing vouchers up to the date, product by product as the
// index on the product holds them, each product's lines put in date, voucher and line order in
// code and the product valued as its lines end; the answer is the total value.
const char* const kBareLines =
    "select prodid, IssRec = 'R', coalesce(qty, 0), coalesce(rate, 0), coalesce(disc, 0), trndate, vno, srno from invstk"
    " where vno is not null and vno not in (select vno from StockOrphans) and trndate <= ?"
    " order by prodid";

struct BareLine {
  bool receipt;
  double qty, rate, disc;
  std::string date;
  long long vno, srno;
};

// The unit value of a product by `method`, as the valuation rules it (0: take the cost price).
double BareUnitValue(ValuationMethod method, const std::vector<BareLine>& lines, double stock) {
  switch (method) {
    case ValuationMethod::Fifo:
    case ValuationMethod::Lifo: {
      double toUse = 0;
      for (const BareLine& l : lines) toUse += l.receipt ? 0 : l.qty;
      double value = 0, last = 0;
      const auto walk = [&](const BareLine& l) {
        if (!l.receipt) return;
        if (toUse > l.qty) {
          toUse -= l.qty;
          return;
        }
        last = l.rate * (1 - l.disc * 0.01);
        value += last * (l.qty - toUse);
        toUse = 0;
      };
      if (method == ValuationMethod::Lifo) std::for_each(lines.rbegin(), lines.rend(), walk);
      else std::for_each(lines.begin(), lines.end(), walk);
      return value != 0 && stock != 0 ? value / stock : last;
    }
    case ValuationMethod::WeightedAmount: {
      double amount = 0, qty = 0;
      bool any = false;
      for (const BareLine& l : lines)
        if (l.receipt) amount += l.qty * l.rate, qty += l.qty, any = true;
      return any ? amount / (qty == 0 ? 1.0 : qty) : 0;
    }
    default: return 0;
  }
}

double BareValuation(sqlite3* db, ValuationMethod method, const QString& asOn) {
  std::map<std::string, double> costPrice;
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "select prodid, coalesce(Pr, 0) from Products", -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    costPrice[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))).toLower().toStdString()] =
        sqlite3_column_double(stmt, 1);
  sqlite3_finalize(stmt);

  double total = 0;
  std::vector<BareLine> lines;
  std::string product;
  const auto value = [&] {
    std::stable_sort(lines.begin(), lines.end(), [](const BareLine& a, const BareLine& b) {
      return std::tie(a.date, a.vno, a.srno) < std::tie(b.date, b.vno, b.srno);
    });
    double stock = 0;
    for (const BareLine& l : lines) stock += l.receipt ? l.qty : -l.qty;
    const auto cost = costPrice.find(product);
    if (cost != costPrice.end() && std::round(stock * 1000.0) != 0) {
      double price = BareUnitValue(method, lines, stock);
      if (price == 0) price = cost->second;
      total += price * stock;
    }
    lines.clear();
  };
  sqlite3_prepare_v2(db, kBareLines, -1, &stmt, nullptr);
  const QByteArray date = asOn.toUtf8();
  sqlite3_bind_text(stmt, 1, date.constData(), -1, SQLITE_TRANSIENT);
  std::string lastId;  // as stored: its letter case is only looked at when it changes
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (lastId != id) {
      lastId = id;
      const std::string prodid = QString::fromUtf8(id).toLower().toStdString();
      if (prodid != product) {
        value();
        product = prodid;
      }
    }
    const auto* trndate = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 5));
    lines.push_back({sqlite3_column_int(stmt, 1) != 0, sqlite3_column_double(stmt, 2), sqlite3_column_double(stmt, 3),
                     sqlite3_column_double(stmt, 4), trndate ? std::string(trndate) : std::string(),
                     sqlite3_column_int64(stmt, 6), sqlite3_column_int64(stmt, 7)});
  }
  value();
  sqlite3_finalize(stmt);
  return total;
}

void Valuation(benchmark::State& state, ValuationMethod method) {
  OwnCopy copy;
  bench::BareDb bare(copy.path);
  bench::QuietMessages quiet;
  setMessageService(&quiet);
  const QDate asOn = Company().lastDay;
  // Both sides once before timing, so that both page caches are filled.
  ValueStock(method, asOn, {});
  BareValuation(bare.handle(), method, asOn.toString(Qt::ISODate));
  bench::VersusBare(
      state,
      [&] {
        if (!ValueStock(method, asOn, {})) state.SkipWithError("the valuation rolled back");
        return StockTotal("stkval", "amount");
      },
      [&] { return BareValuation(bare.handle(), method, asOn.toString(Qt::ISODate)); }, 0.05);
  state.counters["products"] = StockTotal("stkval", "1");
  if (!quiet.last.isEmpty()) state.SkipWithError(qPrintable(quiet.last));
  setMessageService(nullptr);
  if (method == ValuationMethod::Fifo) {
    gDb.reset();
    bench::PeakCounters(state, "valuation", "valuation_bare", copy.path);
  }
}
BENCHMARK_CAPTURE(Valuation, Fifo, ValuationMethod::Fifo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Valuation, Lifo, ValuationMethod::Lifo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Valuation, WeightedAmount, ValuationMethod::WeightedAmount)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Each side of the FIFO valuation alone, for its peak memory.
const bench::PeakSideOf valuationPeak("valuation", [](const QString& path) -> std::function<void()> {
  gDb = Dclass::open(path);
  SetMachine(QStringLiteral("BENCH"));
  return [] { ValueStock(ValuationMethod::Fifo, Company().lastDay, {}); };
});
const bench::PeakSideOf valuationBarePeak("valuation_bare", [](const QString& path) -> std::function<void()> {
  auto bare = std::make_shared<bench::BareDb>(path);
  return [bare] {
    benchmark::DoNotOptimize(BareValuation(bare->handle(), ValuationMethod::Fifo, Company().lastDay.toString(Qt::ISODate)));
  };
});

// The summary's sums per product, bare: opening before the month, receipts and issues in it.
const char* const kBareSummary =
    "select prodid, sum(case when trndate < ?1 then case when IssRec = 'R' then qty else -qty end else 0 end),"
    " sum(case when trndate >= ?1 and IssRec = 'R' then qty else 0 end),"
    " sum(case when trndate >= ?1 and IssRec <> 'R' then qty else 0 end)"
    " from invstk where vno is not null and vno not in (select vno from StockOrphans) and trndate <= ?2"
    " group by prodid";

double BareSummary(bench::BareDb& bare, const QDate& from, const QDate& to) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(bare.handle(), kBareSummary, -1, &stmt, nullptr);
  const QByteArray f = from.toString(Qt::ISODate).toUtf8(), t = to.toString(Qt::ISODate).toUtf8();
  sqlite3_bind_text(stmt, 1, f.constData(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 2, t.constData(), -1, SQLITE_TRANSIENT);
  double balance = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    balance += sqlite3_column_double(stmt, 1) + sqlite3_column_double(stmt, 2) - sqlite3_column_double(stmt, 3);
  sqlite3_finalize(stmt);
  return balance;
}

void StockSummaryMonth(benchmark::State& state) {
  OwnCopy copy;
  bench::BareDb bare(copy.path);
  bench::QuietMessages quiet;
  setMessageService(&quiet);
  StockSummaryChoice choice;
  choice.to = Company().lastDay;
  choice.from = choice.to.addMonths(-1);
  FillStockSummary(choice);
  BareSummary(bare, choice.from, choice.to);
  bench::VersusBare(
      state,
      [&] {
        if (!FillStockSummary(choice)) state.SkipWithError("the summary rolled back");
        return StockTotal("stkdsmry", "bal");
      },
      [&] { return BareSummary(bare, choice.from, choice.to); }, 0.01);
  state.counters["rows"] = StockTotal("stkdsmry", "1");
  if (!quiet.last.isEmpty()) state.SkipWithError(qPrintable(quiet.last));
  setMessageService(nullptr);
}
BENCHMARK(StockSummaryMonth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Core); }
