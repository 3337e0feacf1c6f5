// The account lookup frmCustHelp and the product lookup frmProdHelp: small dialogs shown
// without waiting, through which a screen picks an account or a product by typing the
// beginning of its name (or code) instead of its key. The choice goes back into the calling
// screen's label (lblAcc / lblProd) and the screen's HLP or PRDHLP is called.
//
// Calling protocol: ShowAccountLookup(*this, "CUST") or ShowProductLookup(*this), then end
// the handler; the answer arrives later through HLP / PRDHLP. Back or Esc calls nothing.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <optional>

#include "ui/lookuphost.h"
#include "ui/lookuplist.h"

class DataCombo;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// A drop-down list that is always open: the text part filters the list as the user types,
// the arrow keys move the current row, Enter or a double-click chooses, Esc goes back.
// The current row is the selection; no current row means nothing is selected.
class LookupCombo : public QWidget {
  Q_OBJECT
 public:
  explicit LookupCombo(QWidget* parent = nullptr);
  PickListModel& model() { return *model_; }
  QLineEdit* edit() const { return edit_; }
  QListView* list() const { return list_; }

  void bind(const PickListQuery& query);
  void requery();
  // The key of the selected row, "" when nothing is selected.
  QString selectedKey() const;
  void clearSelection();
  // Selects a key among all rows of the list (the filter is dropped); false when absent.
  bool selectKey(const QString& key);

 signals:
  void selectionChanged(const QString& key);
  void chosen();
  void backRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void filterTo(const QString& text);
  void setCurrentRow(int row);
  void moveBy(int rows);

  PickListModel* model_;
  QLineEdit* edit_;
  QListView* list_;
};

// What the two lookups share: the list, the other-information line, Back and Refresh, the
// caller and its callback.
class LookupDialog : public QDialog {
  Q_OBJECT
 public:
  // `frm` as the caller: the screen whose labels receive the choice.
  void setCaller(LookupHost* frm);
  LookupHost* caller() const;
  LookupCombo* list() const { return combo_; }
  // What runs each time a caller shows the dialog: binds the list and preselects the key
  // already in the caller's label.
  virtual void activateLookup() = 0;
  // Chooses the selected entry (or nothing) and calls the caller back.
  virtual void choose() = 0;
  virtual void refresh() = 0;
  // Hides the dialog; calls nothing.
  void back();

 protected:
  LookupDialog(const QString& formName, const QString& caption, const QString& listName);
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  virtual void showOtherInfo(const QString& key) = 0;
  // "Other Info. " followed by each line, the later ones set under the first.
  void setOtherInfo(const QStringList& lines);
  // Each showing starts without the last one's information: nothing is selected yet.
  void clearOtherInfo();
  // The other info of the chosen key: the non-empty values of its row from value `from` on;
  // nothing changes when no row was found.
  void showRowAsOtherInfo(const std::optional<QVariantList>& row, int from = 0);
  // Hides the dialog and calls the caller back, when the caller is still open.
  void finishChoice(void (LookupHost::*callback)());

  LookupCombo* combo_;
  QLabel* label1_;
  QLabel* lblOth_;
  QPushButton* cmdBack_;
  QPushButton* cmdRefresh_;

 private:
  LookupHost* frm_ = nullptr;
  QPointer<QWidget> frmWidget_;  // the caller may close while the dialog is up
};

class frmCustHelp : public LookupDialog {
  Q_OBJECT
 public:
  frmCustHelp();
  // Which accounts to list: "CUST", "SUPP", "ACC", "ALL" or a condition on accmst.
  QString recType;
  // Also write the chosen account's address into the caller's lblAddr.
  bool RetAddr = false;

  void activateLookup() override;
  void choose() override;  // ChooseAccount
  void refresh() override;

 protected:
  void showOtherInfo(const QString& key) override;

 private:
  bool codeFirst_;  // the company's display order when the dialog was loaded
};

class frmProdHelp : public LookupDialog {
  Q_OBJECT
 public:
  frmProdHelp();
  void activateLookup() override;
  void choose() override;  // ChooseProduct
  void refresh() override;
  // Edition MARROT: narrows the product list, for every later product lookup of this run,
  // to the group chosen in dbcGroup.
  void FilterProductsByGroup();
  DataCombo* groupBox() const { return dbcGroup_; }

 protected:
  void showOtherInfo(const QString& key) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillGroups();
  PickListQuery products_;  // the product pick list in use
  DataCombo* dbcGroup_ = nullptr;
  QLabel* label2_ = nullptr;
};

// The single instances, loaded on first use and kept between uses.
frmCustHelp& CustHelp();
frmProdHelp& ProdHelp();
// Shows a lookup for a caller (the calling protocol above).
void ShowAccountLookup(LookupHost& frm, const QString& recType, bool retAddr = false);
void ShowProductLookup(LookupHost& frm);
// Unloads both dialogs, so that the next use builds them again (company open).
void UnloadLookups();
