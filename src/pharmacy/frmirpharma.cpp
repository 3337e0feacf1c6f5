// The pharmacy material issue and receipt screen; see frmirpharma.h.
#include "pharmacy/frmirpharma.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/globals.h"
#include "data/values.h"
#include "pharmacy/core/materialissue.h"
#include "pharmacy/core/pharmapurchase.h"
#include "pharmacy/frmbatch.h"
#include "ui/reportprint.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherwidgets;

namespace {
// Reads a box's text as a figure.
double Num(const QLineEdit* box) { return Val(box->text()); }
}  // namespace

// UseBatches is applied before setUp builds the screen. applyKind runs afterwards, because it uses
// the batch and price widgets that buildProduct makes.
frmIRpharma::frmIRpharma(const SlipKind& kind, QWidget* parent)
    : frmisrec(kind, QStringLiteral("frmIRpharma"), parent) {
  pharmacy::UseBatches(entry());
  setUp();
  applyKind();
}

// A change of kind re-applies the batch use and switches the visible batch controls.
void frmIRpharma::kindChanged() {
  pharmacy::UseBatches(entry());
  applyKind();
}

// A receipt shows the typed batch box and the receipt-only prices. An issue shows the batch label
// and its picker button instead.
void frmIRpharma::applyKind() {
  setWindowTitle(QStringLiteral("Entry Screen") + (receipt() ? QStringLiteral(" Receive") : QStringLiteral(" Issue")));
  txtBatch_->setVisible(receipt());
  lblBatch_->setVisible(!receipt());
  cmdBatch_->setVisible(!receipt());
  for (QWidget* w : receiptOnly_) w->setVisible(receipt());
}

// The eight fields take grid rows 5 (captions) and 6 (controls), one column each from the left.
// The batch column holds the box, the label and the button together, so that only one of them
// shows for each kind.
void frmIRpharma::buildProduct(QGridLayout* grid) {
  frmisrec::buildProduct(grid);
  QWidget* box = grid->parentWidget();
  txtBatch_ = Box(box, QStringLiteral("txtBatch"), 20);
  lblBatch_ = Caption({}, box, QStringLiteral("lblBatch"));
  lblBatch_->setFrameShape(QFrame::StyledPanel);
  lblBatch_->setMinimumWidth(90);
  cmdBatch_ = Button(QStringLiteral("..."), box, QStringLiteral("cmdBatch"));
  txtExpiry_ = Box(box, QStringLiteral("txtExpiry"), 10);
  txtFree_ = Box(box, QStringLiteral("txtFreeQty"));
  txtCost_ = Box(box, QStringLiteral("txtCost"));
  txtSalePr_ = Box(box, QStringLiteral("txtSalePr"));
  txtWsp_ = Box(box, QStringLiteral("txtWsp"));
  txtMrp_ = Box(box, QStringLiteral("txtMrp"));
  txtExcise_ = Box(box, QStringLiteral("txtExcise"));

  auto* batchBox = new QWidget(box);
  auto* batchRow = new QHBoxLayout(batchBox);
  batchRow->setContentsMargins(0, 0, 0, 0);
  batchRow->addWidget(txtBatch_);
  batchRow->addWidget(lblBatch_, 1);
  batchRow->addWidget(cmdBatch_);
  const struct {
    const char* caption;
    QWidget* control;
    bool receiptOnly;
  } fields[] = {{"Batch#", batchBox, false},      {"Exp. Date", txtExpiry_, false}, {"F.Qty", txtFree_, false},
                {"Cost Pr. Price", txtCost_, true}, {"Sale Pr.", txtSalePr_, true},  {"W.S.P.", txtWsp_, true},
                {"M.R.P.", txtMrp_, true},         {"Ex.Duty", txtExcise_, true}};
  int col = 0;
  for (const auto& f : fields) {
    QLabel* caption = Caption(QString::fromLatin1(f.caption), box);
    grid->addWidget(caption, 5, col);
    grid->addWidget(f.control, 6, col);
    // Receipt-only fields keep both their caption and their control, so that applyKind can hide
    // them as a pair.
    if (f.receiptOnly) receiptOnly_.insert(receiptOnly_.end(), {caption, f.control});
    ++col;
  }
  connect(txtBatch_, &QLineEdit::editingFinished, this, [this] { txtBatch_->setText(txtBatch_->text().toUpper()); });
  // A new picker is made for each click and is deleted when closed. open() does not wait, so the
  // choice returns through the batchDetails call-back.
  connect(cmdBatch_, &QPushButton::clicked, this, [this] {
    auto* picker = new FrmBatch(this);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->lblBatch = lblBatch_;
    picker->Prodid = lookupTag(QStringLiteral("lblProd"));
    picker->OldVno = entry().openVno;
    picker->batchDetails = [this] { BatchDetails(); };
    picker->open();
  });
}

std::vector<QWidget*> frmIRpharma::productFields() const {
  return {productControl(), txtBatch_, cmdBatch_, txtExpiry_, txtFree_, txtCost_, txtSalePr_, txtWsp_, txtMrp_,
          txtExcise_};
}

// --- Product and batch ---------------------------------------------------------------------

void frmIRpharma::PRDHLP() {
  const QString prodid = lookupTag(QStringLiteral("lblProd"));
  productChosen();
  if (!prodid.isEmpty()) {
    const pharmacy::ProductPrices p = pharmacy::ReadProductPrices(prodid);
    if (receipt()) {
      txtCost_->setText(NumberText(p.cost));
      txtWsp_->setText(NumberText(p.wholesale));
      txtMrp_->setText(NumberText(p.mrp));
      txtExcise_->setText(NumberText(p.excise));
    }
    // The sale price goes with the line on both kinds (hidden on an issue).
    txtSalePr_->setText(NumberText(entry().ProposedRate(prodid)));
    if (receipt()) txtSalePr_->setText(NumberText(p.sale));
    // Only an issue proposes a batch; a receipt's batch is typed.
    if (!receipt()) FillBatchCombo();
  }
  Dirty = true;
  NextCtl(productControl(), this);
}

// The expiry and the quantity are reset first. A product with no batch to offer therefore ends
// with a blank expiry and a quantity of 0.
void frmIRpharma::FillBatchCombo() {
  txtExpiry_->clear();
  qtyBox()->setText(QStringLiteral("0"));
  const auto offer = pharmacy::OfferBatch(lookupTag(QStringLiteral("lblProd")));
  if (offer) showBatch(offer->batch, offer->expiry, offer->balance);
}

// Looks up the batch the picker just wrote into the label to show its expiry and balance. The
// focus moves on from the picker button either way.
void frmIRpharma::BatchDetails() {
  const auto offer = pharmacy::OfferBatch(lookupTag(QStringLiteral("lblProd")), lblBatch_->text());
  if (offer) showBatch(offer->batch, offer->expiry, offer->balance);
  NextCtl(cmdBatch_, this);
}

// The quantity is proposed as the batch's whole balance.
void frmIRpharma::showBatch(const QString& batch, const QString& expiry, double balance) {
  lblBatch_->setText(batch);
  txtExpiry_->setText(expiry);
  qtyBox()->setText(NumberText(balance));
}

// --- Lines -----------------------------------------------------------------------------------

void frmIRpharma::lineWritten(long long rowid) {
  pharmacy::SlipBatch b;
  // A receipt's batch is upper-cased again here, in case the box's editingFinished never ran
  // before the line was written.
  b.batch = receipt() ? txtBatch_->text().toUpper() : lblBatch_->text();
  b.expiry = txtExpiry_->text();
  b.freeQty = Num(txtFree_);
  b.costPrice = Num(txtCost_);
  b.salePrice = Num(txtSalePr_);
  b.wholesale = Num(txtWsp_);
  b.mrp = Num(txtMrp_);
  b.excise = Num(txtExcise_);
  pharmacy::WriteSlipBatch(rowid, b);
}

void frmIRpharma::linePicked(const SlipLine& line) {
  const pharmacy::SlipBatch b = pharmacy::ReadSlipBatch(line.rowid);
  // Both the typed box and the label are filled, so the picked line shows its batch whichever of
  // them is visible.
  txtBatch_->setText(b.batch);
  lblBatch_->setText(b.batch);
  txtExpiry_->setText(b.expiry);
  txtFree_->setText(NumberText(b.freeQty));
  txtCost_->setText(NumberText(b.costPrice));
  txtSalePr_->setText(NumberText(b.salePrice));
  txtWsp_->setText(NumberText(b.wholesale));
  txtMrp_->setText(NumberText(b.mrp));
  txtExcise_->setText(NumberText(b.excise));
}

void frmIRpharma::lineCleared() {
  for (QLineEdit* box : {txtBatch_, txtExpiry_, txtFree_, txtCost_, txtSalePr_, txtWsp_, txtMrp_, txtExcise_})
    box->clear();
  lblBatch_->clear();
}

// --- Print -----------------------------------------------------------------------------------

void frmIRpharma::printSlip(long long vno) {
  WaitCursor wait;
  ReportPrintJob job;
  // The packing template is used when gPackOn is set, and the same flag is passed to the row fill.
  job.templateFile = gPackOn ? QStringLiteral("Issue_Reppack.rpt") : QStringLiteral("Issue_Rep.rpt");
  job.caption = kind().printCaption();
  // vno is captured by value, because the rows are filled when the print job runs.
  job.fillRows = [vno] { pharmacy::FillPharmaSlipRows(vno, gPackOn); };
  PrintReport(job);
}

void registerPharmaSlipScreen() {
  Screens().add(QStringLiteral("frmIRpharma"), [](const QVariantMap& members) -> QWidget* {
    // An unknown GblVType, or a kind that is a job, falls back to ISSUE.
    std::optional<SlipKind> kind = SlipKindOf(members.value(QStringLiteral("GblVType")).toString());
    if (!kind || kind->job) kind = SlipKindOf(QStringLiteral("ISSUE"));
    return new frmIRpharma(*kind);
  });
}
