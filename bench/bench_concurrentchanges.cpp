// Four workstations changing the same saved vouchers in one company file at once, each a
// process of its own (this program started again with --workstation), each through the same
// saves as the screens:
//
//   DeleteVersusSettle       two workstations delete sales invoices while two save receipts
//                            settling them, picking the bills their lists show.
//   ModifyTheSameVouchers    four workstations open journals, receipts and sales invoices from
//                            the voucher list and save them again, often the same one at once.
//
// The file is then checked: stored (saves that committed), refused (saves refused with a
// message), lost (a save reported done that the file does not hold, or a document gone that
// nobody deleted), over-settled bills, settlements of deleted bills, and double-posted
// documents (a document stored under two vouchers). The fault columns must be 0. Run by hand:
//   ./build/bench/bench_concurrentchanges
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "benchsupport.h"
#include "data/openedvouchers.h"
#include "data/settlements.h"
#include "data/sqlite.h"
#include "data/vouchers.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/core/invoicesave.h"
#include "platform/messages.h"
#include "vouchers/core/journalvoucher.h"
#include "vouchers/core/moneyvoucher.h"

namespace {
constexpr int kWorkstations = 4;
constexpr int kBills = 240;          // sales invoices the deleters and settlers share
constexpr int kActionsEach = 150;    // saves each workstation attempts
constexpr int kDocumentsEach = 4;    // documents of each kind the modifiers share
constexpr int kTopRows = 6;          // the rows of a list the users pick from
const QDate kDay(2024, 3, 15);
const QString kParty = QStringLiteral("CUST01");

// The messages a workstation's user would see: lock questions answered Retry, the refusals
// and "Deleted" expected, anything else counted and printed.
class WorkstationMessages final : public MessageService {
 public:
  int others = 0;
  MsgAnswer show(const Message& m) override {
    if (m.buttons == MsgButtons::RetryCancel) return MsgAnswer::Retry;
    if (!isRefusal(m.text) && m.text != QLatin1String("Deleted")) {
      ++others;
      std::fprintf(stderr, "message: %s\n", qPrintable(m.text));
    }
    return MsgAnswer::Ok;
  }
  std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }

 private:
  static bool isRefusal(const QString& text) {
    for (const VoucherChange change : {VoucherChange::Save, VoucherChange::Delete})
      for (const bool gone : {true, false})
        if (text == ChangedVoucherMessage(gone, change)) return true;
    return text == kSettledInvoice || text.startsWith(kTickedBillGone) ||
           (text.startsWith(QLatin1String("Bill ")) && text.contains(QLatin1String(" left to settle"))) ||
           text.startsWith(QLatin1String("Receipts and notes have settled")) ||
           text == QLatin1String("Duplicate Billno Entered");
  }
};

long long Count(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params).toLongLong(); }

// A user looks at the screen for a moment before pressing Save: other workstations may save
// meanwhile.
void UserPause(QRandomGenerator& random) { QThread::usleep(random.bounded(3000)); }

// A sales invoice of one line, `qty` x 100 with 12.5 % tax, under bill number `billNo`.
InvoiceDocument SaleDocument(long long trnno, const QString& billNo, double qty) {
  gDb->exsql(QStringLiteral("delete from tempprod where trnno = ? and partname = ?"), {trnno, gMachine});
  gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, PRODUCT, qty, rate, disc, Total, "
                            "taxrate, VnoCh, VnoOrd) values (?, ?, 1, 'P001', 'Rod', ?, 100, 0, ?, 0, 0, 0)"),
             {trnno, gMachine, qty, qty * 100});
  InvoiceDocument doc;
  doc.trnno = trnno;
  doc.party = kParty;
  doc.partyName = QStringLiteral("Party");
  doc.creditLimit = 1e12;
  doc.salesAccount = QStringLiteral("SAL001");
  doc.billNo = billNo;
  doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = kDay;
  doc.totals = ComputeInvoiceTotals(qty * 100, {}, 12.5, false);
  return doc;
}

struct Tally {
  long long stored = 0, refused = 0, failed = 0;
};

// A settling workstation: lists the party's open bills as the receipt screen does, ticks one,
// and saves a receipt of part of what it shows open.
Tally Settle(QRandomGenerator& random, int count) {
  Tally t;
  long long trnno = 0;
  for (int i = 0; i < count; ++i) {
    BillSettlement bills(QStringLiteral("receipt"));
    bills.list(BillKindsSettledBy(QStringLiteral("RECEIPT")), kParty, 0);
    if (bills.bills().empty()) break;
    // Users work down the list from its top: the first few bills are everybody's. Half the
    // receipts pay a bill whole, half pay part of it.
    const int shown = std::min(kTopRows, static_cast<int>(bills.bills().size()));
    const AdjustBill& bill = bills.bills()[random.bounded(shown)];
    const double amount = random.bounded(2) == 0 ? bill.open : std::min(bill.open, 50.0 + random.bounded(300));
    TempRows(trnno, {QStringLiteral("tempochrg")});
    MoneyEntryLine line;
    line.accid = line.accname = kParty;
    line.amount = amount;
    line.settlements = {{bill.vno, amount}};
    WriteMoneyLine(trnno, 0, line);
    UserPause(random);
    if (SaveMoneyVoucher({QStringLiteral("RECEIPT"), trnno, 0, kDay, QStringLiteral("CASHAC"), {}, kDay}) != 0)
      ++t.stored;
    else
      ++t.refused;
  }
  return t;
}

// A deleting workstation: picks a sales invoice from the voucher list and deletes it.
Tally Delete(QRandomGenerator& random, int count) {
  Tally t;
  for (int i = 0; i < count; ++i) {
    // The first few unsettled bills of the list: a bill keyed wrongly and deleted soon after.
    const Recordset sales = gDb->openrset(
        QStringLiteral("select m.vno from masvoucher m where m.Vtype = 'SALE' and not exists "
                       "(select 1 from accrp a where a.vno2 = m.vno) order by m.vno limit ?"),
        {kTopRows});
    if (sales.empty()) break;
    const long long vno = sales.at(random.bounded(sales.recordCount()), 0).toLongLong();
    NoteOpenedVoucher(vno);
    UserPause(random);
    if (DeleteInvoice(vno))
      ++t.stored;
    else
      ++t.refused;
  }
  return t;
}

// The documents the modifiers share, by the mark that survives a modification: a journal's and
// a receipt's narration, a sale's bill number.
QString DocumentMark(int kind, int k) {
  return QStringLiteral("%1-%2").arg(QStringList{"JV", "RC", "SL"}.at(kind)).arg(k);
}
long long CurrentVoucher(int kind, const QString& mark) {
  return kind == 2 ? Count(QStringLiteral("select ifnull(max(vno), 0) from masvoucher where Vtype = 'SALE' and "
                                          "BillNo = ?"),
                           {mark})
                   : Count(QStringLiteral("select ifnull(max(vno), 0) from ldgr where Particulars = ?"), {mark});
}

// A modifying workstation: opens a document from the voucher list, loads it as its screen
// does and saves it again.
Tally Modify(QRandomGenerator& random, int count) {
  Tally t;
  long long trnno = 0;
  for (int i = 0; i < count; ++i) {
    const int kind = random.bounded(3);
    const QString mark = DocumentMark(kind, random.bounded(kDocumentsEach));
    const long long vno = CurrentVoucher(kind, mark);
    if (vno == 0) {
      ++t.failed;  // the document is gone: nobody deletes here
      continue;
    }
    NoteOpenedVoucher(vno);
    TempRows(trnno, {QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
    long long saved = 0;
    if (kind == 0) {
      CopyJournalToLines(vno, trnno);
      UserPause(random);
      saved = SaveJournalVoucher({QStringLiteral("JOUR"), trnno, vno, kDay, {}});
    } else if (kind == 1) {
      CopyMoneyVoucherToLines(vno, trnno);
      UserPause(random);
      saved = SaveMoneyVoucher({QStringLiteral("RECEIPT"), trnno, vno, kDay, QStringLiteral("CASHAC"), {}, kDay});
    } else {
      InvoiceDocument doc = SaleDocument(trnno, mark, 1 + random.bounded(5));
      doc.mode = QStringLiteral("M");
      doc.openVno = vno;
      doc.openBillNo = mark;
      UserPause(random);
      saved = SaveInvoice(doc);
    }
    if (saved != 0)
      ++t.stored;
    else
      ++t.refused;
  }
  return t;
}

int Workstation(const QString& role, const QString& path, const QString& name, int count) {
  WorkstationMessages messages;
  if (!bench::OpenWorkstation(messages, path, name)) return 2;
  QRandomGenerator random(static_cast<quint32>(qHash(name)) ^ static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
  Tally t;
  if (role == QLatin1String("settle"))
    t = Settle(random, count);
  else if (role == QLatin1String("delete"))
    t = Delete(random, count);
  else
    t = Modify(random, count);
  gDb.reset();
  std::printf("%lld %lld %lld %d\n", t.stored, t.refused, t.failed, messages.others);
  return 0;
}

// The figures the file holds afterwards.
struct FileFigures {
  long long overSettled = 0, orphanSettlements = 0, doublePosted = 0, missingDocuments = 0, unbalanced = 0;
};
FileFigures ReadFile() {
  FileFigures f;
  // A bill whose live settlements exceed its amount, and live settlements of bills that are gone.
  f.overSettled = Count(QStringLiteral(
      "select count(*) from (select m.vno from masvoucher m join accrp a on a.vno2 = m.vno "
      "join masvoucher s on s.vno = a.vno1 where m.Vtype = 'SALE' group by m.vno "
      "having sum(a.aamt) > (select abs(sum(Damount - Camount)) from ldgr l where l.vno = m.vno and l.Accid = ?) "
      "+ 0.005)"),
      {kParty});
  f.orphanSettlements = Count(QStringLiteral(
      "select count(*) from accrp a join masvoucher s on s.vno = a.vno1 "
      "where not exists (select 1 from masvoucher m where m.vno = a.vno2)"));
  f.unbalanced = Count(QStringLiteral(
      "select count(*) from (select l.vno from ldgr l group by l.vno "
      "having abs(sum(ifnull(Damount, 0)) - sum(ifnull(Camount, 0))) >= 0.005)"));
  return f;
}

// What the workstations of one run did.
struct Outcome {
  Tally tally;
  long long unexpected = 0;  // messages that are neither refusals nor "Deleted"
  double seconds = 0;
};
// Closes the company, runs `roles` as workstations over its file at `path` (timed), and opens
// it again (untimed) for the checks. Nothing (the benchmark skipped) when one did not finish.
std::optional<Outcome> RunWorkstations(benchmark::State& state, const QString& path, const QStringList& roles) {
  gDb.reset();
  state.ResumeTiming();
  QElapsedTimer clock;
  clock.start();
  std::vector<std::unique_ptr<QProcess>> workstations;
  for (int w = 0; w < roles.size(); ++w) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--workstation"), roles[w], path, QStringLiteral("WS%1").arg(w + 1),
              QString::number(kActionsEach)});
    workstations.push_back(std::move(p));
  }
  Outcome out;
  for (auto& p : workstations) {
    if (!p->waitForFinished(-1) || p->exitCode() != 0) {
      state.SkipWithError("a workstation did not finish");
      return std::nullopt;
    }
    const QStringList figures = QString::fromLatin1(p->readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (figures.size() != 4) continue;
    out.tally.stored += figures[0].toLongLong();
    out.tally.refused += figures[1].toLongLong();
    out.tally.failed += figures[2].toLongLong();
    out.unexpected += figures[3].toLongLong();
  }
  out.seconds = clock.elapsed() / 1000.0;
  state.PauseTiming();
  gDb = Dclass::open(path);
  return out;
}

void Report(benchmark::State& state, const char* what, const Outcome& run, long long lost, const FileFigures& f) {
  const Tally& t = run.tally;
  const long long unexpected = run.unexpected;
  const double seconds = run.seconds;
  std::printf("\n%s, %d workstations in %.1f s: %lld stored, %lld refused, %lld lost, %lld over-settled, "
              "%lld settlements of deleted bills, %lld double-posted, %lld unbalanced, %lld unexpected messages\n\n",
              what, kWorkstations, seconds, t.stored, t.refused, lost, f.overSettled, f.orphanSettlements,
              f.doublePosted, f.unbalanced, unexpected);
  state.counters["stored"] = static_cast<double>(t.stored);
  state.counters["refused"] = static_cast<double>(t.refused);
  state.counters["lost"] = static_cast<double>(lost);
  state.counters["over_settled"] = static_cast<double>(f.overSettled);
  state.counters["deleted_bill_settlements"] = static_cast<double>(f.orphanSettlements);
  state.counters["double_posted"] = static_cast<double>(f.doublePosted);
  if (lost || f.overSettled || f.orphanSettlements || f.doublePosted || f.unbalanced || unexpected)
    state.SkipWithError("the file is not as every save left it");
}

QString PrepareCompany(const QString& folder) {
  const QString path = bench::OpenCompany(folder);
  gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid) values ('CUST01', 'Party', 'BA025')"));
  gDb->exsql(QStringLiteral("insert into Products (prodid, ProdName, Price) values ('P001', 'Rod', 100)"));
  gMode = QStringLiteral("I");
  return path;
}

void DeleteVersusSettle(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    const QString path = PrepareCompany(dir.path());
    long long trnno = 0;
    for (int b = 0; b < kBills; ++b) {
      TempRows(trnno, {QStringLiteral("tempprod")});
      if (SaveInvoice(SaleDocument(trnno, QStringLiteral("B%1").arg(b), 1 + b % 5)) == 0) qFatal("bill not saved");
    }
    // Each role reports its committed deletions or receipts under "stored".
    const std::optional<Outcome> run = RunWorkstations(state, path, {"delete", "settle", "delete", "settle"});
    if (!run) return;
    const long long receipts = Count(QStringLiteral("select count(*) from masvoucher where Vtype = 'RECEIPT'"));
    const long long deleted = kBills - Count(QStringLiteral("select count(*) from masvoucher where Vtype = 'SALE'"));
    // Every committed deletion removed a bill and every committed receipt stands.
    const long long lost = std::llabs(run->tally.stored - receipts - deleted);
    const FileFigures f = ReadFile();
    gDb.reset();
    state.ResumeTiming();
    Report(state, "Delete versus settle", *run, lost, f);
  }
}

void ModifyTheSameVouchers(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    const QString path = PrepareCompany(dir.path());
    long long trnno = 0;
    for (int k = 0; k < kDocumentsEach; ++k) {
      TempRows(trnno, {QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
      JournalEntryLine debit, credit;
      debit.accid = QStringLiteral("CASHAC");
      debit.debit = 100 + k;
      credit.accid = kParty;
      credit.credit = 100 + k;
      debit.narration = credit.narration = DocumentMark(0, k);
      WriteJournalLine(trnno, 0, debit);
      WriteJournalLine(trnno, 0, credit);
      if (SaveJournalVoucher({QStringLiteral("JOUR"), trnno, 0, kDay, {}}) == 0) qFatal("journal not saved");
      TempRows(trnno, {QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
      MoneyEntryLine line;
      line.accid = line.accname = kParty;
      line.amount = 50 + k;
      line.narration = DocumentMark(1, k);
      WriteMoneyLine(trnno, 0, line);
      if (SaveMoneyVoucher({QStringLiteral("RECEIPT"), trnno, 0, kDay, QStringLiteral("CASHAC"), {}, kDay}) == 0)
        qFatal("receipt not saved");
      TempRows(trnno, {QStringLiteral("tempprod")});
      if (SaveInvoice(SaleDocument(trnno, DocumentMark(2, k), 2)) == 0) qFatal("sale not saved");
    }
    const std::optional<Outcome> run = RunWorkstations(state, path, {"modify", "modify", "modify", "modify"});
    if (!run) return;
    FileFigures f = ReadFile();
    long long missing = 0;
    for (int kind = 0; kind < 3; ++kind) {
      for (int k = 0; k < kDocumentsEach; ++k) {
        const QString mark = DocumentMark(kind, k);
        const long long vouchers =
            kind == 2 ? Count(QStringLiteral("select count(*) from masvoucher where Vtype = 'SALE' and BillNo = ?"),
                              {mark})
                      : Count(QStringLiteral("select count(distinct vno) from ldgr where Particulars = ?"), {mark});
        if (vouchers > 1) ++f.doublePosted;
        if (vouchers == 0) ++missing;
      }
    }
    gDb.reset();
    state.ResumeTiming();
    Report(state, "Two workstations modifying one voucher", *run, missing + run->tally.failed, f);
  }
}
}  // namespace

BENCHMARK(DeleteVersusSettle)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(ModifyTheSameVouchers)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
  if (argc == 6 && QByteArray(argv[1]) == "--workstation") {
    QCoreApplication app(argc, argv);
    return Workstation(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       QString::fromLocal8Bit(argv[4]), std::atoi(argv[5]));
  }
  return bench::Run(argc, argv, bench::App::Core);
}
