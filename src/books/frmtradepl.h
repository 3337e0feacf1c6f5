// The trading and profit and loss account frmTradePL: twelve rows of captions with their
// expenditure and income figures, from the balances of the six trading and profit and loss
// groups up to the end of the period and the closing stock the user types at each computation.
// The net result is kept in the company row. The account prints through a template with the
// accounts of each group listed, or directly as the screen shows it.
#pragma once

#include <vector>

#include "books/core/tradingaccount.h"
#include "ui/reportscreen.h"

class QGridLayout;
class QLabel;

class frmTradePL : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmTradePL(QWidget* parent = nullptr);

  const std::vector<TradingRow>& rows() const { return rows_; }
  double closingStock() const { return closingStock_; }

  // Asks for the value of the closing stock (0 when the box is cancelled or left empty).
  void AskClosingStock();
  // Builds the rows for the period and branch, and keeps the net result.
  void TradingCompute();
  // Prints the rows directly, laid out as on the screen.
  void PrnBal();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void recompute();
  void showRows();
  void printTemplate();

  std::vector<TradingRow> rows_;
  double closingStock_ = 0;
  TradingPrint print_ = TradingPrint::Trading;
  QGridLayout* rowGrid_;
  std::vector<QLabel*> captions_, expenditure_, income_;
};
