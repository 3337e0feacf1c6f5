// The controls the stock report screens share: the unit frame ("Reel" or "Nugs", and
// "Weight"), the excise box, the category box and the lists of makes and brands.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QString>

#include "registers/core/stockrules.h"

class DataCombo;
class QLabel;
class QRadioButton;

// The unit frame "fraUnit": "Reel" ("Nugs" in the grocery trade, optUnit(0)) counts the second
// unit, "Weight" (optUnit(1), chosen at first) the first; shown only with multiple units on.
// `chosen` runs on each click.
class UnitFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit UnitFrame(QWidget* parent);
  StockUnit unit() const;

 signals:
  void chosen();

 private:
  QRadioButton* second_;
  QRadioButton* first_;
};

// The excise box "cmbExcise" with its label "Select Excisable", both shown only when the company
// uses excise; nothing chosen at first.
QComboBox* MakeExciseBox(QWidget* parent, QLabel** label);
ExciseChoice ExciseOf(const QComboBox& box);

// A list with its own name and entries, nothing chosen at first.
QComboBox* MakeChoiceBox(QWidget* parent, const QString& name, const QStringList& items);
// A list of the makes or brands by name, keeping their ids.
DataCombo* MakeMakeList(QWidget* parent, const QString& name);
DataCombo* MakeBrandList(QWidget* parent, const QString& name);
// A label for a control, the control its buddy.
QLabel* CaptionFor(const QString& text, QWidget* control, QWidget* parent);
