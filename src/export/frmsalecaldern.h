// The CALDERN edition's sales voucher "frmSaleCaldern": a smaller sales invoice whose customer
// and product are picked from lists, whose "MISC" lines carry a narration, and which takes
// the customer's delivery challans. The controls every bill has are the bill screen's
// (billscreen.h); the checks, save and deletion are the invoices' own with the narration
// (export/core/caldernsale.h); the print is caldernprint.h.
#pragma once

#include <QString>

#include "export/core/caldernsale.h"
#include "voucherkit/billscreen.h"

class ChallanFrame;
class DataCombo;
class QComboBox;
class QLabel;

class frmSaleCaldern : public BillScreen {
  Q_OBJECT
 public:
  explicit frmSaleCaldern(QWidget* parent = nullptr);
  ~frmSaleCaldern() override;

  // LookupHost: the lists write the customer into lblAcc and the product into lblProd.
  void HLP() override;
  void PRDHLP() override;
  // Lists the customer's delivery challans that still hold their goods.
  void FillList();
  // The customer's ledger balance (debit positive).
  static double GetPartyBalance(const QString& accid);

  void onToolbar(const QString& key) override;
  void Activated();
  void addLine() override;
  void removeLine() override;

  double CreditLimit = 0;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closed() override;

 private:
  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildDetails();
  void buildLineCombo();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void LoadInvoice();
  void deleteVoucher();
  // An empty new voucher: new scratch rows, no totals, the series' next number.
  void startNewVoucher();
  void PartyPicked();
  void ProductPicked();
  bool ValidateLine();
  void showNarration();
  void importChallans();
  void showLineExtras(const CaldernLine& line);

  InvoiceDocument document() const;
  void save(bool print);
  void afterSave();

  DataCombo *dbcCust_ = nullptr, *dbcProd_ = nullptr;
  QComboBox* cmbInvType_ = nullptr;
  QLabel* label13_ = nullptr;
  ChallanFrame* challans_ = nullptr;
  voucherkit::BasicLineEditor<CaldernLine> lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
  bool activated_ = false;
};

// Registers the CALDERN sales voucher under its form name.
void registerCaldernSaleScreens();
