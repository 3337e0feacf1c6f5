// The delivery note and purchase challan screen; see frmchallanentry.h.
#include "orders/frmchallanentry.h"

#include <QCheckBox>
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

#include "data/globals.h"
#include "data/rates.h"
#include "data/values.h"
#include "orders/challanprint.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
#include "ui/masterkeys.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
// Shown again each time the screen is reactivated and on every start.
const QString kKeyHints =
    QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit ");

void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }

// Column indexes of the grid. They must stay in the order of the headers given in buildGrid, and
// kColumns is their count.
enum { kSrno, kProduct, kPacking, kQty, kRate, kReels, kDesc, kColumns };

}  // namespace

// The widgets are built before chainKeys, and start comes last because applyOptions and NewSlip
// use the line box, the grid and the combos. The Other Info frame is placed after buildLine
// because it needs cmdOther_ and lineBox_.
frmChallanEntry::frmChallanEntry(const ChallanKind& kind, QWidget* parent) : QWidget(parent), entry_(kind) {
  setObjectName(QStringLiteral("frmChallanEntry"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Delivery Note"));
  auto* layout = new QVBoxLayout(this);
  toolbar_ = MakeVoucherToolbar(this, [this](const QString& key) { onToolbar(key); });
  layout->addWidget(toolbar_);
  layout->addWidget(buildHeader());
  layout->addWidget(buildLine());
  buildGrid();
  layout->addWidget(grid_, 1);
  chkrate_ = new QCheckBox(QStringLiteral("Print Challan with Rate"), this);
  chkrate_->setObjectName(QStringLiteral("chkrate"));
  layout->addWidget(chkrate_);
  PlaceOverScreen(buildOtherInfo(), lineBox_);
  keys_ = WatchVoucherKeys(this, toolbar_, [this](const QString& key) { onToolbar(key); }, Dirty);
  chainKeys();
  ShowBack(true);
  start();
  // On return to the screen the account lists are refilled and, in insert mode, a number is
  // proposed again.
  OnScreenReactivated(this, [this] {
    SetKeyHints(this, kKeyHints);
    FillSlipCombos();
  });
}

frmChallanEntry::~frmChallanEntry() = default;

// --- Layout ------------------------------------------------------------------------------

void frmChallanEntry::start() {
  // The global voucher type is set before applyOptions, NewSlip and LoadSlip run.
  GblVType = entry_.kind().vtype;
  applyOptions();
  entry_.mode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  SetToday(this);
  // NewSlip always runs first, so a modify or delete starts from empty scratch rows before
  // LoadSlip fills them.
  NewSlip();
  if (entry_.mode == QLatin1String("M") || entry_.mode == QLatin1String("D")) LoadSlip();
  setMode(entry_.mode);
  // An opened challan starts dirty, so leaving it goes through the close question.
  Dirty = entry_.mode == QLatin1String("M") || entry_.mode == QLatin1String("D");
  SetKeyHints(this, kKeyHints);
  if (entry_.mode != QLatin1String("D")) return;
  // Opened from the voucher list for deletion: the question comes as soon as the challan is up.
  const auto ask = [this] {
    // Tested again when the question is due, because LoadSlip switches to "I" when the challan is
    // gone.
    if (entry_.mode == QLatin1String("D") && entry_.openVno != 0) deleteSlip();
  };
  WhenUp(this, ask);
}

void frmChallanEntry::reopen(const QVariantMap& members) {
  const std::optional<ChallanKind> kind = ChallanKindOf(members.value(QStringLiteral("GblVType")).toString());
  // An unknown voucher type leaves the screen as it is.
  if (!kind) return;
  if (!MayReopen(kind->vtype == entry_.kind().vtype, Dirty, entry_.mode)) return;
  const long long trnno = entry_.trnno;
  entry_ = ChallanEntry(*kind);
  // The transaction number is carried into the new entry.
  entry_.trnno = trnno;  // the scratch rows of the challan left go with the next new one
  start();
}

QWidget* frmChallanEntry::buildHeader() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  // The challan number shares the txtrect_ array with the line's quantity (0) and rate (1).
  const SlipNumberRow row = MakeSlipNumberRow(this, box, g, QStringLiteral("Deliver Note #"), entry_.seriesId);
  txtrect_[3] = row.number;
  dbcoSale_ = row.series;
  dtpiss_ = row.date;
  dbBranch_ = row.branch;
  branchBox_ = row.branchBox;
  cmdCust_ = Button(QStringLiteral("..."), box, QStringLiteral("CmdCust"));
  lblAcc_ = Caption({}, box, QStringLiteral("lblAcc"));
  lblAcc_->setFrameShape(QFrame::StyledPanel);
  lblAcc_->setMinimumWidth(220);
  lblAddr_ = Caption({}, box, QStringLiteral("lblAddr"));
  lblAddr_->setWordWrap(true);

  g->addWidget(Caption(QStringLiteral("Party"), box, QStringLiteral("lblParty")), 1, 0);
  auto* pick = new QHBoxLayout;
  pick->addWidget(cmdCust_);
  pick->addWidget(lblAcc_, 1);
  g->addLayout(pick, 1, 1, 1, 4);
  g->addWidget(lblAddr_, 2, 1, 1, 6);
  g->setColumnStretch(2, 1);
  g->setColumnStretch(6, 1);
  connect(cmdCust_, &QPushButton::clicked, this,
          [this] { ShowAccountLookup(*this, entry_.kind().pickList, true); });
  return box;
}

QGroupBox* frmChallanEntry::buildLine() {
  lineBox_ = new QGroupBox(QStringLiteral("Item"), this);
  auto* g = new QGridLayout(lineBox_);
  cmdProd_ = Button(QStringLiteral("..."), lineBox_, QStringLiteral("CmdProd"));
  lblProd_ = Caption({}, lineBox_, QStringLiteral("lblProd"));
  lblProd_->setFrameShape(QFrame::StyledPanel);
  lblProd_->setMinimumWidth(200);
  command2_ = Button(QStringLiteral("Product Profile"), lineBox_, QStringLiteral("Command2"));
  dbcPack_ = new DataCombo(lineBox_);
  dbcPack_->setObjectName(QStringLiteral("DbcPack"));
  DropDownOnEntry(dbcPack_);
  packBox_ = CaptionAbove(lineBox_, QStringLiteral("Packing"), QStringLiteral("Label8"), dbcPack_);
  txtrect_[0] = Box(lineBox_, Indexed("txtrect", 0));
  txtrect_[1] = Box(lineBox_, Indexed("txtrect", 1));
  // Only the quantity and rate boxes are aligned right.
  for (int i : {0, 1}) txtrect_[i]->setAlignment(Qt::AlignRight);
  txtReel_ = Box(lineBox_, QStringLiteral("txtReel"));
  reelBox_ = CaptionAbove(lineBox_, QStringLiteral("Reel"), QStringLiteral("lblReel"), txtReel_, &lblReel_);
  txtDesc_ = Box(lineBox_, Indexed("txtprd", 4), 50);
  dbcTax_ = new DataCombo(lineBox_);
  dbcTax_->setObjectName(QStringLiteral("DbcTax"));
  dbcsal_ = new DataCombo(lineBox_);
  dbcsal_->setObjectName(QStringLiteral("dbcsal"));
  txtDelAt_ = Box(lineBox_, Indexed("txtprd", 0), 50);
  taxBox_ = new QWidget(lineBox_);
  auto* taxRow = new QHBoxLayout(taxBox_);
  taxRow->setContentsMargins(0, 0, 0, 0);
  taxRow->addWidget(Caption(QStringLiteral("Tax"), taxBox_, QStringLiteral("lblTax")));
  taxRow->addWidget(dbcTax_, 1);
  taxRow->addWidget(Caption(QStringLiteral("Sales"), taxBox_, QStringLiteral("lblSales")));
  taxRow->addWidget(dbcsal_, 1);
  taxRow->addWidget(Caption(QStringLiteral("Del AT"), taxBox_, QStringLiteral("lblDelAt")));
  taxRow->addWidget(txtDelAt_, 1);
  // The three widgets are moved into taxBox_ so that hiding it for companies without item-wise tax
  // hides all of them.
  for (QWidget* w : {static_cast<QWidget*>(dbcTax_), static_cast<QWidget*>(dbcsal_), static_cast<QWidget*>(txtDelAt_)})
    w->setParent(taxBox_);
  cmdiss_[0] = Button(QStringLiteral("&Add"), lineBox_, Indexed("cmdiss", 0));
  cmdiss_[1] = Button(QStringLiteral("&Remove"), lineBox_, Indexed("cmdiss", 1));
  cmdOther_ = Button(QStringLiteral("&Other Info"), lineBox_, QStringLiteral("CmdOther"));

  g->addWidget(Caption(QStringLiteral("Product"), lineBox_, QStringLiteral("lblProduct")), 0, 0, 1, 2);
  auto* pick = new QHBoxLayout;
  pick->addWidget(cmdProd_);
  pick->addWidget(lblProd_, 1);
  g->addLayout(pick, 1, 0, 1, 2);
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
  g->addWidget(cmdOther_, 2, 3, 1, 2);
  g->addWidget(command2_, 2, 6, 1, 2);
  g->addWidget(taxBox_, 3, 0, 1, 8);
  g->setColumnStretch(1, 1);

  connect(cmdProd_, &QPushButton::clicked, this, [this] { ShowProductLookup(*this); });
  connect(command2_, &QPushButton::clicked, this, [this] { ShowProductProfile(*this); });
  // activated fires only on a user's choice, so setting the packing from code in pickLine does not
  // overwrite the stored rate.
  connect(dbcPack_, QOverload<int>::of(&QComboBox::activated), this, [this] { packingChosen(); });
  connect(txtReel_, &QLineEdit::textEdited, this,
          [this](const QString& reels) { txtrect_[0]->setText(NumberText(Val(reels) * reelWeight_)); });
  connect(cmdiss_[0], &QPushButton::clicked, this, [this] { addLine(); });
  connect(cmdiss_[1], &QPushButton::clicked, this, [this] { removeLine(); });
  SelectAllOnEntry(this, {txtrect_[0], txtrect_[1], txtDesc_, txtDelAt_});
  return lineBox_;
}

QWidget* frmChallanEntry::buildOtherInfo() {
  frameOther_ = MakeOtherInfoFrame(this, QStringLiteral("FrameOther"), QStringLiteral("txtOtInfo"), cmdOther_,
                                   [] { return true; }, txtOtInfo_);
  return frameOther_;
}

void frmChallanEntry::buildGrid() {
  grid_ = MakePickGrid(this, QStringLiteral("DBGridIss"),
                       {QStringLiteral("Sr."), QStringLiteral("Product"), QStringLiteral("Packing"),
                        QStringLiteral("Qty"), QStringLiteral("Rate"), QStringLiteral("Reels"),
                        QStringLiteral("Description")});
  FitGridColumns(grid_, 4, kProduct);
  // Picking a grid row loads that line into the line fields for change or removal.
  OnRowPicked(grid_, cmdProd_, [this] { pickLine(); });
}

// Enter walks the challan as it is keyed: number, date and branch, the party, the line and its
// buttons; Tab reaches the grid right after the line's buttons (Enter presses them, so the walk
// never passes through it and picks no line).
void frmChallanEntry::chainKeys() {
  ChainTabOrder({txtrect_[3], dbcoSale_, dtpiss_, dbBranch_, cmdCust_, cmdProd_, dbcPack_, txtrect_[0],
                 txtrect_[1], txtReel_, txtDesc_, dbcsal_, dbcTax_, txtDelAt_, cmdOther_, txtOtInfo_, cmdiss_[0],
                 cmdiss_[1], grid_, command2_, chkrate_});
}

// What the company's options and the edition show.
void frmChallanEntry::applyOptions() {
  reelBox_->setVisible(gMultiUnit);
  lblReel_->setText(gKirana ? QStringLiteral("Nugs") : QStringLiteral("Reel"));
  packBox_->setVisible(gPackOn);
  branchBox_->setVisible(gBranchOn);
  taxBox_->setVisible(Traits().itemWiseTax);
  cmdOther_->setVisible(Traits().holbrin);
  // The grid's Packing and Reels columns follow the same options as their input boxes.
  grid_->setColumnHidden(kPacking, !gPackOn);
  grid_->setColumnHidden(kReels, !gMultiUnit);
  if (gBranchOn) {
    FillCombo(QStringLiteral("Branch"), QStringLiteral("brid"), QStringLiteral("brname"), *dbBranch_, {},
              QStringLiteral(" order by brname"));
    // A new challan starts on the workstation's branch.
    dbBranch_->setBoundText(gBrid);
  }
}

// --- Modes, new challan, loading and deletion ------------------------------------------------

void frmChallanEntry::setMode(const QString& mode) {
  entry_.mode = mode;
  EnableStoring(toolbar_, mode);
}

void frmChallanEntry::NewSlip() {
  // editing_ and editRowid_ are cleared, so the next Add inserts a line instead of overwriting
  // one.
  entry_.NewChallan();
  ClearCtls(this);
  setLookupLabel(QStringLiteral("lblAcc"), {}, {});
  lblAddr_->clear();
  editing_ = false;
  editRowid_ = 0;
  loadLines();
  FillSlipCombos();
}

void frmChallanEntry::FillSlipCombos() {
  if (Traits().itemWiseTax) {
    // Both lists are the sales accounts: the line's tax code and the challan's sales type.
    for (DataCombo* combo : {dbcTax_, dbcsal_}) {
      // Each combo's choice is kept across the refill, so reactivating the screen does not lose a
      // chosen tax code or sales type.
      const QString kept = combo->BoundText();
      FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *combo,
                QStringLiteral(" where grpid='TI01'  "), QStringLiteral(" order by acname"));
      combo->setBoundText(kept);
    }
  }
  // A number is proposed only for a new challan, so an opened challan's number is never replaced.
  if (entry_.mode != QLatin1String("I")) return;
  ProposeUntyped(entry_.ProposeSeries(), entry_.kind().seriesType, txtrect_[3], dbcoSale_, entry_.seriesId);
}

void frmChallanEntry::LoadSlip() {
  // gSelVno is the voucher picked in the voucher list.
  const std::optional<ChallanHeader> h = entry_.LoadChallan(gSelVno);
  if (!h) {
    // The challan is gone (another workstation deleted it): the screen starts a new one.
    entry_.mode = QStringLiteral("I");
    FillSlipCombos();
    return;
  }
  txtrect_[3]->setText(h->challanNo);
  txtrect_[3]->setEnabled(true);
  if (h->date.isValid()) dtpiss_->setDate(h->date);
  if (gBranchOn) dbBranch_->setBoundText(h->branch);
  setLookupLabel(QStringLiteral("lblAcc"), h->party, h->partyName);
  lblAddr_->setText(h->address);
  txtDelAt_->setText(h->delAt.trimmed());
  loadLines();
}

void frmChallanEntry::deleteSlip() {
  // Deletion goes ahead only on an explicit Yes.
  if (MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
    return;
  if (!entry_.DeleteChallan()) return;  // refused or rolled back: the challan stays shown
  Info(QStringLiteral("Deleted."));
  // The global mode goes back to insert as well, so the screen does not reopen in delete mode.
  gMode = QStringLiteral("I");
  setMode(QStringLiteral("I"));
  NewSlip();
  Dirty = false;
  cmdCust_->setFocus();
}

// --- Toolbar and save ----------------------------------------------------------------------

void frmChallanEntry::closeEvent(QCloseEvent* event) {
  if (AcceptClose(event, Dirty, entry_.mode)) SetKeyHints(this, QStringLiteral("  "));
}

void frmChallanEntry::onToolbar(const QString& key) {
  // Esc first closes an open Other Info frame and stops there.
  if (key == QLatin1String("Exit") && CloseOtherInfo(frameOther_, cmdOther_)) return;
  // Save and Print are ignored in a mode that only shows the challan.
  if ((key == QLatin1String("Save") || key == QLatin1String("Print")) && ShowsOnly(entry_.mode)) return;
  const auto clear = [this] {
    setMode(QStringLiteral("I"));
    NewSlip();
  };
  QString mode = entry_.mode;
  RunVoucherToolbar(*this, key, Dirty, mode, entry_.kind().vtype, cmdCust_,
                    {clear, {}, [this](bool print) { save(print); }});
}

ChallanHeader frmChallanEntry::header() const {
  ChallanHeader h;
  h.challanNo = txtrect_[3]->text();
  h.date = dtpiss_->date();
  h.party = partyKey();
  // The branch is read from the combo even when branches are hidden, and it then holds gBrid from
  // applyOptions.
  h.branch = dbBranch_->BoundText();
  h.delAt = txtDelAt_->text();
  return h;
}

void frmChallanEntry::refuse(const ChallanRefusal& refusal) {
  // An empty message means the check has already told the user, so only the focus moves.
  if (!refusal.message.isEmpty()) Info(refusal.message);
  QWidget* focus = nullptr;
  switch (refusal.focus) {
    case ChallanField::Party: focus = cmdCust_; break;
    case ChallanField::ChallanNo: focus = txtrect_[3]; break;
    case ChallanField::Product: focus = cmdProd_; break;
    case ChallanField::Packing: focus = dbcPack_; break;
    case ChallanField::TaxCode: focus = dbcTax_; break;
    case ChallanField::SalesType: focus = dbcsal_; break;
    case ChallanField::Qty: focus = txtrect_[0]; break;
    case ChallanField::Rate: focus = txtrect_[1]; break;
    case ChallanField::None: break;
  }
  if (focus) focus->setFocus();
}

bool frmChallanEntry::save(bool print) {
  // Marked dirty first, so a refused or rolled-back save still asks before closing.
  Dirty = true;
  const ChallanHeader h = header();
  if (const auto refusal = entry_.ValidateChallan(h)) {
    refuse(*refusal);
    return false;
  }
  // After a rollback the challan stays on the screen as keyed, still to be saved.
  const long long vno = entry_.SaveStockMovement(h);
  if (vno == 0) return false;
  Dirty = false;
  if (print) {
    WaitCursor wait;
    // The challan is printed with rates only when the box is ticked.
    PrintChallan(vno, chkrate_->isChecked());
  }
  gMode = QStringLiteral("I");
  setMode(QStringLiteral("I"));
  NewSlip();
  cmdCust_->setFocus();
  return true;
}

// --- Party and product -------------------------------------------------------------------------

QString frmChallanEntry::partyKey() const { return lblAcc_->property("Tag").toString(); }
// The picked key is kept in the label's "Tag" property.
QString frmChallanEntry::productKey() const { return lblProd_->property("Tag").toString(); }

void frmChallanEntry::HLP() {
  // Does nothing when the lookup closed without choosing a party.
  if (partyKey().isEmpty()) return;
  Dirty = true;
  NextCtl(cmdCust_, this);
}

void frmChallanEntry::PRDHLP() {
  if (productKey().isEmpty()) return;
  ProductPicked();
  Dirty = true;
  NextCtl(cmdProd_, this);
}

void frmChallanEntry::ProductPicked() {
  const QString product = productKey();
  // The reel weight is taken again for each product picked.
  if (gMultiUnit) reelWeight_ = ProdWeight(product);
  if (gPackOn) {
    FillPackCombo(product, *dbcPack_);  // the rate follows the packing
  } else {
    // Without packings the rate is proposed for the product and party. A rate of 0 or less leaves
    // the box empty.
    const double rate = entry_.ProposedRate(product, partyKey());
    txtrect_[1]->setText(rate > 0 ? RateText(rate) : QString());
  }
  if (Traits().itemWiseTax) {
    // A tax code is proposed from the product and the chosen sales type. When none is found, the
    // current choice stays.
    if (const auto code = ChallanEntry::ProposedTaxCode(product, dbcsal_->BoundText())) dbcTax_->setBoundText(*code);
  }
}

void frmChallanEntry::packingChosen() {
  const QString packid = dbcPack_->BoundText();
  // Clearing the packing keeps the rate already shown.
  if (packid.isEmpty()) return;
  txtrect_[1]->setText(RateText(entry_.PackingRate(productKey(), packid)));
}

// --- Lines -------------------------------------------------------------------------------------

void frmChallanEntry::addLine() {
  ChallanLine line;
  line.prodid = productKey();
  line.product = lblProd_->text();
  line.qty = Val(txtrect_[0]->text());
  line.rate = Val(txtrect_[1]->text());
  line.packid = dbcPack_->BoundText();
  // The packing's name is stored only when a packing is chosen.
  line.packing = line.packid.isEmpty() ? QString() : dbcPack_->currentText();
  line.desc = txtDesc_->text();
  line.reels = Val(txtReel_->text());
  line.taxCode = dbcTax_->BoundText();
  line.otherInfo = txtOtInfo_->text();
  // A refused line stays in the fields, with the focus on the failing field.
  if (const auto refusal = entry_.CheckLine(line, dbcsal_->BoundText())) return refuse(*refusal);
  entry_.WriteLine(line, editing_ ? editRowid_ : 0);
  Dirty = true;
  clearLine();
}

void frmChallanEntry::removeLine() {
  // Without a picked line, Remove only clears the fields.
  if (editing_) entry_.RemoveLine(editRowid_);
  clearLine();
}

void frmChallanEntry::clearLine() {
  setLookupLabel(QStringLiteral("lblProd"), {}, {});
  for (QLineEdit* box : {txtrect_[0], txtrect_[1], txtDesc_, txtReel_, txtOtInfo_}) box->clear();
  dbcPack_->setBoundText({});
  dbcTax_->setBoundText({});
  // The edited row id is taken before the edit state is cleared, so that the grid can keep that
  // row in view after the reload.
  const long long edited = editing_ ? editRowid_ : 0;
  editing_ = false;
  editRowid_ = 0;
  ReloadKeepingWrittenInView(grid_, lines_, edited, [this] { loadLines(); });
  cmdProd_->setFocus();
}

void frmChallanEntry::loadLines() {
  lines_ = entry_.Lines();
  std::vector<QStringList> cells;
  for (const ChallanLine& l : lines_)
    cells.push_back({QString::number(l.srno), l.product, l.packing, NumberText(l.qty), Fmt2(l.rate),
                     l.reels != 0 ? NumberText(l.reels) : QString(), l.desc});
  FillBufferGrid(grid_, cells);
  AlignFigures(grid_, {kSrno, kQty, kRate, kReels});
}

void frmChallanEntry::pickLine() {
  const int row = SelectedGridRow(grid_);
  // A click outside the loaded lines is ignored.
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  const ChallanLine& l = lines_[row];
  editing_ = true;
  editRowid_ = l.rowid;
  setLookupLabel(QStringLiteral("lblProd"), l.prodid, l.product);
  // The figures go back as stored, so that the line written again unchanged is the same.
  txtReel_->setText(l.reels != 0 ? NumberText(l.reels) : QString());
  if (gMultiUnit) reelWeight_ = ProdWeight(l.prodid);
  txtrect_[0]->setText(NumberText(l.qty));
  // The rate is shown unrounded, not to two places as in the grid, so that an unchanged line is
  // written back with the same rate.
  txtrect_[1]->setText(NumberText(l.rate));
  txtOtInfo_->setText(l.otherInfo.trimmed());
  dbcTax_->setBoundText(l.taxCode);
  if (gPackOn) {
    FillPackCombo(l.prodid, *dbcPack_);
    // The packing is chosen only after FillPackCombo has refilled the list for this product, and
    // activated does not fire, so the stored rate is kept.
    dbcPack_->setBoundText(l.packid);
  }
  txtDesc_->setText(l.desc);
  cmdProd_->setFocus();
}
