// Shared test environment; see testenv.h.
#include "testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/sqlite.h"
#include "platform/environment.h"
#include "tools/companyfile.h"

namespace {
QDate& fixedToday() {
  static QDate d(2024, 3, 15);
  return d;
}
}  // namespace

namespace testenv {

ScriptedMessages& messages() {
  static ScriptedMessages m;
  return m;
}

QString home() { return qEnvironmentVariable("ORVESSA_HOME"); }

void setToday(const QDate& date) { fixedToday() = date; }
QDate today() { return fixedToday(); }

std::vector<int>& endRequests() {
  static std::vector<int> v;
  return v;
}

QString makeCompany(const QString& fileName) {
  const QString path = home() + QLatin1Char('/') + fileName;
  QFile::remove(path);
  QString reason;
  if (!CreateCompanyFile(path, kAdminPassword, &reason)) {
    ADD_FAILURE() << "could not make company file: " << reason.toStdString();
    return {};
  }
  return path;
}

void reset() {
  ResetGlobals();
  messages().reset();
  endRequests().clear();
  fixedToday() = QDate(2024, 3, 15);
  setClock([] { return QDateTime(fixedToday(), QTime(10, 30, 0)); });
  setComputerName(QStringLiteral("TESTPC"));
  setMessageService(&messages());
  setEndProgramHandler([](int code) { endRequests().push_back(code); });
  SqliteConnection::setBusyTimeoutMs(300);
}

QString pdfText(const QString& pdfPath) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return {};
  // As a reader reads it: a ligature the renderer chose ("ﬀ") is its letters ("ff").
  return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

}  // namespace testenv

void CompanyTest::SetUp() {
  testenv::reset();
  companyPath = testenv::makeCompany();
  QString reason;
  gDb = Dclass::open(companyPath, &reason);
  ASSERT_TRUE(gDb) << reason.toStdString();
  SetMachine(QStringLiteral("TESTPC"));
  gToDate = testenv::today();
  gFromDate = testenv::today();
}

void CompanyTest::TearDown() {
  gDb.reset();
  ResetGlobals();
}
