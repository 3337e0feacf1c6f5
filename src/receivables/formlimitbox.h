// The limit controls of the form-batching screens: the limit box "Combo" with its label, and
// the user's own limit "Text(0)", shown exactly while "User Defined" is chosen.
#pragma once

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

struct FormLimitBox {
  QLabel* label;       // "Limit"
  QComboBox* combo;    // "100000", "500000", "User Defined", "No Limit"
  QLabel* textLabel;   // "Enter User Defined Limit"
  QLineEdit* text;

  explicit FormLimitBox(QWidget* parent);
  // The limit the controls give; `noLimit` for "No Limit".
  double limit(double noLimit) const;
  // Hides the user's own limit box and its label.
  void hideText();
};
