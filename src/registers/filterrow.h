// The row above the grid of the sales and purchase books and the invoice register: the bold
// title of the filter last chosen, and the list that a filter chooses its account, party or
// sales person from (with its prompt). A line picked in the list, with the mouse or the
// keyboard, reaches the screen as the list's boundTextChanged.
#pragma once

#include "registers/core/billbooks.h"

class DataCombo;
class QLabel;
class QVBoxLayout;
class QWidget;

struct FilterRow {
  QLabel* title = nullptr;   // "lblTitle"
  QLabel* prompt = nullptr;  // "lblList"
  DataCombo* list = nullptr; // "DbList", disabled until a filter needs it
};
// Builds the row into the screen's body.
FilterRow MakeFilterRow(QWidget* screen, QVBoxLayout* body);
// Empties and disables the list, without a signal.
void ClearChoices(const FilterRow& row);
// Fills the list with the choices, none chosen, enabled and with the focus.
void OfferChoices(const FilterRow& row, const ChoiceList& choices);
// The key chosen in the list, "" while the list is disabled.
QString ChosenKey(const FilterRow& row);
