// The built-in list of companies this build can open, filled when the main window loads.
// Company selection offers the list; company open reads the chosen entry's file name.
#pragma once

#include <QString>
#include <vector>

// The list holds eleven entries, 0 to 10; a build fills them from 0 upwards without gaps.
inline constexpr int kCoListSize = 11;

// Sizes the five company-list arrays (gCoName, gCoAddr, gCoAddr1, gCoAddr2, gCoDbFile) to
// eleven empty entries, then calls SetCoList.
void InitCoList();
// Fills entry 0 with the sample company (file "Ledger1.db"). The edition code and the trade
// switches are not touched here: the main window sets them from the start options as it
// loads (shell/core/startoptions.h).
void SetCoList();

// One line of company selection: the entry's index into the arrays and the text shown.
struct CoListLine {
  int index = 0;
  QString text;
};
// Every entry with a name, in index order, shown as its name; in the KORVANE edition the
// entries from index 2 on are shown as the name, "-" and "2005-2006".
std::vector<CoListLine> CoListLines();
// The text company selection shows for entry `index` ("" for an entry that is not offered).
QString CoListText(int index);
