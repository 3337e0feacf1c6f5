// The service voucher screen; see frmservice.h.
#include "invoicing/frmservice.h"

#include <QApplication>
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
#include <QToolBar>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/serviceprint.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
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

namespace {
const QString kKeyHints =
    QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit ");
}  // namespace

// The kind is looked up from `vtype`, and an unknown name falls back to the "SALEWI" kind.
// GblVType and VoucherType are then set from kind_.vtype, not from the argument, so an unknown
// name opens a service sale. The order matters here: buildScreen must run before applyKind, which
// rewrites the captions it creates. The entry mode and OpenVno must be set before StartVoucher
// reads them. A screen opened on a stored voucher also hands DeleteVoucher to deleteWhenShown.
frmSaleWI::frmSaleWI(const QString& vtype, QWidget* parent)
    : BillScreen({}, parent), kind_(ServiceKindOf(vtype).value_or(*ServiceKindOf(QStringLiteral("SALEWI")))) {
  setObjectName(QStringLiteral("frmSaleWI"));
  setAttribute(Qt::WA_DeleteOnClose);
  GblVType = VoucherType = kind_.vtype;
  SerType = kind_.serType;
  buildScreen();
  ShowBack(true);
  applyKind();
  // An empty gMode means a new voucher.
  EntryMode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  ScreenTrnNo = 0;
  // In insert mode OpenVno is 0 whatever gSelVno holds, so StartVoucher loads nothing.
  OpenVno = EntryMode == QLatin1String("I") ? 0 : gSelVno;
  FillVoucherCombos();
  ClearCtls(this);
  applyCompanyOptions();
  // Set before StartVoucher so that a modify or delete screen counts as changed from the start.
  Dirty = EntryMode == QLatin1String("M") || EntryMode == QLatin1String("D");
  StartVoucher();
  if (EntryMode == QLatin1String("I")) FillVoucherCombos();  // propose the series' next number
  SetKeyHints(this, kKeyHints);
  if (OpenVno != 0) deleteWhenShown([this] { DeleteVoucher(); });
}

frmSaleWI::~frmSaleWI() = default;

// --- Layout ------------------------------------------------------------------------------

void frmSaleWI::buildScreen() {
  // The screen is sized 800 by 470.
  QVBoxLayout* layout = startLayout(800, 470);
  layout->addWidget(buildHeader());
  // The details open over the description, leaving the screen's size.
  QWidget* details = buildDetails();
  QWidget* description = buildDescription();
  QWidget* charges = buildCharges();
  // buildTotals runs here, after buildHeader has already connected txtAmt_ to computeTotals; the
  // guard in computeTotals covers any change made before the totals labels exist.
  layoutBody(layout, description, {details}, nullptr, charges, buildTotals());

  watchKeys();

  // Enter walks the voucher as it is keyed: the party, number, date, account and amount, the
  // description lines and the charges; the details and the profile follow for Tab.
  std::vector<QWidget*> header = {cmdCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, txtAmt_, chkRound_,
                                  dbBranch_};
  // These four boxes exist only after buildDescription has run above, which is why the chain is
  // built last.
  for (int line = 20; line <= 23; ++line) header.push_back(txtSale_[line]);
  // The details button, the profile button (found by the object name buildHeader gives it) and the
  // charges grid are passed as the controls that follow for Tab.
  ChainVoucherKeys(header, nullptr, nullptr, {}, charges_,
                   {cmdSale_, findChild<QWidget*>(QStringLiteral("Command1")), charges_.grid});
}

QWidget* frmSaleWI::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  lblCustomer_ = Caption(QStringLiteral("Customer"), box, QStringLiteral("lblCustomer"));
  // Called before the grid is filled, since the shared controls placed below (cmdCust_, lblAcc_,
  // txtSale_[0], dbcoSale_ and the others) are used right after it.
  makeHeaderControls(box, QStringLiteral("..."));
  label1_ = Caption(QStringLiteral("Sales A/c"), box, QStringLiteral("Label1"));
  txtAmt_ = Box(box, QStringLiteral("txtAmt"));
  txtAmt_->setAlignment(Qt::AlignRight);
  cmdSale_ = Button(QStringLiteral("Sale Details"), box, QStringLiteral("CmdSale"));
  label14_ = Caption(QStringLiteral("Customer Profile"), box, QStringLiteral("Label14"));
  // Named "Command1" so buildScreen can find it with findChild when it chains the keys.
  auto* cmdProfile = Button(QStringLiteral("..."), box, QStringLiteral("Command1"));

  // The grid has seven columns: captions in 0 and 4, the party's boxes in 1 to 3, and the number,
  // date, account and amount in 5 and 6. The address spans rows 1 and 2.
  g->addWidget(lblCustomer_, 0, 0);
  g->addWidget(cmdCust_, 0, 1);
  g->addWidget(lblAcc_, 0, 2, 1, 2);
  g->addWidget(Caption(QStringLiteral("Invoice #"), box, QStringLiteral("lblInvoice")), 0, 4);
  g->addWidget(txtSale_[0], 0, 5);
  g->addWidget(dbcoSale_, 0, 6);
  g->addWidget(lblAddr_, 1, 2, 2, 2);
  g->addWidget(Caption(QStringLiteral("Invoice Date"), box, QStringLiteral("lblInvoicedate")), 1, 4);
  g->addWidget(dtPicker_[0], 1, 5);
  g->addWidget(label1_, 2, 4);
  g->addWidget(dbcSales_, 2, 5, 1, 2);
  g->addWidget(Caption(QStringLiteral("Amount"), box, QStringLiteral("Label10")), 3, 4);
  g->addWidget(txtAmt_, 3, 5);
  g->addWidget(chkRound_, 3, 6);
  g->addWidget(label14_, 1, 0);
  g->addWidget(cmdProfile, 1, 1);
  g->addWidget(cmdSale_, 3, 0, 1, 2);
  g->addWidget(branchBox_, 3, 2, 1, 2);

  // The lookup offers accounts of the kind's party type; the choice returns through HLP.
  connect(cmdCust_, &QPushButton::clicked, this, [this] { ShowAccountLookup(*this, kind_.partyType, true); });
  connect(cmdProfile, &QPushButton::clicked, this, [this] { ShowPartyProfile(*this); });
  ConnectSeriesChoice(this, dbcoSale_, txtSale_[0], SeriesId);
  // A new sales account changes the tax rate only when there is already a net amount; with a zero
  // amount nothing is recomputed.
  connect(dbcSales_, QOverload<int>::of(&QComboBox::activated), this, [this] {
    if (totals_.netSales > 0) computeTotals();
  });
  // Each keystroke in the amount recomputes the totals, so the totals panel follows the typing.
  connect(txtAmt_, &QLineEdit::textChanged, this, [this] { computeTotals(); });
  connect(txtAmt_, &QLineEdit::editingFinished, this, [this] { computeTotals(); });
  // Ticking or clearing the round-off changes the rounded amount at once.
  connect(chkRound_, &QCheckBox::toggled, this, [this] { computeTotals(); });
  // The details open over the description, with the cursor in the G.R. number box.
  connect(cmdSale_, &QPushButton::clicked, this, [this] {
    frame3_->setVisible(true);
    txtSale_[1]->setFocus();
  });
  return box;
}

QWidget* frmSaleWI::buildDescription() {
  auto* frame = new QGroupBox(QStringLiteral("Description"), this);
  frame->setObjectName(QStringLiteral("Frame"));
  auto* v = new QVBoxLayout(frame);
  // Indexes 20 to 23 are the four description lines; LoadInvoice fills them from the stored body
  // and document() reads them back in the same order.
  for (int i = 20; i <= 23; ++i) {
    txtSale_[i] = Box(frame, Indexed("txtSale", i));
    txtSale_[i]->setMaxLength(100);  // the width of the stored description lines
    v->addWidget(txtSale_[i]);
  }
  return frame;
}

QWidget* frmSaleWI::buildDetails() {
  frame3_ = new QGroupBox(QStringLiteral("Sale Details"), this);
  frame3_->setObjectName(QStringLiteral("Frame3"));
  auto* g = new QGridLayout(frame3_);
  // The details' boxes and dates are created into txtSale_ and dtPicker_ before the grid below
  // places them.
  cmdBack_ = MakeDetailControls(frame3_, txtSale_, dtPicker_, 4, dbcSalesman_);
  const std::vector<std::pair<const char*, QWidget*>> cells = {
      {"G.R. #", txtSale_[1]},     {"G.R. Date", dtPicker_[1]}, {"Challan #", txtSale_[2]},
      {"Challan Date", dtPicker_[2]}, {"Order #", txtSale_[4]},  {"Order Date", dtPicker_[3]},
      {"Transport", txtSale_[5]},  {"Banker", txtSale_[6]},     {"Commission %", txtSale_[7]},
      {"Sales Man", dbcSalesman_}, {"Due Date", dtPicker_[4]},  {"Description", txtSale_[9]}};
  // Three fields per row, each taking a caption column and a box column. For example, i = 7
  // ("Banker") gives row 2, caption in column 2 and box in column 3. Twelve cells fill rows 0 to
  // 3, and Back goes in row 4 under the last box column.
  for (size_t i = 0; i < cells.size(); ++i) {
    const int row = static_cast<int>(i / 3), col = static_cast<int>(i % 3) * 2;
    g->addWidget(Caption(QString::fromLatin1(cells[i].first), frame3_), row, col);
    g->addWidget(cells[i].second, row, col + 1);
  }
  g->addWidget(cmdBack_, 4, 5);
  ChainDetailsAsLaidOut(g);
  // Hidden until Sale Details is pressed; Back hides the details again.
  frame3_->setVisible(false);
  connect(cmdBack_, &QPushButton::clicked, this, [this] { frame3_->setVisible(false); });
  return frame3_;
}

QWidget* frmSaleWI::buildTotals() {
  // The tax follows the account's rate and is not typed here.
  return BuildTotalsPanel(this,
                          {{0, "Amount", 34}, {2, "O.Chg.B.T", 47}, {3, "Taxable", 16}, {4, "Tax", 33},
                           {5, "O.Chg.A.T", 35}, {6, "Bill Amt.", 3}, {7, "Rounded Amt.", 0}},
                          lblGtot_);
}

// Captions and boxes of the kind: supplier and purchase wording for the purchase side.
void frmSaleWI::applyKind() {
  // Every kind gets its own title. Only the purchase side changes the wording below.
  setWindowTitle(kind_.caption);
  if (!kind_.purchaseSide) return;
  lblCustomer_->setText(QStringLiteral("Supplier"));
  label1_->setText(QStringLiteral("Purc. A/c"));
  frame3_->setTitle(QStringLiteral("Purchase Details"));
  cmdSale_->setText(QStringLiteral("Purchase Details"));
  label14_->setText(QStringLiteral("Supplier Profile"));
}

// --- Starting, loading and deleting a voucher -----------------------------------------------

void frmSaleWI::StartVoucher() {
  // The charge scratch rows are restarted for every voucher. A stored one is then read inside one
  // transaction, which is committed even when LoadInvoice finds nothing.
  NewTempRows();
  if (EntryMode == QLatin1String("I") || OpenVno == 0) return;
  SaveTransaction load(*gDb);
  LoadInvoice();
  load.commit();
  // Set again after loading, once the boxes hold the stored voucher.
  Dirty = EntryMode == QLatin1String("M") || EntryMode == QLatin1String("D");
}

// Only charge rows are kept in scratch rows; a service voucher has no product lines.
void frmSaleWI::NewTempRows() { startScratchRows({QStringLiteral("tempochrg")}); }

void frmSaleWI::FillVoucherCombos() {
  // The account list holds only accounts of the kind's account group.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcSales_,
            QStringLiteral(" where grpid = ?"), QStringLiteral(" order by acname"), {kind_.accountGroup});
  charges_.fillAccounts();
  FillSalesmanAndBranch(*dbcSalesman_, *dbBranch_);
  // A kind with no series type gets no number proposed.
  if (SerType.isEmpty()) return;
  // Purchase-side vouchers offer no list of series.
  ProposeSeries(SerType, txtSale_[0], dbcoSale_, SeriesId, !kind_.purchaseSide);
}

void frmSaleWI::LoadInvoice() {
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  if (!h.found) return;  // a voucher no longer there loads nothing
  OpenBillNo = h.billNo;
  showHeader(h, h.branch, h.roundOff);
  lblAddr_->setText(h.addressText());
  // The amount and the description lines stand where an invoice has its lines.
  const ServiceBody body = ReadServiceBody(OpenVno);
  for (int i = 0; i < 4; ++i) txtSale_[20 + i]->setText(body.lines[i]);
  // The stored charges are copied into this screen's scratch rows so that charges_.load can show
  // them and they are saved again from there.
  CopyInvoiceCharges(OpenVno, ScreenTrnNo);
  charges_.load();
  txtAmt_->setText(Fmt2(body.amount));  // sets the net and the totals
  computeTotals();
}

// The voucher opened for deletion goes as a whole or not at all. A bill that receipts or
// notes have settled stays while those settlements stand.
void frmSaleWI::DeleteVoucher() {
  // Both answers end with resetScreen, so after "No" the screen also leaves the stored voucher and
  // shows a new, empty one.
  if (MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
    DeleteBillVoucher(OpenVno, true);
  resetScreen();
  Dirty = false;
}

bool frmSaleWI::event(QEvent* event) {
  // The key hints are put back each time the window is activated, provided a database is open.
  if (event->type() == QEvent::WindowActivate && gDb) {
    SetKeyHints(this, kKeyHints);
  }
  return QWidget::event(event);
}

// Two blanks clear the hint line when the screen closes.
void frmSaleWI::closed() { SetKeyHints(this, QStringLiteral("  ")); }

// --- Toolbar and party ---------------------------------------------------------------------

void frmSaleWI::onToolbar(const QString& key) {
  // Esc in the charge account box leaves the charges for the description.
  if (key == QLatin1String("Exit") &&
      (charges_.account->hasFocus() || charges_.account->isAncestorOf(focusWidget())))
    return txtSale_[20]->setFocus();
  // The screen is cleared for a new voucher and the combos are refilled so that a fresh series
  // number is proposed.
  const auto clear = [this] {
    ClearCtls(this);
    OpenVno = 0;
    FillVoucherCombos();
  };
  // Printing only happens when the save succeeded. It reads the stored voucher by its saved
  // number, since afterSave has already emptied the screen.
  const auto saveAndPrint = [this](bool print) {
    const long long saved = save() ? SavedVno : 0;
    if (saved != 0 && print) {
      WaitCursor wait;
      PrintServiceVoucher(saved);
    }
  };
  RunVoucherToolbar(*this, key, Dirty, EntryMode, VoucherType, cmdCust_,
                    {clear, [this] { ClearCtls(this); }, saveAndPrint});
}

void frmSaleWI::HLP() {
  // An empty tag means the lookup was left without a choice, so nothing changes.
  const QString key = lookupTag(QStringLiteral("lblAcc"));
  if (key.isEmpty()) return;
  // In pharma mode the series follows the party. The proposed number is taken only when the series
  // lookup gives a single series or asks for the number to be cleared.
  if (gPharma && !SerType.isEmpty()) {
    // A party with a tax number is billed from the tax series, any other from the retail one.
    const SeriesProposal series = SetSeries(SerType, HasTaxNumber(key) ? 1 : 2);
    if (series.count == 1 || series.clear) {
      SeriesId = series.serId;
      txtSale_[0]->setText(series.number);
    }
  }
  Dirty = true;
  NextCtl(cmdCust_, this);
}

// --- Charges and totals ----------------------------------------------------------------------

// The amount stands for the net of an invoice's lines; tax is at the account's rate.
void frmSaleWI::computeTotals() {
  // lblGtot_[6] is the bill amount label. Until buildTotals has created it there is nowhere to
  // show totals, so nothing is computed.
  if (!lblGtot_[6]) return;
  // The amount box stands in for the net sales. The bill screen's computation then adds charges,
  // tax and rounding on top of it.
  totals_.netSales = AsShown(Val(txtAmt_->text()));
  BillScreen::computeTotals();
}

// The tax label is always filled, whatever showTax says.
void frmSaleWI::showTotals(bool) {
  ShowTotalFigures(lblGtot_, totals_);
  lblGtot_[4]->setText(Figure(totals_.tax));
}

// --- Save --------------------------------------------------------------------------------

InvoiceDocument frmSaleWI::document() const {
  InvoiceDocument doc = NewDocument(kind_.invoiceKind(), *this);
  fillHeader(doc);
  doc.branch = dbBranch_->BoundText();
  doc.descLines = std::array<QString, 4>{txtSale_[20]->text(), txtSale_[21]->text(), txtSale_[22]->text(),
                                         txtSale_[23]->text()};
  // The totals are the ones from the last computeTotals; save runs that computation right before
  // calling this.
  doc.totals = totals_;
  return doc;
}

bool frmSaleWI::save() {
  // Marked changed so that a save can go ahead even when nothing was typed since the voucher was
  // opened.
  Dirty = true;
  computeTotals();
  const InvoiceDocument doc = document();
  // A refused check leaves the screen as it is and stores nothing.
  if (refused(ValidateInvoice(doc))) return false;
  const long long vno = SaveInvoice(doc);
  if (vno == 0) return false;  // rolled back: everything stays as it was for another try
  SavedVno = vno;
  Dirty = false;
  // SavedVno is set before the reset, and the reset leaves it untouched, so saveAndPrint can still
  // read the number.
  afterSave();
  return true;
}

void frmSaleWI::afterSave() {
  resetScreen();
  cmdCust_->setFocus();
}

// A new, empty voucher of the same kind.
void frmSaleWI::resetScreen() {
  ClearCtls(this);
  // The global gMode is reset as well, since the constructor takes its entry mode from it.
  gMode = EntryMode = QStringLiteral("I");
  OpenVno = 0;
  NewTempRows();
  clearTotals();
  FillVoucherCombos();
}

void registerServiceScreens() {
  // The opener passes the kind as the "GblVType" member; when that member is absent the screen
  // opens as "SALEWI".
  Screens().add(QStringLiteral("frmSaleWI"), [](const QVariantMap& members) -> QWidget* {
    return new frmSaleWI(members.value(QStringLiteral("GblVType"), QStringLiteral("SALEWI")).toString());
  });
}
