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

class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

// --- The rows, without the dialog --------------------------------------------------------

// Adds to the caller's rows every lens pair of the product (proddets) that they do not hold
// yet, with the power names and no quantity.
void AddMissingPairs(const QString& product, long long trnno);
// The total quantity of the product's pairs in the caller's rows (0 when none is typed).
double OpticalTotal(const QString& product, long long trnno);
// Removes the caller's rows, as a screen does when it starts a new voucher.
void ClearOpticalRows(long long trnno);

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
