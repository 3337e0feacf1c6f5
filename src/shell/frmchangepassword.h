// "Change Password": the logged-in user changes his own password.
#pragma once

#include <QString>
#include <QWidget>

#include "shell/core/userstore.h"

class QLineEdit;

class FrmPassword : public QWidget {
  Q_OBJECT

 public:
  explicit FrmPassword(QWidget* parent = nullptr);
  void OkClicked();

 private:
  QLineEdit* text_[3] = {};
};
