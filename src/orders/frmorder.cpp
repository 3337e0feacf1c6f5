// The sales and purchase order screen; see frmorder.h.
#include "orders/frmorder.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "orders/orderprint.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
#include "ui/masterkeys.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"
#include "voucherkit/frmoptical.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
// Set on start and on each return to the screen. Cleared when a close is accepted.
const QString kKeyHints =
    QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit");

void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }

// Grid column indexes, matching the cell order built in clearLine. kBox is hidden outside the
// optical trade.
enum { kSrno, kProduct, kQty, kRate, kDisc, kTotal, kRemarks, kBox };
}  // namespace

frmOrder::frmOrder(const OrderKind& kind, QWidget* parent) : QWidget(parent), entry_(kind) {
  setObjectName(QStringLiteral("frmOrder"));
  // A close accepted by closeEvent destroys the screen, together with its entry_.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  // Toolbar buttons and, through WatchVoucherKeys, the function keys both reach onToolbar.
  toolbar_ = MakeVoucherToolbar(this, [this](const QString& key) { onToolbar(key); });
  layout->addWidget(toolbar_);
  layout->addWidget(buildHeader());
  layout->addWidget(buildLine());
  grid_ = MakePickGrid(this, QStringLiteral("DataGrid1"),
                       {QStringLiteral("Sr."), QStringLiteral("Product"), QStringLiteral("Qty"),
                        QStringLiteral("Rate"), QStringLiteral("Discount%"), QStringLiteral("Total"),
                        QStringLiteral("Remarks"), QStringLiteral("Box#")});
  FitGridColumns(grid_, 5, kProduct);
  OnRowPicked(grid_, cmdProd_, [this] { pickLine(); });
  layout->addWidget(grid_, 1);
  layout->addWidget(buildTotals());
  // The "Get Orders" frame is built hidden and placed over the grid.
  PlaceOverScreen(buildBillOfMaterials(), grid_);
  keys_ = WatchVoucherKeys(this, toolbar_, [this](const QString& key) { onToolbar(key); }, Dirty);
  // Enter walks the order as it is keyed; Tab reaches the grid right after the line's buttons
  // (Enter presses them, so the walk never passes through it and picks no line).
  ChainTabOrder({txtOrdNo_, dtp_, cmdCust_, cmdProd_, txtQty_, txtRate_, txtDisc_, txtRemarks_, txtBox_,
                 cmdDetails_, cmdIns_, cmdDel_, grid_, cmdGetOrders_, dbcFinished_, txtProdQty_,
                 findChild<QPushButton*>(QStringLiteral("cmdBomOK")), findChild<QPushButton*>(QStringLiteral("cmdBomBack"))});
  ShowBack(true);
  // start needs every widget built, because it sets visibility, clears controls and may load an
  // order.
  start();
  // On each return the key hints come back and the finished product list is read again.
  OnScreenReactivated(this, [this] {
    SetKeyHints(this, kKeyHints);
    FillProductList();
  });
}

frmOrder::~frmOrder() = default;

// --- Layout ------------------------------------------------------------------------------

QWidget* frmOrder::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  cmdCust_ = Button(QStringLiteral("..."), box, QStringLiteral("CmdCust"));
  lblAcc_ = Caption({}, box, QStringLiteral("lblAcc"));
  lblAcc_->setFrameShape(QFrame::StyledPanel);
  lblAcc_->setMinimumWidth(240);
  for (int i = 0; i < 3; ++i) {
    // The three address lines are read-only and skipped by focus. Only PartyPicked fills them.
    txtAdr_[i] = Box(box, Indexed("txtAdr", i));
    txtAdr_[i]->setReadOnly(true);
    txtAdr_[i]->setFocusPolicy(Qt::NoFocus);
  }
  txtOrdNo_ = Box(box, QStringLiteral("txtOrdNo"), 20);
  txtBillNo_ = Box(box, QStringLiteral("txtBillNo"), 20);
  // The entry number is a read-only mirror of the order number. header() reads the order number
  // from this box.
  txtBillNo_->setReadOnly(true);
  txtBillNo_->setFocusPolicy(Qt::NoFocus);
  dtp_ = new DateEdit(box);
  dtp_->setObjectName(QStringLiteral("DTPicker1"));

  g->addWidget(Caption(QStringLiteral("Party"), box, QStringLiteral("lblParty")), 0, 0);
  auto* pick = new QHBoxLayout;
  pick->addWidget(cmdCust_);
  pick->addWidget(lblAcc_, 1);
  g->addLayout(pick, 0, 1);
  for (int i = 0; i < 3; ++i) g->addWidget(txtAdr_[i], i + 1, 1);
  g->addWidget(Caption(QStringLiteral("Order No."), box, QStringLiteral("lblOrdNo")), 0, 2);
  g->addWidget(txtOrdNo_, 0, 3);
  g->addWidget(Caption(QStringLiteral("Order Entry No."), box, QStringLiteral("lblBillNo")), 1, 2);
  g->addWidget(txtBillNo_, 1, 3);
  g->addWidget(Caption(QStringLiteral("Date "), box, QStringLiteral("lblDate")), 2, 2);
  g->addWidget(dtp_, 2, 3);
  g->setColumnStretch(1, 1);
  // The order number is always the running number, typed or proposed.
  connect(txtOrdNo_, &QLineEdit::textChanged, txtBillNo_, &QLineEdit::setText);
  SelectAllOnEntry(this, {txtOrdNo_});
  // The lookup reports back through HLP.
  connect(cmdCust_, &QPushButton::clicked, this,
          [this] { ShowAccountLookup(*this, entry_.kind().pickList, true); });
  return box;
}

QWidget* frmOrder::buildLine() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  cmdProd_ = Button(QStringLiteral("..."), box, QStringLiteral("CmdProd"));
  lblProd_ = Caption({}, box, QStringLiteral("lblProd"));
  lblProd_->setFrameShape(QFrame::StyledPanel);
  lblProd_->setMinimumWidth(200);
  txtQty_ = Box(box, Indexed("txtprd", 0));
  txtRate_ = Box(box, Indexed("txtprd", 1));
  txtDisc_ = Box(box, Indexed("txtprd", 2));
  txtTotal_ = Box(box, Indexed("txtprd", 3));
  txtTotal_->setReadOnly(true);
  txtTotal_->setFocusPolicy(Qt::NoFocus);
  // All four figures are right-aligned, including the read-only total.
  for (QLineEdit* b : {txtQty_, txtRate_, txtDisc_, txtTotal_}) b->setAlignment(Qt::AlignRight);
  txtRemarks_ = Box(box, QStringLiteral("txtRemarks"), 100);
  txtBox_ = Box(box, QStringLiteral("txtBox"), 50);
  boxHolder_ = new QWidget(box);
  auto* boxRow = new QHBoxLayout(boxHolder_);
  boxRow->setContentsMargins(0, 0, 0, 0);
  boxRow->addWidget(Caption(QStringLiteral("Box#"), boxHolder_, QStringLiteral("lblBox")));
  // txtBox_ is moved into boxHolder_, so hiding the holder in start hides the caption and the box
  // together.
  txtBox_->setParent(boxHolder_);
  boxRow->addWidget(txtBox_, 1);
  cmdDetails_ = Button(QStringLiteral("Product &Details"), box, QStringLiteral("cmdDetails"));
  cmdIns_ = Button(QStringLiteral("&Insert"), box, QStringLiteral("cmdIns"));
  cmdDel_ = Button(QStringLiteral("&Delete"), box, QStringLiteral("cmdDel"));

  const QStringList captions = {QStringLiteral("Qty"), QStringLiteral("Rate"), QStringLiteral("Discount%"),
                                QStringLiteral("Total")};
  QLineEdit* figures[] = {txtQty_, txtRate_, txtDisc_, txtTotal_};
  g->addWidget(Caption(QStringLiteral("Product"), box, QStringLiteral("lblProduct")), 0, 0);
  auto* pick = new QHBoxLayout;
  pick->addWidget(cmdProd_);
  pick->addWidget(lblProd_, 1);
  g->addLayout(pick, 1, 0);
  // Captions go in row 0 and boxes in row 1, columns 1 to 4, beside the product picker in column
  // 0.
  for (int i = 0; i < 4; ++i) {
    g->addWidget(Caption(captions[i], box), 0, i + 1);
    g->addWidget(figures[i], 1, i + 1);
  }
  g->addWidget(cmdIns_, 1, 5);
  g->addWidget(cmdDel_, 1, 6);
  g->addWidget(Caption(QStringLiteral("Remarks"), box, QStringLiteral("lblRemarks")), 2, 0);
  g->addWidget(txtRemarks_, 3, 0);
  g->addWidget(boxHolder_, 3, 1, 1, 2);
  g->addWidget(cmdDetails_, 3, 3, 1, 2);
  cmdGetOrders_ = Button(QStringLiteral("Get Order Details"), box, QStringLiteral("cmdGetOrders"));
  g->addWidget(cmdGetOrders_, 3, 5, 1, 2);
  g->setColumnStretch(0, 1);
  // This button is visible only for "PORDER" orders with the pevo trait (see start).
  connect(cmdGetOrders_, &QPushButton::clicked, this, [this] { showBillOfMaterials(); });

  // The total follows every change to quantity, rate or discount, including the changes pickLine
  // and clearLine make.
  for (QLineEdit* b : {txtQty_, txtRate_, txtDisc_}) connect(b, &QLineEdit::textChanged, this, [this] { lineAmount(); });
  SelectAllOnEntry(this, {txtQty_, txtRate_, txtDisc_, txtRemarks_, txtBox_});
  // The lookup reports back through PRDHLP.
  connect(cmdProd_, &QPushButton::clicked, this, [this] { ShowProductLookup(*this); });
  connect(cmdIns_, &QPushButton::clicked, this, [this] { addLine(); });
  connect(cmdDel_, &QPushButton::clicked, this, [this] { removeLine(); });
  connect(cmdDetails_, &QPushButton::clicked, this, [this] {
    // The lens-power pairs of the product, their total becoming the line's quantity.
    if (productKey().isEmpty()) return Info(QStringLiteral("Select Product"));
    // The pairs are kept against entry_.trnno, the number of the order being keyed.
    ShowOpticalDetails(cmdDetails_, this, productKey(), entry_.trnno, QStringLiteral("ORDER"));
  });
  PassOverWithoutPairs(cmdDetails_, [this] { return productKey(); }, [this] { return entry_.trnno; });
  return box;
}

QWidget* frmOrder::buildTotals() {
  // These boxes are read-only and filled only by EntryTotals.
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  row->addStretch(1);
  txtAmount_ = Box(box, QStringLiteral("txtAmount"));
  txtOChrg_ = Box(box, QStringLiteral("txtOChrg"));
  txtNet_ = Box(box, QStringLiteral("txtNet"));
  const QStringList captions = {QStringLiteral("Amount"), QStringLiteral("O.Charges"), QStringLiteral("Total")};
  QLineEdit* boxes[] = {txtAmount_, txtOChrg_, txtNet_};
  for (int i = 0; i < 3; ++i) {
    boxes[i]->setReadOnly(true);
    boxes[i]->setAlignment(Qt::AlignRight);
    row->addWidget(Caption(captions[i], box));
    row->addWidget(boxes[i]);
  }
  return box;
}

QWidget* frmOrder::buildBillOfMaterials() {
  auto* frame = new QGroupBox(QStringLiteral("Get Orders"), this);
  frame->setObjectName(QStringLiteral("fraGetOrders"));
  bomFrame_ = frame;
  auto* g = new QGridLayout(frame);
  dbcFinished_ = new DataCombo(frame);
  dbcFinished_->setObjectName(QStringLiteral("dbcFinished"));
  DropDownOnEntry(dbcFinished_);
  txtProdQty_ = Box(frame, QStringLiteral("txtProdQty"));
  txtProdQty_->setAlignment(Qt::AlignRight);
  auto* ok = Button(QStringLiteral("OK"), frame, QStringLiteral("cmdBomOK"));
  auto* back = Button(QStringLiteral("BACK"), frame, QStringLiteral("cmdBomBack"));
  bomGrid_ = MakeBufferGrid(frame, QStringLiteral("grdBom"), {QStringLiteral("Raw Material"), QStringLiteral("Qty")});
  FitGridColumns(bomGrid_, 8, 0);
  g->addWidget(Caption(QStringLiteral("Finished Product"), frame, QStringLiteral("lblFinished")), 0, 0);
  g->addWidget(dbcFinished_, 0, 1);
  g->addWidget(Caption(QStringLiteral("Qty"), frame, QStringLiteral("lblProdQty")), 0, 2);
  g->addWidget(txtProdQty_, 0, 3);
  g->addWidget(ok, 0, 4);
  g->addWidget(back, 0, 5);
  g->addWidget(bomGrid_, 1, 0, 1, 6);
  g->setColumnStretch(1, 1);
  connect(ok, &QPushButton::clicked, this, [this] {
    // The components for the quantity, shown only when the product has any.
    const QString finished = dbcFinished_->currentText().isEmpty() ? QString() : dbcFinished_->BoundText();
    const double qty = Val(txtProdQty_->text());
    // A refusal may carry no message. Focus goes to the quantity box when that field is at fault,
    // otherwise to the product combo.
    if (const auto refusal = OrderEntry::CheckProduction(finished, qty)) {
      if (!refusal->message.isEmpty()) Info(refusal->message);
      (refusal->focus == OrderField::Qty ? static_cast<QWidget*>(txtProdQty_) : dbcFinished_)->setFocus();
      return;
    }
    std::vector<QStringList> cells;
    // One row per component. The grid stays hidden when the product has none.
    for (const BomComponent& c : OrderEntry::BillOfMaterials(finished, qty)) cells.push_back({c.name, NumberText(c.qty)});
    FillBufferGrid(bomGrid_, cells);
    AlignFigures(bomGrid_, {1});
    bomGrid_->setVisible(!cells.empty());
  });
  connect(back, &QPushButton::clicked, this, [this] { leaveBillOfMaterials(); });
  frame->hide();
  return frame;
}

void frmOrder::FillProductList() {
  // The finished products, read again on each return (a product may have been added).
  FillCombo(QStringLiteral("Products"), QStringLiteral("prodid"), QStringLiteral("prodname"), *dbcFinished_, {},
            QStringLiteral(" order by prodname"));
}

void frmOrder::showBillOfMaterials() {
  FillProductList();
  // The previous product's components are cleared and stay hidden until OK is pressed again.
  bomGrid_->setRowCount(0);
  bomGrid_->hide();
  bomFrame_->show();
  bomFrame_->raise();
  dbcFinished_->setFocus();
}

void frmOrder::leaveBillOfMaterials() {
  // CheckProduction is not run here, and OK need not have been pressed. Lines are written only
  // when the quantity is above zero, a product is chosen and FillFromBillOfMaterials succeeds.
  const QString finished = dbcFinished_->currentText().isEmpty() ? QString() : dbcFinished_->BoundText();
  const double qty = Val(txtProdQty_->text());
  if (qty > 0 && !finished.isEmpty() && entry_.FillFromBillOfMaterials(finished, qty)) {
    Dirty = true;
    // clearLine reloads the grid and totals with the written lines.
    clearLine();
  }
  // The frame closes whether or not anything was written.
  bomFrame_->hide();
  cmdProd_->setFocus();
}

// --- Modes, new order, loading and deletion ----------------------------------------------------

void frmOrder::start() {
  // The global TYP follows the kind shown.
  TYP = entry_.kind().vtype;
  setWindowTitle(entry_.kind().caption);
  // Box number and product details exist only in the optical trade.
  for (QWidget* w : {static_cast<QWidget*>(boxHolder_), static_cast<QWidget*>(cmdDetails_)}) w->setVisible(gOptical);
  grid_->setColumnHidden(kBox, !gOptical);
  cmdGetOrders_->setVisible(Traits().pevo && entry_.kind().vtype == QLatin1String("PORDER"));
  bomFrame_->hide();
  // An empty gMode is treated as a new order.
  const QString mode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  setMode(mode);
  // The screen is cleared before loading, so a loaded order never mixes with the previous one.
  ResetEntry();
  if (mode != QLatin1String("I")) LoadEntry();
  // Loading does not count as a change.
  Dirty = false;
  SetKeyHints(this, kKeyHints);
  if (entry_.mode != QLatin1String("D")) return;
  // Opened from the voucher list for deletion: the question comes as soon as the order is up.
  const auto ask = [this] {
    if (entry_.mode == QLatin1String("D")) deleteOrder();
  };
  WhenUp(this, ask);
}

void frmOrder::reopen(const QVariantMap& members) {
  // An unrecognised TYP is ignored.
  const std::optional<OrderKind> kind = OrderKindOf(members.value(QStringLiteral("TYP")).toString());
  if (!kind) return;
  const bool opensOrder = gMode == QLatin1String("M") || gMode == QLatin1String("D") || gMode == QLatin1String("V");
  // The same kind opened for a new order keeps what is already keyed.
  if (kind->vtype == entry_.kind().vtype && !opensOrder) return;
  // If the user declines to leave a changed order, the screen stays exactly as it is.
  if (!MayLeave(Dirty, entry_.mode)) return;
  const long long trnno = entry_.trnno;
  entry_ = OrderEntry(*kind);
  entry_.trnno = trnno;  // the scratch rows of the order left go with the next new one
  start();
}

void frmOrder::setMode(const QString& mode) {
  // entry_.mode is the mode that ShowsOnly, MayLeave and AcceptClose are given.
  entry_.mode = mode;
  // An order shown for deletion or viewing is not saved or printed again as a new one.
  EnableStoring(toolbar_, mode);
}

void frmOrder::ResetEntry() {
  // The entry is reset before the controls, and editRowid_ is zeroed before clearLine, so the
  // reload keeps no old row in view.
  entry_.NewOrder();
  ClearCtls(this);
  setLookupLabel(QStringLiteral("lblAcc"), {}, {});
  setLookupLabel(QStringLiteral("lblProd"), {}, {});
  SetToday(this);
  editRowid_ = 0;
  clearLine();
  // The order number is proposed only for a new order. Setting it also fills the entry number
  // through the textChanged link.
  if (entry_.mode == QLatin1String("I")) txtOrdNo_->setText(OrderEntry::ProposeOrderNo());
}

void frmOrder::LoadEntry() {
  // gSelVno selects the order to load.
  const std::optional<OrderHeader> h = entry_.LoadOrder(gSelVno);
  if (!h) {
    // The order is gone (another workstation deleted it): the screen starts a new one.
    setMode(QStringLiteral("I"));
    txtOrdNo_->setText(OrderEntry::ProposeOrderNo());
    return;
  }
  setLookupLabel(QStringLiteral("lblAcc"), h->party, h->partyName);
  // The label now holds the party's key, so PartyPicked can read its addresses.
  PartyPicked();
  // An invalid stored date leaves today's date from ResetEntry.
  if (h->date.isValid()) dtp_->setDate(h->date);
  txtOrdNo_->setText(h->orderNo);
  // clearLine fills the grid and totals with the loaded lines.
  clearLine();
}

void frmOrder::deleteOrder() {
  // The message appears only when the user answers Yes and DeleteOrder succeeds.
  if (MsgBox(ordermsg::kAskDelete, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes && entry_.DeleteOrder())
    Info(ordermsg::kDeleted);
  // Yes or No, the screen goes on with a new order.
  gMode = QStringLiteral("I");
  setMode(QStringLiteral("I"));
  ResetEntry();
  Dirty = false;
  cmdCust_->setFocus();
}

// --- Toolbar and save ----------------------------------------------------------------------

void frmOrder::closeEvent(QCloseEvent* event) {
  // The hints are cleared only when the close is accepted.
  if (AcceptClose(event, Dirty, entry_.mode)) SetKeyHints(this, QStringLiteral("  "));
}

void frmOrder::onToolbar(const QString& key) {
  // Save and Print do nothing in a mode that ShowsOnly reports as display-only.
  if ((key == QLatin1String("Save") || key == QLatin1String("Print")) && ShowsOnly(entry_.mode)) return;
  const auto clear = [this] {
    setMode(QStringLiteral("I"));
    ResetEntry();
  };
  QString mode = entry_.mode;
  RunVoucherToolbar(*this, key, Dirty, mode, entry_.kind().vtype, cmdCust_,
                    {clear, {}, [this](bool print) { save(print); }});
}

OrderHeader frmOrder::header() const {
  OrderHeader h;
  // The number is read from the read-only mirror, trimmed. The charges come from the entry, not
  // from the totals boxes.
  h.orderNo = txtBillNo_->text().trimmed();
  h.date = dtp_->date();
  h.party = partyKey();
  h.partyName = lblAcc_->text();
  h.charges = entry_.Charges();
  return h;
}

void frmOrder::refuse(const OrderRefusal& refusal) {
  if (!refusal.message.isEmpty()) Info(refusal.message);
  QWidget* focus = nullptr;
  // A Total refusal focuses the net box. None leaves focus where it is.
  switch (refusal.focus) {
    case OrderField::Party: focus = cmdCust_; break;
    case OrderField::OrderNo: focus = txtOrdNo_; break;
    case OrderField::Product: focus = cmdProd_; break;
    case OrderField::Qty: focus = txtQty_; break;
    case OrderField::Rate: focus = txtRate_; break;
    case OrderField::Disc: focus = txtDisc_; break;
    case OrderField::Total: focus = txtNet_; break;
    case OrderField::None: break;
  }
  if (focus) focus->setFocus();
}

bool frmOrder::save(bool print) {
  // Dirty is set first, so a refused or rolled-back save still leaves the order marked as changed
  // when the user leaves.
  Dirty = true;
  const OrderHeader h = header();
  if (const auto refusal = entry_.ValidateOrder(h)) {
    refuse(*refusal);
    return false;
  }
  // After a rollback the order stays on the screen as keyed, still to be saved.
  if (entry_.SaveOrder(h) == 0) return false;
  Dirty = false;
  Info(ordermsg::kSaved);
  // Called only after a successful save, with the saved order number.
  entry_.AddIntoTemp(h.orderNo);
  if (print) {
    WaitCursor wait;
    // Printing happens before the reset, while entry_ still holds the saved order.
    PrintOrder(entry_, h);
  }
  gMode = QStringLiteral("I");
  setMode(QStringLiteral("I"));
  ResetEntry();
  cmdCust_->setFocus();
  return true;
}

// --- Party and product -------------------------------------------------------------------------

QString frmOrder::partyKey() const { return lblAcc_->property("Tag").toString(); }
// Both keys live in the labels' "Tag" property, set by setLookupLabel. An empty key means nothing
// is chosen.
QString frmOrder::productKey() const { return lblProd_->property("Tag").toString(); }

void frmOrder::HLP() {
  // A lookup closed without choosing a party leaves the screen untouched.
  if (partyKey().isEmpty()) return;
  PartyPicked();
  Dirty = true;
  NextCtl(cmdCust_, this);
}

void frmOrder::PartyPicked() {
  const Recordset rs =
      gDb->openrset(QStringLiteral("select adr1, adr2, adr3 from Accmst where accid = ?"), {partyKey()});
  const char* columns[] = {"adr1", "adr2", "adr3"};
  // A party missing from Accmst empties all three address lines.
  for (int i = 0; i < 3; ++i) txtAdr_[i]->setText(rs.empty() ? QString() : rs.text(QLatin1String(columns[i])).trimmed());
}

void frmOrder::PRDHLP() {
  // A lookup closed without choosing a product leaves the line untouched.
  if (productKey().isEmpty()) return;
  // The proposed rate replaces any typed rate, and the line total is recomputed through
  // textChanged.
  txtRate_->setText(NumberText(entry_.ProposedRate(productKey())));
  Dirty = true;
  NextCtl(cmdProd_, this);
}

// --- Lines -------------------------------------------------------------------------------------

void frmOrder::lineAmount() {
  // Recomputed from the boxes as typed. The grid and order totals change only when the line is
  // inserted.
  txtTotal_->setText(NumberText(OrderLineAmount(Val(txtQty_->text()), Val(txtRate_->text()), Val(txtDisc_->text()))));
}

void frmOrder::addLine() {
  OrderLine line;
  line.prodid = productKey();
  line.product = lblProd_->text();
  line.qty = Val(txtQty_->text());
  line.rate = Val(txtRate_->text());
  line.disc = Val(txtDisc_->text());
  line.remarks = txtRemarks_->text();
  line.boxNo = txtBox_->text();
  // A refused line keeps its boxes as typed and focuses the field at fault.
  if (const auto refusal = entry_.CheckLine(line)) return refuse(*refusal);
  // An editRowid_ of 0 writes a new line. Any other value rewrites the picked line.
  entry_.WriteLine(line, editRowid_);
  Dirty = true;
  clearLine();
}

void frmOrder::removeLine() {
  // With no line picked, Delete only clears the boxes.
  if (editRowid_ != 0) entry_.RemoveLine(editRowid_);
  clearLine();
}

void frmOrder::clearLine() {
  setLookupLabel(QStringLiteral("lblProd"), {}, {});
  for (QLineEdit* box : {txtQty_, txtRate_, txtDisc_, txtTotal_, txtRemarks_, txtBox_}) box->clear();
  // The edited row is captured before the reset, so the reload can keep that row in view. lines_
  // is read again from the entry on every reload.
  const long long edited = editRowid_;
  editRowid_ = 0;
  ReloadKeepingWrittenInView(grid_, lines_, edited, [this] {
    lines_ = entry_.Lines();
    std::vector<QStringList> cells;
    for (const OrderLine& l : lines_)
      cells.push_back({QString::number(l.srno), l.product, NumberText(l.qty), Fmt2(l.rate), NumberText(l.disc),
                       Fmt2(l.total), l.remarks, l.boxNo});
    FillBufferGrid(grid_, cells);
    AlignFigures(grid_, {kSrno, kQty, kRate, kDisc, kTotal});
  });
  // Totals are recomputed from the entry after every reload, so they follow each insert, delete
  // and bill-of-materials fill.
  EntryTotals();
  cmdProd_->setFocus();
}

void frmOrder::EntryTotals() {
  const double amount = entry_.Amount();
  const double charges = entry_.Charges();
  txtAmount_->setText(Fmt2(amount));
  txtOChrg_->setText(Fmt2(charges));
  txtNet_->setText(Fmt2(amount + charges));
}

void frmOrder::pickLine() {
  const int row = SelectedGridRow(grid_);
  // Rows outside lines_ are ignored.
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  const OrderLine& l = lines_[row];
  setLookupLabel(QStringLiteral("lblProd"), l.prodid, l.product);
  // The line total is recomputed from these figures through textChanged, not copied from the
  // stored total.
  txtQty_->setText(NumberText(l.qty));
  txtRate_->setText(NumberText(l.rate));
  txtDisc_->setText(NumberText(l.disc));
  txtRemarks_->setText(l.remarks);
  txtBox_->setText(l.boxNo);
  // From here, Insert rewrites this line and Delete removes it, until clearLine resets editRowid_.
  editRowid_ = l.rowid;
  cmdProd_->setFocus();
}
