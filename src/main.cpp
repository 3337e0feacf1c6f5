// Orvessa: book-keeping, billing, inventory and sales tax for small firms.
#include <QApplication>
#include <QMainWindow>

#include "platform/messages.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(AppTitle());
  QMainWindow window;
  window.setWindowTitle(AppTitle());
  window.resize(1024, 700);
  window.show();
  return QApplication::exec();
}
