// The income and expense analysis frmExpAnalysis and the graphs frmGraphs: the ledger amounts
// of a mode's account groups spread over the twelve calendar months of the report period.
//
// The analysis shows a row per account as a month table (with the month totals under it), the
// month totals as a bar chart ("Graph"), or each account's amount and share of the total
// ("Summary", a button that stays pressed); Print prints the table or the summary shown. The
// graphs screen shows the chart only, of every account of its mode, of one account chosen
// from its list, or of the mode's groups as a whole ("All").
#pragma once

#include "books/core/incomeanalysis.h"
#include "ui/reportscreen.h"

class DataCombo;
class MonthChart;
class QCheckBox;

class frmExpAnalysis : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmExpAnalysis(QWidget* parent = nullptr);

  const AnalysisMode& mode() const { return mode_; }
  MonthChart* chart() const { return chart_; }
  bool summaryShown() const { return summary_; }

  // The month table of the mode for the period and branch choice.
  void ShowMonths();
  // Each account's amount and share.
  void ShowSummary();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void chooseMode(const QString& word);
  void refresh();
  void showGraph();
  void printAnalysis();

  AnalysisMode mode_;
  MonthChart* chart_;
  bool summary_ = false;
};

class frmGraphs : public ReportScreen {
  Q_OBJECT

 public:
  // `vtyp`: "SALES", "PURC", "INCOME" or "EXPENSE".
  explicit frmGraphs(const QString& vtyp, QWidget* parent = nullptr);

  const AnalysisMode& mode() const { return mode_; }
  MonthChart* chart() const { return chart_; }
  // Draws the chart of every account, the chosen one, or the groups ("All").
  void ShowMonths();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  AnalysisMode mode_;
  DataCombo* accounts_;
  QCheckBox* all_;
  MonthChart* chart_;
  QString accid_;
};
