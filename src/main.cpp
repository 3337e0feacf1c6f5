// Orvessa: book-keeping, billing, inventory and sales tax for small firms.
#include <QApplication>
#include <cstring>

#include "app/program.h"
#include "platform/environment.h"
#include "shell/core/startoptions.h"

int main(int argc, char** argv) {
  // A run that only checks its options opens no display and no company (the start command
  // asks before it places anything).
  if (argc > 1 && std::strcmp(argv[1], kCheckOptions) == 0) {
    QStringList options;
    for (int i = 2; i < argc; ++i) options << QString::fromLocal8Bit(argv[i]);
    return CheckStartOptions(options);
  }
  KeepFreedMemoryForReuse();
  QApplication app(argc, argv);
  PrepareProgram();
  return RunProgram(QApplication::arguments().mid(1));
}
