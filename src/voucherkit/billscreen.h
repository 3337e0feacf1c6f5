// The screen of a bill: a party, a number, a date and an account, goods lines (or what stands
// for them), other charges and the totals panel, over the screen's scratch rows, with the
// voucher toolbar and keys. The sales and purchase invoices, both notes and the service
// vouchers start from it, and so does every screen of a bill to come (challans, orders,
// quotations, excise, export and pharmacy invoices). Each screen keeps its captions, its own
// fields, its checks and its save; the base holds the controls every bill has and what they
// do alike.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>

#include "ui/lookuphost.h"
#include "voucherkit/chargeentry.h"
#include "voucherkit/core/billheader.h"
#include "voucherkit/core/invoicecalc.h"
#include "voucherkit/core/scratchlines.h"
#include "voucherkit/lineentry.h"
#include "voucherkit/totalspanel.h"

class DataCombo;
class DateEdit;
class MasterKeys;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;
class QVBoxLayout;

class BillScreen : public QWidget, public LookupHost, public VoucherState {
  Q_OBJECT
 public:
  ~BillScreen() override;

  // LookupHost: the account lookup writes the party into lblAcc, the product lookup lblProd.
  QWidget* lookupWidget() override { return this; }

  // The figures of the totals panel as shown.
  const InvoiceTotals& totals() const { return totals_; }
  // Toolbar actions by key: "Insert", "Modify", "Delete", "Save", "Print", "Exit".
  virtual void onToolbar(const QString& key) = 0;
  void addCharge();
  void removeCharge();

  // The weight of one reel (or nug) of the line's product: reels typed become its quantity.
  double ReelWeight = 0;

 protected:
  BillScreen(const QString& voucherType, QWidget* parent);

  // --- Building -------------------------------------------------------------------------
  // The screen's layout, `width` by `height` at first, with the voucher toolbar on top.
  QVBoxLayout* startLayout(int width, int height);
  // The party, number, date, account, round-off and branch controls, made in `box`.
  void makeHeaderControls(QWidget* box, const QString& partyCaption);
  // The invoice type list CmbInvType ("Tax", "Retail"), made in `box`.
  QComboBox* makeInvoiceTypeCombo(QWidget* box);
  // The line entry, its figures, packing, Add and Remove wired to the screen's line steps.
  QGroupBox* buildLineEntry(const QString& ratePerName);
  // The purchase's details frame Frame3 "Purchase Details" (goods-received, challan and order
  // particulars, due and receive dates, transport, banker, commission, description), hidden
  // until its button opens it; Back closes it and goes on to the line.
  QGroupBox* buildPurchaseDetails();
  // The sale's details frame Frame3 "Sale Details" (the goods particulars of
  // LayoutGoodsDetails, its G.R. caption named `grName`, and the description), hidden until
  // its button opens it; returns its BACK button, which the screen wires. Enter walks either
  // details frame as it reads (ChainDetailsAsLaidOut).
  QPushButton* buildSaleDetails(const QString& grName = {});
  // The other charges; each charge added or removed recomputes the totals (chargesChanged).
  QGroupBox* buildCharges();
  // The button CmdOther "Calculate Other Charges" in the charges' `box`: on a bill without
  // charges, `addDefaults` writes the company's default charges into the scratch rows (for the
  // net of the lines), which then show with the totals, and the focus goes to the charges.
  QPushButton* makeDefaultChargesButton(QGroupBox* box, std::function<void(long long trnno, double net)> addDefaults);
  // The screen below its header: `body` (the line entry, or what stands for the lines) with
  // the `panels` that open over it, the line `grid` when the bill has lines, and the charges
  // beside the totals. The description follows the number when describeByBillNo_ is set.
  void layoutBody(QVBoxLayout* layout, QWidget* body, std::initializer_list<QWidget*> panels, QTableWidget* grid,
                  QWidget* charges, QWidget* totals);
  // The voucher keys over the whole screen (F2..F6, Esc); call once the screen is built.
  void watchKeys();
  // Typing into a txtSale(n) or txtprd(n) box of the screen replaces what it showed.
  void selectBoxesOnEntry();
  // Esc in the charges' account goes to the tax box txtSale(3) instead of leaving the screen
  // (its filter comes ahead of the screen keys: call after watchKeys).
  void escapeChargesToTax();
  // The company's options: the branch and, on a bill with lines, reels, rate per and packings.
  void applyCompanyOptions();

  // The totals panel of `rows` whose tax is the box txtSale(3): a tax typed there is kept
  // (retax) until the next line or charge works it out again.
  QWidget* buildTypedTaxTotals(std::initializer_list<voucherkit::TotalsRow> rows);

  // --- The voucher ----------------------------------------------------------------------
  // A new instance of the screen's scratch rows: a new transaction number, its rows of
  // `tables` emptied, today's dates, no party, no round-off, the charges read again. The
  // screen reads its lines again itself.
  void startScratchRows(const QStringList& tables);
  // The header fields every bill stores, from the controls.
  void fillHeader(BillHeader& doc) const;
  // A stored bill's header in the controls, with its branch and round-off.
  void showHeader(const BillHeader& h, const QString& branch, bool roundOff);
  // After a refused check: the focus on the control named `focus` (or `fallback` when it
  // names none) and true; false when nothing was refused.
  bool refused(const std::optional<QString>& focus, const QString& fallback = {});
  // Opened from the voucher list for deletion: `remove` asks its question as soon as the
  // screen is up, unless the screen has left delete mode by then.
  void deleteWhenShown(std::function<void()> remove);

  // --- Lines ----------------------------------------------------------------------------
  // The rate kind a product's default rate is read for: "Sale" or "Purc".
  virtual QString rateKind() const { return QStringLiteral("Sale"); }
  // The amount of the typed line (not while the program fills the entry).
  virtual void recomputeLineAmount();
  // A packing was chosen: its rate of the screen's kind.
  virtual void packingChosen();
  virtual void addLine() {}
  virtual void removeLine() {}
  // `pick` takes the row picked in the line grid into the entry (OnRowPicked); Enter on a
  // row then leaves the focus on the product button, to change the line.
  void pickLinesWith(std::function<void()> pick);

  // --- Totals ---------------------------------------------------------------------------
  // The net of the screen's lines into the totals and their first figure; their sums.
  ScratchSums itemTotal();
  // The charges' sums, then the totals with the tax at the account's rate, shown with the tax.
  virtual void computeTotals();
  // The totals with `tax` as given (typed, or kept as round-off changes), shown as they are.
  virtual void retax(double tax);
  // Shows the figures, and the tax in its box when `showTax`.
  virtual void showTotals(bool showTax);
  // No totals: the figures and the tax box emptied.
  void clearTotals();
  // What else follows a change of the totals by the user (a note's adjustments).
  virtual void totalsChanged() {}

  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The screen closes (its close was accepted).
  virtual void closed() {}

  QToolBar* toolbar_ = nullptr;
  MasterKeys* keys_ = nullptr;
  QPushButton* cmdCust_ = nullptr;
  QLabel *lblAcc_ = nullptr, *lblAddr_ = nullptr;
  QLabel* lblGtot_[8] = {};
  QLineEdit* txtSale_[34] = {};
  DateEdit* dtPicker_[6] = {};
  DataCombo *dbcoSale_ = nullptr, *dbcSales_ = nullptr, *dbcSalesman_ = nullptr, *dbBranch_ = nullptr;
  QCheckBox* chkRound_ = nullptr;
  QGroupBox* frame3_ = nullptr;  // the bill's details
  QWidget* branchBox_ = nullptr;
  QTableWidget* dbgrdsale_ = nullptr;  // the line grid, on a bill with lines

  voucherkit::LineEntry line_;
  voucherkit::ChargeEntry charges_{ScreenTrnNo};
  InvoiceTotals totals_;
  ChargeSums chargeSums_;
  bool filling_ = false;  // figures being set by the program, not typed
  // Whether the bill's description follows its number: each change of the number writes
  // "Bill No. " and the number into txtSale(9), as the sales invoice and most bills do. A bill
  // whose description is only what the user types clears it before layoutBody.
  bool describeByBillNo_ = true;

 private:
  bool escapeToTax_ = false;  // escapeChargesToTax
};
