// "Price List" frmPriceList: the products (of every brand or of one) with the price columns of
// the product master the user ticks; shown by "GO", printed through "PriceList".
#pragma once

#include <map>
#include <vector>

#include "pharmacy/pharmareportscreen.h"

class DataCombo;
class QCheckBox;
class QPushButton;
class QRadioButton;

class frmPriceList : public PharmaReportScreen {
  Q_OBJECT
 public:
  explicit frmPriceList(QWidget* parent = nullptr);
  // "GO": lists the products with the ticked columns.
  void ShowPriceList();

 protected:
  void refresh() override { ShowPriceList(); }
  void print() override;

 private:
  std::vector<int> ticked() const;

  std::map<int, QCheckBox*> boxes_;  // Check1(n) by n
  QRadioButton* all_;
  QRadioButton* selective_;
  DataCombo* brand_;
  QString brandId_;
};
