// The screen of a bill; see billscreen.h.
#include "voucherkit/billscreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screentools.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using voucherwidgets::Figure;

// VoucherState takes the voucher type here; every control pointer stays null until the build steps
// below make it, so a screen must build before it uses any control.
BillScreen::BillScreen(const QString& voucherType, QWidget* parent) : QWidget(parent), VoucherState(voucherType) {}

BillScreen::~BillScreen() = default;

// --- Building ------------------------------------------------------------------------------

QVBoxLayout* BillScreen::startLayout(int width, int height) {
  resize(width, height);
  auto* layout = new QVBoxLayout(this);
  // Toolbar and voucher keys both end in onToolbar, which each screen defines for itself.
  toolbar_ = MakeVoucherToolbar(this, [this](const QString& key) { onToolbar(key); });
  layout->addWidget(toolbar_);
  return layout;
}

void BillScreen::makeHeaderControls(QWidget* box, const QString& partyCaption) {
  MakeHeaderControls(box, partyCaption,
                     {cmdCust_, lblAcc_, lblAddr_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, chkRound_,
                      branchBox_, dbBranch_});
}

QComboBox* BillScreen::makeInvoiceTypeCombo(QWidget* box) {
  auto* combo = new QComboBox(box);
  combo->setObjectName(QStringLiteral("CmbInvType"));
  combo->addItems({QStringLiteral("Tax"), QStringLiteral("Retail")});
  return combo;
}

QGroupBox* BillScreen::buildLineEntry(const QString& ratePerName) {
  QGroupBox* box = line_.build(this, ratePerName);
  // The four steps go to connectTo in this order: the typed line's amount, the packing chosen,
  // Add, and Remove. ReelWeight lets reels typed turn into the line's quantity.
  line_.connectTo(*this, ReelWeight,
                  {[this] { recomputeLineAmount(); }, [this] { packingChosen(); }, [this] { addLine(); },
                   [this] { removeLine(); }});
  return box;
}

QGroupBox* BillScreen::buildCharges() {
  // The totals are worked out before totalsChanged runs, so a note's adjustments see the new
  // figures.
  charges_.changed = [this] {
    computeTotals();
    totalsChanged();
  };
  // The entry reads the net from totals_ each time a percentage is typed. Slots 14 and 33 of
  // txtSale_ are pointed at the charge's percent and amount boxes.
  return charges_.build(this, totals_, txtSale_);
}

QPushButton* BillScreen::makeDefaultChargesButton(QGroupBox* box,
                                                  std::function<void(long long trnno, double net)> addDefaults) {
  QPushButton* button =
      voucherwidgets::Button(QStringLiteral("Calculate Other Charges"), box, QStringLiteral("CmdOther"));
  // Row 3 spans two columns, below the charge grid, which build places at row 2.
  charges_.layout->addWidget(button, 3, 0, 1, 2);
  connect(button, &QPushButton::clicked, this, [this, addDefaults = std::move(addDefaults)] {
    // Defaults are added only to a bill with no charges, so they never double existing ones.
    if (!charges_.empty()) return;
    addDefaults(ScreenTrnNo, totals_.netSales);
    // The charges are read back from the scratch rows before the totals are worked out, so the new
    // charges count in them.
    charges_.load();
    computeTotals();
    charges_.account->setFocus();
  });
  return button;
}

QGroupBox* BillScreen::buildPurchaseDetails() {
  frame3_ = new QGroupBox(QStringLiteral("Purchase Details"), this);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  auto* g = new QGridLayout(frame3_);
  auto* cmdBack = MakeDetailControls(frame3_, txtSale_, dtPicker_, 5, dbcSalesman_);
  LayoutGoodsDetails(g, frame3_, txtSale_, dtPicker_, dbcSalesman_);
  g->addWidget(voucherwidgets::Caption(QStringLiteral("Receive Date"), frame3_, QStringLiteral("Label10")), 4, 3);
  // The receive date, dtPicker_[5], is laid out by hand here. The sale's details frame has no such
  // field.
  g->addWidget(dtPicker_[5], 4, 4);
  g->addWidget(voucherwidgets::Caption(QStringLiteral("Description"), frame3_), 5, 0);
  g->addWidget(txtSale_[9], 5, 1, 1, 4);
  g->addWidget(cmdBack, 5, 5);
  // The Enter order is taken from the grid as filled, so every field must be placed before this
  // call.
  ChainDetailsAsLaidOut(g);
  frame3_->setVisible(false);
  // Back only hides the frame and hands the focus to the line's product button.
  connect(cmdBack, &QPushButton::clicked, this, [this] {
    frame3_->setVisible(false);
    line_.cmdProd->setFocus();
  });
  return frame3_;
}

QPushButton* BillScreen::buildSaleDetails(const QString& grName) {
  frame3_ = new QGroupBox(QStringLiteral("Sale Details"), this);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  auto* g = new QGridLayout(frame3_);
  QPushButton* back = MakeDetailControls(frame3_, txtSale_, dtPicker_, 4, dbcSalesman_);
  LayoutGoodsDetails(g, frame3_, txtSale_, dtPicker_, dbcSalesman_, grName);
  g->addWidget(voucherwidgets::Caption(QStringLiteral("Description"), frame3_), 4, 0);
  g->addWidget(txtSale_[9], 4, 1, 1, 4);
  g->addWidget(back, 4, 5);
  ChainDetailsAsLaidOut(g);
  frame3_->setVisible(false);
  // Unlike the purchase frame, Back is returned unwired; the calling screen connects it.
  return back;
}

void BillScreen::layoutBody(QVBoxLayout* layout, QWidget* body, std::initializer_list<QWidget*> panels,
                            QTableWidget* grid, QWidget* charges, QWidget* totals) {
  layout->addWidget(body);
  // The panels are set over `body` and not added to the layout, so they open on top of it.
  for (QWidget* panel : panels) PlaceOverScreen(panel, body);
  // The grid stretches 2 against the bottom row's 1, and the charges 3 against the totals' 2, so
  // the grid takes most of the spare height.
  if (grid) layout->addWidget(grid, 2);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(charges, 3);
  bottom->addWidget(totals, 2);
  layout->addLayout(bottom, 1);
  // This needs txtSale_[0] and txtSale_[9] to exist already. A screen that clears
  // describeByBillNo_ must do so before this call.
  if (describeByBillNo_) DescribeByBillNo(this, txtSale_[0], txtSale_[9]);
}

QWidget* BillScreen::buildTypedTaxTotals(std::initializer_list<TotalsRow> rows) {
  QWidget* box = BuildTotalsPanel(this, rows, lblGtot_, &txtSale_[3]);
  // textEdited fires only on typing, not on setText, so showTotals writing the tax does not loop
  // back into retax.
  connect(txtSale_[3], &QLineEdit::textEdited, this, [this] { retax(Val(txtSale_[3]->text())); });
  return box;
}

void BillScreen::watchKeys() {
  keys_ = WatchVoucherKeys(this, toolbar_, [this](const QString& key) { onToolbar(key); }, Dirty);
}

void BillScreen::selectBoxesOnEntry() {
  std::vector<QLineEdit*> boxes;
  for (QLineEdit* box : findChildren<QLineEdit*>())
    if (box->objectName().startsWith(QLatin1String("txtSale(")) || box->objectName().startsWith(QLatin1String("txtprd(")))
      boxes.push_back(box);
  SelectAllOnEntry(this, boxes);
}

void BillScreen::escapeChargesToTax() {
  escapeToTax_ = true;
  // The flag lets eventFilter act only on screens that asked for this.
  charges_.account->installEventFilter(this);
}

bool BillScreen::eventFilter(QObject* watched, QEvent* event) {
  // Only an Esc press on the charges' account is taken. Returning true stops it there, so the
  // screen keys never see it.
  if (escapeToTax_ && watched == charges_.account && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    txtSale_[3]->setFocus();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void BillScreen::applyCompanyOptions() {
  branchBox_->setVisible(gBranchOn);
  if (gBranchOn) dbBranch_->setBoundText(gBrid);
  // A screen without a line entry stops here. The line grid dbgrdsale_ is touched only past this
  // check.
  if (!line_.layout) return;
  line_.reelBox->setVisible(gMultiUnit);
  line_.rateBox->setVisible(gKirana);
  line_.packBox->setVisible(gPackOn);
  // Grid column 2 hides and shows together with the packing box.
  dbgrdsale_->setColumnHidden(2, !gPackOn);
}

void BillScreen::addCharge() { charges_.addCharge(); }

void BillScreen::removeCharge() { charges_.removeCharge(); }

// --- The voucher ----------------------------------------------------------------------------

void BillScreen::startScratchRows(const QStringList& tables) {
  // Steps run in order: the open bill is forgotten, and a new transaction number is taken
  // (gNextTrn is post-incremented, so each call gets a fresh one). Its scratch rows are emptied
  // before the charges are read, so the charge grid matches the emptied rows.
  OpenBillNo.clear();
  if (line_.cmbRate) line_.cmbRate->setCurrentIndex(0);
  ScreenTrnNo = gNextTrn++;
  SetToday(this);
  ClearScratch(ScreenTrnNo, tables);
  charges_.load();
  chkRound_->setChecked(false);
  // Empty texts clear the party from lblAcc.
  setLookupLabel(QStringLiteral("lblAcc"), {}, {});
  lblAddr_->clear();
}

void BillScreen::fillHeader(BillHeader& doc) const {
  FillDocumentHeader(doc, lblAcc_, dbcSales_, dbcSalesman_, txtSale_, dtPicker_);
}

void BillScreen::showHeader(const BillHeader& h, const QString& branch, bool roundOff) {
  ShowStoredHeader(*this, h, txtSale_, dtPicker_, dbcSales_, dbcSalesman_);
  if (gBranchOn) dbBranch_->setBoundText(branch);
  chkRound_->setChecked(roundOff);
}

bool BillScreen::refused(const std::optional<QString>& focus, const QString& fallback) {
  // No value means nothing was refused. An empty name uses `fallback`. If neither names a child
  // widget, the focus stays put, but the result is still true.
  if (!focus) return false;
  const QString name = focus->isEmpty() ? fallback : *focus;
  if (!name.isEmpty())
    if (auto* w = findChild<QWidget*>(name)) w->setFocus();
  return true;
}

// --- Lines ----------------------------------------------------------------------------------

void BillScreen::recomputeLineAmount() {
  // While the program fills the entry, the shown amount is left alone, so a stored line's amount
  // is not reworked.
  if (filling_) return;
  line_.txtprd[3]->setText(Fmt2(line_.typedAmount()));
}

// The rate looked up follows rateKind, which a screen can override, for example to read "Purc".
void BillScreen::packingChosen() { line_.packingChosen(rateKind()); }

void BillScreen::pickLinesWith(std::function<void()> pick) { OnRowPicked(dbgrdsale_, line_.cmdProd, std::move(pick)); }

// --- Totals ---------------------------------------------------------------------------------

ScratchSums BillScreen::itemTotal() {
  const ScratchSums sums = SumScratchLines(ScreenTrnNo);
  // The net is kept in totals_ and shown as the first figure, lblGtot_[0].
  totals_.netSales = AsShown(sums.amount);
  lblGtot_[0]->setText(Figure(totals_.netSales));
  return sums;
}

void BillScreen::computeTotals() {
  // The charge sums are kept in chargeSums_ so that retax can reuse them without summing the
  // charges again.
  chargeSums_ = charges_.sums();
  // The tax rate comes from the account bound in dbcSales_. The round-off checkbox is read at each
  // call.
  totals_ = ComputeInvoiceTotals(totals_.netSales, chargeSums_, AccountTaxRate(dbcSales_->BoundText()),
                                 chkRound_->isChecked());
  showTotals(true);
}

void BillScreen::retax(double tax) {
  totals_ = InvoiceTotalsWithTax(totals_.netSales, chargeSums_, tax, chkRound_->isChecked());
  // false leaves the tax box as the user typed it.
  showTotals(false);
}

void BillScreen::showTotals(bool showTax) {
  ShowTotalFigures(lblGtot_, totals_);
  if (showTax) txtSale_[3]->setText(Fmt2(totals_.tax));
}

void BillScreen::clearTotals() {
  totals_ = InvoiceTotals{};
  chargeSums_ = ChargeSums{};
  ClearTotalFigures(lblGtot_);
  // The tax box exists only on screens that built typed-tax totals, hence the null check.
  if (txtSale_[3]) txtSale_[3]->clear();
}

void BillScreen::closeEvent(QCloseEvent* event) {
  // closed runs only when AcceptClose accepts the close, given the unsaved state and the entry
  // mode.
  if (AcceptClose(event, Dirty, EntryMode)) closed();
}

void BillScreen::deleteWhenShown(std::function<void()> remove) {
  if (EntryMode != QLatin1String("D")) return;
  RunWhenShown(this, [this, remove = std::move(remove)] {
    // Delete mode is checked again once the screen shows, since it may have changed in between.
    if (EntryMode == QLatin1String("D")) remove();
  });
}
