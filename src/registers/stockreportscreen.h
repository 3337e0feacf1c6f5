// What the stock report screens share beside the report kit: a first button of their own
// ("ALL" or "OPTION", with or without a drop-down), then Date, Branch, Print, Mail and Exit;
// F2 for Date, F3 for Print; Date and Branch rebuilding the report, Print and Mail printing
// it while Print is enabled.
#pragma once

#include "ui/reportscreen.h"

class StockReportScreen : public ReportScreen {
  Q_OBJECT

 protected:
  StockReportScreen(const QString& formName, const QString& caption, const Tool& first, QWidget* parent);

  // The first button, or one of its entries, was pressed.
  virtual void firstTool(const QString& entry) = 0;
  // Builds and shows the report again (a new period or branch choice).
  virtual void rebuild() = 0;
  virtual void print() = 0;

  void toolPressed(const QString& key, const QString& entry) override;

 private:
  QString first_;
};
