// The small code lists and their screen; see smalllist.h.
#include "masters/smalllist.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "data/values.h"
#include "masters/listscreenkit.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"

// Only formType_ is upper-cased; SmallListFor gets the text as given and may return null, a case
// every later method checks through list_.
SmallListScreen::SmallListScreen(const QString& formType, QWidget* parent)
    : QWidget(parent), formType_(formType.toUpper()), list_(SmallListFor(formType)) {
  setObjectName(QStringLiteral("frmMisc"));
  ShowBack(true);
  move(0, 0);
  buildScreen();
  SetKeyHints(this, QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   Esc - Exit"));
  bindLists();
  // The pick list is hidden until Modify or Delete is chosen, and is hidden again whenever the
  // screen is reactivated.
  pickList_->hide();
  OnScreenReactivated(this, [this] { pickList_->hide(); });
}

void SmallListScreen::buildScreen() {
  // Without a list the caption is empty, the state and number rows stay hidden and bindLists()
  // fills nothing.
  const QString caption = list_ ? list_->caption : QString();
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  toolbar_ = AddRecordMasterToolbar(this, layout, QStringLiteral("tbrarea"), false,
                                    [this](const QString& key) { toolbarButton(key); });
  auto* form = new QFormLayout;
  layout->addLayout(form);

  pickList_ = new DataCombo(this);
  pickList_->setObjectName(QStringLiteral("DBCombo"));
  form->addRow(pickList_);
  lblAddEdit_ = new QLabel(caption, this);
  lblAddEdit_->setObjectName(QStringLiteral("lblAddEdit"));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("Text(0)"));
  form->addRow(lblAddEdit_, name_);
  stateLabel_ = new QLabel(QStringLiteral("Select State"), this);
  stateBox_ = new DataCombo(this);
  stateBox_->setObjectName(QStringLiteral("DBCombo1"));
  form->addRow(stateLabel_, stateBox_);
  packLabel_ = new QLabel(list_ ? list_->extraLabel : QString(), this);
  txtPack_ = new QLineEdit(this);
  txtPack_->setObjectName(QStringLiteral("txtPack"));
  form->addRow(packLabel_, txtPack_);
  layout->addStretch();

  const bool hasState = list_ && list_->hasState;
  // The number row appears only for lists that name an extra column.
  const bool hasNumber = list_ && !list_->extraColumn.isEmpty();
  stateLabel_->setVisible(hasState);
  stateBox_->setVisible(hasState);
  packLabel_->setVisible(hasNumber);
  txtPack_->setVisible(hasNumber);

  DropDownOnEntry(pickList_);
  DropDownOnEntry(stateBox_);
  // activated fires only on a user choice, so the setBoundText calls that reset the list do not
  // trigger onPicked.
  connect(pickList_, &QComboBox::activated, this, &SmallListScreen::onPicked);
  WatchRecordMasterKeys(this, toolbar_, [this](const QString& key) { toolbarButton(key); });
}

void SmallListScreen::bindLists() {
  if (!list_) return;
  FillCombo(list_->table, list_->nameColumn, list_->keyColumn, *pickList_, {},
            QStringLiteral("order by ") + list_->nameColumn);
  if (list_->hasState) FillCombo(QStringLiteral("state"), "statename", "stateid", *stateBox_, {}, "order by statename");
}

void SmallListScreen::emptyBoxes() {
  name_->clear();
  stateBox_->setBoundText({});
  txtPack_->clear();
}

void SmallListScreen::toolbarButton(const QString& key) {
  // The mode is "A" for add, "M" for modify and "D" for delete; onPicked and save() branch on it.
  if (key == QLatin1String("Insert")) {
    emptyBoxes();
    mode_ = QStringLiteral("A");
    chosenKey_.clear();
    pickList_->hide();
  } else if (key == QLatin1String("Modify") || key == QLatin1String("Delete")) {
    const bool modify = key == QLatin1String("Modify");
    mode_ = modify ? QStringLiteral("M") : QStringLiteral("D");
    chosenKey_.clear();
    pickList_->show();
    pickList_->setBoundText({});
    stateBox_->setBoundText({});
    // Modify keeps the number box, so that a rename need not retype it.
    if (modify) name_->clear();
    else txtPack_->clear();
    pickList_->setFocus();
  } else if (key == QLatin1String("Save")) {
    save();
  } else if (key == QLatin1String("Exit")) {
    CloseScreen(this);
  }
}

void SmallListScreen::onPicked(int index) {
  if (index < 0 || !list_) return;
  const QString key = pickList_->rowValue(index, list_->keyColumn).toString();
  const QString name = pickList_->rowValue(index, list_->nameColumn).toString();
  // In add mode a choice in the pick list does nothing.
  if (mode_ == QLatin1String("M")) pickToModify(key, name);
  else if (mode_ == QLatin1String("D")) pickToDelete(key, name);
}

void SmallListScreen::pickToModify(const QString& key, const QString& name) {
  chosenKey_ = key;
  name_->setText(name);
  pickList_->hide();
  // The stored state and number are loaded, but each is shown only if this list has that field.
  const ListEntry stored = LoadListEntry(*list_, key);
  if (list_->hasState) stateBox_->setBoundText(stored.stateKey);
  if (!list_->extraColumn.isEmpty()) txtPack_->setText(NumberText(stored.number));
  name_->setFocus();
}

void SmallListScreen::pickToDelete(const QString& key, const QString& name) {
  // The in-use check comes before the confirmation, so an entry in use is refused without asking.
  if (SmallListInUse(*list_, key, name)) {
    MsgBox(QStringLiteral("Cannot Delete Because Transactions Exist"), MsgButtons::Ok);
    pickList_->setBoundText({});
    return;
  }
  if (MsgBox(QStringLiteral("Are You Sure To Delete \n") + name, MsgButtons::YesNo) != MsgAnswer::Yes) {
    pickList_->setBoundText({});
    return;
  }
  DeleteListEntry(*list_, key);
  // The pick list is refilled, so the deleted entry leaves it.
  bindLists();
  pickList_->setBoundText({});
  name_->clear();
}

void SmallListScreen::save() {
  // Delete mode deletes on choosing an entry; it has nothing to save.
  if (!list_ || mode_ == QLatin1String("D")) return;
  const QString name = name_->text();
  // The name is not trimmed, so a name of blanks passes this check.
  if (name.isEmpty()) {
    MsgBox(QStringLiteral("Enter Value First"), MsgButtons::Ok);
    name_->setFocus();
    return;
  }
  if (list_->hasState && stateBox_->BoundText().isEmpty()) {
    MsgBox(QStringLiteral("Select State First."), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  const bool modify = mode_ == QLatin1String("M");
  // The duplicate check runs only on add; a rename is not checked here.
  if (!modify && SmallListNameTaken(*list_, name)) {
    MsgBox(QStringLiteral("Duplicate Entry not allowed"), MsgButtons::Ok);
    name_->setFocus();
    return;
  }
  ListEntry entry;
  entry.name = name;
  entry.stateKey = stateBox_->BoundText();
  // The state and number are read even when their rows are hidden.
  entry.number = Val(txtPack_->text());
  if (modify) {
    // A rename needs the entry it renames; without one nothing would be written.
    if (chosenKey_.isEmpty()) {
      MsgBox(QStringLiteral("Select the entry to modify first."), MsgButtons::Ok);
      pickList_->show();
      pickList_->setFocus();
      return;
    }
    entry.key = chosenKey_;
  }
  // A save that rolled back keeps every entry on the screen, so nothing typed is lost.
  if (!SaveListEntry(*list_, entry)) return;
  MsgBox(QStringLiteral("Data Saved Successfully"), MsgButtons::Ok, MsgIcon::Information);
  // After a save the screen goes back to add mode with empty boxes, and the refilled pick list
  // shows a new or renamed entry.
  mode_ = QStringLiteral("A");
  chosenKey_.clear();
  emptyBoxes();
  pickList_->hide();
  bindLists();
  pickList_->setBoundText({});
  name_->setFocus();
}
