// The main of every test program: a Qt application on the offscreen platform and a fresh
// data folder for the whole run, then the tests.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "testenv.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  qputenv("ORVESSA_HOME", QFile::encodeName(home.path()));
  if (qEnvironmentVariableIsEmpty("ORVESSA_REPORT_DIR"))
    qputenv("ORVESSA_REPORT_DIR", QFile::encodeName(home.path() + QStringLiteral("/printed")));
  // Templates come from the source tree, so a test sees the templates it was built with.
  if (qEnvironmentVariableIsEmpty("ORVESSA_REPORTS"))
    qputenv("ORVESSA_REPORTS", ORVESSA_SOURCE_DIR "/reports");
  QApplication app(argc, argv);
  testenv::reset();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
