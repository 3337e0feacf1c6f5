// The pending challan book of a year on the generated company of five years with a year of
// delivery challans added: one for each credit sale of the last financial year, its lines the
// bill's own, two in three still pending (the rest taken over by their invoice, so without
// lines). Each view of the screen (the detailed lines, the summary of all challans, that of
// the pending ones), of the year and of its last month, against the bare query giving the same
// rows, each column read in its own type, in turn in the same run ("bare_ms", and "x_bare" the
// ratio; the aim is within 2 times, no more above bare than a few milliseconds of window
// layout and paint).
// Both sides must find the same lines. The figure is the screen's fill, layout and paint.
// The company with its challans is made once and kept beside the generated company.
// Run: ./build/bench/bench_challanbook  (ORVESSA_BENCH_SHAPE=small for a quick try)
#include <QApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "data/values.h"
#include "fiveyear.h"
#include "orders/frmpendingchbook.h"
#include "ui/reportview.h"

namespace {

const bench::FiveYear& Company() { return bench::FiveYearCompany(); }

QDate LastYearStart() {
  const QDate last = Company().lastDay;
  return {last.month() >= 4 ? last.year() : last.year() - 1, 4, 1};
}

// The challans: numbered after every voucher number the file uses, each with the bill row a
// challan keeps and, while pending, the stock lines of its sale.
const char* const kAddChallans = R"SQL(
create temp table dc as
  select p.vno as sale, m.TrnDate as date, m.Accid as accid, row_number() over (order by p.vno) as k
  from salepur p inner join masvoucher m on m.vno = p.vno
  where m.Vtype = 'SALE' and m.Accid <> 'CSALES' and m.TrnDate >= '{FROM}';
create temp table base as
  select max(v) + 1000 as vno from (select max(vno) as v from masvoucher union all select max(vno) from ldgr
                                    union all select max(vno) from invstk);
insert into masvoucher (vno, Vtype, BillNo, TrnDate, DueDate, Accid, EntryDate, Brid, partname, trnno, delmod)
  select base.vno + k, 'CHALLAN', printf('DC%06d', k), date, date, accid, date || ' 11:00:00', ' ', 'BENCH', 1, 0
  from dc, base;
insert into salepur (vno, Accid, billno, TrnDate) select base.vno + k, accid, printf('DC%06d', k), date from dc, base;
insert into invstk (vno, srno, prodid, qty, rate, disc, trndate, IssRec, netrate, packid, ProdDesc, qty_2, rateper,
                    VnoCh, VnoOrd, TaxCode)
  select base.vno + d.k, s.srno, s.prodid, s.qty, s.rate, 0, s.trndate, 'I', s.rate, '', '', 0, 0, 0, 0, s.TaxCode
  from dc d inner join invstk s on s.vno = d.sale, base
  where d.k % 3 <> 0 order by d.k, s.srno;
)SQL";

// The generated company with its challans, made on first use.
const QString& ChallanCompany() {
  static const QString path = [] {
    const QFileInfo source(Company().path);
    const QString target = source.absolutePath() + QStringLiteral("/challans-") + source.fileName();
    QLockFile lock(target + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    lock.lock();
    if (!QFile::exists(target)) {
      const QString part = target + QStringLiteral(".part");
      QFile::remove(part);
      if (!QFile::copy(Company().path, part)) qFatal("cannot copy the generated company");
      QFile(part).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
      {
        bench::BareDb db(part);
        const QString script = QString::fromLatin1(kAddChallans).replace(QStringLiteral("{FROM}"), SqlDate(LastYearStart()));
        db.exec(("begin;" + script + "commit;").toUtf8().constData());
      }
      if (!QFile::rename(part, target)) qFatal("cannot place %s", qPrintable(target));
    }
    return target;
  }();
  return path;
}

// The book of the period, bare: each pending challan's lines with its number, date and party
// and the product's name (the detailed view); each challan once (the summary of all challans);
// each pending challan once (the summary of pending ones); in date and voucher order.
const char* const kBareBooks[] = {
    "select m.billno, m.trndate, a.acname, p.prodname, s.qty from masvoucher m inner join invstk s on m.vno = s.vno"
    " inner join accmst a on m.accid = a.accid inner join products p on s.prodid = p.prodid"
    " where m.trndate >= ? and m.trndate <= ? and m.vtype = 'CHALLAN' order by m.trndate, m.vno",
    "select m.billno, m.trndate, a.acname from masvoucher m inner join accmst a on m.accid = a.accid"
    " where m.trndate >= ? and m.trndate <= ? and m.vtype = 'CHALLAN'"
    " group by m.vno, m.billno, m.trndate, a.acname order by m.trndate, m.vno",
    "select m.billno, m.trndate, a.acname from masvoucher m inner join invstk s on m.vno = s.vno"
    " inner join accmst a on m.accid = a.accid inner join products p on s.prodid = p.prodid"
    " where m.trndate >= ? and m.trndate <= ? and m.vtype = 'CHALLAN'"
    " group by m.vno, m.billno, m.trndate, a.acname order by m.trndate, m.vno",
};

// The book in one of its views (0 detailed, 1 all challans, 2 pending challans) of the last
// financial year, or (`month`) of its last month: a report of a few thousand lines.
void PendingChallanBook(benchmark::State& state) {
  const QString& path = ChallanCompany();
  gDb = Dclass::open(path);  // read only: the book writes nothing until it prints
  if (!gDb) qFatal("cannot open the company with challans");
  SetMachine(QStringLiteral("BENCH"));
  gBrCond.clear();
  gBrList.clear();
  bench::BareDb bare(path);
  bench::QuietMessages quiet;
  setMessageService(&quiet);
  const auto view = static_cast<int>(state.range(0));
  const bool month = state.range(1) != 0;
  {
    frmPendingChBook screen;
    screen.show();
    gToDate = Company().lastDay;
    gFromDate = month ? gToDate.addMonths(-1).addDays(1) : LastYearStart();
    screen.findChild<QRadioButton*>(QStringLiteral("OptCh(%1)").arg(view))->click();
    const QString from = SqlDate(gFromDate), to = SqlDate(gToDate);
    bench::PaintClock paint;
    const auto ours = [&] {
      screen.ShowChallans();
      paint.paint();  // the grid paints
      return static_cast<double>(screen.grid()->dataRowCount());
    };
    const auto bareBook = [&] { return bare.rows(kBareBooks[view], -1, from, to); };
    ours();
    bareBook();
    paint.reset();
    paint.count(state, bench::VersusBare(state, ours, bareBook, 0.5));
    state.counters["lines"] = screen.grid()->dataRowCount();
  }
  if (!quiet.last.isEmpty()) state.SkipWithError(qPrintable(quiet.last));
  setMessageService(nullptr);
  gDb.reset();
}
BENCHMARK(PendingChallanBook)
    ->ArgNames({"view", "month"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
