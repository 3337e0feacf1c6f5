// The VAT books' shared controls; see vatbookcontrols.h.
#include "registers/vatbookcontrols.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "ui/datacombo.h"
#include "ui/screentools.h"

// Every widget is parented to `parent` or to one of the two frames, so Qt frees them with their
// parents. The returned struct holds only pointers.
VatBookControls MakeVatBookControls(QWidget* parent, VatBookKind kind) {
  VatBookControls c{};
  c.kinds = new QGroupBox(QStringLiteral("Book"), parent);
  c.kinds->setObjectName(QStringLiteral("fraKind"));
  auto* kindRow = new QHBoxLayout(c.kinds);
  const char* captions[] = {"Sales", "Credit Note", "Purchase", "Debit Note"};
  // The captions are in the order of VatBookKind, and button i is named "optKind(i)".
  for (int i = 0; i < 4; ++i) {
    c.kindOpt[i] = new QRadioButton(QString::fromLatin1(captions[i]), c.kinds);
    c.kindOpt[i]->setObjectName(QStringLiteral("optKind(%1)").arg(i));
    kindRow->addWidget(c.kindOpt[i]);
  }
  // The kind is cast to an index into kindOpt, so VatBookKind's values must run from 0 to 3 in the
  // captions' order. The four buttons share the kinds frame, so checking one leaves the others
  // unchecked.
  c.kindOpt[static_cast<int>(kind)]->setChecked(true);

  c.filters = new QGroupBox(QStringLiteral("Filter"), parent);
  c.filters->setObjectName(QStringLiteral("fraFilter"));
  // Neither "All" nor "Selective" is checked here, so the screen must set the starting filter
  // itself.
  c.all = new QRadioButton(QStringLiteral("All"), c.filters);
  c.all->setObjectName(QStringLiteral("optAll"));
  c.selective = new QRadioButton(QStringLiteral("Selective"), c.filters);
  c.selective->setObjectName(QStringLiteral("optSelective"));
  c.party = new DataCombo(c.filters);
  c.party->setObjectName(QStringLiteral("dbParty"));
  c.party->setMinimumWidth(200);
  c.type = new DataCombo(c.filters);
  c.type->setObjectName(QStringLiteral("dbType"));
  c.type->setMinimumWidth(200);
  c.partyLabel = new QLabel(QStringLiteral("Party"), c.filters);
  c.partyLabel->setBuddy(c.party);
  // The caption comes from the kind given at creation. If the screen switches between sales and
  // purchase later, it must update "lblType" itself.
  c.typeLabel = new QLabel(VatBookTypeCaption(kind), c.filters);
  c.typeLabel->setObjectName(QStringLiteral("lblType"));
  c.typeLabel->setBuddy(c.type);
  c.partyAll = new QPushButton(QStringLiteral("All"), c.filters);
  c.partyAll->setObjectName(QStringLiteral("cmdPartyAll"));
  c.typeAll = new QPushButton(QStringLiteral("All"), c.filters);
  c.typeAll->setObjectName(QStringLiteral("cmdTypeAll"));
  // With autoDefault set, a focused "All" button responds to Enter.
  for (QPushButton* b : {c.partyAll, c.typeAll}) b->setAutoDefault(true);
  auto* grid = new QGridLayout(c.filters);
  grid->addWidget(c.all, 0, 0);
  grid->addWidget(c.selective, 1, 0);
  grid->addWidget(c.partyLabel, 0, 1);
  grid->addWidget(c.party, 0, 2);
  grid->addWidget(c.partyAll, 0, 3);
  grid->addWidget(c.typeLabel, 1, 1);
  grid->addWidget(c.type, 1, 2);
  grid->addWidget(c.typeAll, 1, 3);
  // Column 2 holds the two lists, so it takes any extra width.
  grid->setColumnStretch(2, 1);
  return c;
}

// Each call builds a new layout with no parent. The caller adds it to its own layout, which then
// owns it. A second call would move the same two frames into the new layout.
QHBoxLayout* VatBookControls::row() const {
  auto* top = new QHBoxLayout;
  top->addWidget(kinds);
  top->addWidget(filters, 1);
  return top;
}

// Enter walks the four kinds left to right, then the two filter options, then each list followed
// by its own "All" button.
void VatBookControls::chainTabOrder() const {
  ChainTabOrder({kindOpt[0], kindOpt[1], kindOpt[2], kindOpt[3], all, selective, party, partyAll, type, typeAll});
}
