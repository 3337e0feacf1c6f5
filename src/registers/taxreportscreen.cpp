// The tax registers' toolbar; see taxreportscreen.h.
#include "registers/taxreportscreen.h"

#include "ui/screentools.h"

// A key of 0 gives that tool no function key. For example, setStandardTools(Qt::Key_F2, 0,
// Qt::Key_F3, list) binds F2 to Date and F3 to Print only. No Mail tool is added here, although
// toolPressed handles "MAIL".
void TaxReportScreen::setStandardTools(int dateKey, int branchKey, int printKey, const QString& keyList) {
  setTools({{QStringLiteral("DATE")}, {QStringLiteral("BRANCH")}, {QStringLiteral("PRINT")}, {QStringLiteral("EXIT")}});
  const std::pair<int, const char*> keys[] = {{dateKey, "DATE"}, {branchKey, "BRANCH"}, {printKey, "PRINT"}};
  for (const auto& [key, tool] : keys)
    if (key) bindKey(key, QString::fromLatin1(tool));
  setKeyList(keyList);
}

// Keys are compared without regard to case. Unlike the stock screens, print runs without checking
// whether the Print tool is enabled. Cancelling the period skips the refresh; a branch choice
// always refreshes.
void TaxReportScreen::toolPressed(const QString& key, const QString&) {
  if (key.compare(QLatin1String("DATE"), Qt::CaseInsensitive) == 0) {
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    refresh();
  } else if (key.compare(QLatin1String("BRANCH"), Qt::CaseInsensitive) == 0) {
    chooseBranch();
    refresh();
  } else if (key.compare(QLatin1String("PRINT"), Qt::CaseInsensitive) == 0 ||
             key.compare(QLatin1String("MAIL"), Qt::CaseInsensitive) == 0) {
    print();
  } else if (key.compare(QLatin1String("EXIT"), Qt::CaseInsensitive) == 0) {
    CloseScreen(this);
  }
}
