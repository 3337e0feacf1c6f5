// Four workstations saving sales invoices into one company file at once, each through the
// same validation and save as the screen, each taking its bill numbers from the one "SALE"
// series. Every workstation is a process of its own (this program started again with
// --workstation), saving 500 invoices of three lines and an after-tax charge; every tenth
// invoice is a return whose net and tax are negative. A bill number another workstation took
// first is refused and the workstation takes the series' next number, as a user would.
//
// The check that matters is the file afterwards: 0 duplicate numbers, 0 unbalanced vouchers,
// 0 lost saves, every invoice whole, the series ahead of every number saved. Run by hand:
//   ./build/bench/bench_concurrentsaves
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "benchsupport.h"
#include "data/sqlite.h"
#include "data/vouchers.h"
#include "invoicing/core/invoicesave.h"
#include "platform/messages.h"

namespace {
constexpr int kWorkstations = 4;
constexpr int kInvoicesEach = 500;
constexpr int kMaxTries = 50;  // refusals of one invoice before its user gives up
const QString kDuplicate = QStringLiteral("Duplicate Billno Entered");

// The messages a workstation's user would see: lock questions answered Retry, everything
// else counted and printed.
class WorkstationMessages final : public MessageService {
 public:
  int duplicates = 0;
  int others = 0;
  MsgAnswer show(const Message& m) override {
    if (m.buttons == MsgButtons::RetryCancel) return MsgAnswer::Retry;
    if (m.text == kDuplicate) {
      ++duplicates;
    } else {
      ++others;
      std::fprintf(stderr, "message: %s\n", qPrintable(m.text));
    }
    return MsgAnswer::Ok;
  }
  std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// The screen's lines of invoice `i`: 2 x 50 and 1 x 80, and on every tenth invoice a return
// of 5 x 100; a 10.00 freight after tax. Returns the net of the lines.
double FillScratch(long long trnno, int i) {
  struct Line {
    const char* prodid;
    double qty, rate;
  };
  std::vector<Line> lines{{"P001", 2, 50}, {"P002", 1, 80}};
  if (i % 10 == 9) lines.push_back({"P003", -5, 100});
  double net = 0;
  SaveTransaction fill(*gDb);
  for (size_t l = 0; l < lines.size(); ++l) {
    const double total = lines[l].qty * lines[l].rate;
    net += total;
    gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, PRODUCT, qty, rate, disc, Total, "
                              "taxrate, VnoCh, VnoOrd) values (?, ?, ?, ?, 'Item', ?, ?, 0, ?, 0, 0, 0)"),
               {trnno, gMachine, static_cast<int>(l) + 1, QString::fromLatin1(lines[l].prodid), lines[l].qty,
                lines[l].rate, total});
  }
  gDb->exsql(QStringLiteral("insert into tempochrg (trnno, partname, accid, accname, amt, amttype, atbt, damount) "
                            "values (?, ?, 'FRT001', 'Freight', 10, 'Add', 'After Tax', 0)"),
             {trnno, gMachine});
  fill.commit();
  return net;
}

// One workstation: saves `count` invoices, printing "saved refused-at-the-check
// refused-inside-the-save failed".
int Workstation(const QString& path, const QString& name, int count) {
  WorkstationMessages messages;
  if (!bench::OpenWorkstation(messages, path, name)) return 2;
  QRandomGenerator random(static_cast<quint32>(qHash(name)));
  long long trnno = 0;
  int saved = 0, refusedAtCheck = 0, refusedInSave = 0, failed = 0;
  for (int i = 0; i < count; ++i) {
    TempRows(trnno, {QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
    InvoiceDocument doc;
    doc.trnno = trnno;
    doc.party = QStringLiteral("CUST01");
    doc.partyName = QStringLiteral("Party");
    doc.creditLimit = 1e12;
    doc.salesAccount = QStringLiteral("SAL001");
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 15);
    doc.particulars = name;
    doc.totals = ComputeInvoiceTotals(FillScratch(trnno, i), {0, 10}, 12.5, true);
    for (int tries = 0;; ++tries) {
      if (tries == kMaxTries) {  // a user would give up: the invoice is lost
        ++failed;
        break;
      }
      const SeriesProposal proposal = SetSeries(QStringLiteral("SALE"));
      doc.billNo = proposal.number;
      doc.seriesId = proposal.serId;
      const int duplicatesBefore = messages.duplicates;
      const bool checked = !ValidateInvoice(doc);
      if (checked) {
        // The user looks at the screen for a moment before pressing Save: other workstations
        // may save meanwhile.
        QThread::usleep(random.bounded(2000));
        if (SaveInvoice(doc) != 0) {
          ++saved;
          break;
        }
      }
      if (messages.duplicates == duplicatesBefore) {
        ++failed;
        break;
      }
      ++(checked ? refusedInSave : refusedAtCheck);  // the number was taken: take the next one
    }
  }
  gDb.reset();
  std::printf("%d %d %d %d\n", saved, refusedAtCheck, refusedInSave, failed + messages.others);
  return 0;
}

long long Count(const QString& sql) { return gDb->scalar(sql).toLongLong(); }

void FourWorkstations(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    const QString path = bench::OpenCompany(dir.path());
    gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid) values ('CUST01', 'Party', 'BA025'), "
                              "('FRT001', 'Freight', 'PE01')"));
    gDb->exsql(QStringLiteral("insert into Products (prodid, ProdName, Price) values ('P001', 'Rod', 50), "
                              "('P002', 'Wire', 80), ('P003', 'Sheet', 100)"));
    gDb->exsql(QStringLiteral("delete from series where sertype = 'SALE'"));
    gDb->exsql(QStringLiteral("insert into series (sername, vchrno, ser_id, sertype) "
                              "values ('Sales', 'INV00001', 'S1', 'SALE')"));
    gDb.reset();
    state.ResumeTiming();

    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QProcess>> workstations;
    for (int w = 0; w < kWorkstations; ++w) {
      auto p = std::make_unique<QProcess>();
      p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      p->start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--workstation"), path, QStringLiteral("WS%1").arg(w + 1),
                QString::number(kInvoicesEach)});
      workstations.push_back(std::move(p));
    }
    long long saved = 0, refusedAtCheck = 0, refusedInSave = 0, failed = 0;
    for (auto& p : workstations) {
      if (!p->waitForFinished(-1) || p->exitCode() != 0) {
        state.SkipWithError("a workstation did not finish");
        return;
      }
      const QStringList figures = QString::fromLatin1(p->readAllStandardOutput()).split(QLatin1Char(' '));
      if (figures.size() == 4) {
        saved += figures[0].toLongLong();
        refusedAtCheck += figures[1].toLongLong();
        refusedInSave += figures[2].toLongLong();
        failed += figures[3].toLongLong();
      }
    }
    const double seconds = clock.elapsed() / 1000.0;

    state.PauseTiming();
    gDb = Dclass::open(path);
    const long long stored = Count(QStringLiteral("select count(*) from masvoucher where Vtype = 'SALE'"));
    const long long duplicates = Count(QStringLiteral(
        "select count(*) from (select BillNo from masvoucher where Vtype = 'SALE' group by BillNo "
        "having count(*) > 1)"));
    const long long unbalanced = Count(QStringLiteral(
        "select count(*) from (select m.vno from masvoucher m left join ldgr l on l.vno = m.vno "
        "where m.Vtype = 'SALE' group by m.vno "
        "having abs(coalesce(sum(l.Damount), 0) - coalesce(sum(l.Camount), 0)) >= 0.005)"));
    const long long incomplete = Count(QStringLiteral(
        "select count(*) from masvoucher m where m.Vtype = 'SALE' and ("
        "not exists (select 1 from salepur s where s.vno = m.vno) or "
        "not exists (select 1 from ldgr l where l.vno = m.vno) or "
        "(select count(*) from invstk i where i.vno = m.vno) not in (2, 3))"));
    const long long highest = Count(QStringLiteral(
        "select max(cast(substr(BillNo, 4) as integer)) from masvoucher where Vtype = 'SALE'"));
    const long long seriesNext =
        Count(QStringLiteral("select cast(substr(vchrno, 4) as integer) from series where ser_id = 'S1'"));
    const long long lost = kWorkstations * kInvoicesEach - stored;
    gDb.reset();
    state.ResumeTiming();

    std::printf("\n%d workstations x %d invoices in %.1f s: %lld stored, %lld duplicate numbers, "
                "%lld unbalanced, %lld lost, %lld incomplete, %lld failed; numbers taken meanwhile and "
                "renumbered: %lld at the check, %lld inside the save; series next %lld after highest %lld\n\n",
                kWorkstations, kInvoicesEach, seconds, stored, duplicates, unbalanced, lost, incomplete, failed,
                refusedAtCheck, refusedInSave, seriesNext, highest);
    state.counters["invoices/s"] = benchmark::Counter(saved / seconds);
    state.counters["stored"] = static_cast<double>(stored);
    state.counters["duplicates"] = static_cast<double>(duplicates);
    state.counters["unbalanced"] = static_cast<double>(unbalanced);
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["incomplete"] = static_cast<double>(incomplete);
    state.counters["refused_at_check"] = static_cast<double>(refusedAtCheck);
    state.counters["refused_in_save"] = static_cast<double>(refusedInSave);
    state.counters["failed"] = static_cast<double>(failed);
    state.counters["series_ahead"] = static_cast<double>(seriesNext > highest);
    if (duplicates || unbalanced || lost || incomplete || failed || seriesNext <= highest)
      state.SkipWithError("the file is not as every save left it");
  }
}
}  // namespace

BENCHMARK(FourWorkstations)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
  if (argc == 5 && QByteArray(argv[1]) == "--workstation") {
    QCoreApplication app(argc, argv);
    return Workstation(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]));
  }
  return bench::Run(argc, argv, bench::App::Core);
}
