// "User Manager": creates the users of the open company and changes their id, name and
// password. Passwords are kept as salted hashes and never shown; in modify mode an empty
// password box keeps the stored password.
#pragma once

#include <QString>
#include <QWidget>

#include "shell/core/userstore.h"

class DataCombo;
class QLineEdit;
class QTabWidget;

class FrmUser : public QWidget {
  Q_OBJECT

 public:
  explicit FrmUser(QWidget* parent = nullptr);

  // The toolbar's actions by key: "INSERT", "MODIFY", "VIEW", "DELETE", "SAVE", "EXIT".
  void ToolbarButton(const QString& key);
  QString mode() const { return mode_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fillUsers();
  void newEntry(const QString& mode);
  void userChosen(const QString& id);
  void tabChanging(int index);
  bool firstTabIncomplete() const;
  void save();

  QString mode_ = QStringLiteral("I");
  QString chosenId_;  // the user being modified
  QTabWidget* tabs_ = nullptr;
  QLineEdit* text_[5] = {};
  DataCombo* users_ = nullptr;
};
