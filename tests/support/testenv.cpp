// Shared test environment; see testenv.h.
#include "testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/sqlite.h"
#include "platform/environment.h"
#include "tools/companyfile.h"

namespace {
// A function-local static holds the fixed date, so it exists from its first use. setToday, today,
// reset and the clock that reset installs all share this one value. reset puts it back to 15 March
// 2024.
QDate& fixedToday() {
  static QDate d(2024, 3, 15);
  return d;
}
}  // namespace

namespace testenv {

// One ScriptedMessages serves the whole test program. reset clears it and installs it as the
// message service, and CompanyTest::messages hands back this same object.
ScriptedMessages& messages() {
  static ScriptedMessages m;
  return m;
}

QString home() { return qEnvironmentVariable("ORVESSA_HOME"); }

void setToday(const QDate& date) { fixedToday() = date; }
QDate today() { return fixedToday(); }

// The end-program handler installed by reset appends each requested exit code here instead of
// ending the process. reset empties the list.
std::vector<int>& endRequests() {
  static std::vector<int> v;
  return v;
}

// Any old file of this name is removed first, so CreateCompanyFile always starts from nothing. On
// failure the test gets a non-fatal failure and an empty path, and opening that path then fails
// too.
QString makeCompany(const QString& fileName) {
  const QString path = home() + QLatin1Char('/') + fileName;
  QFile::remove(path);
  QString reason;
  if (!CreateCompanyFile(path, kAdminPassword, &reason)) {
    ADD_FAILURE() << "could not make company file: " << reason.toStdString();
    return {};
  }
  return path;
}

void reset() {
  ResetGlobals();
  messages().reset();
  endRequests().clear();
  fixedToday() = QDate(2024, 3, 15);
  // The lambda reads fixedToday on every call. So setToday(QDate(2024, 1, 2)) later in a test
  // makes the clock report 2024-01-02 10:30:00.
  setClock([] { return QDateTime(fixedToday(), QTime(10, 30, 0)); });
  setComputerName(QStringLiteral("TESTPC"));
  setMessageService(&messages());
  setEndProgramHandler([](int code) { endRequests().push_back(code); });
  // A short busy wait means a locked file shows up within 300 ms here. The writer program instead
  // waits up to 120000 ms.
  SqliteConnection::setBusyTimeoutMs(300);
}

QString pdfText(const QString& pdfPath) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
  // Output goes to stdout ("-"). If pdftotext does not finish within 30 s, the result is an empty
  // text.
  if (!p.waitForFinished(30000)) return {};
  // As a reader reads it: a ligature the renderer chose ("ﬀ") is its letters ("ff").
  return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

namespace {

// A word of a PDF's first page and its box (points from the page's top left corner).
struct PdfWord {
  QString text;
  QRectF box;
};

std::vector<PdfWord> pdfWords(const QString& pdfPath) {
  QProcess p;
  // Only page 1 is read (-f 1 -l 1). With -bbox, each word comes out as a word element carrying
  // its xMin, yMin, xMax and yMax.
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("1"), pdfPath, QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return {};
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  std::vector<PdfWord> words;
  const QString page = QString::fromUtf8(p.readAllStandardOutput());
  for (auto it = word.globalMatch(page); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    QString text = m.captured(5);
    // "&amp;" is replaced last, so an escaped "&amp;lt;" becomes "&lt;" and not "<".
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'")).replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    words.push_back({text.normalized(QString::NormalizationForm_KC),
                     QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}

// The box around the first run of `words` that holds the words of `text` in their order (other
// words, such as a column beside them, may come between); a null box when one is missing.
QRectF textBox(const std::vector<PdfWord>& words, const QString& text, int* lines = nullptr) {
  const QStringList wanted = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // Each word equal to the first wanted word starts a run. Later words fill the remaining wanted
  // words in order, and words in between are skipped. If a run cannot be completed, the next start
  // is tried. An empty text never matches and gives a null box.
  for (size_t first = 0; first < words.size(); ++first) {
    if (wanted.isEmpty() || words[first].text != wanted.front()) continue;
    QRectF box = words[first].box;
    int rows = 1;
    qsizetype found = 1;
    for (size_t k = first + 1; k < words.size() && found < wanted.size(); ++k)
      if (words[k].text == wanted.at(found)) {
        // A matched word whose top is at or below the box built so far starts a new row. Example:
        // "Long name" at y 10–20, then "here" at y 22–32, gives 2 rows.
        if (words[k].box.top() >= box.bottom()) ++rows;
        box |= words[k].box;
        ++found;
      }
    if (found < wanted.size()) continue;
    if (lines) *lines = rows;
    return box;
  }
  return {};
}

}  // namespace

::testing::AssertionResult pdfWrappedBetween(const QString& pdfPath, const QString& text, const QString& leftOf,
                                             const QString& above) {
  const std::vector<PdfWord> words = pdfWords(pdfPath);
  int lines = 0;
  const QRectF block = textBox(words, text, &lines);
  const QRectF right = textBox(words, leftOf);
  const QRectF below = textBox(words, above);
  const auto where = [](const QRectF& r) {
    return QStringLiteral("[%1, %2 .. %3, %4]").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()).toStdString();
  };
  // The checks run in a fixed order: text found, neighbours found, at least two lines, right edge
  // not past leftOf's left, bottom not past above's top. The first check that fails decides the
  // message.
  if (block.isNull()) return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" is not printed whole";
  if (right.isNull() || below.isNull())
    return ::testing::AssertionFailure() << "\"" << leftOf.toStdString() << "\" or \"" << above.toStdString()
                                         << "\" is not printed";
  if (lines < 2) return ::testing::AssertionFailure() << "\"" << text.toStdString() << "\" stands on one line";
  if (block.right() > right.left())
    return ::testing::AssertionFailure() << "the text " << where(block) << " runs into \"" << leftOf.toStdString()
                                         << "\" " << where(right);
  if (block.bottom() > below.top())
    return ::testing::AssertionFailure() << "the text " << where(block) << " runs into \"" << above.toStdString()
                                         << "\" " << where(below);
  return ::testing::AssertionSuccess();
}

}  // namespace testenv

void CompanyTest::SetUp() {
  // reset runs before makeCompany, so globals, clock and messages are known before the file is
  // made. ASSERT_TRUE stops the test here if the company file does not open.
  testenv::reset();
  companyPath = testenv::makeCompany();
  QString reason;
  gDb = Dclass::open(companyPath, &reason);
  ASSERT_TRUE(gDb) << reason.toStdString();
  SetMachine(QStringLiteral("TESTPC"));
  gToDate = testenv::today();
  gFromDate = testenv::today();
}

void CompanyTest::TearDown() {
  // The database is released before ResetGlobals clears the rest of the shared state.
  gDb.reset();
  ResetGlobals();
}
