// The whole program, as main() runs it, ended by its user after the lookups were used.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "testenv.h"
#include "tools/companyfile.h"

namespace {

// Guards the end of a run: once a lookup dialog was used, Exit from the menu, the toolbar's
// Exit and closing the main window must each end the program with status 0 (not a crash on
// the way out) and leave no lock file, so the company opens at the next start.
TEST(ProgramExit, EndsCleanlyAndReleasesTheCompanyAfterTheLookups) {
  for (const char* exitBy : {"menu", "toolbar", "window"}) {
    SCOPED_TRACE(exitBy);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString company = home.path() + QStringLiteral("/Ledger1.db");
    QString reason;
    ASSERT_TRUE(CreateCompanyFile(company, testenv::kAdminPassword, &reason)) << reason.toStdString();
    {
      auto db = Dclass::open(company, &reason);
      ASSERT_TRUE(db) << reason.toStdString();
      db->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid, Adr1) values ('#90001', 'Ravi Traders', "
                               "'BA025', '5 Market Yard')"));
    }
    QFile marker(home.path() + QStringLiteral("/COMPACT.txt"));  // validated this month
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write(QByteArray::number(QDate::currentDate().month()) + '\n');
    marker.close();

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVESSA_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(ORV_SCRIPTEDRUN), {QString::fromLatin1(exitBy), testenv::kAdminPassword});
    ASSERT_TRUE(run.waitForStarted());
    // However long a loaded machine takes: the run ends by itself once its user is done.
    ASSERT_TRUE(run.waitForFinished(-1));
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
    const std::string log = (out + QString::fromLocal8Bit(run.readAllStandardError())).toStdString();

    EXPECT_TRUE(out.contains(QStringLiteral("step: company locked"))) << log;
    EXPECT_TRUE(out.contains(QStringLiteral("customer: Ravi Traders"))) << log;
    EXPECT_TRUE(out.contains(QStringLiteral("step: lookups used"))) << log;
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << log;
    EXPECT_EQ(run.exitCode(), 0) << log;
    EXPECT_TRUE(out.contains(QStringLiteral("ended: 0"))) << log;
    EXPECT_EQ(QDir(home.path()).entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden), QStringList())
        << log;
  }
}

// Guards the start as a user gives it: a wrong option must end the program before anything
// opens, with status 2 and its reason on the terminal; --help prints the options and ends with
// status 0.
TEST(ProgramStart, WrongOptionsEndTheRunAndHelpPrintsTheOptions) {
  struct Case {
    QStringList options;
    int status;
    const char* printed;  // on the standard output for help, the standard error otherwise
  };
  const Case cases[] = {
      {{QStringLiteral("--pharmacy"), QStringLiteral("--opticl")}, 2, "Orvessa: Unknown option \"--opticl\"."},
      {{QStringLiteral("--edition"), QStringLiteral("NOPE")}, 2, "Orvessa: Unknown edition code \"NOPE\""},
      {{QStringLiteral("--help")}, 0, "Usage: orvessa [options]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printed);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVESSA_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(env);
    run.start(QStringLiteral(ORV_SCRIPTEDRUN), QStringList{QStringLiteral("menu"), testenv::kAdminPassword} + c.options);
    ASSERT_TRUE(run.waitForStarted());
    ASSERT_TRUE(run.waitForFinished(-1));
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    const std::string log = (out + err).toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << log;
    EXPECT_EQ(run.exitCode(), c.status) << log;
    EXPECT_TRUE((c.status == 0 ? out : err).contains(QLatin1String(c.printed))) << log;
    EXPECT_FALSE(out.contains(QStringLiteral("step:"))) << log;
  }
}

}  // namespace
