// The trial balance and the cash book on the generated company of five years (about 2,000,000
// ledger lines): each view of the trial balance (group-wise, detailed, selective) as on the
// last day and as on a month-end two years back, and the cash book and the bank book of the
// last financial year, each shown in its screen's grid against the bare SQLite aggregate (or,
// for the books, the bare query) of the same rows on a plain connection in the same run
// ("bare_ms", and "x_bare" the ratio; the aim is at most 1.5). Both sides must find the same
// rows.
// Run: ./build/bench/bench_trialbalance  (ORVESSA_BENCH_SHAPE=small for a quick try)
#include <QApplication>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "books/frmbankbook.h"
#include "books/frmcashbook.h"
#include "books/frmtrial.h"
#include "data/globals.h"
#include "data/values.h"
#include "fiveyear.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

const bench::FiveYear& Company() {
  return bench::FiveYearCompany(bench::CompanyShape::FromEnvironment(bench::CompanyShape::FiveYear()));
}

// The balances of the lines up to a date, summed bare, one row per group, per account, or per
// account of one group; rows nil to the paisa left out, as the screen leaves them out.
const char* const kBareGroups =
    "select g.grpid, g.GrpName, sum(l.Damount - l.Camount) as b, g.ALIE"
    " from ldgr l inner join masvoucher m on m.vno = l.vno inner join accmst a on a.accid = l.Accid"
    " inner join grpmst g on g.grpid = a.GRPID where m.TrnDate <= ?"
    " group by g.grpid, g.GrpName, g.ALIE having round(b, 2) <> 0 order by g.GrpName";
const char* const kBareAccounts =
    "select a.accid, a.AcName, sum(l.Damount - l.Camount) as b, g.GrpName, g.ALIE"
    " from ldgr l inner join masvoucher m on m.vno = l.vno inner join accmst a on a.accid = l.Accid"
    " inner join grpmst g on g.grpid = a.GRPID where m.TrnDate <= ?"
    " group by a.accid, a.AcName, g.GrpName, g.ALIE having round(b, 2) <> 0 order by a.AcName";
const char* const kBareOneGroup =
    "select a.accid, a.AcName, sum(l.Damount - l.Camount) as b"
    " from ldgr l inner join masvoucher m on m.vno = l.vno inner join accmst a on a.accid = l.Accid"
    " where a.grpid = ? and m.TrnDate <= ? group by a.accid, a.AcName having round(b, 2) <> 0 order by a.AcName";

// The group the selective view shows: the customers, the group with most accounts.
const char* const kSelectiveGroup = "BA025";

void TrialBalanceShown(benchmark::State& state) {
  const bench::FiveYear& co = Company();
  gDb = Dclass::open(co.path);  // read only: nothing here writes
  if (!gDb) qFatal("cannot open the generated company");
  SetMachine(QStringLiteral("BENCH"));
  bench::BareDb bare(co.path);
  const auto view = static_cast<TrialView>(state.range(0));
  // As on the last day, or as on a month-end two years back.
  const QDate asOn = state.range(1) == 0 ? co.lastDay : QDate(co.lastDay.year() - 2, co.lastDay.month(), 1).addMonths(1).addDays(-1);
  frmtrial screen;
  screen.show();
  gToDate = asOn;
  const QString key = TrialViewWord(view);
  if (view == TrialView::Selective) {
    screen.toolEntry(QStringLiteral("OPTION"), key)->trigger();
    screen.findChild<DataCombo*>(QStringLiteral("DBList"))->setBoundText(QString::fromLatin1(kSelectiveGroup));
  } else {
    screen.toolEntry(QStringLiteral("OPTION"), key)->trigger();
  }
  const QString date = asOn.toString(Qt::ISODate);
  const auto bareRows = [&] {
    switch (view) {
      case TrialView::Group: return bare.rows(kBareGroups, -1, date);
      case TrialView::Detailed: return bare.rows(kBareAccounts, -1, date);
      case TrialView::Selective: break;
    }
    return bare.rows(kBareOneGroup, -1, kSelectiveGroup, date);
  };
  // Both sides once before timing: the grid's own connection opens, both page caches fill.
  screen.ShowTrial();
  bareRows();
  bench::VersusBare(
      state,
      [&] {
        screen.ShowTrial();
        QApplication::processEvents();  // the grid paints
        return static_cast<double>(screen.grid()->dataRowCount());
      },
      bareRows);
  state.counters["rows"] = screen.grid()->dataRowCount();
  gDb.reset();
}
BENCHMARK(TrialBalanceShown)
    ->ArgNames({"view", "earlier"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A money book's lines of a period, read bare: the other side of every voucher with a line of
// the money account, with its account's name, in date and voucher order (the bank book also
// with the cheque number, and without the "TDS (" lines, which this file has none of); and the
// opening balance.
const char* const kBareBookFrom =
    " from masvoucher m inner join ldgr l on l.vno = m.vno inner join accmst a on a.accid = l.Accid"
    " where m.TrnDate >= ? and m.TrnDate <= ? and m.vno in (select vno from ldgr where Accid = ?)"
    " and l.Accid <> ? and round(l.Damount - l.Camount, 2) <> 0 order by m.TrnDate, l.vno, a.AcName";
const char* const kBareBookOpening =
    "select sum(l.Damount - l.Camount) from ldgr l inner join masvoucher m on m.vno = l.vno"
    " where l.Accid = ? and m.TrnDate < ?";

// The book of the last financial year, the cash account's (about 4,200 lines after an opening
// of 17,000 lines) or the bank's (about 52,000 after 207,000), shown in its screen's grid.
// Before timing, both sides must give the same rows and the same receipts less payments (the
// opening counted under Receipt, or as its size under Paid).
void BookYearShown(benchmark::State& state) {
  const bench::FiveYear& co = Company();
  gDb = Dclass::open(co.path);
  if (!gDb) qFatal("cannot open the generated company");
  SetMachine(QStringLiteral("BENCH"));
  bench::BareDb bare(co.path);
  const bool bank = state.range(0) == 1;
  const QDate last = co.lastDay, first = QDate(last.month() >= 4 ? last.year() : last.year() - 1, 4, 1);
  std::unique_ptr<MoneyBookScreen> screen;
  if (bank) screen = std::make_unique<frmbankbook>();
  else screen = std::make_unique<frmcashbook>();
  screen->show();  // the screen opens on a period of its own
  gFromDate = first;
  gToDate = last;
  if (bank) static_cast<frmbankbook*>(screen.get())->chooseBank(QStringLiteral("BANK01"), QStringLiteral("Bank"));
  const QString accid = screen->account();
  const QString from = first.toString(Qt::ISODate), to = last.toString(Qt::ISODate);
  const std::string bareSql = std::string(bank ? "select m.TrnDate, a.AcName, l.Particulars, substr(l.ChqNo, 1, 10), l.Camount, "
                                                  "l.Damount, l.vno"
                                                : "select m.TrnDate, a.AcName, l.Particulars, l.Camount, l.Damount, l.vno") +
                              kBareBookFrom;
  const char* const bareLines = bareSql.c_str();
  const auto bareBook = [&] {
    // The opening row counts as one row of the book.
    return bare.rows(bareLines, -1, from, to, accid, accid) + (bare.rows(kBareBookOpening, 0, accid, from) != 0 ? 1 : 0);
  };
  bench::PaintClock paint;
  const auto ours = [&] {
    screen->readOpening();
    screen->ShowBook();
    paint.paint();
    return static_cast<double>(screen->grid()->dataRowCount());
  };
  const BookColumns c = BookColumnsOf(bank ? BookKind::Bank : BookKind::Cash);
  double shownNet = 0;
  if (const double shown = ours(), listed = bareBook(); shown != listed)
    state.SkipWithError(("the book's rows differ: " + std::to_string(shown) + " against bare " + std::to_string(listed)).c_str());
  for (int r = 1; r <= screen->grid()->dataRowCount(); ++r)
    shownNet += Val(screen->grid()->TextMatrix(r, c.receipt)) - Val(screen->grid()->TextMatrix(r, c.paid));
  const int receipt = bank ? 4 : 3;
  const double bareNet = bare.rows(kBareBookOpening, 0, accid, from) + bare.rows(bareLines, receipt, from, to, accid, accid) -
                         bare.rows(bareLines, receipt + 1, from, to, accid, accid);
  if (std::abs(shownNet - bareNet) > 0.01)
    state.SkipWithError(("the book's receipts less payments differ: " + std::to_string(shownNet) + " against bare " +
                         std::to_string(bareNet))
                            .c_str());
  paint.reset();
  paint.count(state, bench::VersusBare(state, ours, bareBook));
  state.counters["lines"] = screen->grid()->dataRowCount();
  screen.reset();
  gDb.reset();
}
BENCHMARK(BookYearShown)->ArgNames({"bank"})->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
