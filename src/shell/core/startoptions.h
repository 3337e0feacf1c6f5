// The start options: which edition and trades a run starts with, taken from the command line,
// else from the settings file (orvessa.ini in the data folder), else from what the build
// compiled in. A wrong option or value refuses the start, so that the program never runs
// with a setting the user did not mean.
#pragma once

#include <QString>
#include <QStringList>

#include "data/trade.h"

// The settings file's keys: "Edition" (an edition code), "Pharmacy" and "Optical" (yes or
// no: true/false, yes/no, on/off, 1/0).
inline constexpr const char* kEditionKey = "Edition";
inline constexpr const char* kPharmacyKey = "Pharmacy";
inline constexpr const char* kOpticalKey = "Optical";

struct StartOptions {
  TradeSettings trade;  // the known code in upper case
  bool help = false;    // --help: show StartUsage() and do not start
  QString refusal;      // why the program must not start ("" to start)
};

// Reads the command line `arguments` (without the program's name): "--edition CODE" (or
// "--edition=CODE"), "--pharmacy" / "--no-pharmacy", "--optical" / "--no-optical",
// "--help" / "-h". Each choice the command line leaves open comes from the settings file,
// then from the build. Refused: an unknown option or a stray argument, a missing or unknown
// edition code, both forms of one switch, and a settings value that is not one.
StartOptions ReadStartOptions(const QStringList& arguments);
// The options, one a line, and the settings keys, as --help prints them.
QString StartUsage();

// Tells what a start that does not go ahead has to say: the usage for --help on the standard
// output, the refusal after the program's title on the standard error. Returns the exit
// status: 0 for --help, 2 for a refusal.
int TellStartStopped(const StartOptions& start);

// The first option of a run that only checks its options ("--check-options", followed by the
// options to check). The start command runs it before it places the sample company or prints
// a password, so that a refused start leaves nothing behind.
inline constexpr const char* kCheckOptions = "--check-options";
// Reads `arguments` as a start would and starts nothing: 0 with nothing printed when the
// program would start, else what TellStartStopped tells and returns. Needs no display.
int CheckStartOptions(const QStringList& arguments);
