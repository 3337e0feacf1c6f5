// The report grid alone on the generated company of five years: day-book lines of the last
// financial year (date, type, bill, account, debit, credit, narration), 500 to 50,000 of them,
// queried, laid out, shown and painted, against the bare SQLite reading of the same rows on a
// plain connection in the same run ("bare_ms", and "x_bare" the ratio). The grid's time per row
// should be flat from 500 rows to 20,000: a cost only small grids pay, or one that grows faster
// than the rows, shows there. "us_per_row" counts the whole; "fill_us_per_row" leaves out the
// paint of the rows in view ("paint_ms"), the same few milliseconds for every size. Both sides
// must read the same rows.
// Run: ./build/bench/bench_reportview  (ORVESSA_BENCH_SHAPE=small for a quick try)
#include <QApplication>
#include <chrono>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "data/values.h"
#include "fiveyear.h"
#include "ui/reportview.h"

namespace {

const bench::FiveYear& Company() {
  return bench::FiveYearCompany(bench::CompanyShape::FromEnvironment(bench::CompanyShape::FiveYear()));
}

// The figures are selected as stored and shown in the grid's pictures, as the report screens
// show theirs, so that the grid and the bare reading run the same statement.
const char* const kDayBook =
    "select m.TrnDate as [Date], m.Vtype as Type, m.BillNo as [Bill No], a.AcName as Account, l.Damount as Debit,"
    " l.Camount as Credit, l.Particulars as Narration, m.vno from masvoucher m inner join ldgr l on l.vno = m.vno"
    " inner join accmst a on a.accid = l.Accid where m.TrnDate >= ? order by m.TrnDate, m.vno, l.srno limit ?";

void GridShown(benchmark::State& state) {
  const bench::FiveYear& co = Company();
  bench::BareDb bare(co.path);
  const QDate last = co.lastDay;
  const QString from = SqlDate(QDate(last.month() >= 4 ? last.year() : last.year() - 1, 4, 1));
  const long long rows = state.range(0);
  ReportView grid;
  grid.setConnectionString(co.path);
  grid.setColumnPictures({{5, QStringLiteral("#0.00")}, {6, QStringLiteral("#0.00")}});
  grid.show();
  using Clock = std::chrono::steady_clock;
  double paintSeconds = 0;
  const auto ours = [&] {
    grid.setSql(QString::fromLatin1(kDayBook), {from, rows});
    grid.Refresh();
    grid.HideColumns({8});
    grid.ColsTotal({5, 6});
    grid.Rebind();
    const auto painting = Clock::now();
    QApplication::processEvents();  // the grid paints
    paintSeconds += std::chrono::duration<double>(Clock::now() - painting).count();
    return static_cast<double>(grid.dataRowCount());
  };
  const auto bareRows = [&] { return bare.rows(kDayBook, -1, from, rows); };
  // Both sides once before timing: the grid's own connection opens, both page caches fill.
  if (const double shown = ours(), read = bareRows(); shown != read || shown != static_cast<double>(rows))
    state.SkipWithError(("rows differ: " + std::to_string(shown) + " shown, " + std::to_string(read) + " bare").c_str());
  paintSeconds = 0;
  const bench::Timings took = bench::VersusBare(state, ours, bareRows);
  if (state.iterations() > 0) {
    const double runs = static_cast<double>(state.iterations());
    state.counters["us_per_row"] = took.ours / runs / static_cast<double>(rows) * 1e6;
    // The rows' own cost: reading, keeping and laying them out, without the paint of the few
    // rows a window shows, which every grid pays once whatever its size.
    state.counters["fill_us_per_row"] = (took.ours - paintSeconds) / runs / static_cast<double>(rows) * 1e6;
    state.counters["paint_ms"] = paintSeconds / runs * 1e3;
    state.counters["bare_us_per_row"] = took.bare / runs / static_cast<double>(rows) * 1e6;
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(GridShown)
    ->ArgName("rows")
    ->Arg(500)
    ->Arg(2000)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(50000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
