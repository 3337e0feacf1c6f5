// Sphere and cylinder powers; see frmlenspower.h.
#include "masters/frmlenspower.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "masters/listscreenkit.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"

// master_ is a reference to the caller's LensPowerMaster, so that object must outlive the screen.
LensPowerScreen::LensPowerScreen(const LensPowerMaster& master, QWidget* parent) : QWidget(parent), master_(master) {
  setObjectName(master_.formName);
  setWindowTitle(master_.caption);
  move(0, 0);
  resize(366, 198);
  buildScreen();
  clearScreen();
  // The picker stays hidden in insert mode. Only Modify and Delete show it.
  picker_->hide();
}

void LensPowerScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = AddRecordMasterToolbar(this, layout, QStringLiteral("Toolbar1"), false,
                                    [this](const QString& key) { toolbarButton(key); });
  auto* form = new QFormLayout;
  layout->addLayout(form);
  picker_ = new DataCombo(this);
  picker_->setObjectName(QStringLiteral("dbcboacc(1)"));
  // Enter on the picker is kept, not turned into a move to the next field. onKeptEnter then loads
  // the picker's bound row.
  picker_->setProperty("KeepsEnter", true);  // Enter chooses the entry
  form->addRow(picker_);
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("txtacc(12)"));
  name_->setMaxLength(20);
  form->addRow(master_.nameLabel, name_);
  sign_ = new QLineEdit(this);
  sign_->setObjectName(QStringLiteral("txtacc(0)"));
  sign_->setMaxLength(1);
  form->addRow(QStringLiteral("Positive (Y/N)"), sign_);
  key_ = new QLineEdit(this);
  key_->setObjectName(QStringLiteral("txtacc(1)"));
  // The code box is filled only by choose. save reads it in modify mode to know which entry to
  // change.
  key_->setReadOnly(true);
  key_->setFocusPolicy(Qt::NoFocus);
  form->addRow(QStringLiteral("Code"), key_);
  auto* saveButton = new QPushButton(QStringLiteral("&Save"), this);
  saveButton->setObjectName(QStringLiteral("SAVE"));
  layout->addWidget(saveButton, 0, Qt::AlignRight);
  layout->addStretch();
  connect(saveButton, &QPushButton::clicked, this, &LensPowerScreen::save);
  connect(picker_, &QComboBox::activated, this, &LensPowerScreen::choose);

  // F2 saves like F5; Esc closes at once.
  auto* keys = new MasterKeys(this, toolbar_,
                              {{Qt::Key_F2, "Save"}, {Qt::Key_F3, "Modify"}, {Qt::Key_F5, "Save"},
                               {Qt::Key_Escape, "Exit"}},
                              [this](const QString& key) { toolbarButton(key); });
  keys->onKeptEnter = [this](QWidget*) { choose(picker_->boundRow()); };
  keys->watchChildren();
  InstallEnterAsTab(this, [this] { toolbarButton(QStringLiteral("Save")); });
}

void LensPowerScreen::clearScreen() {
  ClearCtls(this);
  // The picker is reloaded on every clear, so entries just saved or deleted show up at once.
  FillCombo(master_.table, master_.keyColumn, master_.nameColumn, *picker_, {},
            QStringLiteral("order by ") + master_.nameColumn);
}

void LensPowerScreen::toolbarButton(const QString& key) {
  if (key == QLatin1String("Insert")) {
    picker_->hide();
    clearScreen();
    mode_ = QStringLiteral("I");
  } else if (key == QLatin1String("Modify") || key == QLatin1String("Delete")) {
    clearScreen();
    // Gives "M" for Modify or "D" for Delete.
    mode_ = key.left(1);
    picker_->show();
    picker_->setFocus();
  } else if (key == QLatin1String("Save")) {
    // The picker is hidden after a save is tried, whether or not the save went through.
    save();
    picker_->hide();
  } else if (key == QLatin1String("Exit")) {
    CloseScreen(this);
  }
}

void LensPowerScreen::choose(int index) {
  // An index of -1 means no line is picked.
  if (index < 0) return;
  const QString key = picker_->rowValue(index, master_.keyColumn).toString();
  if (key.isEmpty()) return;
  if (const auto power = LoadLensPower(master_, key)) {
    key_->setText(power->key);
    name_->setText(power->name);
    sign_->setText(power->sign);
  }
  // In modify mode, loading the entry is all that happens. In delete mode the removal continues
  // below.
  if (mode_ != QLatin1String("D")) return;
  // When the master does not ask for confirmation, the delete goes ahead without a question.
  const bool confirmed =
      !master_.confirmDelete || MsgBox(QStringLiteral("Are you Sure to Delete?"), MsgButtons::YesNo) == MsgAnswer::Yes;
  if (confirmed) {
    if (LensPowerInUse(master_, key)) {
      MsgBox(QStringLiteral("Record Cannot be Deleted, Transactions Exists...."));
    } else {
      DeleteLensPower(master_, key);
    }
  }
  // Whatever the delete's outcome, the screen returns to an empty insert.
  picker_->hide();
  clearScreen();
  mode_ = QStringLiteral("I");
}

void LensPowerScreen::save() {
  QString name = name_->text();
  while (!name.isEmpty() && name.front().isSpace()) name.remove(0, 1);
  if (name.isEmpty()) {
    MsgBox(master_.emptyNameMessage, MsgButtons::Ok, MsgIcon::Exclamation);
    name_->setFocus();
    return;
  }
  // The key starts empty, which makes an insert. Only modify mode fills it from the loaded entry.
  LensPower power{QString(), name_->text(), sign_->text()};
  if (mode_ == QLatin1String("M")) {
    // A change needs the entry it changes; without one a second entry would be made.
    power.key = key_->text();
    if (power.key.isEmpty()) {
      MsgBox(QStringLiteral("Select the entry to modify first."), MsgButtons::Ok, MsgIcon::Exclamation);
      return;
    }
  }
  // A rolled-back save keeps the entries on the screen.
  if (!SaveLensPower(master_, power)) return;
  // After a save the screen clears and returns to insert mode, ready for the next entry.
  MsgBox(QStringLiteral("Data Saved Successfully"));
  clearScreen();
  mode_ = QStringLiteral("I");
  name_->setFocus();
}
