// The tests' own message service: an error box nobody expected fails its test, answered or not,
// and an expected box is one box, used up when it comes, failing its test when it never came.
#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"

namespace {

class ScriptedMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { testenv::reset(); }
  ScriptedMessages& messages() { return testenv::messages(); }
};

void lockBox() { FaultBox(QStringLiteral("File in Use, Please Wait"), MsgButtons::RetryCancel, MsgIcon::Exclamation); }
void dataError() { FaultBox(QStringLiteral("Data Error, Please Save Again"), MsgButtons::Ok, MsgIcon::Information); }

// Not run by itself: the last test runs it in a process of its own, where its failure is
// what is looked at.
TEST_F(ScriptedMessagesTest, DISABLED_ExpectsABoxThatNeverComes) {
  messages().expect(QStringLiteral("Could Not Save "));
}

// Guards: a queued answer let the error box it met pass unchecked, whatever it said, and an
// expectation stayed for the rest of the test and through clear(), so a second "Data Error"
// after the expected one passed unseen.
TEST_F(ScriptedMessagesTest, EachErrorBoxNeedsAnExpectationOfItsOwn) {
  messages().answer(MsgAnswer::Retry);
  EXPECT_NONFATAL_FAILURE(lockBox(), "unexpected message box: \"File in Use, Please Wait\"");

  messages().expect(QStringLiteral("Data Error"));
  dataError();
  EXPECT_NONFATAL_FAILURE(dataError(), "unexpected message box: \"Data Error, Please Save Again\"");

  messages().expect(QStringLiteral("File in Use"), 2);
  messages().answer(MsgAnswer::Retry);
  EXPECT_EQ(MsgBox(QStringLiteral("File in Use, Please Wait"), MsgButtons::RetryCancel, MsgIcon::Exclamation),
            MsgAnswer::Retry);
  lockBox();
  EXPECT_TRUE(messages().pending().isEmpty());

  messages().expect(QStringLiteral("Data Error"), 2);
  dataError();
  EXPECT_NONFATAL_FAILURE(messages().clear(), "expected message box never came: \"Data Error\"");
  EXPECT_NONFATAL_FAILURE(dataError(), "unexpected message box");

  // A box that reports nothing wrong needs no expectation, and uses one up when there is one.
  messages().expect(QStringLiteral("Saved"));
  MsgBox(QStringLiteral("Saved"));
  MsgBox(QStringLiteral("Saved"));
  EXPECT_TRUE(messages().pending().isEmpty());
}

// Guards: an expected box that never came passed its test. The check at each test's end fails
// the test itself, printed with it, and the expectation does not reach the next test.
TEST(ScriptedMessagesEnd, ABoxExpectedButNeverShownFailsItsTest) {
  QProcess run;
  run.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"),
             QStringLiteral("--gtest_filter=ScriptedMessagesTest.DISABLED_ExpectsABoxThatNeverComes:"
                            "ScriptedMessagesTest.EachErrorBoxNeedsAnExpectationOfItsOwn")});
  ASSERT_TRUE(run.waitForFinished(-1));
  const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
  EXPECT_NE(run.exitCode(), 0) << out.toStdString();
  const qsizetype failure = out.indexOf(QStringLiteral("expected message box never came: \"Could Not Save \""));
  const qsizetype failed = out.indexOf(QStringLiteral("[  FAILED  ] ScriptedMessagesTest.DISABLED_ExpectsABoxThatNeverComes ("));
  EXPECT_NE(failure, -1) << out.toStdString();
  EXPECT_LT(failure, failed) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("[       OK ] ScriptedMessagesTest.EachErrorBoxNeedsAnExpectationOfItsOwn")))
      << out.toStdString();
}

using RefusedSaveTest = CompanyTest;

// Guards: a save refused with the information icon or none (a number taken meanwhile, a bill
// settled meanwhile, a stack entry issued ...) passed a test that did not expect it, as did a
// plain box with which a save returned unsaved. Each is a fault the test must expect; the same
// plain box outside a save is a remark and needs no expectation.
TEST_F(RefusedSaveTest, ARefusedSaveOfAnyIconIsAFault) {
  const QString refusal = QStringLiteral("Duplicate Billno Entered");
  for (const MsgIcon icon : {MsgIcon::Information, MsgIcon::None}) {
    SaveTransaction save(*gDb);
    EXPECT_NONFATAL_FAILURE(gDb->RefuseSave(refusal, icon), "unexpected message box: \"Duplicate Billno Entered\"");
    EXPECT_FALSE(save.commit());
  }
  {
    SaveTransaction save(*gDb);
    EXPECT_NONFATAL_FAILURE(MsgBox(QStringLiteral("Enter Valid Quantity")), "unexpected message box");
  }
  MsgBox(QStringLiteral("Enter Valid Quantity"));

  messages().expect(refusal);
  SaveTransaction save(*gDb);
  gDb->RefuseSave(refusal, MsgIcon::Information);
  EXPECT_FALSE(save.commit());
  EXPECT_TRUE(messages().pending().isEmpty());
}

}  // namespace
