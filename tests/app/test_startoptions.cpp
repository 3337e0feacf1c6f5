// The edition and trades chosen when the program starts, in the whole program: the command line
// and the settings file open the trade's screens without another build, the command line wins
// over the settings file, and a wrong option or setting stops the start with a message.
#include <QAction>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

#include "data/globals.h"
#include "data/trade.h"
#include "platform/environment.h"
#include "programtest.h"

namespace {

void writeSettings(const QVariantMap& settings) {
  QFile::remove(DataFolder() + QStringLiteral("/orvessa.ini"));
  for (auto it = settings.begin(); it != settings.end(); ++it) SetSetting(it.key(), it.value());
}

struct Start {
  const char* name;
  QStringList options;   // the command line
  QVariantMap settings;  // orvessa.ini
  const char* saleScreen;  // what Vouchers > Sales Voucher > Sales Invoice opens
  bool optical;            // Masters > Misc. Entry > "Spherical" is shown after login
};

class StartOptionsRun : public ProgramTest, public ::testing::WithParamInterface<Start> {};

// A trade chosen at start that does not reach the screens (the build's choice still ruling, the
// settings file unread, or read over the command line) is caught here.
TEST_P(StartOptionsRun, TradeChosenAtStartOpensItsScreens) {
  const Start& s = GetParam();
  writeSettings(s.settings);
  startAndLogin(s.options);
  menu({Qt::Key_V, Qt::Key_S, Qt::Key_I});
  QWidget* screen = activeScreen();
  ASSERT_NE(screen, nullptr) << "the sales invoice did not open";
  EXPECT_EQ(screen->objectName(), QLatin1String(s.saleScreen));
  EXPECT_EQ(window->Entry(QStringLiteral("mnumisc(11)"))->isVisible(), s.optical);
}

INSTANTIATE_TEST_SUITE_P(
    Trades, StartOptionsRun,
    ::testing::Values(
        Start{"Standard", {}, {}, "frmSale", false},
        Start{"PharmacyByCommandLine", {QStringLiteral("--pharmacy")}, {}, "frmSalePHARMA", false},
        Start{"PharmacyBySettings", {}, {{QStringLiteral("Pharmacy"), QStringLiteral("yes")}}, "frmSalePHARMA", false},
        Start{"CommandLineWinsOverSettings",
              {QStringLiteral("--no-pharmacy"), QStringLiteral("--optical")},
              {{QStringLiteral("Pharmacy"), true}, {QStringLiteral("Optical"), false}},
              "frmSale",
              true},
        Start{"EditionBySettings", {}, {{QStringLiteral("Edition"), QStringLiteral("mirvel")}}, "frmSaleMirvel", false},
        Start{"EditionOfCommandLineWins",
              {QStringLiteral("--edition=STD")},
              {{QStringLiteral("Edition"), QStringLiteral("MIRVEL")}},
              "frmSale",
              false}),
    [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

class StartRefused : public ProgramTest {};

// A wrong option or setting must stop the start with a message naming it, with no main window
// and no company selection: a program started anyway would keep the books in the wrong trade.
TEST_F(StartRefused, WrongOptionsAndSettingsStopTheStart) {
  struct Case {
    QStringList options;
    QVariantMap settings;
    const char* says;
  };
  const Case cases[] = {
      {{QStringLiteral("--pharmacy"), QStringLiteral("--pharmcy")}, {}, "Unknown option \"--pharmcy\""},
      {{QStringLiteral("--edition"), QStringLiteral("NOPE")}, {}, "Unknown edition code \"NOPE\" given by --edition"},
      {{QStringLiteral("--pharmacy")},
       {{QStringLiteral("Edition"), QStringLiteral("NOPE")}},
       "Unknown edition code \"NOPE\" in the settings file"},
      {{}, {{QStringLiteral("Pharmacy"), QStringLiteral("maybe")}}, "Pharmacy = \"maybe\" in the settings file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    writeSettings(c.settings);
    messages().clear();
    messages().expect(QLatin1String(c.says));
    int code = -1;
    window = Main(c.options, &code);
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(MainForm(), nullptr);
    EXPECT_EQ(Screens().instance(QStringLiteral("frmopen")), nullptr);
    ASSERT_EQ(messages().shown().size(), 1u);
    EXPECT_TRUE(messages().last().startsWith(QLatin1String(c.says))) << messages().last().toStdString();
    EXPECT_EQ(messages().shown().front().icon, MsgIcon::Critical);
    EXPECT_EQ(gPharma, CompiledTrade().pharma);
  }
}

}  // namespace
