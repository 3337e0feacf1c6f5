// The controls the trial balance and the balance sheet share: the "Type" options (as on the
// end of the period, monthly, quarterly) with the frame of the month or quarter list, and the
// list of account groups of the selective view.
#pragma once

#include <functional>

#include "books/core/trialbalance.h"

class DataCombo;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QWidget;

struct TypeControls {
  QGroupBox* box;            // "Type", holding the options
  QRadioButton* options[3];  // "Opt(0)" As On, "Opt(1)" Monthly, "Opt(2)" Quarterly
  QGroupBox* frame;          // "Frame", hidden for As On
  QHBoxLayout* frameRow;     // the frame's row, for controls of the screen's own
  QComboBox* combo;          // "Combo": the months or quarters
};
// The options call `chosen` when clicked; As On starts checked and the frame hidden.
TypeControls MakeTypeControls(QWidget* screen, const std::function<void(TrialType)>& chosen);
// Fills the month or quarter list for a type and picks the month or quarter of `to`.
void FillTypeEntries(QComboBox& combo, TrialType type, const QDate& to);

// The group list "DBList" (grpmst: grpid kept, grpname shown, by name), disabled, with its
// label ("Group").
DataCombo* MakeGroupList(QWidget* screen, QLabel** label);
