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
// opens, with status 2 and its reason on the terminal, and a box saying so where a user sees
// the screen; under the start command on a machine without a display (a virtual X server) no
// box, which nobody could answer and which held the start forever. --help prints the options
// and ends with status 0.
TEST(ProgramStart, WrongOptionsEndTheRunAndHelpPrintsTheOptions) {
  struct Case {
    QStringList options;
    bool virtualDisplay;  // started so by the start command
    int status;
    const char* printed;  // on the standard output for help, the standard error otherwise
  };
  const Case cases[] = {
      {{QStringLiteral("--pharmacy"), QStringLiteral("--opticl")}, false, 2, "Orvessa: Unknown option \"--opticl\"."},
      {{QStringLiteral("--pharmacy"), QStringLiteral("--opticl")}, true, 2, "Orvessa: Unknown option \"--opticl\"."},
      {{QStringLiteral("--edition"), QStringLiteral("NOPE")}, true, 2, "Orvessa: Unknown edition code \"NOPE\""},
      {{QStringLiteral("--help")}, false, 0, "Usage: orvessa [options]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.printed << (c.virtualDisplay ? " on a virtual display" : ""));
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVESSA_HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (c.virtualDisplay) env.insert(QStringLiteral("ORVESSA_VIRTUAL_DISPLAY"), QStringLiteral("1"));
    else env.remove(QStringLiteral("ORVESSA_VIRTUAL_DISPLAY"));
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
    // The scripted user tells every box it answers as "message: <text>".
    const bool boxShown = err.contains(QStringLiteral("message: ") + QLatin1String(c.printed).mid(9));
    EXPECT_EQ(boxShown, c.status == 2 && !c.virtualDisplay) << log;
    EXPECT_EQ(err.count(QStringLiteral("message: ")), boxShown ? 1 : 0) << log;
  }
}

}  // namespace
