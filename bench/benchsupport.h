// What the benchmarks share: a fresh company file in a temporary folder, the keys and names
// they fill it with, a bare SQLite connection to measure the program against, their rate
// counters and their main(). The generated company of several years is in fiveyear.h.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/sqlite.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "tools/companyfile.h"
#include "ui/lookuplist.h"

namespace bench {

// Makes a company file in `folder` and returns its path; a benchmark cannot go on without it.
inline QString CreateCompany(const QString& folder, const QString& fileName = QStringLiteral("bench.db"),
                             const QString& password = QStringLiteral("bench")) {
  const QString path = folder + QLatin1Char('/') + fileName;
  QString reason;
  if (!CreateCompanyFile(path, password, &reason)) qFatal("%s", qPrintable(reason));
  return path;
}

// Makes a company file in `folder` and opens it as the program's company (gDb).
inline QString OpenCompany(const QString& folder) {
  const QString path = CreateCompany(folder);
  gDb = Dclass::open(path);
  if (!gDb) qFatal("cannot open the benchmark company");
  return path;
}

// A key of the numbered rows a benchmark fills: "#00042" for ("#", 42).
inline QString NumberedKey(const QString& prefix, int number) {
  return prefix + QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
}

// A capitalised name of two to four of the syllables, so that a typed prefix narrows a list
// as real names do.
template <size_t N>
QString SyllableName(QRandomGenerator& random, const char* const (&syllables)[N]) {
  QString name;
  const int parts = 2 + random.bounded(3);
  for (int i = 0; i < parts; ++i) name += QString::fromLatin1(syllables[random.bounded(static_cast<int>(N))]);
  name[0] = name[0].toUpper();
  return name;
}

// A lookup's pick list narrowed to each prefix in turn, and the rows a list shows (the first
// 25) read, one prefix per iteration.
inline void NarrowPickList(benchmark::State& state, const PickListQuery& query, const QStringList& prefixes) {
  PickListModel model;
  model.setQuery(query);
  int i = 0;
  for (auto _ : state) {
    model.setPrefix(prefixes[i++ % prefixes.size()]);
    for (int row = 0; row < std::min(25, model.rowCount()); ++row) benchmark::DoNotOptimize(model.textAt(row));
  }
}

// A plain SQLite connection to a company file, the baseline the program is measured against:
// the same statements prepared once and stepped to the end, each value of each row read in its
// own type (the program's recordsets read every value too). By default it has the page cache
// of the program's connections (`pragmas`), so that a ratio shows the program's own cost.
class BareDb {
 public:
  explicit BareDb(const QString& path, const char* pragmas = SqliteConnection::kTuning) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
      qFatal("cannot open %s", qPrintable(path));
    if (pragmas && *pragmas) exec(pragmas);
  }
  ~BareDb() {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }
  BareDb(const BareDb&) = delete;
  BareDb& operator=(const BareDb&) = delete;

  void exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) qFatal("%s: %s", sql, error);
  }
  // Runs `sql` with the given text or number values and reads every row; returns the number
  // of rows, or with `sumColumn` >= 0 the sum of that column.
  template <class... Values>
  double rows(const char* sql, int sumColumn, const Values&... values) {
    sqlite3_stmt* stmt = statement(sql);
    int at = 0;
    (bind(stmt, ++at, values), ...);
    double figure = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const int columns = sqlite3_column_count(stmt);
      for (int c = 0; c < columns; ++c) {
        switch (sqlite3_column_type(stmt, c)) {
          case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(stmt, c)); break;
          case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(stmt, c)); break;
          case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(stmt, c)); break;
          default: break;
        }
      }
      figure += sumColumn >= 0 ? sqlite3_column_double(stmt, sumColumn) : 1.0;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return figure;
  }
  sqlite3* handle() const { return db_; }

 private:
  sqlite3_stmt* statement(const char* sql) {
    auto it = statements_.find(sql);
    if (it != statements_.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) qFatal("%s: %s", sql, sqlite3_errmsg(db_));
    return statements_.emplace(sql, stmt).first->second;
  }
  static void bind(sqlite3_stmt* stmt, int at, const QString& text) {
    sqlite3_bind_text(stmt, at, text.toUtf8().constData(), -1, SQLITE_TRANSIENT);
  }
  static void bind(sqlite3_stmt* stmt, int at, const char* text) { sqlite3_bind_text(stmt, at, text, -1, SQLITE_TRANSIENT); }
  static void bind(sqlite3_stmt* stmt, int at, long long number) { sqlite3_bind_int64(stmt, at, number); }
  static void bind(sqlite3_stmt* stmt, int at, int number) { sqlite3_bind_int64(stmt, at, number); }

  sqlite3* db_ = nullptr;
  std::map<std::string, sqlite3_stmt*> statements_;
};

// Times `ours` (the benchmark's figure) and `bare` (the same work done bare) in turn in every
// iteration, and prints the bare time and the ratio beside the figure: "bare_ms" and
// "x_bare". Each returns a figure of its answer (a row count, a sum) and the two must agree
// within `tolerance`, so that a fast wrong answer cannot pass. Register with UseManualTime().
// `prepare`, when given, runs untimed before each iteration (the screen's part of a save).
// Returns the seconds each side took over all iterations.
struct Timings {
  double ours = 0, bare = 0;
};
template <class Prepare, class Ours, class Bare>
Timings VersusBare(benchmark::State& state, Prepare&& prepare, Ours&& ours, Bare&& bare, double tolerance) {
  using Clock = std::chrono::steady_clock;
  double oursTotal = 0, bareTotal = 0;
  for (auto _ : state) {
    prepare();
    const auto start = Clock::now();
    const double mine = ours();
    const auto middle = Clock::now();
    const double baseline = bare();
    const auto end = Clock::now();
    if (std::abs(mine - baseline) > tolerance) {
      state.SkipWithError(("answers differ: " + std::to_string(mine) + " against bare " + std::to_string(baseline)).c_str());
      break;
    }
    const double mineSeconds = std::chrono::duration<double>(middle - start).count();
    state.SetIterationTime(mineSeconds);
    oursTotal += mineSeconds;
    bareTotal += std::chrono::duration<double>(end - middle).count();
  }
  if (state.iterations() == 0 || bareTotal <= 0) return {};
  state.counters["bare_ms"] = bareTotal / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_bare"] = oursTotal / bareTotal;
  return {oursTotal, bareTotal};
}
template <class Ours, class Bare>
Timings VersusBare(benchmark::State& state, Ours&& ours, Bare&& bare, double tolerance = 0.005) {
  return VersusBare(state, [] {}, std::forward<Ours>(ours), std::forward<Bare>(bare), tolerance);
}

// The paint of a screen's rows in view, timed apart from the rest of a figure: a grid's show is
// its own work on the rows it read (kept, laid out, merged, totalled) and a paint of the few rows
// a window shows, the same few milliseconds whatever the rows. `count` prints "paint_ms" and
// "over_bare_ms", what the figure took beyond the bare side's time, less the paint: the grid's own
// work, which should grow no faster than the bare reading of the rows.
class PaintClock {
 public:
  void paint() {
    const auto start = std::chrono::steady_clock::now();
    QApplication::processEvents();
    seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  void count(benchmark::State& state, const Timings& took) const {
    if (state.iterations() == 0) return;
    const double runs = static_cast<double>(state.iterations());
    state.counters["paint_ms"] = seconds_ / runs * 1e3;
    state.counters["over_bare_ms"] = (took.ours - took.bare - seconds_) / runs * 1e3;
  }
  // Forgets the paints so far (of a round before timing).
  void reset() { seconds_ = 0; }

 private:
  double seconds_ = 0;
};

// The bare form of the open-bills query: a party's lines, each less what vouchers that still
// exist settled of it (the open-bill rule counts no settlement of a deleted voucher; a bare
// query without that test gives other figures on a file that has such settlements).
inline constexpr const char* kBareOpenBills =
    "select l.Accid, abs(l.Damount - l.Camount) as bamt, m.BillNo, m.TrnDate, l.vno, m.CurrName, m.ConvRateI,"
    " m.ConvRateD, (select total(a.aamt) from accrp a where a.vno2 = l.vno"
    "  and exists (select 1 from masvoucher v where v.vno = a.vno1)) as aamtbal"
    " from ldgr l inner join masvoucher m on m.vno = l.vno"
    " where l.Accid = ? and abs(l.Damount - l.Camount) - aamtbal >= 0.005"
    " and (substr(m.Vtype, 1, 4) = 'SALE' collate nocase or m.Vtype = 'OP.BILL')"
    " order by m.TrnDate, m.BillNo";

// A workstation process of the concurrency benchmarks: its user's answers installed, a long
// wait for the others' saves, the company opened under machine name `name`, new vouchers.
inline bool OpenWorkstation(MessageService& messages, const QString& path, const QString& name) {
  setMessageService(&messages);
  SqliteConnection::setBusyTimeoutMs(60000);  // a workstation waits for the others' saves
  gDb = Dclass::open(path);
  if (!gDb) return false;
  SetMachine(name);
  gMode = QStringLiteral("I");
  return true;
}

// Answers every message box with OK at once and remembers the last text, so that a benchmark
// can fail when the program said something (a run must show none).
class QuietMessages final : public MessageService {
 public:
  MsgAnswer show(const Message& m) override {
    last = m.text;
    return MsgAnswer::Ok;
  }
  std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
  QString last;
};

// A counter of `perIteration` things per second over all the iterations run.
inline benchmark::Counter RateCounter(const benchmark::State& state, int perIteration) {
  return benchmark::Counter(perIteration * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Peak memory. A side of a benchmark (the program's or the bare one) is run once in a process
// of its own: the benchmark program started again with ORVESSA_BENCH_PEAK naming the side and
// ORVESSA_BENCH_PEAK_DB the company file. The side sets itself up (opens the file, builds its
// screen) and hands back its work; the process runs the work once and prints its peak resident
// memory (VmHWM) and the resident memory it had before the work, and ends.
using PeakSide = std::function<std::function<void()>(const QString& company)>;
inline std::map<std::string, PeakSide>& PeakSides() {
  static std::map<std::string, PeakSide> sides;
  return sides;
}
// Registers a side under `name` as the program starts: `static bench::PeakSideOf ours("x", ...)`.
struct PeakSideOf {
  PeakSideOf(const std::string& name, PeakSide side) { PeakSides()[name] = std::move(side); }
};

// A figure of /proc/self/status in KiB ("VmRSS", "VmHWM").
inline long StatusKiB(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QByteArray prefix = QByteArray(field) + ':';
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
  return 0;
}

struct Peak {
  double mib = 0;     // the process's peak resident memory
  double addedMib = 0;  // what the work added to the memory of the process once set up
};
// Runs the side `name` on `company` in a process of its own and reads its peak.
inline Peak MeasurePeak(const std::string& name, const QString& company) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("ORVESSA_BENCH_PEAK"), QString::fromStdString(name));
  env.insert(QStringLiteral("ORVESSA_BENCH_PEAK_DB"), company);
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(), {});
  if (!child.waitForFinished(-1) || child.exitCode() != 0) qFatal("the peak-memory run %s failed", name.c_str());
  const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
  if (figures.size() != 2) qFatal("the peak-memory run %s printed no figures", name.c_str());
  return {figures[0].toDouble() / 1024.0, (figures[0].toDouble() - figures[1].toDouble()) / 1024.0};
}
// Each side's peak in a process of its own, printed beside each other: "peak_MiB" and
// "bare_peak_MiB" (the processes' peaks), "added_MiB" and "bare_added_MiB" (what the work
// added once set up), "peak_x_bare" the ratio of the peaks.
inline void PeakCounters(benchmark::State& state, const std::string& ours, const std::string& bare,
                         const QString& company) {
  const Peak mine = MeasurePeak(ours, company), baseline = MeasurePeak(bare, company);
  state.counters["peak_MiB"] = mine.mib;
  state.counters["bare_peak_MiB"] = baseline.mib;
  state.counters["added_MiB"] = mine.addedMib;
  state.counters["bare_added_MiB"] = baseline.addedMib;
  state.counters["peak_x_bare"] = baseline.mib > 0 ? mine.mib / baseline.mib : 0;
}

// The main() of a benchmark program: widgets need a (by default offscreen) QApplication,
// data-only benchmarks a QCoreApplication. Started to measure one side's peak memory, it runs
// that side only. Memory is kept as the program keeps it.
enum class App { Core, Widgets };
inline int Run(int argc, char** argv, App kind) {
  KeepFreedMemoryForReuse();
  std::unique_ptr<QCoreApplication> app;
  if (kind == App::Widgets) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  if (const QByteArray side = qgetenv("ORVESSA_BENCH_PEAK"); !side.isEmpty()) {
    const auto found = PeakSides().find(side.toStdString());
    if (found == PeakSides().end()) qFatal("no peak-memory side %s", side.constData());
    const std::function<void()> work = found->second(qEnvironmentVariable("ORVESSA_BENCH_PEAK_DB"));
    const long before = StatusKiB("VmRSS");
    work();
    std::printf("%ld %ld\n", StatusKiB("VmHWM"), before);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
