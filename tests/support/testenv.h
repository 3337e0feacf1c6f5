// The test environment every test program shares: a Qt application on the offscreen
// platform, a fresh data folder, scripted messages, a fixed clock and workstation name, and
// a recorded "end the program" request. CompanyTest adds a fresh company file, open as gDb.
#pragma once

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "scriptedmessages.h"

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testenv {
ScriptedMessages& messages();
// The data folder of this test program (ORVESSA_HOME points at it).
QString home();
// The date the fixed clock reports; tests may change it.
void setToday(const QDate& date);
QDate today();
// Exit codes the program asked to end with since the last clear.
std::vector<int>& endRequests();
// Password of the first user of every company file tests make.
inline const QString kAdminPassword = QStringLiteral("admin123");
// Makes a fresh company file in the data folder (replacing any file of that name).
QString makeCompany(const QString& fileName = QStringLiteral("Ledger1.db"));
// Puts every global, the clock, the machine name and the messages back to a known state.
void reset();
// Reads the text of a PDF (pdftotext -layout).
QString pdfText(const QString& pdfPath);
// Whether `text`, printed on a PDF's first page, stands whole (its words in their order) on
// more than one line, left of the words `leftOf` and above the words `above`: a long text
// wrapped within its box, neither cut nor running into what stands beside or below it.
::testing::AssertionResult pdfWrappedBetween(const QString& pdfPath, const QString& text, const QString& leftOf,
                                             const QString& above);
}  // namespace testenv

// A test with an open company: gDb on a fresh company file, gMachine "TESTPC".
class CompanyTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  QString companyPath;
  ScriptedMessages& messages() { return testenv::messages(); }
};
