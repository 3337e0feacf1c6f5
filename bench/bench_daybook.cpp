// A month of the day book on the generated company of five years (about 2,000,000 ledger
// lines, 500,000 stock lines, 10,000 parties, 5,000 products): the day book screen listing the
// last month in its grid, laid out, totalled and painted, against the bare query of the same
// rows on a plain SQLite connection in the same run ("bare_ms", and "x_bare" the ratio; the
// aim is at most 1.5). The two must find the same number of lines.
// Run: ./build/bench/bench_daybook  (ORVESSA_BENCH_SHAPE=small for a quick try)
#include <QApplication>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "books/frmdbk.h"
#include "fiveyear.h"
#include "ui/reportview.h"

namespace {

const bench::FiveYear& Company() { return bench::FiveYearCompany(bench::CompanyShape::FromEnvironment(bench::CompanyShape::FiveYear())); }

// The day book's lines of a period, read bare: every column the screen shows or hides.
const char* const kBareDayBook =
    "select m.TrnDate, a.AcName, l.Particulars, l.Accid, l.Damount, l.Camount, l.vno, m.Vtype"
    " from accmst a inner join ldgr l on a.accid = l.Accid inner join masvoucher m on m.vno = l.vno"
    " where m.TrnDate >= ? and m.TrnDate <= ? and round(l.Damount - l.Camount, 2) <> 0"
    " order by m.TrnDate, l.vno, a.AcName";

void DayBookMonthShown(benchmark::State& state) {
  const bench::FiveYear& co = Company();
  gDb = Dclass::open(co.path);  // read only: nothing here writes
  if (!gDb) qFatal("cannot open the generated company");
  SetMachine(QStringLiteral("BENCH"));
  bench::BareDb bare(co.path);
  const QDate last = co.lastDay, first(last.year(), last.month(), 1);
  frmdbk screen;
  screen.show();
  gFromDate = first;
  gToDate = last;
  // Both sides once before timing: the grid's own connection opens, both page caches fill.
  screen.ShowDayBook();
  bare.rows(kBareDayBook, -1, first.toString(Qt::ISODate), last.toString(Qt::ISODate));
  bench::VersusBare(
      state,
      [&] {
        screen.ShowDayBook();
        QApplication::processEvents();  // the grid paints
        return static_cast<double>(screen.grid()->dataRowCount());
      },
      [&] {
        return bare.rows(kBareDayBook, -1, first.toString(Qt::ISODate), last.toString(Qt::ISODate));
      });
  state.counters["lines"] = screen.grid()->dataRowCount();
  gDb.reset();
}
BENCHMARK(DayBookMonthShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
