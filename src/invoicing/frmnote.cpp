// The credit and debit note screen; see frmnote.h.
#include "invoicing/frmnote.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/core/notekind.h"
#include "invoicing/noteprint.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
#include "ui/masterkeys.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "voucherkit/chargeentry.h"
#include "voucherkit/lineentry.h"
#include "voucherkit/settlementlist.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
// Shown on the key line when the screen starts and again each time it becomes the active window.
const QString kKeyHints =
    QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit");
}  // namespace

// Builds through the deferred constructor and then calls start() itself, so a plain credit or
// debit note starts at once; a derived screen calls start() only after its own construction, so
// the virtual hooks called from start() reach its overrides.
frmCrNote::frmCrNote(const QString& kind, QWidget* parent) : frmCrNote(kind, parent, Deferred{}) {
  setObjectName(QStringLiteral("frmCrNote"));
  start();
}

// GblVType is fixed here and read only by start(); with WA_DeleteOnClose, closing the screen
// destroys it.
frmCrNote::frmCrNote(const QString& kind, QWidget* parent, Deferred) : BillScreen({}, parent), GblVType(kind) {
  setAttribute(Qt::WA_DeleteOnClose);
}

// The order matters: the controls must exist before applyKind relabels them, the scratch rows
// before StartVoucher loads a stored note into them, and the combos are filled twice because
// ClearCtls empties what the first fill proposed.
void frmCrNote::start() {
  buildScreen();
  // VoucherType and SeriesType stay as set here for the screen's life; every IsCreditNote test
  // below reads VoucherType.
  VoucherType = NoteKind(GblVType).vtype;
  SeriesType = NoteKind(GblVType).series();
  applyKind();
  ShowBack(true);
  // An empty global mode means a new note; only in modes other than "I" is the globally selected
  // voucher opened.
  EntryMode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  OpenVno = EntryMode == QLatin1String("I") ? 0 : gSelVno;
  ScreenTrnNo = 0;
  ReelWeight = 0;
  lineEdit_.reset();
  FillVoucherCombos();
  ClearCtls(this);
  applyCompanyOptions();
  // A note opened to modify or delete counts as changed from the start; a new one only once
  // something is entered.
  Dirty = EntryMode == QLatin1String("M") || EntryMode == QLatin1String("D");
  StartVoucher();
  FillVoucherCombos();  // the number proposed again after the boxes were cleared
  SetKeyHints(this, kKeyHints);
  // DeleteNote asks before deleting and sets the mode back to "I" itself, whatever the answer.
  deleteWhenShown([this] { DeleteNote(); });
}

frmCrNote::~frmCrNote() = default;

// --- Layout ------------------------------------------------------------------------------

void frmCrNote::buildScreen() {
  QVBoxLayout* layout = startLayout(820, 620);
  layout->addWidget(buildHeader());
  // The note's details and its bills open over the line entry, leaving the screen's size.
  buildDetails();
  buildAdjustPanel();
  QWidget* lineEntry = buildLineEntry(QStringLiteral("Label10"));
  // The grid must exist before layoutBody places it and before setGrid hands it to the line
  // editor.
  dbgrdsale_ = MakeLineGrid(this);
  QWidget* charges = buildCharges();
  // The details and adjustment panels go in by their members frame3_ and frame2_, which
  // buildDetails and buildAdjustPanel set above.
  layoutBody(layout, lineEntry, {frame3_, frame2_}, dbgrdsale_, charges, buildTotals());
  // Hook for a derived screen's panels; it reaches the override because start() runs after
  // construction.
  extendBody(lineEntry);
  lineEdit_.setGrid(dbgrdsale_);
  lineEdit_.focusOnPick = true;
  // After a line is added or removed the note's amount changes, so the totals are redone and the
  // bills are allotted again from that new amount.
  lineEdit_.afterClear = [this] {
    itemTotal();
    computeTotals();
    ResetAdjustments();
  };
  pickLinesWith([this] { lineEdit_.picked(); });

  watchKeys();

  // The lists drop down as the keyboard enters them, and boxes select what they hold.
  for (QComboBox* combo : {static_cast<QComboBox*>(dbcSales_), static_cast<QComboBox*>(dbcoSale_),
                           static_cast<QComboBox*>(line_.dbcPack), static_cast<QComboBox*>(charges_.account),
                           line_.cmbRate, charges_.addLess, charges_.beforeAfter})
    DropDownOnEntry(combo);
  // Every txtSale_ box plus the first five line boxes, txtprd[0] to txtprd[4].
  std::vector<QLineEdit*> boxes(std::begin(txtSale_), std::end(txtSale_));
  boxes.insert(boxes.end(), line_.txtprd, line_.txtprd + 5);
  SelectAllOnEntry(this, boxes);

  // Enter walks the note as it is keyed: the party, number, date and account, the line, the
  // charges and the tax; Tab reaches the line grid after the line's buttons; the details, the
  // bills to adjust and the profiles follow for Tab.
  const auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  ChainVoucherKeys({cmdCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, dbBranch_, chkRound_}, &line_,
                   dbgrdsale_, {}, charges_,
                   {txtSale_[3], named("CmdSale"), cmdAdjust_, named("Command1"), line_.profile, charges_.grid});
}

// Row 0 holds the party, number and series; row 1 the profile, the address (spanning rows 1 and 2)
// and date; row 2 the account; row 3 the buttons, branch and round-off check.
QWidget* frmCrNote::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  makeHeaderControls(box, QStringLiteral("..."));
  // These captions suit a credit note; applyKind relabels them for a debit note.
  lblCustomer_ = Caption(QStringLiteral("Customer"), box, QStringLiteral("lblCustomer"));
  auto* cmdSale = Button(QStringLiteral("&Sale Details"), box, QStringLiteral("CmdSale"));
  cmdAdjust_ = Button(QStringLiteral("Adjust"), box, QStringLiteral("cmdAdjust"));
  auto* cmdProfile = Button(QStringLiteral("..."), box, QStringLiteral("Command1"));
  label12_ = Caption(QStringLiteral("Customer Profile"), box, QStringLiteral("Label12"));
  lblInvoice_ = Caption(QStringLiteral("Cr. Note #"), box, QStringLiteral("lblInvoice"));
  label1_ = Caption(QStringLiteral("Sales A/c"), box, QStringLiteral("Label1"));

  g->addWidget(lblCustomer_, 0, 0);
  g->addWidget(cmdCust_, 0, 1);
  g->addWidget(lblAcc_, 0, 2, 1, 2);
  g->addWidget(lblInvoice_, 0, 4);
  g->addWidget(txtSale_[0], 0, 5);
  g->addWidget(dbcoSale_, 0, 6);
  g->addWidget(lblAddr_, 1, 2, 2, 2);
  g->addWidget(label12_, 1, 0);
  g->addWidget(cmdProfile, 1, 1);
  g->addWidget(Caption(QStringLiteral("Date"), box, QStringLiteral("lblInvoicedate")), 1, 4);
  g->addWidget(dtPicker_[0], 1, 5);
  g->addWidget(label1_, 2, 4);
  g->addWidget(dbcSales_, 2, 5, 1, 2);
  g->addWidget(cmdSale, 3, 0, 1, 2);
  g->addWidget(branchBox_, 3, 2, 1, 2);
  g->addWidget(cmdAdjust_, 3, 4);
  g->addWidget(chkRound_, 3, 5);
  extendHeader(box, g);

  // A credit note looks up customers, a debit note suppliers.
  connect(cmdCust_, &QPushButton::clicked, this, [this] {
    ShowAccountLookup(*this, IsCreditNote(VoucherType) ? QStringLiteral("CUST") : QStringLiteral("SUPP"), true);
  });
  connect(cmdProfile, &QPushButton::clicked, this, [this] { ShowPartyProfile(*this); });
  // Ties the series combo to the number box and SeriesId, so the chosen series decides the number.
  ConnectSeriesChoice(this, dbcoSale_, txtSale_[0], SeriesId);
  connect(dbcSales_, QOverload<int>::of(&QComboBox::activated), this, &frmCrNote::salesAccountChosen);
  // Skipped before the totals panel exists (lblGtot_[6] is null) and while filling_ is set, since
  // setting the check from code also fires toggled; otherwise the current tax is applied again so
  // rounding is redone, then the bills are allotted afresh.
  connect(chkRound_, &QCheckBox::toggled, this, [this] {
    if (!lblGtot_[6] || filling_) return;
    retax(totals_.tax);
    ResetAdjustments();
  });
  // Both panels open over the line entry and take focus, so the keyboard continues inside them.
  connect(cmdSale, &QPushButton::clicked, this, [this] {
    frame3_->setVisible(true);
    txtSale_[1]->setFocus();
  });
  connect(cmdAdjust_, &QPushButton::clicked, this, [this] {
    frame2_->setVisible(true);
    lstview_->setFocus();
  });
  return box;
}

QWidget* frmCrNote::buildDetails() {
  frame3_ = new QGroupBox(QStringLiteral("Sale Details"), this);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  auto* g = new QGridLayout(frame3_);
  auto* cmdBack = MakeDetailControls(frame3_, txtSale_, dtPicker_, 4, dbcSalesman_);
  // Each row pairs a txtSale_ box with dtPicker_[r + 1]: "Order # and Date" is row 2, so
  // txtSale_[4] with dtPicker_[3]; txtSale_[3] is the tax box in the totals, not a detail.
  const std::pair<const char*, int> rows[] = {{"G.R # and Date", 1}, {"Challan #", 2}, {"Order # and Date", 4}};
  int r = 0;
  for (const auto& [text, box] : rows) {
    g->addWidget(Caption(QString::fromLatin1(text), frame3_), r, 0);
    g->addWidget(txtSale_[box], r, 1);
    g->addWidget(dtPicker_[r + 1], r, 2);
    ++r;
  }
  g->addWidget(Caption(QStringLiteral("Transport"), frame3_), 0, 3);
  g->addWidget(txtSale_[5], 0, 4);
  g->addWidget(Caption(QStringLiteral("Banker"), frame3_), 1, 3);
  g->addWidget(txtSale_[6], 1, 4);
  g->addWidget(Caption(QStringLiteral("Commission"), frame3_), 2, 3);
  g->addWidget(txtSale_[7], 2, 4);
  g->addWidget(Caption(QStringLiteral("Sales Man"), frame3_), 3, 0);
  g->addWidget(dbcSalesman_, 3, 1, 1, 2);
  g->addWidget(Caption(QStringLiteral("Due Date"), frame3_), 3, 3);
  g->addWidget(dtPicker_[4], 3, 4);
  g->addWidget(Caption(QStringLiteral("Description"), frame3_), 4, 0);
  g->addWidget(txtSale_[9], 4, 1, 1, 4);
  g->addWidget(cmdBack, 4, 5);
  ChainDetailsAsLaidOut(g);
  // Hidden until the Sale Details button opens it; BACK hides it again.
  frame3_->setVisible(false);
  connect(cmdBack, &QPushButton::clicked, this, [this] { frame3_->setVisible(false); });
  return frame3_;
}

QWidget* frmCrNote::buildAdjustPanel() {
  frame2_ = new QGroupBox(QStringLiteral("Sale Details"), this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  auto* v = new QVBoxLayout(frame2_);
  // The list shows and edits the allotment kept in adjust_; the six captions are its columns.
  lstview_ = new SettlementList(adjust_,
                                {QStringLiteral("Bill No."), QStringLiteral("Date"), QStringLiteral("Bill Amount"),
                                 QStringLiteral("Open"), QStringLiteral("Adjusted"), QStringLiteral("Voucher")},
                                frame2_, true);
  lstview_->setObjectName(QStringLiteral("lstview"));
  lstview_->showBillAmountsShort(true);
  // The note's amount is always there to allot: with nothing left the service says so.
  lstview_->setAllotting(true);
  auto* cmdBack2 = Button(QStringLiteral("BACK"), frame2_, QStringLiteral("cmdBack2"));
  v->addWidget(lstview_);
  v->addWidget(cmdBack2, 0, Qt::AlignRight);
  frame2_->setVisible(false);
  connect(cmdBack2, &QPushButton::clicked, this, [this] { frame2_->setVisible(false); });
  return frame2_;
}

QWidget* frmCrNote::buildTotals() {
  // The slot numbers are fixed, so lblGtot_[6] is the bill amount with or without the excise slot
  // 1; txtSale_[3] becomes the editable tax.
  QWidget* box = showsExcise()
                     ? BuildTotalsPanel(this,
                                        {{0, "Sale Amt."}, {1, "Excise"}, {2, "O.Chg.B.T"}, {3, "Taxable"}, {4, "Tax"},
                                         {5, "O.Chg.A.T"}, {6, "Bill Amt."}, {7, "Rounded Amt."}},
                                        lblGtot_, &txtSale_[3])
                     : BuildTotalsPanel(this,
                                        {{0, "Sale Amt."}, {2, "O.Chg.B.T"}, {3, "Taxable"}, {4, "Tax"},
                                         {5, "O.Chg.A.T"}, {6, "Bill Amt."}, {7, "Rounded Amt."}},
                                        lblGtot_, &txtSale_[3]);
  // textEdited fires only on typing, not on setText, so a tax filled in by code neither retaxes
  // nor clears the allotment.
  connect(txtSale_[3], &QLineEdit::textEdited, this, [this] {
    retax(Val(txtSale_[3]->text()));
    ResetAdjustments();
  });
  return box;
}

// A credit note keeps the captions buildHeader gave; a debit note gets the supplier and purchase
// wording.
void frmCrNote::applyKind() {
  if (IsCreditNote(VoucherType)) {
    setWindowTitle(QStringLiteral("Credit Note"));
    return;
  }
  setWindowTitle(QStringLiteral("Debit Note "));
  lblCustomer_->setText(QStringLiteral("Supplier"));
  lblInvoice_->setText(QStringLiteral("Dr. Note #"));
  label1_->setText(QStringLiteral("Purc. A/c"));
  label12_->setText(QStringLiteral("Supplier Profile"));
}

// --- Starting, reopening and deleting a note ------------------------------------------------

void frmCrNote::StartVoucher() {
  // Fresh scratch rows come first, so loading a stored note fills empty rows.
  NewTempRows();
  if (EntryMode != QLatin1String("I")) LoadInvoice();
}

void frmCrNote::NewTempRows() {
  // Restarts the product and other-charge scratch rows; loading the editor then shows an empty
  // line list.
  startScratchRows({QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
  lineEdit_.load();
}

void frmCrNote::FillVoucherCombos() {
  // A credit note offers the sales accounts of group TI01, a debit note the purchase accounts of
  // group TE02.
  const QString group = IsCreditNote(VoucherType) ? QStringLiteral(" where grpid = 'TI01'")
                                                  : QStringLiteral(" where grpid = 'TE02'");
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcSales_, group,
            QStringLiteral(" order by acname"));
  charges_.fillAccounts();
  FillSalesmanAndBranch(*dbcSalesman_, *dbBranch_);
  // Proposes the next number of SeriesType into the number box and series combo.
  ProposeSeries(SeriesType, txtSale_[0], dbcoSale_, SeriesId);
}

// Used for both New and Modify on the toolbar; the number is proposed again after the boxes are
// cleared.
void frmCrNote::ClearVoucher() {
  ClearCtls(this);
  FillVoucherCombos();
  OpenVno = 0;
  showTotals(true);
}

// Returns false, leaving the screen as cleared, when the voucher no longer exists; the totals must
// be computed before the allotment amount is set from them and the stored settlements are loaded
// onto the party's bills.
bool frmCrNote::LoadInvoice() {
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  if (!h.found) return false;
  OpenBillNo = h.billNo;
  showHeader(h, h.branch, h.roundOff);
  // A note shows the address lines apart.
  QString address = h.addr1 + QLatin1Char(' ') + h.addr2;
  if (!h.addr3.isEmpty()) address += QLatin1Char(' ') + h.addr3;
  lblAddr_->setText(address.trimmed());
  loadSavedRows();
  lineEdit_.load();
  charges_.load();
  itemTotal();
  computeTotals();
  adjust_.list(VoucherType, h.party, OpenVno);
  adjust_.setLeft(totals_.partyAmount());
  adjust_.load(OpenVno);
  showAdjustList();
  return true;
}

void frmCrNote::loadSavedRows() {
  // The copy into the scratch rows runs inside its own transaction and is committed before the
  // rows are read back.
  SaveTransaction copy(*gDb);
  CopyVoucherToTemp(OpenVno, ScreenTrnNo);
  copy.commit();
}

// Refilling on activation brings in accounts added on other screens and proposes the number again.
void frmCrNote::activate() {
  SetKeyHints(this, kKeyHints);
  FillVoucherCombos();
}

bool frmCrNote::event(QEvent* event) {
  // Activation is handled only while a database is open.
  if (event->type() == QEvent::WindowActivate && gDb) activate();
  return QWidget::event(event);
}

void frmCrNote::DeleteNote() {
  // Asked once: the screen is a new note from here on, whatever the answer.
  EntryMode = gMode = QStringLiteral("I");
  // Only an opened note can be deleted; with OpenVno 0 the screen is simply reset.
  if (OpenVno != 0 && MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) ==
                          MsgAnswer::Yes) {
    deleteStored();
  }
  resetScreen();
}

void frmCrNote::deleteStored() {
  // The note, its rows and its settlements go together or not at all; the bills it settled
  // are open again afterwards.
  DeleteBillVoucher(OpenVno, false);
}

// Leaves a fresh new note: cleared controls, mode "I" here and globally, empty scratch rows and
// totals, nothing to allot, a proposed number and focus on the party button.
void frmCrNote::resetScreen() {
  Dirty = false;
  ClearCtls(this);
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  clearTotals();
  adjust_.setLeft(0);
  FillVoucherCombos();
  cmdCust_->setFocus();
}

void frmCrNote::onToolbar(const QString& key) {
  // New and Modify both just clear the screen; the save action passes on whether to print.
  RunVoucherToolbar(*this, key, Dirty, EntryMode, VoucherType, cmdCust_,
                    {[this] { ClearVoucher(); }, [this] { ClearVoucher(); }, [this](bool print) { save(print); }});
}

// --- Party and products --------------------------------------------------------------------

void frmCrNote::HLP() {
  // The lookup leaves the chosen account's key as lblAcc's tag; an empty tag means nothing was
  // chosen.
  const QString key = lookupTag(QStringLiteral("lblAcc"));
  if (key.isEmpty()) return;
  PartyChanged(key);
  NextCtl(cmdCust_, this);
}

void frmCrNote::PartyChanged(const QString& key) {
  Dirty = true;
  // Lists the open bills of the new party, passing OpenVno along with it.
  adjust_.list(VoucherType, key, OpenVno);
  showAdjustList();
}

void frmCrNote::PRDHLP() {
  if (lookupTag(QStringLiteral("lblProd")).isEmpty()) return;
  ProductPicked();
  NextCtl(line_.cmdProd, this);
}

QString frmCrNote::rateKind() const {
  // A credit note proposes sale rates, a debit note purchase rates.
  return IsCreditNote(VoucherType) ? QStringLiteral("Sale") : QStringLiteral("Purc");
}

void frmCrNote::ProductPicked() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  // The reel weight is read only when multiple units are on.
  if (gMultiUnit) ReelWeight = ProdWeight(prodid);
  // With packings on, the packing list is shown instead of a proposed rate.
  if (gPackOn) return line_.showPackings(prodid);
  line_.txtprd[1]->setText(RateText(DefaultRate(rateKind(), prodid, {}, {})));
}

// --- Lines -------------------------------------------------------------------------------

void frmCrNote::addLine() {
  // Goods coming back or going back need no stock check, for debit notes neither.
  if (!line_.validate()) return;
  const long long editedRowid = lineEdit_.editedRowid();
  line_.write(ScreenTrnNo, editedRowid, line_.lblProd->text(),
              NoQuote(line_.txtprd[4]->text()));
  // Clearing runs afterClear, so the totals and the allotment follow the new line.
  lineEdit_.clear();
}

void frmCrNote::removeLine() { lineEdit_.remove(); }

// --- Totals ------------------------------------------------------------------------------

void frmCrNote::salesAccountChosen() {
  // Nothing is redone until an account is chosen and the lines have a positive net amount.
  if (dbcSales_->BoundText().isEmpty() || totals_.netSales <= 0) return;
  computeTotals();
  ResetAdjustments();
}

// --- Bill adjustment ---------------------------------------------------------------------

void frmCrNote::ResetAdjustments() {
  // Allots from scratch against the party amount, so any change to the amount discards allotments
  // made by hand.
  adjust_.reset(totals_.partyAmount());
  showAdjustList();
}

void frmCrNote::showAdjustList() { lstview_->refresh(); }

// --- Save and print ----------------------------------------------------------------------

InvoiceDocument frmCrNote::document() {
  InvoiceDocument doc = NewDocument(NoteKind(VoucherType), *this);
  fillHeader(doc);
  // With branches off, the global branch gBrid is stored instead of the branch combo's choice.
  doc.branch = gBranchOn ? dbBranch_->BoundText() : gBrid;
  doc.totals = totals_;
  return doc;
}

void frmCrNote::save(bool print) {
  Dirty = true;
  InvoiceDocument doc = document();
  // A refused validation leaves the screen untouched.
  if (refused(ValidateInvoice(doc))) return;
  // The description names the bills the note settles; it goes into the bill header and
  // every ledger line, and stays on the screen as the save left it.
  doc.particulars = adjust_.describe(doc.particulars);
  // SaveInvoice calls this with the new voucher number once the header is written, so the
  // settlements are stored under that number; the party is captured by value from the document.
  doc.afterHeader = [this, party = doc.party](long long vno) { adjust_.writeSettlements(vno, party); };
  const long long vno = store(doc);
  if (vno == 0) return;  // rolled back: everything stays as it was for another try
  SavedVno = vno;
  // The screen is reset before printing, so the print works from SavedVno rather than the screen.
  resetScreen();
  if (print) printStored(SavedVno);
}

long long frmCrNote::store(InvoiceDocument& doc) { return SaveInvoice(doc); }

void frmCrNote::printStored(long long vno) { PrintNote(vno, VoucherType); }

void registerNoteScreens() {
  Screens().add(QStringLiteral("frmCrNote"), [](const QVariantMap& members) -> QWidget* {
    // Without a GblVType member the screen opens as a credit note.
    return new frmCrNote(members.value(QStringLiteral("GblVType"), QStringLiteral("CREDIT")).toString());
  });
}
