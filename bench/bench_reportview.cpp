// A day-book-like report of 50,000 ledger lines: the time from query to a shown report grid
// against the bare query through the data-access object. The grid should add little to the
// query (aim: under 300 ms in all, at most three times the bare query).
#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"

namespace {
constexpr int kLines = 50000;

const QString kDayBook = QStringLiteral(
    "select fmt(masvoucher.trndate,'dd/mm/yyyy') as [Date], masvoucher.vtype as Type, "
    "masvoucher.billno as [Bill No], accmst.acname as Account, fmt(ldgr.damount,'#0.00') as Debit, "
    "fmt(ldgr.camount,'#0.00') as Credit, ldgr.particulars as Narration, masvoucher.vno "
    "from (masvoucher inner join ldgr on masvoucher.vno = ldgr.vno) "
    "inner join accmst on ldgr.accid = accmst.accid where ") +
    DateRange(QDate(2023, 4, 1), QDate(2024, 3, 31), QStringLiteral("masvoucher.trndate")) +
    QStringLiteral(" order by masvoucher.trndate, masvoucher.vno");

// One company file with 25,000 two-line vouchers, made once for every benchmark.
struct DayBookFile {
  QTemporaryDir dir;
  QString path;
  DayBookFile() {
    path = bench::CreateCompany(dir.path());
    auto db = Dclass::open(path);
    db->exsql(QStringLiteral("pragma synchronous=OFF"));
    SaveTransaction save(*db);
    for (int p = 0; p < 200; ++p)
      db->exsql(QStringLiteral("insert into accmst (accid, acname, grpid) values (?, ?, 'BA025')"),
                {bench::NumberedKey(QStringLiteral("#"), p), QStringLiteral("Party number %1 Traders").arg(p)});
    for (int v = 0; v < kLines / 2; ++v) {
      const QDate date = QDate(2023, 4, 1).addDays(v % 365);
      db->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values ('SALE', ?, ?, ?)"),
                {QStringLiteral("S/%1").arg(v), date, bench::NumberedKey(QStringLiteral("#"), v % 200)});
      const long long vno = db->lastInsertId();
      const double amount = 100 + (v % 977) * 1.25;
      db->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount, Particulars) "
                               "values (?, 1, ?, ?, ?, 0, 'Sales bill'), (?, 2, 'CSALES', ?, 0, ?, 'Sales bill')"),
                {vno, bench::NumberedKey(QStringLiteral("#"), v % 200), date, amount, vno, date, amount});
    }
    save.commit();
  }
};

DayBookFile& file() {
  static DayBookFile f;
  return f;
}

void BareQuery(benchmark::State& state) {
  auto db = Dclass::open(file().path);
  for (auto _ : state) {
    const Recordset rs = db->openrset(kDayBook);
    if (rs.recordCount() != kLines) state.SkipWithError("wrong row count");
  }
  state.counters["rows"] = kLines;
}

void ShownGrid(benchmark::State& state) {
  ReportView grid;
  grid.setConnectionString(file().path);
  grid.show();
  for (auto _ : state) {
    grid.setSql(kDayBook);
    grid.Refresh();
    grid.HideColumns({8});
    grid.ColsTotal({5, 6});
    grid.Rebind();
    QApplication::processEvents();  // the grid paints
    if (grid.dataRowCount() != kLines) state.SkipWithError("wrong row count");
  }
  state.counters["rows"] = kLines;
}

BENCHMARK(BareQuery)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ShownGrid)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
