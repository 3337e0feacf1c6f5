// Saving vouchers through the data-access object against a bare SQLite loop doing the same
// inserts (one transaction per voucher: a header and two ledger lines). The ratio is what
// counts: the object's bookkeeping should cost little next to SQLite's own work.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "benchsupport.h"
#include "platform/environment.h"

namespace {
// Each timed iteration writes this many vouchers, each one header and two ledger lines: 10,000
// vouchers give 30,000 inserted rows.
constexpr int kVouchers = 10000;

// A fresh company is created for every iteration outside the timing, so each run starts from the
// same empty tables.
void ThroughDclass(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    auto db = Dclass::open(bench::CreateCompany(dir.path()));
    db->exsql(QStringLiteral("pragma synchronous=OFF"));  // both sides measure CPU, not the disk
    state.ResumeTiming();
    for (int i = 0; i < kVouchers; ++i) {
      // One transaction per voucher: the header and its two lines are committed together at the
      // end of the loop body.
      SaveTransaction save(*db);
      db->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname, trnno) "
                               "values (?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("JOUR"), QString::number(i), QDate(2024, 3, 15), QStringLiteral("CASHAC"),
                 QStringLiteral("BENCH"), 1});
      // The header's new vno ties both ledger lines to it.
      const long long vno = db->lastInsertId();
      for (int line = 1; line <= 2; ++line)
        db->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount) "
                                 "values (?, ?, ?, ?, ?, ?)"),
                  {vno, line, line == 1 ? QStringLiteral("CASHAC") : QStringLiteral("RNDOFF"),
                   QDate(2024, 3, 15), line == 1 ? 100.0 : 0.0, line == 1 ? 0.0 : 100.0});
      save.commit();
    }
  }
  state.counters["vouchers/s"] = bench::RateCounter(state, kVouchers);
}

// Inserts the same rows with statements prepared once and reused, so the difference from
// ThroughDclass is the object's own bookkeeping.
void BareSqlite(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir dir;
    const QByteArray path = bench::CreateCompany(dir.path()).toUtf8();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Matches the other side's synchronous=OFF so the disk does not dominate either figure.
    sqlite3_exec(db, "pragma journal_mode=DELETE; pragma synchronous=OFF", nullptr, nullptr, nullptr);
    sqlite3_stmt *head = nullptr, *line = nullptr, *begin = nullptr, *commit = nullptr;
    sqlite3_prepare_v2(db, "insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname, trnno) "
                           "values (?, ?, ?, ?, ?, ?)", -1, &head, nullptr);
    sqlite3_prepare_v2(db, "insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount) "
                           "values (?, ?, ?, ?, ?, ?)", -1, &line, nullptr);
    // Begin and commit are prepared statements too, so no SQL text is parsed inside the timed
    // loop.
    sqlite3_prepare_v2(db, "begin immediate", -1, &begin, nullptr);
    sqlite3_prepare_v2(db, "commit", -1, &commit, nullptr);
    state.ResumeTiming();
    for (int i = 0; i < kVouchers; ++i) {
      sqlite3_step(begin);
      // A statement must be reset before it can be stepped again.
      sqlite3_reset(begin);
      const std::string bill = std::to_string(i);
      sqlite3_bind_text(head, 1, "JOUR", -1, SQLITE_STATIC);
      // The bill text lives only in this loop pass, so SQLite is told to copy it; the literals
      // stay valid and are passed as static.
      sqlite3_bind_text(head, 2, bill.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(head, 3, "2024-03-15", -1, SQLITE_STATIC);
      sqlite3_bind_text(head, 4, "CASHAC", -1, SQLITE_STATIC);
      sqlite3_bind_text(head, 5, "BENCH", -1, SQLITE_STATIC);
      sqlite3_bind_int(head, 6, 1);
      sqlite3_step(head);
      // Reset keeps the bindings, but all six are bound again for every voucher anyway.
      sqlite3_reset(head);
      const sqlite3_int64 vno = sqlite3_last_insert_rowid(db);
      for (int l = 1; l <= 2; ++l) {
        sqlite3_bind_int64(line, 1, vno);
        sqlite3_bind_int(line, 2, l);
        sqlite3_bind_text(line, 3, l == 1 ? "CASHAC" : "RNDOFF", -1, SQLITE_STATIC);
        sqlite3_bind_text(line, 4, "2024-03-15", -1, SQLITE_STATIC);
        sqlite3_bind_double(line, 5, l == 1 ? 100.0 : 0.0);
        sqlite3_bind_double(line, 6, l == 1 ? 0.0 : 100.0);
        sqlite3_step(line);
        sqlite3_reset(line);
      }
      sqlite3_step(commit);
      sqlite3_reset(commit);
    }
    // Finalizing and closing fall outside the timing, as the setup does.
    state.PauseTiming();
    for (sqlite3_stmt* s : {head, line, begin, commit}) sqlite3_finalize(s);
    sqlite3_close(db);
    state.ResumeTiming();
  }
  state.counters["vouchers/s"] = bench::RateCounter(state, kVouchers);
}

// Three iterations each, every one on its own new company.
BENCHMARK(ThroughDclass)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace

int main(int argc, char** argv) { return bench::Run(argc, argv, bench::App::Core); }
