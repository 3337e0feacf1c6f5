// The print-all dialog; see frmallreports.h.
#include "ui/frmallreports.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "ui/datacombo.h"
#include "ui/waitcursor.h"

// The constructor builds the three options, the two name boxes and the OK and Cancel buttons,
// fills the boxes for gRepKind, and then starts the dialog on "Selective" with both boxes
// disabled.
frmAllReports::frmAllReports(PartyReportHost& host, QWidget* parent) : QDialog(parent), host_(host) {
  setObjectName(QStringLiteral("frmAllReports"));
  setWindowTitle(QStringLiteral("All Reports"));
  setModal(true);
  // Integer division gives a starting size of 295 by 224.
  resize(4425 / 15, 3360 / 15);

  auto* options = new QGroupBox(this);
  auto* optionRow = new QHBoxLayout(options);
  const char* captions[] = {"Selective", "All", "Alphabetical"};
  for (int i = 0; i < 3; ++i) {
    opt_[i] = new QRadioButton(QString::fromLatin1(captions[i]), options);
    opt_[i]->setObjectName(QStringLiteral("Opt(%1)").arg(i));
    optionRow->addWidget(opt_[i]);
    // Each button's lambda keeps its own index, so one slot serves all three options.
    connect(opt_[i], &QRadioButton::clicked, this, [this, i] { opt_Click(i); });
  }

  auto* range = new QGridLayout;
  const char* labels[] = {"From", "To"};
  for (int i = 0; i < 2; ++i) {
    names_[i] = new DataCombo(this);
    names_[i]->setObjectName(QStringLiteral("dbcombo(%1)").arg(i));
    auto* label = new QLabel(QString::fromLatin1(labels[i]), this);
    label->setBuddy(names_[i]);
    range->addWidget(label, i, 0);
    range->addWidget(names_[i], i, 1);
  }
  range->setColumnStretch(1, 1);

  const char* buttons[] = {"&OK", "&Cancel"};
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addStretch();
  for (int i = 0; i < 2; ++i) {
    command_[i] = new QPushButton(QString::fromLatin1(buttons[i]), this);
    command_[i]->setObjectName(QStringLiteral("Command(%1)").arg(i));
    buttonRow->addWidget(command_[i]);
  }
  command_[0]->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(options);
  layout->addLayout(range);
  layout->addStretch();
  layout->addLayout(buttonRow);

  connect(command_[0], &QPushButton::clicked, this, &frmAllReports::ok);
  connect(command_[1], &QPushButton::clicked, this, &QDialog::reject);

  // Filling must come before the "A" and "Z" texts: each DataCombo rebuild empties the edit text,
  // so texts set earlier would be wiped.
  FillDataCombo();
  opt_Click(0);
  // The range starts at "A" to "Z" when the dialog opens; choosing an option keeps what the
  // user typed.
  names_[0]->setEditText(QStringLiteral("A"));
  names_[1]->setEditText(QStringLiteral("Z"));
}

void frmAllReports::showModal(PartyReportHost& host, QWidget* parent) {
  frmAllReports dialog(host, parent);
  dialog.exec();
}

void frmAllReports::FillDataCombo() {
  const PartyReportKind kind = PartyReportKindFor(gRepKind, host_.printsSuppliers());
  setWindowTitle(kind.caption);
  for (DataCombo* box : names_) {
    // With no party query or no open database, each box gets an empty list, so its BoundText stays
    // "".
    if (kind.parties.isEmpty() || !gDb) {
      box->setRowSource({}, {});
      continue;
    }
    box->setRowSource(gDb->openrset(kind.parties.text, kind.parties.params));
    // Rows, list field and bound column are set in that order; each setter that changes something
    // rebuilds the list again.
    box->setListField(QStringLiteral("acname"));
    box->setBoundColumn(QStringLiteral("accid"));
  }
}

void frmAllReports::opt_Click(int index) {
  // A click on "All" or "Alphabetical" has already checked its own button, so only the call from
  // the constructor needs to check "Selective" here.
  if (index == 0) opt_[0]->setChecked(true);
  const bool range = index == 2;
  for (DataCombo* box : names_) box->setEnabled(range);
}

PartyChoice frmAllReports::choice() const {
  PartyChoice chosen;
  // Under "Selective" neither test holds, and the range keeps PartyChoice's default.
  if (opt_[1]->isChecked()) chosen.range = PartyRange::All;
  if (opt_[2]->isChecked()) chosen.range = PartyRange::Alphabetical;
  // The texts shown are passed, not the bound keys, so a typed "A" that names no party still
  // serves as a bound; they are passed whatever the option.
  chosen.from = names_[0]->currentText();
  chosen.to = names_[1]->currentText();
  return chosen;
}

void frmAllReports::ok() {
  {
    // The wait cursor is scoped so that it is restored before accept() closes the dialog; accept()
    // runs once PrintParties returns.
    WaitCursor wait;
    host_.PrintParties(choice());
  }
  accept();
}
