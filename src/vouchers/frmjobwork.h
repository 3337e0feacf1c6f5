// Job-work report "frmjobwork": for one party and a period, the job slips of one direction
// with the return lines that answer each slip, printed through "JobWork" (the rows are built
// by vouchers/core/jobworkreport.h). The screen only prints; it has no grid.
#pragma once

#include "ui/reportscreen.h"

class DataCombo;

class frmjobwork : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmjobwork(QWidget* parent = nullptr);

  // "R": jobs received for processing; "I": jobs issued for processing. Set before showing.
  QString Jtype = QStringLiteral("R");

  // Prints the report of the chosen party (says "Please Select Party First" without one).
  void PrintReport();

 public slots:
  // Opened again from the menu: the direction the entry names.
  void reopen(const QVariantMap& members);

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void showCaption();

  DataCombo* party_;
};
