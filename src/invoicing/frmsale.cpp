// The sales invoice screen; see frmsale.h.
#include "invoicing/frmsale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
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
#include "invoicing/challanimportpanel.h"
#include "invoicing/core/invoiceposting.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/core/linedescrows.h"
#include "invoicing/invoiceprint.h"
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
// Set in the constructor and again on each window activation, so the key line shows these keys
// whenever the sale screen comes back to the front.
const QString kKeyHints =
    QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit ");
// The first banker's box of edition BRISEL holds this many characters.
constexpr int kBankerWidth = 40;

}  // namespace

// The screen is built, and its edition options applied, before any invoice data is touched;
// ClearCtls empties the controls before StartVoucher loads a stored invoice, and the closing lines
// set the remaining state after StartVoucher runs.
frmSale::frmSale(QWidget* parent) : BillScreen(QStringLiteral("SALE"), parent) {
  setObjectName(QStringLiteral("frmSale"));
  setWindowTitle(QStringLiteral("Sales Voucher"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildScreen();
  ShowBack(true);
  // An empty global mode opens a new invoice ("I"); otherwise the mode and voucher number handed
  // over in gMode and gSelVno open a stored one for change ("M") or deletion ("D").
  EntryMode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  OpenVno = gSelVno;
  ScreenTrnNo = 0;
  ReelWeight = 0;
  lineEdit_.reset();
  FillVoucherCombos();
  ClearCtls(this);
  applySaleOptions();
  // A change or deletion starts marked dirty; a new invoice starts clean until a party is picked
  // or a save is attempted.
  Dirty = EntryMode == QLatin1String("M") || EntryMode == QLatin1String("D");
  cmbInvType_->setCurrentIndex(0);
  // StartVoucher must follow applySaleOptions, since NewTempRows reads cmdOther_ and the import
  // panel, and must follow ClearCtls, so that the stored invoice it loads for "M" or "D" is not
  // emptied afterwards.
  StartVoucher();
  FillVoucherCombos();
  LineProdId.clear();
  // Opened from the voucher list for deletion: the question comes as soon as the invoice is up.
  if (EntryMode == QLatin1String("D")) RunWhenShown(this, [this] { RunDeletion(); });
  SetKeyHints(this, kKeyHints);
  // ItemWiseTax starts from the edition's trait; salesAccountChosen narrows it to the chosen sales
  // account, and each window activation sets it back to the trait.
  ItemWiseTax = Traits().itemWiseTax;
}

frmSale::~frmSale() = default;

// --- Layout ------------------------------------------------------------------------------

void frmSale::buildScreen() {
  QVBoxLayout* layout = startLayout(1040, 680);
  layout->addWidget(buildHeader());
  // The imports and the edition's switches share one row, so that a trade's switch (the
  // optical "Print Packing Detail") takes no height of its own from the lines and totals.
  auto* options = new QHBoxLayout;
  options->addWidget(buildImport());
  options->addWidget(buildSwitches(), 1);
  layout->addLayout(options);
  // The sale details and the consignee open over the line entry, leaving the screen's size.
  buildDetails();
  buildConsignee();
  QWidget* lineEntry = buildLines();
  // The extra "Box#" column is column 7, which applySaleOptions hides unless gOptical is set;
  // readLines fills it from each line's narr2. The grid must exist before buildSaleCharges, which
  // hands it to lineEdit_.
  dbgrdsale_ = MakeLineGrid(this, {QStringLiteral("Box#")});
  QWidget* charges = buildSaleCharges();
  QWidget* totals = buildTypedTaxTotals({{0, "Net Sales"}, {2, "Discount"}, {3, "Taxable"}, {4, "VAT/TAX"},
                                         {5, "Charges After Tax"}, {6, "Bill Amount"}, {7, "Rounded Amt."}});
  layoutBody(layout, lineEntry, {frame3_, frame4_}, dbgrdsale_, charges, totals);

  watchKeys();
  selectBoxesOnEntry();
  escapeChargesToTax();

  // Enter walks the invoice as it is keyed: the header down to "Round Off", the line, the
  // other charges and the tax. Tab reaches the line grid right after the line's buttons; the
  // details, the profiles and the imports follow for Tab (each has its access key), and the
  // charges' grid last.
  const auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  // Controls kept in no member are found by object name; findChild gives nullptr for a name with
  // no widget.
  ChainVoucherKeys({cmdCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, dbBranch_, cmbInvType_, chkRound_},
                   &line_, dbgrdsale_,
                   {dbcTax_, txtUm_, txtQtySM_, txtModel_, txtSerial_, line_.txtprd[6], named("cmdetail"),
                    named("cmddetail")},
                   charges_,
                   {cmdOther_, txtSale_[3], cmdSale_, named("Command1"), cmdCustDetail_, named("ChkChallan"),
                    named("ChkOrd"), named("cmdChallan"), line_.profile, charges_.grid});
}

QWidget* frmSale::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  makeHeaderControls(box, QStringLiteral("Customer..."));
  cmbInvType_ = makeInvoiceTypeCombo(box);
  // PartyPicked writes the credit limit here, and document() saves it from here.
  line_.txtprd[5] = Box(box, Indexed("txtprd", 5));  // the party's credit limit, never shown
  line_.txtprd[5]->setVisible(false);
  cmdSale_ = Button(QStringLiteral("Sale &Details"), box, QStringLiteral("CmdSale"));
  auto* cmdProfile = Button(QStringLiteral("Party Profile"), box, QStringLiteral("Command1"));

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

  // The chosen customer is read back from lblAcc's tag by HLP.
  connect(cmdCust_, &QPushButton::clicked, this, [this] { ShowAccountLookup(*this, QStringLiteral("CUST"), true); });
  connect(cmdProfile, &QPushButton::clicked, this, [this] { ShowPartyProfile(*this); });
  ConnectSeriesChoice(this, dbcoSale_, txtSale_[0], SeriesId);
  // QComboBox::activated fires only on the user's choice, so refilling the combo in
  // FillVoucherCombos does not recompute the totals.
  connect(dbcSales_, QOverload<int>::of(&QComboBox::activated), this, &frmSale::salesAccountChosen);
  connect(chkRound_, &QCheckBox::toggled, this, [this] {
    // The guard skips the retax while the totals labels do not yet exist.
    if (lblGtot_[6]) retax(totals_.tax);
  });
  // Sale Details and its BACK button swap the Other Charges button with the details panel, so only
  // one of the two is shown at a time.
  connect(cmdSale_, &QPushButton::clicked, this, [this] {
    cmdOther_->setVisible(false);
    frame3_->setVisible(true);
    txtSale_[1]->setFocus();
  });
  return box;
}

// Each edition box is laid out with its caption three to a row from grid row 5, caption in the
// even column and box in the odd one: slot 4 ("Freight", box 13) goes to row 5 + 4/3 = 6, columns
// 2 and 3. All start hidden; applyEdition shows them by object name.
QWidget* frmSale::buildDetails() {
  cmdBack_ = buildSaleDetails(QStringLiteral("Label2"));
  auto* g = static_cast<QGridLayout*>(frame3_->layout());
  // Edition boxes, shown by the editions that use them.
  const struct {
    const char* label;
    const char* caption;
    int box;
  } extras[] = {{"Label15", "Station From", 8}, {"Label24", "Station To", 10}, {"Label16", "Invoice No.", 11},
                {"Label19", "Doc Through 2", 12}, {"Label20", "Freight", 13}, {"Label21", "P. Mark", 15},
                {"Label22", "Carton", 16}, {"Label23", "Cases", 17}};
  int slot = 0;
  for (const auto& e : extras) {
    txtSale_[e.box] = Box(frame3_, Indexed("txtSale", e.box));
    QLabel* caption = Caption(QString::fromLatin1(e.caption), frame3_, QString::fromLatin1(e.label));
    g->addWidget(caption, 5 + slot / 3, (slot % 3) * 2);
    g->addWidget(txtSale_[e.box], 5 + slot / 3, (slot % 3) * 2 + 1);
    caption->setVisible(false);
    txtSale_[e.box]->setVisible(false);
    ++slot;
  }
  // BACK closes the panel, so it ends the walk: after the edition boxes, in a row of its own.
  g->removeWidget(cmdBack_);
  // rowCount() is one past the last used row, so BACK lands in a new row below every edition box,
  // in column 5.
  g->addWidget(cmdBack_, g->rowCount(), 5);
  ChainDetailsAsLaidOut(g);
  // Closing the details brings the Other Charges button back and moves focus to the product button
  // for the next line.
  connect(cmdBack_, &QPushButton::clicked, this, [this] {
    frame3_->setVisible(false);
    cmdOther_->setVisible(true);
    line_.cmdProd->setFocus();
  });
  return frame3_;
}

// Boxes 32, 31, 22 and 21 hold the consignee's name and three address lines, as document() saves
// them; the last two have empty captions, so they read as more lines of the address.
QWidget* frmSale::buildConsignee() {
  frame4_ = new QGroupBox(QStringLiteral("Customer Detail"), this);
  frame4_->setObjectName(QStringLiteral("Frame4"));
  auto* g = new QGridLayout(frame4_);
  const int boxes[] = {32, 31, 22, 21};
  const char* captions[] = {"Name", "Address", "", ""};
  for (int i = 0; i < 4; ++i) {
    txtSale_[boxes[i]] = Box(frame4_, Indexed("txtSale", boxes[i]), 50);
    g->addWidget(Caption(QString::fromLatin1(captions[i]), frame4_), i, 0);
    g->addWidget(txtSale_[boxes[i]], i, 1);
  }
  auto* back = Button(QStringLiteral("BACK"), frame4_, QStringLiteral("cmdBackCust"));
  // BACK sits in the last row, beside the third address line.
  g->addWidget(back, 3, 2);
  frame4_->setVisible(false);
  connect(back, &QPushButton::clicked, this, [this] {
    frame4_->setVisible(false);
    cmdCustDetail_->setVisible(true);
    NextCtl(cmdCustDetail_, this);
  });
  return frame4_;
}

// The print switches and the consignee button of the editions and trades that have them.
QWidget* frmSale::buildSwitches() {
  auto* row = new QWidget(this);
  switches_ = row;
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  cmdCustDetail_ = Button(QStringLiteral("&Customer Detail"), row, QStringLiteral("cmdCustDetail"));
  auto* orig = new QComboBox(row);
  orig->setObjectName(QStringLiteral("CBORIG"));
  orig->addItems({QStringLiteral("ORIGINAL"), QStringLiteral("DUPLICATE")});
  chkCons_ = new QCheckBox(QStringLiteral("Consignment"), row);
  chkCons_->setObjectName(QStringLiteral("chkCons"));
  auto* plain = new QCheckBox(QStringLiteral("Plain Invoice"), row);
  plain->setObjectName(QStringLiteral("chkplain"));
  auto* marrot = new QCheckBox(QStringLiteral("Challan"), row);
  marrot->setObjectName(QStringLiteral("chkmarrot"));
  auto* packing = new QCheckBox(QStringLiteral("Print Packing Detail"), row);
  packing->setObjectName(QStringLiteral("PrnPacking"));
  for (QWidget* w : std::initializer_list<QWidget*>{cmdCustDetail_, orig, chkCons_, plain, marrot, packing}) {
    h->addWidget(w);
    // All start hidden, so when no edition shows any of them, applySaleOptions hides the whole
    // row.
    w->setVisible(false);
  }
  h->addStretch();
  connect(cmdCustDetail_, &QPushButton::clicked, this, [this] {
    cmdCustDetail_->setVisible(false);
    frame4_->setVisible(true);
    txtSale_[32]->setFocus();
  });
  // Only the ZOLVA edition shows this box; toggling it overwrites whatever caption an edition gave
  // lblChallenno and Label4.
  connect(chkCons_, &QCheckBox::toggled, this, [this](bool on) {
    setCaption(QStringLiteral("lblChallenno"), on ? QStringLiteral("Against Bill #") : QStringLiteral("Challan #"));
    setCaption(QStringLiteral("Label4"), on ? QStringLiteral("Despatched From") : QStringLiteral("Banker"));
  });
  return row;
}

QWidget* frmSale::buildLines() {
  QGroupBox* box = buildLineEntry(QStringLiteral("Label10"));
  QGridLayout* g = line_.layout;
  lblQty_ = Caption({}, box, Indexed("lblsale", 2));
  taxBox_ = new QWidget(box);
  auto* taxRow = new QHBoxLayout(taxBox_);
  taxRow->setContentsMargins(0, 0, 0, 0);
  dbcTax_ = new DataCombo(taxBox_);
  dbcTax_->setObjectName(QStringLiteral("DbcTax"));
  taxRow->addWidget(Caption(QStringLiteral("Tax"), taxBox_, Indexed("lblaccTx", 11)));
  taxRow->addWidget(dbcTax_);
  // Edition and trade fields of a line: unit and SM quantity (TRELBA), model and serial (QAV),
  // box number (optical trade), and the optical details button.
  auto* extra = new QWidget(box);
  lineExtras_ = extra;
  auto* extraRow = new QHBoxLayout(extra);
  extraRow->setContentsMargins(0, 0, 0, 0);
  txtUm_ = Box(extra, QStringLiteral("txtum"), 10);
  txtQtySM_ = Box(extra, QStringLiteral("txtQtySM"));
  txtModel_ = Box(extra, QStringLiteral("Txtmodel"));
  txtSerial_ = Box(extra, QStringLiteral("Txtserial"));
  line_.txtprd[6] = Box(extra, Indexed("txtprd", 6));
  label13_ = Caption({}, extra, QStringLiteral("Label13"));
  label13_->setVisible(false);
  auto* cmdetail = Button(QStringLiteral("Product Details"), extra, QStringLiteral("cmdetail"));
  auto* cmddetail = Button(QStringLiteral("Product Details"), extra, QStringLiteral("cmddetail"));
  const std::pair<const char*, QWidget*> extras[] = {{"Label17", txtUm_}, {"Label18", txtQtySM_},
                                                     {"lblModel", txtModel_}, {"lblSerial", txtSerial_}};
  const char* extraCaptions[] = {"UM", "SM Qty ", "Model No:", "Serial No:"};
  for (int i = 0; i < 4; ++i) {
    QLabel* caption = Caption(QString::fromLatin1(extraCaptions[i]), extra, QString::fromLatin1(extras[i].first));
    extraRow->addWidget(caption);
    extraRow->addWidget(extras[i].second);
    caption->setVisible(false);
    extras[i].second->setVisible(false);
  }
  auto* boxCaption = Caption(QStringLiteral("Box#"), extra, QStringLiteral("Label14"));
  extraRow->addWidget(boxCaption);
  extraRow->addWidget(line_.txtprd[6]);
  extraRow->addWidget(cmdetail);
  extraRow->addWidget(cmddetail);
  extraRow->addStretch();
  for (QWidget* w : std::initializer_list<QWidget*>{boxCaption, line_.txtprd[6], cmdetail, cmddetail})
    w->setVisible(false);
  // Optical details need a product, and refuse one already on the invoice unless a line is being
  // changed; the details are then kept under ScreenTrnNo.
  connect(cmdetail, &QPushButton::clicked, this, [this, cmdetail] {
    const QString product = lookupTag(QStringLiteral("lblProd"));
    if (product.isEmpty())
      return void(MsgBox(QStringLiteral("Select Product"), MsgButtons::Ok, MsgIcon::Information));
    if (!lineEdit_.editing() && lineEdit_.holds(product))
      return void(MsgBox(QStringLiteral("Same Product Cannot be selected again"), MsgButtons::Ok, MsgIcon::Information));
    ShowOpticalDetails(cmdetail, this, product, ScreenTrnNo, QStringLiteral("SALE"));
  });
  PassOverWithoutPairs(
      cmdetail, [this] { return lookupTag(QStringLiteral("lblProd")); }, [this] { return ScreenTrnNo; });
  connect(cmddetail, &QPushButton::clicked, this, [this] {
    const QString product = lookupTag(QStringLiteral("lblProd"));
    if (product.isEmpty())
      return void(MsgBox(QStringLiteral("Please Select Product First"), MsgButtons::Ok, MsgIcon::Information));
    // The description screen is opened through the screen registry with the product and
    // transaction number; its title is set only when the registry returns the dialog.
    if (QWidget* dialog = Screens().show(QStringLiteral("frmDesc"), {{QStringLiteral("Prdid"), product},
                                                                    {QStringLiteral("Trnn"), ScreenTrnNo}}))
      dialog->setWindowTitle(QStringLiteral("Description for Product ") + line_.lblProd->text());
  });
  // The SM quantity enters PricedQuantity, so its edits reprice the line just as the other
  // quantity boxes would.
  connect(txtQtySM_, &QLineEdit::textChanged, this, &frmSale::recomputeLineAmount);

  // The line's tax and its edition and trade fields stand beside the description, in a row
  // the line has anyway: the optical box number and details take no height of their own.
  auto* beside = new QWidget(box);
  auto* besideRow = new QHBoxLayout(beside);
  besideRow->setContentsMargins(0, 0, 0, 0);
  besideRow->addWidget(taxBox_);
  besideRow->addWidget(extra, 1);
  // Row 2 holds, from column 5, the tax and edition fields over three columns, then the T.QTY
  // caption in column 8 and the total quantity in column 9.
  g->addWidget(beside, 2, 5, 1, 3);
  g->addWidget(Caption(QStringLiteral("T.QTY"), box, Indexed("lblsale", 4)), 2, 8);
  g->addWidget(lblQty_, 2, 9);
  return box;
}

QWidget* frmSale::buildSaleCharges() {
  // Returning true refuses the charge: with item-wise tax, a charge set to before tax (index 0) is
  // refused with a message, since the tax is then taken from the lines.
  charges_.refuseBeforeTax = [this] {
    if (!Traits().itemWiseTax || charges_.beforeAfter->currentIndex() != 0) return false;
    MsgBox(QStringLiteral("Cannot Select Before Tax"), MsgButtons::Ok, MsgIcon::Information);
    return true;
  };
  QGroupBox* box = buildCharges();
  cmdOther_ = makeDefaultChargesButton(box, AddDefaultSaleCharges);
  // lineEdit_ drives picking, changing and removing lines; the hooks below are how it reads the
  // stored lines, empties and fills the edition fields, and refreshes the totals.
  lineEdit_.setGrid(dbgrdsale_);
  lineEdit_.focusOnPick = true;
  // readLines fills the grid as well as returning the lines, so each reload also redraws the grid.
  lineEdit_.loader = [this] { return readLines(); };
  lineEdit_.clearExtras = [this] {
    for (QLineEdit* box : {line_.txtprd[6], txtUm_, txtQtySM_, txtModel_, txtSerial_}) box->clear();
    label13_->clear();
    dbcTax_->setBoundText({});
  };
  lineEdit_.afterClear = [this] {
    ItemTotal();
    computeTotals();
    importPanel_->setChecksEnabled(lineEdit_.lines().empty());  // an import starts a new invoice only
  };
  // showExtras also records the picked line's product in LineProdId.
  lineEdit_.showExtras = [this](const SaleLine& l) { showLineExtras(l); };
  pickLinesWith([this] { lineEdit_.picked(); });
  return box;
}

// The visibility check at the end must come after every step that shows controls.
// isVisibleTo(holder) is used because isVisible stays false for every widget until the window is
// first shown, which has not happened yet in the constructor.
void frmSale::applySaleOptions() {
  applyCompanyOptions();
  taxBox_->setVisible(Traits().itemWiseTax);
  dbgrdsale_->setColumnHidden(7, !gOptical);
  // These names must match the object names given when the optical controls were built; a name
  // that matches nothing is skipped.
  if (gOptical)
    for (const char* name : {"cmdetail", "txtprd(6)", "Label14", "PrnPacking"}) showControl(QString::fromLatin1(name));
  applyEdition();
  // A row whose every field is hidden takes no room.
  for (QWidget* holder : {switches_, lineExtras_}) {
    const auto children = holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    holder->setVisible(std::any_of(children.begin(), children.end(),
                                   [holder](const QWidget* w) { return w->isVisibleTo(holder); }));
  }
}

// A name with no label is skipped without error.
void frmSale::setCaption(const QString& name, const QString& text) {
  if (auto* label = findChild<QLabel*>(name)) label->setText(text);
}

// A name with no widget is skipped without error.
void frmSale::showControl(const QString& name, bool show) {
  if (auto* w = findChild<QWidget*>(name)) w->setVisible(show);
}

// Several editions recaption the same labels (Label4 by BRISEL, HOLBRIN and SILVET, Label5 by the
// last two); where more than one trait holds, the later step here wins, and on each activation
// event() sets Label2 and Label4 again for OPT.
void frmSale::applyEdition() {
  const EditionTraits& t = Traits();
  auto show = [this](std::initializer_list<const char*> names) {
    for (const char* name : names) showControl(QString::fromLatin1(name));
  };
  if (t.lineRemarks) show({"cmddetail"});
  if (t.lineUnits) show({"Label17", "txtum", "Label18", "txtQtySM"});
  if (t.norla) show({"chkplain"});
  if (t.yq) show({"txtSale(8)", "txtSale(10)", "txtSale(11)", "Label15", "Label24", "Label16"});
  if (t.marrot) show({"chkmarrot"});
  if (t.lineModelSerial) show({"lblModel", "Txtmodel", "lblSerial", "Txtserial"});
  if (t.brisel) {
    setCaption(QStringLiteral("lblChallenno"), QStringLiteral("Bndls/Wight"));
    showControl(QStringLiteral("DTPicker(2)"), false);
    setCaption(QStringLiteral("Label3"), QStringLiteral("Delivery By"));
    setCaption(QStringLiteral("Label4"), QStringLiteral("Doc Through 1"));
    setCaption(QStringLiteral("Label20"), QStringLiteral("Destination"));
    setCaption(QStringLiteral("Label2"), QStringLiteral("Challan # and Date"));
    // txtSale_[13] also serves as SILVET's Freight box; document() saves the one text both as
    // destination and as freight.
    txtSale_[13]->setMaxLength(50);  // the destination
    show({"Label19", "txtSale(12)", "txtSale(13)", "Label20", "cmdCustDetail"});
  }
  if (t.zolva) {
    auto* orig = findChild<QComboBox*>(QStringLiteral("CBORIG"));
    // This runs after the constructor has set EntryMode, so a changed invoice proposes DUPLICATE
    // (index 1) and a new one or a deletion ORIGINAL.
    orig->setCurrentIndex(EntryMode == QLatin1String("M") ? 1 : 0);
    show({"CBORIG", "chkCons"});
  }
  if (t.holbrin) {
    setCaption(QStringLiteral("Label5"), QStringLiteral("No. of Packages"));
    setCaption(QStringLiteral("Label4"), QStringLiteral("Road Permit No."));
  }
  if (t.silvet) {
    setCaption(QStringLiteral("Label5"), QStringLiteral("Total No.of Pckgs"));
    setCaption(QStringLiteral("Label4"), QStringLiteral("Doc. Through"));
    setCaption(QStringLiteral("Label19"), QStringLiteral("Weight"));
    show({"Label19", "Label20", "Label21", "Label22", "Label23", "txtSale(12)", "txtSale(13)", "txtSale(15)",
          "txtSale(16)", "txtSale(17)"});
  }
}

// --- Starting an invoice -------------------------------------------------------------------

void frmSale::StartVoucher() {
  // Fresh scratch rows come first, so that a stored invoice is loaded into empty ones.
  NewTempRows();
  if (EntryMode != QLatin1String("I")) LoadInvoice();  // opened from the voucher list
}

// Also run after each save, with EntryMode back at "I", which turns the imports and default
// charges on again for the next invoice.
void frmSale::NewTempRows() {
  startScratchRows({QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
  // Optical details kept under this transaction number from an earlier invoice are dropped as
  // well.
  if (gOptical) ClearOpticalRows(ScreenTrnNo);
  // Remarks another invoice left under this number (an earlier run counted from 1 too) are
  // not this invoice's.
  if (Traits().lineRemarks) ClearDescLines(ScreenTrnNo);
  // Reloads the lines from the new scratch rows, so the grid and totals follow them.
  lineEdit_.load();
  if (Traits().roundOffByDefault) chkRound_->setChecked(true);
  importPanel_->setChecksEnabled(EntryMode == QLatin1String("I"));
  cmdOther_->setEnabled(EntryMode == QLatin1String("I"));  // default charges start a new invoice only
}

// The sales account and line tax combos are filled from the same account query. This runs on
// construction, clearing, each window activation and after each save, so accounts added on other
// screens appear on return.
void frmSale::FillVoucherCombos() {
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcSales_,
            QStringLiteral(" where grpid = 'TI01'"), QStringLiteral(" order by acname"));
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcTax_,
            QStringLiteral(" where grpid = 'TI01'"), QStringLiteral(" order by acname"));
  charges_.fillAccounts();
  FillSalesmanAndBranch(*dbcSalesman_, *dbBranch_);
  ProposeSeries(VoucherType, txtSale_[0], dbcoSale_, SeriesId);
}

void frmSale::ClearVoucher() {
  ClearCtls(this);
  clearLineEntry();
  FillVoucherCombos();
  OpenVno = 0;
  cmdOther_->setEnabled(EntryMode == QLatin1String("I"));
  // showTotals(true) redraws from totals_, which clearing the controls does not touch.
  showTotals(true);  // the lines and charges stay, and so do their totals
}

bool frmSale::event(QEvent* event) {
  // The refresh runs only while a database is open (gDb).
  if (event->type() == QEvent::WindowActivate && gDb) {
    SetKeyHints(this, kKeyHints);
    FillVoucherCombos();
    if (Traits().opt) {
      setCaption(QStringLiteral("Label2"), QStringLiteral("No.of Parcels"));
      setCaption(QStringLiteral("Label4"), QStringLiteral("Payment Terms"));
    }
    ItemWiseTax = Traits().itemWiseTax;
  }
  return QWidget::event(event);
}

// --- Toolbar -----------------------------------------------------------------------------

void frmSale::onToolbar(const QString& key) {
  // The new and modify actions both only clear the screen; the save action passes on whether to
  // print.
  RunVoucherToolbar(*this, key, Dirty, EntryMode, VoucherType, cmdCust_,
                    {[this] { ClearVoucher(); }, [this] { ClearVoucher(); }, [this](bool print) { save(print); }});
}

// --- Party and product ---------------------------------------------------------------------

void frmSale::HLP() {
  const QString key = lookupTag(QStringLiteral("lblAcc"));
  if (key.isEmpty()) return;
  PartyPicked(key);
  NextCtl(cmdCust_, this);
}

// The credit limit follows any party found; transport and banker are proposed only for a new
// invoice, so changing an invoice's party keeps its stored header. Dirty is set even when no party
// is found.
void frmSale::PartyPicked(const QString& key) {
  const SaleParty party = ReadSaleParty(key);
  if (party.found) {
    line_.txtprd[5]->setText(NumberText(party.creditLimit));
    if (EntryMode == QLatin1String("I")) {
      txtSale_[5]->setText(party.transport);
      const QString& banker = party.banker;
      txtSale_[6]->setText(banker);
      // The second banker's box is emptied first, so a previous party's continuation never stays
      // beside a shorter name.
      txtSale_[12]->clear();
      // BRISEL documents go through two bankers' boxes: a name too long for the first
      // continues in the second.
      if (Traits().brisel && banker.size() > kBankerWidth) {
        txtSale_[6]->setText(banker.left(kBankerWidth));
        txtSale_[12]->setText(banker.mid(kBankerWidth));
      }
    }
  }
  Dirty = true;
}

void frmSale::PRDHLP() {
  if (lookupTag(QStringLiteral("lblProd")).isEmpty()) return;
  ProductPicked();
  NextCtl(line_.cmdProd, this);
}

// Each step below fills a default the user can still change: the description, the tax code, the
// rate and the edition fields.
void frmSale::ProductPicked() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  // Refused only for a new line; a line being changed may keep its own product.
  if (gOptical && !lineEdit_.editing() && lineEdit_.holds(prodid)) {
    MsgBox(QStringLiteral("Same Product Cannot be selected"), MsgButtons::Ok, MsgIcon::Information);
    // The name goes with the key: a name left standing would read as a product chosen.
    setLookupLabel(QStringLiteral("lblProd"), {}, {});
    return;
  }
  // OPT proposes the product's name as a new line's description; a changed line keeps its own.
  if (Traits().opt && !lineEdit_.editing()) line_.txtprd[4]->setText(line_.lblProd->text());
  if (gMultiUnit) ReelWeight = ProdWeight(prodid);
  if (Traits().itemWiseTax) {
    // Inter-state sales take the product's central-sales-tax code.
    const bool central = TaxAccountOf(dbcSales_->BoundText()).startsWith(QLatin1String("CST"), Qt::CaseInsensitive);
    // The code picked here is what ValidateLine later requires in dbcTax_.
    dbcTax_->setBoundText(ProductTaxCode(prodid, central));
  }
  if (gPackOn) {
    line_.showPackings(prodid);  // the rate follows the packing chosen
  } else {
    const double rate = DefaultRate(QStringLiteral("Sale"), prodid, {}, lookupTag(QStringLiteral("lblAcc")));
    // A rate that rounds to zero at three decimals (0.0004, say) leaves the rate box as it stands.
    if (Round(rate, 3) != 0) line_.txtprd[1]->setText(RateText(rate));
  }
  // The edition defaults apply with packings as without.
  const EditionTraits& t = Traits();
  if (t.brisel) MakeDiscount();
  if (t.lineUnits) txtUm_->setText(ProductUnit(prodid));
  if (t.pevo) line_.txtprd[4]->setText(ProductPartNo(prodid));
}

// BRISEL: the party's discount on the product's make, else the product's price and the
// party's general discount.
void frmSale::MakeDiscount() {
  const SaleDiscount d = ReadSaleDiscount(lookupTag(QStringLiteral("lblProd")), lookupTag(QStringLiteral("lblAcc")));
  // The discount box is emptied before it is written; the rate is overwritten only for a price
  // that is not a make discount.
  line_.txtprd[2]->clear();
  if (!d.onMake) line_.txtprd[1]->setText(RateText(d.price));
  line_.txtprd[2]->setText(NumberText(d.discount));
}

// --- Lines -------------------------------------------------------------------------------

void frmSale::recomputeLineAmount() {
  // Text changes made while filling_ is set do not rewrite the amount box.
  if (filling_) return;
  // The quantity priced depends on the edition's pricing rule and may be the count, the reel
  // weight or the SM quantity; LineAmount then applies rate, discount and the rate basis chosen in
  // cmbRate.
  const double base = PricedQuantity(Traits().pricing, Val(line_.txtprd[0]->text()), Val(line_.txtReel->text()),
                                     Val(txtQtySM_->text()));
  const double amount =
      LineAmount(base, Val(line_.txtprd[1]->text()), Val(line_.txtprd[2]->text()), line_.cmbRate->currentIndex());
  // Fmt2 writes the amount with two decimals.
  line_.txtprd[3]->setText(Fmt2(amount));
}

// Checks run in this order and stop at the first failure, which moves focus to the box at fault;
// an empty choice is reported through ChkZero with a zero value.
bool frmSale::ValidateLine() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  if (prodid.isEmpty() && ChkZero(QStringLiteral("product"), 0)) {
    line_.cmdProd->setFocus();
    return false;
  }
  // BRISEL allows each product once per invoice; the line being changed may keep its product,
  // matched against LineProdId without regard to case.
  if (Traits().brisel && prodid.compare(LineProdId, Qt::CaseInsensitive) != 0 &&
      lineEdit_.holds(prodid)) {
    MsgBox(QStringLiteral("Duplicate Product Entry Not Allowed"), MsgButtons::Ok, MsgIcon::Information);
    return false;
  }
  if (Traits().itemWiseTax && dbcSales_->BoundText().isEmpty() && ChkZero(QStringLiteral("Tax"), 0)) {
    dbcSales_->setFocus();
    return false;
  }
  if (Traits().itemWiseTax && dbcTax_->BoundText().isEmpty() && ChkZero(QStringLiteral("Tax"), 0)) {
    dbcTax_->setFocus();
    return false;
  }
  if (gPackOn && line_.dbcPack->BoundText().isEmpty() && ChkZero(QStringLiteral("Packing"), 0)) {
    line_.dbcPack->setFocus();
    return false;
  }
  const double qty = Val(line_.txtprd[0]->text());
  if (ChkZero(QStringLiteral("qty"), qty)) {
    line_.txtprd[0]->setFocus();
    return false;
  }
  if (ChkZero(QStringLiteral("Rate"), Val(line_.txtprd[1]->text()))) {
    line_.txtprd[1]->setFocus();
    return false;
  }
  // The stock check runs only when gInvStk is off: with 5 in stock, a quantity of 8 is refused
  // with " Stock is only 5".
  if (!gInvStk) {
    const double stock = ProductStock(prodid);
    if (stock < qty) {
      MsgBox(QStringLiteral(" Stock is only ") + NumberText(stock), MsgButtons::Ok, MsgIcon::Information);
      line_.txtprd[0]->setFocus();
      return false;
    }
  }
  return true;
}

void frmSale::addLine() {
  if (!ValidateLine()) return;
  // Cleared once the line has passed validation, so the next duplicate check has no line under
  // change.
  LineProdId.clear();
  // The optical trade keeps the description as its extended text; the editions keep their
  // own fields in the spare text columns.
  const QString desc = NoQuote(line_.txtprd[4]->text());
  SaleLine l;
  // The optical trade stores no plain description; its description goes to extDesc2 below.
  static_cast<LineRow&>(l) = line_.typed(LineProductName(line_.lblProd->text()), gOptical ? QString() : desc);
  if (Traits().itemWiseTax) l.taxCode = dbcTax_->BoundText();
  if (gOptical) {
    l.vnoOpt = label13_->text().toLongLong();
    l.narr2 = line_.txtprd[6]->text();
    // An empty optical description is stored as a single space, as showLineExtras writes it back.
    l.extDesc2 = desc.isEmpty() ? QStringLiteral(" ") : desc;
  }
  if (Traits().lineUnits) l.narr1 = txtUm_->text().trimmed();
  // Both the unit and the model are kept in narr1; where both traits hold, the model written here
  // replaces the unit.
  if (Traits().lineModelSerial) l.narr1 = txtModel_->text(), l.narr3 = txtSerial_->text();
  l.qtyPack = Val(txtQtySM_->text());
  // The line goes into the scratch rows under ScreenTrnNo, passing lineEdit_'s edited row id.
  WriteSaleLine(ScreenTrnNo, lineEdit_.editedRowid(), l);
  lineEdit_.clear();
}

void frmSale::removeLine() { lineEdit_.remove(); }

// The boxes are emptied with the screen's; the product chosen for a line not yet added (or
// a line picked for change) goes with them, so that the next invoice starts without one.
void frmSale::clearLineEntry() {
  lineEdit_.clearEntry();
  LineProdId.clear();
}

// Reads the scratch lines of ScreenTrnNo, shows them in the grid with narr2 as the last (Box#)
// cell, and returns them to lineEdit_.
std::vector<SaleLine> frmSale::readLines() const {
  std::vector<SaleLine> lines = ReadSaleLines(ScreenTrnNo);
  std::vector<QStringList> cells;
  for (const SaleLine& l : lines) cells.push_back(LineCells(l) << l.narr2);
  ShowLineCells(dbgrdsale_, cells);
  return lines;
}

void frmSale::showLineExtras(const SaleLine& l) {
  // Recorded so that ValidateLine lets this line keep its own product when it is changed.
  LineProdId = l.prodid;
  if (gOptical) {
    line_.txtprd[4]->setText(l.extDesc2);  // the optical trade keeps its description as extended text
    label13_->setText(QString::number(l.vnoOpt));
    line_.txtprd[6]->setText(l.narr2.isEmpty() ? QStringLiteral(" ") : l.narr2);
  }
  if (Traits().lineUnits) {
    // Single-space placeholders mirror what addLine stores for an empty field.
    txtUm_->setText(l.narr1.isEmpty() ? QStringLiteral(" ") : l.narr1);
    txtQtySM_->setText(NumberText(l.qtyPack));
  }
  if (Traits().lineModelSerial) {
    txtModel_->setText(l.narr1);
    txtSerial_->setText(l.narr3);
  }
  if (Traits().itemWiseTax) dbcTax_->setBoundText(l.taxCode.toString());
}

// --- Totals ------------------------------------------------------------------------------

void frmSale::ItemTotal() { lblQty_->setText(NumberText(itemTotal().qty)); }

// Whether the chosen sales account takes item-wise tax.
bool frmSale::GetItemTax() const { return ItemWiseTaxFor(dbcSales_->BoundText()); }

void frmSale::computeTotals() {
  // Without item-wise tax, the totals are the bill screen's own.
  if (!ItemWiseTax) return BillScreen::computeTotals();
  chargeSums_ = charges_.sums();
  // The tax is summed from the item-taxed lines of this transaction and joined with the net sales
  // and the other charges; chkRound_ decides the round-off.
  totals_ = InvoiceTotalsWithTax(totals_.netSales, chargeSums_, ::ItemWiseTax(ItemTaxedLines(ScreenTrnNo)),
                                 chkRound_->isChecked());
  showTotals(true);
}

void frmSale::salesAccountChosen() {
  // No account chosen leaves ItemWiseTax and the totals as they are.
  if (dbcSales_->BoundText().isEmpty()) return;
  if (Traits().itemWiseTax) ItemWiseTax = GetItemTax();
  // Only recomputed once there are sales to total.
  if (totals_.netSales > 0) computeTotals();
}

// --- Save --------------------------------------------------------------------------------

InvoiceDocument frmSale::document() const {
  // The kind is built from the screen's voucher type alone.
  InvoiceKind kind;
  kind.vtype = VoucherType;
  InvoiceDocument doc = NewDocument(kind, *this);
  fillHeader(doc);
  doc.creditLimit = Val(line_.txtprd[5]->text());
  doc.branch = dbBranch_->BoundText();
  doc.invType = cmbInvType_->currentIndex();
  // Item-wise tax is saved only when both the edition and the sales account take it.
  doc.itemWiseTax = Traits().itemWiseTax && GetItemTax();
  doc.totals = totals_;
  doc.banker2 = txtSale_[12]->text();
  // One box serves as BRISEL's destination and SILVET's freight, so the same text goes to both
  // fields.
  doc.destination = doc.freight = txtSale_[13]->text();
  doc.pmark = txtSale_[15]->text();
  doc.carton = txtSale_[16]->text();
  doc.cases = txtSale_[17]->text();
  doc.consigneeName = txtSale_[32]->text();
  doc.consigneeAddr1 = txtSale_[31]->text();
  doc.consigneeAddr2 = txtSale_[22]->text();
  doc.consigneeAddr3 = txtSale_[21]->text();
  doc.stationFrom = txtSale_[8]->text();
  doc.stationTo = txtSale_[10]->text();
  doc.invoiceNo = txtSale_[11]->text();
  return doc;
}

void frmSale::save(bool print) {
  // The round-off difference is taken from the current totals before the document is built.
  RoundOffDiff = totals_.roundOffDiff();
  // Set before validation, so a refused or rolled-back save leaves the screen marked as changed.
  Dirty = true;
  const InvoiceDocument doc = document();
  // A refused check returns with nothing saved and every field as keyed.
  if (refused(ValidateInvoice(doc))) return;
  const long long vno = SaveInvoice(doc);
  if (vno == 0) return;  // rolled back: everything stays as it was for another try
  SavedVno = vno;
  Dirty = false;
  // The print options and the packing switch are both read here, because afterSave empties the
  // screen, switches included.
  const InvoicePrintOptions printOptions = printOptionsShown();  // before the screen is emptied
  const auto* packing = findChild<QCheckBox*>(QStringLiteral("PrnPacking"));
  const bool printPacking = gOptical && packing && packing->isChecked();
  afterSave();
  if (!print) return;
  // The invoice is printed by its saved number from the stored rows, after the screen has been
  // reset.
  PrintInvoice(SavedVno, printOptions);  // printed from the stored rows
  if (printPacking) PrintPacking(SavedVno);
}

// Puts the screen back into new-invoice mode. gMode is reset too, so a screen opened next from the
// global mode also starts a new invoice.
void frmSale::afterSave() {
  ClearCtls(this);
  clearLineEntry();
  cmbInvType_->setCurrentIndex(-1);
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  // Runs after EntryMode is back at "I", so the imports and default charges are enabled again.
  NewTempRows();
  clearTotals();
  lblQty_->clear();
  FillVoucherCombos();
  cmdCust_->setFocus();
}

void registerSaleScreen() {
  // Each opening builds a new screen; the parameters passed are not used.
  Screens().add(QStringLiteral("frmSale"), [](const QVariantMap&) -> QWidget* { return new frmSale; });
}
