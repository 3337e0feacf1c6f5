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

struct ScriptedRun {
  int status = -1;
  bool crashed = true;
  QString out, err;
  std::string log() const { return (out + err).toStdString(); }
};

// Runs the whole program as orv_scriptedrun with its data folder in `home`; the run ends with
// status 4 when its messages are not exactly `messages` (the beginnings of their texts).
// With `virtualDisplay` it is started as the start command starts it in a virtual X server.
ScriptedRun runProgram(const QString& home, const QStringList& arguments, const QStringList& messages,
                       bool virtualDisplay = false) {
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("ORVESSA_HOME"), home);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("ORV_EXPECTED_MESSAGES"), messages.join(QLatin1Char('\n')));
  if (virtualDisplay)
    env.insert(QStringLiteral("ORVESSA_VIRTUAL_DISPLAY"), QStringLiteral("1"));
  else
    env.remove(QStringLiteral("ORVESSA_VIRTUAL_DISPLAY"));
  run.setProcessEnvironment(env);
  run.start(QStringLiteral(ORV_SCRIPTEDRUN), arguments);
  ScriptedRun result;
  // However long a loaded machine takes: the run ends by itself once its user is done.
  if (!run.waitForStarted() || !run.waitForFinished(-1)) return result;
  result.status = run.exitCode();
  result.crashed = run.exitStatus() != QProcess::NormalExit;
  result.out = QString::fromLocal8Bit(run.readAllStandardOutput());
  result.err = QString::fromLocal8Bit(run.readAllStandardError());
  return result;
}

// Guards the end of a run: once a lookup dialog was used, Exit from the menu, the toolbar's
// Exit and closing the main window must each end the program with status 0 (not a crash on
// the way out), with no message on the way, and leave no lock file, so the company opens at
// the next start.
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

    const ScriptedRun run = runProgram(home.path(), {QString::fromLatin1(exitBy), testenv::kAdminPassword}, {});
    const std::string log = run.log();

    EXPECT_TRUE(run.out.contains(QStringLiteral("step: company locked"))) << log;
    EXPECT_TRUE(run.out.contains(QStringLiteral("customer: Ravi Traders"))) << log;
    EXPECT_TRUE(run.out.contains(QStringLiteral("step: lookups used"))) << log;
    EXPECT_FALSE(run.crashed) << log;
    EXPECT_EQ(run.status, 0) << log;
    EXPECT_TRUE(run.out.contains(QStringLiteral("ended: 0"))) << log;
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
    const char* printed;  // on the standard error for a refusal, the standard output otherwise
    QStringList messages;  // the messages the run expects
  };
  const Case cases[] = {
      {{QStringLiteral("--pharmacy"), QStringLiteral("--opticl")}, false, 2, "Orvessa: Unknown option \"--opticl\".",
       {QStringLiteral("Unknown option \"--opticl\".")}},
      {{QStringLiteral("--pharmacy"), QStringLiteral("--opticl")}, true, 2, "Orvessa: Unknown option \"--opticl\".", {}},
      {{QStringLiteral("--edition"), QStringLiteral("NOPE")}, false, 2, "Orvessa: Unknown edition code \"NOPE\"",
       {QStringLiteral("Unknown edition code \"NOPE\"")}},
      {{QStringLiteral("--edition"), QStringLiteral("NOPE")}, true, 2, "Orvessa: Unknown edition code \"NOPE\"", {}},
      {{QStringLiteral("--help")}, false, 0, "Usage: orvessa [options]", {}},
      // A message the run did not expect fails the run itself.
      {{QStringLiteral("--opticl")}, false, 4, "unexpected message: Unknown option \"--opticl\".", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.printed << (c.virtualDisplay ? " on a virtual display" : ""));
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const ScriptedRun run =
        runProgram(home.path(), QStringList{QStringLiteral("menu"), testenv::kAdminPassword} + c.options, c.messages,
                   c.virtualDisplay);
    const std::string log = run.log();
    EXPECT_FALSE(run.crashed) << log;
    EXPECT_EQ(run.status, c.status) << log;
    EXPECT_TRUE((c.status == 2 ? run.err : run.out).contains(QLatin1String(c.printed))) << log;
    EXPECT_FALSE(run.out.contains(QStringLiteral("step:"))) << log;
  }
}

}  // namespace
