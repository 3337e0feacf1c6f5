// The report screen "Order Book": the lines of the sales orders ("Sale") or purchase orders
// ("Purchase") of the period with their ordered and still pending quantities, for a party, a
// product or all, and their print "PendingOrdBook.rpt".
#pragma once

#include "ui/reportscreen.h"

class DataCombo;
class QPushButton;
class QRadioButton;

class frmPendingOrdBook : public ReportScreen {
  Q_OBJECT
 public:
  explicit frmPendingOrdBook(QWidget* parent = nullptr);

  // Lists the chosen kind's order lines; `all` ignores the party, product and branch choices.
  void ShowOrderBook(bool all);
  void PrintBook();

 protected:
  void toolPressed(const QString& key, const QString& entry) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void kindChosen(const QString& vtype);

  QString vtype_ = QStringLiteral("ORDER");
  QRadioButton* optKind_[2] = {};
  DataCombo* party_ = nullptr;
  DataCombo* product_ = nullptr;
  QPushButton* show_ = nullptr;
};
