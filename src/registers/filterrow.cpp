// The filter row of the books and the invoice register; see filterrow.h.
#include "registers/filterrow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "ui/datacombo.h"

// Creates the title, prompt and list as children of screen and appends them to body as one new
// horizontal line; only the title has a stretch factor, so the prompt and the list keep to the
// right end.
FilterRow MakeFilterRow(QWidget* screen, QVBoxLayout* body) {
  FilterRow row;
  row.title = new QLabel(screen);
  row.title->setObjectName(QStringLiteral("lblTitle"));
  QFont bold = row.title->font();
  bold.setBold(true);
  row.title->setFont(bold);
  row.prompt = new QLabel(screen);
  row.prompt->setObjectName(QStringLiteral("lblList"));
  row.list = new DataCombo(screen);
  row.list->setObjectName(QStringLiteral("DbList"));
  row.list->setMinimumWidth(250);
  row.list->setEnabled(false);
  // Pressing the prompt's mnemonic moves the focus to the list.
  row.prompt->setBuddy(row.list);
  auto* line = new QHBoxLayout;
  line->addWidget(row.title, 1);
  line->addWidget(row.prompt);
  line->addWidget(row.list);
  body->addLayout(line);
  return row;
}

void ClearChoices(const FilterRow& row) {
  // The blocker keeps the emptied row source from emitting boundTextChanged to the screen.
  const QSignalBlocker quiet(row.list);
  row.list->setRowSource({}, {});
  row.list->setEnabled(false);
  row.prompt->clear();
}

void OfferChoices(const FilterRow& row, const ChoiceList& choices) {
  const QSignalBlocker quiet(row.list);
  row.prompt->setText(choices.prompt);
  row.list->setRowSource(gDb->openrset(choices.query.text, choices.query.params));
  row.list->setListField(choices.shownColumn);
  row.list->setBoundColumn(choices.keyColumn);
  // No line starts chosen, so the screen only reruns its query once the user picks one.
  row.list->setBoundText({});
  row.list->setEnabled(true);
  row.list->setFocus();
}

QString ChosenKey(const FilterRow& row) { return row.list->isEnabled() ? row.list->BoundText() : QString(); }
