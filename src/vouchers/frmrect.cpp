// The party-wise receipt and payment screen; see frmrect.h.
#include "vouchers/frmrect.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/fieldchecks.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/lookupdialogs.h"
#include "ui/masterkeys.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "voucherkit/settlementlist.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"
#include "vouchers/core/moneyposting.h"
#include "vouchers/core/moneyvoucher.h"
#include "vouchers/moneylists.h"

using namespace voucherwidgets;

namespace {

// Accounts in either of these two groups have bills to settle: listBillsOf compares an account's
// grpid to them case-insensitively, and an account of any other group gets an empty bill list.
const QString kCustomers = QStringLiteral("BA025");
const QString kSuppliers = QStringLiteral("BL023");
// The lines grid's Narration column, which MakeBufferGrid lets take the width left over.
constexpr int kNarrationColumn = 2;  // of the lines grid

// The F7 hint is shown only for receipts, in line with the F7 key bound in buildScreen and the
// Receipt entry of the print menu.
QString keyHints(bool receipt) {
  return QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 -  Print Voucher  ") +
         (receipt ? QStringLiteral("F7 -  Print Receipt") : QString()) + QStringLiteral("   Esc - Exit");
}

bool isReceipt(const QString& voucherType) { return MoneySideOf(voucherType) == MoneySide::Receipt; }

// Only "PAYMENTS", in any case, gives a payment; anything else, including an empty or unknown
// kind, gives "RECEIPT". For example, "payments" gives "PAYMENTS" and "RECEIPTM" gives "RECEIPT".
QString voucherTypeOf(const QString& kind) {
  return kind.compare(QLatin1String("PAYMENTS"), Qt::CaseInsensitive) == 0 ? QStringLiteral("PAYMENTS")
                                                                           : QStringLiteral("RECEIPT");
}

}  // namespace

// settle_ starts as a receipt settlement; applyKind replaces it once GblVType is known. The order
// of steps matters: applyKind needs receiptEntry_, which buildScreen creates, and start needs
// every control to exist.
frmrect::frmrect(const QString& kind, QWidget* parent)
    : QWidget(parent), GblVType(voucherTypeOf(kind)), settle_(QStringLiteral("receipt"), kNoAmountToAdjust) {
  setObjectName(QStringLiteral("frmrect"));
  // The widget is deleted once a close goes through; closeEvent leaves the decision to
  // AcceptClose.
  setAttribute(Qt::WA_DeleteOnClose);
  buildScreen();
  ShowBack(true);
  applyKind();
  start();
}

// Runs at construction and again when reopen switches the kind. It sets the title, shows the
// Receipt print entry only for receipts, rebuilds settle_ for the kind and refreshes the key
// hints.
void frmrect::applyKind() {
  const bool receipt = isReceipt(GblVType);
  setWindowTitle(receipt ? QStringLiteral("Receipt Entry") : QStringLiteral("Payment Entry"));
  receiptEntry_->setVisible(receipt);
  settle_ = BillSettlement(receipt ? QStringLiteral("receipt") : QStringLiteral("payment"), kNoAmountToAdjust);
  SetKeyHints(this, keyHints(receipt));
}

// Each start falls back to cash and a fresh scratch voucher through SetInvDet, then hands
// ShowOpened the load and delete actions for the entry mode.
void frmrect::start() {
  voucherkit::TakeOpening(EntryMode, OpenVno);
  CashOrBank = kCashAccount;
  SetInvDet();
  voucherkit::ShowOpened(this, EntryMode, Dirty, [this] { loadVoucher(); }, [this] { deleteVoucher(); });
}

// The kind comes from the members' GblVType and defaults to the screen's current one. When
// MayReopen refuses, the screen keeps what it shows.
void frmrect::reopen(const QVariantMap& members) {
  const QString kind = voucherTypeOf(members.value(QStringLiteral("GblVType"), GblVType).toString());
  // The same kind asked for again: the screen goes on with what it shows.
  if (!voucherkit::MayReopen(kind == GblVType, Dirty, EntryMode)) return;
  GblVType = kind;
  applyKind();
  start();
}

frmrect::~frmrect() = default;

// --- Building the screen -----------------------------------------------------------------

void frmrect::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  // Toolbar clicks and the function keys both go through onToolbar, keyed by the same names.
  toolbar_ = voucherkit::MakeVoucherToolbar(this, [this](const QString& key) { onToolbar(key); });
  // Print is a drop-down: a voucher, or (receipts only) a receipt for the party.
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("PrintMenu"));
  QAction* voucherEntry = menu->addAction(QStringLiteral("Voucher"));
  voucherEntry->setObjectName(QStringLiteral("Voucher"));
  receiptEntry_ = menu->addAction(QStringLiteral("Receipt"));
  receiptEntry_->setObjectName(QStringLiteral("Receipt"));
  connect(voucherEntry, &QAction::triggered, this, [this] { onToolbar(QStringLiteral("Print")); });
  connect(receiptEntry_, &QAction::triggered, this, [this] { onToolbar(QStringLiteral("Receipt")); });
  // With InstantPopup, a click on Print opens the menu, so the choice between voucher and receipt
  // is always made there.
  QAction* print = ToolbarButton(toolbar_, QStringLiteral("Print"));
  print->setMenu(menu);
  if (auto* button = qobject_cast<QToolButton*>(toolbar_->widgetForAction(print)))
    button->setPopupMode(QToolButton::InstantPopup);
  layout->addWidget(toolbar_);
  layout->addWidget(buildTop());
  layout->addWidget(buildLineEntry());
  bills_ = new voucherkit::SettlementList(
      settle_,
      {QStringLiteral("Bill No"), QStringLiteral("Bill Date"), QStringLiteral("Bill Amt"), QStringLiteral("Due Amt"),
       QStringLiteral("Adjust"), QStringLiteral("Vno")},
      this);
  bills_->setObjectName(QStringLiteral("lstBills"));
  // Each change to the bills' allotment updates the Adj. Amount box.
  connect(bills_, &voucherkit::SettlementList::allotmentChanged, this, [this] { showFree(); });
  layout->addWidget(bills_, 1);
  // The narration takes the width left: a long one shows what fits, never the account or
  // the amount.
  grid_ = MakeBufferGrid(this, QStringLiteral("grdLines"),
                         {QStringLiteral("Account"), QStringLiteral("Amount"), QStringLiteral("Narration"),
                          QStringLiteral("Code")},
                         kNarrationColumn);
  // KeepsEnter hands Enter in this grid to keys_->onKeptEnter instead of the screen's usual Enter
  // handling.
  grid_->setProperty("KeepsEnter", true);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { editLine(row); });
  layout->addWidget(grid_, 1);
  layout->addWidget(buildBottom());

  // F2 maps to "Insert", which onToolbar treats as starting a new voucher.
  QHash<int, QString> functionKeys{{Qt::Key_F2, "Insert"}, {Qt::Key_F3, "Modify"}, {Qt::Key_F4, "Delete"},
                                   {Qt::Key_F5, "Save"},   {Qt::Key_F6, "Print"},  {Qt::Key_Escape, "Exit"}};
  // F7 is bound only if the screen is built as a receipt. A later reopen as a payment does not
  // unbind it, so onToolbar checks the kind again.
  if (isReceipt(GblVType)) functionKeys.insert(Qt::Key_F7, QStringLiteral("Receipt"));
  keys_ = new MasterKeys(this, toolbar_, functionKeys, [this](const QString& key) { onToolbar(key); });
  // Every other key except Alt marks the voucher as changed.
  keys_->onOtherKey = [this](int key) {
    if (key != Qt::Key_Alt) Dirty = true;
  };
  // Enter in the lines grid picks the line for editing; in the bill list it moves on (Space
  // ticks the bill).
  bills_->setProperty("KeepsEnter", true);
  // Enter on the lines grid opens the selected line for editing; on the bill list it moves to the
  // next control.
  keys_->onKeptEnter = [this](QWidget* control) {
    if (control == grid_) editLine(SelectedGridRow(grid_));
    if (control == bills_) NextCtl(bills_, this);
  };
  keys_->watchChildren();
  // As a line is keyed: the account, its amount, the bills it settles, then what it says.
  ChainTabOrder({optCash_, optBank_, dbcBank_, dtpDate_, cmdAcc_, txtAmount_, bills_, dbcNarr_, txtNarr_, txtChq_,
                 cmdAdd_, cmdRemove_, dbBranch_, grid_});
  // The bank, narration and branch lists are refilled each time the screen becomes active again.
  OnScreenReactivated(this, [this] { fillCombos(); });
  DropDownOnEntry(dbcBank_);
  // Installed after the screen's keys, so that it sees the bank box's Esc before them.
  dbcBank_->installEventFilter(this);
  dbcBank_->view()->installEventFilter(this);
  DropDownOnEntry(dbcNarr_);
  KeepTypedNarration(*dbcNarr_, *txtNarr_);
  for (QLineEdit* box : {txtAmount_, txtNarr_, txtChq_}) new SelectOnEntry(box);  // owned by the box
}

QWidget* frmrect::buildTop() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  optCash_ = new QRadioButton(QStringLiteral("Cash"), box);
  optCash_->setObjectName(QStringLiteral("optCash"));
  optBank_ = new QRadioButton(QStringLiteral("Bank"), box);
  optBank_->setObjectName(QStringLiteral("optBank"));
  // The keys go into the pair at the option chosen, also the one a reopened voucher chose;
  // choosing the other is a click, Space, or an arrow key, which chooses it as it moves there.
  optCash_->setAutoExclusive(false);
  optBank_->setAutoExclusive(false);
  EnterAtChosenOption({optCash_, optBank_});
  optCash_->installEventFilter(this);
  optBank_->installEventFilter(this);
  lblBank_ = Caption(QStringLiteral(" Bank"), box, QStringLiteral("lblBank"));
  dbcBank_ = new DataCombo(box);
  dbcBank_->setObjectName(QStringLiteral("dbcBank"));
  dbcBank_->setMinimumWidth(200);
  dtpDate_ = new DateEdit(box);
  dtpDate_->setObjectName(QStringLiteral("dtpDate"));
  row->addWidget(optCash_);
  row->addWidget(optBank_);
  row->addWidget(lblBank_);
  row->addWidget(dbcBank_, 1);
  row->addWidget(Caption(QStringLiteral("Date"), box));
  row->addWidget(dtpDate_);
  connect(optCash_, &QRadioButton::clicked, this, [this] { chooseCash(); });
  connect(optBank_, &QRadioButton::clicked, this, [this] { chooseBank(); });
  // The box can also change while Cash is chosen, for example when it is refilled; bankChosen
  // ignores those changes.
  connect(dbcBank_, &QComboBox::currentIndexChanged, this, [this] { bankChosen(); });
  return box;
}

QWidget* frmrect::buildLineEntry() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  cmdAcc_ = Button(QStringLiteral("Account"), box, QStringLiteral("cmdAcc"));
  lblAcc_ = Caption({}, box, QStringLiteral("lblAcc"));
  lblAcc_->setFrameShape(QFrame::StyledPanel);
  txtAmount_ = Box(box, QStringLiteral("txtAmount"));
  dbcNarr_ = new DataCombo(box);
  dbcNarr_->setObjectName(QStringLiteral("dbcNarr"));
  txtNarr_ = Box(box, QStringLiteral("txtNarr"), 255);
  txtChq_ = Box(box, QStringLiteral("txtChq"), 20);
  RoomForFigures({txtAmount_});
  // Sized to the ChqNo column of ldgr, the same 20-character limit the box gets above.
  RoomForColumn(txtChq_, QStringLiteral("ldgr"), QStringLiteral("ChqNo"));
  cmdAdd_ = Button(QStringLiteral("&Add"), box, QStringLiteral("cmdAdd"));
  cmdRemove_ = Button(QStringLiteral("&Remove"), box, QStringLiteral("cmdRemove"));
  g->addWidget(cmdAcc_, 0, 0);
  g->addWidget(lblAcc_, 0, 1, 1, 3);
  // The account's name has 220 px at least, and as much more as a long name needs: a width set
  // on the label itself would cut the name to it.
  g->setColumnMinimumWidth(2, 220);
  g->addWidget(Caption(QStringLiteral("Amount"), box), 0, 4);
  g->addWidget(txtAmount_, 0, 5);
  g->addWidget(Caption(QStringLiteral("Narration"), box), 1, 0);
  g->addWidget(dbcNarr_, 1, 1);
  g->addWidget(txtNarr_, 1, 2, 1, 2);
  g->addWidget(Caption(QStringLiteral("Cheque No"), box), 1, 4);
  g->addWidget(txtChq_, 1, 5);
  g->addWidget(cmdAdd_, 0, 6);
  g->addWidget(cmdRemove_, 1, 6);
  connect(cmdAcc_, &QPushButton::clicked, this,
          [this] { ShowAccountLookup(*this, QStringLiteral(" grpid <> 'BA021'"), false); });
  // filling_ is raised whenever the code fills the box itself. Without it, filling the box from
  // code would run amountTyped and wipe the bill allotment being restored.
  connect(txtAmount_, &QLineEdit::textChanged, this, [this] {
    if (!filling_) amountTyped();
  });
  // Choosing a stored narration copies it into the free-text box, where it can still be edited.
  connect(dbcNarr_, &QComboBox::activated, this, [this] { txtNarr_->setText(dbcNarr_->currentText()); });
  connect(cmdAdd_, &QPushButton::clicked, this, [this] { addLine(); });
  connect(cmdRemove_, &QPushButton::clicked, this, [this] { removeLine(); });
  return box;
}

QWidget* frmrect::buildBottom() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  lblBranch_ = Caption(QStringLiteral("Branch"), box, QStringLiteral("lblBranch"));
  dbBranch_ = new DataCombo(box);
  dbBranch_->setObjectName(QStringLiteral("DbBranch"));
  txtAdj_ = Box(box, QStringLiteral("txtAdj"));
  txtTotal_ = Box(box, QStringLiteral("txtTotal"));
  for (QLineEdit* figure : {txtAdj_, txtTotal_}) {
    figure->setReadOnly(true);
    figure->setFocusPolicy(Qt::NoFocus);
    figure->setAlignment(Qt::AlignRight);
  }
  RoomForFigures({txtAdj_, txtTotal_});
  row->addWidget(lblBranch_);
  row->addWidget(dbBranch_);
  row->addStretch(1);
  row->addWidget(Caption(QStringLiteral("Adj. Amount"), box));
  row->addWidget(txtAdj_);
  row->addWidget(Caption(QStringLiteral("Total"), box));
  row->addWidget(txtTotal_);
  // The branch choice appears only when branches are on. Otherwise save uses gBrid.
  lblBranch_->setVisible(gBranchOn);
  dbBranch_->setVisible(gBranchOn);
  return box;
}

void frmrect::fillCombos() { FillMoneyLists(*dbcBank_, *dbcNarr_, *dbBranch_); }

// --- Cash or bank ------------------------------------------------------------------------

void frmrect::chooseCash() {
  optCash_->setChecked(true);
  optBank_->setChecked(false);
  CashOrBank = kCashAccount;
  lblBank_->setVisible(false);
  dbcBank_->setEnabled(false);
  txtChq_->clear();
  txtChq_->setEnabled(false);
}

// CashOrBank becomes the bank box's current bound text, which may be empty until a bank is picked;
// checksPass refuses an empty bank.
void frmrect::chooseBank() {
  optBank_->setChecked(true);
  optCash_->setChecked(false);
  lblBank_->setVisible(true);
  dbcBank_->setEnabled(true);
  txtChq_->setEnabled(true);
  bankChosen();
  dbcBank_->setFocus();
}

// Returns true when the key was used to go back to Cash, so eventFilter swallows it. Left with the
// cursor at 0, or Esc on an empty box, chooses Cash again.
bool frmrect::leavesBankBox(int key) {
  // Left at the start of the box undoes the Right that chose Bank; Esc does so while no bank
  // is chosen (with a bank chosen it leaves the screen, as anywhere else).
  const bool back = (key == Qt::Key_Left && dbcBank_->lineEdit()->cursorPosition() == 0) ||
                    (key == Qt::Key_Escape && dbcBank_->BoundText().isEmpty());
  if (!back) return false;
  dbcBank_->hidePopup();
  chooseCash();
  optCash_->setFocus();
  Dirty = true;
  return true;
}

void frmrect::bankChosen() {
  // The guard keeps CashOrBank on the cash account while Cash is chosen.
  if (!optBank_->isChecked()) return;
  // Until a bank is chosen the voucher has no account of its own; the save asks for one.
  CashOrBank = dbcBank_->BoundText();
}

// --- The line being keyed ----------------------------------------------------------------

void frmrect::HLP() {
  // Runs once an account has been looked up into lblAcc; an empty tag means none was chosen.
  const QString accid = lookupTag(QStringLiteral("lblAcc"));
  if (accid.isEmpty()) return;
  // For a new line (editedRowid_ 0), an account already on the voucher is refused. While a line is
  // being edited, addLine makes the duplicate check instead, leaving out the line itself.
  if (editedRowid_ == 0 && MoneyLineHasAccount(TrnNo, accid)) {
    MsgBox(QStringLiteral(" Account already Entered "), MsgButtons::Ok);
    clearAccount();
  } else if (accid.compare(CashOrBank, Qt::CaseInsensitive) == 0) {
    MsgBox(QStringLiteral(" You Cannot select this account"), MsgButtons::Ok);
    clearAccount();
  } else {
    // Clearing the amount runs amountTyped, because filling_ is down; the allotment resets to zero
    // before the account's bills are listed.
    txtAmount_->clear();
    listBillsOf(accid);
  }
  NextCtl(cmdAcc_, this);
}

void frmrect::clearAccount() {
  setLookupLabel(QStringLiteral("lblAcc"), {}, {});
  settle_.clear();
  bills_->refresh();
}

void frmrect::listBillsOf(const QString& accid) {
  // An account that is not found gives an empty group, and so no bills.
  const QString group = gDb->scalar(QStringLiteral("select grpid from accmst where accid = ?"), {accid}).toString();
  if (group.compare(kCustomers, Qt::CaseInsensitive) == 0 || group.compare(kSuppliers, Qt::CaseInsensitive) == 0)
    settle_.list(BillKindsSettledBy(GblVType), accid, OpenVno);
  else
    settle_.clear();
  // The new bill list starts with the whole typed amount left to allot.
  settle_.setLeft(Val(txtAmount_->text()));
  bills_->refresh();
}

// Each change of the typed amount drops the allotment and starts again from the full amount.
// Allotting is on only while the amount is more than zero paise, so an empty, zero or negative
// amount turns it off.
void frmrect::amountTyped() {
  const double amount = Val(txtAmount_->text());
  settle_.reset(amount);
  settle_.setLeft(amount);
  bills_->setAllotting(Paise(amount) > 0);
  bills_->refresh();
  showFree();
}

void frmrect::showFree() {
  // Stays blank while no amount is typed; otherwise it shows what is still left to allot.
  txtAdj_->setText(txtAmount_->text().trimmed().isEmpty() ? QString() : Fmt2(settle_.left()));
}

// The checks run in order: account, range of the amount, more than zero, then one line per
// account. Each failure puts the focus back on the box at fault.
void frmrect::addLine() {
  const QString accid = lookupTag(QStringLiteral("lblAcc"));
  if (accid.isEmpty()) {
    MsgBox(QStringLiteral("Accounts Code Not Entered"), MsgButtons::Ok, MsgIcon::Information);
    cmdAcc_->setFocus();
    return;
  }
  // A negative amount is no more an amount than an empty one: refused, never dropped unseen.
  const double amount = Val(txtAmount_->text());
  // ChkRange returns true when the value fails, and it raises its own message.
  if (ChkRange(QStringLiteral("Amount"), amount)) {
    txtAmount_->setFocus();
    return;
  }
  if (Paise(amount) <= 0) {
    MsgBox(QStringLiteral("Amount not Entered"), MsgButtons::Ok, MsgIcon::Information);
    txtAmount_->setFocus();
    return;
  }
  // One line per account: its settlements are stored by account, so a second line of the same
  // account would take the first one's bills when the voucher is reopened.
  if (MoneyLineHasAccount(TrnNo, accid, editedRowid_)) {
    MsgBox(QStringLiteral(" Account already Entered "), MsgButtons::Ok);
    return;
  }
  MoneyEntryLine line;
  line.accid = accid;
  line.accname = lblAcc_->text();
  line.amount = amount;
  line.narration = txtNarr_->text();
  line.chqNo = txtChq_->text();
  // editedSlcode_ is carried over from editLine, so a rewritten line keeps its code. For a new
  // line it is empty.
  line.slcode = editedSlcode_;
  line.settlements = settle_.settlements();
  // A rowid of 0 writes a new scratch row; any other rowid replaces the line being edited.
  WriteMoneyLine(TrnNo, editedRowid_, line);
  Dirty = true;
  // Clearing the amount under filling_ keeps amountTyped from running; afterLineChange resets the
  // settlement anyway.
  filling_ = true;
  txtNarr_->clear();
  txtAmount_->clear();
  txtChq_->clear();
  txtAdj_->clear();
  filling_ = false;
  afterLineChange();
  cmdAcc_->setFocus();  // the next line starts at its account
}

void frmrect::editLine(int row) {
  // row must index rowids_, which showLines keeps parallel to the grid's rows. A stale or negative
  // row does nothing.
  if (row < 0 || row >= static_cast<int>(rowids_.size())) return;
  const long long rowid = rowids_[row];
  for (const MoneyEntryLine& line : ReadMoneyLines(TrnNo)) {
    if (line.rowid != rowid) continue;
    editedRowid_ = rowid;
    editedSlcode_ = line.slcode;
    setLookupLabel(QStringLiteral("lblAcc"), line.accid, line.accname);
    txtNarr_->setText(line.narration);
    filling_ = true;
    txtAmount_->setText(Fmt2(line.amount));
    filling_ = false;
    txtChq_->setText(line.chqNo);
    // The bills must be listed before the saved settlements are applied, because listBillsOf
    // replaces the list. setLeft uses the stored amount rather than the two-decimal text left in
    // the box.
    listBillsOf(line.accid);
    settle_.setLeft(line.amount);
    settle_.apply(line.settlements);
    bills_->setAllotting(Paise(line.amount) > 0);
    bills_->refresh();
    showFree();
    cmdAcc_->setFocus();
    return;
  }
}

// Removes the selected grid row's scratch line. Without a valid selection nothing happens.
void frmrect::removeLine() {
  const int row = SelectedGridRow(grid_);
  if (row < 0 || row >= static_cast<int>(rowids_.size())) return;
  DeleteMoneyLine(rowids_[row]);
  Dirty = true;
  txtAdj_->clear();
  afterLineChange();
}

// Resets the edit state, so the next Add writes a new line rather than overwriting one.
void frmrect::afterLineChange() {
  showLines();
  editedRowid_ = 0;
  editedSlcode_.clear();
  settle_.clear();
  bills_->setAllotting(false);
  bills_->refresh();
}

void frmrect::showLines() {
  std::vector<QStringList> cells;
  rowids_.clear();
  for (const MoneyEntryLine& line : ReadMoneyLines(TrnNo)) {
    // rowids_[i] is the scratch row of grid row i. editLine and removeLine depend on that.
    rowids_.push_back(line.rowid);
    // The hidden Code column holds the account id.
    cells.push_back({line.accname, Fmt2(line.amount), line.narration, line.accid});
  }
  FillBufferGrid(grid_, cells);
  AlignFigures(grid_, {1});
  txtTotal_->setText(Fmt2(MoneyLinesTotal(TrnNo)));
}

// --- A new voucher, a saved one, its deletion -----------------------------------------------

void frmrect::SetInvDet() {
  settle_.clear();
  bills_->setAllotting(false);
  bills_->refresh();
  filling_ = true;
  ClearCtls(this);
  filling_ = false;
  txtAdj_->clear();
  // In view ("V") or delete ("D") mode, Save and Print are disabled. The Receipt key is also
  // disabled, because onToolbar checks Print's state.
  const bool readOnly = EntryMode == u"V" || EntryMode == u"D";
  ToolbarButton(toolbar_, QStringLiteral("Save"))->setEnabled(!readOnly);
  ToolbarButton(toolbar_, QStringLiteral("Print"))->setEnabled(!readOnly);
  setLookupLabel(QStringLiteral("lblAcc"), {}, {});
  // Each fresh voucher takes the next scratch number, and any rows already under it are cleared.
  // Lines keyed before therefore never carry over.
  TrnNo = gNextTrn++;
  ClearMoneyLines(TrnNo);
  SetToday(this);
  dtpDate_->setDate(Today());
  fillCombos();
  if (gBranchOn) dbBranch_->setBoundText(gBrid);
  editedRowid_ = 0;
  editedSlcode_.clear();
  // chooseCash comes after fillCombos, so the refilled bank box cannot leave a bank as the
  // voucher's account.
  chooseCash();
  showLines();
}

void frmrect::loadVoucher() {
  // A voucher a cheque return touched stays as the return left it: the screen starts a new one.
  if (StartNewWhenLocked(*this, EntryMode, OpenVno, [this] { SetInvDet(); })) return;
  const MoneyVoucherHeader h = ReadMoneyVoucherHeader(OpenVno);
  // A voucher that is not found leaves the blank one SetInvDet prepared.
  if (!h.found) return;
  dtpDate_->setDate(h.date);
  if (gBranchOn) dbBranch_->setBoundText(h.branch);
  if (h.cashOrBank.compare(kCashAccount, Qt::CaseInsensitive) == 0) {
    chooseCash();
  } else {
    optBank_->setChecked(true);
    // chooseBank first takes the box's old text through bankChosen. The saved bank is then set in
    // the box and put into CashOrBank explicitly.
    chooseBank();
    dbcBank_->setBoundText(h.cashOrBank);
    CashOrBank = h.cashOrBank;
  }
  // The saved lines are copied into this screen's scratch number; edits stay there until save.
  CopyMoneyVoucherToLines(OpenVno, TrnNo);
  showLines();
}

void frmrect::deleteVoucher() {
  // The screen returns to a new voucher after ConfirmDeleteMoneyVoucher in every case, whether the
  // deletion went ahead or not. Dirty is cleared both before and after.
  Dirty = false;
  ConfirmDeleteMoneyVoucher(OpenVno);
  EntryMode = gMode = QStringLiteral("I");
  OpenVno = 0;
  SetInvDet();
  Dirty = false;
}

// --- Save and print ----------------------------------------------------------------------

bool frmrect::checksPass() {
  bool pass = true;
  // Both first checks run, and each raises its own message. The range checks run only once both
  // have passed.
  if (optBank_->isChecked() && dbcBank_->BoundText().isEmpty()) {
    MsgBox(QStringLiteral("Select The Bank First"), MsgButtons::Ok);
    dbcBank_->setFocus();
    pass = false;
  }
  if (ReadMoneyLines(TrnNo).empty()) {
    MsgBox(QStringLiteral("Please Enter Amount "), MsgButtons::Ok);
    pass = false;
  }
  // The cash or bank line carries the lines' total.
  if (pass) {
    for (const MoneyEntryLine& line : ReadMoneyLines(TrnNo))
      if (ChkRange(QStringLiteral("Amount of ") + line.accname.trimmed(), line.amount)) return false;
    if (ChkRange(QStringLiteral("Total"), MoneyLinesTotal(TrnNo))) return false;
  }
  return pass;
}

void frmrect::save(bool print, MoneyPrintKind kind) {
  Dirty = false;
  // CashOrBank is read again from the bank box, so the saved account is the one shown.
  if (optBank_->isChecked()) CashOrBank = dbcBank_->BoundText();
  if (!checksPass()) return;
  MoneyVoucherSave s;
  s.voucherType = GblVType;
  s.trnno = TrnNo;
  // Only Modify passes the open voucher number. Insert passes 0, which saves as a new voucher.
  s.openVno = EntryMode == u"M" ? OpenVno : 0;
  s.date = dtpDate_->date();
  s.cashOrBank = CashOrBank;
  s.branch = gBranchOn ? dbBranch_->BoundText() : gBrid;
  s.today = Today();
  const long long vno = SaveMoneyVoucher(s);
  if (vno == 0) return;  // rolled back or refused: the lines stay for another try
  SavedVno = vno;
  ShowSavedNote(isReceipt(GblVType) ? QStringLiteral("Receipt") : QStringLiteral("Payment"), vno);
  // The heading is taken before SetInvDet, because chooseCash resets CashOrBank to the cash
  // account.
  const QString heading = kind == MoneyPrintKind::Receipt ? kReceiptHeading : MoneyVoucherHeading(CashOrBank);
  EntryMode = gMode = QStringLiteral("I");
  OpenVno = 0;
  SetInvDet();
  // Printing uses the saved number after the screen has been reset, so printing never depends on
  // what the screen shows.
  if (print) PrintMoneyVoucher(vno, heading, kind);
  cmdAcc_->setFocus();
}

void frmrect::onToolbar(const QString& key) {
  if (key == u"Insert") {
    EntryMode = gMode = QStringLiteral("I");
    OpenVno = 0;
    SetInvDet();
    Dirty = false;
    cmdAcc_->setFocus();
  } else if (key == u"Modify" || key == u"Delete") {
    voucherkit::ReopenFromList(*this, key, Dirty, GblVType);
  } else if (key == u"Save") {
    save(false);
  } else if (key == u"Print") {
    save(true, MoneyPrintKind::Voucher);
  } else if (key == u"Receipt") {
    // The check covers F7 staying bound after a switch to payments, and the read-only modes, where
    // Print is disabled.
    if (isReceipt(GblVType) && ToolbarButton(toolbar_, QStringLiteral("Print"))->isEnabled())
      save(true, MoneyPrintKind::Receipt);
  } else if (key == u"Exit") {
    CloseScreen(this);
  }
}

void frmrect::closeEvent(QCloseEvent* event) { voucherkit::AcceptClose(event, Dirty, EntryMode); }

bool frmrect::eventFilter(QObject* watched, QEvent* event) {
  // Covers both the bank box and its popup list, so Left and Esc work whether or not the list is
  // open.
  if ((watched == dbcBank_ || watched == dbcBank_->view()) && event->type() == QEvent::KeyPress &&
      leavesBankBox(static_cast<QKeyEvent*>(event)->key()))
    return true;
  // Any arrow key flips the pair: on Cash it chooses Bank and moves to the bank box, on Bank it
  // chooses Cash. Other keys go on to the base handling.
  if ((watched == optCash_ || watched == optBank_) && event->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
        if (watched == optCash_) {
          chooseBank();  // the focus goes on to the bank list
        } else {
          chooseCash();
          optCash_->setFocus();
        }
        Dirty = true;
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void registerMoneyVoucherScreens() {
  Screens().add(QStringLiteral("frmrect"), [](const QVariantMap& members) -> QWidget* {
    // A screen opened without GblVType is a receipt screen.
    return new frmrect(members.value(QStringLiteral("GblVType"), QStringLiteral("RECEIPT")).toString());
  });
}
