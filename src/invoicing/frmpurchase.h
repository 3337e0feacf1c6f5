// The purchase invoice screen "frmPurchase": a supplier's bill for goods. Its lines go into
// stock as receipts on the receive date; purchase challans can be taken over. The arithmetic
// is the invoices' (invoicecalc.h), the checks, save and posting the shared invoice save with
// the purchase kind (invoicesave.h, purchaseinvoice.h); the controls every bill has are the
// bill screen's (billscreen.h) and what every purchase screen does alike purchasebillscreen.h's;
// this class holds the purchase's own.
#pragma once

#include <QString>

#include "invoicing/core/invoicesave.h"
#include "invoicing/purchasebillscreen.h"

class PurchaseChallanFrame;

class frmPurchase : public PurchaseBillScreen {
  Q_OBJECT
 public:
  explicit frmPurchase(QWidget* parent = nullptr);
  ~frmPurchase() override;

  // LookupHost: the account lookup wrote the supplier into lblAcc, the product lookup lblProd.
  void HLP() override;
  void PRDHLP() override;
  // Fills the challan list with the supplier's purchase challans that still hold stock.
  void FillList();

  void addLine() override;
  void removeLine() override;

 protected:
  void NewTempRows() override;
  void LoadInvoice() override;
  void deleteStored(long long vno) override;
  void save() override;

 private:
  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildChallans();
  QWidget* buildTotals();

  void ProductPicked();

  InvoiceDocument document() const;

  PurchaseChallanFrame* frameChallan_ = nullptr;
  voucherkit::LineEditor lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
};

// Registers the purchase invoice screen under its form name.
void registerPurchaseScreens();
