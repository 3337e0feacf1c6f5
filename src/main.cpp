// Orvessa: book-keeping, billing, inventory and sales tax for small firms.
#include <QApplication>

#include "app/program.h"
#include "platform/environment.h"

int main(int argc, char** argv) {
  KeepFreedMemoryForReuse();
  QApplication app(argc, argv);
  PrepareProgram();
  return RunProgram(QApplication::arguments().mid(1));
}
