// The export invoice screen; see frmexport.h.
#include "export/frmexport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "export/challanframe.h"
#include "data/values.h"
#include "export/exportprint.h"
#include "export/frmsalemirvel.h"
#include "invoicing/core/challanimport.h"
#include "invoicing/core/invoicereopen.h"
#include "platform/environment.h"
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
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
// The export invoice has no print key: its Print button offers the two documents.
const QString kKeyHints = QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   Esc - Exit");

// A one-button information message.
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }
}  // namespace

// Order matters: the schema is upgraded before anything reads the export columns, the combos are
// filled before StartVoucher loads an opened invoice into them, and the key hints and activation
// hook come last.
frmExport::frmExport(QWidget* parent) : BillScreen(QStringLiteral("EXPORT"), parent) {
  setObjectName(QStringLiteral("frmExport"));
  setWindowTitle(QStringLiteral("Export Invoice"));
  setAttribute(Qt::WA_DeleteOnClose);
  UpgradeExportSchema();
  buildScreen();
  ShowBack(true);
  // An empty gMode opens a new invoice ("I"); any other mode opens voucher gSelVno, and M and D
  // start the screen dirty.
  EntryMode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  OpenVno = gSelVno;
  FillVoucherCombos();
  applyCompanyOptions();
  Dirty = EntryMode == QLatin1String("M") || EntryMode == QLatin1String("D");
  // Only a new invoice preselects the first invoice type; a loaded one takes its stored type in
  // LoadInvoice.
  if (EntryMode == QLatin1String("I")) cmbInvType_->setCurrentIndex(0);
  StartVoucher();
  SetKeyHints(this, kKeyHints);
  OnScreenReactivated(this, [this] { Activated(); });
  deleteWhenShown([this] { deleteVoucher(); });
}

frmExport::~frmExport() = default;

// --- Layout ------------------------------------------------------------------------------

void frmExport::buildScreen() {
  describeByBillNo_ = false;  // the invoice stores only a description the user typed
  QVBoxLayout* layout = startLayout(860, 620);
  layout->addWidget(buildHeader());
  QWidget* details = buildDetails();
  QWidget* exportPanel = buildExportPanel();
  QWidget* challans = buildChallans();
  QWidget* lineEntry = buildLineEntry(QStringLiteral("Label11"));
  buildLineExtras();
  // The two extra columns are filled by the loader below in the same order: the line's desc, then
  // its packages.
  dbgrdsale_ = MakeLineGrid(this, {QStringLiteral("Marks & Nos"), QStringLiteral("Pkgs. Nos")});
  QWidget* charges = buildCharges();
  QWidget* totals = buildTypedTaxTotals({{0, "Net Sales"}, {2, "Charges Before Tax"}, {3, "Taxable"}, {4, "VAT/TAX"},
                                         {5, "Charges After Tax"}, {6, "Bill Amount"}, {7, "Rounded Amt."}});
  layoutBody(layout, lineEntry, {details, exportPanel, challans}, dbgrdsale_, charges, totals);
  lineEdit_.setGrid(dbgrdsale_);
  // The loader reads this workstation's scratch lines, shows them and hands them back to
  // lineEdit_, so every load redraws the grid from the table.
  lineEdit_.loader = [this] {
    std::vector<ExportLine> lines = ReadExportLines(ScreenTrnNo);
    std::vector<QStringList> cells;
    for (const ExportLine& l : lines) cells.push_back(LineCells(l) << l.desc << l.packages);
    ShowLineCells(dbgrdsale_, cells);
    return lines;
  };
  lineEdit_.showExtras = [this](const ExportLine& l) { showLineExtras(l); };
  // After a line is added only the packages and sequence boxes are cleared.
  lineEdit_.clearExtras = [this] {
    txtExtra_[0]->clear();  // the weights stay for the next line
    txtExtra_[3]->clear();
  };
  lineEdit_.afterClear = [this] {
    // The next sequence is proposed from the stored lines, e.g. lines with sequences 1 and 2
    // propose 3, and the totals are recomputed with the changed lines.
    txtExtra_[3]->setText(QString::number(NextExportSeq(ScreenTrnNo)));
    itemTotal();
    computeTotals();
  };
  pickLinesWith([this] { lineEdit_.picked(); });

  watchKeys();
  // F6 is removed from the keys this screen answers.
  keys_->dropKey(Qt::Key_F6);
  // The Print button offers the two documents.
  printMenu_ = new QMenu(this);
  printMenu_->setObjectName(QStringLiteral("PrintMenu"));
  // Both entries go through onToolbar with EXP or PACK, which saves the invoice first and prints
  // only after a successful save.
  printMenu_->addAction(QStringLiteral("Export"), this, [this] { onToolbar(QStringLiteral("EXP")); });
  printMenu_->addAction(QStringLiteral("Packing List"), this, [this] { onToolbar(QStringLiteral("PACK")); });

  const auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  ChainVoucherKeys({cmdCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, txtSale_[8], cmbInvType_, dbBranch_,
                    chkRound_},
                   &line_, dbgrdsale_, {txtExtra_[0], txtExtra_[1], txtExtra_[2], txtExtra_[3]}, charges_,
                   {txtSale_[3], named("CmdSale"), named("cmdChallan"), named("Command1"), line_.profile,
                    charges_.grid});
}

QWidget* frmExport::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  makeHeaderControls(box, QStringLiteral("Customer..."));
  // The object name txtSale(8) is what ValidateExportInvoice returns to focus on a missing
  // currency, so renaming it breaks that focus.
  txtSale_[8] = Box(box, QStringLiteral("txtSale(8)"), 20);
  cmbInvType_ = makeInvoiceTypeCombo(box);
  // The names CmdSale, cmdChallan and Command1 are looked up again by findChild in buildScreen and
  // by the export panel's Back button.
  auto* cmdExport = Button(QStringLiteral("&Export Details"), box, QStringLiteral("CmdSale"));
  auto* cmdChallan = Button(QStringLiteral("&Challan"), box, QStringLiteral("cmdChallan"));
  auto* cmdProfile = Button(QStringLiteral("Customer Profile"), box, QStringLiteral("Command1"));

  g->addWidget(Caption(QStringLiteral("Customer"), box, QStringLiteral("lblCustomer")), 0, 0);
  g->addWidget(cmdCust_, 1, 0);
  g->addWidget(lblAcc_, 1, 1, 1, 2);
  g->addWidget(lblAddr_, 2, 1, 2, 2);
  g->addWidget(cmdProfile, 2, 0);
  g->addWidget(Caption(QStringLiteral("Invoice #"), box, QStringLiteral("lblInvoice")), 0, 3);
  g->addWidget(txtSale_[0], 0, 4);
  g->addWidget(dbcoSale_, 0, 5);
  g->addWidget(Caption(QStringLiteral("Invoice Date"), box, QStringLiteral("lblInvoicedate")), 1, 3);
  g->addWidget(dtPicker_[0], 1, 4);
  g->addWidget(Caption(QStringLiteral("Sales A/c"), box, QStringLiteral("Label1")), 2, 3);
  g->addWidget(dbcSales_, 2, 4, 1, 2);
  g->addWidget(Caption(QStringLiteral("Currency Type"), box, QStringLiteral("lblCurrency")), 0, 6);
  g->addWidget(txtSale_[8], 0, 7);
  g->addWidget(Caption(QStringLiteral("Invoice Type"), box, QStringLiteral("lblInvType")), 1, 6);
  g->addWidget(cmbInvType_, 1, 7);
  g->addWidget(chkRound_, 3, 5);
  g->addWidget(branchBox_, 4, 1, 1, 2);
  g->addWidget(cmdExport, 3, 0);
  g->addWidget(cmdChallan, 3, 3);

  connect(cmdCust_, &QPushButton::clicked, this, [this] { ShowAccountLookup(*this, QStringLiteral("CUST"), true); });
  connect(cmdProfile, &QPushButton::clicked, this, [this] { ShowPartyProfile(*this); });
  ConnectSeriesChoice(this, dbcoSale_, txtSale_[0], SeriesId);
  connect(dbcSales_, QOverload<int>::of(&QComboBox::activated), this, [this] {
    // A new sales account recalculates the totals only once there are net sales.
    if (totals_.netSales > 0) computeTotals();
  });
  connect(chkRound_, &QCheckBox::toggled, this, [this] {
    // Rounding is reapplied only once the totals labels have been built.
    if (lblGtot_[6]) retax(totals_.tax);
  });
  connect(cmdExport, &QPushButton::clicked, this, [this] {
    frameExport_->setVisible(true);
    txtExp_[0]->setFocus();
  });
  connect(cmdChallan, &QPushButton::clicked, this, [this] {
    // Without a chosen party the challan list is not filled.
    if (lblAcc_->text().trimmed().isEmpty()) return Info(QStringLiteral("Please Select Party First"));
    FillList();
  });
  return box;
}

QWidget* frmExport::buildDetails() {
  // The sale details every bill stores; this screen keeps them as they stand.
  frame3_ = new QGroupBox(QStringLiteral("Sale Details"), this);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  auto* g = new QGridLayout(frame3_);
  auto* cmdBack = MakeDetailControls(frame3_, txtSale_, dtPicker_, 4, dbcSalesman_);
  LayoutGoodsDetails(g, frame3_, txtSale_, dtPicker_, dbcSalesman_);
  g->addWidget(cmdBack, 5, 5);
  frame3_->setVisible(false);
  connect(cmdBack, &QPushButton::clicked, this, [this] { frame3_->setVisible(false); });
  return frame3_;
}

QWidget* frmExport::buildExportPanel() {
  frameExport_ = new QGroupBox(QStringLiteral("Export Information"), this);
  frameExport_->setObjectName(QStringLiteral("FrameExport"));
  auto* g = new QGridLayout(frameExport_);
  // The box indexes are shared with LoadInvoice and document(): 0 exporter's ref, 1 order number,
  // 2 buyer, 3 origin, 4 pre-carriage, 5 flight, 6 discharge, 7 terms, 8 other reference, 9
  // country of final destination, 10 receipt, 11 loading, 12 final destination, 13 product
  // description.
  for (int i = 0; i < 14; ++i) txtExp_[i] = Box(frameExport_, Indexed("TxtExp", i));
  txtExp_[7]->setMaxLength(150);
  txtExp_[13]->setMaxLength(50);
  dtPicker_[5] = new DateEdit(frameExport_);
  dtPicker_[5]->setObjectName(QStringLiteral("DTPicker(5)"));
  // Left column, then right column, as the shipping bill reads.
  const std::pair<int, const char*> left[] = {{0, "Exporter's Ref.:"},  {1, "Buyer's Order No. & Date"},
                                              {2, "Buyer (if Other then consignee)"}, {3, "Country of Origin of Goods"},
                                              {4, "Pre-Carriage by"},    {5, "Vessel/Flight No"},
                                              {6, "Port of Dischage"}};
  const std::pair<int, const char*> right[] = {{8, "Other Reference (s)"},  {9, "Country of Final Destination"},
                                               {10, "Place of Receipt of Pre-Carrier"}, {11, "Port of Loading"},
                                               {12, "Final Destination"}, {13, "Product Description"}};
  int row = 0;
  for (const auto& [i, caption] : left) {
    g->addWidget(Caption(QString::fromUtf8(caption), frameExport_), row, 0);
    g->addWidget(txtExp_[i], row, 1);
    // The order date sits beside the order number box.
    if (i == 1) g->addWidget(dtPicker_[5], row, 2);
    ++row;
  }
  row = 0;
  for (const auto& [i, caption] : right) {
    g->addWidget(Caption(QString::fromUtf8(caption), frameExport_), row, 3);
    g->addWidget(txtExp_[i], row++, 4);
  }
  g->addWidget(Caption(QStringLiteral("Terms of Delivery and Payment"), frameExport_), 7, 0);
  // Box 7, skipped by both columns, takes the whole terms row.
  g->addWidget(txtExp_[7], 7, 1, 1, 4);
  auto* back = Button(QStringLiteral("&Back"), frameExport_, QStringLiteral("Command4"));
  g->addWidget(back, 8, 4);
  frameExport_->setVisible(false);
  connect(back, &QPushButton::clicked, this, [this] {
    frameExport_->setVisible(false);
    // Back hides the panel and returns the focus to the challan button when it exists.
    if (auto* challan = findChild<QWidget*>(QStringLiteral("cmdChallan"))) challan->setFocus();
  });
  return frameExport_;
}

void frmExport::buildLineExtras() {
  // The packing-list fields share the row of the marks and numbers.
  const std::pair<int, const char*> extras[] = {
      {6, "No./Kind of Pkgs."}, {7, "Nett Wt"}, {8, "Gross Wt"}, {9, "Seq"}};
  // The marks box (txtprd(4)) is limited to 15 characters.
  line_.txtprd[4]->setMaxLength(15);
  auto* row = new QWidget(line_.txtprd[4]->parentWidget());
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  for (const auto& [i, caption] : extras) {
    QLineEdit* box = Box(row, Indexed("txtprd", i), i == 6 ? 20 : 0);
    // txtprd(6) to txtprd(9) become txtExtra_[0] to [3]: packages, net weight, gross weight and
    // sequence.
    txtExtra_[i - 6] = box;
    box->setMaximumWidth(i == 6 ? 110 : 60);
    h->addWidget(Caption(QString::fromUtf8(caption), row));
    h->addWidget(box, i == 6 ? 2 : 1);
  }
  line_.layout->addWidget(row, 2, 5, 1, 5);
  // A new invoice's first line proposes sequence 1.
  txtExtra_[3]->setText(QStringLiteral("1"));
}

QWidget* frmExport::buildChallans() {
  frameChallan_ = new ChallanFrame(this, {QStringLiteral("Challan No."), QStringLiteral("Date")});
  // The scratch number is read at each use rather than once.
  frameChallan_->trnno = [this] { return ScreenTrnNo; };
  // After an import the grid and totals are rebuilt from the scratch lines.
  frameChallan_->imported = [this] {
    lineEdit_.load();
    itemTotal();
    computeTotals();
  };
  return frameChallan_;
}


// --- Starting, loading and deleting --------------------------------------------------------

void frmExport::StartVoucher() {
  NewTempRows();
  if (EntryMode != QLatin1String("I")) LoadInvoice();
}

void frmExport::NewTempRows() {
  // Starts this screen's tempprod and tempochrg rows, redraws the line grid, hides both panels and
  // resets the order date to today.
  startScratchRows({QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
  lineEdit_.load();
  frameChallan_->setVisible(false);
  frameExport_->setVisible(false);
  dtPicker_[5]->setDate(Today());
}

void frmExport::FillVoucherCombos() {
  // The sales account list holds only accounts of group TI01, by name.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcSales_,
            QStringLiteral(" where grpid='TI01'  "), QStringLiteral(" order by acname"));
  charges_.fillAccounts();
  FillSalesmanAndBranch(*dbcSalesman_, *dbBranch_);
  if (EntryMode != QLatin1String("I")) return;  // a loaded invoice keeps its own number
  ProposeSeries(VoucherType, txtSale_[0], dbcoSale_, SeriesId);
}

void frmExport::LoadInvoice() {
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  // Nothing is shown when the voucher is not found.
  if (!h.found) return;
  // filling_ stays set while stored values go into the controls and is cleared before the scratch
  // copy and the reloads.
  filling_ = true;
  OpenBillNo = h.billNo;
  showHeader(h, h.branch, h.roundOff);
  lblAddr_->setText(h.addressText());
  CreditLimit = h.creditLimit;
  cmbInvType_->setCurrentIndex(h.invType);
  const StoredExport stored = ReadStoredExport(OpenVno);
  txtSale_[8]->setText(stored.curType);
  if (stored.details) {
    const ExportDetails& d = *stored.details;
    // Same index order as the export panel's boxes and document().
    const QString texts[14] = {d.expRef,  d.ordNo,    d.buyer,      d.origin,    d.precarr, d.flightNo,
                               d.discharge, d.terms, d.othRef,      d.final,     d.receipt, d.loading,
                               d.destination, d.prodDesc};
    for (int i = 0; i < 14; ++i) txtExp_[i]->setText(texts[i]);
    // A stored order date that is not valid shows the invoice date instead.
    dtPicker_[5]->setDate(d.ordDate.isValid() ? d.ordDate : h.trnDate);
  }
  filling_ = false;
  // The lines and charges are copied to scratch rows before the grids are loaded from them, and
  // the totals are recomputed last.
  CopyExportToTemp(OpenVno, ScreenTrnNo);
  lineEdit_.load();
  charges_.load();
  itemTotal();
  computeTotals();
}

void frmExport::Activated() {
  SetKeyHints(this, kKeyHints);
  // The account lists are refilled on each activation, and only a new invoice gets a proposed
  // series.
  FillVoucherCombos();
}

void frmExport::deleteVoucher() {
  // Only Yes deletes; either answer then turns the screen into an empty new invoice with fresh
  // scratch rows.
  if (MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
    DeleteInvoice(OpenVno);
  Dirty = false;
  ClearCtls(this);
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  clearTotals();
  FillVoucherCombos();
  cmdCust_->setFocus();
}

bool frmExport::event(QEvent* event) {
  // Only the first window activation with an open database calls Activated here; activated_ keeps
  // later ones out.
  if (event->type() == QEvent::WindowActivate && gDb && !activated_) {
    activated_ = true;
    Activated();
  }
  return QWidget::event(event);
}

void frmExport::closed() { SetKeyHints(this, QStringLiteral(" ")); }

// --- Toolbar -----------------------------------------------------------------------------

void frmExport::onToolbar(const QString& key) {
  // EXP and PACK come from the Print menu: save, then print that document.
  if (key == QLatin1String("EXP") || key == QLatin1String("PACK")) return save(key);
  if (key == QLatin1String("Print")) {
    // The menu opens under the toolbar's fifth action, or at the screen's top left when that
    // action has no widget.
    QWidget* anchor = toolbar_->widgetForAction(toolbar_->actions().value(4));
    printMenu_->popup(anchor ? anchor->mapToGlobal(QPoint(0, anchor->height())) : mapToGlobal(QPoint(0, 0)));
    return;
  }
  const auto clear = [this] {
    ClearCtls(this);
    OpenVno = 0;
    FillVoucherCombos();
    showTotals(true);
  };
  // Other keys go to the shared toolbar handler with this screen's clear and save steps; the save
  // is called with no print key.
  RunVoucherToolbar(*this, key, Dirty, EntryMode, VoucherType, cmdCust_,
                    {clear, {}, [this](bool) { save({}); }});
}

// --- Customer and product ------------------------------------------------------------------

void frmExport::HLP() {
  const QString key = lookupTag(QStringLiteral("lblAcc"));
  // A blank lookup leaves the credit limit as it was; a chosen account with no cdamt gives 0.
  if (!key.isEmpty())
    CreditLimit = gDb->scalar(QStringLiteral("select ifnull(cdamt, 0) from Accmst where accid = ?"), {key}).toDouble();
  Dirty = true;
  NextCtl(cmdCust_, this);
}

void frmExport::PRDHLP() {
  ProductPicked();
  NextCtl(line_.cmdProd, this);
}

void frmExport::ProductPicked() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  // With packings in use the product's packings are shown instead of a default sale rate.
  if (gMultiUnit) ReelWeight = ProdWeight(prodid);
  if (gPackOn) return line_.showPackings(prodid);
  line_.txtprd[1]->setText(RateText(DefaultRate(QStringLiteral("Sale"), prodid, {}, {})));
}

// --- Lines -------------------------------------------------------------------------------

void frmExport::addLine() {
  if (!line_.validate()) return;
  ExportLine l;
  // Only the LineRow part of l is assigned from the typed line, with the marks box text passed
  // along with the product name; the packing fields are set by the next lines.
  static_cast<LineRow&>(l) = line_.typed(LineProductName(line_.lblProd->text()), line_.txtprd[4]->text());
  l.packages = txtExtra_[0]->text();
  l.netWt = Val(txtExtra_[1]->text());
  l.grossWt = Val(txtExtra_[2]->text());
  // The sequence is truncated, e.g. 2.7 keyed gives 2.
  l.seq = static_cast<int>(Val(txtExtra_[3]->text()));
  // editedRowid selects the line being replaced, or a new line; the clear that follows proposes
  // the next sequence.
  WriteExportLine(ScreenTrnNo, lineEdit_.editedRowid(), l);
  lineEdit_.clear();
}

void frmExport::removeLine() { lineEdit_.remove(); }

void frmExport::showLineExtras(const ExportLine& l) {
  txtExtra_[0]->setText(l.packages);
  // Weights are shown through NumberText, the sequence as a whole number.
  txtExtra_[1]->setText(NumberText(l.netWt));
  txtExtra_[2]->setText(NumberText(l.grossWt));
  txtExtra_[3]->setText(QString::number(l.seq));
}

// --- Delivery notes ----------------------------------------------------------------------

void frmExport::FillList() { frameChallan_->fill(lookupTag(QStringLiteral("lblAcc"))); }

// --- Save and print ----------------------------------------------------------------------

ExportInvoice frmExport::document() const {
  ExportInvoice inv;
  // The header fields come from the shared steps; the screen then adds the credit limit, branch,
  // invoice type and its computed totals.
  inv.doc = NewDocument(ExportInvoiceKind(), *this);
  fillHeader(inv.doc);
  inv.doc.creditLimit = CreditLimit;
  inv.doc.branch = dbBranch_->BoundText();
  inv.doc.invType = cmbInvType_->currentIndex();
  inv.doc.totals = totals_;
  inv.curType = txtSale_[8]->text();
  ExportDetails& d = inv.details;
  // Pointers in the box index order, so box i fills fields[i].
  QString* fields[14] = {&d.expRef, &d.ordNo,  &d.buyer,  &d.origin,  &d.precarr, &d.flightNo,    &d.discharge,
                         &d.terms,  &d.othRef, &d.final,  &d.receipt, &d.loading, &d.destination, &d.prodDesc};
  for (int i = 0; i < 14; ++i) *fields[i] = txtExp_[i]->text();
  d.ordDate = dtPicker_[5]->date();
  return inv;
}

void frmExport::save(const QString& printKey) {
  // Dirty is raised before validation so a refused invoice still counts as changed, and lowered
  // before the save.
  Dirty = true;
  const ExportInvoice inv = document();
  if (refused(ValidateExportInvoice(inv), QStringLiteral("txtSale(0)"))) return;
  Dirty = false;
  const long long vno = SaveExportInvoice(inv);
  if (vno == 0) return;  // rolled back: everything stays as it was for another try
  SavedVno = vno;
  afterSave();
  // Printing comes after the screen is cleared; it reads voucher vno from the database, and a
  // failed print does not undo the save.
  if (!printKey.isEmpty()) PrintExportInvoice(vno, printKey);
}

void frmExport::afterSave() {
  ClearCtls(this);
  // A saved invoice leaves no invoice type selected, unlike the constructor's first type.
  cmbInvType_->setCurrentIndex(-1);
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  clearTotals();
  txtExtra_[3]->clear();
  FillVoucherCombos();
  cmdCust_->setFocus();
}

void registerExportScreens() {
  // The factory ignores its argument map; registering the export screens also registers the MIRVEL
  // sale screens.
  Screens().add(QStringLiteral("frmExport"), [](const QVariantMap&) -> QWidget* { return new frmExport; });
  registerMirvelSaleScreens();
}
