// The pharmacy purchase "frmPurchasePHARMA" and the pharmacy credit note "frmcrnotepharma": a
// bill whose every line carries its batch (number, expiry, cost, wholesale, sale price, MRP,
// excise, free quantity and scheme). Both are one screen in two configurations: the purchase
// is a supplier's bill on a purchase account with other charges; the credit note takes goods
// back from a customer on a sales account, taxes at the account's rate, offers no charges and
// leaves the products' prices alone. The arithmetic and the save are pharmacy/core's
// (pharmatotals.h, pharmapurchase.h); the opening, activation, toolbar, deletion and the
// party header's wiring are the purchase bill screen's.
#pragma once

#include <QString>

#include "pharmacy/core/pharmapurchase.h"
#include "invoicing/purchasebillscreen.h"

class PurchaseChallanFrame;
class QLabel;

class frmPurchasePharma : public PurchaseBillScreen {
  Q_OBJECT
 public:
  enum class Kind { Purchase, CreditNote };
  explicit frmPurchasePharma(Kind kind, QWidget* parent = nullptr);
  ~frmPurchasePharma() override;

  // LookupHost: the account lookup wrote the party into lblAcc, the product lookup lblProd.
  void HLP() override;
  void PRDHLP() override;
  // Lists the supplier's purchase challans that still hold stock, to take them over as lines;
  // no control of the screen opens it.
  void FillList();

  void addLine() override;
  void removeLine() override;

 protected:
  void closed() override;
  QString partyLookup() const override;
  QString accountsWhere() const override;
  void NewTempRows() override;
  void LoadInvoice() override;
  void deleteStored(long long vno) override;
  void clearAfterDeleteAnswer() override;
  void afterDeleteReset() override;
  void save() override;
  void recomputeLineAmount() override;
  void computeTotals() override;

 private:
  bool creditNote() const { return kind_ == Kind::CreditNote; }
  void buildScreen();
  QWidget* buildHeader();
  void buildLineBoxes();
  QWidget* buildTotals();

  void ProductPicked();
  void lineRateTyped();
  bool ValidateLine();
  void clearLineBoxes();
  void showLineBoxes(const LineRow& line);
  // The totals with the tax as the rules give it, or as typed.
  void figures(const double* typedTax);

  pharmacy::PharmaPurchase document() const;

  Kind kind_;
  QLineEdit* txtprd_[17] = {};  // the line boxes: 0..3 the shared ones, 4..16 the batch's
  double productTax_ = 0;
  QString productType_;
  PharmaTotals buckets_;
  double loadedTaxable_ = 0;
  QString loadedAccount_;
  voucherkit::LineEditor lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
  PurchaseChallanFrame* challans_ = nullptr;
};

// Registers the pharmacy purchase and credit note screens under their form names.
void registerPharmaPurchaseScreens();
