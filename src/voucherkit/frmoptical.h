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
