// The start options: the edition and trades a run starts with, from the command line, the
// settings file and the build, the options and values that refuse the start, and the start
// command that checks them before it places anything.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "data/trade.h"
#include "platform/environment.h"
#include "shell/core/startoptions.h"
#include "testenv.h"

namespace {

class StartOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testenv::reset();
    QFile::remove(DataFolder() + QStringLiteral("/orvessa.ini"));
  }
  void TearDown() override { QFile::remove(DataFolder() + QStringLiteral("/orvessa.ini")); }
  static void settings(const QVariantMap& values) {
    QFile::remove(DataFolder() + QStringLiteral("/orvessa.ini"));
    for (auto it = values.begin(); it != values.end(); ++it) SetSetting(it.key(), it.value());
  }
};

QStringList args(std::initializer_list<const char*> list) {
  QStringList out;
  for (const char* a : list) out << QString::fromLatin1(a);
  return out;
}

// Each source must decide what it names and leave the rest to the next: the command line over
// the settings file over the build; codes in any letter case come out as the known code.
TEST_F(StartOptionsTest, CommandLineOverSettingsOverBuild) {
  const TradeSettings built = CompiledTrade();
  struct Case {
    const char* name;
    QStringList options;
    QVariantMap settings;
    TradeSettings expected;
  };
  const Case cases[] = {
      {"nothing chosen", {}, {}, built},
      {"command line", args({"--edition", "trelba", "--pharmacy", "--optical"}), {}, {"TRELBA", true, true}},
      {"command line, = form", args({"--edition= Qav "}), {}, {"QAV", built.pharma, built.optical}},
      {"settings", {}, {{"Edition", "holbrin"}, {"Pharmacy", "yes"}, {"Optical", "on"}}, {"HOLBRIN", true, true}},
      {"settings as written", {}, {{"Pharmacy", true}, {"Optical", false}}, {built.edition, true, false}},
      {"settings say no", {}, {{"Pharmacy", "0"}, {"Optical", "FALSE"}}, {built.edition, false, false}},
      {"command line wins",
       args({"--edition", "STD", "--no-pharmacy", "--no-optical"}),
       {{"Edition", "MARROT"}, {"Pharmacy", "true"}, {"Optical", "true"}},
       {"STD", false, false}},
      {"each choice from its own source",
       args({"--optical"}),
       {{"Edition", "KORVANE"}, {"Optical", "no"}},
       {"KORVANE", built.pharma, true}},
      {"a repeated option", args({"--pharmacy", "--pharmacy", "--edition", "tax", "--edition=TAX"}), {},
       {"TAX", true, built.optical}},
      // The command line wins: a settings value it overrides is not even read.
      {"a bad setting overridden", args({"--pharmacy", "--edition", "STD"}),
       {{"Pharmacy", "maybe"}, {"Edition", "NOPE"}}, {"STD", true, built.optical}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings(c.settings);
    const StartOptions start = ReadStartOptions(c.options);
    EXPECT_EQ(start.refusal, QString());
    EXPECT_FALSE(start.help);
    EXPECT_EQ(start.trade.edition, c.expected.edition);
    EXPECT_EQ(start.trade.pharma, c.expected.pharma);
    EXPECT_EQ(start.trade.optical, c.expected.optical);
  }
}

// A wrong option or value must refuse the start with words that name it, never start with a
// guess: a misspelt switch, a stray word, a missing or unknown code, a contradiction, a
// settings value that is no yes or no.
TEST_F(StartOptionsTest, WrongOptionsAndValuesRefuseTheStart) {
  const QString ini = DataFolder() + QStringLiteral("/orvessa.ini");
  struct Case {
    QStringList options;
    QVariantMap settings;
    QString refusal;  // its beginning
  };
  const Case cases[] = {
      {args({"--pharmacy", "--farmacy"}), {}, "Unknown option \"--farmacy\". Start with --help"},
      {args({"-p"}), {}, "Unknown option \"-p\""},
      {args({"pharmacy"}), {}, "Unexpected argument \"pharmacy\""},
      {args({"--edition"}), {}, "\"--edition\" needs an edition code"},
      {args({"--edition", "--pharmacy"}), {}, "\"--edition\" needs an edition code"},
      {args({"--edition="}), {}, "Unknown edition code \"\" given by --edition. The edition codes are: STD, "},
      {args({"--edition", "STANDARD"}), {}, "Unknown edition code \"STANDARD\" given by --edition."},
      {args({"--edition", "TAX", "--edition", "QAV"}), {}, "\"--edition\" is given more than once (TAX, QAV)"},
      {args({"--pharmacy", "--no-pharmacy"}), {}, "\"--pharmacy\" and \"--no-pharmacy\" contradict each other"},
      {args({"--no-optical", "--optical"}), {}, "\"--optical\" and \"--no-optical\" contradict each other"},
      {{}, {{"Edition", "Holbrin Ltd"}}, "Unknown edition code \"Holbrin Ltd\" in the settings file " + ini + " (Edition)."},
      {args({"--pharmacy"}), {{"Optical", "maybe"}}, "Optical = \"maybe\" in the settings file " + ini + " is not yes or no"},
      {{}, {{"Pharmacy", ""}}, "Pharmacy = \"\" in the settings file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal.toStdString());
    settings(c.settings);
    const StartOptions start = ReadStartOptions(c.options);
    EXPECT_TRUE(start.refusal.startsWith(c.refusal)) << start.refusal.toStdString();
  }
}

// --help must ask for the usage text, which names every option and the settings keys, and not
// read the settings (a broken file must not hide the help that explains it).
TEST_F(StartOptionsTest, HelpListsTheOptionsAndKeys) {
  settings({{"Pharmacy", "maybe"}});
  for (const QStringList& options : {args({"--help"}), args({"--pharmacy", "-h"})}) {
    const StartOptions start = ReadStartOptions(options);
    EXPECT_TRUE(start.help);
    EXPECT_EQ(start.refusal, QString());
  }
  EXPECT_FALSE(ReadStartOptions(args({"--help", "--bogus"})).refusal.isEmpty());
  const QString usage = StartUsage();
  for (const char* word : {"--edition CODE", "--pharmacy", "--no-pharmacy", "--optical", "--no-optical", "--help",
                           "orvessa.ini", "Edition", "Pharmacy", "Optical", "MIRVEL"})
    EXPECT_TRUE(usage.contains(QLatin1String(word))) << word;
}

// The known codes must be read in any case and with blanks around, and nothing else taken.
TEST_F(StartOptionsTest, EditionCodesAreKnownCodesOnly) {
  EXPECT_EQ(EditionCode(" mirvel "), "MIRVEL");
  EXPECT_EQ(EditionCode("StdDos"), "STDDOS");
  EXPECT_EQ(EditionCode("STD DOS"), "");
  EXPECT_EQ(EditionCode(""), "");
  EXPECT_TRUE(EditionCodes().contains(CompiledTrade().edition.toUpper())) << "the build's own code is unknown";
}

// The start command (scripts/start.sh) in a folder of its own: the real script, with the
// installing and building steps as empty scripts, the company tool as a stand-in that notes
// each placing and prints a password, and the program as a stand-in that runs the real
// program's option check and notes a start instead of starting.
class StartCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    const QString root = folder_.path();
    for (const char* sub : {"scripts", "build/src/tools", "home", "notes"}) QDir(root).mkpath(QLatin1String(sub));
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ORVESSA_SOURCE_DIR") + "/scripts/start.sh", root + "/scripts/start.sh"));
    script("scripts/deps.sh", "exit 0\n");
    script("scripts/build.sh", "exit 0\n");
    script("build/src/tools/orvessa-mkcompany",
           "echo \"$@\" >>\"$NOTES/placed\"\necho \"Password for admin: x1 (shown only this once)\"\n");
    script("build/src/orvessa", "if [ \"$1\" = --check-options ]; then exec \"$REAL\" \"$@\"; fi\n"
                                "echo \"$@\" >\"$NOTES/started\"\n");
  }
  void script(const char* path, const char* body) {
    QFile file(at(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("#!/bin/sh\n") + body);
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
  }
  QString at(const char* path) const { return folder_.path() + QLatin1Char('/') + QLatin1String(path); }
  QString home() const { return at("home"); }
  bool noted(const char* what) const { return QFile::exists(at("notes/") + QLatin1String(what)); }

  struct Run {
    int status = -1;
    QString out, err;
  };
  Run start(const QStringList& options) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVESSA_HOME"), home());
    env.insert(QStringLiteral("NOTES"), at("notes"));
    env.insert(QStringLiteral("REAL"), QStringLiteral(ORVESSA_PROGRAM));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));  // a display: the start execs the program
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("bash"), QStringList{at("scripts/start.sh")} + options);
    process.waitForFinished(-1);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
  }

 private:
  QTemporaryDir folder_;
};

// Guards the start command placing the sample company, printing its one-time password and
// starting for options the program then refuses: the options (and the settings file) are
// checked first, and a refused start says its reason alone and places nothing.
TEST_F(StartCommand, ChecksTheOptionsBeforePlacingAnything) {
  struct Case {
    const char* name;
    QStringList options;
    const char* settings;  // orvessa.ini, "" for none
    int status;
    const char* out;       // what the standard output begins with ("": nothing at all)
    const char* err;       // what the standard error begins with ("": nothing at all)
    bool starts;           // the company is placed and the program started
  };
  const Case cases[] = {
      {"a wrong option", args({"--bogus"}), "", 2, "", "Orvessa: Unknown option \"--bogus\"", false},
      {"an unknown edition", args({"--edition", "NOPE"}), "", 2, "", "Orvessa: Unknown edition code \"NOPE\"", false},
      {"a wrong setting", {}, "Pharmacy=maybe\n", 2, "", "Orvessa: Pharmacy = \"maybe\" in the settings file", false},
      {"help", args({"--help"}), "", 0, "Usage: orvessa", "", false},
      {"right options", args({"--pharmacy", "--edition", "std"}), "", 0, "Password for admin", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(home() + "/orvessa.ini");
    QFile::remove(at("notes/placed"));
    QFile::remove(at("notes/started"));
    if (*c.settings) {
      QFile ini(home() + "/orvessa.ini");
      ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
      ini.write(c.settings);
    }
    const Run run = start(c.options);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    // Nothing where nothing is expected (a null text begins with nothing, as Qt counts it).
    EXPECT_TRUE(*c.out ? run.out.startsWith(QLatin1String(c.out)) : run.out.isEmpty()) << run.out.toStdString();
    EXPECT_TRUE(*c.err ? run.err.startsWith(QLatin1String(c.err)) : run.err.isEmpty()) << run.err.toStdString();
    if (c.status == 2) EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << run.err.toStdString();
    EXPECT_EQ(noted("placed"), c.starts);
    EXPECT_EQ(noted("started"), c.starts);
  }
}

}  // namespace
