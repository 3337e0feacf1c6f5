// The controls the VAT books share (the standard one and the pharmacy trade's): the kind of
// bills ("Sales", "Credit Note", "Purchase", "Debit Note") and the filter frame of "All" and
// "Selective" with a party and a sales or purchase type list, each with its "All" button. The
// screen connects them and lays them out as VatBookControls::row() gives them.
#pragma once

#include "registers/core/vatbook.h"

class DataCombo;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

struct VatBookControls {
  QGroupBox* kinds;
  QRadioButton* kindOpt[4];  // "optKind(n)" in the order of VatBookKind
  QGroupBox* filters;
  QRadioButton* all;         // "optAll"
  QRadioButton* selective;   // "optSelective"
  QLabel* partyLabel;
  QLabel* typeLabel;         // "lblType": "Sales Type" or "Purchase Type"
  DataCombo* party;          // "dbParty"
  DataCombo* type;           // "dbType"
  QPushButton* partyAll;     // "cmdPartyAll"
  QPushButton* typeAll;      // "cmdTypeAll"

  // The kinds beside the filters, to add to the screen's layout.
  QHBoxLayout* row() const;
  // The order Enter walks them in.
  void chainTabOrder() const;
};
VatBookControls MakeVatBookControls(QWidget* parent, VatBookKind kind);
