// The credit and debit note screen "frmCrNote": goods back from a customer (credit note) or
// back to a supplier (debit note), with lines, other charges and tax like an invoice, set off
// against the party's open bills. The kind comes from GblVType when the screen loads and
// stays for its life. Arithmetic, save and posting are the invoices' own (invoicecalc.h,
// invoicesave.h, invoiceposting.h), the controls every bill has the bill screen's
// (billscreen.h); the bill adjustment is the settlement service (data/settlements.h), the
// print noteprint.h.
#pragma once

#include <QString>

#include "invoicing/core/invoicesave.h"
#include "invoicing/core/notekind.h"
#include "voucherkit/billscreen.h"

namespace voucherkit {
class SettlementList;
}

class QGroupBox;
class QLabel;
class QPushButton;

class frmCrNote : public BillScreen {
  Q_OBJECT
 public:
  // `kind` is GblVType: "CREDIT" or "DEBIT".
  explicit frmCrNote(const QString& kind, QWidget* parent = nullptr);
  ~frmCrNote() override;

  void HLP() override;
  void PRDHLP() override;

  // Screen state beyond the shared VoucherState.
  QString GblVType;
  QString SeriesType;
  double AdjustLeft() const { return adjust_.left(); }

  const NoteAdjustment& adjustment() const { return adjust_; }

  void onToolbar(const QString& key) override;
  // What becoming the active window does: the key hints, the combos, and in mode "D" the
  // deletion of the loaded note.
  void activate();
  void addLine() override;
  void removeLine() override;
  void PartyChanged(const QString& key);

 protected:
  bool event(QEvent* event) override;
  QString rateKind() const override;
  void totalsChanged() override { ResetAdjustments(); }

 private:
  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildDetails();
  QWidget* buildAdjustPanel();
  QWidget* buildTotals();
  void applyKind();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void ClearVoucher();
  bool LoadInvoice();
  void DeleteNote();
  void resetScreen();

  void ProductPicked();
  void salesAccountChosen();

  void ResetAdjustments();
  void showAdjustList();

  InvoiceDocument document();
  void save(bool print);

  QPushButton* cmdAdjust_ = nullptr;
  QLabel *lblCustomer_ = nullptr, *lblInvoice_ = nullptr, *label1_ = nullptr, *label12_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  voucherkit::SettlementList* lstview_ = nullptr;

  NoteAdjustment adjust_;
  voucherkit::LineEditor lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
};

// Registers "frmCrNote" with the screen registry.
void registerNoteScreens();
