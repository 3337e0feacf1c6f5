// The product-wise analysis frmitemwise and the party-wise analysis frmPartywise: the stock
// lines of the sales (GblVType "SALE") or purchase vouchers of the report period totalled by
// product, product group or brand, or by party, state or district, with filters on each.
//
// The detail shows a row per group; ticking "Summary" spreads each group's quantity or value
// over the calendar months or quarters, as a grid or as a chart of the period totals. Print
// prints the view shown: the detail ("SAproductWise", "SAPartyWise") or the summary
// ("MonthlyRep", "QuarterlyRep" from TempMonths).
#pragma once

#include "registers/core/salesanalysis.h"
#include "ui/reportscreen.h"

class DataCombo;
class MonthChart;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

class SalesAnalysisScreen : public ReportScreen {
  Q_OBJECT

 public:
  // Runs the detail or the summary, as "Summary" says.
  void ShowAnalysis();
  // The summary grid (and its chart while "Graph" is chosen).
  void Summary();

  QChar grouping() const { return letter_; }
  const QString& reportCaption() const { return caption_; }
  MonthChart* chart() const { return chart_; }
  // The summary's columns: months or quarters.
  CrossSpan span() const;

 protected:
  SalesAnalysisScreen(AnalysisSide side, const QString& formName, const QString& gblVType, QWidget* parent);
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void chooseGrouping(QChar letter);
  void clearFilters();
  void tickSummary(bool ticked);
  void optionChosen();
  void showDetail();
  void showChart();
  void setCaption();
  void printAnalysis();
  AnalysisFilters filters() const;

  AnalysisSide side_;
  QString gblVType_;
  QChar letter_ = u'P';
  QString caption_;
  DataCombo* lists_[3];  // brand, group, product; or state, city, party
  QComboBox* category_ = nullptr;
  QCheckBox* summary_;
  QGroupBox* options_;
  QGroupBox* periods_;
  QGroupBox* viewAs_;
  QRadioButton* quantity_;
  QRadioButton* value_;
  QRadioButton* monthly_;
  QRadioButton* quarterly_;
  QRadioButton* gridView_;
  QRadioButton* graphView_;
  MonthChart* chart_;
};

class frmitemwise : public SalesAnalysisScreen {
  Q_OBJECT

 public:
  explicit frmitemwise(const QString& gblVType, QWidget* parent = nullptr);
};

class frmPartywise : public SalesAnalysisScreen {
  Q_OBJECT

 public:
  explicit frmPartywise(const QString& gblVType, QWidget* parent = nullptr);
};
