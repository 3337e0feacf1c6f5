// Opening a company: the file, the login, the company options, the pick lists, this
// workstation's leftovers and the schema upgrade, in that order. One company per run.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The lines company selection offers: every company-list entry with a name, in list order, so
// that line i is entry i. Edition KORVANE shows entries from the third on with their year.
QStringList OfferedCompanies();

// What the main window does once a company is open and the user logged in: the company-open
// state of its menus and toolbar. Set by the main window; company open calls it last.
void SetCompanyOpenedHook(std::function<void()> hook);

// Opens company-list entry `coIdx` with `mainWindow` (may be null) as the window whose caption
// names the company and which the login dialog belongs to. True when the company is open and
// the user logged in. A missing or damaged file, a cancelled login or a finished monthly
// validation end the program (EndProgram); any other failure leaves no company open, with a
// message. A second copy of the program on this computer is refused the same company.
bool OpenCompany(int coIdx, QWidget* mainWindow);
// Closes the open company and lets another copy of the program on this computer open it.
void CloseCompany();

// The company options (gBranchOn, gPackOn, gMultiUnit, gKirana, gInvStk, gCrInv) and the
// branch of new vouchers (gBrid). False when the options could not be read.
bool LoadCoFlags();
// Reads the five pick lists (rsParties, rsCustomers, rsSuppliers, rsOtherAcc, rsProducts)
// again; master screens call it after changing accounts or products. False on a read error.
bool OpenPickLists();
