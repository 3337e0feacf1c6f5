// The excise sales invoice screen; see frmsaleex.h.
#include "excise/frmsaleex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "excise/excisesaleprint.h"
#include "excise/stackchooser.h"
#include "invoicing/core/invoicereopen.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
#include "ui/masterkeys.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"
#include "voucherkit/chargeentry.h"
#include "voucherkit/lineentry.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;
using excise::ExciseEdition;

namespace {
const QString kKeyHints =
    QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit ");

double Num(const QLineEdit* box) { return Val(box->text()); }

// The QAV screen keeps no edition rules; the standard screen follows the edition in force.
ExciseEdition ScreenEdition(bool qav) {
  // The QAV variant always gets the QAV rules, whatever edition is in force.
  if (qav) return ExciseEdition::Qav;
  const ExciseEdition e = excise::CurrentExciseEdition();
  // When the edition in force is QAV, the standard screen falls back to the Standard rules, so QAV
  // rules are reached only through frmSaleExQav.
  return e == ExciseEdition::Qav ? ExciseEdition::Standard : e;
}

// The stack chooser's style follows the edition: QAV and YQ each have their own style, and every
// other edition gets the sales style.
excise::StackChoiceStyle ChooserStyle(ExciseEdition e) {
  if (e == ExciseEdition::Qav) return excise::StackChoiceStyle::Qav();
  if (e == ExciseEdition::Yq) return excise::StackChoiceStyle::Yq();
  return excise::StackChoiceStyle::Sale();
}
}  // namespace

// The plain constructor delegates to the Standard variant, so both screens share one construction
// path.
frmSaleEx::frmSaleEx(QWidget* parent) : frmSaleEx(Variant::Standard, parent) {}

// qav_ and rules_ are set in the initialiser list because buildScreen, called below, consults
// rules_.billDuty() and rules_.edition() to decide which frames exist and show.
frmSaleEx::frmSaleEx(Variant variant, QWidget* parent)
    : BillScreen(QStringLiteral("SALE"), parent),
      qav_(variant == Variant::Qav),
      rules_(ScreenEdition(variant == Variant::Qav)) {
  // The object names match the two names the screens are registered under at the bottom of this
  // file.
  setObjectName(qav_ ? QStringLiteral("frmSaleExQav") : QStringLiteral("frmSaleEx"));
  setWindowTitle(QStringLiteral("Sales Voucher"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildScreen();
  ShowBack(true);
  // The entry mode and the voucher to open come from the globals gMode and gSelVno, with insert
  // ("I") when gMode is empty. They must be read before StartVoucher, which loads OpenVno in any
  // mode but insert.
  EntryMode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  OpenVno = gSelVno;
  // In insert mode FillVoucherCombos also proposes the series and number, so it runs before the
  // voucher is started.
  FillVoucherCombos();
  applyCompanyOptions();
  // The QAV screen takes no reel weight or rate on the line.
  if (qav_) {
    line_.reelBox->setVisible(false);
    line_.rateBox->setVisible(false);
  }
  cmbInvType_->setCurrentIndex(0);
  // A voucher opened for modify ("M") or delete ("D") starts out dirty; a new one starts clean.
  Dirty = EntryMode == QLatin1String("M") || EntryMode == QLatin1String("D");
  StartVoucher();
  SetKeyHints(this, kKeyHints);
  OnScreenReactivated(this, [this] { Activated(); });
  deleteWhenShown([this] { deleteVoucher(); });
}

frmSaleEx::~frmSaleEx() = default;

frmSaleExQav::frmSaleExQav(QWidget* parent) : frmSaleEx(Variant::Qav, parent) {}

// --- Layout ------------------------------------------------------------------------------

void frmSaleEx::buildScreen() {
  QVBoxLayout* layout = startLayout(1000, 700);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->addTab(buildHeader(), QStringLiteral("Header"));
  tabs_->addTab(buildLinePage(), QStringLiteral("Item"));
  tabs_->addTab(buildCharges(), QStringLiteral("Other Charges"));
  QWidget* details = buildDetails();
  // The tab signal is connected only after the pages are added, so building the tabs never runs
  // tabChanged and moves focus.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) { tabChanged(page); });
  dbgrdsale_ = MakeLineGrid(this);
  // The pages beside the running totals, the lines below: the whole bill in sight at once.
  auto* top = new QHBoxLayout;
  top->addWidget(tabs_, 1);
  top->addWidget(buildTotals(), 0, Qt::AlignTop);  // one text line a figure, not the pages' height
  layout->addLayout(top);
  layout->addWidget(dbgrdsale_, 1);
  PlaceOverScreen(details, tabs_);
  DescribeByBillNo(this, txtSale_[0], txtSale_[9]);
  // The line editor's hooks tie the stack entry to the grid: picking a line reloads its stack
  // data, and clearing resets it. After a clear, the excise and the totals are recomputed from the
  // scratch lines.
  lineEdit_.setGrid(dbgrdsale_);
  lineEdit_.focusOnPick = true;
  lineEdit_.showExtras = [this](const LineRow& line) { showLineStack(line); };
  lineEdit_.clearExtras = [this] { clearLineStack(); };
  lineEdit_.afterClear = [this] {
    ItemTotal();
    computeTotals();
  };
  pickLinesWith([this] { lineEdit_.picked(); });
  watchKeys();
  // Only when the duty is on the bill does leaving the Add/Less choice of a charge fill its amount
  // (see eventFilter).
  if (rules_.billDuty()) charges_.addLess->installEventFilter(this);

  // Enter walks the bill as it is keyed, page by page: the header, the line on "Item" (the
  // product, the stack entry it draws on with the quantity taken, the line's figures and
  // marks, Add), the charges on "Other Charges".
  const auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  // Enter order: header controls, then the line, then the stack marks in the order CVD, page,
  // entry, duty %, cess %, then the charges and the buttons.
  EnterOpensPages(tabs_);
  MovesOnWithEnter(chooser_->list());
  ChainVoucherKeys({cmdCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, dbBranch_, cmbInvType_, dtPicker1_[1],
                    dtPicker1_[2], chkRound_},
                   &line_, dbgrdsale_, {txtLine_[5], txtLine_[6], txtLine_[7], txtLine_[9], txtLine_[8]}, charges_,
                   {txtSale_[3], named("CmdSale"), named("Command1"), cmdRepair_, line_.profile, charges_.grid},
                   chooser_->keyedFields());
}

QWidget* frmSaleEx::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  makeHeaderControls(box, QStringLiteral("Customer..."));
  cmbInvType_ = makeInvoiceTypeCombo(box);
  dtPicker1_[1] = DateTimeBox(box, QStringLiteral("DTPicker1(1)"));
  dtPicker1_[2] = DateTimeBox(box, QStringLiteral("DTPicker1(2)"));
  auto* cmdSale = Button(QStringLiteral("Sale &Details"), box, QStringLiteral("CmdSale"));
  auto* cmdProfile = Button(QStringLiteral("Party Profile"), box, QStringLiteral("Command1"));
  cmdRepair_ = Button(QStringLiteral("&Repair Stack"), box, QStringLiteral("cmdRepair"));
  // The stack repair button appears only in edition YQ.
  cmdRepair_->setVisible(rules_.edition() == ExciseEdition::Yq);

  g->addWidget(cmdCust_, 0, 0);
  g->addWidget(lblAcc_, 0, 1, 1, 2);
  g->addWidget(cmdProfile, 1, 0);
  g->addWidget(lblAddr_, 1, 1, 2, 2);
  g->addWidget(cmdSale, 2, 0);
  g->addWidget(cmdRepair_, 3, 0);
  g->addWidget(branchBox_, 3, 1, 1, 2);
  g->addWidget(Caption(QStringLiteral("Invoice #"), box, QStringLiteral("lblInvoice")), 0, 3);
  g->addWidget(txtSale_[0], 0, 4);
  g->addWidget(dbcoSale_, 0, 5);
  g->addWidget(Caption(QStringLiteral("Invoice Date"), box, QStringLiteral("lblInvoicedate")), 1, 3);
  g->addWidget(dtPicker_[0], 1, 4);
  g->addWidget(Caption(QStringLiteral("Sales A/c"), box, Indexed("Label1", 0)), 2, 3);
  g->addWidget(dbcSales_, 2, 4, 1, 2);
  g->addWidget(Caption(QStringLiteral("Invoice Type"), box, QStringLiteral("Label11")), 3, 3);
  g->addWidget(cmbInvType_, 3, 4);
  g->addWidget(chkRound_, 3, 5);
  g->addWidget(Caption(QStringLiteral("Inv. Prep. Dt. & Time"), box), 4, 3);
  g->addWidget(dtPicker1_[1], 4, 4);
  g->addWidget(Caption(QStringLiteral("Rem. Dt. & Time"), box), 5, 3);
  g->addWidget(dtPicker1_[2], 5, 4);

  connect(cmdCust_, &QPushButton::clicked, this, [this] { ShowAccountLookup(*this, QStringLiteral("CUST"), true); });
  connect(cmdProfile, &QPushButton::clicked, this, [this] { ShowPartyProfile(*this); });
  connect(cmdRepair_, &QPushButton::clicked, this, [this] { RepairStack(); });
  ConnectSeriesChoice(this, dbcoSale_, txtSale_[0], SeriesId);
  connect(dbcSales_, QOverload<int>::of(&QComboBox::activated), this, [this] {
    // The tax rate comes from the sales account (see computeTotals), so choosing an account
    // recomputes only when one is bound and there are net sales to tax.
    if (!dbcSales_->BoundText().isEmpty() && totals_.netSales > 0) computeTotals();
  });
  connect(chkRound_, &QCheckBox::toggled, this, [this] {
    // The totals labels are built after the header, so a toggle before buildTotals has run does
    // nothing.
    if (!lblGtot_[6]) return;
    // Toggling rounding keeps the tax now held instead of proposing a new one, so a tax the user
    // typed survives.
    totals_ = rules_.withTax(totals_.netSales, excise_, chargeSums_, totals_.tax, chkRound_->isChecked());
    showTotals(false);
  });
  connect(cmdSale, &QPushButton::clicked, this, [this] {
    frame3_->setVisible(true);
    txtSale_[1]->setFocus();
  });
  return box;
}

QWidget* frmSaleEx::buildDetails() {
  QPushButton* cmdBack = buildSaleDetails(QStringLiteral("Label2"));
  // Edition YQ captions the challan field of the details frame as a road permit.
  if (rules_.edition() == ExciseEdition::Yq)
    if (auto* challan = frame3_->findChild<QLabel*>(QStringLiteral("lblChallenno")))
      challan->setText(QStringLiteral("Road Permit"));
  // Leaving the details frame returns to the Item page, ready for a product.
  connect(cmdBack, &QPushButton::clicked, this, [this] {
    frame3_->setVisible(false);
    tabs_->setCurrentIndex(1);
    line_.cmdProd->setFocus();
  });
  return frame3_;
}

QWidget* frmSaleEx::buildLinePage() {
  auto* page = new QWidget(this);
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(0, 0, 0, 0);
  QGroupBox* entry = buildLineEntry(QStringLiteral("Label12"));
  v->addWidget(entry);
  // When the duty is on the bill, the per-line stack marks and the chooser are hidden and the
  // bill's duty frame is shown instead.
  const bool garnox = rules_.billDuty();
  // The line's stack entry: CVD per unit and the trader's RG-23D page and entry.
  auto* marks = new QWidget(page);
  auto* m = new QHBoxLayout(marks);
  m->setContentsMargins(0, 0, 0, 0);
  const struct {
    int index;
    const char* caption;
  } lineBoxes[] = {{5, "Cvd/Unit"}, {6, "Rg23 Pg:"}, {7, "Rg23 Et:"}};
  for (const auto& b : lineBoxes) {
    txtLine_[b.index] = Box(marks, Indexed("txtprd", b.index));
    m->addWidget(Caption(QString::fromLatin1(b.caption), marks));
    m->addWidget(txtLine_[b.index]);
  }
  m->addStretch();
  marks->setVisible(!garnox);
  v->addWidget(marks);

  chooser_ = new StackChooserPanel(ChooserStyle(rules_.edition()), page);
  chooser_->setObjectName(QStringLiteral("FrameStack"));
  chooser_->setVisible(!garnox);
  v->addWidget(chooser_);
  // Ticking a stack entry copies only its marks; accepting it also brings the quantity taken and
  // its duty, cess and H.E. cess shares (see stackTaken).
  connect(chooser_, &StackChooserPanel::ticked, this, [this] { stackTicked(); });
  connect(chooser_, &StackChooserPanel::accepted, this, [this](const excise::StackChoice::Taken& t) {
    stackTaken(t.qty, t.duty, t.cess, t.heCess);
  });
  // Cancelling the chooser clears the product picked.
  connect(chooser_, &StackChooserPanel::cancelled, this, [this] { setLookupLabel(QStringLiteral("lblProd"), {}, {}); });

  // Edition GARNOX: the duty on the whole bill.
  frameDuty_ = new QGroupBox(QStringLiteral("Excise Details"), page);
  frameDuty_->setObjectName(QStringLiteral("FrameExcise"));
  auto* g = new QHBoxLayout(frameDuty_);
  const struct {
    int index;
    const char* caption;
  } dutyBoxes[] = {{9, "Excise Duty %"}, {8, "Cess %"}, {10, "Duty"}, {11, "Cess"}, {12, "HE Cess 1%"}};
  // Boxes 9 and 8 take the duty and cess percentages; boxes 10 to 12 are written by ItemTotal from
  // the computed figures.
  for (const auto& b : dutyBoxes) {
    txtLine_[b.index] = Box(frameDuty_, Indexed("txtprd", b.index));
    g->addWidget(Caption(QString::fromLatin1(b.caption), frameDuty_));
    g->addWidget(txtLine_[b.index]);
  }
  // Only the two percentage boxes trigger a recompute while they are typed in.
  for (int i : {8, 9})
    connect(txtLine_[i], &QLineEdit::textEdited, this, [this] {
      ItemTotal();
      computeTotals();
    });
  frameDuty_->setVisible(garnox);
  v->addWidget(frameDuty_);

  // The quantity comes from the stack entry (or the reels) except where the duty is on the bill.
  line_.txtprd[0]->setReadOnly(!garnox);
  // The description box's length limit depends on the edition: 50 characters for YQ and 40 for
  // Tresk.
  if (rules_.edition() == ExciseEdition::Yq) line_.txtprd[4]->setMaxLength(50);
  if (rules_.edition() == ExciseEdition::Tresk) line_.txtprd[4]->setMaxLength(40);
  return page;
}

QWidget* frmSaleEx::buildTotals() {
  // lblGtot_ receives the eight figure labels by these indexes, and txtSale_[3] becomes the
  // editable tax box.
  QWidget* box = BuildTotalsPanel(this,
                                  {{0, "Net Sales", 34}, {1, "Excise", 2}, {2, "O.Chg.B.T", 47}, {3, "Taxable", 16},
                                   {4, "VAT/TAX", 33}, {5, "O.Chg.A.T", 35}, {6, "Bill Amt.", 3}, {7, "Rounded Amt.", 0}},
                                  lblGtot_, &txtSale_[3]);
  // A tax typed into the box replaces the proposed tax (see retaxTyped).
  connect(txtSale_[3], &QLineEdit::textEdited, this, [this] { retaxTyped(); });
  return box;
}

// --- Starting, loading and deleting ----------------------------------------------------------

void frmSaleEx::StartVoucher() {
  // Fresh scratch rows are always started first; in insert mode nothing is loaded into them.
  NewTempRows();
  if (EntryMode == QLatin1String("I")) return;
  LoadInvoice();
}

void frmSaleEx::NewTempRows() {
  // The lines and the other charges are edited in the scratch tables tempprod and tempochrg until
  // the voucher is saved.
  startScratchRows({QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
  const QDateTime now = QDateTime::currentDateTime();
  dtPicker1_[1]->setDateTime(now);
  dtPicker1_[2]->setDateTime(now);
  {
    // The blocker keeps the return to the Header page from running tabChanged and stealing focus.
    const QSignalBlocker block(tabs_);
    tabs_->setCurrentIndex(0);
  }
  // The duty and cess percentages restart at zero, so ItemTotal reads 0 from them until they are
  // typed.
  for (int i : {8, 9}) txtLine_[i]->setText(QStringLiteral("0"));
  lineEdit_.load();
  clearLineStack();
}

void frmSaleEx::FillVoucherCombos() {
  // Only accounts of group TI01 are offered as sales accounts, ordered by name.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcSales_,
            QStringLiteral(" where grpid='TI01'  "), QStringLiteral(" order by acname"));
  charges_.fillAccounts();
  FillSalesmanAndBranch(*dbcSalesman_, *dbBranch_);
  // A series and number are proposed only for a new voucher; an opened one keeps its own.
  if (EntryMode != QLatin1String("I")) return;
  ProposeSeries(VoucherType, txtSale_[0], dbcoSale_, SeriesId);
}

void frmSaleEx::LoadInvoice() {
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  // If the voucher is not found, the screen stays on empty scratch rows.
  if (!h.found) return;
  filling_ = true;
  OpenBillNo = h.billNo;
  showHeader(h, h.branch, h.roundOff);
  lblAddr_->setText(h.addressText());
  cmbInvType_->setCurrentIndex(h.invType);
  const excise::StoredExciseSale x = excise::ReadExciseSale(OpenVno);
  if (x.prepdt.isValid()) dtPicker1_[1]->setDateTime(x.prepdt);
  if (x.remdt.isValid()) dtPicker1_[2]->setDateTime(x.remdt);
  // The bill's duty and cess percentages are stored only when the duty is on the bill, so they are
  // restored only then.
  if (rules_.billDuty()) {
    txtLine_[9]->setText(NumberText(x.bedPer));
    txtLine_[8]->setText(NumberText(x.cessPer));
  }
  filling_ = false;
  {
    // The stored lines are copied into this screen's scratch rows inside one transaction,
    // committed once the copy returns.
    SaveTransaction load(*gDb);
    excise::LoadExciseSale(OpenVno, ScreenTrnNo);
    load.commit();
  }
  lineEdit_.load();
  charges_.load();
  // The excise and totals are recomputed from the copied lines first; the stored tax then replaces
  // the proposed one.
  ItemTotal();
  computeTotals();
  // The tax as stored, which the user may have typed over the proposal.
  totals_ = rules_.withTax(totals_.netSales, excise_, chargeSums_, h.tax, chkRound_->isChecked());
  // showTotals(true) writes that stored tax into the tax box too.
  showTotals(true);
}

void frmSaleEx::Activated() {
  SetKeyHints(this, kKeyHints);
  FillVoucherCombos();
}

void frmSaleEx::deleteVoucher() {
  // The voucher is deleted only on Yes, but the screen is reset to a new insert either way.
  if (MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
    excise::DeleteExciseSale(OpenVno);
  Dirty = false;
  ClearCtls(this);
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  clearTotals();
  excise_ = 0;
  FillVoucherCombos();
  cmdCust_->setFocus();
}

bool frmSaleEx::event(QEvent* event) {
  // activated_ makes this first-activation refresh run once, and only once a database is open;
  // later returns run through OnScreenReactivated.
  if (event->type() == QEvent::WindowActivate && gDb && !activated_) {
    activated_ = true;
    Activated();
  }
  return QWidget::event(event);
}

// Edition GARNOX: an "Add" charge's percentage applies to the taxable amount, once the choice
// of Add or Less is left.
bool frmSaleEx::eventFilter(QObject* watched, QEvent* event) {
  // Example: taxable 10000.00 and a 2% charge give 10000 × 2 × 0.01 = 200.00. A "Less" choice
  // leaves the amount as typed, and the event is always passed on.
  if (watched == charges_.addLess && event->type() == QEvent::FocusOut &&
      charges_.addLess->currentText() == QLatin1String("Add"))
    charges_.amount->setText(Fmt2(Round(totals_.taxable * Num(charges_.percent) * 0.01, 2)));
  return BillScreen::eventFilter(watched, event);
}

void frmSaleEx::closed() { SetKeyHints(this, qav_ ? QStringLiteral(" ") : QStringLiteral("  ")); }

void frmSaleEx::onToolbar(const QString& key) {
  // The toolbar's clear action also refreshes the combos and rewrites the totals, tax box
  // included.
  const auto clear = [this] {
    ClearCtls(this);
    OpenVno = 0;
    FillVoucherCombos();
    showTotals(true);
  };
  RunVoucherToolbar(*this, key, Dirty, EntryMode, VoucherType, cmdCust_, {clear, {}, [this](bool print) { save(print); }});
}

void frmSaleEx::tabChanged(int page) {
  // Header focuses the customer, Other Charges the charge account, and any other page the product
  // button.
  if (page == 0) return cmdCust_->setFocus();
  if (page == 2) return charges_.account->setFocus();
  line_.cmdProd->setFocus();
}

void frmSaleEx::RepairStack() {
  if (excise::RepairStackNumbers()) MsgBox(QStringLiteral("Process Complete"), MsgButtons::Ok, MsgIcon::Information);
}

// --- Party and product ---------------------------------------------------------------------

void frmSaleEx::HLP() { NextCtl(cmdCust_, this); }

// After a product is picked, focus moves to the first thing still to fill: the stack list if it
// has entries, otherwise the packing, otherwise the reels, otherwise the quantity (duty on the
// bill) or the rate.
void frmSaleEx::PRDHLP() {
  ProductPicked();
  if (qav_) return NextCtl(line_.cmdProd, this);
  if (chooser_->isVisible() && chooser_->list()->topLevelItemCount() > 0) return chooser_->list()->setFocus();
  if (line_.packBox->isVisible()) return line_.dbcPack->setFocus();
  if (line_.reelBox->isVisible()) return line_.txtReel->setFocus();
  (rules_.billDuty() ? line_.txtprd[0] : line_.txtprd[1])->setFocus();
}

void frmSaleEx::ProductPicked() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  // The reel weight is looked up only on the standard screen and only when several units are in
  // use.
  if (!qav_ && gMultiUnit) ReelWeight = ProdWeight(prodid);
  if (rules_.edition() == ExciseEdition::Tresk)
    if (const auto name = excise::ProductSecondName(prodid)) line_.txtprd[4]->setText(*name);
  // With packings in use, the rate and the stack wait for a packing to be chosen (see
  // packingChosen).
  if (gPackOn) return line_.showPackings(prodid);
  line_.txtprd[1]->setText(RateText(DefaultRate(QStringLiteral("Sale"), prodid, {}, {})));
  loadStack(prodid, {});
}

void frmSaleEx::packingChosen() {
  BillScreen::packingChosen();
  const QString packid = line_.dbcPack->BoundText();
  // The stack is reloaded only once a packing is actually bound.
  if (!packid.isEmpty()) loadStack(lookupTag(QStringLiteral("lblProd")), packid);
}

void frmSaleEx::loadStack(const QString& prodid, const QString& packid) {
  // No stack is drawn on when the duty is on the bill.
  if (rules_.billDuty()) return;
  // When the chooser loads nothing for the product, focus returns to the product button.
  if (!chooser_->load(prodid, packid)) line_.cmdProd->setFocus();
}

// --- Stack entry of the line ------------------------------------------------------------------

void frmSaleEx::stackTicked() {
  const excise::StackChoice::Marks& m = chooser_->choice().marks();
  txtLine_[5]->setText(m.cvd);
  txtLine_[6]->setText(m.rg23pgno);
  txtLine_[7]->setText(m.rg23entry);
}

// The duty, cess and H.E. cess taken are held for the line until addLine writes them with it.
void frmSaleEx::stackTaken(double qty, double duty, double cess, double heCess) {
  line_.txtprd[0]->setText(NumberText(qty));
  lineDuty_ = duty;
  lineCess_ = cess;
  lineHeCess_ = heCess;
  line_.txtprd[1]->setFocus();
}

void frmSaleEx::showLineStack(const LineRow& line) {
  const excise::LineStack s = excise::ReadLineStack(line.rowid);
  lineDuty_ = s.duty;
  lineCess_ = s.cess;
  // The QAV screen carries no H.E. cess on a line.
  lineHeCess_ = qav_ ? 0 : s.heCess;
  txtLine_[5]->setText(NumberText(s.cvd));
  txtLine_[6]->setText(s.rg23pgno);
  txtLine_[7]->setText(s.rg23entry);
  if (rules_.billDuty()) return;
  chooser_->choice().setKey(s.key);
  chooser_->load(line.prodid, line.packid);
  // The line's own earlier draw counts only on the entry it was saved on.
  const excise::StackBalance kept = s.keptKey == s.key ? s.kept : excise::StackBalance{};
  // The CVD box is refreshed from the entry's marks only when the chooser selects the line's
  // entry.
  if (chooser_->selectLine(kept, +1, {line.qty, s.duty, s.cess, lineHeCess_}))
    txtLine_[5]->setText(chooser_->choice().marks().cvd);
}

void frmSaleEx::clearLineStack() {
  lineDuty_ = lineCess_ = lineHeCess_ = 0;
  for (int i : {5, 6, 7}) txtLine_[i]->clear();
  chooser_->reset();
}

// --- Lines -------------------------------------------------------------------------------

void frmSaleEx::addLine() {
  if (!line_.validate()) return;
  // The row being edited, if any, is passed to the write so it is updated rather than added; the
  // returned rowid keys the line's stack data.
  const long long editedRowid = lineEdit_.editedRowid();
  const QString prodid = lookupTag(QStringLiteral("lblProd")), name = line_.lblProd->text();
  const QString packid = line_.dbcPack->BoundText();
  {
    // The line and its stack data are written in one transaction and committed together.
    SaveTransaction write(*gDb);
    const long long rowid = line_.write(ScreenTrnNo, editedRowid, LineProductName(name), line_.txtprd[4]->text());
    excise::LineStack s;
    s.key = chooser_->choice().key();
    s.duty = lineDuty_;
    s.cess = lineCess_;
    // The QAV screen always writes zero H.E. cess.
    s.heCess = qav_ ? 0 : lineHeCess_;
    s.cvd = Num(txtLine_[5]);
    s.rg23pgno = txtLine_[6]->text();
    s.rg23entry = txtLine_[7]->text();
    excise::WriteLineStack(rowid, s);
    write.commit();
  }
  lineEdit_.clear();
  // The standard screen ends here with an empty line; the QAV screen refills the product and
  // packing for the next line.
  if (!qav_) return;
  // The QAV screen keeps the product and packing of the last line chosen.
  setLookupLabel(QStringLiteral("lblProd"), prodid, name);
  if (gPackOn) {
    line_.showPackings(prodid);
    line_.dbcPack->setBoundText(packid);
  }
}

void frmSaleEx::removeLine() {
  // Removing works only while a line picked from the grid is being edited.
  if (!lineEdit_.editing()) return;
  lineEdit_.remove();
}

// --- Totals ------------------------------------------------------------------------------

void frmSaleEx::ItemTotal() {
  // The net sales and the excise are summed over every scratch line of this screen's transaction
  // number.
  const excise::ExciseLineSums sums = excise::SumExciseLines(ScreenTrnNo);
  totals_.netSales = AsShown(sums.net);
  lblGtot_[0]->setText(Figure(totals_.netSales));
  // The excise figures take the duty % from box 9 and the cess % from box 8.
  const excise::ExciseFigures f = rules_.excise(sums, Num(txtLine_[9]), Num(txtLine_[8]));
  excise_ = f.excise;
  wholeCess_ = f.wholeCess;
  // When the duty is on the bill, its duty, cess and H.E. cess values are shown in boxes 10 to 12,
  // which save reads back.
  if (rules_.billDuty()) {
    txtLine_[10]->setText(Fmt2(f.bill.duty));
    txtLine_[11]->setText(Fmt2(f.bill.cess));
    txtLine_[12]->setText(Fmt2(f.bill.heCess));
  }
  lblGtot_[1]->setText(Figure(excise_));
}

void frmSaleEx::computeTotals() {
  // The charges are re-summed here, and the tax rate comes from the bound sales account.
  chargeSums_ = charges_.sums();
  totals_ = rules_.totals(totals_.netSales, excise_, chargeSums_, AccountTaxRate(dbcSales_->BoundText()),
                          chkRound_->isChecked());
  showTotals(true);
}

void frmSaleEx::retaxTyped() {
  // The typed tax is kept as given, and showTotals(false) leaves its box untouched while the other
  // figures follow it.
  totals_ = rules_.withTax(totals_.netSales, excise_, chargeSums_, Num(txtSale_[3]), chkRound_->isChecked());
  showTotals(false);
}

// Every figure of the sale's totals, the tax box's too, is "#0.00" followed by a blank.
void frmSaleEx::showTotals(bool showTax) {
  ShowTotalFigures(lblGtot_, totals_);
  // showTax is false only when the tax box's own text drives the totals.
  if (showTax) txtSale_[3]->setText(Figure(totals_.tax));
  lblGtot_[1]->setText(Figure(excise_));
}

// --- Save --------------------------------------------------------------------------------

void frmSaleEx::save(bool print) {
  // The screen stays dirty if validation refuses the voucher or the save returns 0, and nothing is
  // cleared in either case.
  Dirty = true;
  excise::ExciseSale s;
  s.doc = NewDocument(excise::ExciseSaleKind(), *this);
  fillHeader(s.doc);
  s.doc.branch = dbBranch_->BoundText();
  s.doc.invType = cmbInvType_->currentIndex();
  s.doc.totals = totals_;
  s.prepdt = dtPicker1_[1]->dateTime();
  s.remdt = dtPicker1_[2]->dateTime();
  s.heCess = rules_.heCess();
  s.billDuty = rules_.billDuty();
  // The bill's percentages and values are saved only when the duty is on the bill.
  if (s.billDuty) {
    s.bedPer = Num(txtLine_[9]);
    s.cessPer = Num(txtLine_[8]);
    s.bedVal = Num(txtLine_[10]);
    s.cessVal = Num(txtLine_[11]);
    s.heVal = Num(txtLine_[12]);
  }
  if (refused(ValidateInvoice(s.doc), QStringLiteral("txtSale(0)"))) return;
  const long long vno = excise::SaveExciseSale(s);
  if (vno == 0) return;
  SavedVno = vno;
  SavedTrnNo = ScreenTrnNo;
  // The print job is captured before the reset below, which starts new scratch rows and zeroes
  // wholeCess_.
  const ExciseSalePrintJob job{vno, ScreenTrnNo, excise::AccountFormType(s.doc.salesAccount), wholeCess_, qav_};
  Dirty = false;
  ClearCtls(this);
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  cmbInvType_->setCurrentIndex(0);
  NewTempRows();
  FillVoucherCombos();
  // Printing runs after the screen is reset, under a wait cursor, from the captured job.
  if (print) {
    WaitCursor wait;
    PrintExciseSale(job);
  }
  clearTotals();
  excise_ = wholeCess_ = 0;
  cmdCust_->setFocus();
}

// Each variant is registered under the same name as its object name.
void registerExciseSaleScreens() {
  Screens().add(QStringLiteral("frmSaleEx"), [](const QVariantMap&) -> QWidget* { return new frmSaleEx; });
  Screens().add(QStringLiteral("frmSaleExQav"), [](const QVariantMap&) -> QWidget* { return new frmSaleExQav; });
}
