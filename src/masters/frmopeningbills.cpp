// Opening outstanding bills; see frmopeningbills.h.
#include "masters/frmopeningbills.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/settlements.h"
#include "data/values.h"
#include "masters/listscreenkit.h"
#include "masters/openingscreens.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screentools.h"

OpeningBillsScreen::OpeningBillsScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmobf"));
  setWindowTitle(QStringLiteral("Opening Invoices"));
  ShowBack(true);
  move(0, 0);
  gMode.clear();
  buildScreen();
  SetKeyHints(this, QStringLiteral("F1 - Help   F5 - Save   Esc - Exit"));
  SetToday(this);
  // Loads the bills for the just-cleared party and shows them before a party is chosen, so the
  // grid and total start from what bills_ holds for no party.
  fillBillParties();
  // The line grid stays hidden until a party is chosen; showPartyBills shows it and a successful
  // save hides it again.
  gridFrame_->hide();
  // Reset last so that nothing done while the screen was being filled counts as an unsaved change
  // when MayLeave is asked at exit.
  dirty_ = false;
}

void OpeningBillsScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  // The same save and exit pair serves both the toolbar buttons and the keys watched below.
  const SaveExitActions actions{[this] { save(); }, [this] { exitScreen(); }};
  toolbar_ = AddOpeningToolbar(this, layout, actions);
  const OptionPair options = AddOptionPair(this, layout, QStringLiteral("Invoices To"),
                                           {QStringLiteral("Sales"), QStringLiteral("OptionAR(0)")},
                                           {QStringLiteral("Purchase"), QStringLiteral("OptionAR(1)")});
  sales_ = options.first;
  purchase_ = options.second;

  auto* form = new QFormLayout;
  layout->addLayout(form);
  partyLabel_ = new QLabel(QStringLiteral("Customer"), this);
  partyLabel_->setObjectName(QStringLiteral("Lblobf(1)"));
  partyList_ = MakeOpeningPartyList(this);
  form->addRow(partyLabel_, partyList_);
  const BillBoxes bill = AddBillBoxes(this, form, QStringLiteral("Invoice#"), QStringLiteral("Balance Amount"));
  billNo_ = bill.billNo;
  date_ = bill.date;
  amount_ = bill.amount;

  const OpeningLineGrid lines = AddOpeningLineGrid(this, layout, QStringLiteral("Insert Into List"),
                                                   QStringLiteral("Delete From List"), {"Invoice#", "Date", "Amount"});
  gridFrame_ = lines.frame;
  gridFrame_->setObjectName(QStringLiteral("Framegrd"));
  insert_ = lines.put;
  remove_ = lines.remove;
  grid_ = lines.grid;
  auto* totalRow = new QFormLayout;
  total_ = new QLineEdit(gridFrame_);
  total_->setObjectName(QStringLiteral("txtvou(2)"));
  total_->setReadOnly(true);
  totalRow->addRow(QStringLiteral("Total"), total_);
  lines.layout->addLayout(totalRow);

  // Switching between Sales and Purchase rebuilds the party list and forgets the chosen party, so
  // no bills stay on screen under the other option.
  connect(sales_, &QRadioButton::toggled, this, [this](bool) { fillBillParties(); });
  connect(partyList_, &DataCombo::boundTextChanged, this, &OpeningBillsScreen::onPartyChosen);
  connect(insert_, &QPushButton::clicked, this, &OpeningBillsScreen::insertIntoList);
  connect(remove_, &QPushButton::clicked, this, &OpeningBillsScreen::deleteFromList);
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &OpeningBillsScreen::onGridSelection);
  WatchOpeningKeys(this, toolbar_, actions, dirty_);
}

void OpeningBillsScreen::fillBillParties() {
  // Customers and suppliers are offered under either option; the option only decides which
  // side of the party's ledger the bills go on. Emptying the list reports an empty party,
  // which chooses nothing.
  FillOpeningParties(*partyList_);
  // The previous party is forgotten and bills_ reloaded for no party, and the picked line is
  // dropped, so no line of the previous party can still be changed or removed.
  party_.clear();
  partyLabel_->setText(sales_->isChecked() ? QStringLiteral("Customer") : QStringLiteral("Supplier"));
  bills_.load(party_);
  lineEditing_ = false;
  showLines();
}

void OpeningBillsScreen::onPartyChosen(const QString& party) {
  // Ignores the empty text reported when the list is emptied, and the current party chosen again,
  // which would otherwise reload its bills over any unsaved lines.
  if (party.trimmed().isEmpty() || party == party_) return;
  party_ = party;
  total_->clear();
  showPartyBills();
  lineEditing_ = false;
  // Choosing a party counts as a change for MayLeave even before any line is added.
  dirty_ = true;
}

void OpeningBillsScreen::showPartyBills() {
  gridFrame_->show();
  remove_->show();
  emptyLineBoxes();
  // A new line's date starts at today; picking a line replaces it with that line's date.
  date_->setDate(Today());
  bills_.load(party_);
  showLines();
}

void OpeningBillsScreen::showLines() {
  // shown_ keeps the lines in grid order, so a grid row index maps straight to a line;
  // onGridSelection relies on this.
  shown_ = bills_.lines();
  std::vector<QStringList> cells;
  for (const OpeningBillLine& line : shown_) cells.push_back({line.billNo, ShowDate(line.date), Fmt2(line.amount)});
  FillBufferGrid(grid_, cells);
  total_->setText(Fmt2(bills_.total()));
}

void OpeningBillsScreen::emptyLineBoxes() {
  billNo_->clear();
  amount_->clear();
}

void OpeningBillsScreen::onGridSelection() {
  const int row = SelectedGridRow(grid_);
  // A cleared selection (row below 0) or a row past the copied lines is ignored.
  if (row < 0 || row >= static_cast<int>(shown_.size())) return;
  const OpeningBillLine& line = shown_[row];
  // A line with a settling voucher number is refused with a message and is not picked, so it
  // cannot reach the boxes for change or removal.
  if (line.settledVno != 0) {
    MsgBox(kSettledBillChange);
    return;
  }
  lineEditing_ = true;
  // The line's rowid is kept, not the grid row, so the pick still names the same line after the
  // grid is refilled.
  editingRow_ = line.rowid;
  billNo_->setText(line.billNo);
  date_->setDate(line.date);
  amount_->setText(Fmt2(line.amount));
}

bool OpeningBillsScreen::validateBillLine() {
  if (OpeningDateRefused(date_->date())) return false;
  // An amount that Val reads as zero, including empty text, is refused; a negative amount passes.
  if (Val(amount_->text()) == 0) {
    MsgBox(QStringLiteral("Enter Amount"), MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Error ???"));
    amount_->setFocus();
    return false;
  }
  // The duplicate check runs only for a new line, since a picked line would otherwise clash with
  // its own bill number.
  if (!lineEditing_ && bills_.hasBillNo(billNo_->text())) {
    MsgBox(QStringLiteral("Duplicate Invoice# Entered"));
    billNo_->setFocus();
    return false;
  }
  return true;
}

void OpeningBillsScreen::insertIntoList() {
  if (!validateBillLine()) return;
  OpeningBillLine line;
  // A rowid of 0 marks a new line; a picked line keeps its rowid, so put can tell an addition from
  // a change.
  line.rowid = lineEditing_ ? editingRow_ : 0;
  line.billNo = billNo_->text();
  line.date = date_->date();
  line.amount = Val(amount_->text());
  // When put refuses the line, the boxes and the pick stay as typed so the user can correct them.
  if (!bills_.put(line)) return;
  lineEditing_ = false;
  emptyLineBoxes();
  showLines();
  billNo_->setFocus();
}

void OpeningBillsScreen::deleteFromList() {
  // Only a picked line can go, and a settled line cannot be picked.
  if (!lineEditing_) return;
  if (!bills_.remove(editingRow_)) return;
  lineEditing_ = false;
  emptyLineBoxes();
  showLines();
}

void OpeningBillsScreen::save() {
  // Bills of no party would be stored under an empty account.
  if (party_.isEmpty()) {
    MsgBox(QStringLiteral("Select Party"), MsgButtons::Ok, MsgIcon::Information);
    partyList_->setFocus();
    return;
  }
  // A save that rolled back keeps the lines on the screen, so nothing typed is lost.
  if (!bills_.save(party_, sales_->isChecked())) return;
  gridFrame_->hide();
  // The bill list is restarted only after a successful save, just before the screen closes.
  bills_.restart();
  dirty_ = false;
  CloseScreen(this);
}

void OpeningBillsScreen::exitScreen() {
  if (MayLeave(dirty_)) CloseScreen(this);
}
