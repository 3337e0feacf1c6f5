// What the pharmacy report screens share: the toolbar "Date", "Branch", "Print", "Exit" with F2
// for Date and F3 for Print, the screen placed at the top left, and the print of the grid's
// rows through this workstation's TempRc with the caption as "<caption> Report".
#pragma once

#include <QList>
#include <QStringList>

#include "registers/taxreportscreen.h"

class DataCombo;
class QRadioButton;

// The "All" ("OptAll(0)") and "Selective" ("OptAll(1)") choice over the list "DbCboPrd(0)" of
// the report screens that show every row or those of one entry.
struct AllOrSelective {
  QRadioButton* all;
  QRadioButton* selective;
  DataCombo* list;
};
AllOrSelective MakeAllOrSelective(QWidget* parent);

class PharmaReportScreen : public TaxReportScreen {
  Q_OBJECT

 protected:
  PharmaReportScreen(const QString& formName, const QString& caption, int widthTwips, int heightTwips,
                     QWidget* parent = nullptr);

  // Copies the grid's `columns` into the TempRc columns `names` and prints `templateFile`
  // with the caption, the period when not null, and the screen's own formulas.
  void printGrid(const QString& templateFile, const QStringList& names, const QList<int>& columns,
                 const QString& period = {}, const QStringList& formulas = {});
};
