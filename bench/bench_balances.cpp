// Account balances on a large company: 1,000,000 ledger lines over 2,000 accounts (500,000
// two-line vouchers, a few of them deleted so that orphan lines exist). LedgerBalance and
// LedgerBalances run through the data-access object; next to them the bare SQLite aggregate
// over the same rows, once without the voucher-header check and once with it, on a plain
// connection with a prepared statement. Run: ./build/bench/bench_balances
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>

#include "benchsupport.h"
#include "data/rates.h"

namespace {
constexpr int kAccounts = 2000;
constexpr int kVouchers = 500000;  // two lines each

QString AccountId(int i) { return bench::NumberedKey(QStringLiteral("A"), i); }

// The company file, built once for all benchmarks with a bare connection (fast to fill).
struct Company {
  QTemporaryDir dir;
  QString path;
  sqlite3* bare = nullptr;

  Company() {
    path = bench::CreateCompany(dir.path(), QStringLiteral("balances.db"));
    sqlite3_open_v2(path.toUtf8().constData(), &bare, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(bare, "pragma synchronous=OFF; begin", nullptr, nullptr, nullptr);
    sqlite3_stmt *head = nullptr, *line = nullptr;
    sqlite3_prepare_v2(bare, "insert into masvoucher (Vtype, TrnDate, Accid, partname, trnno) "
                             "values ('JOUR', ?, ?, 'BENCH', 1)", -1, &head, nullptr);
    sqlite3_prepare_v2(bare, "insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount) "
                             "values (?, ?, ?, ?, ?, ?)", -1, &line, nullptr);
    // The fixed seed makes every run build the same vouchers, accounts and amounts, so the timings
    // stay comparable from run to run.
    std::mt19937 rng(42);
    // Amounts are drawn in paise and divided by 100, so they range from 0.01 to 100,000.00. Dates
    // fall within 365 days counted from the start date.
    std::uniform_int_distribution<int> account(0, kAccounts - 1), paise(1, 10000000), day(0, 364);
    const QDate start(2023, 4, 1);
    for (int v = 0; v < kVouchers; ++v) {
      const QByteArray date = start.addDays(day(rng)).toString(Qt::ISODate).toUtf8();
      const QByteArray dr = AccountId(account(rng)).toUtf8(), cr = AccountId(account(rng)).toUtf8();
      const double amount = paise(rng) / 100.0;
      sqlite3_bind_text(head, 1, date.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(head, 2, dr.constData(), -1, SQLITE_TRANSIENT);
      sqlite3_step(head);
      // Resetting lets the header statement step again on the next voucher; its bindings are
      // rebound before each step.
      sqlite3_reset(head);
      // Both lines of this voucher carry the rowid of the header just inserted as their vno, which
      // links them to it.
      const sqlite3_int64 vno = sqlite3_last_insert_rowid(bare);
      for (int l = 1; l <= 2; ++l) {
        sqlite3_bind_int64(line, 1, vno);
        sqlite3_bind_int(line, 2, l);
        sqlite3_bind_text(line, 3, (l == 1 ? dr : cr).constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 4, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(line, 5, l == 1 ? amount : 0.0);
        sqlite3_bind_double(line, 6, l == 1 ? 0.0 : amount);
        sqlite3_step(line);
        sqlite3_reset(line);
      }
    }
    sqlite3_finalize(head);
    sqlite3_finalize(line);
    // Headers deleted without their lines: their lines must not count.
    sqlite3_exec(bare, "delete from masvoucher where vno % 1000 = 0; commit; analyze", nullptr, nullptr,
                 nullptr);
    // The program's connection opens only after the bare fill has committed, so it sees every row.
    gDb = Dclass::open(path);
    if (!gDb) qFatal("cannot open the benchmark company");
  }
  ~Company() {
    // The program's connection is released before the bare one is closed.
    gDb.reset();
    sqlite3_close(bare);
  }
};

Company& TheCompany() {
  // A function-local static builds the file once, on the first call, and every benchmark shares it
  // until the program exits.
  static Company company;
  return company;
}

// A bare prepared statement, stepped to the end.
struct Bare {
  sqlite3_stmt* stmt = nullptr;
  explicit Bare(const char* sql) { sqlite3_prepare_v2(TheCompany().bare, sql, -1, &stmt, nullptr); }
  ~Bare() { sqlite3_finalize(stmt); }
  // Binds the account only when one is given, so the parameterless group-by queries run unbound.
  // Returns the last column of the last row stepped, which for the group-by queries is the balance
  // of the final group.
  double run(const QByteArray& accid = {}) {
    if (!accid.isEmpty()) sqlite3_bind_text(stmt, 1, accid.constData(), -1, SQLITE_TRANSIENT);
    double last = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) last = sqlite3_column_double(stmt, sqlite3_column_count(stmt) - 1);
    // Resetting returns the statement to its start for the next iteration; the text bound to it is
    // kept.
    sqlite3_reset(stmt);
    return last;
  }
};

const char* const kBareOne = "select sum(Damount) - sum(Camount) from ldgr where Accid = ?";
const char* const kBareOneChecked =
    "select sum(l.Damount) - sum(l.Camount) from ldgr l inner join masvoucher m on l.vno = m.vno "
    "where l.Accid = ?";
const char* const kBareAll = "select Accid, sum(Damount) - sum(Camount) from ldgr group by Accid";
const char* const kBareAllChecked =
    "select l.Accid, sum(l.Damount) - sum(l.Camount) from ldgr l inner join masvoucher m on l.vno = m.vno "
    "group by l.Accid";

void OneAccountLedgerBalance(benchmark::State& state) {
  // Building the company here keeps its fill out of the timed loop.
  TheCompany();
  int i = 0;
  // The modulo cycles through the accounts, so iteration 2,001 asks for account index 0 again.
  for (auto _ : state) benchmark::DoNotOptimize(LedgerBalance(AccountId(i++ % kAccounts)));
}

void OneAccountBare(benchmark::State& state, const char* sql) {
  // Bare's constructor calls TheCompany() itself, so the file exists before this loop.
  Bare q(sql);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(q.run(AccountId(i++ % kAccounts).toUtf8()));
}

void AllAccountsLedgerBalances(benchmark::State& state) {
  TheCompany();
  for (auto _ : state) benchmark::DoNotOptimize(LedgerBalances());
}

void AllAccountsBare(benchmark::State& state, const char* sql) {
  Bare q(sql);
  for (auto _ : state) benchmark::DoNotOptimize(q.run());
}

BENCHMARK(OneAccountLedgerBalance)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneAccountBare, plain_sum, kBareOne)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneAccountBare, sum_of_existing_vouchers, kBareOneChecked)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllAccountsLedgerBalances)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllAccountsBare, plain_sum, kBareAll)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllAccountsBare, sum_of_existing_vouchers, kBareAllChecked)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Core); }
