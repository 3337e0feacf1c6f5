// The login dialog of company open: login name and password, checked against the users of
// the open company.
#pragma once

#include <QDialog>
#include <QString>

// Told when another workstation held the company file during the login and the user stopped
// waiting for it.
inline const QString kCompanyInUseAtLogin = QStringLiteral(
    "The company file is in use at another workstation at this moment, so the login could not be completed. "
    "Nothing was changed. Please try again in a moment.");

class QLineEdit;
class QPushButton;

class frmLogin : public QDialog {
  Q_OBJECT
 public:
  explicit frmLogin(QWidget* parent = nullptr);

  // What company open reads once the dialog is done: true only after a successful login.
  bool LoginSucceeded = false;

 private:
  void okClicked();
  void cancelClicked();

  QLineEdit* loginName_ = nullptr;  // Text(0)
  QLineEdit* password_ = nullptr;   // Text(1)
};
