// Opening a large company: from OK in company selection to the logged-in main window (file,
// login with its password hash, options, this workstation's leftovers, the schema checks; the
// pick lists are read when first asked for), on the generated company of five years
// (fiveyear.h: 20,000 parties, 20,000 products, about 2,000,000 ledger lines). It should take
// well under two seconds. "cpu_ms" is the open's own work on this thread and "hash_ms" the
// part of it the login's password hash takes (Argon2id, slow by design); what is left should
// stay under 250 ms ("work_ms").
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

#include "benchsupport.h"
#include "data/passwords.h"
#include "data/picklists.h"
#include "data/trade.h"
#include "fiveyear.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "shell/companyopen.h"
#include "shell/core/compaction.h"
#include "shell/frmlogin.h"
#include "shell/mdiform1.h"

namespace {

const QString kPassword = QStringLiteral("bench");  // the generated company's

// A few leftovers of this and another workstation.
const char* kLeftovers = R"SQL(
  insert into tempprod (trnno, partname, prodid) values (1, 'BENCH', '#00001'), (1, 'OTHERPC', '#00002');
  insert into masvoucher (Vtype, partname) values ('TEMP', 'BENCH'), ('TEMP', 'OTHERPC');
)SQL";

// This thread's processor time in milliseconds.
double CpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// Presses OK in the login dialog as soon as it is up.
void answerLogin() {
  QTimer::singleShot(1, [] {
    auto* login = qobject_cast<frmLogin*>(QApplication::activeModalWidget());
    if (!login) return answerLogin();
    login->findChild<QLineEdit*>(QStringLiteral("Text(0)"))->setText(QStringLiteral("admin"));
    login->findChild<QLineEdit*>(QStringLiteral("Text(1)"))->setText(kPassword);
    login->findChild<QPushButton*>(QStringLiteral("Command(1)"))->click();
  });
}

void OpenLargeCompany(benchmark::State& state) {
  QTemporaryDir home;
  qputenv("ORVESSA_HOME", home.path().toUtf8());
  setComputerName(QStringLiteral("BENCH"));  // the workstation that keyed the generated vouchers
  bench::QuietMessages messages;
  setMessageService(&messages);
  setEndProgramHandler([](int) {});
  const QString path = bench::FiveYearCompany(bench::CompanyShape::FiveYearLarge()).copyTo(home.path(), QStringLiteral("Ledger1.db"));
  QString reason;
  {
    auto db = SqliteConnection::open(path, &reason);
    if (!db || !db->execScript(QStringLiteral("begin; %1 commit;").arg(QLatin1String(kLeftovers))).ok())
      return state.SkipWithError("could not add the leftovers");
  }
  QFile marker(CompactMarkerPath());
  if (marker.open(QIODevice::WriteOnly)) marker.write(QByteArray::number(Today().month()) + '\n');
  marker.close();
  MDIForm1 window(CompiledTrade());

  double cpu = 0;
  for (auto _ : state) {
    answerLogin();
    const double start = CpuMs();
    if (!OpenCompany(0)) return state.SkipWithError(("company not opened: " + messages.last).toUtf8().constData());
    cpu += CpuMs() - start;
    state.PauseTiming();
    CloseCompany();
    state.ResumeTiming();
  }
  if (!messages.last.isEmpty()) state.SkipWithError(messages.last.toUtf8().constData());
  setMessageService(nullptr);
  // The login's check of the password, alone.
  const QString stored = HashPassword(kPassword);
  const double start = CpuMs();
  VerifyPassword(stored, kPassword);
  const double hash = CpuMs() - start;
  const double perOpen = cpu / static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = perOpen;
  state.counters["hash_ms"] = hash;
  state.counters["work_ms"] = perOpen - hash;
}
BENCHMARK(OpenLargeCompany)->Unit(benchmark::kMillisecond)->Iterations(5);

// The pick lists alone (read when first asked for after an open or a master's save), against
// the same three queries read bare: the parties, the other accounts and the products.
void PickLists(benchmark::State& state) {
  const QString path = bench::FiveYearCompany(bench::CompanyShape::FiveYearLarge()).path;
  gDb = Dclass::open(path);
  bench::BareDb bare(path);
  const auto text = [](const char* first, int width, const char* second) {
    return QStringLiteral("substr(trim(substr(ifnull(%1, ''), 1, %2)) || '%3', 1, %2) || '  ' || ifnull(%4, '')")
        .arg(QLatin1String(first))
        .arg(width)
        .arg(QString(width, QLatin1Char(' ')), QLatin1String(second))
        .toStdString();
  };
  const std::string parties = "select " + text("acname", 40, "acode") +
                              " as Name, accid, grpid from accmst where grpid = 'BA025' or grpid = 'BL023' order by acname, accid";
  const std::string others = "select " + text("acname", 40, "acode") +
                             " as Name, accid from accmst where grpid <> 'BA025' and grpid <> 'BL023' order by acname, accid";
  const std::string products = "select " + text("Prodname", 40, "Partno") + " as ProdPart, Products.prodid from Products order by Prodname, Products.prodid";
  bench::VersusBare(
      state,
      [] {
        OpenPickLists();
        return static_cast<double>(PartiesList().recordCount() + OtherAccountsList().recordCount() + ProductsList().recordCount());
      },
      [&] { return bare.rows(parties.c_str(), -1) + bare.rows(others.c_str(), -1) + bare.rows(products.c_str(), -1); });
  CloseCompany();
}
BENCHMARK(PickLists)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
