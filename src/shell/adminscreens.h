// The company administration screens: company information, users and passwords, backup and
// restore. Registered by form name so that the Company and Utility menus can open them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QToolBar;
class QWidget;

void registerCompanyAdminScreens();

// Enter on these screens moves to the next field (and presses a focused button), as the
// rest of the program's keyboard-first screens do.
void EnterMovesOn(QWidget* screen);

// A screen's toolbar: one button per key (its object name), with the standard tool tip of
// the key; a press calls `pressed` with the key.
QToolBar* MakeToolbar(QWidget* screen, const QString& name, const QStringList& keys,
                      std::function<void(const QString&)> pressed);
