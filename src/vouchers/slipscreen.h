// What the two slip screens share: a stock slip keyed line by line over a SlipEntry (the
// material issue and receipt screen "frmisrec" and the job work screen "frmJOB" differ only in
// how the party and the product are chosen). The header (slip number and its series, date,
// branch), the line (packing, quantity, rate, reels, description, the answered slip, and on a
// material slip the optical trade's box number and lens pairs and HOLBRIN's other information),
// the grid of lines, the toolbar and its keys, the save, print, reopening and deletion are here.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "ui/lookuphost.h"
#include "vouchers/core/slipentry.h"

class DataCombo;
class DateEdit;
class MasterKeys;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

class SlipScreen : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  ~SlipScreen() override;

  QWidget* lookupWidget() override { return this; }

  // The slip kind the opener set.
  QString GblVType;
  // Whether anything changed since the screen was loaded or the slip saved.
  bool Dirty = false;

  SlipEntry& entry() { return entry_; }
  const SlipKind& kind() const { return entry_.kind(); }
  // Toolbar actions by key: "Insert", "Modify", "Delete", "Save", "Print", "Exit".
  void onToolbar(const QString& key);

 public slots:
  // Opened again from a menu or the voucher list while open: another kind of the screen's
  // family starts afresh on that kind (after asking, when the slip shown has changed), and a
  // slip chosen for change or deletion is loaded.
  void reopen(const QVariantMap& members);

 protected:
  void closeEvent(QCloseEvent* event) override;

  SlipScreen(const SlipKind& kind, const QString& formName, QWidget* parent);

  // Lays the screen out and opens it in the mode gMode holds, with the slip gSelVno names;
  // the screen's constructor calls it once its own members are ready.
  void setUp();

  // The party: the screen's own controls in `grid` from row `row` (caption, chooser, address).
  virtual void buildParty(QGridLayout* grid, int row) = 0;
  virtual QString partyKey() const = 0;
  virtual QWidget* partyControl() const = 0;
  // Shows the party of a loaded slip; clears it with an empty header.
  virtual void showParty(const SlipHeader& header) = 0;
  // The product of the line: the screen's own controls, in `grid` at row 1 from column 0
  // (two columns wide).
  virtual void buildProduct(QGridLayout* grid) = 0;
  virtual QString productKey() const = 0;
  virtual QString productName() const = 0;
  virtual QWidget* productControl() const = 0;
  virtual void showProduct(const QString& key, const QString& name) = 0;
  // Fills the screen's own lists (called with the series proposal and the branch list).
  virtual void fillLists() {}
  // Where the focus goes when a grid line is picked into the line fields (none: it stays).
  virtual QWidget* focusOnPick() const { return nullptr; }
  // The controls of the party and the product in the order Enter walks them.
  virtual std::vector<QWidget*> partyFields() const = 0;
  virtual std::vector<QWidget*> productFields() const = 0;
  // Controls Tab reaches after the line's buttons and the grid (a profile, say), out of Enter's way.
  virtual std::vector<QWidget*> trailingFields() const { return {}; }

  // A trade's own line fields: written onto the line just added or replaced (`rowid`), shown
  // when a grid line is picked, emptied with the line.
  virtual void lineWritten(long long /*rowid*/) {}
  virtual void linePicked(const SlipLine& /*line*/) {}
  virtual void lineCleared() {}
  // The screen was turned to another kind of its family (reopen): a trade's own steps on the
  // new entry.
  virtual void kindChanged() {}
  // The print after a save (the slip's template by its kind and the company's options).
  virtual void printSlip(long long vno);
  // The line boxes: quantity and rate, for a screen that proposes them.
  QLineEdit* qtyBox() const { return txtrect_[0]; }
  QLineEdit* rateBox() const { return txtrect_[1]; }

  // A party was chosen: the slips it may answer are listed again.
  void partyChosen();
  // A product was chosen: its reel weight, packings and proposed rate.
  void productChosen();

  // The job-slip list "Job Work Slip No." and its caption.
  DataCombo* dbcJobWork_ = nullptr;
  QLabel* lblJobWork_ = nullptr;

 private:
  QWidget* buildHeader();
  QGroupBox* buildLine();
  QWidget* buildOtherInfo();
  void buildGrid();
  void chainKeys();
  void applyOptions();
  void start();

  void NewSlip();
  void FillSlipCombos();
  void LoadSlip();
  void deleteSlip();
  void setMode(const QString& mode);
  bool save(bool print);
  SlipHeader header() const;
  void refuse(const SlipRefusal& refusal);

  void packingChosen();
  void addLine();
  void removeLine();
  void clearLine();
  void pickLine();
  void loadLines();
  void showDetails();

  SlipEntry entry_;
  std::vector<SlipLine> lines_;
  bool editing_ = false;        // a grid line is in the line fields
  long long editRowid_ = 0;
  long long editOrderNo_ = 0;   // the optical order number of the line being edited (Label2)
  double reelWeight_ = 1;

  QToolBar* toolbar_ = nullptr;
  MasterKeys* keys_ = nullptr;
  QLineEdit* txtrect_[5] = {};  // 0 qty, 1 rate, 3 slip number, 4 box number
  QLineEdit* txtReel_ = nullptr;
  QLineEdit* txtDesc_ = nullptr;  // txtprd(4)
  QLineEdit* txtOther_ = nullptr;  // txtSale(9)
  DataCombo* dbcoSale_ = nullptr;
  DataCombo* dbBranch_ = nullptr;
  DataCombo* dbcPack_ = nullptr;
  DateEdit* dtpiss_ = nullptr;
  QLabel* label2_ = nullptr;
  QWidget* branchBox_ = nullptr;
  QWidget* packBox_ = nullptr;
  QWidget* reelBox_ = nullptr;
  QWidget* boxNoBox_ = nullptr;
  QPushButton* cmdiss_[2] = {};
  QPushButton* cmdetail_ = nullptr;
  QPushButton* cmdOther_ = nullptr;
  QCheckBox* prnPacking_ = nullptr;
  QWidget* frame3_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QGroupBox* lineBox_ = nullptr;
  QWidget* headerBox_ = nullptr;
};
