// What the benchmarks share: a fresh company file in a temporary folder, the keys and names
// they fill it with, their rate counters and their main().
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QString>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <memory>

#include "data/dclass.h"
#include "data/globals.h"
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

// A counter of `perIteration` things per second over all the iterations run.
inline benchmark::Counter RateCounter(const benchmark::State& state, int perIteration) {
  return benchmark::Counter(perIteration * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The main() of a benchmark program: widgets need a (by default offscreen) QApplication,
// data-only benchmarks a QCoreApplication.
enum class App { Core, Widgets };
inline int Run(int argc, char** argv, App kind) {
  std::unique_ptr<QCoreApplication> app;
  if (kind == App::Widgets) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
