// The stock report screens' common frame; see stockreportscreen.h.
#include "registers/stockreportscreen.h"

#include <QAction>

#include "ui/screentools.h"

// first_ keeps the key of the screen's own first tool, so toolPressed can send presses of that
// tool, or of its drop-down entries, to firstTool. All other tools have fixed keys.
StockReportScreen::StockReportScreen(const QString& formName, const QString& caption, const Tool& first,
                                     QWidget* parent)
    : ReportScreen(formName, caption, parent), first_(first.key) {
  setTools({first,
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("Mail")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F2, QStringLiteral("DATE"));
  bindKey(Qt::Key_F3, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral("F2-Date   F3-Print   Esc-Exit"));
}

// Keys are compared exactly, so their case matters. A key that matches none of the tools is
// ignored.
void StockReportScreen::toolPressed(const QString& key, const QString& entry) {
  if (key == first_) {
    firstTool(entry);
  } else if (key == u"DATE") {
    // If the period choice is cancelled, the report is left as it was. The branch choice has no
    // such check, so it always rebuilds.
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    rebuild();
  } else if (key == u"BRANCH") {
    chooseBranch();
    rebuild();
  } else if ((key == u"PRINT" || key == u"Mail") && tool(QStringLiteral("PRINT"))->isEnabled()) {
    print();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
