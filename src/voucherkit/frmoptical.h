// The optical details dialog "frmoptical" ("Enter Details"): the lens-power pairs of a voucher
// line's product with a quantity for each, kept in the calling screen's tempoptical rows
// (keyed by its transaction number and this workstation). Back hands the pairs' total to the
// calling screen as the line's quantity. The voucher's save copies the rows with a quantity
// into ProdOptical; reopening a voucher copies them back.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <vector>

#include "voucherkit/core/opticalrows.h"

class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

// --- The dialog ----------------------------------------------------------------------------

class frmoptical : public QDialog {
  Q_OBJECT
 public:
  // The members the caller sets: "Product" (the line's product key), "Transaction" (the
  // caller's transaction number) and "frm" (the caller's kind: "SALE", "ISSUE", "ORDER").
  explicit frmoptical(const QVariantMap& members, QWidget* parent = nullptr);

  QString Product;
  long long Transaction = 0;
  QString frm;

  // CmdBack: the pairs' total into the caller's quantity box, then the dialog closes.
  void back();

 private:
  void load();
  void qtyTyped(QTableWidgetItem* item);

  QTableWidget* grid_ = nullptr;
  std::vector<long long> rowIds_;  // the tempoptical row of each grid line
  QPointer<QLineEdit> callerQty_;  // the quantity box of the screen that opened the dialog
};

// Registers "frmoptical" with the screen registry.
void registerOpticalScreens();

// --- The callers' button "Product Details" ------------------------------------------------
// A line is keyed through its pairs by Enter alone: Enter on the caller's `button` opens the
// dialog, Enter walks down the quantities to Back, and after Back the keys go on from the
// button as Enter would (to the line's Add). Enter passes over the button while the line's
// product has no pairs to show, so that its typed quantity goes to Add as it stands; Tab, Space
// and the mouse still open the dialog for any product.

// Opens the dialog for the caller's line from `button` of `screen`.
void ShowOpticalDetails(QWidget* button, QWidget* screen, const QString& product, long long trnno,
                        const QString& frm);
// Lets Enter pass over `button` while `product()` has no pairs for the caller's rows `trnno()`.
void PassOverWithoutPairs(QWidget* button, std::function<QString()> product, std::function<long long()> trnno);
