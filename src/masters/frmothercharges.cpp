// The standard other charges of sales invoices; see frmothercharges.h.
#include "masters/frmothercharges.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "masters/listscreenkit.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"

OtherChargesScreen::OtherChargesScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmOther"));
  setWindowTitle(QStringLiteral("Other Charges"));
  move(0, 0);
  buildScreen();
  SetKeyHints(this, QStringLiteral("F1 - Help    F5 - Save    Esc - Exit"));
  // The account list is filled before the rows are shown, so the names in the list are ready when
  // a row is picked.
  bindAccounts();
  showRows();
  // The account list is read again whenever the user comes back to the screen, so that
  // accounts opened meanwhile can be chosen.
  OnScreenReactivated(this, [this] { bindAccounts(); });
}

void OtherChargesScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  // One handler serves both the toolbar buttons and the keys watched at the end of buildScreen.
  const auto onButton = SaveExitHandler({[this] { save(); }, [this] { CloseScreen(this); }});
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("toolbar"), {{"Save", "Save"}, {"Exit", "Exit"}}, onButton);
  layout->addWidget(toolbar_);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  account_ = new DataCombo(this);
  account_->setObjectName(QStringLiteral("DbCboOchrg(0)"));
  form->addRow(QStringLiteral("Account Type"), account_);
  beforeAfter_ = new QComboBox(this);
  beforeAfter_->setObjectName(QStringLiteral("combo(1)"));
  FillFixedCombo(beforeAfter_, {"Before Tax", "After Tax"});
  form->addRow(QStringLiteral("Before/After"), beforeAfter_);
  addLess_ = new QComboBox(this);
  addLess_->setObjectName(QStringLiteral("combo(0)"));
  FillFixedCombo(addLess_, {"Add", "Less"});
  form->addRow(QStringLiteral("Add/Less"), addLess_);
  // The percentage box starts at 0.00 and is read with Val when a row is added.
  percent_ = new QLineEdit(QStringLiteral("0.00"), this);
  percent_->setObjectName(QStringLiteral("txtSale(14)"));
  form->addRow(QStringLiteral("Amount"), percent_);

  const ButtonRow buttons =
      AddButtonRow(this, layout, {QStringLiteral("&Add"), QStringLiteral("cmdochrg(0)"), QStringLiteral("OchrgIns")},
                   {QStringLiteral("&Remove"), QStringLiteral("cmdochrg(1)"), QStringLiteral("OchrgDel")});
  add_ = buttons.first;
  remove_ = buttons.second;

  grid_ = MakeBufferGrid(this, QStringLiteral("dbgrdOth"),
                         {"Charges A/c", "% tage", "Before /After Tax", "Add/Less"});
  layout->addWidget(grid_);

  connect(add_, &QPushButton::clicked, this, &OtherChargesScreen::addOrUpdate);
  connect(remove_, &QPushButton::clicked, this, &OtherChargesScreen::removeSelected);
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &OtherChargesScreen::onGridSelection);
  WatchMasterKeys(this, toolbar_, SaveExitKeys(), onButton);
}

void OtherChargesScreen::bindAccounts() {
  // Customers and suppliers are parties, never charge accounts.
  FillCombo(QStringLiteral("accmst"), "acname", "accid", *account_, "where grpid not in ('BA025', 'BL023')",
            "order by acname");
}

void OtherChargesScreen::showRows() {
  // shown_ keeps the rows in grid order so a grid row index maps straight to a charge row.
  shown_ = buffer_.rows();
  std::vector<QStringList> cells;
  for (const ChargeRow& row : shown_) cells.push_back({row.accname, Fmt2(row.percent), row.atbt, row.amttype});
  FillBufferGrid(grid_, cells);
}

void OtherChargesScreen::onGridSelection() {
  const int row = SelectedGridRow(grid_);
  // A cleared selection or a row past the copied rows is ignored.
  if (row < 0 || row >= static_cast<int>(shown_.size())) return;
  const ChargeRow& charge = shown_[row];
  account_->setBoundText(charge.accid);
  // Any stored value that starts with A or a counts as After Tax; anything else, including empty
  // text, shows as Before Tax. For example, after tax becomes After Tax.
  beforeAfter_->setCurrentText(charge.atbt.startsWith(QLatin1Char('A'), Qt::CaseInsensitive)
                                   ? QStringLiteral("After Tax")
                                   : QStringLiteral("Before Tax"));
  // The stored Add/Less is trimmed and matched without regard to case, so add with a trailing
  // space selects Add; no match gives index -1, which leaves nothing chosen and makes addOrUpdate
  // refuse until one is picked.
  addLess_->setCurrentIndex(addLess_->findText(charge.amttype.trimmed(), Qt::MatchFixedString));
  percent_->setText(Fmt2(charge.percent));
}

void OtherChargesScreen::addOrUpdate() {
  if (account_->BoundText().isEmpty()) {
    MsgBox(QStringLiteral("Please Enter A/C Code"), MsgButtons::Ok);
    account_->setFocus();
    return;
  }
  // An index below 0 means nothing is chosen in the combo.
  if (beforeAfter_->currentIndex() < 0) {
    MsgBox(QStringLiteral("Select After/Before Tax"), MsgButtons::Ok);
    beforeAfter_->setFocus();
    return;
  }
  if (addLess_->currentIndex() < 0) {
    MsgBox(QStringLiteral("Select Add/Less"), MsgButtons::Ok);
    addLess_->setFocus();
    return;
  }
  ChargeRow charge;
  charge.accid = account_->BoundText();
  charge.accname = account_->currentText();
  charge.amttype = addLess_->currentText();
  charge.atbt = beforeAfter_->currentText();
  charge.percent = Val(percent_->text());
  // The account and percentage are cleared only when put accepts the row, so a refused row keeps
  // what was typed; the two combos keep their choice in both cases.
  if (buffer_.put(charge)) {
    account_->setBoundText({});
    percent_->clear();
  }
  // The grid is redrawn whether or not the row was accepted.
  showRows();
  account_->setFocus();
}

void OtherChargesScreen::removeSelected() {
  const int row = SelectedGridRow(grid_);
  if (row >= 0 && row < static_cast<int>(shown_.size())) {
    // The row is removed by its srno, not by grid position.
    buffer_.remove(shown_[row].srno);
    showRows();
  }
  account_->setFocus();
}

void OtherChargesScreen::save() {
  // A save that rolled back leaves the stored list as it was and the screen open.
  if (!buffer_.saveStandard()) return;
  MsgBox(QStringLiteral("Data Saved"), MsgButtons::Ok, MsgIcon::Information);
  CloseScreen(this);
}
