// The voucher list frmEditDisplay: the one way back into a saved voucher. A voucher screen's
// Modify or Delete (View, Cancel) sets gMode and opens the list for its own voucher type;
// the user picks a voucher of the period, and the list reopens the screen that owns the type
// with the voucher's number in gSelVno. Exit reopens that screen empty for new entry.
#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <optional>

#include "data/recordset.h"
#include "data/sqlite.h"

class DataCombo;
class QFrame;
class QLabel;
class QPushButton;
class ReportView;

// --- Rules of the list, free of widgets ----------------------------------------------------

// The query that lists the vouchers of a type: `from`..`to` on the voucher date (orders
// ignore the period), narrowed to a party (or, for production, a product) when `partyKey`
// is not empty and the type takes one. Empty sql for a type the list does not know.
struct VoucherListSql {
  QString sql;
  SqlParams params;
};
VoucherListSql BuildVoucherListSql(const QString& vtype, const QDate& from, const QDate& to,
                                   const QString& partyKey);

// Which list columns are hidden and how wide the others are (twips), by grid column number
// (1 is the first field, the voucher number). No widths means the grid's own widths.
struct VoucherListColumns {
  QList<int> hidden;
  QList<QPair<int, int>> widths;
};
VoucherListColumns ListColumnsFor(const QString& vtype);

// The caption SetCaption gives: the kind word followed by the action word of the mode.
QString VoucherListCaption(const QString& vtype, const QString& mode);

// The party box of a type: what it lists (FillCombo arguments), or nothing when it stays
// empty. Production lists products and labels the box "Product".
struct PartyBoxSource {
  QString table, key, shown, condition, order, label;
};
std::optional<PartyBoxSource> PartyBoxFor(const QString& vtype);

// The screen that owns a voucher type, by the excise mark of the picked bill, the edition
// and the pharmacy switch: its form name, the members set before it is shown, and whether a
// new copy is opened. Nothing for a type no screen owns.
struct VoucherScreen {
  QString form;
  QVariantMap members;
  bool newInstance = false;
};
std::optional<VoucherScreen> VoucherScreenFor(const QString& vtype, int exciseMark);
// Opens the owning screen through the screen registry (nothing when the screen is not
// built); the screen reads gMode and gSelVno as it loads.
void ShowVoucher(const QString& vtype, int exciseMark = 0);

// --- The screen -------------------------------------------------------------------------

class frmEditDisplay : public QWidget {
  Q_OBJECT
 public:
  explicit frmEditDisplay(const QString& vtype, QWidget* parent = nullptr);

  QString Vtype() const { return vtype_; }
  // What loading the list does: the period becomes today, no voucher is picked yet, the
  // party box is filled for the kind.
  void load(const QString& vtype);
  // Lists another kind (a voucher screen handing over while the list is open).
  void setVtype(const QString& vtype);
  // Closes the list (with its sub-window inside the main window).
  void unload();
  void SetCaption();
  // Opens the screen that owns `vtype`, by the excise mark of the last picked row.
  void ShowVoucher(const QString& vtype);
  // Runs what happens when the list becomes the active window: the party choice is
  // cleared, the list is built again for the period and its first row is picked.
  void activate();

  int exciseMark() const { return exciseMark_; }
  ReportView* grid() const { return grid_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillPartyCombo();
  void BuildVoucherList();
  void SetListColumns();
  void fillDocumentBox(const Recordset& rows);
  void pickRow(int row);
  void selectRow(int row);
  void pickDocument(const QString& vno);
  void choosePeriod();
  void showAll();
  void ok();
  void exitList();

  QString vtype_;
  QString partyKey_;
  int exciseMark_ = 0;
  bool shownOnce_ = false;
  bool deactivated_ = false;
  ReportView* grid_;
  QFrame* frame_;
  QLabel* partyLabel_;
  DataCombo* partyBox_;
  DataCombo* documentBox_;
  QPushButton* cmd_[4];
};

// Opens the voucher list for a voucher type, or points the open list at it. The caller sets
// gMode first ("M", "D", "V" or "C") and closes itself.
void OpenVoucherList(const QString& vtype);

// Registers the voucher list with the screen registry.
void registerVoucherListScreens();
