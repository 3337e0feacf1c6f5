// What the account master and the customer and supplier master share: the toolbar and its
// keys (F2 new, F3 modify, F4 delete, F5 save, Esc exit), Enter as a move to the next field,
// picking the account to change or delete through the account lookup, loading it with its
// opening balance, saving it in one transaction, deleting it unless ledger lines name it,
// and the question on leaving unsaved work.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <optional>
#include <vector>

#include "masters/core/accountstore.h"
#include "ui/lookuphost.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class MasterKeys;
class Recordset;

class AccountMasterScreen : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  // A party's text box and the accmst column it holds; a numeric one is stored as a number.
  struct PartyBox {
    int index;
    const char* column;
    bool numeric;
  };
  ~AccountMasterScreen() override;
  QWidget* lookupWidget() override { return this; }
  // The account lookup's answer: loads the picked account (and in delete mode deletes it).
  void HLP() override;
  // True when the entry may be saved (the name is not blank).
  bool DataValid();
  // The toolbar buttons by key: "Insert", "Modify", "Delete", "Save", "Exit".
  void toolbarButton(const QString& key);
  void LoadAccount(const QString& accid);
  // Empties the screen for a new entry; the mode is left to the caller.
  void ClearAccount();
  // The mode word: "I" new, "M" modify, "D" delete.
  virtual QString entryMode() const = 0;
  bool isDirty() const { return dirty_; }
  // The key of the account on the screen, "" for a new one.
  QString loadedKey() const;

 protected:
  struct Texts {
    QString formName;
    QString lookupKind;      // the account lookup's list: "ACC", "CUST", "SUPP"
    QString nameMissing;     // the message for a blank name
    QString saved;           // the message after a save
    bool savedWithIcon = false;
    QString keyHints;
  };
  explicit AccountMasterScreen(Texts texts, QWidget* parent = nullptr);

  // Building blocks for the screens' layouts. Boxes are named "txtacc(n)".
  QLineEdit* makeBox(int index, QWidget* parent = nullptr);
  QLineEdit* box(int index) const;
  // The opening balance row: the label, amount and side, and the branch-wise button. A screen
  // without it posts no opening balance.
  QWidget* makeOpeningRow();
  // The account lookup's list for the picker (a party screen turns from one kind to another).
  void setLookupKind(const QString& kind) { texts_.lookupKind = kind; }
  // Call last: the picker row and toolbar on top of `fields`, the keys, the first clear.
  void finishScreen(QWidget* fields);
  // Asks "Do You Want To Save ?" when the focus leaves `field` forward (Enter or Tab).
  void askSaveOnLeaving(QWidget* field);
  // The party masters' boxes from a stored row (an empty credit limit, box 16, shows 0) and
  // back as column values (an empty code, box 17, is stored as one blank, so that code-first
  // pick lists never meet an empty code), followed by CAT "B", the group and the city.
  void fillPartyBoxes(const Recordset& row, const std::vector<PartyBox>& boxes);
  ColumnValues partyBoxValues(const std::vector<PartyBox>& boxes, const QString& group, const QString& city) const;
  // The picked account, loaded into the screen's own fields (key box and opening excepted).
  virtual void fillFields(const Recordset& row) = 0;
  // The columns this screen writes, with the values on the screen.
  virtual ColumnValues columnValues() const = 0;
  virtual void setEntryMode(const QString& mode) = 0;
  // Screen-specific parts of emptying the screen and of the state after a save.
  virtual void clearFields() {}
  virtual void afterSave() {}
  // Binds the screen's lists again (each time the screen is activated).
  virtual void rebindLists() {}
  // Rows the screen keeps beside the account (a party's discounts): loaded after the account,
  // written inside its save and deleted inside its deletion (the key given).
  virtual void loadOwnRows(const QString&) {}
  virtual void writeOwnRows(const QString&) {}
  virtual void deleteOwnRows(const QString&) {}
  // Whether leaving `field` forward should ask the save question now.
  virtual bool asksOnLeaving(QWidget* field) const;

  // With unsaved work, asks whether to leave it ("... Without Save ?" or "... Delete ?").
  bool mayLeaveUnsaved();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  bool dirty_ = false;
  QToolBar* toolbar_ = nullptr;
  QLabel* lblAcc_ = nullptr;
  QPushButton* cmdCust_ = nullptr;
  QLineEdit* txtOp_ = nullptr;
  QComboBox* cboVou_ = nullptr;
  QPushButton* cmdBal_ = nullptr;

 private:
  void SaveMaster();
  void deleteLoaded(const QString& accid);
  void showPicker(bool show);
  void openBranchOpenings();
  void focusName();
  std::optional<OpeningEntry> openingOnScreen() const;

  Texts texts_;
  std::map<int, QLineEdit*> boxes_;
  std::map<QObject*, QWidget*> leaveWatched_;  // watched object -> the field it belongs to
  bool asking_ = false;
};
