// The shared look-ups on a company of five years (the generated fiveyear-large company: about
// 2,000,000 ledger lines, 1,500,000 stock lines, 20,000 parties and products): the open bills
// of the busiest party and of a quiet one, every product's stock, a party's balance, every
// balance, a month of the day book. Each figure is printed with the same work done on a bare
// SQLite connection in the same run ("bare_ms", and "x_bare" the ratio). The PageCache figures
// show what the connections' page cache gives on large reads, bare against bare.
// Run: ./build/bench/bench_fiveyear  (ORVESSA_BENCH_SHAPE=fiveyear|small for another company)
#include <QHash>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "data/rates.h"
#include "data/vouchers.h"
#include "fiveyear.h"

namespace {

const bench::FiveYear& Company() { return bench::FiveYearCompany(bench::CompanyShape::FiveYearLarge()); }

// The program's connection to the generated company (read only: nothing here writes).
void Open() {
  if (gDb) return;
  gDb = Dclass::open(Company().path);
  if (!gDb) qFatal("cannot open the generated company");
}

bench::BareDb& Bare() {
  static bench::BareDb bare(Company().path);
  return bare;
}

void OpenBills(benchmark::State& state, QString (*party)()) {
  Open();
  const QString accid = party();
  bench::VersusBare(
      state, [&] { return static_cast<double>(BillsRs(QStringLiteral("SALE"), accid, 0, BillTypes::Prefix, BillRows::Open).recordCount()); },
      [&] { return Bare().rows(bench::kBareOpenBills, -1, accid); });
  state.SetLabel(accid.toStdString());
}
QString BusyParty() { return Company().busyParty; }
QString FewOpenParty() { return Company().fewOpenParty; }
BENCHMARK_CAPTURE(OpenBills, busiest_party, BusyParty)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenBills, four_open_bills, FewOpenParty)->UseManualTime()->Unit(benchmark::kMillisecond);

// What listing the busiest party's bills cost before the open test moved into the query: every
// bill read, the settled ones dropped afterwards.
void EveryBillThenDropSettled(benchmark::State& state) {
  Open();
  for (auto _ : state) {
    const Recordset rs = BillsRs(QStringLiteral("SALE"), Company().busyParty);
    int open = 0;
    for (int r = 0; r < rs.recordCount(); ++r) open += rs.at(r, "openamt").toDouble() >= 0.005;
    benchmark::DoNotOptimize(open);
  }
}
BENCHMARK(EveryBillThenDropSettled)->Unit(benchmark::kMillisecond);

// Stock: every product at once against the plain index-only sum (which would count the lines of
// deleted vouchers), and one busy product against the bare join.
const char* const kBareAllStock =
    "select prodid, sum(case when IssRec = 'R' then qty else -qty end) from invstk group by prodid";

// Sums that must equal those of the lines joined to their vouchers, checked once, untimed.
template <class Sums>
bool SameAsJoined(const Sums& sums, const char* joined) {
  bench::BareDb bare(Company().path);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(bare.handle(), joined, -1, &stmt, nullptr);
  int rows = 0;
  bool same = true;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    ++rows;
    const QString key = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    same = same && std::abs(sums.value(key) - sqlite3_column_double(stmt, 1)) < 0.005;
  }
  sqlite3_finalize(stmt);
  return same && rows == sums.size();
}

void AllProductStock(benchmark::State& state) {
  Open();
  if (!SameAsJoined(ProductStocks(), "select s.prodid, sum(case when s.IssRec = 'R' then s.qty else -s.qty end)"
                                     " from invstk s inner join masvoucher m on m.vno = s.vno group by s.prodid"))
    return state.SkipWithError("ProductStocks differs from the joined sums");
  bench::VersusBare(
      state,
      [] {
        double total = 0;
        for (double stock : ProductStocks()) total += stock;
        return total;
      },
      [] { return Bare().rows(kBareAllStock, 1); },
      // the plain sum also counts the lines of the few deleted vouchers (checked above instead)
      1e9);
}
BENCHMARK(AllProductStock)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every product's stock through one ProductStock call each, as a stock list would without
// ProductStocks.
void AllProductStockOneByOne(benchmark::State& state) {
  Open();
  const Recordset products = gDb->openrset(QStringLiteral("select prodid from Products"));
  for (auto _ : state) {
    double total = 0;
    for (const QVariantList& row : products.rows()) total += ProductStock(row.at(0).toString());
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(AllProductStockOneByOne)->Unit(benchmark::kMillisecond)->Iterations(1);

void BusyProductStock(benchmark::State& state) {
  Open();
  const QString prodid = Company().busyProduct;
  bench::VersusBare(
      state, [&] { return ProductStock(prodid); },
      [&] {
        return Bare().rows("select sum(case when s.IssRec = 'R' then s.qty else -s.qty end) from invstk s"
                           " inner join masvoucher m on m.vno = s.vno where s.prodid = ?",
                           0, prodid);
      });
}
BENCHMARK(BusyProductStock)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Balances: the busiest party's (what the credit-limit check reads) and every account's.
void BusyPartyBalance(benchmark::State& state) {
  Open();
  const QString accid = Company().busyParty;
  bench::VersusBare(
      state, [&] { return LedgerBalance(accid); },
      [&] {
        return Bare().rows("select sum(l.Damount) - sum(l.Camount) from ldgr l inner join masvoucher m on m.vno = l.vno"
                           " where l.Accid = ?",
                           0, accid);
      });
}
BENCHMARK(BusyPartyBalance)->UseManualTime()->Unit(benchmark::kMillisecond);

void AllBalances(benchmark::State& state) {
  Open();
  if (!SameAsJoined(LedgerBalances(), "select l.Accid, round(sum(l.Damount) - sum(l.Camount), 2) from ldgr l"
                                      " inner join masvoucher m on m.vno = l.vno group by l.Accid"))
    return state.SkipWithError("LedgerBalances differs from the joined sums");
  bench::VersusBare(
      state,
      [] {
        double total = 0;
        for (double balance : LedgerBalances()) total += std::abs(balance);
        return total;
      },
      [] {
        return Bare().rows("select Accid, abs(sum(Damount) - sum(Camount)) from ldgr group by Accid", 1);
      },
      1e9);
}
BENCHMARK(AllBalances)->UseManualTime()->Unit(benchmark::kMillisecond);

// A month of the day book: every ledger line of the vouchers of the month with its account.
const char* const kDayBook =
    "select m.TrnDate, a.AcName, l.Particulars, l.Accid, l.Damount, l.Camount, l.vno, m.Vtype"
    " from accmst a inner join ldgr l on a.accid = l.Accid inner join masvoucher m on m.vno = l.vno"
    " where m.TrnDate >= ? and m.TrnDate <= ? and (l.Damount - l.Camount) <> 0"
    " order by m.TrnDate, l.vno, a.AcName";

void DayBookMonth(benchmark::State& state) {
  Open();
  const QDate last = Company().lastDay;
  const QDate first(last.year(), last.month(), 1);
  bench::VersusBare(
      state,
      [&] { return static_cast<double>(gDb->openrset(QString::fromLatin1(kDayBook), {first, last}).recordCount()); },
      [&] {
        return Bare().rows(kDayBook, -1, first.toString(Qt::ISODate), last.toString(Qt::ISODate));
      });
}
BENCHMARK(DayBookMonth)->UseManualTime()->Unit(benchmark::kMillisecond);

// The connections' page cache on large reads: bare connections with SQLite's defaults (a 2 MB
// cache), with the program's page cache, and with that cache and the file memory-mapped, each
// query run twice in a row on its own connection (the second run is what a user repeating a
// report waits for).
void PageCache(benchmark::State& state, const char* pragmas, const char* sql) {
  bench::BareDb bare(Company().path, pragmas);
  for (auto _ : state) benchmark::DoNotOptimize(bare.rows(sql, -1));
}
const char* const kSqliteDefault = "";
const char* const kProgram = SqliteConnection::kTuning;
const std::string kMapped = std::string(SqliteConnection::kTuning) + "; pragma mmap_size = 2147483648";
const char* const kJoinedStock =
    "select s.prodid, sum(case when s.IssRec = 'R' then s.qty else -s.qty end) from invstk s"
    " inner join masvoucher m on m.vno = s.vno group by s.prodid";
const char* const kYearDayBook =
    "select m.TrnDate, a.AcName, l.Accid, l.Damount, l.Camount, l.vno from accmst a inner join ldgr l on a.accid = l.Accid"
    " inner join masvoucher m on m.vno = l.vno where m.TrnDate >= '2024-04-01' and m.TrnDate <= '2025-03-31'";
BENCHMARK_CAPTURE(PageCache, stock_join_sqlite_default, kSqliteDefault, kJoinedStock)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(PageCache, stock_join_program, kProgram, kJoinedStock)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(PageCache, stock_join_mapped, kMapped.c_str(), kJoinedStock)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(PageCache, stock_sum_sqlite_default, kSqliteDefault, kBareAllStock)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(PageCache, stock_sum_program, kProgram, kBareAllStock)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(PageCache, stock_sum_mapped, kMapped.c_str(), kBareAllStock)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(PageCache, year_day_book_sqlite_default, kSqliteDefault, kYearDayBook)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(PageCache, year_day_book_program, kProgram, kYearDayBook)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(PageCache, year_day_book_mapped, kMapped.c_str(), kYearDayBook)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Core); }
