// The pending challan book of a year on the generated company of five years with a year of
// delivery challans added: one for each credit sale of the last financial year, its lines the
// bill's own, two in three still pending (the rest taken over by their invoice, so without
// lines). The screen's detailed view of the year against the bare query giving the same lines,
// each column read in its own type, in turn in the same run ("bare_ms", and "x_bare" the
// ratio; the aim is at most 1.5). Both sides must find the same lines. The screen paints its
// rows untimed, before the next round: the figure is the screen's fill.
// The company with its challans is made once and kept beside the generated company.
// Run: ./build/bench/bench_challanbook  (ORVESSA_BENCH_SHAPE=small for a quick try)
#include <QApplication>
#include <QFileInfo>
#include <QLockFile>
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

// The book's lines of the period, bare: each pending challan's lines with its number, date and
// party and the product's name, in date and voucher order.
const char* const kBareBook =
    "select m.billno, m.trndate, a.acname, p.prodname, s.qty from masvoucher m inner join invstk s on m.vno = s.vno"
    " inner join accmst a on m.accid = a.accid inner join products p on s.prodid = p.prodid"
    " where m.trndate >= ? and m.trndate <= ? and m.vtype = 'CHALLAN' order by m.trndate, m.vno";

void PendingChallanBookYear(benchmark::State& state) {
  const QString& path = ChallanCompany();
  gDb = Dclass::open(path);  // read only: the book writes nothing until it prints
  if (!gDb) qFatal("cannot open the company with challans");
  SetMachine(QStringLiteral("BENCH"));
  gBrCond.clear();
  gBrList.clear();
  bench::BareDb bare(path);
  bench::QuietMessages quiet;
  setMessageService(&quiet);
  {
    frmPendingChBook screen;
    screen.show();
    gFromDate = LastYearStart();
    gToDate = Company().lastDay;
    const QString from = SqlDate(gFromDate), to = SqlDate(gToDate);
    const auto ours = [&] {
      screen.ShowChallans();
      return static_cast<double>(screen.grid()->dataRowCount());
    };
    const auto bareBook = [&] { return bare.rows(kBareBook, -1, from, to); };
    ours();
    bareBook();
    bench::VersusBare(state, [] { QApplication::processEvents(); }, ours, bareBook, 0.5);
    state.counters["lines"] = screen.grid()->dataRowCount();
  }
  if (!quiet.last.isEmpty()) state.SkipWithError(qPrintable(quiet.last));
  setMessageService(nullptr);
  gDb.reset();
}
BENCHMARK(PendingChallanBookYear)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
