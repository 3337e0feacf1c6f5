// "User Manager": creates the users of the open company and changes their id, name and
// password. Passwords are kept as salted hashes and never shown; in modify mode an empty
// password box keeps the stored password.
#pragma once

#include <QString>
#include <QWidget>

class DataCombo;
class QLineEdit;
class QTabWidget;

// True when a user with this id exists (ids compare without regard to letter case).
bool UserIdExists(const QString& id);
// Adds a user stamped with today's date as last login and logout; true when committed.
bool AddUser(const QString& id, const QString& name, const QString& password);
// Changes a user's id and name, and his password unless `password` is empty; true when
// committed.
bool ChangeUser(const QString& oldId, const QString& id, const QString& name,
                const QString& password);
// A stored login stamp as the screens show it: "dd/mm/yyyy", with the time when it has one.
QString ShowStamp(const QVariant& stored);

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
