// Start-up: the first thing that runs. Shows the main window with its menus in the
// no-company state, then offers company selection.
#pragma once

#include <memory>

class MDIForm1;

// Builds and shows the main window (which fills the company list and fixes the build
// settings as it loads), then shows company selection ("frmopen") when that screen is
// registered. The caller keeps the window and runs the event loop.
std::unique_ptr<MDIForm1> Main();

// Sets gMachine (and the workstation filter) to the computer's short name. False when the
// system gave no name; the caller decides what that means.
bool GetMachine();
