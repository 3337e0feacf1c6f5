// Opening statutory forms; see frmopeningforms.h.
#include "masters/frmopeningforms.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "masters/listscreenkit.h"
#include "masters/openingscreens.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screentools.h"

OpeningFormsScreen::OpeningFormsScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmoForm"));
  setWindowTitle(QStringLiteral("Opening Forms"));
  ShowBack(true);
  move(0, 0);
  buildScreen();
  SetKeyHints(this, QStringLiteral("F1 - Help   F5 - Save   Esc - Exit"));
  SetToday(this);
  // Empties the forms list, the grid and the chosen party before the party list is filled, so the
  // screen starts with no party and no lines.
  DcInit();
  fillFormParties();
  // Reset last so that filling the screen leaves nothing for MayLeave to ask about.
  dirty_ = false;
}

void OpeningFormsScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  const SaveExitActions actions{[this] { save(); }, [this] { exitScreen(); }};
  toolbar_ = AddOpeningToolbar(this, layout, actions);
  const OptionPair direction = AddOptionPair(this, layout, QStringLiteral("Forms To"),
                                             {QStringLiteral("Issue"), QStringLiteral("Opt(0)")},
                                             {QStringLiteral("Receive"), QStringLiteral("Opt(1)")});
  // The direction box is kept so that putLine can lock Issue/Receive once lines are being entered
  // and removeLine or save can free it again.
  direction_ = direction.box;
  direction_->setObjectName(QStringLiteral("Frame(3)"));
  issue_ = direction.first;
  receive_ = direction.second;

  auto* partyRow = new QFormLayout;
  layout->addLayout(partyRow);
  partyList_ = MakeOpeningPartyList(this);
  partyRow->addRow(QStringLiteral("Name"), partyList_);

  // The line boxes sit in their own frame so that loadOpeningForms can enable them together once a
  // party is chosen.
  lineFrame_ = new QWidget(this);
  auto* form = new QFormLayout(lineFrame_);
  form->setContentsMargins(0, 0, 0, 0);
  const BillBoxes bill = AddBillBoxes(lineFrame_, form, QStringLiteral("Bill No."), QStringLiteral("Amount"));
  billNo_ = bill.billNo;
  date_ = bill.date;
  amount_ = bill.amount;
  form_ = new QLineEdit(lineFrame_);
  form_->setObjectName(QStringLiteral("txtvou(4)"));
  form->addRow(QStringLiteral("Form Due "), form_);
  layout->addWidget(lineFrame_);

  const OpeningLineGrid lines = AddOpeningLineGrid(this, layout, QStringLiteral("&Add"), QStringLiteral("&Remove"),
                                                   {"Bill No.", "Date", "Amount", "Form Name"});
  gridFrame_ = lines.frame;
  put_ = lines.put;
  remove_ = lines.remove;
  grid_ = lines.grid;

  // Switching direction rebuilds the party list, clears the party, and reloads the lines for the
  // new kind and the cleared party.
  connect(issue_, &QRadioButton::toggled, this, [this](bool) {
    fillFormParties();
    loadOpeningForms();
  });
  connect(partyList_, &DataCombo::boundTextChanged, this, &OpeningFormsScreen::onPartyChosen);
  connect(put_, &QPushButton::clicked, this, &OpeningFormsScreen::putLine);
  connect(remove_, &QPushButton::clicked, this, &OpeningFormsScreen::removeLine);
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &OpeningFormsScreen::onGridSelection);
  WatchOpeningKeys(this, toolbar_, actions, dirty_);
}

// Issue or Receive decides the kind string under which lines are loaded and saved.
QString OpeningFormsScreen::kind() const { return OpeningFormKind(issue_->isChecked()); }

void OpeningFormsScreen::DcInit() {
  forms_.restart();
  showLines();
  lineEditing_ = false;
  // Emptying the list reports an empty party, which chooses nothing.
  party_.clear();
  // Clearing the list's bound text reports an empty party, which onPartyChosen ignores, so nothing
  // is loaded here.
  partyList_->setBoundText({});
}

void OpeningFormsScreen::fillFormParties() {
  FillOpeningParties(*partyList_);
  party_.clear();
  emptyLineBoxes();
}

void OpeningFormsScreen::onPartyChosen(const QString& party) {
  // Empty text and the current party chosen again are ignored, so a repeat choice does not reload
  // over unsaved lines.
  if (party.trimmed().isEmpty() || party == party_) return;
  party_ = party;
  loadOpeningForms();
  // The lines just loaded match what is stored, so nothing has changed yet for save to act on.
  linesChanged_ = false;
  dirty_ = true;
}

void OpeningFormsScreen::loadOpeningForms() {
  lineFrame_->setEnabled(true);
  gridFrame_->setEnabled(true);
  remove_->show();
  emptyLineBoxes();
  // Lines are loaded by both kind and party, so the same party has separate lists for forms to
  // issue and forms to receive.
  forms_.load(kind(), party_);
  lineEditing_ = false;
  showLines();
}

void OpeningFormsScreen::showLines() {
  // shown_ keeps the lines in grid order, so a grid row index maps straight to a line.
  shown_ = forms_.lines();
  std::vector<QStringList> cells;
  for (const OpeningFormLine& line : shown_)
    cells.push_back({line.billNo, ShowDate(line.date), Fmt2(line.amount), line.form});
  FillBufferGrid(grid_, cells);
}

void OpeningFormsScreen::emptyLineBoxes() {
  billNo_->clear();
  amount_->clear();
  form_->clear();
}

void OpeningFormsScreen::onGridSelection() {
  const int row = SelectedGridRow(grid_);
  if (row < 0 || row >= static_cast<int>(shown_.size())) return;
  const OpeningFormLine& line = shown_[row];
  lineEditing_ = true;
  // The line's rowid is kept rather than the grid row, so the pick survives the grid being
  // refilled.
  editingRow_ = line.rowid;
  billNo_->setText(line.billNo);
  amount_->setText(Fmt2(line.amount));
  date_->setDate(line.date);
  form_->setText(line.form);
}

bool OpeningFormsScreen::DataValid() {
  // Each refusal shows its message, moves focus to the offending box and returns false, so each
  // check stays one line.
  const auto refuse = [](const QString& text, QWidget* field) {
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information);
    field->setFocus();
    return false;
  };
  // Checks the list's current bound text, not party_, so a party must still be shown in the list
  // when the line is stored.
  if (partyList_->BoundText().trimmed().isEmpty()) return refuse(QStringLiteral("Select Party"), partyList_);
  if (billNo_->text().trimmed().isEmpty()) return refuse(QStringLiteral("Please Enter Bill No"), billNo_);
  // A refused date only takes focus here; this check shows no message of its own.
  if (OpeningDateRefused(date_->date())) {
    date_->setFocus();
    return false;
  }
  if (Val(amount_->text()) == 0) return refuse(QStringLiteral("Please Enter Bill Amount"), amount_);
  if (form_->text().trimmed().isEmpty()) return refuse(QStringLiteral("Please Enter Form Name"), form_);
  return true;
}

void OpeningFormsScreen::putLine() {
  if (!DataValid()) return;
  OpeningFormLine line;
  // A rowid of 0 marks a new line; a picked line keeps its rowid so put changes it instead of
  // adding.
  line.rowid = lineEditing_ ? editingRow_ : 0;
  line.billNo = billNo_->text();
  line.date = date_->date();
  line.amount = Val(amount_->text());
  line.form = form_->text();
  if (!forms_.put(line)) return;
  showLines();
  // The lines belong to one direction: it stays fixed while they are being entered.
  direction_->setEnabled(false);
  emptyLineBoxes();
  linesChanged_ = true;
  lineEditing_ = false;
  billNo_->setFocus();
}

void OpeningFormsScreen::removeLine() {
  if (!lineEditing_) return;
  if (!forms_.remove(editingRow_)) return;
  showLines();
  // The direction is freed only once no lines are left; for example, two lines with one removed
  // leave it locked.
  if (shown_.empty()) direction_->setEnabled(true);
  // Marks the change so that save still goes ahead when every line has been removed, for example
  // to clear a party's two stored lines.
  linesChanged_ = true;
  lineEditing_ = false;
  emptyLineBoxes();
}

void OpeningFormsScreen::save() {
  // Forms of no party would be stored under an empty account.
  if (party_.isEmpty() || partyList_->BoundText().isEmpty()) {
    MsgBox(QStringLiteral("Select Party"), MsgButtons::Ok, MsgIcon::Information);
    partyList_->setFocus();
    return;
  }
  // Refuses a save that would store nothing and change nothing: no lines shown and none added or
  // removed since the party was loaded.
  if (shown_.empty() && !linesChanged_) {
    MsgBox(QStringLiteral("Please Enter Data"));
    return;
  }
  // A save that rolled back keeps the lines, the party and the direction as they were.
  if (!forms_.save(kind(), party_, date_->date())) return;
  // After a successful save the screen stays open for the next party: lines, party and boxes are
  // emptied and the direction is freed.
  DcInit();
  emptyLineBoxes();
  direction_->setEnabled(true);
  linesChanged_ = false;
  dirty_ = false;
}

void OpeningFormsScreen::exitScreen() {
  if (MayLeave(dirty_)) CloseScreen(this);
}
