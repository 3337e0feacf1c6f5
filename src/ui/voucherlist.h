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
#include "ui/core/voucherlistrules.h"

class DataCombo;
class QFrame;
class QLabel;
class QPushButton;
class ReportView;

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
