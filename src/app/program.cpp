// The program's run; see program.h.
#include "app/program.h"

#include <QApplication>

#include "app/appscreens.h"
#include "platform/messages.h"
#include "shell/companyopen.h"
#include "shell/mdiform1.h"
#include "shell/startup.h"
#include "ui/lookupdialogs.h"
#include "ui/messageboxes.h"
#include "ui/screenregistry.h"
#include "ui/toolimages.h"

void PrepareProgram() {
  UseMessageBoxes();
  QApplication::setApplicationName(AppTitle());
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setWindowIcon(ToolImage(QStringLiteral("ACC")));
  RegisterAllScreens();
}

int RunProgram(const QStringList& options) {
  int code = 0;
  {
    const std::unique_ptr<MDIForm1> window = Main(options, &code);
    if (!window) return code;
    code = QApplication::exec();
  }  // the screens in its workspace go with the main window
  Screens().reset();
  UnloadLookups();
  CloseCompany();  // the company's connection, and its lock for the next run
  return code;
}
