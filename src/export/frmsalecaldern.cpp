// The CALDERN sales voucher screen; see frmsalecaldern.h.
#include "export/frmsalecaldern.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "export/caldernprint.h"
#include "export/challanframe.h"
#include "invoicing/core/invoicereopen.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/masterkeys.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "voucherkit/chargeentry.h"
#include "voucherkit/lineentry.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
// Shown while this screen is active; closed() replaces them with blanks.
const QString kKeyHints =
    QStringLiteral(" F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit ");

// An information box with only an OK button, used for the refusals on this screen.
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }
}  // namespace

// Builds every control first, then takes the mode from gMode (blank means insert, "I") and the
// voucher from gSelVno. The lists are filled before StartVoucher so a loaded invoice's keys can be
// shown in them, and Dirty starts true only in modify or delete mode.
frmSaleCaldern::frmSaleCaldern(QWidget* parent) : BillScreen(QStringLiteral("SALE"), parent) {
  setObjectName(QStringLiteral("frmSaleCaldern"));
  setWindowTitle(QStringLiteral("Sales Voucher"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildScreen();
  ShowBack(true);
  EntryMode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  OpenVno = gSelVno;
  FillVoucherCombos();
  applyCompanyOptions();
  Dirty = EntryMode == QLatin1String("M") || EntryMode == QLatin1String("D");
  if (EntryMode == QLatin1String("I")) cmbInvType_->setCurrentIndex(0);
  StartVoucher();
  SetKeyHints(this, kKeyHints);
  OnScreenReactivated(this, [this] { Activated(); });
  deleteWhenShown([this] { deleteVoucher(); });
}

frmSaleCaldern::~frmSaleCaldern() = default;

// The :: qualifier reaches the global function of the same name; without it the member would call
// itself.
double frmSaleCaldern::GetPartyBalance(const QString& accid) { return ::GetPartyBalance(accid); }

// --- Layout ------------------------------------------------------------------------------

void frmSaleCaldern::buildScreen() {
  QVBoxLayout* layout = startLayout(860, 600);
  layout->addWidget(buildHeader());
  QWidget* details = buildDetails();
  // The challan frame works on the screen's scratch transaction number; after it imports lines,
  // the line grid is reread and both totals recomputed so the imported goods count at once.
  challans_ = new ChallanFrame(this, {QStringLiteral("Challan No."), QStringLiteral("Date"), QStringLiteral("VNO")});
  challans_->trnno = [this] { return ScreenTrnNo; };
  challans_->imported = [this] {
    lineEdit_.load();
    itemTotal();
    computeTotals();
  };
  QWidget* lineEntry = buildLineEntry(QStringLiteral("Label11"));
  buildLineCombo();
  dbgrdsale_ = MakeLineGrid(this, {QStringLiteral("Narr")});
  QWidget* charges = buildCharges();
  QWidget* totals = buildTypedTaxTotals({{0, "Net Sales"}, {2, "Charges Before Tax"}, {3, "Taxable"}, {4, "VAT/TAX"},
                                         {5, "Charges After Tax"}, {6, "Bill Amount"}, {7, "Rounded Amt."}});
  layoutBody(layout, lineEntry, {details, challans_}, dbgrdsale_, charges, totals);
  lineEdit_.setGrid(dbgrdsale_);
  // Reads the scratch lines of ScreenTrnNo, shows each with its narration as the last column, and
  // returns them so lineEdit_ can match grid rows to lines.
  lineEdit_.loader = [this] {
    std::vector<CaldernLine> lines = ReadCaldernLines(ScreenTrnNo);
    std::vector<QStringList> cells;
    for (const CaldernLine& l : lines) cells.push_back(LineCells(l) << l.narr);
    ShowLineCells(dbgrdsale_, cells);
    return lines;
  };
  lineEdit_.showExtras = [this](const CaldernLine& l) { showLineExtras(l); };
  lineEdit_.clearExtras = [this] { dbcProd_->setBoundText({}); };
  // Every cleared line recomputes the line total and the bill totals.
  lineEdit_.afterClear = [this] {
    itemTotal();
    computeTotals();
  };
  pickLinesWith([this] { lineEdit_.picked(); });
  watchKeys();
  // The lists open as the keyboard enters them; Esc in the product list goes on to the other
  // charges, and Esc there to the tax, instead of leaving the screen.
  for (QComboBox* list : std::initializer_list<QComboBox*>{dbcCust_, dbcSales_, dbcSalesman_, dbcProd_, line_.dbcPack,
                                                           dbcoSale_, charges_.account, charges_.addLess,
                                                           charges_.beforeAfter, line_.cmbRate})
    DropDownOnEntry(list);
  // Needed for the Esc handling in eventFilter.
  dbcProd_->installEventFilter(this);
  escapeChargesToTax();

  const auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  // The product list stands where the lookup button would: the line is keyed from it.
  ChainVoucherKeys({dbcCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, cmbInvType_, dbBranch_, chkRound_,
                    dbcProd_, line_.dbcPack, line_.txtReel, line_.txtprd[0], line_.txtprd[1], line_.txtprd[2],
                    line_.cmbRate, line_.txtprd[4], line_.txtprd[6], line_.add, line_.remove},
                   nullptr, dbgrdsale_, {}, charges_,
                   {txtSale_[3], named("CmdSale"), named("cmdChallan"), named("Command1"), line_.profile,
                    charges_.grid});
}

QWidget* frmSaleCaldern::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  makeHeaderControls(box, QStringLiteral("Customer..."));
  // The customer is picked from the list; the lookup's button and label stay hidden and
  // keep the chosen key for what every bill reads from them.
  dbcCust_ = new DataCombo(box);
  dbcCust_->setObjectName(QStringLiteral("dbcsales(3)"));
  ShowEntriesWhole(dbcCust_, 240);  // as wide as the longest customer's name
  cmdCust_->setVisible(false);
  cmdCust_->setFocusProxy(dbcCust_);
  lblAcc_->setVisible(false);
  cmbInvType_ = makeInvoiceTypeCombo(box);
  auto* cmdSale = Button(QStringLiteral("Sale &Details"), box, QStringLiteral("CmdSale"));
  auto* cmdChallan = Button(QStringLiteral("&Challan"), box, QStringLiteral("cmdChallan"));
  auto* cmdProfile = Button(QStringLiteral("Customer Profile"), box, QStringLiteral("Command1"));

  g->addWidget(Caption(QStringLiteral("Customer"), box, QStringLiteral("lblCustomer")), 0, 0);
  g->addWidget(dbcCust_, 0, 1, 1, 2);
  g->addWidget(cmdCust_, 1, 0);
  g->addWidget(lblAcc_, 1, 1);
  g->addWidget(lblAddr_, 1, 1, 2, 2);
  g->addWidget(cmdProfile, 3, 0);
  g->addWidget(Caption(QStringLiteral("Invoice #"), box, QStringLiteral("lblInvoice")), 0, 3);
  g->addWidget(txtSale_[0], 0, 4);
  g->addWidget(dbcoSale_, 0, 5);
  g->addWidget(Caption(QStringLiteral("Invoice Date"), box, QStringLiteral("lblInvoicedate")), 1, 3);
  g->addWidget(dtPicker_[0], 1, 4);
  g->addWidget(Caption(QStringLiteral("Sales A/c"), box, QStringLiteral("Label1")), 2, 3);
  g->addWidget(dbcSales_, 2, 4, 1, 2);
  g->addWidget(Caption(QStringLiteral("Invoice Type"), box, QStringLiteral("lblInvType")), 0, 6);
  g->addWidget(cmbInvType_, 0, 7);
  g->addWidget(chkRound_, 1, 7);
  g->addWidget(branchBox_, 3, 1, 1, 2);
  g->addWidget(cmdSale, 3, 3);
  g->addWidget(cmdChallan, 3, 4);

  // While filling_ is set, changes from refills and loads are ignored. Otherwise the hidden lblAcc
  // takes the key and name, or an empty name when the choice is cleared, and PartyPicked reads the
  // address and credit limit.
  connect(dbcCust_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    if (filling_) return;
    setLookupLabel(QStringLiteral("lblAcc"), key, key.isEmpty() ? QString() : dbcCust_->currentText());
    PartyPicked();
  });
  connect(cmdProfile, &QPushButton::clicked, this, [this] { ShowPartyProfile(*this); });
  ConnectSeriesChoice(this, dbcoSale_, txtSale_[0], SeriesId);
  // Choosing a sales account recomputes only once there are net sales to post.
  connect(dbcSales_, QOverload<int>::of(&QComboBox::activated), this, [this] {
    if (totals_.netSales > 0) computeTotals();
  });
  // The rounding choice retaxes with the current tax, but only once the bill amount label exists.
  connect(chkRound_, &QCheckBox::toggled, this, [this] {
    if (lblGtot_[6]) retax(totals_.tax);
  });
  // The sale details frame stays hidden until asked for; its own Back hides it again.
  connect(cmdSale, &QPushButton::clicked, this, [this] {
    frame3_->setVisible(true);
    txtSale_[1]->setFocus();
  });
  connect(cmdChallan, &QPushButton::clicked, this, [this] {
    // The challan list is filtered by the customer key, so nothing is listed without a customer.
    if (dbcCust_->currentText().trimmed().isEmpty()) return Info(QStringLiteral("Please Select Party First"));
    FillList();
  });
  return box;
}

QWidget* frmSaleCaldern::buildDetails() {
  QPushButton* cmdBack = buildSaleDetails();
  connect(cmdBack, &QPushButton::clicked, this, [this] { frame3_->setVisible(false); });
  return frame3_;
}

void frmSaleCaldern::buildLineCombo() {
  // The product list takes the place of the lookup button and its label.
  QWidget* box = line_.cmdProd->parentWidget();
  dbcProd_ = new DataCombo(box);
  dbcProd_->setObjectName(QStringLiteral("dbcsales(5)"));
  ShowEntriesWhole(dbcProd_, 220);  // as wide as the longest product's name
  line_.cmdProd->setVisible(false);
  line_.cmdProd->setFocusProxy(dbcProd_);
  line_.lblProd->setVisible(false);
  line_.layout->addWidget(dbcProd_, 1, 0, 1, 2);
  label13_ = Caption(QStringLiteral("Narration"), box, QStringLiteral("Label13"));
  // The narration box is created hidden; showNarration alone decides when it appears.
  line_.txtprd[6] = Box(box, QStringLiteral("txtprd(6)"), 100);
  line_.layout->addWidget(label13_, 2, 5);
  line_.layout->addWidget(line_.txtprd[6], 2, 6, 1, 4);
  label13_->setVisible(false);
  line_.txtprd[6]->setVisible(false);

  // As with the customer, loads are ignored. An empty key only clears the label, so clearing a
  // line does not call ProductPicked and fill in a rate.
  connect(dbcProd_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    if (filling_) return;
    setLookupLabel(QStringLiteral("lblProd"), key, key.isEmpty() ? QString() : dbcProd_->currentText());
    if (!key.isEmpty()) ProductPicked();
  });
  // Every change in the product's text decides again whether narration is asked for.
  connect(dbcProd_, &QComboBox::currentTextChanged, this, [this] { showNarration(); });
}


// --- Starting, loading and deleting --------------------------------------------------------

void frmSaleCaldern::StartVoucher() {
  // A new voucher starts with empty scratch rows; any other mode copies the stored invoice into
  // them.
  NewTempRows();
  if (EntryMode != QLatin1String("I")) LoadInvoice();
}

void frmSaleCaldern::NewTempRows() {
  // Fresh scratch rows for lines and other charges, then the empty line grid is shown and both
  // side frames hidden.
  startScratchRows({QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
  lineEdit_.load();
  challans_->setVisible(false);
  frame3_->setVisible(false);
}

void frmSaleCaldern::FillVoucherCombos() {
  // Restores the earlier value rather than clearing it, so a refill during a guarded load does not
  // end that guard early.
  const bool wasFilling = filling_;
  filling_ = true;  // the lists read again keep what they show
  // The customer list and the sales account list each read the accounts of one account group,
  // sorted by name.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcCust_,
            QStringLiteral(" where grpid='BA025'"), QStringLiteral(" order by acname"));
  FillCombo(QStringLiteral("Products"), QStringLiteral("prodid"), QStringLiteral("ProdName"), *dbcProd_, {},
            QStringLiteral(" order by ProdName"));
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcSales_,
            QStringLiteral(" where grpid='TI01'  "), QStringLiteral(" order by acname"));
  charges_.fillAccounts();
  FillSalesmanAndBranch(*dbcSalesman_, *dbBranch_);
  filling_ = wasFilling;
  if (EntryMode != QLatin1String("I")) return;  // a loaded voucher keeps its own number
  ProposeSeries(VoucherType, txtSale_[0], dbcoSale_, SeriesId);
}

void frmSaleCaldern::LoadInvoice() {
  // An invoice that is not found leaves the screen as a new voucher. The header is shown under the
  // filling_ guard, so setting the customer does not call PartyPicked; the address and credit
  // limit come from the stored header instead.
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  if (!h.found) return;
  filling_ = true;
  OpenBillNo = h.billNo;
  showHeader(h, h.branch, h.roundOff);
  dbcCust_->setBoundText(h.party);
  lblAddr_->setText(h.addressText());
  CreditLimit = h.creditLimit;
  cmbInvType_->setCurrentIndex(h.invType);
  filling_ = false;
  // Only after the header: the stored lines are copied into the scratch rows, shown with the
  // charges, and then totalled.
  CopyCaldernSaleToTemp(OpenVno, ScreenTrnNo);
  lineEdit_.load();
  charges_.load();
  itemTotal();
  computeTotals();
}

// Runs on the first activation and on every later reactivation, refreshing the lists so accounts
// and products added on other screens can be picked.
void frmSaleCaldern::Activated() {
  SetKeyHints(this, kKeyHints);
  FillVoucherCombos();
}

// Dirty is cleared and a new voucher started whether the answer is Yes or No, so answering No also
// leaves the opened voucher.
void frmSaleCaldern::deleteVoucher() {
  if (MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
    DeleteInvoice(OpenVno);
  Dirty = false;
  startNewVoucher();
}

// Sets both gMode and EntryMode back to insert and forgets the voucher number before new scratch
// rows are made.
void frmSaleCaldern::startNewVoucher() {
  ClearCtls(this);
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  clearTotals();
  FillVoucherCombos();
  dbcCust_->setFocus();
}

bool frmSaleCaldern::eventFilter(QObject* watched, QEvent* event) {
  // Esc in the product list moves on to the charge account and is consumed, so it does not close
  // the screen; every other event goes to the bill screen.
  if (watched == dbcProd_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    charges_.account->setFocus();
    return true;
  }
  return BillScreen::eventFilter(watched, event);
}

bool frmSaleCaldern::event(QEvent* event) {
  // Only the first activation with a database open calls Activated here; later ones come through
  // OnScreenReactivated.
  if (event->type() == QEvent::WindowActivate && gDb && !activated_) {
    activated_ = true;
    Activated();
  }
  return QWidget::event(event);
}

void frmSaleCaldern::closed() { SetKeyHints(this, QStringLiteral("   ")); }

// --- Toolbar -----------------------------------------------------------------------------

void frmSaleCaldern::onToolbar(const QString& key) {
  // Clearing forgets the voucher number, refills the lists and shows the totals again.
  const auto clear = [this] {
    ClearCtls(this);
    OpenVno = 0;
    FillVoucherCombos();
    showTotals(true);
  };
  RunVoucherToolbar(*this, key, Dirty, EntryMode, VoucherType, dbcCust_,
                    {clear, {}, [this](bool print) { save(print); }});
}

// --- Customer and product ------------------------------------------------------------------

void frmSaleCaldern::HLP() {
  // The lookup wrote the key into lblAcc; the list is set under the guard so its signal does not
  // run PartyPicked, which is then called once.
  const QString key = lookupTag(QStringLiteral("lblAcc"));
  filling_ = true;
  dbcCust_->setBoundText(key);
  filling_ = false;
  PartyPicked();
}

void frmSaleCaldern::PartyPicked() {
  const QString key = lookupTag(QStringLiteral("lblAcc"));
  const CustomerCard card = ReadCustomerCard(key);
  lblAddr_->setText(card.address);
  CreditLimit = card.creditLimit;
  // Only a chosen customer marks the voucher as changed.
  if (!key.isEmpty()) Dirty = true;
}

void frmSaleCaldern::PRDHLP() {
  filling_ = true;
  dbcProd_->setBoundText(lookupTag(QStringLiteral("lblProd")));
  filling_ = false;
  ProductPicked();
}

void frmSaleCaldern::ProductPicked() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  // With several units the reel weight comes from the product. With packings on, the packing list
  // is shown and no rate is filled in.
  if (gMultiUnit) ReelWeight = ProdWeight(prodid);
  if (gPackOn) return line_.showPackings(prodid);
  // The sale price of the product: this screen does not use the party's own rates.
  line_.txtprd[1]->setText(RateText(DefaultRate(QStringLiteral("Sale"), prodid, {}, {})));
}

void frmSaleCaldern::showNarration() {
  const bool misc = TakesNarration(dbcProd_->currentText());
  // Returns when both already match, so typing in the same product does not pull the focus away
  // again.
  if (label13_->isVisibleTo(this) == misc && line_.txtprd[6]->isVisibleTo(this) == misc) return;
  label13_->setVisible(misc);
  line_.txtprd[6]->setVisible(misc);
  if (misc) line_.txtprd[6]->setFocus();
}

// --- Lines -------------------------------------------------------------------------------

bool frmSaleCaldern::ValidateLine() {
  if (!line_.validate()) return false;
  // With gInvStk set, stock is not checked. In modify mode OpenVno is passed so the voucher's own
  // lines count as stock: e.g. 10 in stock and 12 keyed gives 10 < 12, and the line is refused
  // with "Stock is only" and the stock.
  if (gInvStk) return true;
  // The stock of the saved vouchers; a voucher being modified gives its own lines back.
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  const double stock = StockForLine(prodid, EntryMode == QLatin1String("M") ? OpenVno : 0);
  if (stock < Val(line_.txtprd[0]->text())) {
    Info(QStringLiteral(" Stock is only ") + NumberText(stock));
    return false;
  }
  return true;
}

void frmSaleCaldern::addLine() {
  if (!ValidateLine()) return;
  CaldernLine l;
  const QString product = dbcProd_->currentText();
  // The typed fields fill the common line part, with the product name taken from the list text and
  // the txtprd[4] text trimmed and given one trailing space.
  static_cast<LineRow&>(l) =
      line_.typed(LineProductName(product), line_.txtprd[4]->text().trimmed() + QLatin1Char(' '));
  l.narr = LineNarration(product, line_.txtprd[6]->text());
  // Written at the row being edited; clearing afterwards recomputes the totals through afterClear.
  WriteCaldernLine(ScreenTrnNo, lineEdit_.editedRowid(), l);
  lineEdit_.clear();
}

void frmSaleCaldern::removeLine() { lineEdit_.remove(); }

// Shows a picked line's product and narration; the common fields are filled by lineEdit_.
void frmSaleCaldern::showLineExtras(const CaldernLine& l) {
  dbcProd_->setBoundText(l.prodid);
  line_.txtprd[6]->setText(l.narr);
}

// --- Delivery challans ---------------------------------------------------------------------

void frmSaleCaldern::FillList() { challans_->fill(lookupTag(QStringLiteral("lblAcc"))); }

// --- Save and print ----------------------------------------------------------------------

InvoiceDocument frmSaleCaldern::document() const {
  // The common header fields plus this screen's credit limit, branch key, invoice type index and
  // totals.
  InvoiceDocument doc = NewDocument(CaldernSaleKind(), *this);
  fillHeader(doc);
  doc.creditLimit = CreditLimit;
  doc.branch = dbBranch_->BoundText();
  doc.invType = cmbInvType_->currentIndex();
  doc.totals = totals_;
  return doc;
}

void frmSaleCaldern::save(bool print) {
  // Dirty is set before validation, so a refused save leaves the voucher marked as changed, and
  // cleared before the save is attempted.
  Dirty = true;
  const InvoiceDocument doc = document();
  if (refused(ValidateInvoice(doc), QStringLiteral("txtSale(0)"))) return;
  Dirty = false;
  const long long vno = SaveCaldernSale(doc);
  if (vno == 0) return;  // rolled back: everything stays as it was for another try
  SavedVno = vno;
  afterSave();
  // Printing comes after the screen is cleared and uses the saved number, not the screen's
  // contents.
  if (print) PrintCaldernInvoice(vno);
}

void frmSaleCaldern::afterSave() {
  startNewVoucher();
  cmbInvType_->setCurrentIndex(-1);  // the next voucher has no invoice type until one is chosen
}

void registerCaldernSaleScreens() {
  // The member map is ignored; the screen takes its mode and voucher from gMode and gSelVno.
  Screens().add(QStringLiteral("frmSaleCaldern"), [](const QVariantMap&) -> QWidget* { return new frmSaleCaldern; });
}
