// The service voucher screen "frmSaleWI": bills and notes without goods (a service sold or
// bought, a credit or debit note that corrects an amount). One amount and four description
// lines stand where an invoice has its lines; other charges, tax at the account's rate,
// rounding and the save are the invoice's own (invoicecalc.h, invoicesave.h), the controls
// every bill has the bill screen's (billscreen.h). The kind comes from the opener as
// GblVType; servicevoucher.h holds what differs between kinds.
#pragma once

#include <QString>

#include "invoicing/core/invoicesave.h"
#include "invoicing/core/servicevoucher.h"
#include "voucherkit/billscreen.h"

class QLabel;
class QPushButton;

class frmSaleWI : public BillScreen {
  Q_OBJECT
 public:
  // `vtype` is the kind ("SALEWI", "PURCWI", "CREDITWI", "DEBITWI"); it stays for the life of
  // the screen, whatever an opener sets later.
  explicit frmSaleWI(const QString& vtype, QWidget* parent = nullptr);
  ~frmSaleWI() override;

  void HLP() override;

  // Public members and screen state beyond the shared VoucherState.
  QString GblVType;
  QString SerType;

  void onToolbar(const QString& key) override;

 protected:
  bool event(QEvent* event) override;
  void closed() override;
  // The amount stands for the net of an invoice's lines; tax is at the account's rate.
  void computeTotals() override;
  void showTotals(bool showTax) override;

 private:
  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildDescription();
  QWidget* buildDetails();
  QWidget* buildTotals();
  void applyKind();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void LoadInvoice();
  void DeleteVoucher();

  InvoiceDocument document() const;
  bool save();
  void afterSave();
  void resetScreen();

  ServiceKind kind_;
  QPushButton *cmdSale_ = nullptr, *cmdBack_ = nullptr;
  QLabel *lblCustomer_ = nullptr, *label1_ = nullptr, *label14_ = nullptr;
  QLineEdit* txtAmt_ = nullptr;
};

// Registers "frmSaleWI" with the screen registry.
void registerServiceScreens();
