// Sales persons and branches; see frmsalesperson.h.
#include "masters/frmsalesperson.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "masters/listscreenkit.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screentools.h"

namespace {
// Captions indexed by box number; the loop in buildScreen reads entries 1 to 4 only, since box 0
// gets its "Name" row separately, so entry 0 is never read.
const char* const kBoxCaptions[] = {"Name", "Mobile No.", "Pager", "Email", "Address"};
}  // namespace

// master_ is a reference member, so the PersonMaster passed in must outlive this screen; every
// table, column, caption and message used below is read from it.
PersonMasterScreen::PersonMasterScreen(const PersonMaster& master, QWidget* parent)
    : QWidget(parent), master_(master) {
  setObjectName(master_.formName);
  setWindowTitle(master_.caption);
  move(0, 0);
  buildScreen();
  // activate empties the boxes, hides the pick list, sets insert mode "I" and refills the pick
  // list, so the screen opens ready for a new record.
  activate();
  // Coming back to this screen from another screen of the main window empties it, as it
  // does at opening.
  OnScreenReactivated(this, [this] { activate(); });
}

void PersonMasterScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = AddRecordMasterToolbar(this, layout, QStringLiteral("tlbmaster"), true,
                                    [this](const QString& key) { toolbarButton(key); });
  auto* form = new QFormLayout;
  layout->addLayout(form);
  pickList_ = new DataCombo(this);
  pickList_->setProperty("KeepsEnter", true);  // Enter chooses the record
  pickList_->setObjectName(QStringLiteral("DBCombo(0)"));
  form->addRow(pickList_);

  // Each box is stored in boxes_ under its number; choose and save move text between the screen
  // and PersonRecord::boxes by these same numbers, so a number must mean the same field in both
  // layouts.
  auto addBox = [&](int index, const QString& caption) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txtper(%1)").arg(index));
    boxes_[index] = box;
    form->addRow(caption, box);
  };
  addBox(0, QStringLiteral("Name"));
  // With a birth date the map holds boxes 0 to 4 and a date picker. Without one it holds boxes 0,
  // 4, 1 and 2, so box 3 does not exist on the branch layout.
  if (master_.hasBirthDate) {
    for (int index = 1; index <= 4; ++index) addBox(index, QString::fromLatin1(kBoxCaptions[index]));
    birthDate_ = new DateEdit(this);
    birthDate_->setObjectName(QStringLiteral("DTPicker"));
    birthDate_->setDate(Today());
    form->addRow(QStringLiteral("Date of Birth"), birthDate_);
  } else {
    // The three address lines, top to bottom.
    addBox(4, QStringLiteral("Address"));
    // The unlabelled rows continue the address under box numbers 1 and 2, which the birth-date
    // layout uses for other fields.
    addBox(1, QString());
    addBox(2, QString());
  }
  layout->addStretch();

  connect(pickList_, &QComboBox::activated, this, &PersonMasterScreen::choose);
  MasterKeys* keys = WatchRecordMasterKeys(this, toolbar_, [this](const QString& key) {
    // F4 counts as an edit of the screen, as every other key does.
    if (key == QLatin1String("Delete") && master_.askOnExit) changed_ = true;
    toolbarButton(key);
  });
  // Enter in the pick list (which keeps Enter for itself) chooses the bound row, the same path a
  // mouse activation takes.
  keys->onKeptEnter = [this](QWidget*) { choose(pickList_->boundRow()); };
  // Only masters with askOnExit track edits: any other key marks the screen changed, so closeEvent
  // asks before closing.
  if (master_.askOnExit) keys->onOtherKey = [this](int) { changed_ = true; };
}

// The pick list is filled with no filter and sorted by the master's name column.
void PersonMasterScreen::bindPickList() {
  FillCombo(master_.table, master_.nameColumn, master_.keyColumn, *pickList_, {},
            QStringLiteral("order by ") + master_.nameColumn);
}

void PersonMasterScreen::emptyScreen() {
  ClearCtls(this);
  // An empty key_ makes save refuse modify, delete and view modes until a record is chosen again.
  key_.clear();
}

void PersonMasterScreen::activate() {
  SetKeyHints(this, master_.statusLine);
  emptyScreen();
  pickList_->hide();
  mode_ = QStringLiteral("I");
  bindPickList();
}

void PersonMasterScreen::toolbarButton(const QString& key) {
  if (key == QLatin1String("Insert")) {
    emptyScreen();
    mode_ = QStringLiteral("I");
    pickList_->hide();
  } else if (key == QLatin1String("Modify") || key == QLatin1String("Delete") || key == QLatin1String("View")) {
    // Clearing the bound text first keeps a previously chosen record from showing as the
    // selection.
    pickList_->setBoundText({});
    bindPickList();
    pickList_->show();
    pickList_->setFocus();
    // The mode is the upper-cased first letter of the key: "Modify" gives "M", "Delete" gives "D"
    // and "View" gives "V". choose tests for "D", and save treats anything but "I" as a change to
    // key_.
    mode_ = key.left(1).toUpper();
    if (master_.askOnExit) changed_ = true;
  } else if (key == QLatin1String("Save")) {
    save();
  } else if (key == QLatin1String("Exit")) {
    CloseScreen(this);
  }
}

void PersonMasterScreen::choose(int index) {
  // A negative index or an empty text means nothing was chosen, so the screen and key_ stay as
  // they are.
  if (index < 0 || pickList_->currentText().isEmpty()) return;
  key_ = pickList_->rowValue(index, master_.keyColumn).toString();
  // key_ is set even if no record loads; in that case the boxes keep their current text.
  const std::optional<PersonRecord> record = LoadPerson(master_, key_);
  pickList_->hide();
  if (record) {
    boxes_[0]->setText(record->name);
    for (const auto& [box, text] : record->boxes) boxes_[box]->setText(text);
    // birthDate_ is null on the layout without a birth date, and an invalid stored date leaves the
    // picker unchanged.
    if (birthDate_ && record->birthDate.isValid()) birthDate_->setDate(record->birthDate);
  }
  // In delete mode, choosing a record shows it and goes straight on to deleteChosen.
  if (mode_ == QLatin1String("D")) deleteChosen();
}

void PersonMasterScreen::deleteChosen() {
  // Deletion is refused while the key still appears in the master's usedInTable/usedInColumn, as
  // CanWeDelete reports.
  if (!CanWeDelete(master_.usedInTable, master_.usedInColumn, key_)) {
    MsgBox(QStringLiteral("Cannot delete because Transactions Exist"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  if (MsgBox(QStringLiteral("Are You Sure To Delete Record ?"), MsgButtons::OkCancel) == MsgAnswer::Ok) {
    if (DeletePerson(master_, key_))
      MsgBox(QStringLiteral("Record is Deleted"), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Delete Module"));
  }
  // Whether the user confirms or cancels, the pick list is refilled, the screen is emptied and
  // insert mode returns. changed_ is cleared so closing does not ask.
  bindPickList();
  emptyScreen();
  mode_ = QStringLiteral("I");
  changed_ = false;
}

void PersonMasterScreen::save() {
  PersonRecord record;
  record.name = boxes_[0]->text();
  // A failed check or a rolled-back save keeps everything typed on the screen.
  auto leadingTrimmed = [](QString text) {
    while (!text.isEmpty() && text.front().isSpace()) text.remove(0, 1);
    return text;
  };
  // The check trims a copy, so a name of only spaces is rejected, while " Ann" is saved as typed,
  // leading space included.
  if (leadingTrimmed(record.name).isEmpty()) {
    MsgBox(master_.emptyNameMessage, MsgButtons::Ok, MsgIcon::Exclamation);
    return;
  }
  // In insert mode record.key is left default-constructed; any other mode writes over the record
  // chosen in key_.
  if (mode_ != QLatin1String("I")) {
    // A change needs the record it changes; without one nothing would be written.
    if (key_.isEmpty()) {
      MsgBox(QStringLiteral("Select the record to modify first."), MsgButtons::Ok, MsgIcon::Exclamation);
      return;
    }
    record.key = key_;
  }
  // Every box but the name is copied by its number, empty text included, so a cleared field is
  // saved as empty.
  for (const auto& [index, box] : boxes_)
    if (index != 0) record.boxes[index] = box->text();
  if (birthDate_) record.birthDate = birthDate_->date();
  if (!SavePerson(master_, record)) return;
  MsgBox(master_.savedMessage, MsgButtons::Ok, MsgIcon::Information);
  changed_ = false;
  emptyScreen();
  pickList_->hide();
  mode_ = QStringLiteral("I");
  boxes_[0]->setFocus();  // the next entry starts with its name
}

void PersonMasterScreen::closeEvent(QCloseEvent* event) {
  // Closing asks only on masters with askOnExit whose screen has changed. "No" ignores the close
  // event and the screen stays open.
  if (master_.askOnExit && changed_ && !MayExitRecordMaster(mode_)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}
