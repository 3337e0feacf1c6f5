// The machine-facing services, with the seams tests use to replace them.
#include "platform/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
std::function<QDateTime()>& clockFn() {
  static std::function<QDateTime()> fn;
  return fn;
}
QString& nameOverride() {
  static QString name;
  return name;
}
std::function<void(int)>& endHandler() {
  static std::function<void(int)> fn;
  return fn;
}
}  // namespace

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Up to 64 MiB freed at the top of the heap stays with the process, and blocks below 32 MiB
  // come from the heap (a larger one is mapped and unmapped on its own, as before).
  mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
#endif
}

QDateTime Now() { return clockFn() ? clockFn()() : QDateTime::currentDateTime(); }
QDate Today() { return Now().date(); }
void setClock(std::function<QDateTime()> clock) { clockFn() = std::move(clock); }

QString ComputerName() {
  QString name = nameOverride().isEmpty() ? QSysInfo::machineHostName() : nameOverride();
  name = name.section(QLatin1Char('.'), 0, 0);
  if (name.isEmpty()) name = QStringLiteral("LOCAL");
  return name.left(30);
}
void setComputerName(const QString& name) { nameOverride() = name; }

void EndProgram(int exitCode) {
  if (endHandler()) {
    endHandler()(exitCode);
    return;
  }
  // Inside the event loop the program leaves it, and the run ends in order while the
  // application stands: windows, dialogs, the company and its lock (RunProgram). Dialogs
  // still waiting for an answer return at once. Before the loop there is nothing to undo.
  if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0) {
    QCoreApplication::exit(exitCode);
    return;
  }
  std::exit(exitCode);
}
void setEndProgramHandler(std::function<void(int)> handler) { endHandler() = std::move(handler); }

bool OnVirtualDisplay() { return qEnvironmentVariableIntValue("ORVESSA_VIRTUAL_DISPLAY") != 0; }

QString DataFolder() {
  QString folder = qEnvironmentVariable("ORVESSA_HOME");
  if (folder.isEmpty()) {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    folder = base + QStringLiteral("/orvessa");
  }
  QDir().mkpath(folder);
  return QDir(folder).absolutePath();
}

QString ProgramFolder() {
  const QString dir = QCoreApplication::applicationDirPath();
  return dir.isEmpty() ? QDir::currentPath() : dir;
}

QString ReportFolder() {
  const QString env = qEnvironmentVariable("ORVESSA_REPORTS");
  return env.isEmpty() ? ProgramFolder() + QStringLiteral("/reports") : env;
}

namespace {
QSettings settings() {
  return QSettings(DataFolder() + QStringLiteral("/orvessa.ini"), QSettings::IniFormat);
}
}  // namespace

QVariant Setting(const QString& key, const QVariant& fallback) {
  return settings().value(key, fallback);
}

void SetSetting(const QString& key, const QVariant& value) {
  QSettings s = settings();
  s.setValue(key, value);
}
