// Customer grading, frmcustomerGrade: every customer with its sales, what it owes, its credit
// limit, the average days between its sales bills, its last sale and the days passed since,
// those days in red when they exceed the average. One grid and an exit button; no print, no period.
#pragma once

#include <QVariantMap>

#include "ui/reportscreen.h"

class frmcustomerGrade : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmcustomerGrade(const QVariantMap& members = {}, QWidget* parent = nullptr);

  // Fills the grid; the grid is hidden when there is no customer.
  void ShowGrading();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
};
