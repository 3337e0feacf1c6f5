// The cheque return screen; see frmchkretn.h.
#include "vouchers/frmchkretn.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/masterkeys.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherwidgets;

namespace {

// These hints are shown when the screen is built, again in applyKind() and each time the screen is
// reactivated, so they replace any hints another screen left.
const QString kKeyHints = QStringLiteral("F1 - Help  F2 - New  F5 - Save  Esc - Exit");

// Only "PAYMENTS", in any letter case, means a payment. Any other text, including an empty one,
// counts as a receipt: "payments" gives false, while "Receipt" or "" gives true.
bool isReceipt(const QString& kind) { return kind.compare(QLatin1String("PAYMENTS"), Qt::CaseInsensitive) != 0; }

}  // namespace

// GblVType is normalised to exactly "RECEIPT" or "PAYMENTS" here. That lets reopen() compare kinds
// with a plain ==.
frmChkRetn::frmChkRetn(const QString& kind, QWidget* parent)
    : QWidget(parent), GblVType(isReceipt(kind) ? QStringLiteral("RECEIPT") : QStringLiteral("PAYMENTS")) {
  setObjectName(QStringLiteral("frmChkRetn"));
  // The widget is deleted once it closes, so every opening of the screen builds a fresh one.
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  // The toolbar buttons and the F2/F5/Esc keys bound below use the same names, so both reach
  // onToolbar() and behave alike.
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("toolbar"),
                            {{QStringLiteral("Insert"), QStringLiteral("New")},
                             {QStringLiteral("Save"), QStringLiteral("Save")},
                             {QStringLiteral("Exit"), QStringLiteral("Exit")}},
                            [this](const QString& key) { onToolbar(key); });
  layout->addWidget(toolbar_);
  auto* top = new QWidget(this);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  dbcAccount_ = new DataCombo(top);
  dbcAccount_->setObjectName(QStringLiteral("dbcAccount"));
  dbcBank_ = new DataCombo(top);
  dbcBank_->setObjectName(QStringLiteral("dbcBank"));
  // Both lists are as wide as their longest name: a width of their own would cut it.
  ShowEntriesWhole(dbcAccount_, 200);
  ShowEntriesWhole(dbcBank_, 160);
  dtpDate_ = new DateEdit(top);
  dtpDate_->setObjectName(QStringLiteral("dtpDate"));
  row->addWidget(Caption(QStringLiteral("Account"), top));
  row->addWidget(dbcAccount_, 1);
  row->addWidget(Caption(QStringLiteral("Bank"), top));
  row->addWidget(dbcBank_, 1);
  row->addWidget(Caption(QStringLiteral("Date"), top));
  row->addWidget(dtpDate_);
  lblBranch_ = Caption(QStringLiteral("Branch"), top, QStringLiteral("lblBranch"));
  dbBranch_ = new DataCombo(top);
  dbBranch_->setObjectName(QStringLiteral("DbBranch"));
  row->addWidget(lblBranch_);
  row->addWidget(dbBranch_);
  // The branch caption and list appear only when branches are on. SetInvDet() and save() check
  // gBranchOn in the same way and fall back to gBrid otherwise.
  lblBranch_->setVisible(gBranchOn);
  dbBranch_->setVisible(gBranchOn);
  layout->addWidget(top);

  lstCheques_ = new QTreeWidget(this);
  lstCheques_->setObjectName(QStringLiteral("lstCheques"));
  lstCheques_->setRootIsDecorated(false);
  // Only the first two columns are shown; columns 2 to 5 are hidden just below. save() does not
  // read these cells: it maps a ticked row r to cheques_[r].
  lstCheques_->setHeaderLabels({QStringLiteral("Particulars"), QStringLiteral("Date"), QStringLiteral("Amount"),
                                QStringLiteral("PartiCulars"), QStringLiteral("Srno"), QStringLiteral("Vno")});
  lstCheques_->setColumnWidth(0, 153);  // 2293 twips
  lstCheques_->setColumnWidth(1, 159);  // 2381 twips
  for (int hidden = 2; hidden <= 5; ++hidden) lstCheques_->setColumnHidden(hidden, true);
  // The list keeps Enter for itself. onKeptEnter below then moves on to the next control.
  lstCheques_->setProperty("KeepsEnter", true);
  layout->addWidget(lstCheques_, 1);
  // itemChanged also fires while rows are built or cleared, so filling_ mutes those changes. Only
  // the tick in column 0 counts: each tick adds one and each untick takes one away. Ticking two
  // cheques and unticking one leaves TickCount at 1.
  connect(lstCheques_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (filling_ || column != 0) return;
    TickCount += item->checkState(0) == Qt::Checked ? 1 : -1;
    Dirty = true;
  });
  // activated fires only when the user picks an entry, never on setBoundText(). Clearing the
  // screen therefore does not reload the list.
  connect(dbcAccount_, &QComboBox::activated, this, [this] { accountChosen(); });
  // The bank is stored in accid before the list is built, because listCheques() needs both the
  // party and accid.
  connect(dbcBank_, &QComboBox::activated, this, [this] {
    accid = dbcBank_->BoundText();
    listCheques();
  });

  auto* keys = new MasterKeys(this, toolbar_,
                              {{Qt::Key_F2, "Insert"}, {Qt::Key_F5, "Save"}, {Qt::Key_Escape, "Exit"}},
                              [this](const QString& key) { onToolbar(key); });
  // Any other key except Alt and F3 marks the voucher as changed. MayLeave() and AcceptClose()
  // read this flag before the screen is left.
  keys->onOtherKey = [this](int key) {
    if (key != Qt::Key_Alt && key != Qt::Key_F3) Dirty = true;
  };
  keys->onKeptEnter = [this](QWidget* control) {
    if (control == lstCheques_) NextCtl(lstCheques_, this);
  };
  keys->watchChildren();
  ChainTabOrder({dbcAccount_, dbcBank_, dtpDate_, dbBranch_, lstCheques_});
  DropDownOnEntry(dbcAccount_);
  DropDownOnEntry(dbcBank_);
  // Each return to this screen refills the three lists, so accounts added on another screen in the
  // meantime show up here.
  OnScreenReactivated(this, [this] {
    SetKeyHints(this, kKeyHints);
    fillCombos();
  });
  ShowBack(true);
  // applyKind() sets the title for the kind. SetInvDet() then starts with empty choices and
  // today's date.
  applyKind();
  SetInvDet();
}

// The window title shows the kind, for example "Cheque Return  (Payment)" for GblVType "PAYMENTS".
void frmChkRetn::applyKind() {
  setWindowTitle(QStringLiteral("Cheque Return ") +
                 (isReceipt(GblVType) ? QStringLiteral(" (Receipt)") : QStringLiteral(" (Payment)")));
  SetKeyHints(this, kKeyHints);
}

// A missing "GblVType" member keeps the current kind, so nothing changes. The same kind also
// returns at once and leaves the screen as it is. A different kind is taken only if MayLeave()
// agrees, and the screen is then cleared.
void frmChkRetn::reopen(const QVariantMap& members) {
  const QString kind = isReceipt(members.value(QStringLiteral("GblVType"), GblVType).toString())
                           ? QStringLiteral("RECEIPT")
                           : QStringLiteral("PAYMENTS");
  if (kind == GblVType) return;
  if (!voucherkit::MayLeave(Dirty, QStringLiteral("I"))) return;
  GblVType = kind;
  applyKind();
  SetInvDet();
}

// The account list leaves out groups BA021, TI01 and TE02. The bank list takes only group BA021
// without CASHAC, so no account appears in both lists.
void frmChkRetn::fillCombos() {
  FillCombo(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcAccount_,
            QStringLiteral("where grpid not in ('BA021', 'TI01', 'TE02')"), QStringLiteral("order by acname"));
  FillCombo(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcBank_,
            QStringLiteral("where grpid = 'BA021' and accid <> 'CASHAC'"), QStringLiteral("order by acname"));
  if (gBranchOn)
    FillCombo(QStringLiteral("Branch"), QStringLiteral("brid"), QStringLiteral("brname"), *dbBranch_, {},
              QStringLiteral(" order by brname"));
}

// filling_ is raised while the rows go, so their itemChanged signals leave TickCount alone. The
// lists are refilled before their choices are cleared. Dirty is left to the callers.
void frmChkRetn::SetInvDet() {
  filling_ = true;
  lstCheques_->clear();
  cheques_.clear();
  ClearCtls(this);
  filling_ = false;
  fillCombos();
  dbcAccount_->setBoundText({});
  dbcBank_->setBoundText({});
  // With accid empty, listCheques() returns early until a bank is picked again.
  accid.clear();
  if (gBranchOn) dbBranch_->setBoundText(gBrid);
  dtpDate_->setDate(Today());
  TickCount = 0;
}

// A party of group BA025 or BL023 lists its cheques, which still needs a bank in accid. For any
// other group, the list and the tick count are cleared.
void frmChkRetn::accountChosen() {
  const QString party = dbcAccount_->BoundText();
  const QString group = gDb->scalar(QStringLiteral("select grpid from accmst where accid = ?"), {party}).toString();
  if (group.compare(QLatin1String("BA025"), Qt::CaseInsensitive) == 0 ||
      group.compare(QLatin1String("BL023"), Qt::CaseInsensitive) == 0) {
    listCheques();
    return;
  }
  filling_ = true;
  lstCheques_->clear();
  cheques_.clear();
  filling_ = false;
  TickCount = 0;
}

// If the party or the bank is missing, the method returns and leaves the current list and ticks as
// they are.
void frmChkRetn::listCheques() {
  const QString party = dbcAccount_->BoundText();
  if (party.isEmpty() || accid.isEmpty()) return;
  filling_ = true;
  lstCheques_->clear();
  TickCount = 0;
  // cheques_ and the rows are built in the same order, so row r always shows cheques_[r]. save()
  // depends on this.
  cheques_ = ReturnableCheques(party, accid, isReceipt(GblVType) ? MoneySide::Receipt : MoneySide::Payment);
  for (const ReturnableCheque& c : cheques_) {
    auto* item = new QTreeWidgetItem(lstCheques_, {c.particulars, ShowDate(c.date), Fmt2(c.amount), c.particulars,
                                                   QString::number(c.srno), QString::number(c.vno)});
    // Rows can be ticked but their text cannot be edited. Each row starts unticked, and TickCount
    // was reset to 0 above to match.
    item->setFlags((item->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    item->setCheckState(0, Qt::Unchecked);
  }
  filling_ = false;
}

void frmChkRetn::save() {
  std::vector<ReturnableCheque> ticked;
  // The loop stops at whichever is shorter, the rows or cheques_. This keeps the index inside
  // cheques_.
  for (int r = 0; r < lstCheques_->topLevelItemCount() && r < static_cast<int>(cheques_.size()); ++r)
    if (lstCheques_->topLevelItem(r)->checkState(0) == Qt::Checked) ticked.push_back(cheques_[r]);
  // The save is refused when the running count is not positive or when no row is actually ticked.
  if (TickCount <= 0 || ticked.empty()) {
    MsgBox(QStringLiteral("Please Select Cheque "), MsgButtons::Ok);
    return;
  }
  ChequeReturnSave s;
  s.side = isReceipt(GblVType) ? MoneySide::Receipt : MoneySide::Payment;
  s.party = dbcAccount_->BoundText();
  s.bank = accid;
  s.date = dtpDate_->date();
  s.branch = gBranchOn ? dbBranch_->BoundText() : gBrid;
  s.cheques = ticked;
  // Dirty is raised before the store is called. If SaveChequeReturn() returns 0, the screen still
  // counts as unsaved and closing it will ask first.
  Dirty = true;
  const long long vno = SaveChequeReturn(s);
  if (vno == 0) return;  // rolled back or refused: the ticks stay on screen
  // After a successful save, the voucher number is kept in SavedVno. The screen goes back to
  // insert mode and is cleared, and only then is it marked clean.
  SavedVno = vno;
  gMode = QStringLiteral("I");
  SetInvDet();
  Dirty = false;
}

void frmChkRetn::onToolbar(const QString& key) {
  // New clears the screen at once without asking, and marks it clean.
  if (key == u"Insert") {
    gMode = QStringLiteral("I");
    SetInvDet();
    Dirty = false;
  } else if (key == u"Save") {
    save();
  } else if (key == u"Exit") {
    CloseScreen(this);
  }
}

// AcceptClose() decides from Dirty and insert mode "I" whether the close may go ahead.
void frmChkRetn::closeEvent(QCloseEvent* event) { voucherkit::AcceptClose(event, Dirty, QStringLiteral("I")); }

void registerChequeReturnScreen() {
  // A missing "GblVType" member opens the screen on receipts.
  Screens().add(QStringLiteral("frmChkRetn"), [](const QVariantMap& members) -> QWidget* {
    return new frmChkRetn(members.value(QStringLiteral("GblVType"), QStringLiteral("RECEIPT")).toString());
  });
}
