// The pharmacy report screens' frame; see pharmareportscreen.h.
#include "pharmacy/pharmareportscreen.h"

#include <QRadioButton>

#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

// Width and height are in twips and go to placeAtTopLeft. The key hints match the F2 and F3 keys
// given to setStandardTools.
PharmaReportScreen::PharmaReportScreen(const QString& formName, const QString& caption, int widthTwips,
                                       int heightTwips, QWidget* parent)
    : TaxReportScreen(formName, caption, parent) {
  placeAtTopLeft(widthTwips, heightTwips);
  ShowBack(false);
  setStandardTools(Qt::Key_F2, 0, Qt::Key_F3, QStringLiteral("F2 - Date   F3 - Print   Esc - Exit"));
}

// The wait cursor is held for the whole print. fillRows copies names and columns by value and
// copies the grid text as shown. The caption becomes, for example, "Batch Wise Stock Report".
void PharmaReportScreen::printGrid(const QString& templateFile, const QStringList& names, const QList<int>& columns,
                                   const QString& period, const QStringList& formulas) {
  WaitCursor wait;
  ReportPrintJob job;
  job.templateFile = templateFile;
  job.fillRows = [this, names, columns] { GridToTempRc(*grid(), names, columns, TextCopy::AsShown); };
  job.caption = windowTitle() + QStringLiteral(" Report");
  job.period = period;
  job.formulas = formulas;
  PrintReport(job);
}

// Makes the three widgets under parent but leaves neither radio button checked. Each screen lays
// them out, connects them and chooses All itself.
AllOrSelective MakeAllOrSelective(QWidget* parent) {
  AllOrSelective choice{new QRadioButton(QStringLiteral("All"), parent),
                        new QRadioButton(QStringLiteral("Selective"), parent), new DataCombo(parent)};
  choice.all->setObjectName(QStringLiteral("OptAll(0)"));
  choice.selective->setObjectName(QStringLiteral("OptAll(1)"));
  choice.list->setObjectName(QStringLiteral("DbCboPrd(0)"));
  choice.list->setMinimumWidth(200);
  return choice;
}
