// Opening a company: the file, the login, the company options, the pick lists
// (data/picklists.h), this workstation's leftovers and the schema upgrade, in that order. One
// company per run.
#pragma once

#include "shell/core/workstation.h"

// Opens company-list entry `coIdx`: the main window (MainForm(), when there is one) takes the
// company's name in its caption and, once the whole sequence has succeeded, its company-open
// menus. True when the company is open and the user logged in. A missing or damaged file, a
// cancelled login or a finished monthly validation end the program; any other failure leaves
// no company open, with a message. A second copy of the program on this computer is refused
// the company the first copy has open.
bool OpenCompany(int coIdx);
// Closes the open company and lets another copy of the program on this computer open it.
void CloseCompany();
