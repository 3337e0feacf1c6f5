// The login dialog of company open: login name and password, checked against the users of
// the open company.
#pragma once

#include <QDialog>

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
