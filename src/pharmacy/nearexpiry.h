// "Near Expiry Date" frmNearExp: the batches whose expiry month falls on or before a month and
// year the user types (and those whose expiry cannot be read), of every brand or of one, with
// their balance, the quantities totalled; printed through "NearExp". Right after opening it
// lists every batch.
#pragma once

#include <optional>

#include "pharmacy/pharmareportscreen.h"

class DataCombo;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmNearExp : public PharmaReportScreen {
  Q_OBJECT
 public:
  explicit frmNearExp(QWidget* parent = nullptr);
  void ShowNearExpiry();
  // "Show": takes the typed month and year as the limit.
  void showTyped();

 protected:
  void refresh() override { ShowNearExpiry(); }
  void print() override;

 private:
  QLineEdit* month_;
  QLineEdit* year_;
  QPushButton* show_;
  QRadioButton* all_;
  QRadioButton* selective_;
  DataCombo* brand_;
  QString brandId_;            // the brand condition, empty for every brand
  std::optional<int> limit_;   // the expiry condition, none for every batch
};
