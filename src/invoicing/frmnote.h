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

class QGridLayout;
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
  // A note screen with more of its own (the excise note) builds itself: its constructor
  // calls start() once it is constructed, so that its hooks below take part.
  struct Deferred {};
  frmCrNote(const QString& kind, QWidget* parent, Deferred);
  // Builds the screen and starts the note of the mode in force.
  void start();

  bool event(QEvent* event) override;
  QString rateKind() const override;
  void totalsChanged() override { ResetAdjustments(); }

  // --- What a derived note screen adds or does its own way ----------------------------------
  // Controls of its own in the header's grid, and panels over the line entry.
  virtual void extendHeader(QWidget* /*box*/, QGridLayout* /*grid*/) {}
  virtual void extendBody(QWidget* /*lineEntry*/) {}
  // The totals show the lines' "Excise".
  virtual bool showsExcise() const { return false; }
  // A new note's scratch rows and controls.
  virtual void NewTempRows();
  virtual void ProductPicked();
  // The stored note's lines and charges into the scratch rows, with what the screen shows of
  // them besides its header.
  virtual void loadSavedRows();
  // Stores the note (one transaction); its new voucher number, 0 when nothing was stored.
  virtual long long store(InvoiceDocument& doc);
  // Deletes the opened note (one transaction, "Deleted" after it).
  virtual void deleteStored();
  // Prints stored note `vno` (after its save committed).
  virtual void printStored(long long vno);

  void ResetAdjustments();
  InvoiceDocument document();

  voucherkit::LineEditor lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};

 private:
  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildDetails();
  QWidget* buildAdjustPanel();
  QWidget* buildTotals();
  void applyKind();

  void StartVoucher();
  void FillVoucherCombos();
  void ClearVoucher();
  bool LoadInvoice();
  void DeleteNote();
  void resetScreen();

  void salesAccountChosen();

  void showAdjustList();

  void save(bool print);

  QPushButton* cmdAdjust_ = nullptr;
  QLabel *lblCustomer_ = nullptr, *lblInvoice_ = nullptr, *label1_ = nullptr, *label12_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  voucherkit::SettlementList* lstview_ = nullptr;

  NoteAdjustment adjust_;
};

// Registers "frmCrNote" with the screen registry.
void registerNoteScreens();
