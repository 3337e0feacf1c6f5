// The shared part of the account and party masters; see accountmaster.h.
#include "masters/accountmaster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "masters/frmopenbalbranch.h"
#include "masters/listscreenkit.h"
#include "platform/messages.h"
#include "data/picklists.h"
#include "ui/lookupdialogs.h"
#include "ui/screentools.h"

namespace {
const QString kDebit = QStringLiteral("Debit");
const QString kCredit = QStringLiteral("Credit");
const int kNameBox = 12;
const int kKeyBox = 1;

// Enter on one of a set of option buttons moves past the whole set, not to its next option.
QWidget* LastOptionOf(QRadioButton* option) {
  QWidget* last = option;
  for (QRadioButton* other : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
    last = other;
  return last;
}
}  // namespace

AccountMasterScreen::AccountMasterScreen(Texts texts, QWidget* parent)
    : QWidget(parent), texts_(std::move(texts)) {
  setObjectName(texts_.formName);
  ShowBack(true);
}

QLineEdit* AccountMasterScreen::makeBox(int index, QWidget* parent) {
  auto* edit = new QLineEdit(parent ? parent : this);
  edit->setObjectName(QStringLiteral("txtacc(%1)").arg(index));
  boxes_[index] = edit;
  return edit;
}

QLineEdit* AccountMasterScreen::box(int index) const {
  const auto it = boxes_.find(index);
  return it == boxes_.end() ? nullptr : it->second;
}

QWidget* AccountMasterScreen::makeOpeningRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QStringLiteral("Opening Balance"), row);
  label->setObjectName(QStringLiteral("LBLOP"));
  txtOp_ = new QLineEdit(QStringLiteral("0.00"), row);
  txtOp_->setObjectName(QStringLiteral("TxtOp"));
  txtOp_->setAlignment(Qt::AlignRight);
  txtOp_->setMaximumWidth(140);
  cboVou_ = new QComboBox(row);
  cboVou_->setObjectName(QStringLiteral("cbovou"));
  cboVou_->addItems({kDebit, kCredit});
  cmdBal_ = new QPushButton(QStringLiteral("Opening Balance"), row);
  cmdBal_->setObjectName(QStringLiteral("cmdbal"));
  layout->addWidget(label);
  layout->addWidget(txtOp_);
  layout->addWidget(cboVou_);
  layout->addWidget(cmdBal_);
  layout->addStretch();
  // With branches the balance is kept per branch in its own dialog.
  label->setVisible(!gBranchOn);
  txtOp_->setVisible(!gBranchOn);
  cboVou_->setVisible(!gBranchOn);
  cmdBal_->setVisible(gBranchOn);
  connect(cmdBal_, &QPushButton::clicked, this, &AccountMasterScreen::openBranchOpenings);
  return row;
}

void AccountMasterScreen::finishScreen(QWidget* fields) {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("toolbar"),
                            {{"Insert", "New"}, {"Modify", "Edit"}, {"Delete", "Delete"}, {"Save", "Save"},
                             {"Exit", "Exit"}},
                            [this](const QString& key) { toolbarButton(key); });
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // The buttons answer to the mouse and the function keys; Enter walks the fields only.
  for (QToolButton* button : toolbar_->findChildren<QToolButton*>()) button->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(toolbar_);

  auto* picker = new QHBoxLayout;
  cmdCust_ = new QPushButton(QStringLiteral("Select Account..."), this);
  cmdCust_->setObjectName(QStringLiteral("CmdCust"));
  lblAcc_ = new QLabel(this);
  lblAcc_->setObjectName(QStringLiteral("lblAcc"));
  // The picker's row keeps its place while hidden, so the fields never move or squeeze.
  for (QWidget* part : {static_cast<QWidget*>(cmdCust_), static_cast<QWidget*>(lblAcc_)}) {
    QSizePolicy policy = part->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    part->setSizePolicy(policy);
  }
  picker->addWidget(cmdCust_);
  picker->addWidget(lblAcc_, 1);
  layout->addLayout(picker);
  layout->addWidget(fields);
  layout->addStretch();
  connect(cmdCust_, &QPushButton::clicked, this, [this] { ShowAccountLookup(*this, texts_.lookupKind); });

  // The key of the account being modified is kept in a hidden box, as the screen shows it.
  QLineEdit* keyBox = makeBox(kKeyBox);
  keyBox->hide();

  // Fields hand Enter on to the next field and buttons are pressed by it (the screen
  // toolkit); an option moves on past its whole set. Every other key but the F keys marks
  // unsaved work.
  auto* keys = new MasterKeys(this, toolbar_,
                              {{Qt::Key_F2, "Insert"}, {Qt::Key_F3, "Modify"}, {Qt::Key_F4, "Delete"},
                               {Qt::Key_F5, "Save"}, {Qt::Key_Escape, "Exit"}},
                              [this](const QString& key) { toolbarButton(key); });
  for (QRadioButton* option : findChildren<QRadioButton*>()) option->setProperty("KeepsEnter", true);
  keys->onKeptEnter = [this](QWidget* control) {
    if (auto* option = qobject_cast<QRadioButton*>(control)) NextCtl(LastOptionOf(option), this);
  };
  keys->onOtherKey = [this](int) { dirty_ = true; };
  keys->watchChildren();

  SetKeyHints(this, texts_.keyHints);
  // Coming back to the screen binds its lists again, so that groups, tax accounts and cities
  // added meanwhile on other screens are offered.
  OnScreenReactivated(this, [this] { rebindLists(); });
  showPicker(false);
  ClearAccount();
  dirty_ = false;
}

AccountMasterScreen::~AccountMasterScreen() {
  // Focus moves while the widgets are torn down; this screen no longer listens by then.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void AccountMasterScreen::askSaveOnLeaving(QWidget* field) {
  leaveWatched_[field] = field;
  field->installEventFilter(this);
  if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) {
    leaveWatched_[combo->lineEdit()] = field;
    combo->lineEdit()->installEventFilter(this);
  }
}

bool AccountMasterScreen::asksOnLeaving(QWidget*) const { return true; }

bool AccountMasterScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusOut || asking_) return QWidget::eventFilter(watched, event);
  const auto it = leaveWatched_.find(watched);
  if (it == leaveWatched_.end()) return QWidget::eventFilter(watched, event);
  QWidget* field = it->second;
  QWidget* now = QApplication::focusWidget();
  // Only a move on to the next field asks (Enter or Tab); a click elsewhere, a message box
  // or the list's own drop-down do not.
  const bool movedOn = static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason && now &&
                       now != field && !field->isAncestorOf(now) && isAncestorOf(now);
  if (movedOn && asksOnLeaving(field)) {
    asking_ = true;
    if (MsgBox(QStringLiteral("Do You Want To Save ?"), MsgButtons::YesNo) == MsgAnswer::Yes)
      toolbarButton(QStringLiteral("Save"));
    else
      focusName();
    asking_ = false;
  }
  return QWidget::eventFilter(watched, event);
}

QString AccountMasterScreen::loadedKey() const { return box(kKeyBox)->text(); }

void AccountMasterScreen::showPicker(bool show) {
  lblAcc_->setVisible(show);
  cmdCust_->setVisible(show);
}

void AccountMasterScreen::focusName() { box(kNameBox)->setFocus(); }

void AccountMasterScreen::ClearAccount() {
  ClearCtls(this);
  lblAcc_->setProperty("Tag", QString());
  lblAcc_->clear();
  if (txtOp_) {
    txtOp_->setText(QStringLiteral("0.00"));
    cboVou_->setCurrentIndex(0);
  }
  clearFields();
}

void AccountMasterScreen::toolbarButton(const QString& key) {
  if (key == QLatin1String("Insert")) {
    showPicker(false);
    ClearAccount();
    setEntryMode(QStringLiteral("I"));
    focusName();
  } else if (key == QLatin1String("Modify") || key == QLatin1String("Delete")) {
    dirty_ = true;
    ClearAccount();
    setEntryMode(key.left(1));
    showPicker(true);
    cmdCust_->setFocus();
  } else if (key == QLatin1String("Save")) {
    SaveMaster();
  } else if (key == QLatin1String("Exit")) {
    CloseScreen(this);
  }
}

void AccountMasterScreen::HLP() {
  const QString picked = lookupTag(QStringLiteral("lblAcc"));
  if (picked.isEmpty()) return;
  LoadAccount(picked);
  focusName();
}

void AccountMasterScreen::LoadAccount(const QString& accid) {
  const Recordset row = AccountRow(accid);
  showPicker(false);
  if (row.empty()) return;
  const QString key = row.text(QStringLiteral("accid"));
  box(kKeyBox)->setText(key);
  fillFields(row);
  loadOwnRows(key);
  if (const std::optional<OpeningEntry> opening = txtOp_ ? LoadOpening(key) : std::nullopt) {
    txtOp_->setText(Fmt2(opening->amount));
    cboVou_->setCurrentIndex(opening->credit ? 1 : 0);
  }
  if (entryMode() == QLatin1String("D")) deleteLoaded(key);
}

void AccountMasterScreen::deleteLoaded(const QString& accid) {
  if (MsgBox(QStringLiteral("Are you Sure to Delete?"), MsgButtons::YesNo) == MsgAnswer::Yes) {
    switch (DeleteAccount(accid, [this](const QString& key) { deleteOwnRows(key); })) {
      case AccountDeletion::Deleted:
        MsgBox(QStringLiteral("Record Deleted Succesfully"), MsgButtons::Ok, MsgIcon::Information);
        OpenAccountPickLists();
        break;
      case AccountDeletion::InUse:
        MsgBox(QStringLiteral("Record Cannot be Deleted"), MsgButtons::Ok, MsgIcon::Exclamation);
        break;
      case AccountDeletion::Failed:
        break;  // already reported; nothing changed
    }
  }
  ClearAccount();
  setEntryMode(QStringLiteral("I"));
  dirty_ = false;
}

bool AccountMasterScreen::DataValid() {
  QString name = box(kNameBox)->text();
  while (!name.isEmpty() && name.front().isSpace()) name.remove(0, 1);
  if (!name.isEmpty()) return true;
  MsgBox(texts_.nameMissing, MsgButtons::Ok, MsgIcon::Exclamation);
  focusName();
  return false;
}

std::optional<OpeningEntry> AccountMasterScreen::openingOnScreen() const {
  // With branches the masters do not touch the opening vouchers: the branch dialog keeps them.
  if (gBranchOn || !txtOp_) return std::nullopt;
  return OpeningEntry{Val(txtOp_->text()), cboVou_->currentText() == kCredit};
}

void AccountMasterScreen::SaveMaster() {
  const QString mode = entryMode();
  const QString key = loadedKey();
  // A change or a deletion needs the account it is for; with none picked, Save does nothing.
  if (mode == QLatin1String("D") || (mode == QLatin1String("M") && key.isEmpty())) return;
  if (!DataValid()) return;
  const std::optional<QString> saved =
      SaveAccountRow(mode == QLatin1String("M") ? key : QString(), columnValues(), openingOnScreen(),
                     [this](const QString& saved) { writeOwnRows(saved); });
  // A save that rolled back keeps the screen as it was, unsaved work and mode included.
  if (!saved) return;
  MsgBox(texts_.saved, MsgButtons::Ok, texts_.savedWithIcon ? MsgIcon::Information : MsgIcon::None);
  OpenAccountPickLists();
  ClearAccount();
  setEntryMode(QStringLiteral("I"));
  afterSave();
  showPicker(false);
  dirty_ = false;
  focusName();
}

void AccountMasterScreen::fillPartyBoxes(const Recordset& row, const std::vector<PartyBox>& boxes) {
  for (const PartyBox& partyBox : boxes) {
    const QVariant value = row.value(QLatin1String(partyBox.column));
    QString text = partyBox.numeric ? (value.isNull() ? QString() : NumberText(Val(value))) : value.toString();
    if (partyBox.index == 16 && value.isNull()) text = QStringLiteral("0");
    box(partyBox.index)->setText(text);
  }
}

ColumnValues AccountMasterScreen::partyBoxValues(const std::vector<PartyBox>& boxes, const QString& group,
                                                 const QString& city) const {
  ColumnValues columns;
  for (const PartyBox& partyBox : boxes) {
    const QString text = box(partyBox.index)->text();
    QVariant value = partyBox.numeric ? QVariant(Val(text)) : QVariant(text);
    if (partyBox.index == 17 && text.isEmpty()) value = QStringLiteral(" ");
    columns.emplace_back(QLatin1String(partyBox.column), value);
  }
  columns.emplace_back(QStringLiteral("CAT"), QStringLiteral("B"));
  columns.emplace_back(QStringLiteral("grpid"), group);
  columns.emplace_back(QStringLiteral("cityid"), city);
  return columns;
}

void AccountMasterScreen::openBranchOpenings() {
  const QString picked = lblAcc_->property("Tag").toString().trimmed();
  if (picked.isEmpty()) {
    MsgBox(QStringLiteral("First Save Account ..."), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  frmOpenBalBranch dialog(this);
  dialog.setAccount(picked);
  dialog.exec();
}

bool AccountMasterScreen::mayLeaveUnsaved() {
  return !dirty_ || MayExitRecordMaster(entryMode());
}

void AccountMasterScreen::closeEvent(QCloseEvent* event) {
  if (!mayLeaveUnsaved()) {
    event->ignore();
    return;
  }
  lblAcc_->setProperty("Tag", QString());
  QWidget::closeEvent(event);
}
