// The value analysis frmStkVal: the closing stock of every product as on the report's end
// date, valued by FIFO, LIFO, the weighted amount, the last purchase or the last sale rate
// (the "ALL" drop-down; FIFO at first), shown narrowed by category and make, and printed as
// shown.
#pragma once

#include "registers/core/stockvaluation.h"
#include "registers/stockreportscreen.h"

class DataCombo;
class QComboBox;
class QLabel;

class frmStkVal : public StockReportScreen {
  Q_OBJECT

 public:
  explicit frmStkVal(QWidget* parent = nullptr);

  ValuationMethod method() const { return method_; }
  // Values the stock by the current method and shows it as narrowed.
  void RunMethod();
  // Shows this workstation's valued rows as narrowed.
  void ShowRows();

 protected:
  // "ALL" clears the category and make and values again; an entry values by its method.
  void firstTool(const QString& entry) override;
  void rebuild() override { RunMethod(); }
  void print() override;

 private:
  QString make() const;

  ValuationMethod method_ = ValuationMethod::Fifo;
  QComboBox* category_;
  DataCombo* make_;
  QLabel* noRecords_;
};
