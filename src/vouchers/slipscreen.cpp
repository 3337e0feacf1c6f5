// What the two slip screens share; see slipscreen.h.
#include "vouchers/slipscreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/masterkeys.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"
#include "voucherkit/core/scratchlines.h"
#include "voucherkit/frmoptical.h"
#include "voucherkit/packingprint.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"
#include "vouchers/slipprint.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
// Shown as the screen starts and each time it becomes active again.
const QString kKeyHints =
    QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit");

void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }

// Grid columns.
enum { kProduct, kPacking, kQty, kRate, kJob, kBox, kOther, kColumns };

}  // namespace

// entry_ starts on the given kind. Closing the screen deletes it (WA_DeleteOnClose).
SlipScreen::SlipScreen(const SlipKind& kind, const QString& formName, QWidget* parent)
    : QWidget(parent), entry_(kind) {
  setObjectName(formName);
  setAttribute(Qt::WA_DeleteOnClose);
  GblVType = kind.vtype;
  setWindowTitle(kind.screenCaption());
}

SlipScreen::~SlipScreen() = default;

// --- Layout ------------------------------------------------------------------------------

void SlipScreen::setUp() {
  // Order matters here. The other-info frame needs lineBox_ to exist, chainKeys needs every field
  // built, and start comes last so that options, lists and fields are all in place.
  auto* layout = new QVBoxLayout(this);
  toolbar_ = MakeVoucherToolbar(this, [this](const QString& key) { onToolbar(key); });
  layout->addWidget(toolbar_);
  layout->addWidget(buildHeader());
  layout->addWidget(buildLine());
  buildGrid();
  layout->addWidget(grid_, 1);
  prnPacking_ = new QCheckBox(QStringLiteral("Print Packing Detail"), this);
  prnPacking_->setObjectName(QStringLiteral("PrnPacking"));
  layout->addWidget(prnPacking_);
  // The other information of a line opens over the line fields, leaving the screen's size.
  PlaceOverScreen(buildOtherInfo(), lineBox_);
  keys_ = WatchVoucherKeys(this, toolbar_, [this](const QString& key) { onToolbar(key); }, Dirty);
  chainKeys();
  ShowBack(true);
  start();
  // Each time the screen becomes active again, the hints are reset and the lists refilled, so
  // entries added elsewhere meanwhile appear.
  OnScreenReactivated(this, [this] {
    SetKeyHints(this, kKeyHints);
    FillSlipCombos();
  });
}

// Opens the screen on its kind, in the mode gMode holds, with the slip gSelVno names when
// that mode is modify or delete.
void SlipScreen::start() {
  GblVType = entry_.kind().vtype;
  setWindowTitle(entry_.kind().screenCaption());
  applyOptions();
  // An empty gMode opens the screen for a new slip.
  entry_.mode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  SetToday(this);
  // The screen is cleared before any load, so a loaded slip fills an empty screen.
  NewSlip();
  if (entry_.mode == QLatin1String("M") || entry_.mode == QLatin1String("D")) LoadSlip();
  // LoadSlip may fall back to "I" when the slip is gone, so the toolbar state and Dirty follow the
  // mode after loading. Dirty is true in modify or delete, so leaving asks first.
  setMode(entry_.mode);
  Dirty = entry_.mode == QLatin1String("M") || entry_.mode == QLatin1String("D");
  SetKeyHints(this, kKeyHints);
  if (entry_.mode != QLatin1String("D")) return;
  // Opened from the voucher list for deletion: the question comes as soon as the slip is up.
  const auto ask = [this] {
    // Both conditions are tested again when the deferred call runs, so a slip that failed to load
    // is never offered for deletion.
    if (entry_.mode == QLatin1String("D") && entry_.openVno != 0) deleteSlip();
  };
  WhenUp(this, ask);
}

void SlipScreen::reopen(const QVariantMap& members) {
  // Unknown kinds and kinds of the other job family (job against material) are ignored.
  const std::optional<SlipKind> kind = SlipKindOf(members.value(QStringLiteral("GblVType")).toString());
  if (!kind || kind->job != entry_.kind().job) return;
  // The same kind asked for again: the screen goes on with what it shows.
  if (!MayReopen(kind->vtype == entry_.kind().vtype, Dirty, entry_.mode)) return;
  const long long trnno = entry_.trnno;
  // The whole entry is replaced, resetting its mode, opened slip and lines.
  entry_ = SlipEntry(*kind);
  entry_.trnno = trnno;  // the scratch rows of the slip left go with the next new slip
  kindChanged();
  start();
}

// The shared number row supplies the slip number (txtrect_[3]), series, date and branch. The party
// fields go on row 1.
QWidget* SlipScreen::buildHeader() {
  headerBox_ = new QWidget(this);
  auto* g = new QGridLayout(headerBox_);
  g->setContentsMargins(0, 0, 0, 0);
  const SlipNumberRow row = MakeSlipNumberRow(this, headerBox_, g, QStringLiteral("Slip No."), entry_.seriesId);
  txtrect_[3] = row.number;
  dbcoSale_ = row.series;
  dtpiss_ = row.date;
  dbBranch_ = row.branch;
  branchBox_ = row.branchBox;
  buildParty(g, 1);
  g->setColumnStretch(2, 1);
  g->setColumnStretch(6, 1);
  return headerBox_;
}

QGroupBox* SlipScreen::buildLine() {
  lineBox_ = new QGroupBox(QStringLiteral("Item"), this);
  auto* g = new QGridLayout(lineBox_);
  dbcPack_ = new DataCombo(lineBox_);
  dbcPack_->setObjectName(QStringLiteral("DbcPack"));
  DropDownOnEntry(dbcPack_);
  packBox_ = CaptionAbove(lineBox_, QStringLiteral("Packing"), QStringLiteral("Label8"), dbcPack_);
  txtrect_[0] = Box(lineBox_, Indexed("txtrect", 0));
  txtrect_[1] = Box(lineBox_, Indexed("txtrect", 1));
  for (int i : {0, 1}) txtrect_[i]->setAlignment(Qt::AlignRight);
  txtReel_ = Box(lineBox_, QStringLiteral("txtReel"));
  // The reel box is captioned "Nugs" on a gKirana material slip and "Reel" otherwise.
  const bool nugs = gKirana && !entry_.kind().job;
  reelBox_ = CaptionAbove(lineBox_, nugs ? QStringLiteral("Nugs") : QStringLiteral("Reel"), QStringLiteral("lblReel"),
                       txtReel_);
  txtDesc_ = Box(lineBox_, Indexed("txtprd", 4), 50);
  dbcJobWork_ = new DataCombo(lineBox_);
  dbcJobWork_->setObjectName(QStringLiteral("DbcJobWork"));
  lblJobWork_ = Caption(QStringLiteral("Job Work Slip No."), lineBox_, QStringLiteral("lbljobwork"));
  txtrect_[4] = Box(lineBox_, Indexed("txtrect", 4), 10);
  boxNoBox_ = CaptionAbove(lineBox_, QStringLiteral("Box#"), QStringLiteral("lblBox"), txtrect_[4]);
  label2_ = Caption({}, lineBox_, QStringLiteral("Label2"));
  // Hidden; it holds the order number of a picked line.
  label2_->setVisible(false);
  cmdiss_[0] = Button(QStringLiteral("&Add"), lineBox_, Indexed("cmdiss", 0));
  cmdiss_[1] = Button(QStringLiteral("&Remove"), lineBox_, Indexed("cmdiss", 1));
  cmdetail_ = Button(QStringLiteral("Product Details"), lineBox_, QStringLiteral("cmdetail"));
  cmdOther_ = Button(QStringLiteral("&Other Info"), lineBox_, QStringLiteral("cmdOther"));

  g->addWidget(Caption(QStringLiteral("Product"), lineBox_, QStringLiteral("lblProduct")), 0, 0, 1, 2);
  buildProduct(g);
  g->addWidget(packBox_, 0, 2, 2, 1);
  g->addWidget(Caption(QStringLiteral("Qty"), lineBox_, QStringLiteral("lblQty")), 0, 3);
  g->addWidget(txtrect_[0], 1, 3);
  g->addWidget(Caption(QStringLiteral("Rate"), lineBox_, QStringLiteral("lblRate")), 0, 4);
  g->addWidget(txtrect_[1], 1, 4);
  g->addWidget(reelBox_, 0, 5, 2, 1);
  g->addWidget(cmdiss_[0], 1, 6);
  g->addWidget(cmdiss_[1], 1, 7);
  g->addWidget(Caption(QStringLiteral("Description"), lineBox_, QStringLiteral("lblDesc")), 2, 0);
  g->addWidget(txtDesc_, 2, 1, 1, 2);
  g->addWidget(lblJobWork_, 2, 3, 1, 2);
  g->addWidget(dbcJobWork_, 2, 5, 1, 3);
  g->addWidget(boxNoBox_, 3, 0, 2, 1);
  g->addWidget(cmdetail_, 4, 1);
  g->addWidget(label2_, 4, 2);
  g->addWidget(cmdOther_, 4, 3, 1, 2);
  g->setColumnStretch(1, 1);

  connect(dbcPack_, QOverload<int>::of(&QComboBox::activated), this, [this] { packingChosen(); });
  // Only typing reels recomputes the quantity as reels × reelWeight_; for example, 3 reels at 2.5
  // give 7.5. Text set in code, such as by pickLine, does not trigger it, so a picked line keeps
  // its stored quantity.
  connect(txtReel_, &QLineEdit::textEdited, this, [this](const QString& reels) {
    txtrect_[0]->setText(NumberText(Val(reels) * reelWeight_));
  });
  connect(cmdiss_[0], &QPushButton::clicked, this, [this] { addLine(); });
  connect(cmdiss_[1], &QPushButton::clicked, this, [this] { removeLine(); });
  connect(cmdetail_, &QPushButton::clicked, this, [this] { showDetails(); });
  PassOverWithoutPairs(cmdetail_, [this] { return productKey(); }, [this] { return entry_.trnno; });
  SelectAllOnEntry(this, {txtrect_[0], txtrect_[1], txtrect_[4], txtDesc_});
  return lineBox_;
}

QWidget* SlipScreen::buildOtherInfo() {
  frame3_ = MakeOtherInfoFrame(this, QStringLiteral("Frame3"), Indexed("txtSale", 9), cmdOther_,
                               [this] { return entry_.extras().otherInfo; }, txtOther_);
  return frame3_;
}

void SlipScreen::buildGrid() {
  grid_ = MakePickGrid(this, QStringLiteral("DBGridIss"),
                       {QStringLiteral("Product"), QStringLiteral("Packing"), QStringLiteral("Qty"),
                        QStringLiteral("Rate"), entry_.kind().job ? QStringLiteral("jobno") : QStringLiteral("Job#"),
                        QStringLiteral("Box#"), QStringLiteral("Other Info")});
  // Clicking or choosing a grid row loads that line back into the line fields.
  FitGridColumns(grid_, 4, kProduct);
  OnRowPicked(grid_, productControl(), [this] { pickLine(); });
}

// Enter walks the slip as it is keyed: number, date and branch, the party, the line and its
// buttons; Tab reaches the grid right after the line's buttons (Enter presses them, so the
// walk never passes through it and picks no line).
void SlipScreen::chainKeys() {
  std::vector<QWidget*> order = {txtrect_[3], dbcoSale_, dtpiss_, dbBranch_};
  for (QWidget* w : partyFields()) order.push_back(w);
  for (QWidget* w : productFields()) order.push_back(w);
  for (QWidget* w : std::initializer_list<QWidget*>{dbcPack_, txtrect_[0], txtrect_[1], txtReel_, txtDesc_,
                                                    dbcJobWork_, txtrect_[4], cmdetail_, cmdOther_, txtOther_,
                                                    cmdiss_[0], cmdiss_[1], grid_})
    order.push_back(w);
  for (QWidget* w : trailingFields()) order.push_back(w);
  order.push_back(prnPacking_);
  ChainTabOrder(order);
}

// What the company's options and the trade show.
void SlipScreen::applyOptions() {
  const SlipExtras& extras = entry_.extras();
  reelBox_->setVisible(gMultiUnit);
  packBox_->setVisible(gPackOn);
  branchBox_->setVisible(gBranchOn);
  // The box number, product details and packing print appear only for optical extras.
  for (QWidget* w : std::initializer_list<QWidget*>{boxNoBox_, cmdetail_, prnPacking_}) w->setVisible(extras.optical);
  cmdOther_->setVisible(extras.otherInfo);
  // A material slip takes whatever number is typed; a job slip names one from the list.
  dbcJobWork_->setEditable(!entry_.kind().jobRequired);
  const bool listShown = !entry_.kind().answers.isEmpty();
  dbcJobWork_->setVisible(listShown);
  lblJobWork_->setVisible(listShown);
  grid_->setColumnHidden(kPacking, !gPackOn);
  grid_->setColumnHidden(kBox, !extras.optical);
  grid_->setColumnHidden(kOther, !extras.otherInfo);
  // The job column is hidden only on a job slip without a list; a material slip always shows it.
  grid_->setColumnHidden(kJob, entry_.kind().job && !listShown);
  if (gBranchOn) {
    FillCombo(QStringLiteral("Branch"), QStringLiteral("brid"), QStringLiteral("brname"), *dbBranch_, {},
              QStringLiteral(" order by brname"));
    // The branch list is refilled each time and set to the workstation's gBrid.
    dbBranch_->setBoundText(gBrid);
  }
}

// --- Modes, new slip, loading and deletion ---------------------------------------------------

void SlipScreen::setMode(const QString& mode) {
  entry_.mode = mode;
  // EnableStoring sets which toolbar actions work in this mode.
  EnableStoring(toolbar_, mode);
}

void SlipScreen::NewSlip() {
  // The scratch lines reset with the entry, so the loadLines call below shows an empty grid.
  entry_.NewSlip();
  entry_.openVno = 0;
  ClearCtls(this);
  SlipHeader none;
  // An empty header clears the party fields.
  showParty(none);
  // The job list is emptied to one column with no rows until a party is chosen.
  dbcJobWork_->setRowSource(QStringList{QStringLiteral("BillNo")}, {});
  editing_ = false;
  editRowid_ = 0;
  editOrderNo_ = 0;
  label2_->clear();
  loadLines();
  // Refilling the lists also proposes a new series and number, since the mode is "I" here.
  FillSlipCombos();
}

void SlipScreen::FillSlipCombos() {
  fillLists();
  // A loaded slip keeps its own number and series; only a new slip gets a proposal.
  if (entry_.mode != QLatin1String("I")) return;
  ProposeUntyped(entry_.ProposeSeries(), entry_.kind().seriesType, txtrect_[3], dbcoSale_, entry_.seriesId);
}

void SlipScreen::LoadSlip() {
  const std::optional<SlipHeader> h = entry_.LoadSlip(gSelVno);
  if (!h) {
    // The slip is gone (another workstation deleted it): the screen starts a new one.
    entry_.mode = QStringLiteral("I");
    FillSlipCombos();
    return;
  }
  txtrect_[3]->setText(h->slipNo);
  txtrect_[3]->setEnabled(true);
  // An invalid stored date keeps the date that start set.
  if (h->date.isValid()) dtpiss_->setDate(h->date);
  if (gBranchOn) dbBranch_->setBoundText(h->branch);
  showParty(*h);
  // The party's job list is filled before the lines load, so a picked line's job number can be
  // matched.
  partyChosen();
  loadLines();
}

void SlipScreen::deleteSlip() {
  if (MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
    return;  // the slip stays shown for deletion; Save and Print stay off
  // A failed delete leaves the slip on screen in delete mode.
  if (!entry_.DeleteSlip()) return;  // rolled back ("Data Error, Please Save Again")
  Info(QStringLiteral("Deleted."));
  // The global gMode is reset too, so the next open from a menu starts a new slip.
  gMode = QStringLiteral("I");
  setMode(QStringLiteral("I"));
  NewSlip();
  Dirty = false;
  partyControl()->setFocus();
}

// --- Toolbar and save ----------------------------------------------------------------------

void SlipScreen::closeEvent(QCloseEvent* event) {
  // Key hints are cleared only when AcceptClose lets the screen close.
  if (AcceptClose(event, Dirty, entry_.mode)) SetKeyHints(this, QStringLiteral("  "));
}

void SlipScreen::onToolbar(const QString& key) {
  // When the other-info frame is open, Exit only closes it.
  if (key == QLatin1String("Exit") && CloseOtherInfo(frame3_, cmdOther_)) return;
  // Save and Print are ignored in modes that only show a slip.
  if ((key == QLatin1String("Save") || key == QLatin1String("Print")) && ShowsOnly(entry_.mode)) return;
  const auto clear = [this] {
    setMode(QStringLiteral("I"));
    NewSlip();
  };
  QString mode = entry_.mode;
  // The clear action returns to a new slip in mode "I"; the save action passes on whether to
  // print.
  RunVoucherToolbar(*this, key, Dirty, mode, entry_.kind().vtype, partyControl(),
                    {clear, {}, [this](bool print) { save(print); }});
}

SlipHeader SlipScreen::header() const {
  SlipHeader h;
  h.slipNo = txtrect_[3]->text();
  h.date = dtpiss_->date();
  h.party = partyKey();
  h.branch = dbBranch_->BoundText();
  return h;
}

void SlipScreen::refuse(const SlipRefusal& refusal) {
  if (!refusal.message.isEmpty()) Info(refusal.message);
  QWidget* focus = nullptr;
  // Each refusal names a field; None leaves focus where it was.
  switch (refusal.focus) {
    case SlipField::Party: focus = partyControl(); break;
    case SlipField::SlipNo: focus = txtrect_[3]; break;
    case SlipField::Product: focus = productControl(); break;
    case SlipField::Packing: focus = dbcPack_; break;
    case SlipField::Quantity: focus = txtrect_[0]; break;
    case SlipField::Rate: focus = txtrect_[1]; break;
    case SlipField::None: break;
  }
  if (focus) focus->setFocus();
}

bool SlipScreen::save(bool print) {
  // Dirty goes true before checking, so a refused or rolled-back save still asks before the screen
  // closes.
  Dirty = true;
  const SlipHeader h = header();
  if (const auto refusal = entry_.ValidateSlip(h)) {
    refuse(*refusal);
    return false;
  }
  // After a rollback the slip stays on the screen as keyed, still to be saved.
  const long long vno = entry_.SaveStockMovement(h);
  // A vno of 0 means the save rolled back and nothing was stored.
  if (vno == 0) return false;
  Dirty = false;
  // Printing reads the committed slip by its new vno; the packing print follows only when optical
  // extras are on and it is ticked.
  if (print) printSlip(vno);
  gMode = QStringLiteral("I");
  setMode(QStringLiteral("I"));
  NewSlip();
  partyControl()->setFocus();
  return true;
}

void SlipScreen::printSlip(long long vno) {
  WaitCursor wait;
  PrintSlip(vno, entry_.kind());
  if (entry_.extras().optical && prnPacking_->isChecked()) PrintPacking(vno);
}

// --- Party and product -------------------------------------------------------------------------

void SlipScreen::partyChosen() {
  // With no party or no job list for the kind, the list is left as it is.
  const QString party = partyKey();
  if (party.isEmpty() || entry_.kind().answers.isEmpty()) return;
  const QString typed = dbcJobWork_->currentText();
  // The list is rebuilt from the party's job slips, then the text typed before is set again, since
  // replacing the rows would lose it.
  dbcJobWork_->setRowSource(QStringList{QStringLiteral("BillNo")}, [&] {
    std::vector<QVariantList> rows;
    for (const QString& number : entry_.ListJobSlips(party)) rows.push_back({number});
    return rows;
  }());
  dbcJobWork_->setListField(QStringLiteral("BillNo"));
  dbcJobWork_->setBoundColumn(QStringLiteral("BillNo"));
  dbcJobWork_->setBoundText(typed);
}

void SlipScreen::productChosen() {
  const QString product = productKey();
  if (product.isEmpty()) return;
  // The reel weight is refreshed for each product so reels convert at its weight.
  if (gMultiUnit) reelWeight_ = ProdWeight(product);
  if (gPackOn) {
    FillPackCombo(product, *dbcPack_);
    // With packings on, no rate is proposed here; packingChosen sets it once a packing is chosen.
    return;  // the rate follows the packing
  }
  const double rate = entry_.ProposedRate(product);
  // A job slip always takes the proposal; a material slip keeps its rate when there is none.
  if (entry_.kind().job || Round(rate, 3) != 0) txtrect_[1]->setText(RateText(rate));
}

void SlipScreen::packingChosen() {
  const QString packid = dbcPack_->BoundText();
  if (packid.isEmpty()) return;
  // The rate proposed for this product and packing replaces whatever rate was typed.
  txtrect_[1]->setText(RateText(entry_.ProposedRate(productKey(), packid)));
}

// --- Lines -------------------------------------------------------------------------------------

void SlipScreen::addLine() {
  SlipLine line;
  line.prodid = productKey();
  line.product = productName();
  line.qty = Val(txtrect_[0]->text());
  line.rate = Val(txtrect_[1]->text());
  line.packid = dbcPack_->BoundText();
  line.packing = line.packid.isEmpty() ? QString() : dbcPack_->currentText();
  // A job number is taken only while the job list is shown; otherwise it stays empty.
  line.jobNo = dbcJobWork_->isVisible() ? dbcJobWork_->currentText().trimmed() : QString();
  line.desc = txtDesc_->text();
  line.reels = Val(txtReel_->text());
  // A picked line keeps its order number; a new line carries 0.
  line.orderNo = editOrderNo_;
  line.boxNo = txtrect_[4]->text();
  line.otherInfo = txtOther_->text();
  if (const auto refusal = entry_.CheckLine(line, partyKey())) return refuse(*refusal);
  // Row 0 writes a new scratch line; a picked line is rewritten in place. The grid is then told
  // which row was written: the edited one, or the last line of this slip's scratch rows.
  if (entry_.WriteLine(line, editing_ ? editRowid_ : 0))
    lineWritten(editing_ ? editRowid_ : LastScratchLine(entry_.trnno));
  Dirty = true;
  clearLine();
}

void SlipScreen::removeLine() {
  // Only a picked line is deleted; for a line not yet added, Remove just clears the fields.
  if (editing_) entry_.RemoveLine(editRowid_);
  clearLine();
}

void SlipScreen::clearLine() {
  showProduct({}, {});
  for (QLineEdit* box : {txtrect_[0], txtrect_[1], txtrect_[4], txtDesc_, txtReel_, txtOther_}) box->clear();
  dbcPack_->setBoundText({});
  dbcJobWork_->setBoundText({});
  dbcJobWork_->setEditText({});
  // The edited row id is taken before the reset, so the reload can keep that row in view.
  const long long edited = editing_ ? editRowid_ : 0;
  editing_ = false;
  editRowid_ = 0;
  editOrderNo_ = 0;
  label2_->clear();
  lineCleared();
  ReloadKeepingWrittenInView(grid_, lines_, edited, [this] { loadLines(); });
  productControl()->setFocus();
}

void SlipScreen::loadLines() {
  // lines_ keeps the grid's row order, so pickLine can index it by the selected row.
  lines_ = entry_.Lines();
  std::vector<QStringList> cells;
  for (const SlipLine& l : lines_)
    cells.push_back({l.product, l.packing, NumberText(l.qty), Fmt2(l.rate), l.jobNo, l.boxNo, l.otherInfo});
  FillBufferGrid(grid_, cells);
  AlignFigures(grid_, {kQty, kRate});
}

void SlipScreen::pickLine() {
  const int row = SelectedGridRow(grid_);
  // No selection, or a row beyond the lines, picks nothing.
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  const SlipLine& l = lines_[row];
  editing_ = true;
  editRowid_ = l.rowid;
  editOrderNo_ = l.orderNo;
  showProduct(l.prodid, l.product);
  // The figures go back as stored, so that the line written again unchanged is the same.
  txtReel_->setText(l.reels != 0 ? NumberText(l.reels) : QString());
  if (gMultiUnit) reelWeight_ = ProdWeight(l.prodid);
  txtrect_[0]->setText(NumberText(l.qty));
  txtrect_[1]->setText(NumberText(l.rate));
  txtOther_->setText(l.otherInfo);
  // The hidden label keeps the order number shown for the picked line.
  label2_->setText(QString::number(l.orderNo));
  txtrect_[4]->setText(l.boxNo);
  if (gPackOn) {
    FillPackCombo(l.prodid, *dbcPack_);
    dbcPack_->setBoundText(l.packid);
  }
  txtDesc_->setText(l.desc);
  dbcJobWork_->setBoundText(l.jobNo);
  // In an editable list, as on a material slip, the typed number may not be among the entries, so
  // the text is set directly as well.
  if (dbcJobWork_->isEditable()) dbcJobWork_->setEditText(l.jobNo);
  linePicked(l);
  if (QWidget* focus = focusOnPick()) focus->setFocus();
}

// The lens pairs of the line's product, their total becoming its quantity.
void SlipScreen::showDetails() {
  const QString product = productKey();
  if (product.isEmpty()) return Info(QStringLiteral("Select Product"));
  // The lens pairs are kept with this slip's scratch rows (trnno) under "ISSUE".
  ShowOpticalDetails(cmdetail_, this, product, entry_.trnno, QStringLiteral("ISSUE"));
}
