// The built-in company list; see colist.h.
#include "shell/core/colist.h"

#include "data/globals.h"

namespace {
// Client editions that keep an earlier year's books as separate entries label them so.
const QString kKorvaneYear = QStringLiteral("2005-2006");

// Rebuilds the array with exactly kCoListSize empty entries, so indexing 0 to 10 below stays in
// range and unfilled entries read as empty.
void sizeList(QStringList& list) {
  list.clear();
  for (int i = 0; i < kCoListSize; ++i) list.append(QString());
}
}  // namespace

void InitCoList() {
  for (QStringList* list : {&gCoName, &gCoAddr, &gCoAddr1, &gCoAddr2, &gCoDbFile}) sizeList(*list);
  SetCoList();
}

void SetCoList() {
  gCoName[0] = QStringLiteral("Orvessa Sample Traders");
  gCoAddr[0] = QStringLiteral("14, Market Yard Road");
  gCoAddr1[0] = QStringLiteral("Pune 411037");
  gCoAddr2[0] = QString();
  gCoDbFile[0] = QStringLiteral("Ledger1.db");
}

QString CoListText(int index) {
  if (index < 0 || index >= gCoName.size() || gCoName.at(index).isEmpty()) return {};
  // With KORVANE on, entry 2 named "X" shows as "X-2005-2006"; entries 0 and 1 keep their plain
  // names.
  if (Traits().korvane && index >= 2)
    return gCoName.at(index) + QLatin1Char('-') + kKorvaneYear;
  return gCoName.at(index);
}

std::vector<CoListLine> CoListLines() {
  std::vector<CoListLine> lines;
  for (int i = 0; i < gCoName.size(); ++i) {
    // Unnamed entries are skipped, but each line keeps its array index, so a choice maps back to
    // gCoDbFile.
    if (!gCoName.at(i).isEmpty()) lines.push_back({i, CoListText(i)});
  }
  return lines;
}
