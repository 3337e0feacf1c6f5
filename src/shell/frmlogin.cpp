// The login dialog; see frmlogin.h.
#include "shell/frmlogin.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "shell/core/loginout.h"
#include "ui/screentools.h"

// Login name and password start empty each time the dialog is built. OK and Cancel are the only
// ways out that set LoginSucceeded.
frmLogin::frmLogin(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmLogin"));
  setWindowTitle(QStringLiteral("Login Information"));
  setModal(true);

  auto* heading = new QLabel(QStringLiteral("Enter Your Login Name & Password "), this);
  loginName_ = new QLineEdit(this);
  loginName_->setObjectName(QStringLiteral("Text(0)"));
  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("Text(1)"));
  // Typed characters are masked, but the text stays readable through text() for the check in
  // okClicked.
  password_->setEchoMode(QLineEdit::Password);

  auto* fields = new QGridLayout;
  auto* nameLabel = new QLabel(QStringLiteral("Login Name "), this);
  nameLabel->setBuddy(loginName_);
  auto* passwordLabel = new QLabel(QStringLiteral("Password"), this);
  passwordLabel->setBuddy(password_);
  fields->addWidget(nameLabel, 0, 0);
  fields->addWidget(loginName_, 0, 1);
  fields->addWidget(passwordLabel, 1, 0);
  fields->addWidget(password_, 1, 1);

  // MakeOkCancelRow builds the two buttons and their row; the buttons are wired here, so pressing
  // Enter in a box does not accept the dialog by itself.
  const OkCancelRow buttons = MakeOkCancelRow(this, QStringLiteral("Command(1)"), QStringLiteral("Command(0)"));
  connect(buttons.ok, &QPushButton::clicked, this, &frmLogin::okClicked);
  connect(buttons.cancel, &QPushButton::clicked, this, &frmLogin::cancelClicked);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(fields);
  layout->addLayout(buttons.row);

  // Enter in a box moves on, as Tab does, instead of pressing a default button.
  InstallEnterAsTab(this);
  // Focus starts on the login name so the user can type at once.
  loginName_->setFocus();
}

// Sends the typed name and password with the action "LOGIN". On failure the dialog stays open and
// the message depends on the reported reason. failure starts as None, so a failed call that
// reports no reason falls to the wrong-password message.
void frmLogin::okClicked() {
  LoginFailure failure = LoginFailure::None;
  if (!LogInOut(QStringLiteral("LOGIN"), loginName_->text(), password_->text(), &failure)) {
    // A file that could not be read or written is no wrong password, and a file another
    // workstation is writing to at this moment is no fault at all.
    switch (failure) {
      case LoginFailure::InUse:
        MsgBox(kCompanyInUseAtLogin, MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Company File in Use"));
        break;
      case LoginFailure::FileError:
        MsgBox(QStringLiteral("The company file could not be read or written, so the login could not be completed. "
                              "Please try again."),
               MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Login Failed!"));
        break;
      default:
        MsgBox(QStringLiteral("Invalid User Name/Password, Try Again!"), MsgButtons::Ok, MsgIcon::Exclamation,
               QStringLiteral("Login Failed!"));
    }
    // The password box keeps what was typed and focus goes back to the login name for another try.
    loginName_->setFocus();
    return;
  }
  // The flag is set before accept() so that whoever reads it once the dialog is done already sees
  // true.
  LoginSucceeded = true;
  // The typed password is cleared once it has been checked, so it does not stay in the box after
  // the dialog closes.
  password_->clear();
  accept();
}

void frmLogin::cancelClicked() {
  // Cancel always leaves the flag false, even if it was true before.
  LoginSucceeded = false;
  reject();
}
