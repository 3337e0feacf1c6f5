// The account books and final accounts on the generated company of five years (about
// 1,900,000 ledger lines, 10,000 parties): the balance sheet and the trading and profit and
// loss account as on the company's last day, the statement of account of the busiest party
// (Cash Sales) over the last year, and the detailed trial balance as on the last day. Each is
// the report's own fill (its screen's grid, or for the trading account the rows its screen
// shows) against the smallest set of bare SQLite queries that gives the same figures on the
// same file, timed in turn in every iteration ("bare_ms", and "x_bare" the ratio; the aim is
// at most 1.5). Both sides must agree on a figure of their answer.
//
// The bare side may rely on what it knows of this file (no voucher lies outside the period,
// no branch is chosen); the program must find that out as it runs.
// Run: ./build/bench/bench_books --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
//      (ORVESSA_BENCH_SHAPE=small for a quick try)
#include <QApplication>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "books/core/tradingaccount.h"
#include "books/frmbalance.h"
#include "books/frmledger.h"
#include "books/frmtrial.h"
#include "data/globals.h"
#include "data/values.h"
#include "fiveyear.h"
#include "ui/reportview.h"

namespace {

// The generated company, the program's connection to it (read only: nothing here writes) and
// a bare one; the program's is closed when the benchmark ends.
struct Session {
  const bench::FiveYear& co = bench::FiveYearCompany(bench::CompanyShape::FromEnvironment(bench::CompanyShape::FiveYear()));
  bench::BareDb bare{co.path};
  Session() {
    gDb = Dclass::open(co.path);
    if (!gDb) qFatal("cannot open the generated company");
    SetMachine(QStringLiteral("BENCH"));
    gBrCond.clear();
    gBrList.clear();
  }
  ~Session() { gDb.reset(); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

// The sum of a grid column's figures.
double ColumnSum(const ReportView& grid, int column) {
  double sum = 0;
  for (int r = 1; r <= grid.dataRowCount(); ++r) sum += Val(grid.TextMatrix(r, column));
  return sum;
}

// Both sides once before timing (the grid's own connection opens, both caches fill), then
// both timed in turn.
template <class Ours, class Bare>
void Compare(benchmark::State& state, Ours&& ours, Bare&& bare, double tolerance = 0.005) {
  ours();
  bare();
  bench::VersusBare(state, ours, bare, tolerance);
}

// --- Balance sheet, 01/01/2000 to the last day --------------------------------------------

// Every account's kept total, by balance-sheet group; groups nil to the paisa left out. No
// voucher of this file is dated before 2000 or after its last day. The last column is the
// debit balance, which the answer adds up.
const char* const kBareBalanceSheet =
    "select g.grpid, g.GrpName, b, case when round(b * 100) > 0 then b else 0 end from"
    " (select g.grpid, g.GrpName, sum(t.Carry * 1000000000000.0 + t.Amount / 1000000.0) as b from LedgerTotals t"
    " inner join accmst a on a.accid = t.Accid inner join grpmst g on g.grpid = a.GRPID"
    " where substr(a.GRPID, 1, 1) = 'B' group by g.grpid, g.GrpName) g where round(b * 100) <> 0 order by g.GrpName";

void BalanceSheet(benchmark::State& state) {
  Session session;
  const bench::FiveYear& co = session.co;
  bench::BareDb& bare = session.bare;
  frmBalance screen;
  screen.show();
  gFromDate = QDate(2000, 1, 1);
  gToDate = co.lastDay;
  const auto ours = [&] {
    screen.BalanceSheetCompute();
    QApplication::processEvents();  // the grid paints
    return ColumnSum(*screen.grid(), kBalDebit);
  };
  // The debit side: the sum of the debit balances.
  const auto baseline = [&] { return bare.rows(kBareBalanceSheet, 3); };
  Compare(state, ours, baseline, 0.05);
  state.counters["rows"] = screen.grid()->dataRowCount();
}
BENCHMARK(BalanceSheet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// --- Trading and profit and loss account, as on the last day ---------------------------------

// The kept totals and line counts of the six groups' accounts, one row per group. No voucher
// of this file is dated after its last day.
const char* const kBareTrading =
    "select a.GRPID, round(sum(t.Carry * 1000000000000.0 + t.Amount / 1000000.0), 2), sum(t.Lines) from accmst a"
    " inner join LedgerTotals t on t.Accid = a.accid inner join grpmst g on g.grpid = a.GRPID"
    " where a.GRPID in ('TE01', 'TE02', 'TI01', 'TE03', 'PE01', 'PI01') group by a.GRPID";

void TradingAccount(benchmark::State& state) {
  Session session;
  const bench::FiveYear& co = session.co;
  bench::BareDb& bare = session.bare;
  const QDate to = co.lastDay;
  // The rows the screen shows (its fill: the six groups' balances, the results and totals),
  // without the closing stock; the net result is the answer.
  const auto ours = [&] { return TradingNetResult(TradingAccountRows(to, {}, 0)); };
  // The net result is every line of the six groups, credits less debits.
  const auto baseline = [&] { return -bare.rows(kBareTrading, 1); };
  Compare(state, ours, baseline, 0.05);
}
BENCHMARK(TradingAccount)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// --- Statement of account: Cash Sales, the last year ---------------------------------------

// The opening (every line before the period) and the period's lines; the closing balance is
// the opening plus the period's lines, which the bare side adds up as it reads them.
const char* const kBareOpening =
    "select total(l.Damount) - total(l.Camount) from ldgr l inner join masvoucher m on m.vno = l.vno"
    " where l.Accid = ? and m.TrnDate < ?";
const char* const kBareLines =
    "select m.TrnDate, l.Particulars, m.Vtype, l.Damount, l.Camount, l.vno, l.srno from ldgr l"
    " inner join masvoucher m on m.vno = l.vno where l.Accid = ? and m.TrnDate >= ? and m.TrnDate <= ?"
    " order by m.TrnDate, m.vno, l.srno";

void StatementOfAccount(benchmark::State& state) {
  Session session;
  const bench::FiveYear& co = session.co;
  bench::BareDb& bare = session.bare;
  const QString accid = co.busyParty;
  const QDate to = co.lastDay, from = to.addYears(-1).addDays(1);
  const QByteArray accidText = accid.toUtf8(), fromText = from.toString(Qt::ISODate).toUtf8(),
                   toText = to.toString(Qt::ISODate).toUtf8();
  frmledger screen({{QStringLiteral("RepType"), QStringLiteral("CL")}});
  screen.show();
  gFromDate = from;
  gToDate = to;
  const auto ours = [&] {
    screen.ShowAccount(accid);
    QApplication::processEvents();  // the grid paints
    return static_cast<double>(screen.grid()->gridShown() ? screen.grid()->dataRowCount() : 0);
  };
  // The rows shown: the opening row and the lines that are not nil to the paisa.
  sqlite3_stmt* lines = nullptr;
  if (sqlite3_prepare_v2(bare.handle(), kBareLines, -1, &lines, nullptr) != SQLITE_OK) qFatal("%s", kBareLines);
  sqlite3_bind_text(lines, 1, accidText.constData(), -1, SQLITE_STATIC);
  sqlite3_bind_text(lines, 2, fromText.constData(), -1, SQLITE_STATIC);
  sqlite3_bind_text(lines, 3, toText.constData(), -1, SQLITE_STATIC);
  const auto baseline = [&] {
    const double opening = bare.rows(kBareOpening, 0, accid, from.toString(Qt::ISODate));
    double rows = Paise(opening) != 0 ? 1 : 0, closing = opening;
    while (sqlite3_step(lines) == SQLITE_ROW) {
      for (int c : {0, 1, 2}) benchmark::DoNotOptimize(sqlite3_column_text(lines, c));
      benchmark::DoNotOptimize(sqlite3_column_int64(lines, 5));
      benchmark::DoNotOptimize(sqlite3_column_int64(lines, 6));
      const double amount = sqlite3_column_double(lines, 3) - sqlite3_column_double(lines, 4);
      closing += amount;
      if (Paise(amount) != 0) ++rows;
    }
    sqlite3_reset(lines);
    benchmark::DoNotOptimize(closing);
    return rows;
  };
  Compare(state, ours, baseline);
  state.counters["rows"] = screen.grid()->dataRowCount();
  sqlite3_finalize(lines);
}
BENCHMARK(StatementOfAccount)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// --- Trial balance, detailed, as on the last day ---------------------------------------------

// Every account's kept total with its name and group; accounts nil to the paisa left out, in
// the order the report lists them (by name whatever its letter case). No voucher of this file
// is dated after its last day.
const char* const kBareTrial =
    "select a.accid, a.AcName, t.Carry * 1000000000000.0 + t.Amount / 1000000.0 as b, g.GrpName, g.ALIE from LedgerTotals t"
    " inner join accmst a on a.accid = t.Accid inner join grpmst g on g.grpid = a.GRPID"
    " where round(t.Carry * 1000000000000.0 + t.Amount / 1000000.0, 2) <> 0 order by a.AcName collate nocase, a.accid";

void TrialBalanceDetailed(benchmark::State& state) {
  Session session;
  const bench::FiveYear& co = session.co;
  bench::BareDb& bare = session.bare;
  frmtrial screen;
  screen.show();
  gToDate = co.lastDay;
  screen.toolEntry(QStringLiteral("OPTION"), TrialViewWord(TrialView::Detailed))->trigger();
  const auto ours = [&] {
    screen.ShowTrial();
    QApplication::processEvents();
    return static_cast<double>(screen.grid()->dataRowCount());
  };
  const auto baseline = [&] { return bare.rows(kBareTrial, -1); };
  Compare(state, ours, baseline);
  state.counters["rows"] = screen.grid()->dataRowCount();
}
BENCHMARK(TrialBalanceDetailed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
