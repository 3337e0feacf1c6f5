// The stock day book frmStockDayBook: the received, the issued or both quantities of the
// report period per day, document, product (and packing), rate and party, newest day first,
// narrowed by category, make, party and the chosen branches; printed as the list on show.
#pragma once

#include "registers/core/stocksummary.h"
#include "ui/reportscreen.h"

class DataCombo;
class QComboBox;
class QLabel;

class frmStockDayBook : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmStockDayBook(QWidget* parent = nullptr);

  DailyStockMode mode() const { return mode_; }
  // Lists the current mode for the period and the narrowing.
  void ShowDailyStock();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void chooseMode(DailyStockMode mode);
  void printDailyStock();

  DailyStockMode mode_ = DailyStockMode::Receipt;
  QComboBox* category_;
  DataCombo* make_;
  DataCombo* party_;
  QLabel* label_;
};
