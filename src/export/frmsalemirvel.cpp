// The MIRVEL edition's sales voucher; see frmsalemirvel.h.
#include "export/frmsalemirvel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "export/core/cutmarka.h"
#include "export/core/mirvelsale.h"
#include "export/frmproddesc.h"
#include "export/mirvelprint.h"
#include "invoicing/challanimportpanel.h"
#include "invoicing/core/invoicereopen.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
#include "ui/masterkeys.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "voucherkit/chargeentry.h"
#include "voucherkit/frmoptical.h"
#include "voucherkit/lineentry.h"
#include "voucherkit/packingprint.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
// The key strip for this screen; Activated sets it again when the screen comes back, and closed
// blanks it.
const QString kKeyHints =
    QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit ");

// A message with one OK button, used for every refusal on this screen.
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }
}  // namespace

// The widgets are built first, because everything after this reads or fills them. The mode and the
// voucher to open are then taken from the shared globals, and StartVoucher runs only after the
// combos are filled, so that a loaded header can bind to their entries.
frmSaleMirvel::frmSaleMirvel(QWidget* parent) : BillScreen(QStringLiteral("SALE"), parent) {
  setObjectName(QStringLiteral("frmSaleMirvel"));
  setWindowTitle(QStringLiteral("Sales Voucher"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildScreen();
  ShowBack(true);
  // An empty gMode means a new voucher ("I"). Any other mode opens voucher gSelVno through
  // StartVoucher.
  EntryMode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  OpenVno = gSelVno;
  ReelWeight = 0;
  FillVoucherCombos();
  ClearCtls(this);
  applyCompanyOptions();
  // The optical trade alone uses the box column of the grid and the box number, detail button,
  // caption and packing print below it.
  dbgrdsale_->setColumnHidden(7, !gOptical);
  for (QWidget* w : std::initializer_list<QWidget*>{findChild<QWidget*>(QStringLiteral("Cmdetail")), line_.txtprd[6],
                                                   findChild<QWidget*>(QStringLiteral("Label14")), prnPacking_})
    w->setVisible(gOptical);
  // A voucher opened for modifying or deleting starts dirty, while a new one does not.
  Dirty = EntryMode == QLatin1String("M") || EntryMode == QLatin1String("D");
  // Default charges start a new voucher only, for as long as the screen stays open.
  cmdOther_->setEnabled(EntryMode == QLatin1String("I"));
  cmbInvType_->setCurrentIndex(0);
  StartVoucher();
  FillVoucherCombos();  // the number the boxes were cleared of
  SetKeyHints(this, kKeyHints);
  OnScreenReactivated(this, [this] { Activated(); });
  deleteWhenShown([this] { RunDeletion(); });
}

frmSaleMirvel::~frmSaleMirvel() = default;

// --- Layout ------------------------------------------------------------------------------

void frmSaleMirvel::buildScreen() {
  QVBoxLayout* layout = startLayout(1000, 660);
  layout->addWidget(buildHeader());
  layout->addWidget(buildImport());
  buildDetails();
  QWidget* lineEntry = buildLines();
  // The extra Box# column takes each line's narr2, which readLines appends after the line's other
  // cells.
  dbgrdsale_ = MakeLineGrid(this, {QStringLiteral("Box#")});
  QWidget* charges = buildSaleCharges();
  // Each pair gives a totals slot and its caption. Slot 6 holds the bill amount, and the rounding
  // toggle checks that label before it retaxes.
  QWidget* totals = buildTypedTaxTotals({{0, "Net Sales"}, {2, "Discount"}, {3, "Taxable"}, {4, "VAT/TAX"},
                                         {5, "Charges After Tax"}, {6, "Bill Amount"}, {7, "Rounded Amt."}});
  layoutBody(layout, lineEntry, {frame3_}, dbgrdsale_, charges, totals);

  watchKeys();
  selectBoxesOnEntry();
  escapeChargesToTax();

  // findChild gives null when no child has the name, so this finds controls that other builders
  // made only by their object names.
  const auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  ChainVoucherKeys({cmdCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, cmbInvType_, dbBranch_, chkRound_},
                   &line_, dbgrdsale_, {line_.txtprd[6], named("cmddetail"), named("Cmdetail")}, charges_,
                   {cmdOther_, txtSale_[3], cmdSale_, named("Command1"), named("ChkChallan"), named("ChkOrd"),
                    named("cmdChallan"), prnPacking_, line_.profile, charges_.grid});
}

QWidget* frmSaleMirvel::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  makeHeaderControls(box, QStringLiteral("Customer..."));
  cmbInvType_ = makeInvoiceTypeCombo(box);
  cmdSale_ = Button(QStringLiteral("Sale &Details"), box, QStringLiteral("CmdSale"));
  auto* cmdProfile = Button(QStringLiteral("Party Profile"), box, QStringLiteral("Command1"));
  prnPacking_ = new QCheckBox(QStringLiteral("Print Packing Detail"), box);
  prnPacking_->setObjectName(QStringLiteral("PrnPacking"));

  g->addWidget(cmdCust_, 0, 0);
  g->addWidget(lblAcc_, 0, 1, 1, 2);
  g->addWidget(Caption(QStringLiteral("Invoice #"), box, QStringLiteral("lblInvoice")), 0, 3);
  g->addWidget(txtSale_[0], 0, 4);
  g->addWidget(dbcoSale_, 0, 5);
  g->addWidget(Caption(QStringLiteral("Invoice Date"), box, QStringLiteral("lblInvoicedate")), 1, 3);
  g->addWidget(dtPicker_[0], 1, 4);
  g->addWidget(lblAddr_, 1, 1, 2, 2);
  g->addWidget(cmdProfile, 1, 0);
  g->addWidget(Caption(QStringLiteral("Sales A/c"), box, Indexed("Label1", 0)), 2, 3);
  g->addWidget(dbcSales_, 2, 4, 1, 2);
  g->addWidget(Caption(QStringLiteral("Invoice Type"), box, QStringLiteral("Label11")), 3, 3);
  g->addWidget(cmbInvType_, 3, 4);
  g->addWidget(chkRound_, 3, 5);
  g->addWidget(branchBox_, 3, 1, 1, 2);
  g->addWidget(cmdSale_, 3, 0);
  g->addWidget(prnPacking_, 2, 0);

  // The account lookup writes the chosen party into lblAcc, and the screen's HLP then reads it
  // back from there.
  connect(cmdCust_, &QPushButton::clicked, this, [this] { ShowAccountLookup(*this, QStringLiteral("CUST"), true); });
  connect(cmdProfile, &QPushButton::clicked, this, [this] {
    // The party profile needs a party. The lookup's key (the tag of lblAcc) is checked, not the
    // text shown.
    if (lookupTag(QStringLiteral("lblAcc")).trimmed().isEmpty()) return Info(QStringLiteral("Please select party..."));
    ShowPartyProfile(*this);
  });
  ConnectSeriesChoice(this, dbcoSale_, txtSale_[0], SeriesId);
  // Choosing another sales account recomputes the tax, but only when an account is bound and some
  // net sales exist to tax.
  connect(dbcSales_, QOverload<int>::of(&QComboBox::activated), this, [this] {
    if (!dbcSales_->BoundText().isEmpty() && totals_.netSales > 0) computeTotals();
  });
  // lblGtot_[6] is null until the totals are built, so a toggle while the screen is still being
  // built does nothing.
  connect(chkRound_, &QCheckBox::toggled, this, [this] {
    if (lblGtot_[6]) retax(totals_.tax);
  });
  // Sale Details swaps the default-charges button for the details frame, and BACK in buildDetails
  // swaps them back.
  connect(cmdSale_, &QPushButton::clicked, this, [this] {
    cmdOther_->setVisible(false);
    frame3_->setVisible(true);
    txtSale_[1]->setFocus();
  });
  return box;
}

QWidget* frmSaleMirvel::buildDetails() {
  QPushButton* back = buildSaleDetails();
  back->setText(QStringLiteral("BACK"));
  connect(back, &QPushButton::clicked, this, [this] {
    frame3_->setVisible(false);
    cmdOther_->setVisible(true);
    line_.cmdProd->setFocus();
  });
  return frame3_;
}

QWidget* frmSaleMirvel::buildImport() {
  // The panel is given a function rather than a number. It therefore reads ScreenTrnNo at import
  // time, after NewTempRows may have changed it.
  importPanel_ = new ChallanImportPanel(this, [this] { return ScreenTrnNo; });
  // Imported rows land in the scratch lines, so the grid, the line totals and the bill totals are
  // read again.
  importPanel_->onImported = [this] {
    lineEdit_.load();
    itemTotal();
    computeTotals();
  };
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(importPanel_);
  row->addStretch();
  importPanel_->frame()->setGeometry(36, 54, 520, 300);  // over the lines, where the user looks next
  return box;
}

QWidget* frmSaleMirvel::buildLines() {
  QGroupBox* box = buildLineEntry(QStringLiteral("Label10"));
  auto* extra = new QWidget(box);
  auto* row = new QHBoxLayout(extra);
  row->setContentsMargins(0, 0, 0, 0);
  line_.txtprd[6] = Box(extra, Indexed("txtprd", 6));  // the optical trade's box number
  // This caption keeps the vnoOpt of the line being edited. addLine reads it back, and
  // showLineExtras sets it.
  label13_ = Caption({}, extra, QStringLiteral("Label13"));
  label13_->setVisible(false);
  auto* cmddetail = Button(QStringLiteral("Product &Details"), extra, QStringLiteral("cmddetail"));
  auto* cmdetail = Button(QStringLiteral("Product Details"), extra, QStringLiteral("Cmdetail"));
  row->addWidget(cmddetail);
  row->addWidget(Caption(QStringLiteral("Box#"), extra, QStringLiteral("Label14")));
  row->addWidget(line_.txtprd[6]);
  row->addWidget(cmdetail);
  row->addStretch();
  line_.layout->addWidget(extra, 2, 5, 1, 5);  // beside the description
  connect(cmddetail, &QPushButton::clicked, this, &frmSaleMirvel::openCutDetails);
  // The optical details open only for a chosen product. A product that is already on a line is
  // refused unless that same line is being edited.
  connect(cmdetail, &QPushButton::clicked, this, [this, cmdetail] {
    const QString product = lookupTag(QStringLiteral("lblProd"));
    if (product.trimmed().isEmpty()) return Info(QStringLiteral("Select Product"));
    if (!lineEdit_.editing() && lineEdit_.holds(product))
      return Info(QStringLiteral("Same Product Cannot be selected again"));
    ShowOpticalDetails(cmdetail, this, product, ScreenTrnNo, QStringLiteral("SALE"));
  });
  PassOverWithoutPairs(
      cmdetail, [this] { return lookupTag(QStringLiteral("lblProd")); }, [this] { return ScreenTrnNo; });
  return box;
}

QWidget* frmSaleMirvel::buildSaleCharges() {
  QGroupBox* box = buildCharges();
  // The default charges are added by AddDefaultSaleCharges. The constructor enables this button
  // only for a new voucher.
  cmdOther_ = makeDefaultChargesButton(box, AddDefaultSaleCharges);
  lineEdit_.setGrid(dbgrdsale_);
  lineEdit_.focusOnPick = true;
  // readLines refills the grid as it reads, so each load of the editor also redraws the lines.
  lineEdit_.loader = [this] { return readLines(); };
  // Clearing the line entry also empties the optical box number and the hidden optical order.
  lineEdit_.clearExtras = [this] {
    line_.txtprd[6]->clear();
    label13_->clear();
  };
  // The totals follow every clear of the line entry, so adding, changing or removing a line shows
  // at once in the bill.
  lineEdit_.afterClear = [this] {
    itemTotal();
    computeTotals();
    importPanel_->setChecksEnabled(lineEdit_.lines().empty());  // an import starts a new voucher only
  };
  lineEdit_.showExtras = [this](const SaleLine& l) { showLineExtras(l); };
  pickLinesWith([this] { lineEdit_.picked(); });
  return box;
}

// --- Starting, loading and deleting --------------------------------------------------------

void frmSaleMirvel::StartVoucher() {
  // Fresh scratch rows come first, and LoadInvoice then copies the stored voucher into them.
  NewTempRows();
  if (EntryMode != QLatin1String("I")) LoadInvoice();  // opened from the voucher list
}

void frmSaleMirvel::NewTempRows() {
  // These are the scratch product and charge rows under a new ScreenTrnNo. The cut lines and the
  // optical rows of that number are emptied next.
  startScratchRows({QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
  ClearCutLines(ScreenTrnNo);
  // Optical scratch rows are kept per transaction number and per workstation (gMachine), so only
  // this screen's rows go.
  if (gOptical) gDb->exsql(QStringLiteral("delete from tempoptical where trnno = ? and partname = ?"),
                           {ScreenTrnNo, gMachine});
  lineEdit_.reset();
  lineEdit_.load();
  // Challans and orders can be imported into a new voucher only.
  importPanel_->setChecksEnabled(EntryMode == QLatin1String("I"));
}

void frmSaleMirvel::FillVoucherCombos() {
  // The sales accounts offered are those of group 'TI01', ordered by name.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcSales_,
            QStringLiteral(" where grpid='TI01'  "), QStringLiteral(" order by acname"));
  charges_.fillAccounts();
  FillSalesmanAndBranch(*dbcSalesman_, *dbBranch_);
  // A series and its next number are proposed only for a new voucher, because a reopened one keeps
  // its own.
  if (EntryMode == QLatin1String("I")) ProposeSeries(VoucherType, txtSale_[0], dbcoSale_, SeriesId);
}

// The toolbar's first two actions both land here. The header is cleared and refilled while the
// scratch lines stay.
void frmSaleMirvel::ClearVoucher() {
  ClearCtls(this);
  FillVoucherCombos();
  OpenVno = 0;
  showTotals(true);  // the lines and charges stay, and so do their totals
}

void frmSaleMirvel::LoadInvoice() {
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  if (h.found) {
    // filling_ stays raised while the stored header goes into the controls. The line editor is
    // built with the same flag.
    filling_ = true;
    OpenBillNo = h.billNo;
    showHeader(h, h.branch, h.roundOff);
    if (h.particulars.isEmpty()) txtSale_[9]->setText(QStringLiteral(" "));
    lblAddr_->setText(h.addressText());
    // The credit limit comes from the stored header here, and from the party's record when a party
    // is picked.
    CreditLimit = h.creditLimit;
    cmbInvType_->setCurrentIndex(h.invType);
    txtSale_[3]->setText(Fmt2(h.tax));
    filling_ = false;
  }
  // This runs even when no header was found, so the scratch rows always reflect what is stored
  // under OpenVno.
  CopyMirvelSaleToTemp(OpenVno, ScreenTrnNo);
  lineEdit_.load();
  charges_.load();
  itemTotal();
  // The tax written into txtSale_[3] above is shown first, then replaced by this recomputation.
  computeTotals();  // the tax follows the sales account's current rate
}

void frmSaleMirvel::RunDeletion() {
  // The voucher is deleted only on Yes.
  if (MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
    DeleteInvoice(OpenVno);
  Dirty = false;
  afterSave();  // either way the screen stays open as a new, empty voucher
}

// On returning, for example from the cut and marka dialog, the combos are read again and the line
// quantity is taken once more from the cuts.
void frmSaleMirvel::Activated() {
  SetKeyHints(this, kKeyHints);
  FillVoucherCombos();
  CutQuantity();
}

void frmSaleMirvel::CutQuantity() {
  // Without a chosen product there are no cuts to sum, and the quantity is left as keyed.
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  if (prodid.trimmed().isEmpty()) return;
  // The global CutQuantity (hence "::") sums the product's cut lines under this screen's
  // transaction number. The line amount then follows that quantity.
  line_.txtprd[0]->setText(NumberText(::CutQuantity(prodid, ScreenTrnNo)));
  recomputeLineAmount();
}

void frmSaleMirvel::openCutDetails() {
  const QString product = lookupTag(QStringLiteral("lblProd"));
  if (product.trimmed().isEmpty()) return Info(QStringLiteral("Please Select Product First"));
  // qobject_cast gives null when the registry shows no frmProdDesc, and then nothing more happens.
  auto* dialog = qobject_cast<frmProdDesc*>(Screens().show(
      QStringLiteral("frmProdDesc"), {{QStringLiteral("Prdid"), product}, {QStringLiteral("Trnn"), ScreenTrnNo}}));
  if (!dialog) return;
  dialog->setWindowTitle(QStringLiteral("Description for Product ") + product);
  // The screen deletes itself on close, so the dialog's callback holds a guarded pointer and does
  // nothing once the screen is gone.
  QPointer<frmSaleMirvel> self(this);
  dialog->onBack = [self] {
    if (self) self->CutQuantity();
  };
}

void frmSaleMirvel::closed() { SetKeyHints(this, QStringLiteral(" ")); }

// --- Toolbar -----------------------------------------------------------------------------

void frmSaleMirvel::onToolbar(const QString& key) {
  // The first two callbacks clear the header, and the third saves, printing when asked.
  RunVoucherToolbar(*this, key, Dirty, EntryMode, VoucherType, cmdCust_,
                    {[this] { ClearVoucher(); }, [this] { ClearVoucher(); }, [this](bool print) { save(print); }});
}

// --- Party and product ---------------------------------------------------------------------

void frmSaleMirvel::HLP() {
  const QString key = lookupTag(QStringLiteral("lblAcc"));
  // An empty key means no party was picked, so focus stays where it is.
  if (key.isEmpty()) return;
  PartyPicked(key);
  // Focus moves on from the customer button once a party is set.
  NextCtl(cmdCust_, this);
}

// A party missing from its table still marks the voucher dirty, but leaves the credit limit,
// transport and banker as they were.
void frmSaleMirvel::PartyPicked(const QString& key) {
  const SaleParty party = ReadSaleParty(key);
  if (party.found) {
    CreditLimit = party.creditLimit;
    txtSale_[5]->setText(party.transport);
    txtSale_[6]->setText(party.banker);
  }
  Dirty = true;
}

void frmSaleMirvel::PRDHLP() {
  if (lookupTag(QStringLiteral("lblProd")).isEmpty()) return;
  ProductPicked();
  NextCtl(line_.cmdProd, this);
}

void frmSaleMirvel::ProductPicked() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  // In the optical trade a product may stand on one line only. A repeat clears the product label,
  // and the caller's check for an empty tag then stops.
  if (gOptical && !lineEdit_.editing() && lineEdit_.holds(prodid)) {
    Info(QStringLiteral("Same Product Cannot be selected"));
    setLookupLabel(QStringLiteral("lblProd"), {}, {});
    return;
  }
  // With multiple units, the reel weight is the product's weight. The line editor was constructed
  // with ReelWeight.
  if (gMultiUnit) ReelWeight = ProdWeight(prodid);
  // With packings on, the packing choice is shown and the default rate is not applied.
  if (gPackOn) return line_.showPackings(prodid);
  const double rate = DefaultRate(QStringLiteral("Sale"), prodid, {}, lookupTag(QStringLiteral("lblAcc")));
  // A rate that rounds to 0 at three decimals, such as 0.0004, leaves the rate box as it was.
  if (Round(rate, 3) != 0) line_.txtprd[1]->setText(RateText(rate));
}

// --- Lines -------------------------------------------------------------------------------

bool frmSaleMirvel::ValidateLine() {
  if (!line_.validate()) return false;
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  const double qty = Val(line_.txtprd[0]->text());
  // With gInvStk set, lines are not checked against stock at all.
  if (gInvStk) return true;
  // A voucher being modified gives its own saved lines back when it is saved again.
  const double stock = StockForLine(prodid, EntryMode == QLatin1String("M") ? OpenVno : 0);
  // Both sides are compared at three decimals. A stock of 9.9996 rounds to 10.000, so a quantity
  // of 10 passes.
  if (Round(stock, 3) < Round(qty, 3)) {
    Info(QStringLiteral(" Stock is only ") + NumberText(stock));
    line_.txtprd[0]->setFocus();
    return false;
  }
  return true;
}

void frmSaleMirvel::addLine() {
  if (!ValidateLine()) return;
  const QString desc = line_.txtprd[4]->text();
  SaleLine l;
  // Only the LineRow part of the line is assigned. In the optical trade the description stays out
  // of it and goes to extDesc2 instead.
  static_cast<LineRow&>(l) = line_.typed(LineProductName(line_.lblProd->text()), gOptical ? QString() : desc);
  if (gOptical) {
    l.vnoOpt = label13_->text().toLongLong();
    l.narr2 = line_.txtprd[6]->text();
    // An empty optical description is stored as one space.
    l.extDesc2 = desc.trimmed().isEmpty() ? QStringLiteral(" ") : desc;
  }
  // The line is written under the row being edited, if there is one, and the clear that follows
  // brings the entry back to empty.
  WriteSaleLine(ScreenTrnNo, lineEdit_.editedRowid(), l);
  lineEdit_.clear();
}

// The cut lines of a removed line's product stay with the voucher (a line of the product may
// be keyed again); the print shows them only under a line of that product.
void frmSaleMirvel::removeLine() { lineEdit_.remove(); }

// This is const, but it still redraws the grid from the stored scratch lines each time it reads
// them.
std::vector<SaleLine> frmSaleMirvel::readLines() const {
  std::vector<SaleLine> lines = ReadSaleLines(ScreenTrnNo);
  std::vector<QStringList> cells;
  for (const SaleLine& l : lines) cells.push_back(LineCells(l) << l.narr2);
  ShowLineCells(dbgrdsale_, cells);
  return lines;
}

void frmSaleMirvel::showLineExtras(const SaleLine& l) {
  if (!gOptical) return;
  line_.txtprd[4]->setText(l.extDesc2);  // the optical trade keeps the description as extended text
  label13_->setText(QString::number(l.vnoOpt));
  // An empty box number shows as one space.
  line_.txtprd[6]->setText(l.narr2.isEmpty() ? QStringLiteral(" ") : l.narr2);
}

// --- Challans and orders ----------------------------------------------------------------------

void frmSaleMirvel::FillList() { importPanel_->FillList(); }

// --- Save and print ----------------------------------------------------------------------

InvoiceDocument frmSaleMirvel::document() const {
  // The document starts from the MIRVEL sale kind and the shared header. The fields this screen
  // adds on top are the credit limit, branch, invoice type and totals.
  InvoiceDocument doc = NewDocument(MirvelSaleKind(), *this);
  fillHeader(doc);
  doc.creditLimit = CreditLimit;
  doc.branch = dbBranch_->BoundText();
  doc.invType = cmbInvType_->currentIndex();
  doc.totals = totals_;
  return doc;
}

void frmSaleMirvel::save(bool print) {
  Dirty = true;
  const InvoiceDocument doc = document();
  // A refused check stops the save, and the voucher number box is named for the refusal.
  if (refused(ValidateInvoice(doc), QStringLiteral("txtSale(0)"))) return;
  // A vno of 0 means the save rolled back.
  const long long vno = SaveMirvelSale(doc);
  Dirty = false;
  if (vno == 0) return;  // rolled back: everything stays as it was for another try
  SavedVno = vno;
  // The packing choice is read before afterSave, which runs ClearCtls on the screen.
  const bool printPacking = gOptical && prnPacking_->isChecked();
  afterSave();
  if (!print) return;
  // The print reads the saved voucher, not the screen, which afterSave has already emptied.
  PrintMirvelSale(vno);  // printed from the stored rows
  if (printPacking) PrintPacking(vno);
}

void frmSaleMirvel::afterSave() {
  ClearCtls(this);
  cmbInvType_->setCurrentIndex(-1);
  // gMode is reset too, so the next sales voucher screen opens as a new voucher.
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  clearTotals();
  FillVoucherCombos();
  cmdCust_->setFocus();
}

void registerMirvelSaleScreens() {
  Screens().add(QStringLiteral("frmSaleMirvel"), [](const QVariantMap&) -> QWidget* { return new frmSaleMirvel; });
  // The cut and marka dialog is registered with the voucher, because openCutDetails opens it by
  // its form name.
  registerCutMarkaScreen();
}
