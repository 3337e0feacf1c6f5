// The pharmacy sales voucher "frmSalePHARMA": a customer's bill whose every line is sold from a
// batch, with the batch's expiry, MRP, free and scheme quantities, the party's discounts, VAT
// per product (added, or taken out of inclusive rates), and the print handed to the outside
// printing program. The rules, the save, the reopening and the deletion are in
// pharmacy/core/pharmasale.h, the hand-off in pharmacy/core/pinvhandoff.h; the controls every
// bill has are the bill screen's (billscreen.h).
#pragma once

#include <QPointer>
#include <QString>
#include <QVariant>
#include <utility>

#include "pharmacy/core/pharmasale.h"
#include "pharmacy/frmbatch.h"
#include "voucherkit/billscreen.h"

class ChallanImportPanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSalePHARMA : public BillScreen {
  Q_OBJECT
 public:
  // The sale, or (DebitNoteKind) the debit note "frmDrPHARMA": goods returned to a supplier on
  // a purchase account, without inclusive VAT, printed on the invoice templates.
  explicit frmSalePHARMA(const PharmaIssueKind& kind = PharmaSaleKind(), QWidget* parent = nullptr);
  ~frmSalePHARMA() override;

  // LookupHost: the party lookup wrote the customer into lblAcc, the product lookup lblProd.
  void HLP() override;
  void PRDHLP() override;
  // The batch picker wrote its choice into lblBatch.
  void BatchDetails();
  // Lists the customer's delivery challans for import.
  void FillList();

  void onToolbar(const QString& key) override;
  void addLine() override;
  void removeLine() override;

  // The batch picker, once opened (tests drive it).
  FrmBatch* batchPicker() const { return batchPicker_; }

 protected:
  void recomputeLineAmount() override;
  // The lines by the pharmacy rule, the charges, the VAT and the bill.
  void computeTotals() override;
  void closed() override;

 private:
  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildDetails();
  QWidget* buildLines();
  QWidget* buildTotals();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void ClearVoucher();
  void Activated();
  void LoadInvoice();
  void RunDeletion();
  void PartyPicked(const QString& key);
  void ProductPicked();
  void FillBatchCombo(const QString& prodid);
  void showBatch(const BatchProposal& batch);
  bool ValidateLine();
  void showLineExtras(const PharmaLineRow& line);
  void clearLineExtras();
  void openBatchPicker();

  // The bill with `vat` as the VAT box holds it.
  void CalcBillAmount(double vat);
  void showPharmaTotals();

  PharmaDocument document() const;
  void save(bool print);
  void afterSave();

  bool debitNote() const { return !kind_.inclusiveVat; }

  PharmaIssueKind kind_;
  PharmaFigures figures_;
  QComboBox* cmbInvType_ = nullptr;
  QCheckBox* chkInclus_ = nullptr;
  QPushButton *cmdSale_ = nullptr, *cmdBatch_ = nullptr;
  QLabel* lblBatch_ = nullptr;
  QLineEdit *txtExp_ = nullptr, *txtBatchRate_ = nullptr, *txtFree_ = nullptr, *txtMrp_ = nullptr, *txtSch_ = nullptr;
  double exciseDuty_ = 0;  // the line's excise per unit, never shown
  QString discountBase_;   // the line's discount-base mark, never shown
  ChallanImportPanel* importPanel_ = nullptr;
  QPointer<FrmBatch> batchPicker_;
  std::pair<QString, QVariant> lineBatch_;  // the line's batch (number, rate) as the picker opened
  bool activated_ = false;
  voucherkit::BasicLineEditor<PharmaLineRow> lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
};

// Registers the pharmacy sales voucher and debit note under their form names.
void registerPharmaSaleScreen();
