// The stock day book frmStockDayBook: the received, the issued or both quantities of the
// report period per day, document, product (and packing), rate and party, newest day first,
// narrowed by category, make, party and the chosen branches; printed as the list on show.
#pragma once

#include "registers/core/stocksummary.h"
#include "registers/stockreportscreen.h"

class DataCombo;
class QComboBox;
class QLabel;

class frmStockDayBook : public StockReportScreen {
  Q_OBJECT

 public:
  explicit frmStockDayBook(QWidget* parent = nullptr);

  DailyStockMode mode() const { return mode_; }
  // Lists the current mode for the period and the narrowing.
  void ShowDailyStock();

 protected:
  // "Option": "All" clears the category, make and party; the others choose the mode.
  void firstTool(const QString& entry) override;
  void rebuild() override { ShowDailyStock(); }
  void print() override;

 private:
  void chooseMode(DailyStockMode mode);

  DailyStockMode mode_ = DailyStockMode::Receipt;
  QComboBox* category_;
  DataCombo* make_;
  DataCombo* party_;
  QLabel* label_;
};
