// The edition code and the two trade switches a run starts with. The build compiles in their
// defaults (CMake ORVESSA_EDITION, ORVESSA_PHARMA, ORVESSA_OPTICAL); the settings file and the
// command line may choose others at start (shell/core/startoptions.h), and the main window
// sets gEdition, gPharma and gOptical from the choice as it loads.
#pragma once

#include <QString>
#include <QStringList>

struct TradeSettings {
  QString edition;
  bool pharma = false;
  bool optical = false;
  bool operator==(const TradeSettings&) const = default;
};

// What this build starts with when nothing else is chosen.
TradeSettings CompiledTrade();
// Every edition code the program knows, in upper case: "STD" and the client editions.
const QStringList& EditionCodes();
// The known code `text` names, ignoring letter case and surrounding blanks; "" when it names
// none.
QString EditionCode(const QString& text);
// Sets gEdition (its known code, in upper case), gPharma and gOptical; Traits() follows.
void SetTrade(const TradeSettings& trade);
