// Start-up; see startup.h.
#include "shell/startup.h"

#include "data/globals.h"
#include "platform/environment.h"
#include "shell/mdiform1.h"
#include "ui/screenregistry.h"

std::unique_ptr<MDIForm1> Main() {
  auto window = std::make_unique<MDIForm1>();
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
