// The tax registers' toolbar; see taxreportscreen.h.
#include "registers/taxreportscreen.h"

#include "ui/screentools.h"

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
