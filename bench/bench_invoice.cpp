// Saving sales invoices: 1,000 invoices of 20 lines and one after-tax charge each, through the
// same save the screen uses (header, bill, tax, stock, charge and ledger rows, series step,
// one transaction per invoice). The screen's scratch rows are filled outside the timing.
// "durable" runs as the program does (every commit synced to disk); "cpu" turns the sync off
// to show the program's own cost. Run: ./build/bench/bench_invoice
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "invoicing/invoicesave.h"

namespace {
constexpr int kInvoices = 1000;
constexpr int kLines = 20;

void FillScratch(long long trnno) {
  SaveTransaction fill(*gDb);
  for (int l = 1; l <= kLines; ++l)
    gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, PRODUCT, qty, rate, disc, Total, "
                              "taxrate, VnoCh, VnoOrd) values (?, ?, ?, ?, 'Item', 2, 50, 0, 100, 0, 0, 0)"),
               {trnno, gMachine, l, QStringLiteral("P%1").arg(l, 3, 10, QLatin1Char('0'))});
  gDb->exsql(QStringLiteral("insert into tempochrg (trnno, partname, accid, accname, amt, amttype, atbt, damount) "
                            "values (?, ?, 'FRT001', 'Freight', 10, 'Add', 'After Tax', 0)"),
             {trnno, gMachine});
  fill.commit();
}

void SaveInvoices(benchmark::State& state, bool durable) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    bench::OpenCompany(dir.path());
    if (!durable) gDb->exsql(QStringLiteral("pragma synchronous=OFF"));
    SetMachine(QStringLiteral("BENCH"));
    gMode = QStringLiteral("I");
    gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid) values ('CUST01', 'Party', 'BA025'), "
                              "('FRT001', 'Freight', 'PE01')"));
    gDb->exsql(QStringLiteral("delete from series where sertype = 'SALE'"));
    gDb->exsql(QStringLiteral("insert into series (sername, vchrno, ser_id, sertype) values ('S', 'INV00001', 'S1', 'SALE')"));
    InvoiceDocument doc;
    doc.party = QStringLiteral("CUST01");
    doc.partyName = QStringLiteral("Party");
    doc.salesAccount = QStringLiteral("SAL001");
    doc.seriesId = QStringLiteral("S1");
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 15);
    doc.totals = ComputeInvoiceTotals(kLines * 100, {0, 10}, 12.5, true);
    state.ResumeTiming();
    for (int i = 0; i < kInvoices; ++i) {
      state.PauseTiming();
      doc.trnno = i + 1;
      doc.billNo = QStringLiteral("INV%1").arg(i + 1, 5, 10, QLatin1Char('0'));
      FillScratch(doc.trnno);
      state.ResumeTiming();
      if (SaveInvoice(doc) == 0) state.SkipWithError("a save failed");
    }
    state.PauseTiming();
    gDb.reset();
    state.ResumeTiming();
  }
  state.counters["invoices/s"] = bench::RateCounter(state, kInvoices);
}

void Durable(benchmark::State& state) { SaveInvoices(state, true); }
void CpuOnly(benchmark::State& state) { SaveInvoices(state, false); }
}  // namespace

BENCHMARK(Durable)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(CpuOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Core); }
