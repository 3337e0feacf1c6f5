// Line descriptions of edition TRELBA: any number of remarks printed under an invoice line,
// kept per product in the invoice's TempDoc rows while it is open (linedescrows.h). The dialog "frmDesc"
// (caption "Define Products") lists, adds, changes and removes the remarks of the product of
// the line being entered; the save, the reopening and the print carry them (DocRemarks).
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "invoicing/core/linedescrows.h"

class QLineEdit;
class QTableWidget;

class frmDesc : public QWidget {
  Q_OBJECT
 public:
  frmDesc(const QString& prdid, long long trnn, QWidget* parent = nullptr);

  QString Prdid;
  long long Trnn = 0;

 private:
  void loadLines();
  void rowPicked();
  void addOrReplace();
  void removeLine();

  QLineEdit* txtrem_;
  QTableWidget* grid_;
  std::vector<DescLine> lines_;
  long long changing_ = 0;  // the remark being changed, 0 for none
};

// Registers "frmDesc" with the screen registry.
void registerLineDescScreen();
