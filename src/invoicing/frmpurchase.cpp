// The purchase invoice screen; see frmpurchase.h.
#include "invoicing/frmpurchase.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/core/purchaseinvoice.h"
#include "invoicing/purchasechallanframe.h"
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
#include "voucherkit/core/invoicecalc.h"
#include "voucherkit/lineentry.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
const QString kKeyHints =
    QStringLiteral(" F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit ");

void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }

}  // namespace

frmPurchase::frmPurchase(QWidget* parent) : PurchaseBillScreen(kKeyHints, parent) {
  setObjectName(QStringLiteral("frmPurchase"));
  setWindowTitle(QStringLiteral("Purchase  Voucher"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildScreen();
  open();
}

frmPurchase::~frmPurchase() = default;

// --- Layout ------------------------------------------------------------------------------

void frmPurchase::buildScreen() {
  QVBoxLayout* layout = startLayout(820, 600);
  layout->addWidget(buildHeader());
  // The purchase details and the challans open over the line entry, leaving the screen's size.
  QWidget* details = buildPurchaseDetails();
  QWidget* challans = buildChallans();
  QWidget* lineEntry = buildLineEntry(QStringLiteral("Label11"));
  dbgrdsale_ = MakeLineGrid(this);
  QWidget* charges = buildCharges();
  layoutBody(layout, lineEntry, {details, challans}, dbgrdsale_, charges, buildTotals());
  lineEdit_.setGrid(dbgrdsale_);
  lineEdit_.focusOnPick = false;
  lineEdit_.afterClear = [this] {
    itemTotal();
    computeTotals();
  };
  pickLinesWith([this] { lineEdit_.picked(); });

  // F6 stands on the key line as on every voucher, but a purchase is not printed.
  watchKeys();

  // Enter walks the bill as it is keyed: the supplier, the supplier's bill number and date,
  // the account, the line, the charges and the tax; Tab reaches the line grid after the line's
  // buttons; the details, the challans and the profiles follow for Tab, the charges' grid last.
  const auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  ChainVoucherKeys({cmdCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, dbBranch_, chkRound_}, &line_,
                   dbgrdsale_, {}, charges_,
                   {txtSale_[3], named("CmdPurch"), named("cmdChallan"), named("Command1"), line_.profile,
                    charges_.grid});
}

QWidget* frmPurchase::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  makeHeaderControls(box, QStringLiteral("Supplier..."));
  auto* cmdPurch = Button(QStringLiteral("&Purchase Details"), box, QStringLiteral("CmdPurch"));
  auto* cmdChallan = Button(QStringLiteral("&Challan"), box, QStringLiteral("cmdChallan"));
  auto* cmdProfile = Button(QStringLiteral("Supplier Profile"), box, QStringLiteral("Command1"));

  layoutSupplierHeader(g, box, cmdProfile, cmdPurch);
  g->addWidget(chkRound_, 3, 5);
  g->addWidget(branchBox_, 4, 1, 1, 2);
  g->addWidget(cmdChallan, 3, 3);

  connectSupplierHeader(cmdProfile, cmdPurch);
  connect(chkRound_, &QCheckBox::toggled, this, [this] {
    if (lblGtot_[6]) retax(totals_.tax);
  });
  connect(cmdChallan, &QPushButton::clicked, this, [this] {
    if (lblAcc_->text().trimmed().isEmpty()) return Info(QStringLiteral("Please Select Party First"));
    FillList();
  });
  return box;
}

QWidget* frmPurchase::buildChallans() {
  frameChallan_ = new PurchaseChallanFrame(
      this, [this] { return ScreenTrnNo; }, [this] { return lookupTag(QStringLiteral("lblAcc")); });
  connect(frameChallan_, &PurchaseChallanFrame::imported, this, [this] {
    lineEdit_.load();
    itemTotal();
    computeTotals();
  });
  return frameChallan_;
}

QWidget* frmPurchase::buildTotals() {
  // The tax is the box txtSale(3): the supplier's bill may state a tax other than the proposal.
  QWidget* box = BuildTotalsPanel(this,
                                  {{0, "Purchase Amt.", 34}, {2, "O.Chg.B.T", 47}, {3, "Taxable", 16}, {4, "Tax", 33},
                                   {5, "O.Chg.A.T", 35}, {6, "Bill Amt.", 3}, {7, "Rounded Amt.", 0}},
                                  lblGtot_, &txtSale_[3]);
  connect(txtSale_[3], &QLineEdit::textEdited, this, [this] { retax(Val(txtSale_[3]->text())); });
  return box;
}

// --- Starting, loading and deleting a purchase ---------------------------------------------

void frmPurchase::NewTempRows() {
  // The due date is the user's own: a new purchase keeps the one last chosen.
  const QDate due = dtPicker_[4]->date();
  startScratchRows({QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
  dtPicker_[4]->setDate(due);
  lineEdit_.load();
  frameChallan_->setVisible(false);
}

void frmPurchase::LoadInvoice() {
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  if (!h.found) return;  // a voucher that no longer exists loads nothing
  filling_ = true;
  OpenBillNo = h.billNo;
  showHeader(h, h.branch, h.roundOff);
  dtPicker_[5]->setDate(h.recDate.isValid() ? h.recDate : h.trnDate);
  lblAddr_->setText(h.addressText());
  filling_ = false;

  {
    SaveTransaction load(*gDb);
    LoadPurchaseRows(OpenVno, ScreenTrnNo);
    load.commit();
  }
  lineEdit_.load();
  charges_.load();
  itemTotal();
  computeTotals();
  // The tax the bill was saved with (it may have been typed from the supplier's bill), so
  // that saving the purchase again unchanged stores the same figures.
  retax(h.tax);
  showTotals(true);
}

void frmPurchase::deleteStored(long long vno) { DeletePurchase(vno); }

// --- Supplier and product ------------------------------------------------------------------

void frmPurchase::HLP() { NextCtl(cmdCust_, this); }

void frmPurchase::PRDHLP() {
  ProductPicked();
  NextCtl(line_.cmdProd, this);
}

void frmPurchase::ProductPicked() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  if (gMultiUnit) ReelWeight = ProdWeight(prodid);
  if (gPackOn) return line_.showPackings(prodid);
  const double rate = DefaultRate(QStringLiteral("Purc"), prodid, {}, {});
  if (Round(rate, 3) != 0) line_.txtprd[1]->setText(RateText(rate));
}

// --- Lines -------------------------------------------------------------------------------

void frmPurchase::addLine() {
  if (!line_.validate()) return;
  const long long editedRowid = lineEdit_.editedRowid();
  const QString product = LineProductName(line_.lblProd->text());
  line_.write(ScreenTrnNo, editedRowid, product, line_.txtprd[4]->text());
  lineEdit_.clear();
}

void frmPurchase::removeLine() { lineEdit_.remove(); }

// --- Challans ----------------------------------------------------------------------------

void frmPurchase::FillList() { frameChallan_->FillList(); }

// --- Save --------------------------------------------------------------------------------

InvoiceDocument frmPurchase::document() const {
  InvoiceDocument doc = NewDocument(PurchaseKind(), *this);
  fillHeader(doc);
  doc.recDate = dtPicker_[5]->date();
  doc.branch = dbBranch_->BoundText();
  doc.totals = totals_;
  return doc;
}

void frmPurchase::save() {
  Dirty = true;
  const InvoiceDocument doc = document();
  if (refused(ValidateInvoice(doc), QStringLiteral("txtSale(0)"))) return;
  const long long vno = SaveInvoice(doc);
  if (vno == 0) return;  // rolled back: everything stays as it was for another try
  startAfterSave(vno);
}

void registerPurchaseScreens() {
  Screens().add(QStringLiteral("frmPurchase"), [](const QVariantMap&) -> QWidget* { return new frmPurchase; });
}
