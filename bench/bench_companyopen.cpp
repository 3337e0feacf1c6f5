// Opening a large company: from OK in company selection to the logged-in main window (file,
// login with its password hash, options, the five pick lists, this workstation's leftovers,
// the schema checks), on a company of 1,000,000 ledger lines, 20,000 accounts and 20,000
// products. It should take well under two seconds.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "shell/compaction.h"
#include "shell/companyopen.h"
#include "shell/frmlogin.h"
#include "shell/mdiform1.h"

namespace {

const QString kPassword = QStringLiteral("bench-pass");

// Answers every message box with OK and remembers the last text (a run must show none).
class QuietMessages final : public MessageService {
 public:
  MsgAnswer show(const Message& m) override {
    last = m.text;
    return MsgAnswer::Ok;
  }
  std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
  QString last;
};

// 20,000 accounts (customers, suppliers, ledger accounts), 20,000 products, 250,000 vouchers
// of four ledger lines each, and a few leftovers of this and another workstation.
const char* kFill = R"SQL(
  with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000)
  insert into accmst (accid, AcName, grpid, acode)
  select printf('A%05d', i), printf('Account %05d', i),
         case i % 3 when 0 then 'BA025' when 1 then 'BL023' else 'TE01' end, printf('K%05d', i) from n;
  with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000)
  insert into Products (prodid, ProdName, partno, Price)
  select printf('P%05d', i), printf('Product %05d', i), printf('PN-%05d', i), i % 500 from n;
  with recursive n(i) as (select 1 union all select i + 1 from n where i < 250000)
  insert into masvoucher (vno, Vtype, BillNo, TrnDate, Accid, partname)
  select i, 'JOUR', i, date('2024-04-01', '+' || (i % 365) || ' days'), printf('A%05d', 1 + i % 20000), 'OTHERPC' from n;
  with recursive n(i) as (select 0 union all select i + 1 from n where i < 999999)
  insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount)
  select 1 + i / 4, 1 + i % 4, printf('A%05d', 1 + (i * 7919) % 20000),
         date('2024-04-01', '+' || ((i / 4) % 365) || ' days'),
         case when i % 2 = 0 then 100 else 0 end, case when i % 2 = 1 then 100 else 0 end from n;
  insert into tempprod (trnno, partname, prodid) values (1, 'BENCHPC', 'P00001'), (1, 'OTHERPC', 'P00002');
  insert into masvoucher (Vtype, partname) values ('TEMP', 'BENCHPC'), ('TEMP', 'OTHERPC');
)SQL";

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
  setComputerName(QStringLiteral("BENCHPC"));
  QuietMessages messages;
  setMessageService(&messages);
  setEndProgramHandler([](int) {});
  const QString path = home.path() + QStringLiteral("/Ledger1.db");
  QString reason;
  if (!CreateCompanyFile(path, kPassword, &reason)) return state.SkipWithError(reason.toUtf8().constData());
  {
    auto db = SqliteConnection::open(path, &reason);
    if (!db || !db->execScript(QStringLiteral("begin; %1 commit;").arg(QLatin1String(kFill))).ok())
      return state.SkipWithError("could not fill the company");
  }
  QFile marker(CompactMarkerPath());
  if (marker.open(QIODevice::WriteOnly)) marker.write(QByteArray::number(Today().month()) + '\n');
  marker.close();
  MDIForm1 window;

  for (auto _ : state) {
    answerLogin();
    if (!OpenCompany(0)) return state.SkipWithError(("company not opened: " + messages.last).toUtf8().constData());
    state.PauseTiming();
    CloseCompany();
    state.ResumeTiming();
  }
  if (!messages.last.isEmpty()) state.SkipWithError(messages.last.toUtf8().constData());
  setMessageService(nullptr);
}
BENCHMARK(OpenLargeCompany)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Widgets); }
