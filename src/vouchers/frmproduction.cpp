// Production entry; see frmproduction.h.
#include "vouchers/frmproduction.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/globals.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/masterkeys.h"
#include "ui/reportprint.h"
#include "ui/screentools.h"
#include "ui/voucherlist.h"
#include "ui/waitcursor.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherkit;
using namespace voucherwidgets;

namespace {
// Shown by SetKeyHints when the screen starts and each time it is activated again; an accepted
// close replaces it with blanks.
const QString kKeyHints =
    QStringLiteral(" F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit ");

// The list's columns.
enum { kName, kQty, kActQty, kReqQty, kPid, kColumns };

// An information box with only an OK button.
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }

// Each row pairs prodid with prodname: the list shows the name and the bound column is the id, so
// BoundText() later yields the product id and currentText() its name, as header() and
// addComponent() rely on.
void FillProducts(DataCombo& combo, const std::vector<ProductChoice>& products) {
  std::vector<QVariantList> rows;
  for (const ProductChoice& p : products) rows.push_back({p.prodid, p.name});
  combo.setRowSource(QStringList{QStringLiteral("prodid"), QStringLiteral("prodname")}, rows);
  combo.setListField(QStringLiteral("prodname"));
  combo.setBoundColumn(QStringLiteral("prodid"));
}

// Prints production `vno`: its issue lines under a heading naming what was made.
void PrintProduction(long long vno) {
  // The wait cursor lasts until the function returns, so for the whole print.
  WaitCursor wait;
  ReportPrintJob job;
  job.templateFile = QStringLiteral("Production.rpt");
  job.caption = ProductionCaption(vno);
  // The row filler captures vno by value, so the job can call it after this function's locals are
  // gone.
  job.fillRows = [vno] { FillProductionRows(vno); };
  PrintReport(job);
}
}  // namespace

// Widgets are built and connected before start() fills the combos and loads; start() and its
// helpers fill them under filling_, so those fills mark nothing as changed.
frmproduction::frmproduction(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmproduction"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Production Entry Screen"));
  resize(7600 / 15, 5800 / 15);

  auto* layout = new QVBoxLayout(this);
  // Toolbar clicks and the keys watched through WatchVoucherKeys both end in onToolbar with the
  // same key names.
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("tlbmaster"),
                            {{"Insert", "New"}, {"Modify", "Modify"}, {"Delete", "Delete"}, {"View", "View"},
                             {"Save", "Save"}, {"Print", "Print"}, {"Exit", "Exit"}},
                            [this](const QString& key) { onToolbar(key); });
  layout->addWidget(toolbar_);

  auto* head = new QGridLayout;
  // Only slots 1 to 3 of txtrect_ are created here; slot 0 stays null.
  txtrect_[2] = Box(this, Indexed("txtrect", 2), 20);
  dtpprd_ = new DateEdit(this);
  dtpprd_->setObjectName(QStringLiteral("Dtpprd"));
  dbcboprd_[0] = new DataCombo(this);
  dbcboprd_[0]->setObjectName(Indexed("dbcboprd", 0));
  txtrect_[1] = Box(this, Indexed("txtrect", 1));
  txtrect_[1]->setAlignment(Qt::AlignRight);
  dbBranch_ = new DataCombo(this);
  dbBranch_->setObjectName(QStringLiteral("DbBranch"));
  head->addWidget(Caption(QStringLiteral("Doc.#"), this), 0, 0);
  head->addWidget(txtrect_[2], 0, 1);
  head->addWidget(Caption(QStringLiteral("Date"), this), 0, 2);
  head->addWidget(dtpprd_, 0, 3);
  head->addWidget(Caption(QStringLiteral("Branch"), this), 0, 4);
  head->addWidget(dbBranch_, 0, 5);
  head->addWidget(Caption(QStringLiteral("Product "), this), 1, 0);
  head->addWidget(dbcboprd_[0], 1, 1, 1, 3);
  head->addWidget(Caption(QStringLiteral("Quantity"), this), 1, 4);
  head->addWidget(txtrect_[1], 1, 5);
  head->setColumnStretch(1, 1);
  layout->addLayout(head);

  lstview_ = new QTreeWidget(this);
  lstview_->setObjectName(QStringLiteral("lstview"));
  lstview_->setRootIsDecorated(false);
  lstview_->setColumnCount(kColumns);
  lstview_->setHeaderLabels({QStringLiteral("Product"), QStringLiteral("Qty"), QStringLiteral("Act Qty"),
                             QStringLiteral("Req Qty"), QStringLiteral("Pid")});
  // The hidden column keeps each row's product id, written from the component's pid by
  // showComponents.
  lstview_->setColumnHidden(kPid, true);
  const int widths[] = {5468, 1411, 1446, 1446};
  // The loop stops at kPid, so the hidden column gets no width and only the four widths listed are
  // used.
  for (int c = 0; c < kPid; ++c) lstview_->setColumnWidth(c, widths[c] / 15);
  FitListColumns(lstview_);
  layout->addWidget(lstview_, 1);

  auto* foot = new QHBoxLayout;
  txtrect_[3] = Box(this, Indexed("txtrect", 3));
  txtrect_[3]->setAlignment(Qt::AlignRight);
  txtrect_[3]->setEnabled(false);
  cmdnprd_ = Button(QStringLiteral("Add &New Product"), this, QStringLiteral("cmdnprd"));
  foot->addWidget(Caption(QStringLiteral("Actual Qty"), this));
  foot->addWidget(txtrect_[3]);
  foot->addStretch(1);
  foot->addWidget(cmdnprd_);
  layout->addLayout(foot);

  // The panel that adds a component, over the list.
  framenprd_ = new QGroupBox(this);
  framenprd_->setObjectName(QStringLiteral("Framenprd"));
  auto* panel = new QGridLayout(framenprd_);
  dbcboprd_[1] = new DataCombo(framenprd_);
  dbcboprd_[1]->setObjectName(Indexed("dbcboprd", 1));
  txtqty_ = Box(framenprd_, QStringLiteral("txtqty"));
  cmdok_ = Button(QStringLiteral("&OK"), framenprd_, QStringLiteral("cmdok"));
  panel->addWidget(Caption(QStringLiteral("Product"), framenprd_), 0, 0);
  panel->addWidget(dbcboprd_[1], 0, 1);
  panel->addWidget(Caption(QStringLiteral("Actual Qty"), framenprd_), 1, 0);
  panel->addWidget(txtqty_, 1, 1);
  panel->addWidget(cmdok_, 1, 2);
  // The add panel stays hidden until showAddPanel and is placed over the list.
  framenprd_->setVisible(false);
  PlaceOverScreen(framenprd_, lstview_);

  // A product set while filling_ is ignored, and so is choosing again the product the list was
  // made for (listedFor_), so its ticks and actual quantities are not replaced by a fresh list.
  connect(dbcboprd_[0], &DataCombo::boundTextChanged, this, [this](const QString& key) {
    if (filling_ || key == listedFor_) return;
    Dirty = true;
    ListComponents();
  });
  // textEdited fires only on typing, not on setText, so loading a quantity does not rescale the
  // list.
  connect(txtrect_[1], &QLineEdit::textEdited, this, [this] { ScaleComponents(); });
  // itemChanged also fires for showComponents' own setText and setCheckState calls; filling_
  // filters those, and only the name column, which holds the check box, counts as a tick.
  connect(lstview_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (!filling_ && column == kName) itemTicked(item);
  });
  connect(txtrect_[3], &QLineEdit::textEdited, this, [this] { actualTyped(); });
  connect(cmdnprd_, &QPushButton::clicked, this, [this] { showAddPanel(); });
  connect(cmdok_, &QPushButton::clicked, this, [this] { addComponent(); });

  ChainTabOrder({txtrect_[2], dtpprd_, dbBranch_, dbcboprd_[0], txtrect_[1], lstview_, txtrect_[3], cmdnprd_});
  WatchVoucherKeys(this, toolbar_, [this](const QString& key) { onToolbar(key); }, Dirty);
  ShowBack(true);
  start();
  // Another screen may have replaced the key hints; they come back when this one is active again.
  OnScreenReactivated(this, [this] { SetKeyHints(this, kKeyHints); });
}

frmproduction::~frmproduction() = default;

// --- Opening and loading ---------------------------------------------------------------------

void frmproduction::start() {
  // An empty global mode counts as a new production.
  entry_.mode = gMode.isEmpty() ? QStringLiteral("I") : gMode;
  SetToday(this);
  dbBranch_->setEnabled(gBranchOn);
  StartVoucher();
  // Only a new production takes the default branch; a loaded one takes the branch of its header in
  // LoadProduction.
  if (gBranchOn && entry_.mode == QLatin1String("I")) dbBranch_->setBoundText(gBrid);
  setMode(entry_.mode);
  // Modify and delete start as changed, so Dirty is set for MayLeave and AcceptClose before any
  // edit.
  Dirty = entry_.mode == QLatin1String("M") || entry_.mode == QLatin1String("D");
  SetKeyHints(this, kKeyHints);
  if (entry_.mode != QLatin1String("D")) return;
  // Opened from the voucher list for deletion: the question comes as soon as it is up.
  const auto ask = [this] {
    // The mode is checked again when the call runs, since it may have changed between scheduling
    // and running.
    if (entry_.mode == QLatin1String("D")) deleteProduction();
  };
  // singleShot(0) waits for the event loop, so the question comes after the current call finishes;
  // a screen not yet visible waits until shown instead.
  if (isVisible()) QTimer::singleShot(0, this, ask);
  else RunWhenShown(this, ask);
}

void frmproduction::reopen(const QVariantMap&) {
  // From the menu in insert mode the production being keyed is kept; any other mode asks through
  // MayLeave before starting afresh.
  if (gMode == QLatin1String("I") || gMode.isEmpty()) return;  // the menu again: go on as it is
  if (!MayLeave(Dirty, entry_.mode)) return;
  start();
}

void frmproduction::StartVoucher() {
  // Clearing empties the product box, which emits boundTextChanged; filling_ keeps that from
  // marking the screen changed or listing components.
  filling_ = true;  // emptying the product box is no choice of the user's
  ClearCtls(this);
  filling_ = false;
  // This also takes a new trnno, so every voucher started gets its own number.
  FillProductionCombos();
  list_.clear();
  // With listedFor_ empty, the next product chosen always builds a list.
  listedFor_.clear();
  entry_.openVno = 0;
  entry_.openDocNo.clear();
  // The actual quantity box opens only when a component is ticked, in itemTicked.
  txtrect_[3]->setEnabled(false);
  // Loading comes after the clearing so the loaded values are not wiped; LoadProduction may switch
  // the mode to "I".
  if (entry_.mode != QLatin1String("I")) LoadProduction();
  showComponents();
}

void frmproduction::FillProductionCombos() {
  filling_ = true;
  FillProducts(*dbcboprd_[0], ProductionEntry::FinishedProducts());
  dbcboprd_[0]->setBoundText({});
  filling_ = false;
  // Post-increment: with gNextTrn at 7 this production takes 7 and the global moves to 8.
  entry_.trnno = gNextTrn++;
  FillCombo(QStringLiteral("Branch"), QStringLiteral("brid"), QStringLiteral("brname"), *dbBranch_, {},
            QStringLiteral(" order by brname"));
}

void frmproduction::LoadProduction() {
  // Fills list_ with the stored components of the voucher chosen in the list; no header means it
  // is not found.
  const std::optional<ProductionHeader> h = entry_.LoadProduction(gSelVno, list_);
  if (!h) {
    // Gone meanwhile (another workstation deleted it): a new production starts.
    entry_.mode = QStringLiteral("I");
    return;
  }
  txtrect_[2]->setText(h->docNo);
  // An invalid stored date leaves the date set by SetToday.
  if (h->date.isValid()) dtpprd_->setDate(h->date);
  filling_ = true;
  // listedFor_ is set to the loaded product, so choosing that product again keeps the loaded list.
  dbcboprd_[0]->setBoundText(h->product);
  filling_ = false;
  listedFor_ = h->product;
  txtrect_[1]->setText(h->quantity);
  if (gBranchOn) dbBranch_->setBoundText(h->branch);
}

void frmproduction::deleteProduction() {
  const bool yes =
      MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
  // Deletion runs only when confirmed and a production is open; whatever the answer, the screen
  // starts a new one.
  if (yes && entry_.openVno != 0 && entry_.DeleteProduction()) Info(QStringLiteral("Deleted"));
  // The global mode returns to "I" so a later start or reopen treats the screen as new.
  gMode = QStringLiteral("I");
  setMode(QStringLiteral("I"));
  StartVoucher();
  Dirty = false;
  txtrect_[2]->setFocus();
}

void frmproduction::setMode(const QString& mode) {
  entry_.mode = mode;
  // A production shown for viewing or deletion is not stored again as a new one.
  EnableStoring(toolbar_, mode);
}

// --- The component list ----------------------------------------------------------------------

void frmproduction::showComponents() {
  // filling_ stays set while items are written, so the itemChanged handler ignores these writes.
  filling_ = true;
  // Items are written over in place while their number stays (a tick arrives from an item
  // that must not be deleted under it); a list of another length is made afresh.
  if (lstview_->topLevelItemCount() != list_.count()) {
    lstview_->clear();
    for (int i = 0; i < list_.count(); ++i) {
      auto* item = new QTreeWidgetItem(lstview_);
      // Items can be ticked but not edited in place; the check box sits in the name column.
      item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
      for (int col : {kQty, kActQty, kReqQty}) item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
  for (int i = 0; i < list_.count(); ++i) {
    const ProductionComponent& c = list_.at(i);
    QTreeWidgetItem* item = lstview_->topLevelItem(i);
    // The texts follow the column enum, kName to kPid, so the loop below writes all five columns.
    const QString texts[] = {c.name, c.qty, c.actQty, c.reqQty, c.pid};
    for (int col = 0; col < kColumns; ++col) item->setText(col, texts[col]);
    item->setCheckState(kName, c.ticked ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
}

void frmproduction::ListComponents() {
  // listedFor_ records the product id the list is made for, the value the product-choice handler
  // compares against.
  listedFor_ = dbcboprd_[0]->BoundText();
  list_.List(listedFor_);
  showComponents();
}

void frmproduction::ScaleComponents() {
  // With no components listed there is nothing to scale; the raw quantity text goes to Scale.
  if (list_.count() == 0) return;
  list_.Scale(txtrect_[1]->text());
  showComponents();
}

void frmproduction::itemTicked(QTreeWidgetItem* item) {
  const int row = lstview_->indexOfTopLevelItem(item);
  const bool ticked = item->checkState(kName) == Qt::Checked;
  // The actual quantity box is open only while the row just changed is ticked.
  txtrect_[3]->setEnabled(ticked);
  list_.Tick(row, ticked, txtrect_[3]->text());
  Dirty = true;
  showComponents();
  // The ticked row is made current because actualTyped finds its row through currentItem().
  lstview_->setCurrentItem(item);
}

// The actual quantity keyed for the ticked component is the quantity it issues.
void frmproduction::actualTyped() {
  // With no current item, indexOfTopLevelItem gets null and returns -1, which the check below
  // refuses.
  const int row = lstview_->indexOfTopLevelItem(lstview_->currentItem());
  if (row < 0 || !list_.at(row).ticked) return;
  list_.Tick(row, true, txtrect_[3]->text());
  showComponents();
}

void frmproduction::showAddPanel() {
  // The choices are built from the products already listed and the finished product chosen.
  FillProducts(*dbcboprd_[1], ProductionEntry::AddableProducts(list_.Pids(), dbcboprd_[0]->BoundText()));
  dbcboprd_[1]->setBoundText({});
  framenprd_->setVisible(true);
  framenprd_->raise();
  dbcboprd_[1]->setFocus();
}

void frmproduction::addComponent() {
  const QString pid = dbcboprd_[1]->BoundText();
  // Dirty is set and the list redrawn only when Add succeeds; the panel closes and the quantity
  // box clears either way.
  if (list_.Add(pid, dbcboprd_[1]->currentText(), txtqty_->text(), txtrect_[1]->text())) {
    Dirty = true;
    showComponents();
  }
  framenprd_->setVisible(false);
  txtqty_->clear();
  dbcboprd_[0]->setFocus();
}

// --- Toolbar and save --------------------------------------------------------------------------

ProductionHeader frmproduction::header() const {
  ProductionHeader h;
  h.docNo = txtrect_[2]->text();
  h.date = dtpprd_->date();
  // The product is stored by id from the bound column; productName carries the name shown.
  h.product = dbcboprd_[0]->BoundText();
  h.productName = dbcboprd_[0]->currentText();
  h.quantity = txtrect_[1]->text();
  h.branch = dbBranch_->BoundText();
  return h;
}

bool frmproduction::DataValid() {
  // No refusal means the production may be saved.
  const std::optional<ProductionRefusal> refusal = entry_.DataValid(header(), list_);
  if (!refusal) return true;
  // A refusal with an empty message only moves the focus.
  if (!refusal->message.isEmpty()) Info(refusal->message);
  switch (refusal->focus) {
    case ProductionField::DocNo: txtrect_[2]->setFocus(); break;
    case ProductionField::Product: dbcboprd_[0]->setFocus(); break;
    case ProductionField::Quantity: txtrect_[1]->setFocus(); break;
    case ProductionField::Components: lstview_->setFocus(); break;
  }
  return false;
}

bool frmproduction::save(bool print) {
  if (!DataValid()) return false;
  // After a refusal or a rollback the production stays on the screen as keyed.
  const long long vno = entry_.SaveProduction(header(), list_);
  // 0 means the save did not happen; the screen keeps what was keyed.
  if (vno == 0) return false;
  Dirty = false;
  // The print uses the number the save returned.
  if (print) PrintProduction(vno);
  gMode = QStringLiteral("I");
  setMode(QStringLiteral("I"));
  StartVoucher();  // the date stays for the next production
  txtrect_[2]->setFocus();
  return true;
}

void frmproduction::onToolbar(const QString& key) {
  // Esc or Exit first closes an open add panel; only the next one closes the screen.
  if (key == QLatin1String("Exit") && framenprd_->isVisible()) {
    framenprd_->setVisible(false);
    return;
  }
  if (key == QLatin1String("Insert")) {
    gMode = QStringLiteral("I");
    setMode(QStringLiteral("I"));
    StartVoucher();
    dbcboprd_[0]->setFocus();
  } else if (key == QLatin1String("Modify") || key == QLatin1String("Delete") || key == QLatin1String("View")) {
    // key.left(1) gives "M", "D" or "V"; Dirty is cleared first so closing here does not ask about
    // the production on screen.
    gMode = key.left(1);
    Dirty = false;
    CloseScreen(this);
    OpenVoucherList(QStringLiteral("PROD"));
  } else if (key == QLatin1String("Save") || key == QLatin1String("Print")) {
    // Save and Print do nothing in a mode ShowsOnly reports; Print saves first and then prints.
    if (!ShowsOnly(entry_.mode)) save(key == QLatin1String("Print"));
  } else if (key == QLatin1String("Exit")) {
    CloseScreen(this);
  }
}

void frmproduction::closeEvent(QCloseEvent* event) {
  // The hints are blanked only when AcceptClose accepts the close.
  if (AcceptClose(event, Dirty, entry_.mode)) SetKeyHints(this, QStringLiteral("   "));
}
