// The purchase invoice screen "frmPurchase": a supplier's bill for goods. Its lines go into
// stock as receipts on the receive date; purchase challans can be taken over. The arithmetic
// is the invoices' (invoicecalc.h), the checks, save and posting the shared invoice save with
// the purchase kind (invoicesave.h, purchaseinvoice.h); the controls every bill has are the
// bill screen's (billscreen.h), this class holds the purchase's own.
#pragma once

#include <QString>

#include "invoicing/core/invoicesave.h"
#include "voucherkit/billscreen.h"

class QGroupBox;
class QTreeWidget;

class frmPurchase : public BillScreen {
  Q_OBJECT
 public:
  explicit frmPurchase(QWidget* parent = nullptr);
  ~frmPurchase() override;

  // LookupHost: the account lookup wrote the supplier into lblAcc, the product lookup lblProd.
  void HLP() override;
  void PRDHLP() override;
  // Fills the challan list with the supplier's purchase challans that still hold stock.
  void FillList();

  void onToolbar(const QString& key) override;
  // What the screen does each time it becomes active (in mode "D": the deletion).
  void Activated();
  void addLine() override;
  void removeLine() override;

 protected:
  bool event(QEvent* event) override;
  void closed() override;
  QString rateKind() const override { return QStringLiteral("Purc"); }

 private:
  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildChallans();
  QWidget* buildTotals();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void LoadInvoice();
  void deleteVoucher();
  void ProductPicked();
  void importChallans();

  InvoiceDocument document() const;
  void save();

  QGroupBox* frameChallan_ = nullptr;
  QTreeWidget* listview_ = nullptr;
  voucherkit::LineEditor lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
  bool activated_ = false;
};

// Registers the purchase invoice screen under its form name.
void registerPurchaseScreens();
