// The edition code and trade switches a run starts with; see trade.h.
#include "data/trade.h"

#include "data/globals.h"

#ifndef ORVESSA_EDITION
// The edition a build starts with when CMake defines none; CompiledTrade reads it.
#define ORVESSA_EDITION "STD"
#endif
#ifndef ORVESSA_PHARMA
// Any nonzero value turns the switch on, since CompiledTrade tests it with != 0.
#define ORVESSA_PHARMA 0
#endif
#ifndef ORVESSA_OPTICAL
#define ORVESSA_OPTICAL 0
#endif

TradeSettings CompiledTrade() {
  return {QStringLiteral(ORVESSA_EDITION), ORVESSA_PHARMA != 0, ORVESSA_OPTICAL != 0};
}

const QStringList& EditionCodes() {
  // Built once, on the first call, and handed out by reference for the rest of the run.
  static const QStringList codes = {
      QStringLiteral("STD"),    QStringLiteral("STDDOS"),  QStringLiteral("BRISEL"), QStringLiteral("CALDERN"),
      QStringLiteral("DRAVIK"), QStringLiteral("GARNOX"),  QStringLiteral("HOLBRIN"), QStringLiteral("KORVANE"),
      QStringLiteral("MARROT"), QStringLiteral("MIRVEL"),  QStringLiteral("NORLA"),  QStringLiteral("OPT"),
      QStringLiteral("PEVO"),   QStringLiteral("PLIM"),    QStringLiteral("QAV"),    QStringLiteral("SILVET"),
      QStringLiteral("SNEV"),   QStringLiteral("TAX"),     QStringLiteral("TRELBA"), QStringLiteral("TRESK"),
      QStringLiteral("YQ"),     QStringLiteral("ZOLVA"),   QStringLiteral("ZORR")};
  return codes;
}

QString EditionCode(const QString& text) {
  const QString code = text.trimmed().toUpper();
  // For example, " std " gives "STD", while a code not in the list gives an empty string.
  return EditionCodes().contains(code) ? code : QString();
}

void SetTrade(const TradeSettings& trade) {
  const QString code = EditionCode(trade.edition);
  // An unknown edition is kept exactly as given, untrimmed and in its own case, rather than
  // dropped.
  gEdition = code.isEmpty() ? trade.edition : code;
  gPharma = trade.pharma;
  gOptical = trade.optical;
  // Runs only after all three globals hold the new choice.
  Traits();
}
