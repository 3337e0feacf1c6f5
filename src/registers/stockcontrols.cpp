// The stock report screens' shared controls; see stockcontrols.h.
#include "registers/stockcontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "data/globals.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"

// Clicking either button emits chosen, so a screen can rebuild its report when the unit changes.
// When gMultiUnit is false the frame is hidden. No click can then reach the buttons, so unit()
// keeps reporting First, because first_ starts checked.
UnitFrame::UnitFrame(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QStringLiteral("fraUnit"));
  // The caption is read from gKirana once, at construction. Changing gKirana later does not rename
  // an existing frame.
  second_ = new QRadioButton(SecondUnitCaption(gKirana), this);
  second_->setObjectName(QStringLiteral("optUnit(0)"));
  first_ = new QRadioButton(QStringLiteral("Weight"), this);
  first_->setObjectName(QStringLiteral("optUnit(1)"));
  first_->setChecked(true);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(6, 2, 6, 2);
  row->addWidget(second_);
  row->addWidget(first_);
  for (QRadioButton* option : {second_, first_}) connect(option, &QRadioButton::clicked, this, &UnitFrame::chosen);
  setVisible(gMultiUnit);
}

// Only second_ is tested. Any state with second_ unchecked, including one where neither button is
// checked, counts as the first unit.
StockUnit UnitFrame::unit() const { return second_->isChecked() ? StockUnit::Second : StockUnit::First; }

// The label is returned through the out-parameter, so the caller must pass a valid pointer. The
// box and its label are shown or hidden together, according to ExciseInUse() at creation time.
QComboBox* MakeExciseBox(QWidget* parent, QLabel** label) {
  QComboBox* box = MakeChoiceBox(parent, QStringLiteral("cmbExcise"), ExciseItems());
  *label = CaptionFor(QStringLiteral("Select Excisable"), box, parent);
  const bool shown = ExciseInUse();
  box->setVisible(shown);
  (*label)->setVisible(shown);
  return box;
}

ExciseChoice ExciseOf(const QComboBox& box) { return ExciseChoiceOf(box.currentText()); }

QComboBox* MakeChoiceBox(QWidget* parent, const QString& name, const QStringList& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->addItems(items);
  // Index -1 leaves nothing chosen, so currentText() is empty until the user picks an item.
  // ExciseOf then passes that empty text to ExciseChoiceOf.
  box->setCurrentIndex(-1);
  return box;
}

namespace {
// The list is filled from `table`: it shows the `shown` column, keeps the `kept` column and is
// sorted by the shown column. setBoundText({}) then clears the text so that no entry starts
// chosen.
DataCombo* MasterList(QWidget* parent, const QString& name, const QString& table, const QString& shown,
                      const QString& kept) {
  auto* list = new DataCombo(parent);
  list->setObjectName(name);
  list->setMinimumWidth(160);
  FillCombo(table, shown, kept, *list, {}, QStringLiteral("order by ") + shown);
  list->setBoundText({});
  return list;
}
}  // namespace

DataCombo* MakeMakeList(QWidget* parent, const QString& name) {
  return MasterList(parent, name, QStringLiteral("make"), QStringLiteral("makename"), QStringLiteral("makeid"));
}

DataCombo* MakeBrandList(QWidget* parent, const QString& name) {
  return MasterList(parent, name, QStringLiteral("brand"), QStringLiteral("brandname"), QStringLiteral("brandid"));
}

QLabel* CaptionFor(const QString& text, QWidget* control, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(control);
  return label;
}
