// The post-dated cheques screen, frmpdcinhand: the receipts ("INHAND") or payments ("ISSUE")
// of a bank dated after today, one row per cheque with running totals per currency, stepping
// from bank to bank; and its print "PDCInHand.rpt". `Status` is given when it opens.
#pragma once

#include <QVariantMap>
#include <utility>
#include <vector>

#include "ui/reportscreen.h"

class DataCombo;

class frmpdcinhand : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmpdcinhand(const QVariantMap& members = {}, QWidget* parent = nullptr);

  void RsGen();
  void Print();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  void step(int by);
  void take(int index);

  QString status_;
  std::vector<std::pair<QString, QString>> banks_;  // (account id, name), the table's order
  int current_ = -1;
  DataCombo* bank_ = nullptr;  // dbcbobank
};
