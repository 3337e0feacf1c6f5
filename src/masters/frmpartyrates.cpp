// Party-wise product rates; see frmpartyrates.h.
#include "masters/frmpartyrates.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "masters/frmproduct.h"
#include "masters/listscreenkit.h"
#include "platform/messages.h"
#include "data/picklists.h"
#include "ui/datacombo.h"
#include "ui/lookupdialogs.h"
#include "ui/screentools.h"

PartyRatesScreen::PartyRatesScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmproductwiseRate"));
  setWindowTitle(QStringLiteral("Product Wise Rate"));
  move(0, 0);
  // Only the outer size is fixed; the layout places the controls.
  resize(483, 349);
  buildScreen();
  SetKeyHints(this, QStringLiteral(" F1 - Help   F2 - New   F5 - Save   Esc - Exit "));
  clearScreen();
  // keyList_ exists only when buildScreen created it for makes or rate groups; otherwise products
  // are chosen through the lookup button.
  if (keyList_) {
    auto fill = [this] {
      const PartyRateKey kind = PartyRateKeyKind();
      // The table and both columns come from PartyRateKeyKind, and the list is ordered by that
      // kind's name column.
      FillCombo(kind.table, kind.key, kind.name, *keyList_, {}, QStringLiteral("order by ") + kind.name);
    };
    fill();
    // The same fill runs again each time the screen is reactivated, so entries added meanwhile can
    // be chosen.
    OnScreenReactivated(this, fill);
  }
}

void PartyRatesScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("Toolbar1"), {{"Insert", "New"}, {"Save", "Save"}, {"Exit", "Exit"}},
                            [this](const QString& key) { toolbarButton(key); });
  layout->addWidget(toolbar_);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  // Builds one row of a framed label and a ... button; the label names passed in are the same
  // names setLookupLabel and lookupTag use later, so they must not change.
  auto pickRow = [&](QLabel*& label, QPushButton*& button, const QString& labelName, const QString& buttonName) {
    auto* row = new QHBoxLayout;
    label = new QLabel(this);
    label->setObjectName(labelName);
    label->setFrameShape(QFrame::Panel);
    button = new QPushButton(QStringLiteral("..."), this);
    button->setObjectName(buttonName);
    button->setAutoDefault(true);
    row->addWidget(label, 1);
    row->addWidget(button);
    return row;
  };
  form->addRow(QStringLiteral("Party"), pickRow(lblAcc_, cmdCust_, "lblAcc", "CmdCust"));
  const PartyRateKey kind = PartyRateKeyKind();
  auto* productRow = pickRow(lblProd_, cmdProd_, "lblProd", "CmdProd");
  if (Traits().brisel || Traits().groupRates) {
    // A make or a rate group is chosen from its list instead of the product lookup.
    keyList_ = new DataCombo(this);
    keyList_->setObjectName(QStringLiteral("dbcBookCatg"));
    // The list takes the place of the product label and button; the label, though hidden, still
    // receives the chosen key through onKeyListChosen, and addOrChange reads the key from it.
    productRow->insertWidget(0, keyList_, 1);
    lblProd_->hide();
    cmdProd_->hide();
    connect(keyList_, &QComboBox::activated, this, &PartyRatesScreen::onKeyListChosen);
  }
  form->addRow(kind.keyCaption, productRow);
  rate_ = new QLineEdit(this);
  rate_->setObjectName(QStringLiteral("Text(0)"));
  form->addRow(QStringLiteral("Rate"), rate_);
  discount_ = new QLineEdit(this);
  discount_->setObjectName(QStringLiteral("Text(1)"));
  form->addRow(QStringLiteral("Discount (%)"), discount_);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  auto* add = new QPushButton(QStringLiteral("Add"), this);
  add->setObjectName(QStringLiteral("cmdrect(0)"));
  add->setAutoDefault(true);
  remove_ = new QPushButton(QStringLiteral("Remove"), this);
  remove_->setObjectName(QStringLiteral("cmdrect(1)"));
  remove_->setAutoDefault(true);
  buttons->addWidget(add);
  buttons->addWidget(remove_);
  buttons->addStretch();
  // The first column's caption follows the key kind, such as product, make or group.
  grid_ = MakeBufferGrid(this, QStringLiteral("dbgrdrect"), {kind.keyCaption, "Rate", "Discount"});
  layout->addWidget(grid_);

  connect(cmdCust_, &QPushButton::clicked, this,
          [this] { ShowAccountLookup(*this, QStringLiteral("ALL"), false); });
  connect(cmdProd_, &QPushButton::clicked, this, [this] { ShowProductLookup(*this); });
  connect(add, &QPushButton::clicked, this, &PartyRatesScreen::addOrChange);
  connect(remove_, &QPushButton::clicked, this, &PartyRatesScreen::removeSelected);
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &PartyRatesScreen::onGridSelection);
  auto* keys = new MasterKeys(this, toolbar_,
                              {{Qt::Key_F2, "Insert"}, {Qt::Key_F5, "Save"}, {Qt::Key_Escape, "Exit"}},
                              [this](const QString& key) { toolbarButton(key); });
  // Extends the F2, F5 and Esc keys to the screen's child controls.
  keys->watchChildren();
  // Lets eventFilter see the remove button losing focus so it can offer to save.
  remove_->installEventFilter(this);
}

void PartyRatesScreen::clearScreen() {
  ClearCtls(this);
  setLookupLabel(QStringLiteral("lblAcc"), {}, {});
  setLookupLabel(QStringLiteral("lblProd"), {}, {});
  lines_.clear();
  // An editing_ of -1 means no line is picked, so the next Add appends.
  editing_ = -1;
  showLines();
}

void PartyRatesScreen::showLines() {
  std::vector<QStringList> cells;
  for (const RateLine& line : lines_.lines()) cells.push_back({line.name, Fmt2(line.rate), Fmt2(line.discount)});
  FillBufferGrid(grid_, cells);
}

void PartyRatesScreen::HLP() {
  // The party comes from the tag stored on lblAcc; no party there leaves the lines as they are.
  const QString party = lookupTag(QStringLiteral("lblAcc"));
  if (!party.isEmpty()) {
    // Another party's unsaved lines are given up.
    lines_.assign(LoadPartyRates(party));
    editing_ = -1;
    showLines();
  }
  // Moves on to the next control whether or not a party was loaded.
  focusNextChild();
}

void PartyRatesScreen::PRDHLP() { focusNextChild(); }

void PartyRatesScreen::onKeyListChosen() {
  // Copies the list's key and name onto the hidden product label, where addOrChange reads them.
  setLookupLabel(QStringLiteral("lblProd"), keyList_->BoundText(), keyList_->currentText());
}

void PartyRatesScreen::onGridSelection() {
  const int row = SelectedGridRow(grid_);
  if (row < 0 || row >= static_cast<int>(lines_.lines().size())) return;
  const RateLine& line = lines_.lines()[row];
  // editing_ is the grid row, which is also the line's index in lines_ because showLines fills the
  // grid in the order of lines_.
  editing_ = row;
  setLookupLabel(QStringLiteral("lblProd"), line.key, line.name);
  // Written with up to 15 significant digits, so the box gets the stored value rather than the
  // grid's formatted text.
  rate_->setText(QString::number(line.rate, 'g', 15));
  discount_->setText(QString::number(line.discount, 'g', 15));
  if (keyList_) keyList_->setBoundText(line.key);
}

void PartyRatesScreen::addOrChange() {
  const QString key = lookupTag(QStringLiteral("lblProd"));
  // The duplicate check applies only to a new line; a picked line may keep its own key.
  if (editing_ < 0 && !key.isEmpty() && lines_.find(key) >= 0) {
    MsgBox(PartyRateKeyKind().duplicateMessage);
    return;
  }
  if (key.isEmpty()) {
    MsgBox(QStringLiteral("Please Select Product/Group "));
    cmdProd_->setFocus();
    return;
  }
  // editing_ tells put which line to replace, or -1 to add; the name is taken from the product
  // label.
  lines_.put(editing_, {key, lblProd_->text(), Val(rate_->text()), Val(discount_->text())});
  editing_ = -1;
  setLookupLabel(QStringLiteral("lblProd"), {}, {});
  rate_->clear();
  discount_->clear();
  showLines();
  // Focus returns to whichever control picks the next key.
  if (keyList_) {
    keyList_->setBoundText({});
    keyList_->setFocus();
  } else {
    cmdProd_->setFocus();
  }
}

void PartyRatesScreen::removeSelected() {
  const int row = SelectedGridRow(grid_);
  // With no row selected nothing happens; after a removal the later lines move up one index, so
  // any pick is dropped.
  if (row < 0) return;
  lines_.remove(row);
  editing_ = -1;
  if (keyList_) keyList_->setBoundText({});
  showLines();
}

void PartyRatesScreen::toolbarButton(const QString& key) {
  if (key == QLatin1String("Insert")) {
    gMode = QStringLiteral("I");
    clearScreen();
  } else if (key == QLatin1String("Save")) {
    save();
  } else if (key == QLatin1String("Exit")) {
    CloseScreen(this);
  }
}

void PartyRatesScreen::save() {
  // Rates are saved for the party tagged on lblAcc; with no party the save is refused and focus
  // goes to the party button.
  const QString party = lookupTag(QStringLiteral("lblAcc"));
  if (party.isEmpty()) {
    MsgBox(QStringLiteral("Select Party ..."), MsgButtons::Ok, MsgIcon::Information);
    cmdCust_->setFocus();
    return;
  }
  // A rolled-back save keeps the party and its lines for another attempt.
  if (!SavePartyRates(party, lines_)) return;
  clearScreen();
  MsgBox(QStringLiteral("Party Wise Rate Saved ..."), MsgButtons::Ok, MsgIcon::Information);
  OpenProductPickList();
  gMode = QStringLiteral("I");
}

bool PartyRatesScreen::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the remove button by the keyboard offers to save.
  if (watched == remove_ && event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
      // Yes saves, and No sends focus back to the party button for the next entry.
      if (MsgBox(QStringLiteral("Do You Want To Save ?"), MsgButtons::YesNo) == MsgAnswer::Yes) save();
      else cmdCust_->setFocus();
    }
  }
  // The event is always passed on, so the button's own focus handling still runs.
  return QWidget::eventFilter(watched, event);
}

void PartyRatesScreen::closeEvent(QCloseEvent* event) {
  // Closing clears both lookup labels, so a reopened screen starts with no party or product shown.
  setLookupLabel(QStringLiteral("lblAcc"), {}, {});
  setLookupLabel(QStringLiteral("lblProd"), {}, {});
  QWidget::closeEvent(event);
}
