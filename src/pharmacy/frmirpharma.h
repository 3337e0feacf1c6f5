// The pharmacy material issue and receipt "frmIRpharma": the material slip screen (frmisrec)
// whose lines carry their batch. A receipt types the batch number with its expiry, free
// quantity and prices; an issue proposes the product's first batch with a balance (the batch
// picker chooses another) with its expiry and whole balance. The batch postings are the
// slip's own save (pharmacy/core/materialissue.h); the print shows each line's batch and expiry.
#pragma once

#include "vouchers/frmisrec.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmIRpharma : public frmisrec {
  Q_OBJECT
 public:
  explicit frmIRpharma(const SlipKind& kind, QWidget* parent = nullptr);

  void PRDHLP() override;
  // The batch picker wrote the chosen batch into lblBatch: its expiry and balance.
  void BatchDetails();

 protected:
  void buildProduct(QGridLayout* grid) override;
  std::vector<QWidget*> productFields() const override;
  void lineWritten(long long rowid) override;
  void linePicked(const SlipLine& line) override;
  void lineCleared() override;
  void printSlip(long long vno) override;
  void kindChanged() override;

 private:
  bool receipt() const { return !kind().goodsOut(); }
  void applyKind();
  void FillBatchCombo();
  void showBatch(const QString& batch, const QString& expiry, double balance);

  QLineEdit* txtBatch_ = nullptr;  // typed on a receipt
  QLabel* lblBatch_ = nullptr;     // chosen on an issue
  QPushButton* cmdBatch_ = nullptr;
  QLineEdit *txtExpiry_ = nullptr, *txtFree_ = nullptr, *txtCost_ = nullptr, *txtSalePr_ = nullptr,
            *txtWsp_ = nullptr, *txtMrp_ = nullptr, *txtExcise_ = nullptr;
  std::vector<QWidget*> receiptOnly_;
};

// Registers "frmIRpharma", opened with GblVType "ISSUE" or "RECEIVE".
void registerPharmaSlipScreen();
