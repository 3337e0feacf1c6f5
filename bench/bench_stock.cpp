// The stock registers on the generated company of five years (about 500,000 stock lines and
// 5,000 products), each against the bare query of the same rows on a plain SQLite connection in
// the same run ("bare_ms", and "x_bare" the ratio):
// - the closing stock of every product valued by FIFO, LIFO and the weighted amount, as on the
//   company's last day (the aim: each under 2 seconds), against reading the lines valued;
// - the stock summary of the last month built into this workstation's rows, against its bare
//   aggregate (the aim: at most 2 times).
// Each pair must agree on the total stock, so that a fast wrong answer cannot pass.
// Run: ./build/bench/bench_stock  (ORVESSA_BENCH_SHAPE=small for a quick try)
#include <QTemporaryDir>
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
struct OwnCopy {
  QTemporaryDir dir;
  QString path;
  OwnCopy() : path(Company().copyTo(dir.path())) {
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

// Every line the valuation reads, bare: the lines of existing vouchers up to the date, each
// value of each row read; the answer is their stock.
const char* const kBareLines =
    "select prodid, packid, IssRec = 'R', qty, rate, disc, trndate, vno, srno from invstk"
    " where vno is not null and vno not in (select vno from StockOrphans) and trndate <= ?";

double BareStock(bench::BareDb& bare, const QString& asOn) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(bare.handle(), kBareLines, -1, &stmt, nullptr);
  const QByteArray date = asOn.toUtf8();
  sqlite3_bind_text(stmt, 1, date.constData(), -1, SQLITE_TRANSIENT);
  double stock = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int c = 0; c < 9; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
    stock += sqlite3_column_int(stmt, 2) ? sqlite3_column_double(stmt, 3) : -sqlite3_column_double(stmt, 3);
  }
  sqlite3_finalize(stmt);
  return stock;
}

void Valuation(benchmark::State& state, ValuationMethod method) {
  OwnCopy copy;
  bench::BareDb bare(copy.path);
  bench::QuietMessages quiet;
  setMessageService(&quiet);
  const QDate asOn = Company().lastDay;
  // Both sides once before timing, so that both page caches are filled.
  ValueStock(method, asOn, {});
  BareStock(bare, asOn.toString(Qt::ISODate));
  bench::VersusBare(
      state,
      [&] {
        if (!ValueStock(method, asOn, {})) state.SkipWithError("the valuation rolled back");
        return StockTotal("stkval", "qty");
      },
      [&] { return BareStock(bare, asOn.toString(Qt::ISODate)); }, 0.01);
  state.counters["products"] = StockTotal("stkval", "1");
  if (!quiet.last.isEmpty()) state.SkipWithError(qPrintable(quiet.last));
  setMessageService(nullptr);
}
BENCHMARK_CAPTURE(Valuation, Fifo, ValuationMethod::Fifo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Valuation, Lifo, ValuationMethod::Lifo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(Valuation, WeightedAmount, ValuationMethod::WeightedAmount)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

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
BENCHMARK(StockSummaryMonth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Core); }
