// The stock summary frmStkSumP: one row per product (with packings on, per product and
// packing) of its opening stock, receipts, issues and balance over the report period,
// narrowed by category, brand, make and the excise choice, counted in the first or the
// second unit; built in this workstation's stkdsmry rows and printed from them.
#pragma once

#include "registers/core/stocksummary.h"
#include "ui/reportscreen.h"

class DataCombo;
class QComboBox;
class QLabel;
class UnitFrame;

class frmStkSumP : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmStkSumP(QWidget* parent = nullptr);

  // Rebuilds the rows of the summary as narrowed and shows them.
  void ShowSummary();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  StockSummaryChoice choice() const;
  void clearNarrowing();
  void printSummary();

  QComboBox* category_;
  DataCombo* brand_;
  DataCombo* make_;
  QLabel* exciseLabel_;
  QComboBox* excise_;
  UnitFrame* unit_;
};
