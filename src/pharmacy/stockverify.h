// "Stock Verification" frmstkVerify: the batches of one product with their balance, rate and
// expiry in an editable grid; the user types the counted quantities (and may change a batch's
// number, rate or expiry), and Save sets the batch balances to them. The product's stock by
// its voucher lines is shown beside, unchanged by a verification.
#pragma once

#include <QWidget>
#include <vector>

#include "pharmacy/core/stockverify.h"
#include "ui/lookuphost.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QToolBar;

class frmstkVerify : public QWidget, public LookupHost {
  Q_OBJECT
 public:
  explicit frmstkVerify(QWidget* parent = nullptr);
  QWidget* lookupWidget() override { return this; }
  // The product lookup's answer: lists the product's batches and its present stock.
  void PRDHLP() override;
  // The toolbar buttons by key: "SAVE", "EXIT" (any letter case).
  void toolbarButton(const QString& key);

 private:
  void ClearVerification();
  void ListProductBatches(const QString& prodid);
  std::vector<CountedBatch> counted() const;

  QString prodid_;
  std::vector<ListedBatch> listed_;
  QToolBar* toolbar_ = nullptr;
  QLabel* lblProd_ = nullptr;
  QPushButton* cmdProd_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLabel* total_ = nullptr;
  QLabel* stock_ = nullptr;
};
