// The stock summary frmStkSumP: one row per product (with packings on, per product and
// packing) of its opening stock, receipts, issues and balance over the report period,
// narrowed by category, brand, make and the excise choice, counted in the first or the
// second unit; built in this workstation's stkdsmry rows and printed from them.
#pragma once

#include "registers/core/stocksummary.h"
#include "registers/stockreportscreen.h"

class DataCombo;
class QComboBox;
class QLabel;
class UnitFrame;

class frmStkSumP : public StockReportScreen {
  Q_OBJECT

 public:
  explicit frmStkSumP(QWidget* parent = nullptr);

  // Rebuilds the rows of the summary as narrowed and shows them.
  void ShowSummary();

 protected:
  // "ALL" clears the category, brand, make and excise choices.
  void firstTool(const QString& entry) override;
  void rebuild() override { ShowSummary(); }
  void print() override;

 private:
  StockSummaryChoice choice() const;

  QComboBox* category_;
  DataCombo* brand_;
  DataCombo* make_;
  QLabel* exciseLabel_;
  QComboBox* excise_;
  UnitFrame* unit_;
};
