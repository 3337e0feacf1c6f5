// The controls the trial balance and the balance sheet share; see typecontrols.h.
#include "books/typecontrols.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "ui/datacombo.h"
#include "ui/screentools.h"

// Each button's click calls `chosen` with the button's index cast to TrialType, so the caption
// order must follow the enum order. The lambda keeps its own copy of `chosen`.
TypeControls MakeTypeControls(QWidget* screen, const std::function<void(TrialType)>& chosen) {
  TypeControls c;
  c.box = new QGroupBox(QStringLiteral("Type"), screen);
  c.box->setObjectName(QStringLiteral("Frame3"));
  auto* types = new QHBoxLayout(c.box);
  const char* captions[] = {"As On", "Monthly", "Quarterly"};
  for (int i = 0; i < 3; ++i) {
    c.options[i] = new QRadioButton(QString::fromLatin1(captions[i]), c.box);
    c.options[i]->setObjectName(QStringLiteral("Opt(%1)").arg(i));
    types->addWidget(c.options[i]);
    QObject::connect(c.options[i], &QRadioButton::clicked, screen, [chosen, i] { chosen(static_cast<TrialType>(i)); });
  }
  c.options[0]->setChecked(true);

  c.frame = new QGroupBox(screen);
  c.frame->setObjectName(QStringLiteral("Frame"));
  // frameRow is handed back so a screen can add its own controls beside the combo, as the trial
  // balance does with its Tabular tick.
  c.frameRow = new QHBoxLayout(c.frame);
  c.combo = new QComboBox(c.frame);
  c.combo->setObjectName(QStringLiteral("Combo"));
  c.frameRow->addWidget(c.combo);
  c.frame->hide();
  return c;
}

void FillTypeEntries(QComboBox& combo, TrialType type, const QDate& to) {
  combo.clear();
  combo.addItems(TrialPeriodEntries(type));
  // For As On no entry is picked, so the combo stays at the index addItems leaves.
  if (type != TrialType::AsOn) combo.setCurrentIndex(TrialDefaultEntry(type, to));
}

DataCombo* MakeGroupList(QWidget* screen, QLabel** label) {
  *label = new QLabel(QStringLiteral("Group"), screen);
  auto* groups = new DataCombo(screen);
  groups->setObjectName(QStringLiteral("DBList"));
  groups->setMinimumContentsLength(30);
  (*label)->setBuddy(groups);
  FillCombo(QStringLiteral("grpmst"), QStringLiteral("grpid"), QStringLiteral("grpname"), *groups,
            QStringLiteral("order by grpname asc"));
  // The list starts disabled, and the selective view enables it.
  groups->setEnabled(false);
  return groups;
}
