// Change Password; see frmchangepassword.h.
#include "shell/frmchangepassword.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "data/globals.h"
#include "platform/messages.h"
#include "ui/screentools.h"

FrmPassword::FrmPassword(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmPassword"));
  setWindowTitle(QStringLiteral("Change Password"));
  auto* form = new QFormLayout(this);
  const QStringList captions = {QStringLiteral("Existing Password "), QStringLiteral("New Password"),
                                QStringLiteral("Confirm New Password")};
  // Box 0 holds the existing password, box 1 the new one and box 2 its confirmation. Each box is
  // masked and named Text(0) to Text(2).
  for (int i = 0; i < 3; ++i) {
    text_[i] = new QLineEdit(this);
    text_[i]->setObjectName(QStringLiteral("Text(%1)").arg(i));
    text_[i]->setEchoMode(QLineEdit::Password);
    form->addRow(captions[i], text_[i]);
  }
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("Command(1)"));
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("Command(0)"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  form->addRow(buttons);
  connect(ok, &QPushButton::clicked, this, &FrmPassword::OkClicked);
  connect(cancel, &QPushButton::clicked, this, [this] { CloseScreen(this); });
  InstallEnterAsTab(this);
  CloseOnEscape(this);
}

void FrmPassword::OkClicked() {
  // The existing password is not trimmed here because PasswordMatches tries it both as typed and
  // trimmed.
  const QString existing = text_[0]->text();
  const QString fresh = text_[1]->text().trimmed();
  const QString confirm = text_[2]->text().trimmed();
  // A password of blanks only would be stored empty and lock the user out: refused.
  if (fresh.isEmpty() || confirm.isEmpty()) {
    MsgBox(QStringLiteral("Enter Required Text for Password."), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  // Null when the logged-in id has no users row; that case gets the same message as a wrong
  // password.
  const QVariant stored = StoredPassword(gUserId);
  // One message covers both a wrong existing password and a confirmation that differs, without
  // saying which.
  if (stored.isNull() || !PasswordMatches(stored.toString(), existing) || fresh != confirm) {
    MsgBox(QStringLiteral("Either Password is Wrong or New Passwords Do Not Match."), MsgButtons::Ok,
           MsgIcon::Information);
    return;
  }
  // Confirm equals the new password at this point, so either could be stored. On failure the
  // screen stays open with the boxes as they were typed.
  if (!StorePassword(gUserId, confirm)) return;  // rolled back and reported; stay open
  MsgBox(QStringLiteral("Password Changed Successfully."), MsgButtons::Ok, MsgIcon::Information);
  CloseScreen(this);
}
