// The main of every test program: a Qt application on the offscreen platform and a fresh
// data folder for the whole run, then the tests.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "testenv.h"

namespace {
// Ends each test's expected message boxes with the test: one that never came fails it. Called
// before the result printer, so that the failure is printed with its test and counted in it.
class ExpectedMessagesCheck final : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { testenv::messages().reset(); }
};
}  // namespace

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
  // Test-end events go to the listeners in the reverse order of their appending.
  ::testing::UnitTest::GetInstance()->listeners().Append(new ExpectedMessagesCheck);
  return RUN_ALL_TESTS();
}
