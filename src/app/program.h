// The program's run, shared by main() and the tests that run the whole program: the
// application's settings and screens, the event loop, and the orderly end after it.
#pragma once

#include <QStringList>

// Names the application, its look and icon, installs its message boxes and registers every
// screen. Called once, right after the QApplication is made.
void PrepareProgram();
// Shows the main window, started with the command line's `options` (without the program's
// name; shell/startup.h), and runs the event loop until the program is ended (Exit, closing
// the main window, EndProgram). Then lets go of what the run opened while the application
// still stands: the screens and the main window, the lookup dialogs, the open company and
// its lock file. Returns the exit code the program was ended with; options that ask for the
// usage text or are refused end it at once (0 and 2).
int RunProgram(const QStringList& options = {});
