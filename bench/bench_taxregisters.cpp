// The tax and invoice registers on the generated company of five years (about 1,900,000 ledger
// lines, 365,000 sales bills, 500,000 stock lines), each screen's own fill against the smallest
// set of bare SQLite queries giving the same figures on the same file, in turn in the same run
// ("bare_ms", and "x_bare" the ratio; the aim is at most 1.5):
// - the sales tax register as it opens: the tax rows of the sales bills and credit notes brought
//   up to date, then the summary of the last ten days, against the grouped query of the same
//   sums; once with nothing saved since the last opening, once after a day's bills were saved
//   again by another workstation ("lock_ms": how long the opening held the file's write lock);
//   and the summary of a whole year;
// - the VAT book as its screen is activated: the party and type lists, the pairs of columns and
//   the bills of the last ten days, against the same four queries;
// - the VAT book shown again for the last month, against the pairs and bills queries;
// - the sales invoice register of a year, with its totals, against its query and the totals
//   worked out while reading it, each column read in its own type; and the peak memory of
//   each side ("peak_x_bare"), the bare one keeping the lines it read;
// - the same register of the last 5 and 20 days and of the last month, shown and painted (the
//   aim: at most 2 times, and a time that grows with the lines: "us_per_line" beside "lines").
// Each pair must agree on its figures, so that a fast wrong answer cannot pass. The screens
// paint their rows untimed, before the next round: the figure is the screen's fill (the
// register of days is timed with its paint).
// Run: ./build/bench/bench_taxregisters  (ORVESSA_BENCH_SHAPE=small for a quick try)
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "benchsupport.h"
#include "data/values.h"
#include "fiveyear.h"
#include "registers/core/invoiceregister.h"
#include "registers/core/salestaxregister.h"
#include "registers/frminvsalereg.h"
#include "registers/frmsaletax.h"
#include "registers/frmvatbook.h"
#include "shell/core/upgrade.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

const bench::FiveYear& Company() { return bench::FiveYearCompany(); }

// The company opened as the program opens it: the file's schema brought up to date first
// (what an older file is given once, "upgrade_ms"). The sales tax register writes: it works on
// a copy of its own, made once for the program.
struct WritableCopy {
  QTemporaryDir dir;
  QString path;
  double upgradeMs = 0;
  WritableCopy() : path(Company().copyTo(dir.path())) {
    gDb = Dclass::open(path);
    if (!gDb) qFatal("cannot open the copy of the generated company");
    QElapsedTimer took;
    took.start();
    if (!UpgradeSchema()) qFatal("the schema upgrade failed");
    upgradeMs = static_cast<double>(took.elapsed());
    gDb.reset();
  }
};
const WritableCopy& Writable() {
  static const WritableCopy copy;
  return copy;
}

// The program's connection for one benchmark run: the writable copy, or the generated file
// itself for a screen that only reads.
struct Opened {
  QString path;
  explicit Opened(bool writes) : path(writes ? Writable().path : Company().path) {
    gDb = Dclass::open(path);
    if (!gDb) qFatal("cannot open the generated company");
    SetMachine(QStringLiteral("BENCH"));
  }
  ~Opened() { gDb.reset(); }
};

// A screen that only reads, on the generated company, beside a bare connection to it; the
// screen's messages are answered quietly, and one shown fails the benchmark (check).
template <class Screen>
struct ReadingScreen {
  Opened co{false};
  bench::BareDb bare{co.path};
  bench::QuietMessages quiet;
  bool quietSet = (setMessageService(&quiet), true);
  Screen screen;
  explicit ReadingScreen(const QString& word) : screen(word) { screen.show(); }
  ~ReadingScreen() { setMessageService(nullptr); }
  ReadingScreen(const ReadingScreen&) = delete;
  ReadingScreen& operator=(const ReadingScreen&) = delete;
  void check(benchmark::State& state) const {
    if (!quiet.last.isEmpty()) state.SkipWithError(qPrintable(quiet.last));
  }
};

void LastTenDays() {
  gToDate = Company().lastDay;
  gFromDate = gToDate.addDays(-10);
}

void LastYear() {
  gToDate = Company().lastDay;
  gFromDate = QDate(gToDate.month() >= 4 ? gToDate.year() : gToDate.year() - 1, 4, 1);
}

// ---- sales tax register

// The summary's sums, bare: each sales account's sales less its credit notes of the period.
const char* const kBareTaxSummary =
    "select a.acname, sum(case when substr(m.vtype, 1, 6) = 'CREDIT' then -p.salesamt else p.salesamt end),"
    " sum(case when substr(m.vtype, 1, 6) = 'CREDIT' then -p.salestax else p.salestax end)"
    " from masvoucher m inner join salepur p on p.vno = m.vno inner join accmst a on a.accid = p.salesid"
    " where (substr(m.vtype, 1, 4) = 'SALE' or substr(m.vtype, 1, 6) = 'CREDIT') and m.trndate >= ? and m.trndate <= ?"
    " group by p.salesid, a.acname";

// The summary's totals under its grid.
double SummaryTotal(const frmSaleTax& screen) { return screen.grid()->ColumnTotal(2) + screen.grid()->ColumnTotal(3); }

double BareSummaryTotal(bench::BareDb& bare) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(bare.handle(), kBareTaxSummary, -1, &stmt, nullptr);
  const QByteArray from = SqlDate(gFromDate).toUtf8(), to = SqlDate(gToDate).toUtf8();
  sqlite3_bind_text(stmt, 1, from.constData(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 2, to.constData(), -1, SQLITE_TRANSIENT);
  double total = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
    total += sqlite3_column_double(stmt, 1) + sqlite3_column_double(stmt, 2);
  }
  sqlite3_finalize(stmt);
  return total;
}

// `savedDays` > 0: before each opening (untimed) another workstation saves a day's sales bills
// again, so the opening has their tax rows to bring up to date.
void SalesTaxOpening(benchmark::State& state, int savedDays) {
  Opened co(true);
  bench::BareDb bare(co.path);
  bench::QuietMessages quiet;
  setMessageService(&quiet);
  frmSaleTax screen;
  LastTenDays();
  screen.show();
  BareSummaryTotal(bare);
  int day = 0;
  double lockSeconds = 0;
  bench::VersusBare(
      state,
      [&] {
        QApplication::processEvents();  // the grid paints the last round's rows, untimed
        if (savedDays == 0) return;
        const QDate saved = Company().lastDay.addDays(-(day++ % 300));
        gDb->exsql(QStringLiteral("update salepur set salesamt = salesamt where vno in"
                                  " (select vno from masvoucher where vtype = 'SALE' and trndate = ?)"),
                   {saved});
      },
      [&] {
        QElapsedTimer lock;
        lock.start();
        if (!RebuildSalesTaxRows()) state.SkipWithError("the tax rows rolled back");
        lockSeconds += static_cast<double>(lock.nsecsElapsed()) / 1e9;
        screen.ShowSummary();
        return SummaryTotal(screen);
      },
      [&] { return BareSummaryTotal(bare); }, 0.02);
  if (state.iterations() > 0) state.counters["lock_ms"] = lockSeconds / static_cast<double>(state.iterations()) * 1e3;
  state.counters["upgrade_ms"] = Writable().upgradeMs;
  state.counters["accounts"] = screen.grid()->dataRowCount();
  if (!quiet.last.isEmpty()) state.SkipWithError(qPrintable(quiet.last));
  setMessageService(nullptr);
}
BENCHMARK_CAPTURE(SalesTaxOpening, nothing_saved, 0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(SalesTaxOpening, a_day_saved, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void SalesTaxSummaryYear(benchmark::State& state) {
  Opened co(true);
  bench::BareDb bare(co.path);
  bench::QuietMessages quiet;
  setMessageService(&quiet);
  frmSaleTax screen;
  screen.show();
  LastYear();
  screen.ShowSummary();
  BareSummaryTotal(bare);
  bench::VersusBare(
      state, [] { QApplication::processEvents(); },
      [&] {
        screen.ShowSummary();
        return SummaryTotal(screen);
      },
      [&] { return BareSummaryTotal(bare); }, 0.02);
  if (!quiet.last.isEmpty()) state.SkipWithError(qPrintable(quiet.last));
  setMessageService(nullptr);
}
BENCHMARK(SalesTaxSummaryYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- VAT book

// The screen's four queries, bare: the customers with a line of a voucher that exists, the
// sales accounts of the VAT class, the pairs (accounts of the class with sales in the period)
// and the bills of the period with their pairs.
const char* const kBareParties =
    "select accid, acname from accmst where grpid = 'BA025' and exists (select 1 from ldgr l inner join masvoucher m"
    " on m.vno = l.vno where l.accid = accmst.accid) order by acname";
const char* const kBareTypes =
    "select accid, acname from accmst where grpid = 'TI01' and (stcd = 'VAT' or stcd = 'VAT001') order by acname";
const char* const kBarePairs =
    "select distinct a.accid, a.acname, ifnull(a.st, 0) from masvoucher m inner join salepur p on p.vno = m.vno"
    " inner join accmst a on a.accid = p.salesid where (a.stcd = 'VAT' or a.stcd = 'VAT001')"
    " and m.trndate >= ? and m.trndate <= ? and substr(m.vtype, 1, 4) = 'SALE' order by 3, 2, 1";
const char* const kBareBook =
    "select p.billno, m.trndate, c.acname, p.billamt, case when p.salesid = 'SAL002' then p.salesamt else 0.0 end,"
    " case when p.salesid = 'SAL002' then p.salestax else 0.0 end,"
    " case when p.salesid = 'SAL001' then p.salesamt else 0.0 end,"
    " case when p.salesid = 'SAL001' then p.salestax else 0.0 end, m.vno"
    " from masvoucher m inner join salepur p on p.vno = m.vno left join accmst c on c.accid = p.accid"
    " inner join accmst a on a.accid = p.salesid where (a.stcd = 'VAT' or a.stcd = 'VAT001')"
    " and m.trndate >= ? and m.trndate <= ? and substr(m.vtype, 1, 4) = 'SALE' order by m.trndate, p.billno, m.vno";

void VatBookActivation(benchmark::State& state) {
  ReadingScreen<frmVatBook> run(QStringLiteral("VAT"));  // the book writes nothing until it prints
  frmVatBook& screen = run.screen;
  bench::BareDb& bare = run.bare;
  LastTenDays();
  const auto* parties = screen.findChild<DataCombo*>(QStringLiteral("dbParty"));
  const QString from = SqlDate(gFromDate), to = SqlDate(gToDate);
  auto bareBook = [&] {
    return bare.rows(kBareParties, -1) + bare.rows(kBareTypes, -1) + bare.rows(kBarePairs, -1, from, to) +
           bare.rows(kBareBook, -1, from, to);
  };
  bareBook();
  bench::VersusBare(
      state, [] { QApplication::processEvents(); },
      [&] {
        screen.reopen({{QStringLiteral("Tp"), QStringLiteral("VAT")}});
        const auto* types = screen.findChild<DataCombo*>(QStringLiteral("dbType"));
        return static_cast<double>(parties->count() + types->count() + 2 + screen.grid()->dataRowCount());
      },
      bareBook, 0.005);
  state.counters["parties"] = parties->count();
  state.counters["bills"] = screen.grid()->dataRowCount();
  run.check(state);
}
BENCHMARK(VatBookActivation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The book shown again for the last month (what a new period or a kind chosen does): the pairs
// of columns and the bills with their figures, against the same two queries bare.
void VatBookMonth(benchmark::State& state) {
  ReadingScreen<frmVatBook> run(QStringLiteral("VAT"));
  frmVatBook& screen = run.screen;
  bench::BareDb& bare = run.bare;
  gToDate = Company().lastDay;
  gFromDate = QDate(gToDate.year(), gToDate.month(), 1);
  const QString from = SqlDate(gFromDate), to = SqlDate(gToDate);
  auto bareBook = [&] { return bare.rows(kBarePairs, -1, from, to) + bare.rows(kBareBook, -1, from, to); };
  screen.ShowVatBook();
  bareBook();
  bench::VersusBare(
      state, [] { QApplication::processEvents(); },
      [&] {
        screen.ShowVatBook();
        return static_cast<double>((screen.grid()->COLS() - 6) / 2 + screen.grid()->dataRowCount());
      },
      bareBook, 0.005);
  state.counters["bills"] = screen.grid()->dataRowCount();
  run.check(state);
}
BENCHMARK(VatBookMonth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- invoice register

// The register's lines, bare, with its totals worked out as they are read: a bill's amount and
// tax once, at its first line, every line's quantity.
const char* const kBareRegister =
    "select m.trndate, p.billno, p.billamt, p.salestax, a.acname, pr.prodname, s.qty,"
    " s.rate * (1 - 0.01 * s.disc), s.rate * (1 - 0.01 * s.disc) * s.qty, p.billamt - p.salesamt - p.salestax, p.vno"
    " from salepur p inner join invstk s on p.vno = s.vno inner join accmst a on a.accid = p.accid"
    " inner join masvoucher m on m.vno = p.vno inner join products pr on pr.prodid = s.prodid"
    " where m.trndate >= ? and m.trndate <= ? and m.vtype = 'SALE'"
    " order by m.trndate, p.billno, a.acname, p.vno, s.srno, s.rowid";

// One line of the register as a program keeps it: each column in its own type.
struct BareRegisterLine {
  std::string date, billNo;
  double billAmount = 0, tax = 0;
  std::string party, product;
  double qty = 0, netRate = 0, amount = 0, otherCharges = 0;
  long long vno = 0;
};

std::string BareText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Steps the register's query of the period, each column read in its own type, and hands each
// line to `keep`; returns the totals' sum.
template <class Keep>
double BareRegister(sqlite3* db, Keep&& keep) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, kBareRegister, -1, &stmt, nullptr);
  const QByteArray from = SqlDate(gFromDate).toUtf8(), to = SqlDate(gToDate).toUtf8();
  sqlite3_bind_text(stmt, 1, from.constData(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(stmt, 2, to.constData(), -1, SQLITE_TRANSIENT);
  double bills = 0, tax = 0, qty = 0;
  long long lastVno = -1;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    keep(stmt);
    const long long vno = sqlite3_column_int64(stmt, 10);
    if (vno != lastVno) {
      bills += sqlite3_column_double(stmt, 2);
      tax += sqlite3_column_double(stmt, 3);
      lastVno = vno;
    }
    qty += sqlite3_column_double(stmt, 6);
  }
  sqlite3_finalize(stmt);
  return std::round(bills * 100) / 100 + std::round(tax * 100) / 100 + std::round(qty * 100) / 100;
}

// Reads every value of the line in its own type without keeping it.
void ReadRegisterLine(sqlite3_stmt* stmt) {
  for (int c : {0, 1, 4, 5}) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
  for (int c : {2, 3, 6, 7, 8, 9}) benchmark::DoNotOptimize(sqlite3_column_double(stmt, c));
  benchmark::DoNotOptimize(sqlite3_column_int64(stmt, 10));
}

double BareRegisterTotal(bench::BareDb& bare) { return BareRegister(bare.handle(), ReadRegisterLine); }

void InvoiceRegisterYear(benchmark::State& state) {
  double lines = 0;
  {
    ReadingScreen<frmInvSaleReg> run(QStringLiteral("SALE"));  // the register writes nothing until it prints
    frmInvSaleReg& screen = run.screen;
    bench::BareDb& bare = run.bare;
    LastYear();
    screen.Rs_Gen();
    BareRegisterTotal(bare);
    bench::VersusBare(
        state, [] { QApplication::processEvents(); },
        [&] {
          screen.Rs_Gen();
          const RegisterTotals totals = screen.totals();
          return totals.billAmount + totals.tax + totals.qty;
        },
        [&] { return BareRegisterTotal(bare); }, 0.01);
    lines = screen.grid()->dataRowCount();
    run.check(state);
  }
  state.counters["lines"] = lines;
  bench::PeakCounters(state, "register", "register_bare", Company().path);
}
BENCHMARK(InvoiceRegisterYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The register of the last few days (5, 20) and of the last month, shown and painted, against
// the same bare reading: a report of a few thousand lines, where a grid's fixed costs and any
// cost paid per line show. Its time must grow with its lines: 20 days never take longer than a
// month.
void InvoiceRegisterDays(benchmark::State& state) {
  double lines = 0;
  {
    ReadingScreen<frmInvSaleReg> run(QStringLiteral("SALE"));
    frmInvSaleReg& screen = run.screen;
    bench::BareDb& bare = run.bare;
    gToDate = Company().lastDay;
    gFromDate = state.range(0) > 0 ? gToDate.addDays(1 - state.range(0)) : gToDate.addMonths(-1).addDays(1);
    screen.Rs_Gen();
    BareRegisterTotal(bare);
    bench::PaintClock paint;
    const bench::Timings took = bench::VersusBare(
        state,
        [&] {
          screen.Rs_Gen();
          paint.paint();  // the grid paints
          const RegisterTotals totals = screen.totals();
          return totals.billAmount + totals.tax + totals.qty;
        },
        [&] { return BareRegisterTotal(bare); }, 0.01);
    lines = screen.grid()->dataRowCount();
    if (lines > 0 && state.iterations() > 0)
      state.counters["us_per_line"] = took.ours / static_cast<double>(state.iterations()) / lines * 1e6;
    paint.count(state, took);
    run.check(state);
  }
  state.counters["lines"] = lines;
}
BENCHMARK(InvoiceRegisterDays)
    ->ArgName("days")  // 0: the last month
    ->Arg(5)
    ->Arg(20)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

// Peak memory of the register of a year: the screen opened (on its ten days) before, the year
// shown and painted as the work; bare, the same lines read and kept, each in its own type.
const bench::PeakSideOf registerPeak("register", [](const QString& path) -> std::function<void()> {
  gDb = Dclass::open(path);
  SetMachine(QStringLiteral("BENCH"));
  LastTenDays();
  auto screen = std::make_shared<frmInvSaleReg>(QStringLiteral("SALE"));
  screen->show();
  QApplication::processEvents();
  return [screen] {
    LastYear();
    screen->Rs_Gen();
    QApplication::processEvents();
    benchmark::DoNotOptimize(screen->totals().qty);
  };
});
const bench::PeakSideOf registerBarePeak("register_bare", [](const QString& path) -> std::function<void()> {
  auto bare = std::make_shared<bench::BareDb>(path);
  return [bare] {
    LastYear();
    std::vector<BareRegisterLine> lines;
    const double totals = BareRegister(bare->handle(), [&lines](sqlite3_stmt* stmt) {
      lines.push_back({BareText(stmt, 0), BareText(stmt, 1), sqlite3_column_double(stmt, 2),
                       sqlite3_column_double(stmt, 3), BareText(stmt, 4), BareText(stmt, 5),
                       sqlite3_column_double(stmt, 6), sqlite3_column_double(stmt, 7),
                       sqlite3_column_double(stmt, 8), sqlite3_column_double(stmt, 9), sqlite3_column_int64(stmt, 10)});
    });
    benchmark::DoNotOptimize(totals);
    benchmark::DoNotOptimize(lines.data());
  };
});

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
