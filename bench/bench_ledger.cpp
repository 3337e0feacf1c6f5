// The statement of account on the generated company of five years (about 2,000,000 ledger
// lines, 10,000 parties): one account's ledger of the last year shown in the screen's grid (a
// customer of long standing, and Cash Sales, the account with the most lines), with its
// opening, running balance and closing label, against the bare queries of the same figures;
// and the print-all fill of every customer's statement (a month and a year) written into the
// report rows in one transaction, against the bare queries that read the same rows. Each
// reports "bare_ms" and "x_bare", the ratio; both sides must find the same number of rows.
// Run: ./build/bench/bench_ledger  (ORVESSA_BENCH_SHAPE=small for a quick try)
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "books/core/ledgerprint.h"
#include "books/frmledger.h"
#include "fiveyear.h"
#include "ui/core/reportrows.h"
#include "ui/reportview.h"

namespace {

const bench::FiveYear& Company() {
  return bench::FiveYearCompany(bench::CompanyShape::FromEnvironment(bench::CompanyShape::FiveYear()));
}

// One account's statement, bare: its opening, its lines of the period that are not nil, its
// closing balance.
const char* const kBareBalanceBefore =
    "select total(l.Damount) - total(l.Camount) from ldgr l inner join masvoucher m on m.vno = l.vno"
    " where l.Accid = ? and m.TrnDate < ?";
const char* const kBareBalanceUpto =
    "select total(l.Damount) - total(l.Camount) from ldgr l inner join masvoucher m on m.vno = l.vno"
    " where l.Accid = ? and m.TrnDate <= ?";
const char* const kBareLines =
    "select m.TrnDate, l.Particulars, m.Vtype, l.Damount, l.Camount, l.vno from ldgr l"
    " inner join masvoucher m on m.vno = l.vno where l.Accid = ? and m.TrnDate >= ? and m.TrnDate <= ?"
    " and round(l.Damount - l.Camount, 2) <> 0 order by m.TrnDate, l.vno, l.srno";

void LedgerYearShown(benchmark::State& state) {
  const bench::FiveYear& co = Company();
  gDb = Dclass::open(co.path);  // read only: nothing here writes
  if (!gDb) qFatal("cannot open the generated company");
  SetMachine(QStringLiteral("BENCH"));
  bench::BareDb bare(co.path);
  const QString accid = state.range(0) == 0 ? co.fewOpenParty : co.busyParty;
  const QDate to = co.lastDay, from = to.addYears(-1).addDays(1);
  const QString fromText = from.toString(Qt::ISODate), toText = to.toString(Qt::ISODate);
  frmledger screen({{QStringLiteral("RepType"), QStringLiteral("CL")}});
  screen.show();
  gFromDate = from;
  gToDate = to;
  auto ours = [&] {
    screen.ShowAccount(accid);
    QApplication::processEvents();  // the grid paints
    return static_cast<double>(screen.grid()->gridShown() ? screen.grid()->dataRowCount() : 0);
  };
  auto baseline = [&] {
    const double opening = bare.rows(kBareBalanceBefore, 0, accid, fromText);
    benchmark::DoNotOptimize(bare.rows(kBareBalanceUpto, 0, accid, toText));
    return bare.rows(kBareLines, -1, accid, fromText, toText) + (std::abs(opening) >= 0.005 ? 1 : 0);
  };
  ours();  // both sides once before timing: the grid's own connection opens, both caches fill
  baseline();
  bench::VersusBare(state, ours, baseline);
  state.counters["rows"] = screen.grid()->dataRowCount();
  gDb.reset();
}
BENCHMARK(LedgerYearShown)->Arg(0)->Arg(1)->ArgNames({"busy"})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Every customer's statement of the period, bare: the customers with any line, their
// openings, their lines of the period, and how many of them have lines in it (the others get
// one row each).
const char* const kBareCustomers =
    "select a.accid, a.AcName, a.adr1, a.adr2, a.adr3 from accmst a where a.grpid = 'BA025'"
    " and exists (select 1 from ldgr where ldgr.Accid = a.accid) and a.grpid in (select grpid from grpmst)"
    " order by a.AcName";
const char* const kBareOpenings =
    "select l.Accid, total(l.Damount) - total(l.Camount) from ldgr l inner join masvoucher m on m.vno = l.vno"
    " inner join accmst a on a.accid = l.Accid where a.grpid = 'BA025' and m.TrnDate < ? group by l.Accid";
const char* const kBareCustomerLines =
    "select l.Accid, m.TrnDate, l.Particulars, l.Damount, l.Camount, l.vno from ldgr l"
    " inner join masvoucher m on m.vno = l.vno inner join accmst a on a.accid = l.Accid"
    " where a.grpid = 'BA025' and m.TrnDate >= ? and m.TrnDate <= ?"
    " order by a.AcName, l.Accid, m.TrnDate, l.vno, l.srno";
const char* const kBareCustomersWithLines =
    "select count(distinct l.Accid) from ldgr l inner join masvoucher m on m.vno = l.vno"
    " inner join accmst a on a.accid = l.Accid where a.grpid = 'BA025' and m.TrnDate >= ? and m.TrnDate <= ?";

void PrintAllCustomersFill(benchmark::State& state) {
  const bench::FiveYear& co = Company();
  QTemporaryDir folder;
  const QString path = co.copyTo(folder.path());  // the fill writes report rows
  gDb = Dclass::open(path);
  if (!gDb) qFatal("cannot open the copy of the generated company");
  SetMachine(QStringLiteral("BENCH"));
  bench::QuietMessages quiet;
  setMessageService(&quiet);
  bench::BareDb bare(path);
  const QDate to = co.lastDay, from = state.range(0) == 0 ? QDate(to.year(), to.month(), 1) : to.addYears(-1).addDays(1);
  const QString fromText = from.toString(Qt::ISODate), toText = to.toString(Qt::ISODate);
  const LedgerKindRules customers = LedgerKindFor(QStringLiteral("CL"));
  auto ours = [&] {
    if (!FillInOneTransaction([&] { FillAllStatements(customers, from, to, {}, false); }))
      state.SkipWithError(("the fill rolled back: " + quiet.last.toStdString()).c_str());
    return gDb->scalar(QStringLiteral("select count(*) from TempRc where partname = 'BENCH' and amount = 1")).toDouble();
  };
  auto baseline = [&] {
    const double accounts = bare.rows(kBareCustomers, -1);
    bare.rows(kBareOpenings, -1, fromText);
    const double lines = bare.rows(kBareCustomerLines, -1, fromText, toText);
    return lines + accounts - bare.rows(kBareCustomersWithLines, 0, fromText, toText);
  };
  ours();
  baseline();
  bench::VersusBare(state, ours, baseline);
  state.counters["rows"] = gDb->scalar(QStringLiteral("select count(*) from TempRc where partname = 'BENCH'")).toDouble();
  setMessageService(nullptr);
  gDb.reset();
}
BENCHMARK(PrintAllCustomersFill)->Arg(0)->Arg(1)->ArgNames({"year"})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
