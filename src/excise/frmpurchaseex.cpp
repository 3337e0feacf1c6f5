// The excise purchase invoice screen; see frmpurchaseex.h.
#include "excise/frmpurchaseex.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "excise/core/excisepurchase.h"
#include "excise/core/purchasestacks.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/core/purchaseinvoice.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
#include "ui/masterkeys.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "voucherkit/chargeentry.h"
#include "voucherkit/core/invoicecalc.h"
#include "voucherkit/lineentry.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
// The hints list no F6, matching the removal of print further down.
const QString kKeyHints =
    QStringLiteral(" F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   Esc - Exit ");
// Shown when a picked line already has an issued quantity (sqty).
const QString kIssued = QStringLiteral("Modification not Allowed, already Issued");
// The values are the item positions in cmbDetail_, and the same index is stored in Supp_Manu.
enum Detail { kSupplier = 0, kManufacturer = 1, kBoth = 2 };

double Num(const QLineEdit* box) { return Val(box->text()); }
}  // namespace

// garnox_ and tresk_ must be read before buildScreen, because buildExcise and buildVoucherDuty
// show or hide pages and the voucher duty frame by garnox_.
frmPurchaseEx::frmPurchaseEx(QWidget* parent) : PurchaseBillScreen(kKeyHints, parent) {
  setObjectName(QStringLiteral("frmPurchaseEx"));
  setWindowTitle(QStringLiteral("Purchase  Voucher"));
  setAttribute(Qt::WA_DeleteOnClose);
  garnox_ = Traits().garnox;
  tresk_ = Traits().tresk;
  buildScreen();
  open();
}

frmPurchaseEx::~frmPurchaseEx() = default;

// --- Layout ------------------------------------------------------------------------------

void frmPurchaseEx::buildScreen() {
  QVBoxLayout* layout = startLayout(820, 600);
  // The header, the line with its excise particulars, each a page; the lines and the charges
  // stay in sight below.
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->addTab(buildHeader(), QStringLiteral("Header"));
  auto* lines = new QWidget(tabs_);
  auto* linesLayout = new QVBoxLayout(lines);
  linesLayout->setContentsMargins(0, 0, 0, 0);
  linesLayout->addWidget(buildLineEntry(QStringLiteral("Label11")));
  linesLayout->addWidget(buildVoucherDuty());
  tabs_->addTab(lines, QStringLiteral("Item"));
  // buildExcise adds the "Excise Details" and "Manufacturer" pages to tabs_ itself, so the pages
  // sit at 0 Header, 1 Item, 2 Excise Details and 3 Manufacturer. setTabVisible and tabChanged
  // depend on those indexes.
  buildExcise();
  QWidget* details = buildPurchaseDetails();
  QWidget* body = tabs_;
  // Connected after all pages are added, so the currentChanged that Qt emits when the first page
  // goes in never reaches tabChanged.
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int page) { tabChanged(page); });
  dbgrdsale_ = MakeLineGrid(this);
  QWidget* charges = buildCharges();
  layoutBody(layout, body, {details}, dbgrdsale_, charges, buildTotals());
  lineEdit_.setGrid(dbgrdsale_);
  lineEdit_.focusOnPick = true;
  lineEdit_.showExtras = [this](const LineRow& line) { showLineExcise(line.rowid); };
  lineEdit_.clearExtras = [this] { clearLineExcise(); };
  // clearLineExcise resets Detail to "Both" and unlocks it, so under TRESK the supplier is forced
  // back in as manufacturer. The duty and cess percentages then get their defaults again.
  lineEdit_.afterClear = [this] {
    itemTotal();
    computeTotals();
    if (tresk_) supplierAsManufacturer();
    defaultPercents();
  };
  // Every pick goes through linePicked, which refuses lines that already have issued goods.
  pickLinesWith([this] { linePicked(); });
  watchKeys();
  // The excise purchase is the supplier's bill and has no print: no Print button, no F6.
  keys_->dropKey(Qt::Key_F6);
  ToolbarButton(toolbar_, QStringLiteral("Print"))->setVisible(false);

  // Enter walks the bill as it is keyed, page by page: the header, the line on "Item", its
  // excise particulars and its manufacturer's (while "Detail" is "Both") on their pages,
  // back to Add; then the charges.
  const auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  EnterOpensPages(tabs_);
  std::vector<QWidget*> excise;
  // The order follows the excise page's grid row by row: A. Rate, Duty %, Duty/Unit, then E. Duty,
  // Cess %, Cess Amt, then H.E.Cess, CVD, ID mark, then the two 23D boxes.
  for (int i : {0, 1, 2, 3, 4, 8, 14, 13, 5, 6, 7}) excise.push_back(txtExc_[i]);
  excise.insert(excise.end(), {cmbDetail_, manufacturer_, txtExc_[9], txtExc_[10], txtExc_[11], txtExc_[12],
                               dtPicker1_[4], dtPicker1_[3]});
  // Only the duty %, cess % and HE cess boxes take Enter; duty (10) and cess (11) are filled by
  // ItemExcise.
  for (int i : {9, 8, 12}) excise.push_back(txtVoucher_[i]);  // GARNOX: the bill's duty
  ChainVoucherKeys({cmdCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, dtPicker1_[1], dtPicker1_[2], chkIncl_,
                    dbBranch_, chkRound_},
                   &line_, dbgrdsale_, excise, charges_,
                   {txtSale_[3], named("CmdPurch"), named("Command1"), line_.profile, charges_.grid});
}

QWidget* frmPurchaseEx::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  makeHeaderControls(box, QStringLiteral("Supplier..."));
  auto* cmdPurch = Button(QStringLiteral("&Purchase Details"), box, QStringLiteral("CmdPurch"));
  auto* cmdProfile = Button(QStringLiteral("Supplier Profile"), box, QStringLiteral("Command1"));
  dtPicker1_[1] = DateTimeBox(box, QStringLiteral("DTPicker1(1)"));
  dtPicker1_[2] = DateTimeBox(box, QStringLiteral("DTPicker1(2)"));
  chkIncl_ = new QCheckBox(QStringLiteral("Excise Inclusive"), box);
  chkIncl_->setObjectName(QStringLiteral("chkIncl"));

  layoutSupplierHeader(g, box, cmdProfile, cmdPurch);
  g->addWidget(Caption(QStringLiteral("Inv. Prep. Dt. & Time"), box), 3, 3);
  g->addWidget(dtPicker1_[1], 3, 4);
  g->addWidget(Caption(QStringLiteral("Rem. Dt. & Time"), box), 4, 3);
  g->addWidget(dtPicker1_[2], 4, 4);
  g->addWidget(chkIncl_, 4, 5);
  g->addWidget(chkRound_, 3, 5);
  g->addWidget(branchBox_, 4, 1, 1, 2);
  // The bill number takes at most 10 characters.
  txtSale_[0]->setMaxLength(10);

  connectSupplierHeader(cmdProfile, cmdPurch);
  connect(chkIncl_, &QCheckBox::toggled, this, [this] { computeTotals(); });
  connect(chkRound_, &QCheckBox::toggled, this, [this] {
    // The current tax is passed in as if typed, so a rounding change keeps the tax. Until
    // buildTotals has created lblGtot_ (it runs after buildHeader), the toggle does nothing.
    if (lblGtot_[6]) totalsWithTax(totals_.tax);
  });
  return box;
}

QWidget* frmPurchaseEx::buildExcise() {
  QWidget* box = tabs_;
  frameExcise_ = new QGroupBox(box);
  frameExcise_->setObjectName(QStringLiteral("FrameExcise"));
  auto* g = new QGridLayout(frameExcise_);
  // Each entry sets the index into txtExc_, the caption, the length passed to Box, and the grid
  // cell for the caption; the box goes one column to its right. The indexes skip around, so
  // txtExc_ needs at least 15 slots.
  const struct {
    int index;
    const char* caption;
    int maxLength, row, col;
  } boxes[] = {{0, "A. Rate", 0, 0, 0},    {1, "Duty %", 0, 0, 2},   {2, "Duty/Unit", 0, 0, 4},
               {3, "E. Duty", 0, 1, 0},    {4, "Cess %:", 0, 1, 2},  {8, "Cess Amt", 0, 1, 4},
               {14, "H.E.Cess", 0, 2, 0},  {13, "CVD", 0, 2, 2},     {5, "ID. Mark &  No", 10, 2, 4},
               {6, "23 D Pg No", 15, 3, 0}, {7, "23D Entry No.", 15, 3, 2}};
  for (const auto& b : boxes) {
    txtExc_[b.index] = Box(frameExcise_, QStringLiteral("txtExc(%1)").arg(b.index), b.maxLength);
    g->addWidget(Caption(QString::fromLatin1(b.caption), frameExcise_), b.row, b.col);
    g->addWidget(txtExc_[b.index], b.row, b.col + 1);
  }
  cmbDetail_ = new QComboBox(frameExcise_);
  cmbDetail_->setObjectName(QStringLiteral("cmbDetail"));
  cmbDetail_->addItems({QStringLiteral("Supplier"), QStringLiteral("Manufacturer"), QStringLiteral("Both")});
  g->addWidget(Caption(QStringLiteral("Detail"), frameExcise_), 3, 4);
  g->addWidget(cmbDetail_, 3, 5);
  tabs_->addTab(frameExcise_, QStringLiteral("Excise Details"));

  frameManu_ = new QGroupBox(box);
  frameManu_->setObjectName(QStringLiteral("FrameManu"));
  auto* m = new QGridLayout(frameManu_);
  manufacturer_ = new DataCombo(frameManu_);
  manufacturer_->setObjectName(QStringLiteral("dbcombo(5)"));
  m->addWidget(Caption(QStringLiteral("Name"), frameManu_), 0, 0);
  m->addWidget(manufacturer_, 0, 1, 1, 3);
  const struct {
    int index;
    const char* caption;
    int maxLength, row, col;
  } manu[] = {{9, "Mode of TPT.", 20, 0, 4}, {10, "B.No", 10, 1, 0}, {11, "Quantity", 0, 1, 2}, {12, "Rate", 0, 1, 4}};
  for (const auto& b : manu) {
    txtExc_[b.index] = Box(frameManu_, QStringLiteral("txtExc(%1)").arg(b.index), b.maxLength);
    m->addWidget(Caption(QString::fromLatin1(b.caption), frameManu_), b.row, b.col);
    m->addWidget(txtExc_[b.index], b.row, b.col + 1);
  }
  dtPicker1_[4] = DateTimeBox(frameManu_, QStringLiteral("DTPicker1(4)"));
  dtPicker1_[3] = DateTimeBox(frameManu_, QStringLiteral("DTPicker1(3)"));
  m->addWidget(Caption(QStringLiteral(" Prep. Dt. & Time"), frameManu_), 2, 0);
  m->addWidget(dtPicker1_[4], 2, 1);
  m->addWidget(Caption(QStringLiteral("Rem. Dt. & Time"), frameManu_), 2, 2);
  m->addWidget(dtPicker1_[3], 2, 3);
  tabs_->addTab(frameManu_, QStringLiteral("Manufacturer"));

  // textChanged also fires on setText from code, which is why every handler returns while
  // dutyFilling_ or filling_ is set.
  connect(txtExc_[0], &QLineEdit::textChanged, this, [this] { dutyTyped(); });
  connect(txtExc_[1], &QLineEdit::textChanged, this, [this] { dutyTyped(); });
  connect(txtExc_[2], &QLineEdit::textChanged, this, [this] { dutyUnitTyped(); });
  connect(txtExc_[4], &QLineEdit::textChanged, this, [this] { cessTyped(); });
  // activated fires only on a user's choice, so code that sets the index (supplierAsManufacturer,
  // showLineExcise) applies the frame state itself.
  connect(cmbDetail_, QOverload<int>::of(&QComboBox::activated), this, [this] { detailChosen(); });
  // The voucher-level duty replaces the line's particulars.
  tabs_->setTabVisible(2, !garnox_);
  tabs_->setTabVisible(3, !garnox_);
  return box;
}

QWidget* frmPurchaseEx::buildVoucherDuty() {
  frameVoucher_ = new QGroupBox(QStringLiteral("Excise Details"), this);
  frameVoucher_->setObjectName(QStringLiteral("FrameVoucherExcise"));
  auto* g = new QGridLayout(frameVoucher_);
  const struct {
    int index;
    const char* caption;
  } boxes[] = {{9, "Excise Duty %"}, {8, "Cess %"}, {10, "Duty"}, {11, "Cess"}, {12, "HE Cess 1%"}};
  int col = 0;
  for (const auto& b : boxes) {
    // These boxes are named "txtprd(n)" and sit in one row, each caption followed by its box.
    txtVoucher_[b.index] = Box(frameVoucher_, QStringLiteral("txtprd(%1)").arg(b.index));
    g->addWidget(Caption(QString::fromLatin1(b.caption), frameVoucher_), 0, col++);
    g->addWidget(txtVoucher_[b.index], 0, col++);
  }
  // Defaults of 16 for the duty % and 2 for the cess %.
  txtVoucher_[9]->setText(QStringLiteral("16"));
  txtVoucher_[8]->setText(QStringLiteral("2"));
  // textEdited fires only on typing, so the setText calls in ItemExcise and LoadInvoice do not
  // loop back here.
  for (int i : {8, 9, 12})
    connect(txtVoucher_[i], &QLineEdit::textEdited, this, [this] { voucherDutyChanged(); });
  frameVoucher_->setVisible(garnox_);
  return frameVoucher_;
}

QWidget* frmPurchaseEx::buildTotals() {
  QWidget* box = BuildTotalsPanel(this,
                                  {{0, "Purchase Amt.", 34}, {1, "Excise", 2}, {2, "O.Chg.B.T", 47}, {3, "Taxable", 16},
                                   {4, "Tax", 33}, {5, "O.Chg.A.T", 35}, {6, "Bill Amt.", 3}, {7, "Rounded Amt.", 0}},
                                  lblGtot_, &txtSale_[3]);
  // A typed tax goes straight into the totals in place of the computed one.
  connect(txtSale_[3], &QLineEdit::textEdited, this, [this] { totalsWithTax(Val(txtSale_[3]->text())); });
  return box;
}

// --- Starting, loading and deleting ----------------------------------------------------------

void frmPurchaseEx::NewTempRows() {
  // startScratchRows may reset the due date, so it is read first and put back afterwards.
  const QDate due = dtPicker_[4]->date();
  startScratchRows({QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
  dtPicker_[4]->setDate(due);
  const QDateTime now = QDateTime::currentDateTime();
  // Pickers 1 to 4 (invoice and manufacturer preparation and removal) start at the current time.
  for (int i = 1; i <= 4; ++i) dtPicker1_[i]->setDateTime(now);
  // A new bill starts as excise exclusive under TRESK and inclusive otherwise.
  chkIncl_->setChecked(!tresk_);
  {
    // Signals are blocked so the supplier check in tabChanged does not run on this reset.
    const QSignalBlocker block(tabs_);
    tabs_->setCurrentIndex(0);
  }
  lineEdit_.load();
  clearLineExcise();
  if (tresk_) supplierAsManufacturer();
  defaultPercents();
}

// The manufacturers of the line's particulars.
void frmPurchaseEx::fillOwnLists() {
  // Fills the manufacturer combo with the Accmst accounts whose grpid is 'BL023', ordered by name.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *manufacturer_,
            QStringLiteral(" where grpid='BL023'"), QStringLiteral(" order by acname"));
}

void frmPurchaseEx::LoadInvoice() {
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  if (!h.found) return;
  // filling_ stops the duty handlers from recomputing while the stored figures go in.
  filling_ = true;
  OpenBillNo = h.billNo;
  showHeader(h, h.branch, h.roundOff);
  // When no received date is stored, the transaction date is used.
  dtPicker_[5]->setDate(h.recDate.isValid() ? h.recDate : h.trnDate);
  lblAddr_->setText(h.addressText());
  const Recordset rs = gDb->openrset(
      QStringLiteral("select prepdt, remdt, inclduty, BedPer, CessPer, BedVal, CessVal, HEVal from salepur where vno = ?"),
      {OpenVno});
  if (rs.recordCount() > 0) {
    const QDateTime prep = rs.value("prepdt").toDateTime(), rem = rs.value("remdt").toDateTime();
    // An invalid stored date leaves the picker as it was.
    if (prep.isValid()) dtPicker1_[1]->setDateTime(prep);
    if (rem.isValid()) dtPicker1_[2]->setDateTime(rem);
    chkIncl_->setChecked(rs.value("inclduty").toInt() != 0);
    // The voucher-level duty is only shown under GARNOX; otherwise these columns are not read.
    if (garnox_) {
      txtVoucher_[9]->setText(NumberText(rs.value("BedPer").toDouble()));
      txtVoucher_[8]->setText(NumberText(rs.value("CessPer").toDouble()));
      txtVoucher_[10]->setText(Fmt2(rs.value("BedVal").toDouble()));
      txtVoucher_[11]->setText(Fmt2(rs.value("CessVal").toDouble()));
      txtVoucher_[12]->setText(Fmt2(rs.value("HEVal").toDouble()));
    }
  }
  filling_ = false;

  {
    SaveTransaction load(*gDb);
    // The stored lines are copied into this screen's scratch rows inside one transaction.
    excise::LoadExcisePurchase(OpenVno, ScreenTrnNo);
    load.commit();
  }
  lineEdit_.load();
  charges_.load();
  itemTotal();
  // computeTotals first works out the totals with a computed tax. totalsWithTax(h.tax) then works
  // them out again holding the stored tax, and the next line puts that tax in the box, so the
  // stored tax is what stands.
  computeTotals();
  totalsWithTax(h.tax);
  txtSale_[3]->setText(BlankThenFigure(h.tax));  // the stored tax, as the purchase shows a figure
}

void frmPurchaseEx::deleteStored(long long vno) { excise::DeleteExcisePurchase(vno); }

void frmPurchaseEx::tabChanged(int page) {
  // Blank or zero duty and cess percentages get their defaults on every page change.
  defaultPercents();
  if (page == 0) return cmdCust_->setFocus();
  // Pages 2 and 3 need nothing more. Only the Item page requires a supplier.
  if (page > 1) return;
  if (lookupTag(QStringLiteral("lblAcc")).isEmpty()) {
    MsgBox(QStringLiteral("Please Select Supplier"));
    const QSignalBlocker block(tabs_);
    // The switch back to the header is made with signals blocked, so this handler does not run
    // again for it.
    tabs_->setCurrentIndex(0);
    return cmdCust_->setFocus();
  }
  if (tresk_) supplierAsManufacturer();
  line_.cmdProd->setFocus();
}

// --- Supplier and product ------------------------------------------------------------------

void frmPurchaseEx::HLP() {
  // Once a supplier is picked under TRESK, the supplier becomes the manufacturer and Detail is
  // locked.
  if (tresk_) supplierAsManufacturer();
  NextCtl(cmdCust_, this);
}

void frmPurchaseEx::PRDHLP() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  if (gMultiUnit) ReelWeight = ProdWeight(prodid);
  if (gPackOn) {
    line_.showPackings(prodid);
  } else {
    // The default purchase rate is put in only if it is nonzero at 3 places; 0.0004, for example,
    // rounds to 0 and leaves the rate box as it was.
    const double rate = DefaultRate(QStringLiteral("Purc"), prodid, {}, {});
    if (Round(rate, 3) != 0) line_.txtprd[1]->setText(RateText(rate));
  }
  NextCtl(line_.cmdProd, this);
}

// --- Line duty -----------------------------------------------------------------------------

void frmPurchaseEx::recomputeLineAmount() {
  BillScreen::recomputeLineAmount();
  if (filling_) return;
  // A change of quantity, rate or discount takes the rate as the assessable rate again (a new
  // one works the duty per unit out afresh); the line's duty is then the duty per unit as it
  // stands, a typed one kept, for the quantity, also when the assessable rate stays as it was.
  txtExc_[0]->setText(line_.txtprd[1]->text());
  // Called directly, so the line duty follows the new quantity even when the assessable rate's
  // text did not change.
  dutyUnitTyped();
}

void frmPurchaseEx::dutyTyped() {
  if (filling_ || dutyFilling_) return;
  // ComputeLineDuty takes the assessable rate, the duty %, the line quantity and the cess %.
  const excise::LineDuty d =
      excise::ComputeLineDuty(Num(txtExc_[0]), Num(txtExc_[1]), Num(line_.txtprd[0]), Num(txtExc_[4]));
  // Held while writing, so the textChanged from the Duty/Unit box does not also run dutyUnitTyped.
  dutyFilling_ = true;
  txtExc_[2]->setText(FormatFixed(d.dutyUnit, 4));
  txtExc_[3]->setText(Fmt2(d.eDuty));
  txtExc_[8]->setText(Fmt2(d.cess));
  txtExc_[14]->setText(Fmt2(d.heCess));
  dutyFilling_ = false;
}

void frmPurchaseEx::dutyUnitTyped() {
  if (filling_ || dutyFilling_) return;
  dutyFilling_ = true;
  // For example, a duty per unit of 12.5 on a quantity of 8 gives an E. Duty of 100.00; with a
  // cess of 2% the cess is 2.00, and the H.E.Cess, at 1% of E. Duty, is 1.00.
  const double eDuty = Round(Num(txtExc_[2]) * Num(line_.txtprd[0]), 2);
  txtExc_[3]->setText(Fmt2(eDuty));
  txtExc_[8]->setText(Fmt2(Round(eDuty * Num(txtExc_[4]) * 0.01, 2)));
  txtExc_[14]->setText(Fmt2(Round(eDuty * 0.01, 2)));
  dutyFilling_ = false;
}

void frmPurchaseEx::cessTyped() {
  if (filling_ || dutyFilling_) return;
  dutyFilling_ = true;
  // E. Duty is taken as it stands in its box, not worked out again.
  const double eDuty = Num(txtExc_[3]);
  txtExc_[8]->setText(Fmt2(Round(eDuty * Num(txtExc_[4]) * 0.01, 2)));
  txtExc_[14]->setText(Fmt2(Round(eDuty * 0.01, 2)));
  dutyFilling_ = false;
}

void frmPurchaseEx::defaultPercents() {
  // The previous flag is restored rather than cleared, so a call made while dutyFilling_ is
  // already set leaves it set. While it is held, the defaults written here run no duty handler.
  const bool was = dutyFilling_;
  dutyFilling_ = true;
  if (Num(txtExc_[1]) == 0) txtExc_[1]->setText(QStringLiteral("16"));
  if (Num(txtExc_[4]) == 0) txtExc_[4]->setText(QStringLiteral("2"));
  dutyFilling_ = was;
}

void frmPurchaseEx::detailChosen() {
  const bool both = cmbDetail_->currentIndex() == kBoth;
  frameManu_->setEnabled(both);
  // With "Supplier" or "Manufacturer", the manufacturer frame is disabled and the manufacturer
  // becomes the supplier account.
  if (!both) manufacturer_->setBoundText(lookupTag(QStringLiteral("lblAcc")));
}

void frmPurchaseEx::supplierAsManufacturer() {
  cmbDetail_->setCurrentIndex(kManufacturer);
  detailChosen();
  // The lock lasts until clearLineExcise enables the combo again.
  cmbDetail_->setEnabled(false);
}

void frmPurchaseEx::clearLineExcise() {
  dutyFilling_ = true;
  // Boxes 0 to 12 are cleared; 13 (CVD) is kept, and 14 (H.E.Cess) is set to "0".
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) txtExc_[i]->clear();  // CVD stays for the next line
  txtExc_[14]->setText(QStringLiteral("0"));
  manufacturer_->setBoundText({});
  dtPicker1_[3]->setDateTime(QDateTime::currentDateTime());
  dtPicker1_[4]->setDateTime(QDateTime::currentDateTime());
  cmbDetail_->setCurrentIndex(kBoth);
  cmbDetail_->setEnabled(true);
  frameManu_->setEnabled(true);
  dutyFilling_ = false;
}

// --- Lines -------------------------------------------------------------------------------

void frmPurchaseEx::linePicked() {
  const auto& lines = lineEdit_.lines();
  const int row = dbgrdsale_->currentRow();
  // A pick on a row outside the list, or with nothing selected, goes straight to lineEdit_.picked.
  if (row >= 0 && row < static_cast<int>(lines.size()) && dbgrdsale_->selectionModel()->hasSelection()) {
    const double issued =
        gDb->openrset(QStringLiteral("select coalesce(sqty, 0) as sqty from tempprod where rowid = ?"), {lines[row].rowid})
            .value("sqty")
            .toDouble();
    if (issued > 0) {
      MsgBox(kIssued);
      // The selection is cleared with the grid's signals blocked, and the refused line is never
      // passed on to the line entry.
      const QSignalBlocker block(dbgrdsale_);
      dbgrdsale_->clearSelection();
      return;
    }
  }
  lineEdit_.picked();
}

void frmPurchaseEx::showLineExcise(long long rowid) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select arate, eduty, dutyunit, tduty, cessper, idmark, sRg23pgno, srg23entry, cessval, HECess, "
                     "manfid, mtpt, mperdt, mrmldt, mbill, mqt, mrate, Supp_Manu, CVD from tempprod where rowid = ?"),
      {rowid});
  // When no row matches, the excise boxes keep what they held.
  if (rs.recordCount() == 0) return;
  dutyFilling_ = true;
  const auto number = [&](const char* column) { return NumberText(rs.value(column).toDouble()); };
  txtExc_[0]->setText(number("arate"));
  txtExc_[1]->setText(number("eduty"));
  txtExc_[2]->setText(FormatFixed(rs.value("dutyunit").toDouble(), 4));
  txtExc_[3]->setText(Fmt2(rs.value("tduty").toDouble()));
  txtExc_[4]->setText(number("cessper"));
  txtExc_[5]->setText(rs.value("idmark").toString());
  txtExc_[6]->setText(rs.value("sRg23pgno").toString());
  txtExc_[7]->setText(rs.value("srg23entry").toString());
  txtExc_[8]->setText(Fmt2(rs.value("cessval").toDouble()));
  txtExc_[14]->setText(Fmt2(rs.value("HECess").toDouble()));
  txtExc_[13]->setText(number("CVD"));
  // A null Supp_Manu is shown as "Both"; otherwise the stored index is used as it is.
  cmbDetail_->setCurrentIndex(rs.value("Supp_Manu").isNull() ? kBoth : rs.value("Supp_Manu").toInt());
  frameManu_->setEnabled(cmbDetail_->currentIndex() == kBoth);
  manufacturer_->setBoundText(rs.value("manfid").toString());
  txtExc_[9]->setText(rs.value("mtpt").toString());
  txtExc_[10]->setText(rs.value("mbill").toString());
  txtExc_[11]->setText(number("mqt"));
  txtExc_[12]->setText(number("mrate"));
  // A missing or invalid manufacturer date is shown as the current time.
  const auto when = [&](const char* column) {
    const QDateTime t = rs.value(column).toDateTime();
    return t.isValid() ? t : QDateTime::currentDateTime();
  };
  dtPicker1_[4]->setDateTime(when("mperdt"));
  dtPicker1_[3]->setDateTime(when("mrmldt"));
  dutyFilling_ = false;
}

void frmPurchaseEx::addLine() {
  if (!line_.validate()) return;
  // Without a manufacturer of their own, the goods' particulars are the supplier's invoice.
  if (cmbDetail_->currentIndex() != kBoth) {
    // The supplier's own figures are copied in: the account, the mode of transport (txtSale_[5]),
    // the invoice preparation and removal times, the line's quantity and rate, and the bill
    // number.
    manufacturer_->setBoundText(lookupTag(QStringLiteral("lblAcc")));
    txtExc_[9]->setText(txtSale_[5]->text());
    dtPicker1_[4]->setDateTime(dtPicker1_[1]->dateTime());
    dtPicker1_[3]->setDateTime(dtPicker1_[2]->dateTime());
    txtExc_[11]->setText(line_.txtprd[0]->text());
    txtExc_[12]->setText(line_.txtprd[1]->text());
    txtExc_[10]->setText(txtSale_[0]->text());
  }
  const long long editedRowid = lineEdit_.editedRowid();
  const QString product = LineProductName(line_.lblProd->text());
  {
    SaveTransaction write(*gDb);
    // write returns the row id of the line, new or edited, and the excise columns are then written
    // onto that row. Both writes share one transaction.
    const long long rowid = line_.write(ScreenTrnNo, editedRowid, product, line_.txtprd[4]->text());
    gDb->exsql(QStringLiteral("update tempprod set arate = ?, eduty = ?, dutyunit = ?, tduty = ?, cessper = ?, "
                              "idmark = ?, srg23pgno = ?, srg23entry = ?, cessval = ?, HECess = ?, manfid = ?, "
                              "mtpt = ?, mperdt = ?, mrmldt = ?, mbill = ?, mqt = ?, mrate = ?, Supp_Manu = ?, "
                              "CVD = ? where rowid = ?"),
               {Num(txtExc_[0]), Num(txtExc_[1]), Num(txtExc_[2]), Num(txtExc_[3]), Num(txtExc_[4]),
                txtExc_[5]->text(), txtExc_[6]->text(), txtExc_[7]->text(), Num(txtExc_[8]), Num(txtExc_[14]),
                manufacturer_->BoundText(), txtExc_[9]->text(), dtPicker1_[4]->dateTime(), dtPicker1_[3]->dateTime(),
                txtExc_[10]->text(), Num(txtExc_[11]), Num(txtExc_[12]), cmbDetail_->currentIndex(),
                Num(txtExc_[13]), rowid});
    write.commit();
  }
  lineEdit_.clear();
}

void frmPurchaseEx::removeLine() {
  // Does nothing unless a stored line has been picked for editing.
  if (!lineEdit_.editing()) return;
  lineEdit_.remove();
}

// --- Totals ------------------------------------------------------------------------------

double frmPurchaseEx::ItemExcise() {
  if (garnox_) {
    // Under GARNOX the duty and cess come from the net amount and the voucher percentages. They
    // are shown in their boxes and added to the typed HE cess, rounded to 2 places.
    const excise::VoucherDuty d = excise::ComputeVoucherDuty(totals_.netSales, Num(txtVoucher_[9]), Num(txtVoucher_[8]));
    txtVoucher_[10]->setText(Fmt2(d.duty));
    txtVoucher_[11]->setText(Fmt2(d.cess));
    return Round(d.duty + d.cess + Num(txtVoucher_[12]), 2);
  }
  // Otherwise the excise is the sum of each line's duty plus cess over this screen's scratch rows,
  // with 0 when there are none.
  return Round(gDb->openrset(QStringLiteral("select coalesce(sum(tduty + cessval), 0) as e from tempprod "
                                            "where trnno = ? and partname = ?"),
                             {ScreenTrnNo, gMachine})
                   .value("e")
                   .toDouble(),
               2);
}

void frmPurchaseEx::voucherDutyChanged() { computeTotals(); }

void frmPurchaseEx::computeTotals() {
  // The charge sums are refreshed first, then the totals are worked out with a computed tax and
  // shown, tax box included.
  chargeSums_ = charges_.sums();
  totalsWithTax(std::nullopt);
  showTotals(true);
}

void frmPurchaseEx::totalsWithTax(std::optional<double> typedTax) {
  excise_ = ItemExcise();
  totals_ = excise::ExcisePurchaseTotals(totals_.netSales, excise_, chargeSums_, chkIncl_->isChecked(),
                                         AccountTaxRate(dbcSales_->BoundText()), chkRound_->isChecked(), typedTax);
  // Only a typed tax shows here, and it leaves the tax box alone. computeTotals does its own
  // showing with the computed tax.
  if (typedTax) showTotals(false);
}

// The purchase writes its figures with the blank first, right-aligned in their labels.
void frmPurchaseEx::showTotals(bool showTax) {
  ShowTotalFigures(lblGtot_, totals_, BlankThenFigure);
  if (showTax) txtSale_[3]->setText(Fmt2(totals_.tax));
  // The excise total goes into lblGtot_[1], written the same way as the other figures.
  lblGtot_[1]->setText(BlankThenFigure(excise_));
}

// --- Save --------------------------------------------------------------------------------

void frmPurchaseEx::save() {
  // Dirty stays true when validation refuses or the save returns 0, and the screen is then left as
  // it was.
  Dirty = true;
  excise::ExcisePurchase p;
  p.doc = NewDocument(excise::ExcisePurchaseKind(), *this);
  fillHeader(p.doc);
  p.doc.recDate = dtPicker_[5]->date();
  p.doc.branch = dbBranch_->BoundText();
  p.doc.totals = totals_;
  p.prepdt = dtPicker1_[1]->dateTime();
  p.remdt = dtPicker1_[2]->dateTime();
  p.inclDuty = chkIncl_->isChecked();
  // The voucher-level duty is saved only under GARNOX; otherwise p keeps its own values for these
  // fields.
  if (garnox_) {
    p.bedPer = Num(txtVoucher_[9]);
    p.cessPer = Num(txtVoucher_[8]);
    p.bedVal = Num(txtVoucher_[10]);
    p.cessVal = Num(txtVoucher_[11]);
    p.heVal = Num(txtVoucher_[12]);
  }
  if (refused(ValidateInvoice(p.doc), QStringLiteral("txtSale(0)"))) return;
  const long long vno = excise::SaveExcisePurchase(p);
  if (vno == 0) return;
  SavedVno = vno;
  Dirty = false;
  ClearCtls(this);
  // After a save the screen always goes back to new entry, with OpenVno 0, fresh scratch rows and
  // cleared totals.
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  clearTotals();
  excise_ = 0;
  cmdCust_->setFocus();
}

void registerExcisePurchaseScreen() {
  // The factory ignores the members map.
  Screens().add(QStringLiteral("frmPurchaseEx"), [](const QVariantMap&) -> QWidget* { return new frmPurchaseEx; });
}
