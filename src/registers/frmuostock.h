// Under, over and negative stock frmUOStock: the products (with packings on, the products and
// packings) whose stock up to the report's end date is below their minimum level, above their
// maximum level or below zero, with the shortfall or excess, for every product, one make or
// one brand; printed as shown. The opener names the report in ReportForm ("UNDER", "OVER" or
// "NEGATIVE"); opening the screen again with another word turns it to that report.
#pragma once

#include <QVariantMap>

#include "registers/core/stocklevels.h"
#include "registers/stockreportscreen.h"

class DataCombo;
class QLabel;

class frmUOStock : public StockReportScreen {
  Q_OBJECT

 public:
  explicit frmUOStock(const QString& reportForm, QWidget* parent = nullptr);

  StockLevelReport report() const { return report_; }
  // Rebuilds the rows and lists the products that qualify.
  void ShowStock();

 public slots:
  // The menu opened the screen again, with its ReportForm.
  void reopen(const QVariantMap& members);

 protected:
  // "Option": "All", "Group" (a make) or "Brand".
  void firstTool(const QString& entry) override;
  void rebuild() override { ShowStock(); }
  void print() override;

 private:
  void takeReport(const QString& reportForm);
  void narrowTo(StockLevelNarrowing narrowing);

  StockLevelReport report_ = StockLevelReport::Negative;
  StockLevelNarrowing narrowing_ = StockLevelNarrowing::All;
  QString chosen_;  // the label's text while products are listed: "All" or the make or brand
  DataCombo* select_;
  QLabel* label_;
};
