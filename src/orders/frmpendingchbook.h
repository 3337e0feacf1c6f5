// The report screen "Pending Challan Book": delivery notes ("Sale") or purchase challans
// ("Purchase") of the period, line by line while pending, one row per pending challan, or one
// row per challan of the period taken over or not, and their print "PendingChBook.rpt".
#pragma once

#include "orders/core/pendingchallans.h"
#include "ui/reportscreen.h"

class DataCombo;
class QPushButton;
class QRadioButton;

class frmPendingChBook : public ReportScreen {
  Q_OBJECT
 public:
  explicit frmPendingChBook(QWidget* parent = nullptr);

  // Builds the list of the chosen kind and view, party and product.
  void ShowChallans();
  void PrintBook();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void kindChosen(const QString& vtype);
  void viewChosen(ChallanView view);

  ChallanBookChoice choice_;
  QRadioButton* optChallan_[2] = {};
  QRadioButton* optCh_[3] = {};
  DataCombo* party_ = nullptr;    // dbcsales(3)
  DataCombo* product_ = nullptr;  // dbcsales(5)
  QPushButton* show_ = nullptr;
};
