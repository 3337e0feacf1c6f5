// The start options; see startoptions.h.
#include "shell/core/startoptions.h"

#include <QVariant>
#include <cstdio>
#include <optional>

#include "platform/environment.h"
#include "platform/messages.h"

namespace {

// Appended to every refusal that comes from the command line itself.
const QString kHelpHint = QStringLiteral("Start with --help to see the options.");

QString settingsFile() { return DataFolder() + QStringLiteral("/orvessa.ini"); }

QString knownCodes() {
  return QStringLiteral("The edition codes are: ") + EditionCodes().join(QStringLiteral(", ")) + QLatin1Char('.');
}

// A settings value as its text (an unquoted value with a comma reads back as a list).
QString settingText(const QVariant& value) {
  // Rejoining with commas gives back the text as it was written: a value read as ["a","b"] becomes
  // "a,b". A bad list is then reported in full.
  if (value.userType() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(','));
  return value.toString();
}

// Case and surrounding blanks are ignored, so " Yes " gives true. Any other text, such as "2",
// gives nullopt, which the caller turns into a refusal.
std::optional<bool> yesOrNo(const QString& text) {
  const QString t = text.trimmed().toLower();
  for (const char* yes : {"true", "yes", "on", "1"})
    if (t == QLatin1String(yes)) return true;
  for (const char* no : {"false", "no", "off", "0"})
    if (t == QLatin1String(no)) return false;
  return std::nullopt;
}

// One switch of the command line: its two forms, and which were given.
struct Switch {
  QString on, off;
  bool sawOn = false, sawOff = false;
  // Records which form matched and returns true, so the caller knows the argument was consumed.
  // Both forms may be recorded; the contradiction is refused after the loop.
  bool take(const QString& arg) {
    if (arg == on) return sawOn = true;
    if (arg == off) return sawOff = true;
    return false;
  }
  bool given() const { return sawOn || sawOff; }
};

// A switch the command line leaves open takes the settings file's value when the file has
// one. Returns why that value is none ("" when it is fine).
QString chooseSwitch(const Switch& given, const char* key, bool& on) {
  // The command line wins: if only the off form was given, sawOn is false and so is the switch.
  if (given.given()) {
    on = given.sawOn;
    return {};
  }
  const QVariant value = Setting(QLatin1String(key));
  // With no key in the file, `on` keeps the build's value that the caller passed in.
  if (!value.isValid()) return {};
  const QString text = settingText(value);
  const std::optional<bool> set = yesOrNo(text);
  if (!set)
    return QStringLiteral("%1 = \"%2\" in the settings file %3 is not yes or no (true or false).")
        .arg(QLatin1String(key), text, settingsFile());
  on = *set;
  return {};
}

}  // namespace

StartOptions ReadStartOptions(const QStringList& arguments) {
  StartOptions result;
  Switch pharmacy{QStringLiteral("--pharmacy"), QStringLiteral("--no-pharmacy")};
  Switch optical{QStringLiteral("--optical"), QStringLiteral("--no-optical")};
  QStringList editions;  // as given on the command line, each code once
  // Duplicates compare case-insensitively and without blanks, and the first spelling is kept.
  // "--edition std --edition STD" counts as one edition; "--edition STD --edition PRO" counts as
  // two and is refused after the loop.
  auto addEdition = [&editions](const QString& code) {
    for (const QString& given : editions)
      if (given.trimmed().compare(code.trimmed(), Qt::CaseInsensitive) == 0) return;
    editions << code;
  };
  auto refuse = [&result](const QString& why) {
    result.refusal = why;
    return result;
  };

  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& arg = arguments.at(i);
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      result.help = true;
    } else if (arg == QLatin1String("--edition")) {
      // A code that is missing, or that looks like the next option (as in "--edition --pharmacy"),
      // is refused. Otherwise ++i consumes the code so the loop skips it.
      if (i + 1 >= arguments.size() || arguments.at(i + 1).startsWith(QLatin1Char('-')))
        return refuse(QStringLiteral("\"--edition\" needs an edition code, for example --edition STD. ") + kHelpHint);
      addEdition(arguments.at(++i));
    } else if (arg.startsWith(QLatin1String("--edition="))) {
      // Takes everything after the first '='. "--edition=A=B" therefore gives "A=B".
      addEdition(arg.section(QLatin1Char('='), 1));
    } else if (!pharmacy.take(arg) && !optical.take(arg)) {
      if (arg.startsWith(QLatin1Char('-'))) return refuse(QStringLiteral("Unknown option \"%1\". ").arg(arg) + kHelpHint);
      return refuse(QStringLiteral("Unexpected argument \"%1\": the program takes options only. ").arg(arg) + kHelpHint);
    }
  }
  // These checks come after the whole loop, so the order of the arguments does not matter.
  for (const Switch* s : {&pharmacy, &optical})
    if (s->sawOn && s->sawOff)
      return refuse(QStringLiteral("\"%1\" and \"%2\" contradict each other: give one of them.").arg(s->on, s->off));
  if (editions.size() > 1)
    return refuse(QStringLiteral("\"--edition\" is given more than once (%1): give one edition code.")
                      .arg(editions.join(QStringLiteral(", "))));
  // Help returns before the settings file is read, so a faulty settings value never hides the
  // usage.
  if (result.help) return result;

  // The command line's choice, else the settings file's, else the build's. A settings value
  // the command line overrides is not read.
  TradeSettings trade = CompiledTrade();
  // editionFrom feeds only the unknown-code refusal, telling the user where the bad code came
  // from.
  QString editionFrom = QStringLiteral("compiled into this program (ORVESSA_EDITION)");
  if (!editions.isEmpty()) {
    trade.edition = editions.first();
    editionFrom = QStringLiteral("given by --edition");
  } else if (const QVariant edition = Setting(QLatin1String(kEditionKey)); edition.isValid()) {
    trade.edition = settingText(edition);
    editionFrom = QStringLiteral("in the settings file %1 (%2)").arg(settingsFile(), QLatin1String(kEditionKey));
  }
  // Both switches are resolved before any fault is checked. The first fault, pharmacy before
  // optical, is the one reported.
  for (const QString& fault :
       {chooseSwitch(pharmacy, kPharmacyKey, trade.pharma), chooseSwitch(optical, kOpticalKey, trade.optical)})
    if (!fault.isEmpty()) return refuse(fault);

  // An empty result means the code is unknown. Otherwise the known code replaces the text as
  // given.
  const QString code = EditionCode(trade.edition);
  if (code.isEmpty())
    return refuse(QStringLiteral("Unknown edition code \"%1\" %2. ").arg(trade.edition.trimmed(), editionFrom) +
                  knownCodes());
  trade.edition = code;
  result.trade = trade;
  return result;
}

// Shows the build's compiled values, not the ones a settings file would choose.
QString StartUsage() {
  const TradeSettings built = CompiledTrade();
  auto yesNo = [](bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); };
  return QStringLiteral(
             "Usage: orvessa [options]\n"
             "  --edition CODE    start in the edition CODE (%1)\n"
             "  --pharmacy        start with the pharmacy trade (--no-pharmacy: without it)\n"
             "  --optical         start with the optical trade (--no-optical: without it)\n"
             "  -h, --help        show this text\n"
             "  --check-options [options]  only check the options that follow and the settings:\n"
             "                    status 0 when the program would start, else 2 and the reason\n"
             "A choice the command line leaves open is read from the settings file\n"
             "%2 (%3 = a code; %4 and %5 = yes or no),\n"
             "else it is the build's (edition %6, pharmacy %7, optical %8).\n")
      .arg(EditionCodes().join(QStringLiteral(", ")), settingsFile(), QLatin1String(kEditionKey),
           QLatin1String(kPharmacyKey), QLatin1String(kOpticalKey), built.edition, yesNo(built.pharma),
           yesNo(built.optical));
}

// The usage goes to standard output with status 0; anything else is treated as a refusal and goes
// to standard error with status 2.
int TellStartStopped(const StartOptions& start) {
  if (start.help) {
    std::fputs(qPrintable(StartUsage()), stdout);
    std::fflush(stdout);
    return 0;
  }
  std::fprintf(stderr, "%s: %s\n", qPrintable(AppTitle()), qPrintable(start.refusal));
  return 2;
}

int CheckStartOptions(const QStringList& arguments) {
  const StartOptions start = ReadStartOptions(arguments);
  // Prints nothing and returns 0 only when there is neither help nor a refusal.
  return start.help || !start.refusal.isEmpty() ? TellStartStopped(start) : 0;
}
