// The receivable and payable summary frmRecSmry: per party of the mode's group ("AR"
// customers, "AP" suppliers) what it has on the bill side and the other side and its balance
// as on the report date; with "Aging Summary" each customer's balance spread over the age
// buckets by what settled its bills and what it paid on account; with the option "Aging" the
// parties' open bills summed by age. Prints "CustomerSummary.rpt", "AgeAnalysis.rpt" and
// "RecAgeSmry.rpt".
#pragma once

#include <QStringList>
#include <functional>
#include <QVariantMap>

#include "receivables/core/receivables.h"
#include "ui/reportscreen.h"

class DataCombo;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmRecSmry : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmRecSmry(const QVariantMap& members = {}, QWidget* parent = nullptr);
  ~frmRecSmry() override;

  // The party summary for one party or all (empty); the ageing by settlements instead while
  // "Aging Summary" is ticked.
  void ShowPartySummary(const QString& party);
  // The ageing summary by settlements; false when the periods are refused.
  bool BalCalc(const QString& party);
  // The ageing summary by bills.
  void Age_Summary();
  // Writes the bucket captions into the grid's column titles.
  void SetGrid();
  void PrintReport();
  QStringList captions() const { return captions_; }

 public slots:
  // Opened again from the other menu entry: the new mode word rebuilds captions and rows.
  void reopen(const QVariantMap& members);

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void applyMode();
  void setCaption();
  void fillParties();
  void resetPeriods();
  void setAgingOption(bool aging);
  // Recomputes what the first option shows.
  void recompute();
  // The four periods as whole numbers (and, for the ageing by settlements, each above the one
  // before); false after "Define All Aging Periods".
  bool readPeriods(bool inOrder);
  // The ageing grid per party over the working rows: the balance and each bucket's sum, with a
  // further condition on the rows.
  bool showAgeingGrid(const std::function<BoundSql(int bucket)>& bucketSum, const QString& keep);
  void enablePrint(bool on);

  ReceivableMode mode_;
  long long trnno_ = 0;  // the screen's own working rows
  QString party_;        // the party filter: one account id, or every party when empty
  bool agingShown_ = false;
  QStringList captions_;
  AgeingPeriods periods_ = kDefaultPeriods;
  QLabel* lblParty_;
  DataCombo* cboParty_;
  QRadioButton* optType_[2];
  QCheckBox* chkAging_;
  QCheckBox* chkDue_;
  QGroupBox* fraPeriods_;
  QLineEdit* period_[4];
  QLabel* lblNote_;
};
