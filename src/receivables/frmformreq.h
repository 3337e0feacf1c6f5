// "Forms To Issue": a supplier's outstanding purchase bills of one form, grouped into batches
// within an amount limit (one form each), paged batch by batch and party by party, and
// printed for one party or all as the forms-to-issue statement or the ST-2 register.
#pragma once

#include <QVariantMap>
#include <utility>
#include <vector>

#include "receivables/formlimitbox.h"
#include "ui/reportscreen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmFormReq : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmFormReq(const QVariantMap& members = {}, QWidget* parent = nullptr);

  int batchShown() const { return position_; }
  QString templateName() const { return template_; }

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  bool event(QEvent* event) override;

 private:
  void LoadFormParties();
  void batchAndShow();
  void ShowBatchBills(int batch);
  void stepBatch(int step);
  void stepParty(int step);
  void makeCurrent(int index);
  void PrintReport();
  void resetBatchButtons();
  double limit() const;

  std::vector<std::pair<QString, QString>> parties_;
  int current_ = -1;  // position in parties_; -1 while there is none
  QString party_;
  QString form_;
  int position_ = 0;
  QString template_ = QStringLiteral("FormsToIssue.rpt");
  QComboBox* dbcboacct_[2] = {};
  QLabel* label2_;
  FormLimitBox limitBox_{this};
  QPushButton* cmdOK_;
  QPushButton* command_[2] = {};
};
