// Orvessa: book-keeping, billing, inventory and sales tax for small firms.
#include <QApplication>

#include "app/appscreens.h"
#include "platform/messages.h"
#include "shell/mdiform1.h"
#include "shell/startup.h"
#include "ui/toolimages.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(AppTitle());
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setWindowIcon(ToolImage(QStringLiteral("ACC")));
  RegisterAllScreens();
  const auto window = Main();
  return QApplication::exec();
}
