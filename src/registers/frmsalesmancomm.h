// The sales-man commission frmSalesManComm: the sales bills of the sales person chosen in the
// "SalesMan" list in the period, one row per bill with its amount, the discount given on it and
// the commission it earns (salesmancommission.h), each totalled. Nothing is listed until a
// sales person is chosen. Print and Mail print it ("SalesManComm").
#pragma once

#include "ui/reportscreen.h"

class DataCombo;

class frmSalesManComm : public ReportScreen {
  Q_OBJECT

 public:
  explicit frmSalesManComm(QWidget* parent = nullptr);

  DataCombo* salesmen() const { return salesmen_; }
  // Lists the chosen sales person's bills with their commission; nothing while none is chosen.
  void Rs_Gen();
  void PrintReport();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;

 private:
  DataCombo* salesmen_;
};
