// "Change Password": the logged-in user changes his own password.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

// True when the typed password matches the stored one; blanks around the typed text do not
// count, as the screen has always trimmed them.
bool PasswordMatches(const QString& stored, const QString& typed);
// Stores a new password (a hash of it) for the user; true when committed.
bool StorePassword(const QString& userId, const QString& password);

class FrmPassword : public QWidget {
  Q_OBJECT

 public:
  explicit FrmPassword(QWidget* parent = nullptr);
  void OkClicked();

 private:
  QLineEdit* text_[3] = {};
};
