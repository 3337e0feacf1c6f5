// Saving sales invoices: 1,000 invoices of 20 lines and one after-tax charge each, through the
// same save the screen uses (header, bill, tax, stock, charge and ledger rows, series step,
// one transaction per invoice). The screen's scratch rows are filled outside the timing.
// "durable" runs as the program does (every commit synced to disk); "cpu" turns the sync off
// to show the program's own cost. The BusiestParty figures check and save invoices of Cash
// Sales, the party of the most bills, on the generated company of five years (fiveyear.h),
// each next to the same rows written by bare SQLite statements in the same run.
// Run: ./build/bench/bench_invoice
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <tuple>

#include "benchsupport.h"
#include "fiveyear.h"
#include "invoicing/core/invoicesave.h"
#include "platform/messages.h"

namespace {
constexpr int kInvoices = 1000;
constexpr int kLines = 20;

// The screen's scratch rows of an invoice: 20 lines of `product(line)` and one charge.
void FillScratch(long long trnno, const std::function<QString(int)>& product = [](int l) {
  return QStringLiteral("P%1").arg(l, 3, 10, QLatin1Char('0'));
}) {
  SaveTransaction fill(*gDb);
  for (int l = 1; l <= kLines; ++l)
    gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, PRODUCT, qty, rate, disc, Total, "
                              "taxrate, VnoCh, VnoOrd) values (?, ?, ?, ?, 'Item', 2, 50, 0, 100, 0, 0, 0)"),
               {trnno, gMachine, l, product(l)});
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

// The rows of one 20-line invoice written by bare statements in one transaction, as the save
// writes them: the floor a save of these rows cannot go below.
class BareSave {
 public:
  explicit BareSave(const QString& path) : db_(path) { db_.exec("pragma synchronous=FULL"); }
  bool save(int number, const QString& party, const QDate& date, const std::function<QString(int)>& product) {
    const QString day = date.toString(Qt::ISODate);
    const QString bill = QStringLiteral("BARE%1").arg(number, 6, 10, QLatin1Char('0'));
    db_.exec("begin immediate");
    db_.rows("insert into masvoucher (Vtype, BillNo, TrnDate, DueDate, Accid, EntryDate, Brid, partname, trnno, delmod)"
             " values ('SALE', ?, ?, ?, ?, ?, ' ', 'BARE', 1, 0)",
             -1, bill, day, day, party, day);
    const long long vno = sqlite3_last_insert_rowid(db_.handle());
    db_.rows("insert into salepur (vno, Accid, SalesId, TrnDate, Duedate, billno, netsale, salesamt, salestax, billamt)"
             " values (?, ?, 'SAL001', ?, ?, ?, 2000, 2000, 250, 2260)",
             -1, vno, party, day, day, bill);
    db_.rows("insert into salestax (vno, srno, salesid, amount, salestax) values (?, 1, 'SAL001', 2000, 250)", -1, vno);
    for (int l = 1; l <= kLines; ++l)
      db_.rows("insert into invstk (srno, prodid, qty, rate, disc, trndate, vno, IssRec, netrate, packid, ProdDesc,"
               " qty_2, rateper, VnoCh, VnoOrd) values (?, ?, 2, 50, 0, ?, ?, 'I', 50, '', '', 0, 0, 0, 0)",
               -1, l, product(l), day, vno);
    db_.rows("insert into purotchrg (srno, accid, amt, amttype, atbt, disc, vno)"
             " values (1, 'FRTOUT', 10, 'Add', 'After Tax', 0, ?)",
             -1, vno);
    int srno = 0;
    for (const auto& [account, debit, credit] : {std::tuple{party, 2260.0, 0.0}, std::tuple{QStringLiteral("SAL001"), 0.0, 2000.0},
                                                 std::tuple{QStringLiteral("VAT001"), 0.0, 250.0},
                                                 std::tuple{QStringLiteral("FRTOUT"), 0.0, 10.0}})
      db_.rows("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount, ochrg, openb, Particulars, ChqNo, AtBt, slcode)"
               " values (?, ?, ?, ?, ?, ?, 0, 0, '', '', '', '')",
               -1, vno, ++srno, account, day, QString::number(debit), QString::number(credit));
    db_.rows("update series set vchrno = vchrno where sertype = 'SALE'", -1);
    db_.exec("commit");
    return true;
  }

 private:
  bench::BareDb db_;
};

// Invoices of the busiest party, checked (ValidateInvoice: duplicate number, credit limit ...)
// and saved with the disk syncs on, each next to a bare save of the same rows. `limits` is the
// company's choice: false invoices above a party's credit limit (the delivered setting), so no
// balance is read; true refuses them, so every check reads the party's balance.
void BusiestParty(benchmark::State& state, bool limits) {
  const bench::FiveYear& co = bench::FiveYearCompany(bench::CompanyShape::FiveYearLarge());
  QTemporaryDir dir;
  const QString path = co.copyTo(dir.path());
  bench::QuietMessages messages;
  setMessageService(&messages);
  gDb = Dclass::open(path);
  SetMachine(QStringLiteral("BENCH"));
  gMode = QStringLiteral("I");
  gCrInv = !limits;
  BareSave bare(path);
  const int products = co.shape.products;
  const auto product = [products](int line) { return QStringLiteral("#%1").arg(1 + (line * 7919) % products, 5, 10, QLatin1Char('0')); };

  InvoiceDocument doc;
  doc.party = co.busyParty;
  doc.partyName = QStringLiteral("Cash Sales");
  doc.creditLimit = 1e12;
  doc.salesAccount = QStringLiteral("SAL001");
  doc.seriesId = QStringLiteral("S00001");
  doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = co.lastDay;
  doc.totals = ComputeInvoiceTotals(kLines * 100, {0, 10}, 12.5, true);
  int saved = 0;
  const bench::Timings took = bench::VersusBare(
      state,
      [&] {
        doc.trnno = ++saved;
        doc.billNo = gDb->scalar(QStringLiteral("select vchrno from series where ser_id = ?"), {doc.seriesId}).toString();
        FillScratch(doc.trnno, product);
      },
      [&] { return ValidateInvoice(doc).has_value() || SaveInvoice(doc) == 0 ? 0.0 : 1.0; },
      [&] { return bare.save(saved, doc.party, doc.trnDate, product) ? 1.0 : 0.0; }, 0.5);
  if (took.ours > 0) {
    state.counters["invoices/s"] = static_cast<double>(state.iterations()) / took.ours;
    state.counters["bare/s"] = static_cast<double>(state.iterations()) / took.bare;
  }
  if (!messages.last.isEmpty()) state.SetLabel(messages.last.toStdString());
  gDb.reset();
  setMessageService(nullptr);
}
BENCHMARK_CAPTURE(BusiestParty, limits_not_enforced, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK_CAPTURE(BusiestParty, limits_enforced, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Core); }
