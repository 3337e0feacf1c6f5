// Start-up: the first thing that runs. Decides the start options, shows the main window with
// its menus in the no-company state, then offers company selection.
#pragma once

#include <QStringList>
#include <memory>

class MDIForm1;

// Reads the start options (`options`: the command line without the program's name; see
// shell/core/startoptions.h). When they are fine, builds and shows the main window (which
// fills the company list and sets the edition and trades as it loads), then shows company
// selection ("frmopen") when that screen is registered; the caller keeps the window and runs
// the event loop. Otherwise returns nullptr and sets `exitCode`: --help prints the usage on
// the standard output (0); refused options are told on the standard error and in a message
// box (2; no box on a virtual display, OnVirtualDisplay), and nothing starts.
std::unique_ptr<MDIForm1> Main(const QStringList& options = {}, int* exitCode = nullptr);

// Sets gMachine (and the workstation filter) to the computer's short name. False when the
// system gave no name; the caller decides what that means.
bool GetMachine();
