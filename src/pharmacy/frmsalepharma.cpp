// The pharmacy sales voucher; see frmsalepharma.h.
#include "pharmacy/frmsalepharma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/dclass.h"  // SaveTransaction around the reload
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "invoicing/challanimportpanel.h"
#include "pharmacy/core/pharmanote.h"
#include "pharmacy/core/pinvhandoff.h"
#include "pharmacy/frmbatch.h"
#include "pharmacy/pharmanoteprint.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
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
// The status line of the sale ends with a blank, the debit note's with "Exit".
const QString kKeyHints =
    QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit ");
// The debit note's hint line is trimmed, so it ends on "Exit"; the sale's keeps the trailing blank
// that kKeyHints ends with.
QString KeyHintsOf(bool debitNote) { return debitNote ? kKeyHints.trimmed() : kKeyHints; }

// A message box with only an OK button, used for each refusal and notice on this screen.
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }

// A figure put back into a box: empty for 0.
QString BoxFigure(double value) { return value != 0 ? NumberText(value) : QString(); }
}  // namespace

// The order matters: the screen is built first, then the mode and voucher number are read from the
// globals, then the controls are cleared and the lists filled, and only then does StartVoucher
// load a stored voucher.
frmSalePHARMA::frmSalePHARMA(const PharmaIssueKind& kind, QWidget* parent)
    : BillScreen(kind.invoice.vtype, parent), kind_(kind) {
  setObjectName(debitNote() ? QStringLiteral("frmDrPHARMA") : QStringLiteral("frmSalePHARMA"));
  setWindowTitle(debitNote() ? QStringLiteral("Debit Note") : QStringLiteral("Sales Voucher"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildScreen();
  ShowBack(true);
  // An empty global mode means a new voucher ("I"); otherwise the screen opens in the mode it was
  // given, for the voucher number held in gSelVno.
  EntryMode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  OpenVno = gSelVno;
  // Emptied before the lists are filled, so that the number they propose stays: the note gets
  // its number on every opening, not only when the focus comes back from another screen.
  ClearCtls(this);
  FillVoucherCombos();
  applyCompanyOptions();
  // A voucher opened to modify ("M") or delete ("D") counts as changed from the start; a new one
  // starts unchanged.
  Dirty = EntryMode == QLatin1String("M") || EntryMode == QLatin1String("D");
  // Only a new voucher is set to the first invoice type here; in the other modes LoadInvoice takes
  // the type from the stored header.
  if (EntryMode == QLatin1String("I")) cmbInvType_->setCurrentIndex(0);
  // When the dravik trait is set, the description box takes at most 30 characters.
  if (Traits().dravik) txtSale_[4]->setMaxLength(30);
  StartVoucher();
  SetKeyHints(this, KeyHintsOf(debitNote()));
  // Each time the screen is reactivated, Activated puts its hints back and refills the lists.
  OnScreenReactivated(this, [this] { Activated(); });
  deleteWhenShown([this] { RunDeletion(); });
}

frmSalePHARMA::~frmSalePHARMA() = default;

// --- Layout ------------------------------------------------------------------------------

void frmSalePHARMA::buildScreen() {
  describeByBillNo_ = false;  // the sale and the note store only a description the user typed
  QVBoxLayout* layout = startLayout(1040, 680);
  layout->addWidget(buildHeader());
  QWidget* details = buildDetails();
  QWidget* lineEntry = buildLines();
  dbgrdsale_ = MakeLineGrid(this);
  // The charge entry asks this before it takes a charge, and true means refuse. The combo's index
  // is passed as an after-tax flag (any index but 0). When the line rule accepts that placement
  // the charge goes through; otherwise the user is told to choose After Tax.
  charges_.refuseBeforeTax = [this] {
    if (AcceptsCharge(kind_.lineRule, charges_.beforeAfter->currentIndex() != 0)) return false;
    Info(QStringLiteral("Charges before tax are not counted on this bill, Select After Tax"));
    return true;
  };
  QWidget* charges = buildCharges();
  layoutBody(layout, lineEntry, {details, importPanel_->frame()}, dbgrdsale_, charges, buildTotals());
  lineEdit_.setGrid(dbgrdsale_);
  lineEdit_.focusOnPick = true;
  // The line editor reloads through this: it reads the scratch lines kept under ScreenTrnNo, shows
  // them in the grid and returns them so that a picked grid row can be matched to its data.
  lineEdit_.loader = [this] {
    std::vector<PharmaLineRow> lines = ReadPharmaLines(ScreenTrnNo);
    std::vector<QStringList> cells;
    for (const PharmaLineRow& l : lines) cells.push_back(LineCells(l));
    ShowLineCells(dbgrdsale_, cells);
    return lines;
  };
  lineEdit_.showExtras = [this](const PharmaLineRow& l) { showLineExtras(l); };
  lineEdit_.clearExtras = [this] { clearLineExtras(); };
  // After the boxes are cleared (addLine does this once a line is written), the totals are rebuilt
  // from the scratch rows, so the footer follows the lines.
  lineEdit_.afterClear = [this] { computeTotals(); };
  pickLinesWith([this] { lineEdit_.picked(); });
  // Imported challan lines land in the scratch rows, so the grid and totals are reloaded from
  // there.
  importPanel_->onImported = [this] {
    lineEdit_.load();
    computeTotals();
  };
  watchKeys();
  selectBoxesOnEntry();
  escapeChargesToTax();

  // Enter walks the bill as it is keyed: the header, the line with its batch, the charges
  // and the VAT; Tab reaches the line grid after the line's buttons; the details, the
  // challans and the profiles follow for Tab, the charges' grid last.
  const auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  // The three groups are chained in order: the header controls, then the line boxes with the batch
  // controls, the charges and the tax; the last list is reached only by Tab. named() finds two of
  // its buttons by object name because they are created elsewhere.
  ChainVoucherKeys({cmdCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, dbBranch_, cmbInvType_, chkInclus_,
                    chkRound_},
                   &line_, dbgrdsale_, {cmdBatch_, txtExp_, txtBatchRate_, txtFree_, txtMrp_, txtSch_}, charges_,
                   {txtSale_[3], cmdSale_, named("cmdChallan"), named("Command1"), line_.profile, charges_.grid});
}

QWidget* frmSalePHARMA::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  // The party button reads "Supplier..." on the debit note and "Customer..." on the sale; this
  // matches the SUPP/CUST lookup opened from it below.
  makeHeaderControls(box, debitNote() ? QStringLiteral("Supplier...") : QStringLiteral("Customer..."));
  cmbInvType_ = makeInvoiceTypeCombo(box);
  chkInclus_ = new QCheckBox(QStringLiteral("Inclusive of VAT"), box);
  chkInclus_->setObjectName(QStringLiteral("chkInclus"));
  line_.txtprd[5] = Box(box, Indexed("txtprd", 5));  // the party's credit limit, never shown
  line_.txtprd[5]->setVisible(false);
  cmdSale_ = Button(QStringLiteral("Sale &Details"), box, QStringLiteral("CmdSale"));
  auto* cmdProfile = Button(QStringLiteral("Party Profile"), box, QStringLiteral("Command1"));
  // The panel gets ScreenTrnNo through a lambda, so it reads the scratch number current at import
  // time and not the one at construction.
  importPanel_ = new ChallanImportPanel(this, [this] { return ScreenTrnNo; });
  for (const char* check : {"ChkChallan", "ChkOrd"})
    importPanel_->findChild<QWidget*>(QLatin1String(check))->setVisible(false);  // the button imports

  g->addWidget(cmdCust_, 0, 0);
  g->addWidget(lblAcc_, 0, 1, 1, 2);
  g->addWidget(Caption(QStringLiteral("Invoice #"), box, QStringLiteral("lblInvoice")), 0, 3);
  g->addWidget(txtSale_[0], 0, 4);
  g->addWidget(dbcoSale_, 0, 5);
  g->addWidget(Caption(QStringLiteral("Invoice Type"), box, QStringLiteral("Label11")), 0, 6);
  g->addWidget(cmbInvType_, 0, 7);
  g->addWidget(cmdProfile, 1, 0);
  g->addWidget(lblAddr_, 1, 1, 2, 2);
  g->addWidget(Caption(QStringLiteral("Invoice Date"), box, QStringLiteral("lblInvoicedate")), 1, 3);
  g->addWidget(dtPicker_[0], 1, 4);
  g->addWidget(chkInclus_, 1, 6);
  g->addWidget(chkRound_, 1, 7);
  g->addWidget(cmdSale_, 2, 0);
  g->addWidget(Caption(debitNote() ? QStringLiteral("A/c") : QStringLiteral("Sales A/c"), box, Indexed("Label1", 0)),
               2, 3);
  // Only the sale offers VAT-inclusive rates; NewTempRows also keeps the box unchecked on the
  // debit note.
  chkInclus_->setVisible(!debitNote());
  g->addWidget(dbcSales_, 2, 4, 1, 2);
  g->addWidget(importPanel_, 2, 6);
  g->addWidget(branchBox_, 2, 7);

  connect(cmdCust_, &QPushButton::clicked, this, [this] {
    ShowAccountLookup(*this, debitNote() ? QStringLiteral("SUPP") : QStringLiteral("CUST"), true);
  });
  connect(cmdProfile, &QPushButton::clicked, this, [this] { ShowPartyProfile(*this); });
  ConnectSeriesChoice(this, dbcoSale_, txtSale_[0], SeriesId);
  // Choosing a sales account recalculates the bill amount with the tax figure already shown (typed
  // or computed), and only once an account is bound and there are net sales.
  connect(dbcSales_, QOverload<int>::of(&QComboBox::activated), this, [this] {
    if (!dbcSales_->BoundText().isEmpty() && totals_.netSales > 0) CalcBillAmount(totals_.tax);
  });
  // Round-off only changes the final amount, so the shown tax is reused. The check on lblGtot_[6]
  // skips this while the totals panel is not yet built, because buildTotals runs after
  // buildHeader.
  connect(chkRound_, &QCheckBox::toggled, this, [this] {
    if (lblGtot_[6]) CalcBillAmount(totals_.tax);
  });
  // Switching to inclusive rates changes the line figures themselves, so the totals are rebuilt
  // from the lines rather than recalculated from the shown tax.
  connect(chkInclus_, &QCheckBox::toggled, this, [this] {
    if (lblGtot_[6]) computeTotals();
  });
  // The sale details frame is shown over the screen, with the focus on its first box.
  connect(cmdSale_, &QPushButton::clicked, this, [this] {
    frame3_->setVisible(true);
    frame3_->raise();
    txtSale_[1]->setFocus();
  });
  return box;
}

QWidget* frmSalePHARMA::buildDetails() {
  QPushButton* cmdBack = buildSaleDetails();
  frame3_->setAutoFillBackground(true);
  // Going back hides the details frame and returns the focus to the product button so entry can go
  // on.
  connect(cmdBack, &QPushButton::clicked, this, [this] {
    frame3_->setVisible(false);
    line_.cmdProd->setFocus();
  });
  return frame3_;
}

QWidget* frmSalePHARMA::buildLines() {
  QGroupBox* box = buildLineEntry(QStringLiteral("Label12"));
  QGridLayout* g = line_.layout;
  cmdBatch_ = Button(QStringLiteral("Batch#..."), box, QStringLiteral("cmdBatch"));
  lblBatch_ = Caption({}, box, QStringLiteral("lblBatch"));
  lblBatch_->setMinimumWidth(120);
  lblBatch_->setFrameShape(QFrame::StyledPanel);
  // The extra boxes carry the object names txtprd(6), (7), (10), (11) and (14), alongside the
  // shared line boxes txtprd(0..5).
  txtExp_ = Box(box, Indexed("txtprd", 6));
  txtBatchRate_ = Box(box, Indexed("txtprd", 7));
  txtFree_ = Box(box, Indexed("txtprd", 10));
  txtMrp_ = Box(box, Indexed("txtprd", 11));
  txtSch_ = Box(box, Indexed("txtprd", 14));
  // Under the line: the batch and its figures.
  auto* batchRow = new QHBoxLayout;
  batchRow->addWidget(cmdBatch_);
  batchRow->addWidget(lblBatch_);
  const struct {
    const char* caption;
    QLineEdit* box;
  } extras[] = {{"Exp. Date", txtExp_}, {"B.Rate", txtBatchRate_}, {"F Qty", txtFree_}, {"M.R.P.", txtMrp_},
                {"Sch", txtSch_}};
  for (const auto& e : extras) {
    batchRow->addWidget(Caption(QString::fromLatin1(e.caption), box));
    batchRow->addWidget(e.box);
  }
  // The batch row sits on the line-entry grid's fourth row, across its eleven columns.
  g->addLayout(batchRow, 3, 0, 1, 11);
  // Every figure of the line shows whole, however large.
  RoomForFigures({line_.txtprd[0], line_.txtprd[1], line_.txtprd[2], line_.txtprd[3], txtBatchRate_, txtFree_, txtMrp_,
                  txtSch_});
  connect(cmdBatch_, &QPushButton::clicked, this, &frmSalePHARMA::openBatchPicker);
  return box;
}

QWidget* frmSalePHARMA::buildTotals() {
  // Each entry gives the label's index in lblGtot_ and its caption. The panel also supplies
  // txtSale_[3], the tax box the user can type into.
  QWidget* box = BuildTotalsPanel(this,
                                  {{0, "Net Sales", 34}, {1, "Discount", 46}, {2, "Surcharge", 47}, {3, "Taxable", 16},
                                   {4, "VAT/TAX", 33}, {5, "Charges After Tax", 35}, {6, "Bill Amount", 3},
                                   {7, "Rounded Amt.", 0}},
                                  lblGtot_, &txtSale_[3]);
  // A typed tax figure recalculates the bill from the figures already held, without rereading the
  // lines; the next computeTotals overwrites it with the lines' VAT.
  connect(txtSale_[3], &QLineEdit::textEdited, this, [this] { CalcBillAmount(Val(txtSale_[3]->text())); });
  return box;
}

// --- Starting, loading and deleting ----------------------------------------------------------

void frmSalePHARMA::StartVoucher() {
  // Fresh scratch rows come first in every mode: a new voucher stops there, and any other mode
  // loads OpenVno into them.
  NewTempRows();
  if (EntryMode == QLatin1String("I")) return;
  LoadInvoice();
}

void frmSalePHARMA::NewTempRows() {
  const bool inclusive = chkInclus_->isChecked();  // kept from one bill to the next
  // The line table (tempprod) and the other-charges table (tempochrg) are started afresh for this
  // screen's scratch number.
  startScratchRows({QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
  // The debit note starts without round-off, whatever the company's setting.
  chkRound_->setChecked(!debitNote() && gDb && CompanyRoundsOff());
  // The inclusive choice carries over to the next bill only on the sale.
  chkInclus_->setChecked(inclusive && !debitNote());
  lineEdit_.reset();
  lineEdit_.load();
  clearLineExtras();
  // The line editor is reset and reloaded from the now-empty scratch rows, and the challan import
  // frame starts hidden.
  importPanel_->frame()->setVisible(false);
}

void frmSalePHARMA::FillVoucherCombos() {
  // The account list is filtered by a different account group for the debit note and for the sale.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcSales_,
            debitNote() ? QStringLiteral(" where grpid = 'TE02'") : QStringLiteral(" where grpid = 'TI01'"),
            QStringLiteral(" order by acname"));
  charges_.fillAccounts();
  FillSalesmanAndBranch(*dbcSalesman_, *dbBranch_);
  // A number the user typed (or the party's series proposed) stays when the lists are filled
  // again on a return to the screen.
  if (EntryMode == QLatin1String("I"))
    ProposeUntyped(SetSeries(VoucherType), VoucherType, txtSale_[0], dbcoSale_, SeriesId);
}

// Only the header is cleared: OpenVno goes back to 0, but the scratch lines and charges stay, so
// their totals are shown again from the figures already computed.
void frmSalePHARMA::ClearVoucher() {
  ClearCtls(this);
  FillVoucherCombos();
  OpenVno = 0;
  showPharmaTotals();  // the lines and charges stay, and so do their totals
}

// On return to the screen the hints come back and the lists are refilled. The number proposed in
// insert mode is kept if the user typed one.
void frmSalePHARMA::Activated() {
  SetKeyHints(this, KeyHintsOf(debitNote()));
  FillVoucherCombos();
}

// The stored voucher is read inside a transaction that is committed once the read is done. The
// call is given ScreenTrnNo, and the lines and charges are then read back from that scratch number
// by the line editor and the charge entry.
void frmSalePHARMA::LoadInvoice() {
  StoredPharmaHeader h;
  {
    SaveTransaction load(*gDb);
    h = LoadPharmaInvoice(OpenVno, ScreenTrnNo);
    load.commit();
  }
  if (!h.found) return;  // a voucher that no longer exists loads nothing
  // While filling_ is set, edits made from code do not recompute the line amount.
  filling_ = true;
  OpenBillNo = h.billNo;
  showHeader(h, h.branch, h.roundOff);
  lblAddr_->setText(h.addressText());
  line_.txtprd[5]->setText(NumberText(h.creditLimit));
  cmbInvType_->setCurrentIndex(h.invType);
  chkInclus_->setChecked(h.inclusive);
  filling_ = false;
  // The lines and charges load after the header, so computeTotals sees the stored inclusive
  // setting.
  lineEdit_.load();
  charges_.load();
  computeTotals();
}

// afterSave runs whatever the answer: after Yes or No alike, the screen returns to a fresh new
// voucher.
void frmSalePHARMA::RunDeletion() {
  if (MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
    DeletePharmaInvoice(OpenVno);
  afterSave();
}

void frmSalePHARMA::closed() { SetKeyHints(this, QStringLiteral(" ")); }

// --- Toolbar -----------------------------------------------------------------------------

void frmSalePHARMA::onToolbar(const QString& key) {
  // The first two toolbar actions both clear the header; the third saves, printing when its flag
  // is set.
  RunVoucherToolbar(*this, key, Dirty, EntryMode, VoucherType, cmdCust_,
                    {[this] { ClearVoucher(); }, [this] { ClearVoucher(); }, [this](bool print) { save(print); }});
}

// --- Party and product ---------------------------------------------------------------------

void frmSalePHARMA::HLP() {
  // The account lookup leaves the chosen party's key as a tag on lblAcc; with no tag there,
  // nothing changes.
  const QString key = lookupTag(QStringLiteral("lblAcc"));
  if (key.isEmpty()) return;
  PartyPicked(key);
  NextCtl(cmdCust_, this);
}

// The party's credit limit goes into the hidden box that document() reads. On the sale, the party
// also chooses the number series and the invoice type.
void frmSalePHARMA::PartyPicked(const QString& key) {
  const PharmaParty party = ReadPharmaParty(key);
  line_.txtprd[5]->setText(NumberText(party.creditLimit));
  Dirty = true;
  if (debitNote()) return;  // a supplier's note keeps the series proposed for it
  // A registered dealer gets the tax-invoice series, anyone else the retail one. A company that
  // keeps no series of that class numbers the bill from the type's series instead of leaving
  // the number blank (which only the save would refuse); without any series the number the
  // user typed stays.
  const bool registered = party.registered;
  // Example: a registered dealer asks for class 1. If the company keeps no class-1 series (count
  // 0), the class falls back to 0 and the type's own series is asked for.
  int invoiceClass = registered ? 1 : 2;
  SeriesProposal series = SetSeries(VoucherType, invoiceClass);
  if (series.count == 0) {
    invoiceClass = 0;
    series = SetSeries(VoucherType);
  }
  // Exactly one series fills in its number directly. Several series show the series combo, listing
  // that class's numbers. None leaves the typed number untouched.
  if (series.count == 1) {
    SeriesId = series.serId;
    txtSale_[0]->setText(series.number);
  } else if (series.count > 1) {
    dbcoSale_->setRowSource(SeriesRs(VoucherType, invoiceClass));
    dbcoSale_->setListField(QStringLiteral("vchrno"));
    dbcoSale_->setBoundColumn(QStringLiteral("ser_id"));
    dbcoSale_->setVisible(true);
  }
  // The invoice type follows the party: index 0 for a registered dealer, 1 for anyone else.
  cmbInvType_->setCurrentIndex(registered ? 0 : 1);
}

void frmSalePHARMA::PRDHLP() {
  if (lookupTag(QStringLiteral("lblProd")).isEmpty()) return;
  ProductPicked();
  NextCtl(line_.cmdProd, this);
}

void frmSalePHARMA::ProductPicked() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  filling_ = true;
  // The product's default sale rate is shown without recomputing the amount; FillBatchCombo
  // recomputes once, at its end.
  line_.txtprd[1]->setText(RateText(DefaultRate(QStringLiteral("Sale"), prodid, {}, {})));
  filling_ = false;
  if (gMultiUnit) ReelWeight = ProdWeight(prodid);
  if (gPackOn) line_.showPackings(prodid);
  FillBatchCombo(prodid);
}

// The quantity, MRP, expiry and excise are reset first, so a product with no proposed batch does
// not keep the previous line's figures. The MRP and discount then come from the proposal in either
// case.
void frmSalePHARMA::FillBatchCombo(const QString& prodid) {
  const BatchProposal p = ProposeBatch(kind_, prodid, lookupTag(QStringLiteral("lblAcc")));
  filling_ = true;
  txtExp_->clear();
  line_.txtprd[0]->setText(QStringLiteral("0"));
  txtMrp_->setText(QStringLiteral("0"));
  exciseDuty_ = 0;
  if (p.batchFound) showBatch(p);
  discountBase_ = p.discountBase;
  txtMrp_->setText(NumberText(p.mrp));
  line_.txtprd[2]->setText(NumberText(p.discount));
  filling_ = false;
  recomputeLineAmount();
}

// The batch number and its rate are also kept as properties on the label; BatchDetails compares
// them to tell whether the line's own batch was chosen again.
void frmSalePHARMA::showBatch(const BatchProposal& b) {
  lblBatch_->setText(b.batchNo);
  lblBatch_->setProperty("Tag", b.batchNo);
  lblBatch_->setProperty("Rate", b.batchRate);
  txtExp_->setText(b.expiry);
  line_.txtprd[0]->setText(NumberText(b.qty));
  txtMrp_->setText(NumberText(b.mrp));
  txtBatchRate_->setText(NumberText(b.batchRate));
  line_.txtprd[1]->setText(NumberText(b.rate));
  exciseDuty_ = b.exciseDuty;
}

// The picker is created on first use and then reused. It gets the product and the open voucher
// number each time, and writes its choice into lblBatch_.
void frmSalePHARMA::openBatchPicker() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  // Info returns nothing, so the refusal doubles as the early return.
  if (prodid.isEmpty()) return Info(QStringLiteral("Please select Product..."));
  if (!batchPicker_) {
    batchPicker_ = new FrmBatch(this);
    batchPicker_->lblBatch = lblBatch_;
    batchPicker_->batchDetails = [this] { BatchDetails(); };
  }
  batchPicker_->Prodid = prodid;
  batchPicker_->OldVno = OpenVno;
  // The line's current batch and rate are snapshotted before the picker opens, for the comparison
  // in BatchDetails.
  lineBatch_ = {lblBatch_->text().trimmed(), lblBatch_->property("Rate")};
  batchPicker_->show();
}

void frmSalePHARMA::BatchDetails() {
  const QVariant rate = lblBatch_->property("Rate");
  // The batch the line already had, chosen again (Enter through "Batch#"): the quantity and
  // rate typed for it stay.
  if (!lineBatch_.first.isEmpty() && lblBatch_->text().trimmed() == lineBatch_.first && rate == lineBatch_.second)
    return NextCtl(cmdBatch_, this);
  // The rate property is passed only when the label holds one. When no batch comes back, the boxes
  // stay as they were and the focus stays put.
  const std::optional<BatchProposal> b =
      ChosenBatch(lookupTag(QStringLiteral("lblProd")), lblBatch_->text().trimmed(),
                  rate.isValid() ? std::optional<double>(rate.toDouble()) : std::nullopt);
  if (!b) return;
  filling_ = true;
  showBatch(*b);
  filling_ = false;
  recomputeLineAmount();
  NextCtl(cmdBatch_, this);
}

// --- Lines -------------------------------------------------------------------------------

void frmSalePHARMA::recomputeLineAmount() {
  // Set while code fills the boxes, so a half-filled line is never priced.
  if (filling_) return;
  line_.txtprd[3]->setText(Fmt2(line_.typedAmount()));
}

// When gInvStk is set, the stock check is skipped. Otherwise, for example, a quantity of 10
// against a stock of 8 shows "Stock is only 8" and puts the focus on the quantity. A quantity
// equal to the stock passes.
bool frmSalePHARMA::ValidateLine() {
  if (!line_.validate()) return false;
  if (gInvStk) return true;
  const double qty = Val(line_.txtprd[0]->text());
  const double stock = StockForLine(lookupTag(QStringLiteral("lblProd")), OpenVno);
  if (stock >= qty) return true;
  Info(QStringLiteral(" Stock is only ") + NumberText(stock));
  line_.txtprd[0]->setFocus();
  return false;
}

void frmSalePHARMA::addLine() {
  if (!ValidateLine()) return;
  PharmaLineRow l;
  // The shared part of the row comes from the line boxes; the batch's fields, discount base and
  // excise are then added from this screen's own boxes and members.
  static_cast<LineRow&>(l) = line_.typed(LineProductName(line_.lblProd->text()), line_.txtprd[4]->text());
  l.batchNo = lblBatch_->text().trimmed();
  l.expiry = txtExp_->text();
  l.batchRate = Val(txtBatchRate_->text());
  l.mrp = Val(txtMrp_->text());
  l.freeQty = Val(txtFree_->text());
  l.schemeQty = Val(txtSch_->text());
  l.discountBase = discountBase_;
  l.exciseDuty = exciseDuty_;
  if (!WritePharmaLine(ScreenTrnNo, lineEdit_.editedRowid(), l)) return;  // the entry stays for another try
  lineEdit_.clear();
}

void frmSalePHARMA::removeLine() { lineEdit_.remove(); }

void frmSalePHARMA::showLineExtras(const PharmaLineRow& l) {
  // The picked line's product proposes its batch and discounts first; the line's own values
  // then stand over the proposal.
  FillBatchCombo(l.prodid);
  filling_ = true;
  line_.show(l, ReelWeight);
  lblBatch_->setText(l.batchNo);
  lblBatch_->setProperty("Tag", l.batchNo);
  lblBatch_->setProperty("Rate", l.batchRate);
  txtExp_->setText(l.expiry);
  // Zero figures come back as empty boxes.
  txtBatchRate_->setText(BoxFigure(l.batchRate));
  txtMrp_->setText(BoxFigure(l.mrp));
  txtFree_->setText(BoxFigure(l.freeQty));
  txtSch_->setText(BoxFigure(l.schemeQty));
  discountBase_ = l.discountBase;
  exciseDuty_ = l.exciseDuty;
}

// The rate combo returns to its first entry, the discount base becomes a single blank and the
// excise becomes 0, as for a line with no batch.
void frmSalePHARMA::clearLineExtras() {
  lblBatch_->clear();
  lblBatch_->setProperty("Tag", QString());
  lblBatch_->setProperty("Rate", QVariant());
  for (QLineEdit* box : {txtExp_, txtBatchRate_, txtFree_, txtMrp_, txtSch_}) box->clear();
  line_.cmbRate->setCurrentIndex(0);
  discountBase_ = QStringLiteral(" ");
  exciseDuty_ = 0;
}

// --- Challans ----------------------------------------------------------------------------

void frmSalePHARMA::FillList() {
  // The import kind is set to Challan before the list is filled.
  importPanel_->ImportKind = QStringLiteral("Challan");
  importPanel_->FillList();
}

// --- Totals ------------------------------------------------------------------------------

void frmSalePHARMA::computeTotals() {
  // The figures are read from the scratch rows under the line rule and the inclusive setting. The
  // tax is the lines' own VAT, which is also written into the typed tax box, replacing any figure
  // typed there.
  figures_ = ScratchPharmaFigures(kind_.lineRule, ScreenTrnNo, chkInclus_->isChecked());
  chargeSums_ = figures_.charges;
  totals_ = figures_.invoice(figures_.lines.vat(), chkRound_->isChecked());
  showPharmaTotals();
  txtSale_[3]->setText(Fmt2(totals_.tax));
}

// The held figures are reused with the given tax, and the lines are not reread. Round-off, a new
// account and a typed tax all come through here.
void frmSalePHARMA::CalcBillAmount(double vat) {
  totals_ = figures_.invoice(vat, chkRound_->isChecked());
  showPharmaTotals();
}

// The shared totals are shown first, then the discount and surcharge labels from this screen's
// line figures.
void frmSalePHARMA::showPharmaTotals() {
  showTotals(false);
  lblGtot_[1]->setText(Figure(figures_.lines.discount));
  lblGtot_[2]->setText(Figure(figures_.lines.surcharge));
}

// --- Save and print ------------------------------------------------------------------------

PharmaDocument frmSalePHARMA::document() const {
  PharmaDocument doc = NewPharmaDocument(kind_, *this);
  fillHeader(doc);
  // The party name is stored without surrounding blanks.
  doc.partyName = doc.partyName.trimmed();
  doc.creditLimit = Val(line_.txtprd[5]->text());
  doc.branch = dbBranch_->BoundText();
  doc.invType = cmbInvType_->currentIndex();
  doc.inclusive = chkInclus_->isChecked();
  doc.buckets = figures_.lines;
  doc.totals = totals_;
  return doc;
}

// The validation runs before anything is written. A refusal stops the save and leaves the screen
// as it is.
void frmSalePHARMA::save(bool print) {
  Dirty = true;
  const PharmaDocument doc = document();
  if (refused(ValidatePharmaInvoice(doc), QStringLiteral("txtSale(0)"))) return;
  const long long vno = SavePharmaInvoice(doc);
  if (vno == 0) return;  // rolled back: everything stays as it was for another try
  SavedVno = vno;
  Dirty = false;
  afterSave();
  if (!print) return;
  // Printed only now that the bill is committed under this number.
  if (debitNote()) {
    PrintDebitNote(SavedVno);
    return;
  }
  // The sale prints only when a copy count is given; with none, the bill stays saved and
  // unprinted.
  if (const std::optional<int> copies = PharmaCopies()) Print_DOS(SavedVno, *copies);
}

// The screen returns to a new voucher. The global gMode is set back to "I" along with EntryMode,
// and fresh scratch rows, cleared totals and refilled lists follow, with the focus on the party
// button.
void frmSalePHARMA::afterSave() {
  Dirty = false;
  ClearCtls(this);
  cmbInvType_->setCurrentIndex(-1);
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  clearTotals();
  FillVoucherCombos();
  cmdCust_->setFocus();
}

// The sale is built with the constructor's default kind, and the debit note with DebitNoteKind,
// each under its own form name.
void registerPharmaSaleScreen() {
  Screens().add(QStringLiteral("frmSalePHARMA"), [](const QVariantMap&) -> QWidget* { return new frmSalePHARMA; });
  Screens().add(QStringLiteral("frmDrPHARMA"),
                [](const QVariantMap&) -> QWidget* { return new frmSalePHARMA(pharmacy::DebitNoteKind()); });
}
