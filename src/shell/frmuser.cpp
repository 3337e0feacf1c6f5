// User Manager; see frmuser.h.
#include "shell/frmuser.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/passwords.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"

namespace {

// Day, month, four-digit year, then 24-hour time with seconds. Only used to fill the two stamp
// boxes of a new entry.
QString nowText() { return Now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

// The access-rights grid: one row per part of the program, one choice per row.
QWidget* accessRights(QWidget* parent) {
  // The grid's first row holds the column captions at columns 1 to 4, and column 0 holds the row
  // captions. Each part lands one row lower than its index; for example, "Vouchers" is rows[2] and
  // sits on grid row 3.
  auto* area = new QScrollArea(parent);
  area->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
  auto* grid = new QWidget(area);
  auto* layout = new QGridLayout(grid);
  const QStringList columns = {QStringLiteral("No Access"), QStringLiteral("Read Only"),
                               QStringLiteral("Read/Write/Edit"), QStringLiteral("All")};
  for (int c = 0; c < columns.size(); ++c) layout->addWidget(new QLabel(columns[c], grid), 0, c + 1);
  const QStringList rows = {QStringLiteral("Company"), QStringLiteral("Masters"),
                            QStringLiteral("Vouchers"), QStringLiteral("Reports"),
                            QStringLiteral("Utility")};
  for (int r = 0; r < rows.size(); ++r) {
    layout->addWidget(new QLabel(rows[r], grid), r + 1, 0);
    // A button group is exclusive by default: once a box in a row is ticked, clicking it again
    // does not clear the row.
    auto* group = new QButtonGroup(grid);  // ticking one box of a row clears the others
    for (int c = 0; c < columns.size(); ++c) {
      auto* box = new QCheckBox(grid);
      group->addButton(box);
      layout->addWidget(box, r + 1, c + 1);
    }
  }
  // The grid is handed to the scroll area only after it is filled, so the area sizes itself to the
  // finished grid.
  area->setWidget(grid);
  return area;
}

}  // namespace

FrmUser::FrmUser(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmUser"));
  setWindowTitle(QStringLiteral("User Manager"));
  ShowBack(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeKeyToolbar(this, QStringLiteral("tlbmaster"),
                                   {{"INSERT", {}}, {"MODIFY", {}}, {"VIEW", {}}, {"DELETE", {}}, {"SAVE", {}}, {"EXIT", {}}},
                                   [this](const QString& key) { ToolbarButton(key); }));
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab"));
  layout->addWidget(tabs_);

  auto* first = new QWidget(tabs_);
  auto* form = new QFormLayout(first);
  users_ = new DataCombo(first);
  users_->setObjectName(QStringLiteral("DBCombo(0)"));
  form->addRow(users_);
  const QStringList captions = {QStringLiteral("User Id"), QStringLiteral("User Name "),
                                QStringLiteral("Password "), QStringLiteral("Last Login "),
                                QStringLiteral("Last Logout ")};
  // A width of 0 sets no length limit. The two stamp boxes need none because they are read-only.
  const int widths[] = {6, 30, 10, 0, 0};
  for (int i = 0; i < 5; ++i) {
    text_[i] = new QLineEdit(first);
    text_[i]->setObjectName(QStringLiteral("Text(%1)").arg(i));
    if (widths[i] > 0) text_[i]->setMaxLength(widths[i]);
    form->addRow(captions[i], text_[i]);
  }
  text_[2]->setEchoMode(QLineEdit::Password);
  text_[3]->setReadOnly(true);
  text_[4]->setReadOnly(true);
  tabs_->addTab(first, QStringLiteral("User"));
  tabs_->addTab(accessRights(tabs_), QStringLiteral("Access Rights"));

  // Picking a user in the combo loads that user into the boxes. Switching tabs first checks that
  // the first tab is complete.
  connect(users_, &DataCombo::boundTextChanged, this, &FrmUser::userChosen);
  connect(tabs_, &QTabWidget::currentChanged, this, &FrmUser::tabChanging);
  // The combo is filled before newEntry, so the screen opens as an empty insert entry with the
  // list ready for modify mode.
  fillUsers();
  newEntry(QStringLiteral("I"));
  InstallEnterAsTab(this);
  SetKeyHints(this, QStringLiteral("F1 - Help   F2 - New   F3 - Edit   F4 - Delete   F5 - Save   "
                                   "F7 - View   Esc - Exit"));
}

void FrmUser::fillUsers() {
  // The bound choice is cleared before refilling. The list shows usernames, binds user ids, and is
  // sorted by username.
  users_->setBoundText(QString());
  FillCombo(QStringLiteral("users"), QStringLiteral("username"), QStringLiteral("userid"), *users_,
            QString(), QStringLiteral("order by username"));
}

// Resets to an empty entry in the given mode. chosenId_ is cleared, so modify mode cannot save
// until a user is picked. The stamp boxes show the current time only as a placeholder.
void FrmUser::newEntry(const QString& mode) {
  mode_ = mode;
  chosenId_.clear();
  for (int i = 0; i < 3; ++i) text_[i]->clear();
  text_[0]->setEnabled(true);
  text_[3]->setText(nowText());
  text_[4]->setText(nowText());
  users_->setBoundText(QString());
  // The user combo appears only in modify mode. userChosen hides it again once a user is loaded.
  users_->setVisible(mode == QLatin1String("M"));
  tabs_->setCurrentIndex(0);
  (mode == QLatin1String("M") ? static_cast<QWidget*>(users_) : text_[0])->setFocus();
}

void FrmUser::ToolbarButton(const QString& key) {
  // Keys are compared in upper case, so "save" and "SAVE" act alike.
  const QString k = key.toUpper();
  if (k == QLatin1String("INSERT")) newEntry(QStringLiteral("I"));
  else if (k == QLatin1String("MODIFY")) newEntry(QStringLiteral("M"));
  else if (k == QLatin1String("SAVE")) save();
  else if (k == QLatin1String("EXIT")) CloseScreen(this);
  // Users are not deleted or viewed from this screen: "VIEW" and "DELETE" do nothing.
}

void FrmUser::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_F2: ToolbarButton(QStringLiteral("INSERT")); return;
    case Qt::Key_F3: ToolbarButton(QStringLiteral("MODIFY")); return;
    // F4 and F7 go through ToolbarButton like the other keys, where DELETE and VIEW do nothing.
    case Qt::Key_F4: ToolbarButton(QStringLiteral("DELETE")); return;
    case Qt::Key_F5: ToolbarButton(QStringLiteral("SAVE")); return;
    case Qt::Key_F7: ToolbarButton(QStringLiteral("VIEW")); return;
    // Esc closes the screen directly, without asking about unsaved entries.
    case Qt::Key_Escape: CloseScreen(this); return;
    default: QWidget::keyPressEvent(event);
  }
}

void FrmUser::userChosen(const QString& id) {
  // An empty id, as when the bound text is cleared, loads nothing.
  if (id.isEmpty()) return;
  const Recordset rs = UserRow(id);
  if (rs.empty()) return;
  chosenId_ = rs.text(QStringLiteral("UserId"));
  text_[0]->setText(chosenId_);
  // The admin id cannot be renamed. The comparison ignores case, so "ADMIN" is locked as well.
  text_[0]->setEnabled(chosenId_.toLower() != QLatin1String("admin"));
  users_->setVisible(false);
  text_[1]->setText(rs.text(QStringLiteral("UserName")));
  text_[2]->clear();  // never shown: left empty, the stored password stays
  text_[3]->setText(ShowStamp(rs.value(QStringLiteral("lastlogin"))));
  text_[4]->setText(ShowStamp(rs.value(QStringLiteral("lastlogout"))));
  text_[1]->setFocus();
}

// An empty password is allowed only in modify mode with a user already loaded. For example, in
// mode "M" with a chosen user and id and name filled, an empty password box counts as complete.
bool FrmUser::firstTabIncomplete() const {
  const bool keepsPassword = mode_ == QLatin1String("M") && !chosenId_.isEmpty();
  return text_[0]->text().isEmpty() || text_[1]->text().isEmpty() ||
         (text_[2]->text().isEmpty() && !keepsPassword);
}

void FrmUser::tabChanging(int index) {
  // Moving back to tab 0 is always allowed. Forcing index 0 below fires this slot again, where it
  // returns at once.
  if (index == 0 || !firstTabIncomplete()) return;
  MsgBox(QStringLiteral(" Enter UserId and Password "), MsgButtons::Ok);
  tabs_->setCurrentIndex(0);
}

void FrmUser::save() {
  const QString id = text_[0]->text();
  const QString name = text_[1]->text();
  const QString password = text_[2]->text();
  const bool modifying = mode_ == QLatin1String("M");
  // A new id, or a changed one, must not take another user's id.
  const bool idTaken = modifying ? !chosenId_.isEmpty() &&
                                       id.trimmed().compare(chosenId_, Qt::CaseInsensitive) != 0 &&
                                       UserIdExists(id)
                                 : UserIdExists(id);
  if (idTaken) {
    MsgBox(QStringLiteral(" User Id. Already Exists for Some Other User."), MsgButtons::Ok,
           MsgIcon::Information);
    return;
  }
  // In modify mode an untouched (empty) password box keeps the stored password.
  const bool keepsPassword = modifying && password.isEmpty();
  // Blanks-only names and ids count as empty. A password of only blanks is not "untouched", so in
  // modify mode it is refused rather than keeping the stored one.
  const bool incomplete = id.trimmed().isEmpty() || name.trimmed().isEmpty() ||
                          (modifying && chosenId_.isEmpty()) ||
                          (!keepsPassword && password.trimmed().isEmpty());
  if (incomplete) {
    MsgBox(QStringLiteral("Not Sufficient Information To Save"), MsgButtons::Ok,
           MsgIcon::Information);
    // An incomplete entry is discarded and the screen starts a fresh insert, not kept for
    // correction.
    newEntry(QStringLiteral("I"));
    return;
  }
  const bool saved = modifying ? ChangeUser(chosenId_, id, name, password)
                               : AddUser(id, name, password);
  if (!saved) return;  // the rollback was reported; the entries stay for another try
  MsgBox(QStringLiteral("User Info Saved"), MsgButtons::Ok);
  // The combo is refilled so that a new or renamed user shows up at once.
  fillUsers();
  newEntry(QStringLiteral("I"));
}
