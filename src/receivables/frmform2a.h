// "Form-2A": the bills with an outstanding statutory form of one name grouped into batches,
// one form per batch, within an amount limit; a summary of the batches by party, the bills of
// the batch clicked, and the summary, detail and issue prints.
#pragma once

#include <QVariantMap>

#include "receivables/formlimitbox.h"
#include "ui/reportscreen.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmform2a : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmform2a(const QVariantMap& members = {}, QWidget* parent = nullptr);

  // The bills of the summary row `row` (1 is the first) in the detail grid.
  void showDetail(int row);
  ReportView* detailGrid() const { return reportView1_; }

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  bool event(QEvent* event) override;

 private:
  void LoadFormParties();
  void build();
  void ShowBatchSummary();
  void PrintReport(const QString& templateFile, const QString& table);

  QString partyFilter_;
  QComboBox* dbcboacct_[2] = {};
  FormLimitBox limitBox_{this};
  QPushButton* cmdOK_;
  QLabel* label2_;
  QLabel* label1_;
  QGroupBox* frame1_;
  ReportView* reportView1_;
  QLabel* detailParty_;
};
