// The credit and debit note screen "frmCrNote": goods back from a customer (credit note) or
// back to a supplier (debit note), with lines, other charges and tax like an invoice, set off
// against the party's open bills. The kind comes from GblVType when the screen loads and
// stays for its life. Arithmetic, save and posting are the invoices' own (invoicecalc.h,
// invoicesave.h, invoiceposting.h); the bill adjustment is billadjust.h, the print noteprint.h.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "invoicing/core/invoicesave.h"
#include "invoicing/core/notekind.h"
#include "ui/lookuphost.h"
#include "voucherkit/chargeentry.h"
#include "voucherkit/core/invoicecalc.h"
#include "voucherkit/lineentry.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"

class DataCombo;
class DateEdit;
class MasterKeys;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

class frmCrNote : public QWidget, public LookupHost, public VoucherState {
  Q_OBJECT
 public:
  // `kind` is GblVType: "CREDIT" or "DEBIT".
  explicit frmCrNote(const QString& kind, QWidget* parent = nullptr);
  ~frmCrNote() override;

  QWidget* lookupWidget() override { return this; }
  void HLP() override;
  void PRDHLP() override;

  // Screen state beyond the shared VoucherState.
  QString GblVType;
  QString SeriesType;
  double ReelWeight = 0;
  double AdjustLeft() const { return adjust_.left(); }

  const InvoiceTotals& totals() const { return totals_; }
  const NoteAdjustment& adjustment() const { return adjust_; }

  // Toolbar actions by key: "Insert", "Modify", "Delete", "Save", "Print", "Exit".
  void onToolbar(const QString& key);
  // What becoming the active window does: the key hints, the combos, and in mode "D" the
  // deletion of the loaded note.
  void activate();
  void addLine();
  void removeLine();
  void addCharge();
  void removeCharge();
  void PartyChanged(const QString& key);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:

  void buildScreen();
  QWidget* buildHeader();
  QWidget* buildDetails();
  QWidget* buildAdjustPanel();
  QWidget* buildLineEntry();
  QWidget* buildCharges();
  QWidget* buildTotals();
  void applyKind();
  void applyCompanyOptions();

  void StartVoucher();
  void NewTempRows();
  void FillVoucherCombos();
  void ClearVoucher();
  bool LoadInvoice();
  void DeleteNote();
  void resetScreen();

  void ProductPicked();
  void packingChosen();
  void recomputeLineAmount();
  bool ValidateLine();

  void ItemTotal();
  void ChargeTotals();
  void ComputeTotals();
  void showTotals(bool showTax);
  void taxTyped();
  void roundToggled();
  void salesAccountChosen();

  void ResetAdjustments();
  void showAdjustList();
  void billTicked(QTreeWidgetItem* item);

  InvoiceDocument document();
  void save(bool print);

  QString rateKind() const;

  QToolBar* toolbar_ = nullptr;
  MasterKeys* keys_ = nullptr;
  QPushButton* cmdCust_ = nullptr;
  QPushButton* cmdAdjust_ = nullptr;
  QLabel *lblAcc_ = nullptr, *lblAddr_ = nullptr;
  QLabel *lblCustomer_ = nullptr, *lblInvoice_ = nullptr, *label1_ = nullptr, *label12_ = nullptr;
  QLabel* lblGtot_[8] = {};
  QLineEdit* txtSale_[34] = {};
  DateEdit* dtPicker_[5] = {};
  DataCombo *dbcoSale_ = nullptr, *dbcSales_ = nullptr, *dbcSalesman_ = nullptr, *dbBranch_ = nullptr;
  QCheckBox* chkRound_ = nullptr;
  QGroupBox *frame2_ = nullptr, *frame3_ = nullptr;
  QTreeWidget* lstview_ = nullptr;
  QTableWidget* dbgrdsale_ = nullptr;
  QWidget* branchBox_ = nullptr;

  voucherkit::LineEntry line_;
  voucherkit::ChargeEntry charges_{ScreenTrnNo};
  InvoiceTotals totals_;
  ChargeSums chargeSums_;
  NoteAdjustment adjust_;
  bool filling_ = false;  // figures or ticks being set by the program
  voucherkit::LineEditor lineEdit_{line_, ScreenTrnNo, ReelWeight, filling_};
};

// Registers "frmCrNote" with the screen registry.
void registerNoteScreens();
