// Sales persons and branches: two small master screens of one build. Sales persons are
// chosen on sales invoices; branches are stamped on every voucher.
#pragma once

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QToolBar>
#include <QWidget>
#include <map>
#include <optional>

class DataCombo;
class DateEdit;

// What differs between the two screens.
struct PersonMaster {
  QString formName;        // "frmSalesPerson", "frmBranch"
  QString caption;
  QString table;
  QString keyColumn;
  QString nameColumn;
  QString usedInTable;     // a row there keeps the record in use
  QString usedInColumn;
  QString emptyNameMessage;
  QString savedMessage;
  QString statusLine;
  bool askOnExit = false;  // the question on leaving unsaved changes
  bool hasBirthDate = false;
  // The stored columns after the name, in the order of the screen's boxes txtper(n).
  std::vector<std::pair<int, QString>> boxes;
};
const PersonMaster& SalesPersonMaster();
const PersonMaster& BranchMaster();

// One record: the name, each other box's text by its index, and the date of birth.
struct PersonRecord {
  QString key;  // empty: a new record
  QString name;
  std::map<int, QString> boxes;
  QDate birthDate;
};
// Saves in one transaction, a new record under a key made from the first letter of the
// trimmed name. Returns the key, or nothing when the save rolled back.
std::optional<QString> SavePerson(const PersonMaster& master, const PersonRecord& record);
std::optional<PersonRecord> LoadPerson(const PersonMaster& master, const QString& key);
// True while a voucher refers to the record (public: other screens ask the same).
bool CanWeDelete(const QString& table, const QString& column, const QString& key);

// The sales-person screen ("frmSalesPerson") and the branch screen ("frmBranch").
class PersonMasterScreen : public QWidget {
  Q_OBJECT
 public:
  explicit PersonMasterScreen(const PersonMaster& master, QWidget* parent = nullptr);
  QString mode() const { return mode_; }
  bool changed() const { return changed_; }

  // The toolbar buttons by key: "Insert", "Modify", "Delete", "Save", "HELP", "Exit".
  void toolbarButton(const QString& key);
  // What the screen does each time it becomes the active screen again.
  void activate();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildScreen();
  void bindPickList();
  void emptyScreen();
  void choose(int index);
  void deleteChosen();
  void save();

  const PersonMaster& master_;
  QString mode_ = QStringLiteral("I");
  QString key_;
  bool changed_ = false;
  QToolBar* toolbar_ = nullptr;
  DataCombo* pickList_ = nullptr;
  std::map<int, QLineEdit*> boxes_;
  DateEdit* birthDate_ = nullptr;
};
