// The material issue and receipt screen "frmisrec": goods that leave the firm ("ISSUE") or
// come in ("RECEIVE") on a numbered slip, without value, tax or ledger posting. The party is
// optional and chosen through the account lookup, the product through the product lookup with
// its profile at hand; the optical trade adds box numbers and lens pairs, edition HOLBRIN the
// lines' other information. The rest is the slip screen's (slipscreen.h).
#pragma once

#include "vouchers/slipscreen.h"

class frmisrec : public SlipScreen {
  Q_OBJECT
 public:
  explicit frmisrec(const SlipKind& kind, QWidget* parent = nullptr);

  // The account lookup wrote the party into lblAcc (and its address into lblAddr).
  void HLP() override;
  // The product lookup wrote the product into lblProd.
  void PRDHLP() override;

 protected:
  // For a trade's own slip screen built on this one: its form name; it calls setUp() itself.
  frmisrec(const SlipKind& kind, const QString& formName, QWidget* parent);

  void buildParty(QGridLayout* grid, int row) override;
  QString partyKey() const override;
  QWidget* partyControl() const override;
  void showParty(const SlipHeader& header) override;
  void buildProduct(QGridLayout* grid) override;
  QString productKey() const override;
  QString productName() const override;
  QWidget* productControl() const override;
  void showProduct(const QString& key, const QString& name) override;
  QWidget* focusOnPick() const override;
  std::vector<QWidget*> partyFields() const override;
  std::vector<QWidget*> productFields() const override;
  std::vector<QWidget*> trailingFields() const override;

 private:
  QPushButton* cmdCust_ = nullptr;
  QPushButton* cmdProd_ = nullptr;
  QPushButton* command2_ = nullptr;
  QLabel* lblAcc_ = nullptr;
  QLabel* lblAddr_ = nullptr;
  QLabel* lblProd_ = nullptr;
};
