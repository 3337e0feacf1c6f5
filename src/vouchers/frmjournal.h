// The journal and contra entry screen "frmJournal": free double-entry vouchers of any number
// of debit and credit lines that must balance. TYP chooses the kind when the screen loads:
// "JOUR" takes any account outside cash and bank through the account lookup, "CONTRA" only
// the bank accounts from a list. The lines, the totals and the save are the store's
// (vouchers/core/journalvoucher.h), the print the voucher print (moneyprint.h).
#pragma once

#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/lookuphost.h"

class DataCombo;
class DateEdit;
class MasterKeys;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

class frmJournal : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  // `typ` is TYP: "JOUR" or "CONTRA".
  explicit frmJournal(const QString& typ, QWidget* parent = nullptr);
  ~frmJournal() override;

  QWidget* lookupWidget() override { return this; }
  // The account lookup chose an account: an account already on the voucher is refused.
  void HLP() override;
  // The balance check before a save; shows why it fails.
  bool DataValid();
  // Starts a new, empty voucher.
  void NewVoucher();

  QString TYP;
  QString EntryMode;      // "I" new, "M" modify, "D" delete
  long long OpenVno = 0;  // the voucher being modified or deleted
  long long TrnNo = 0;    // the scratch rows of the lines being keyed
  long long SavedVno = 0;
  bool Dirty = false;

  void onToolbar(const QString& key);

 public slots:
  // Chosen again from a menu or the voucher list while open: the other kind or a voucher to
  // change or delete starts afresh (after asking, when the voucher shown has changed).
  void reopen(const QVariantMap& members);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool contra() const { return TYP == u"CONTRA"; }
  void applyKind();
  void start();
  void buildScreen();
  QWidget* buildLineEntry();
  QWidget* buildBottom();
  void fillCombos();

  void addLine();
  void editLine(int row);
  void removeLine();
  void afterLineChange();
  void showLines();
  void clearAccount();

  void loadVoucher();
  void deleteVoucher();
  void save(bool print);

  QToolBar* toolbar_ = nullptr;
  MasterKeys* keys_ = nullptr;
  DateEdit* dtpDate_ = nullptr;
  QLabel* lblBranch_ = nullptr;
  DataCombo* dbBranch_ = nullptr;
  QPushButton* cmdAcc_ = nullptr;
  QLabel* lblAcc_ = nullptr;
  DataCombo* dbcBank_ = nullptr;
  QComboBox* cboSide_ = nullptr;
  QLineEdit* txtAmount_ = nullptr;
  DataCombo* dbcNarr_ = nullptr;
  QLineEdit* txtNarr_ = nullptr;
  QPushButton *cmdAdd_ = nullptr, *cmdRemove_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLineEdit *txtDrTotal_ = nullptr, *txtCrTotal_ = nullptr;

  std::vector<long long> rowids_;  // the scratch row of each grid row
  long long editedRowid_ = 0;      // the line being edited, 0 for a new one
  QString editedSlcode_;
};

// Registers "frmJournal" with the screen registry.
void registerJournalScreens();
