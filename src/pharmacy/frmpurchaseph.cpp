// The pharmacy purchase and credit note screens; see frmpurchaseph.h.
#include "pharmacy/frmpurchaseph.h"

#include "invoicing/purchasechallanframe.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "invoicing/core/invoicereopen.h"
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
// The purchase's key hints; the credit note's (next) are the same without the outer spaces.
const QString kPurchaseKeys =
    QStringLiteral(" F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   Esc - Exit ");
const QString kNoteKeys = QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   Esc - Exit");

// The batch's boxes of a line, by their index: caption, and whether the credit note shows it.
struct LineBox {
  int index;
  const char* caption;
};
// The thirteen batch boxes, indices 4 to 16, are laid out seven to a row by buildLineBoxes.
const LineBox kLineBoxes[] = {{4, "Ex.Duty"},  {5, "Batch#"},       {6, "Exp. Date"}, {7, "Cost Pr."},
                              {8, "W.S.P."},   {9, "Sale Pr."},     {10, "Free Qty"}, {11, "M.R.P."},
                              {12, "Free Scheme "}, {13, "on"},     {14, "Free Sch"}, {15, "Surch %"},
                              {16, "Tax %"}};

double Num(const QLineEdit* box) { return Val(box->text()); }
QString NumText(double v) { return NumberText(v); }
}  // namespace


// The credit note uses pharmacy::kCreditType and the purchase uses "PURC". The screen is built and
// opened at once, and it deletes itself when closed.
frmPurchasePharma::frmPurchasePharma(Kind kind, QWidget* parent)
    : PurchaseBillScreen(kind == Kind::CreditNote ? pharmacy::kCreditType : QStringLiteral("PURC"),
                         kind == Kind::CreditNote ? kNoteKeys : kPurchaseKeys, parent),
      kind_(kind) {
  setObjectName(creditNote() ? QStringLiteral("frmcrnotepharma") : QStringLiteral("frmPurchasePHARMA"));
  setWindowTitle(creditNote() ? QStringLiteral("Credit Note Entry") : QStringLiteral("Purchase  Voucher"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildScreen();
  open();
}

frmPurchasePharma::~frmPurchasePharma() = default;

// --- Layout ------------------------------------------------------------------------------

void frmPurchasePharma::buildScreen() {
  describeByBillNo_ = false;  // the purchase and the note store only a description the user typed
  QVBoxLayout* layout = startLayout(1340, 640);  // the workspace's width: the line's boxes need it
  layout->addWidget(buildHeader());
  QWidget* details = buildPurchaseDetails();
  QWidget* lineEntry = buildLineEntry(QStringLiteral("Label11"));
  buildLineBoxes();
  dbgrdsale_ = MakeLineGrid(this);
  QWidget* charges = buildCharges();
  // The credit note keeps the charges of a loaded voucher but offers none to key; its totals
  // stay where the purchase has them rather than stretching across the screen.
  QSizePolicy keepsRoom = charges->sizePolicy();
  // Hiding the credit note's charges keeps their space, so the totals beside them do not shift.
  keepsRoom.setRetainSizeWhenHidden(true);
  charges->setSizePolicy(keepsRoom);
  charges->setVisible(!creditNote());
  // The challan frame reads the transaction number and the party's account when it needs them, not
  // when it is built.
  challans_ = new PurchaseChallanFrame(
      this, [this] { return ScreenTrnNo; }, [this] { return lookupTag(QStringLiteral("lblAcc")); });
  // After challans are imported, the lines are reloaded from the scratch rows and the totals are
  // recomputed.
  connect(challans_, &PurchaseChallanFrame::imported, this, [this] {
    lineEdit_.load();
    computeTotals();
  });
  layoutBody(layout, lineEntry, {details, challans_}, dbgrdsale_, charges, buildTotals());
  lineEdit_.setGrid(dbgrdsale_);
  // The line editor's hooks: the batch boxes are cleared and shown with the shared line, and the
  // totals follow each clear.
  lineEdit_.focusOnPick = false;
  lineEdit_.clearExtras = [this] { clearLineBoxes(); };
  lineEdit_.showExtras = [this](const LineRow& line) { showLineBoxes(line); };
  lineEdit_.afterClear = [this] { computeTotals(); };
  pickLinesWith([this] { lineEdit_.picked(); });
  watchKeys();

  const auto named = [this](const char* name) { return findChild<QWidget*>(QLatin1String(name)); };
  std::vector<QWidget*> lineExtras;
  // Boxes 4 to 14 join the key chain after the line. Surcharge and tax (15 and 16) are read-only
  // and left out.
  for (int i = 4; i <= 14; ++i) lineExtras.push_back(txtprd_[i]);
  ChainVoucherKeys({cmdCust_, txtSale_[0], dbcoSale_, dtPicker_[0], dbcSales_, dbBranch_, chkRound_}, &line_,
                   dbgrdsale_, lineExtras, charges_,
                   {txtSale_[3], named("CmdPurch"), named("Command1"), line_.profile, charges_.grid});
}

QWidget* frmPurchasePharma::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  const QString party = creditNote() ? QStringLiteral("Customer") : QStringLiteral("Supplier");
  makeHeaderControls(box, party + QStringLiteral("..."));
  auto* cmdPurch = Button(creditNote() ? QStringLiteral("&Sales Details") : QStringLiteral("&Purchase Details"), box,
                          QStringLiteral("CmdPurch"));
  auto* cmdProfile = Button(party + QStringLiteral(" Profile"), box, QStringLiteral("Command1"));

  // Two rows across the screen's width (the batch boxes of the line need the height): the
  // party, the number, the date and round-off; the party's profile and address, the account,
  // the details and the branch.
  PlaceRow(g, 0,
           {Caption(party, box, QStringLiteral("lblCustomer")), cmdCust_, lblAcc_,
            Caption(QStringLiteral("Invoice #"), box, QStringLiteral("lblInvoice")), txtSale_[0], dbcoSale_,
            Caption(QStringLiteral("Invoice Date"), box, QStringLiteral("lblInvoicedate")), dtPicker_[0], chkRound_});
  const QString account = creditNote() ? QStringLiteral("Sales A/c") : QStringLiteral("Purc. A/c");
  PlaceRow(g, 1,
           {cmdProfile, nullptr, lblAddr_, Caption(account, box, QStringLiteral("Label1")), dbcSales_, nullptr, cmdPurch,
            nullptr, branchBox_});
  // Column 2 holds the account and address labels and takes the spare width.
  g->setColumnStretch(2, 1);

  connectSupplierHeader(cmdProfile, cmdPurch);
  // Toggling round-off re-applies the current tax so that the rounded amount follows. This happens
  // only once the totals panel exists.
  connect(chkRound_, &QCheckBox::toggled, this, [this] {
    if (lblGtot_[6]) retax(totals_.tax);
  });
  return box;
}

// Boxes 0 to 3 come from the shared line. Its box 4, the description, is hidden and taken out of
// the grid, and index 4 becomes the new Ex.Duty box.
void frmPurchasePharma::buildLineBoxes() {
  QGridLayout* g = line_.layout;
  QWidget* box = line_.cmdProd->parentWidget();
  for (int i = 0; i <= 3; ++i) txtprd_[i] = line_.txtprd[i];
  // A batch line has no description: the shared description box stays hidden and unnamed.
  line_.txtprd[4]->setObjectName(QStringLiteral("txtDesc"));
  line_.txtprd[4]->hide();
  g->removeWidget(line_.txtprd[4]);
  // The description's caption at row 2, column 0 is removed too, leaving rows 2 and below to the
  // batch boxes.
  if (QLayoutItem* caption = g->itemAtPosition(2, 0)) {
    caption->widget()->hide();
    g->removeWidget(caption->widget());
  }
  if (auto* disc = qobject_cast<QLabel*>(g->itemAtPosition(0, 6)->widget()))
    disc->setText(creditNote() ? QStringLiteral("Discount") : QStringLiteral("Disc%"));
  int slot = 0;
  for (const LineBox& b : kLineBoxes) {
    txtprd_[b.index] = Box(box, QStringLiteral("txtprd(%1)").arg(b.index));
    // Slots 0 to 6 go on rows 2 and 3 and slots 7 to 12 on rows 4 and 5, in columns 1 to 7. For
    // example, M.R.P. (slot 7) has its caption at row 4, column 1 and its box at row 5.
    const int row = 2 + (slot / 7) * 2, col = 1 + slot % 7;
    g->addWidget(Caption(QString::fromLatin1(b.caption), box), row, col);
    g->addWidget(txtprd_[b.index], row + 1, col);
    ++slot;
  }
  // Every figure of the line shows whole, however large (the batch number and expiry are text).
  for (int i = 0; i <= 16; ++i)
    if (i != 5 && i != 6) RoomForFigures({txtprd_[i]});
  // Surcharge and tax come from the product and cannot be typed.
  for (int i : {15, 16}) {
    txtprd_[i]->setReadOnly(true);
    txtprd_[i]->setFocusPolicy(Qt::NoFocus);
  }
  connect(txtprd_[5], &QLineEdit::editingFinished, this, [this] { txtprd_[5]->setText(txtprd_[5]->text().toUpper()); });
  // Only user edits of the discount, excise or cost recompute the rate. textEdited does not fire
  // for setText, so filling the boxes from a product or a line leaves the rate alone.
  for (int i : {2, 4, 7})
    connect(txtprd_[i], &QLineEdit::textEdited, this, [this] { lineRateTyped(); });
}

QWidget* frmPurchasePharma::buildTotals() {
  const char* net = creditNote() ? "Sales Amt." : "Purchase Amt.";
  QWidget* box = BuildTotalsPanel(this,
                                  {{0, net, 34}, {2, "O.Chg.B.T", 47}, {3, "Taxable", 16},
                                   {4, "Tax", 33}, {5, "O.Chg.A.T", 35}, {6, "Bill Amt.", 3}, {7, "Rounded Amt.", 0}},
                                  lblGtot_, &txtSale_[3]);
  // A typed tax replaces the computed tax in the totals.
  connect(txtSale_[3], &QLineEdit::textEdited, this, [this] { retax(Val(txtSale_[3]->text())); });
  return box;
}

// --- Starting, loading and deleting --------------------------------------------------------

void frmPurchasePharma::NewTempRows() {
  // The purchase's due date is the user's own; the credit note starts every date afresh.
  const QDate due = dtPicker_[4]->date();
  startScratchRows({QStringLiteral("tempprod"), QStringLiteral("tempochrg")});
  if (!creditNote()) dtPicker_[4]->setDate(due);
  // Forgetting the loaded taxable amount and account makes a new credit note take its tax at the
  // account's rate.
  loadedTaxable_ = 0;
  loadedAccount_.clear();
  buckets_ = {};
  lineEdit_.load();
  // The challan frame stays hidden on a new bill until FillList fills it.
  challans_->setVisible(false);
}

void frmPurchasePharma::FillList() { challans_->FillList(); }

// The credit note is the customer's: it looks up customers and offers the sales accounts.
QString frmPurchasePharma::partyLookup() const {
  return creditNote() ? QStringLiteral("CUST") : PurchaseBillScreen::partyLookup();
}

// The credit note offers only accounts of group TI01.
QString frmPurchasePharma::accountsWhere() const {
  return creditNote() ? QStringLiteral(" where grpid='TI01'") : PurchaseBillScreen::accountsWhere();
}

// A voucher that is not found leaves the screen as it is. filling_ stops recomputeLineAmount while
// the header is shown.
void frmPurchasePharma::LoadInvoice() {
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  if (!h.found) return;
  filling_ = true;
  OpenBillNo = h.billNo;
  showHeader(h, h.branch, h.roundOff);
  // Without a received date, the voucher's own date is shown.
  dtPicker_[5]->setDate(h.recDate.isValid() ? h.recDate : h.trnDate);
  lblAddr_->setText(h.addressText());
  filling_ = false;
  {
    // The stored lines are copied into the scratch rows within one transaction.
    SaveTransaction load(*gDb);
    pharmacy::LoadPharmaPurchase(OpenVno, ScreenTrnNo);
    load.commit();
  }
  // The amount and account the note was saved with. figures() compares against them to tell an
  // unchanged note.
  loadedTaxable_ = pharmacy::StoredTaxable(OpenVno);
  loadedAccount_ = h.salesAccount;
  lineEdit_.load();
  charges_.load();
  computeTotals();
  // The tax the bill was saved with, so that saving it again unchanged stores the same figures.
  retax(h.tax);
  showTotals(true);
}

void frmPurchasePharma::deleteStored(long long vno) { pharmacy::DeletePharmaPurchase(vno); }

// The credit note clears its controls whatever the answer; both go back to the party.
void frmPurchasePharma::clearAfterDeleteAnswer() {
  // Only the credit note clears its controls here.
  if (creditNote()) ClearCtls(this);
}

void frmPurchasePharma::afterDeleteReset() { cmdCust_->setFocus(); }

void frmPurchasePharma::closed() { SetKeyHints(this, QStringLiteral(" ")); }

// --- Party and product -------------------------------------------------------------------

void frmPurchasePharma::HLP() {
  // A credit note without a chosen customer keeps the focus where it is.
  if (creditNote() && lookupTag(QStringLiteral("lblAcc")).isEmpty()) return;
  NextCtl(cmdCust_, this);
}

void frmPurchasePharma::PRDHLP() {
  if (lookupTag(QStringLiteral("lblProd")).isEmpty()) return;
  ProductPicked();
  NextCtl(line_.cmdProd, this);
}

// The rate (box 1) starts at the product's cost, like the cost box (7). Its discount is applied
// only when a discount, excise or cost is typed. filling_ holds back the amount until every box is
// set.
void frmPurchasePharma::ProductPicked() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  if (gMultiUnit) ReelWeight = ProdWeight(prodid);
  if (gPackOn) line_.showPackings(prodid);
  const pharmacy::ProductPrices p = pharmacy::ReadProductPrices(prodid);
  filling_ = true;
  txtprd_[1]->setText(NumText(p.cost));
  txtprd_[2]->setText(NumText(p.purchaseDisc));
  txtprd_[4]->setText(NumText(p.excise));
  txtprd_[7]->setText(NumText(p.cost));
  txtprd_[8]->setText(NumText(p.wholesale));
  txtprd_[9]->setText(NumText(p.sale));
  txtprd_[11]->setText(NumText(p.mrp));
  txtprd_[12]->setText(NumText(p.free));
  txtprd_[13]->setText(NumText(p.freeOn));
  txtprd_[15]->setText(NumText(p.surcharge));
  txtprd_[16]->setText(NumText(p.vat));
  filling_ = false;
  // The product's tax rate and type are kept for the line's write, as they are not read from the
  // boxes.
  productTax_ = p.vat;
  productType_ = p.type;
  recomputeLineAmount();
}

// --- Lines -------------------------------------------------------------------------------

void frmPurchasePharma::lineRateTyped() {
  // The discount is taken off the cost price net of excise.
  txtprd_[1]->setText(RateText(PurchaseLineRate(Num(txtprd_[7]), Num(txtprd_[4]), Num(txtprd_[2]))));
  recomputeLineAmount();
}

// The amount is the quantity (box 0) times the rate (box 1) to two decimals: 10 × 12.345 gives
// 123.45.
void frmPurchasePharma::recomputeLineAmount() {
  // While boxes are being filled, the amount waits for the last one.
  if (filling_) return;
  // The discount is inside the rate: the amount is the rate times the quantity.
  txtprd_[3]->setText(Fmt2(Round(Num(txtprd_[0]) * Num(txtprd_[1]), 2)));
}

bool frmPurchasePharma::ValidateLine() {
  if (!line_.validate()) return false;
  // A purchase needs a non-zero sale price, and the focus goes back to it. The credit note does
  // not check it.
  if (!creditNote() && ChkZero(QStringLiteral("Pr"), Num(txtprd_[9]))) {
    txtprd_[9]->setFocus();
    return false;
  }
  return true;
}

void frmPurchasePharma::addLine() {
  if (!ValidateLine()) return;
  // The edited line's rowid is read before the write. A new line (rowid 0) finds its rowid after
  // the write through LastScratchLine, so the line must be written first.
  const long long editedRowid = lineEdit_.editedRowid();
  pharmacy::ReceivingLine l;
  l.batch = txtprd_[5]->text().toUpper();
  l.expiry = txtprd_[6]->text();
  l.costPrice = Num(txtprd_[7]);
  l.excise = Num(txtprd_[4]);
  l.salePrice = Num(txtprd_[9]);
  l.wholesale = Num(txtprd_[8]);
  l.freeQty = Num(txtprd_[10]);
  l.mrp = Num(txtprd_[11]);
  l.free = Num(txtprd_[12]);
  l.freeOn = Num(txtprd_[13]);
  l.scheme = Num(txtprd_[14]);
  l.productTax = productTax_;
  l.productType = productType_;
  {
    // The line and its batch columns are written in one transaction, so neither is kept without
    // the other.
    SaveTransaction write(*gDb);
    line_.write(ScreenTrnNo, editedRowid, LineProductName(line_.lblProd->text()), QString());
    pharmacy::WriteReceivingLine(editedRowid ? editedRowid : LastScratchLine(ScreenTrnNo), l);
    write.commit();
  }
  lineEdit_.clear();
  line_.cmdProd->setFocus();
}

void frmPurchasePharma::removeLine() {
  lineEdit_.remove();
  line_.cmdProd->setFocus();
}

void frmPurchasePharma::clearLineBoxes() {
  // Boxes 4 to 16, with the remembered product tax and type, belong to the line and go with it.
  for (int i = 4; i <= 16; ++i) txtprd_[i]->clear();
  productTax_ = 0;
  productType_.clear();
}

void frmPurchasePharma::showLineBoxes(const LineRow& line) {
  // The batch boxes and the product's tax and type come back from the stored line, not from the
  // product, so later product price changes do not alter the line.
  const pharmacy::ReceivingLine l = pharmacy::ReadReceivingLine(line.rowid);
  filling_ = true;
  txtprd_[4]->setText(NumText(l.excise));
  txtprd_[5]->setText(l.batch);
  txtprd_[6]->setText(l.expiry);
  txtprd_[7]->setText(NumText(l.costPrice));
  txtprd_[8]->setText(NumText(l.wholesale));
  txtprd_[9]->setText(NumText(l.salePrice));
  txtprd_[10]->setText(NumText(l.freeQty));
  txtprd_[11]->setText(NumText(l.mrp));
  txtprd_[12]->setText(NumText(l.free));
  txtprd_[13]->setText(NumText(l.freeOn));
  txtprd_[14]->setText(NumText(l.scheme));
  filling_ = false;
  productTax_ = l.productTax;
  productType_ = l.productType;
}

// --- Totals ------------------------------------------------------------------------------

void frmPurchasePharma::computeTotals() {
  // The charge sums are read first, because figures() uses them.
  chargeSums_ = charges_.sums();
  figures(nullptr);
  showTotals(true);
}

// A null typedTax computes the tax from the lines. A given one replaces it.
void frmPurchasePharma::figures(const double* typedTax) {
  const pharmacy::PurchaseFigures f = pharmacy::ComputePurchaseFigures(pharmacy::PurchaseLines(ScreenTrnNo), chargeSums_,
                                                                       chkRound_->isChecked(), typedTax);
  buckets_ = f.buckets;
  totals_ = f.totals;
  // The credit note's tax is the account's rate on the taxable amount, unless a loaded note
  // is unchanged in amount and account.
  const QString account = dbcSales_->BoundText();
  // A credit note takes its tax at the sales account's rate, as CreditNoteAtAccountRate decides
  // from the mode, the taxable amounts and the accounts. A typed tax always stands.
  if (creditNote() && !typedTax &&
      pharmacy::CreditNoteAtAccountRate(EntryMode == QLatin1String("I"), totals_.taxable, loadedTaxable_, account,
                                        loadedAccount_))
    totals_ = ComputeInvoiceTotals(f.buckets.taxable(), chargeSums_, AccountTaxRate(account), chkRound_->isChecked());
}

// --- Save --------------------------------------------------------------------------------

pharmacy::PharmaPurchase frmPurchasePharma::document() const {
  pharmacy::PharmaPurchase p;
  p.doc = NewDocument(creditNote() ? pharmacy::CreditNoteKind() : pharmacy::PurchaseVoucherKind(), *this);
  fillHeader(p.doc);
  p.doc.recDate = dtPicker_[5]->date();
  p.doc.branch = dbBranch_->BoundText();
  p.doc.totals = totals_;
  p.buckets = buckets_;
  // Only a purchase updates the products' prices; a credit note leaves them.
  p.updatePrices = !creditNote();
  return p;
}

void frmPurchasePharma::save() {
  Dirty = true;
  const pharmacy::PharmaPurchase p = document();
  // A refused bill returns the focus to the invoice number and saves nothing.
  if (refused(ValidateInvoice(p.doc), QStringLiteral("txtSale(0)"))) return;
  const long long vno = pharmacy::SavePharmaPurchase(p);
  if (vno == 0) return;  // rolled back: everything stays as it was for another try
  startAfterSave(vno);
}

// Both screens share this class; the registered name chooses the kind.
void registerPharmaPurchaseScreens() {
  Screens().add(QStringLiteral("frmPurchasePHARMA"),
                [](const QVariantMap&) -> QWidget* { return new frmPurchasePharma(frmPurchasePharma::Kind::Purchase); });
  Screens().add(QStringLiteral("frmcrnotepharma"),
                [](const QVariantMap&) -> QWidget* { return new frmPurchasePharma(frmPurchasePharma::Kind::CreditNote); });
}
