// Start-up; see startup.h.
#include "shell/startup.h"

#include "data/globals.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "shell/core/startoptions.h"
#include "shell/mdiform1.h"
#include "ui/screenregistry.h"

std::unique_ptr<MDIForm1> Main(const QStringList& options, int* exitCode) {
  const StartOptions start = ReadStartOptions(options);
  if (start.help || !start.refusal.isEmpty()) {
    const int code = TellStartStopped(start);
    // On a screen nobody sees the box would hold the start forever: the terminal has the text.
    if (!start.help && !OnVirtualDisplay())
      MsgBox(start.refusal + QStringLiteral("\n\nThe program was not started."), MsgButtons::Ok, MsgIcon::Critical);
    if (exitCode) *exitCode = code;
    return nullptr;
  }
  auto window = std::make_unique<MDIForm1>(start.trade);
  window->showMaximized();
  // A run starts with choosing the company, so the user is asked at once.
  if (Screens().has(QStringLiteral("frmopen"))) Screens().show(QStringLiteral("frmopen"));
  return window;
}

bool GetMachine() {
  const QString name = ComputerName();
  SetMachine(name);
  return !name.isEmpty();
}
