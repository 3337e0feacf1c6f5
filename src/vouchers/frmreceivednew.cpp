// The invoice-wise receipt and payment screen; see frmreceivednew.h.
#include "vouchers/frmreceivednew.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "data/fieldchecks.h"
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
#include "vouchers/core/moneyvoucher.h"
#include "vouchers/frmchkretn.h"
#include "vouchers/moneylists.h"

using namespace voucherwidgets;

namespace {

// Remarks is the seventh and last header, at index 6; the grid gives it the width left.
constexpr int kRemarksColumn = 6;  // of the bills grid

// There is no F6 hint because Print only saves here.
const QString kKeyHints =
    QStringLiteral(" F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   Esc - Exit ");

// Only "PAYMENTSM", in any case, gives a payment; anything else, the empty string too, becomes
// "RECEIPTM". For example "paymentsm" gives "PAYMENTSM".
QString voucherTypeOf(const QString& vtyp) {
  return vtyp.compare(QLatin1String("PAYMENTSM"), Qt::CaseInsensitive) == 0 ? QStringLiteral("PAYMENTSM")
                                                                            : QStringLiteral("RECEIPTM");
}

// Figures are right aligned; read-only boxes also take no focus, so Tab passes over them.
QLineEdit* figureBox(QWidget* parent, const QString& name, bool readOnly) {
  QLineEdit* box = Box(parent, name);
  box->setAlignment(Qt::AlignRight);
  if (readOnly) {
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
  }
  return box;
}

}  // namespace

// Vtyp is normalised before building, so applyKind and every later call see one of the two kinds.
frmReceivedNew::frmReceivedNew(const QString& vtyp, QWidget* parent) : QWidget(parent), Vtyp(voucherTypeOf(vtyp)) {
  setObjectName(QStringLiteral("frmReceivedNew"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildScreen();
  ShowBack(true);
  applyKind();
  start();
}

frmReceivedNew::~frmReceivedNew() = default;

void frmReceivedNew::applyKind() {
  setWindowTitle(MoneySideOf(Vtyp) == MoneySide::Receipt ? QStringLiteral("Receipt Entry ")
                                                        : QStringLiteral("Payment Entry"));
  SetKeyHints(this, kKeyHints);
}

void frmReceivedNew::start() {
  // TakeOpening sets EntryMode and OpenVno, newVoucher empties the screen, then ShowOpened loads
  // or asks to delete according to the mode.
  voucherkit::TakeOpening(EntryMode, OpenVno);
  newVoucher();
  voucherkit::ShowOpened(this, EntryMode, Dirty, [this] { loadVoucher(); }, [this] { deleteVoucher(); });
}

void frmReceivedNew::reopen(const QVariantMap& members) {
  // A member map without "Vtyp" keeps the current kind.
  const QString kind = voucherTypeOf(members.value(QStringLiteral("Vtyp"), Vtyp).toString());
  if (!voucherkit::MayReopen(kind == Vtyp, Dirty, EntryMode)) return;
  // The kind changes only after MayReopen allows it, and the title follows before the restart.
  Vtyp = kind;
  applyKind();
  start();
}

// --- Building the screen -----------------------------------------------------------------

void frmReceivedNew::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = voucherkit::MakeVoucherToolbar(this, [this](const QString& key) { onToolbar(key); });
  layout->addWidget(toolbar_);
  auto* top = new QWidget(this);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  dbcBank_ = new DataCombo(top);
  dbcBank_->setObjectName(QStringLiteral("dbcBank"));
  dbcBank_->setMinimumWidth(220);
  dtpDate_ = new DateEdit(top);
  dtpDate_->setObjectName(QStringLiteral("dtpDate"));
  row->addWidget(Caption(QStringLiteral("Bank"), top));
  row->addWidget(dbcBank_, 1);
  row->addWidget(Caption(QStringLiteral("Date"), top));
  row->addWidget(dtpDate_);
  layout->addWidget(top);
  layout->addWidget(buildBillEntry());
  // The remarks take the width left: long ones show what fits, never the bill or its figures.
  grid_ = MakeBufferGrid(this, QStringLiteral("grdBills"),
                         {QStringLiteral("Invoice#"), QStringLiteral("Date"), QStringLiteral("Customer"),
                          QStringLiteral("Balance Amount"), QStringLiteral("vno"), QStringLiteral("Received"),
                          QStringLiteral("Remarks")},
                         kRemarksColumn);
  grid_->setProperty("KeepsEnter", true);
  // A double click loads the row into the entry boxes like Enter in the grid.
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { pickRow(r); });
  layout->addWidget(grid_, 1);
  auto* totals = new QWidget(this);
  auto* sums = new QHBoxLayout(totals);
  sums->setContentsMargins(0, 0, 0, 0);
  lblTotBalance_ = Caption(QStringLiteral("0"), totals, QStringLiteral("lblTotBalance"));
  lblTotReceived_ = Caption(QStringLiteral("0"), totals, QStringLiteral("lblTotReceived"));
  sums->addStretch(1);
  sums->addWidget(lblTotBalance_);
  sums->addSpacing(40);
  sums->addWidget(lblTotReceived_);
  layout->addWidget(totals);

  // F2 to F5 and Esc reach onToolbar with the same keys as the toolbar.
  keys_ = new MasterKeys(this, toolbar_,
                         {{Qt::Key_F2, "Insert"}, {Qt::Key_F3, "Modify"}, {Qt::Key_F4, "Delete"},
                          {Qt::Key_F5, "Save"}, {Qt::Key_Escape, "Exit"}},
                         [this](const QString& key) { onToolbar(key); });
  // Any other key but Alt marks the voucher changed, even one that edits nothing.
  keys_->onOtherKey = [this](int key) {
    if (key != Qt::Key_Alt) Dirty = true;
  };
  // Enter in the bill number finds the bill; in the grid it picks the row for editing.
  txtInvoice_->setProperty("KeepsEnter", true);
  keys_->onKeptEnter = [this](QWidget* control) {
    // SelectedGridRow may give a row outside the list; pickRow ignores any row without a scratch
    // row.
    if (control == grid_) pickRow(SelectedGridRow(grid_));
    if (control != txtInvoice_) return;
    // Enter on an empty number moves on (to the remarks and the save); a refused number is
    // cleared for typing again.
    if (txtInvoice_->text().trimmed().isEmpty()) return NextCtl(txtInvoice_, this);
    // Focus moves on whenever the number is still there, also when no bill was found; only a
    // number already listed, which findBill clears, keeps it.
    findBill();
    if (!txtInvoice_->text().trimmed().isEmpty()) txtReceived_->setFocus();
  };
  keys_->watchChildren();
  ChainTabOrder({dbcBank_, dtpDate_, txtInvoice_, txtReceived_, txtRemarks_, cmdInsert_, cmdDelete_, grid_});
  OnScreenReactivated(this, [this] {
    SetKeyHints(this, kKeyHints);
    // The banks are refilled each time the screen is active again, and fillBanks keeps the bank
    // chosen.
    fillBanks();
  });
  DropDownOnEntry(dbcBank_);
  // Received and remarks select their text on entry, so typing replaces it.
  for (QLineEdit* box : {txtReceived_, txtRemarks_}) new SelectOnEntry(box);  // owned by the box
}

QWidget* frmReceivedNew::buildBillEntry() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  txtInvoice_ = Box(box, QStringLiteral("txtInvoice"), 50);
  cmdFind_ = Button(QStringLiteral("..."), box, QStringLiteral("cmdFind"));
  cmdFind_->setFocusPolicy(Qt::NoFocus);
  txtName_ = Box(box, QStringLiteral("txtName"));
  txtName_->setReadOnly(true);
  txtName_->setFocusPolicy(Qt::NoFocus);
  // A long address wraps in the room the boxes leave: the bill's number and figures stay
  // readable whatever the party's address.
  lblAddress_ = Caption({}, box, QStringLiteral("lblAddress"));
  lblAddress_->setFrameShape(QFrame::StyledPanel);
  lblAddress_->setMinimumHeight(36);
  lblAddress_->setWordWrap(true);
  RoomForColumn(txtInvoice_, QStringLiteral("masvoucher"), QStringLiteral("BillNo"));
  txtBalance_ = figureBox(box, QStringLiteral("txtBalance"), true);
  txtReceived_ = figureBox(box, QStringLiteral("txtReceived"), false);
  RoomForFigures({txtBalance_, txtReceived_});
  txtRemarks_ = Box(box, QStringLiteral("txtRemarks"), 40);
  cmdInsert_ = Button(QStringLiteral("Insert Into List"), box, QStringLiteral("cmdInsert"));
  cmdDelete_ = Button(QStringLiteral("Delete From List"), box, QStringLiteral("cmdDelete"));
  g->addWidget(Caption(QStringLiteral("Invoice #"), box), 0, 0);
  g->addWidget(txtInvoice_, 0, 1);
  g->addWidget(cmdFind_, 0, 2);
  g->addWidget(Caption(QStringLiteral("Name"), box), 0, 3);
  g->addWidget(txtName_, 0, 4);
  g->addWidget(Caption(QStringLiteral("Address"), box), 1, 3);
  g->addWidget(lblAddress_, 1, 4, 2, 1);
  g->addWidget(Caption(QStringLiteral("Balance Amount"), box), 1, 0);
  g->addWidget(txtBalance_, 1, 1);
  g->addWidget(Caption(QStringLiteral("Received Amount"), box), 2, 0);
  g->addWidget(txtReceived_, 2, 1);
  g->addWidget(Caption(QStringLiteral("Remarks"), box), 3, 0);
  g->addWidget(txtRemarks_, 3, 1, 1, 4);
  g->addWidget(cmdInsert_, 0, 5);
  g->addWidget(cmdDelete_, 1, 5);
  connect(cmdFind_, &QPushButton::clicked, this, [this] { findBill(); });
  connect(txtReceived_, &QLineEdit::textEdited, this, [this] { receivedTyped(); });
  connect(cmdInsert_, &QPushButton::clicked, this, [this] { addBill(); });
  connect(cmdDelete_, &QPushButton::clicked, this, [this] { removeBill(); });
  return box;
}

void frmReceivedNew::fillBanks() {
  // The bound id is kept across the refill and set again; an empty one leaves no bank chosen.
  const QString chosen = dbcBank_->BoundText();
  FillCombo(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *dbcBank_,
            QStringLiteral("where grpid = 'BA021'"), QStringLiteral("order by acname"));
  if (!chosen.isEmpty()) dbcBank_->setBoundText(chosen);
}

// --- The bill being entered --------------------------------------------------------------

void frmReceivedNew::resetBill() {
  bill_ = InvoiceRow{};
  txtBalance_->setText(QStringLiteral("0"));
  txtReceived_->setText(QStringLiteral("0"));
  ShowWhole(txtName_, {});
  lblAddress_->clear();
}

void frmReceivedNew::findBill() {
  const QString number = txtInvoice_->text().trimmed();
  if (number.isEmpty()) return;
  // A bill already among this voucher's scratch rows is refused and its number cleared.
  if (InvoiceRowsHaveBill(TrnNo, number)) {
    MsgBox(QStringLiteral("Invoive# ") + number + QStringLiteral("  Already Selected"), MsgButtons::Ok,
           MsgIcon::Information);
    txtInvoice_->clear();
    txtInvoice_->setFocus();
    return;
  }
  // Reset comes before the lookup, so an unknown number leaves the boxes at zero and empty.
  resetBill();
  const InvoiceBill found = FindInvoiceBill(number, MoneySideOf(Vtyp));
  if (!found.found) return;
  // A bill with nothing due is still loaded, with its balance floored at 0; for -12.50 both boxes
  // show 0.00, and addBill then refuses it because the amount is not above 0.
  if (Paise(found.balance) <= 0)
    MsgBox(QStringLiteral("Already Received..."), MsgButtons::Ok, MsgIcon::Information);
  bill_.billNo = number;
  bill_.billDate = found.date;
  bill_.partyName = found.partyName;
  bill_.balance = std::max(found.balance, 0.0);
  bill_.billVno = found.vno;
  bill_.party = found.party;
  txtBalance_->setText(Fmt2(bill_.balance));
  ShowWhole(txtName_, found.partyName);
  lblAddress_->setText(found.address);
  // The received amount starts at the whole balance.
  txtReceived_->setText(Fmt2(bill_.balance));
  txtRemarks_->setText(InvoiceRemarks(number));
}

void frmReceivedNew::receivedTyped() {
  // An amount equal to the balance passes; anything above it is reset to 0 after the message.
  if (Paise(Val(txtReceived_->text())) <= Paise(Val(txtBalance_->text()))) return;
  MsgBox(QStringLiteral("Received Amount cannot be Greater Then Outstanding Amount"), MsgButtons::Ok,
         MsgIcon::Information);
  txtReceived_->setText(QStringLiteral("0"));
}

void frmReceivedNew::addBill() {
  // A negative amount is no more an amount received than 0.
  const double received = Val(txtReceived_->text());
  // A true result from ChkRange refuses the amount and returns the focus to it.
  if (ChkRange(QStringLiteral("Received Amount"), received)) {
    txtReceived_->setFocus();
    return;
  }
  // A bill number of 0 means no bill was found or picked.
  if (Paise(received) <= 0 || bill_.billVno == 0) {
    MsgBox(QStringLiteral("Please Enter Received Amount"), MsgButtons::Ok, MsgIcon::Information);
    txtReceived_->setFocus();
    return;
  }
  InvoiceRow row = bill_;
  row.received = received;
  row.remarks = txtRemarks_->text().trimmed();
  WriteInvoiceRow(TrnNo, row);
  Dirty = true;
  // The entry boxes empty after each bill, ready for the next number.
  txtInvoice_->clear();
  txtRemarks_->clear();
  resetBill();
  showRows();
  txtInvoice_->setFocus();
}

void frmReceivedNew::pickRow(int r) {
  // A negative row, which means nothing is selected, or one past the list does nothing.
  if (r < 0 || r >= static_cast<int>(rowids_.size())) return;
  // The row is found by its scratch rowid among all of this voucher's rows; the address box is
  // cleared for a picked row.
  for (const InvoiceRow& row : ReadInvoiceRows(TrnNo)) {
    if (row.rowid != rowids_[r]) continue;
    bill_ = row;
    txtInvoice_->setText(row.billNo);
    txtBalance_->setText(Fmt2(row.balance));
    txtReceived_->setText(Fmt2(row.received));
    txtRemarks_->setText(row.remarks);
    ShowWhole(txtName_, row.partyName);
    lblAddress_->clear();
    txtReceived_->setFocus();
    return;
  }
}

void frmReceivedNew::removeBill() {
  const int r = SelectedGridRow(grid_);
  if (r < 0 || r >= static_cast<int>(rowids_.size())) return;
  DeleteInvoiceRow(TrnNo, rowids_[r]);
  Dirty = true;
  showRows();
  txtInvoice_->setFocus();
}

void frmReceivedNew::showRows() {
  std::vector<QStringList> cells;
  // rowids_ is rebuilt in the order the grid is filled, so grid row r belongs to rowids_[r].
  rowids_.clear();
  for (const InvoiceRow& row : ReadInvoiceRows(TrnNo)) {
    rowids_.push_back(row.rowid);
    cells.push_back({row.billNo, ShowDate(row.billDate), row.partyName, Fmt2(row.balance),
                     QString::number(row.billVno), Fmt2(row.received), row.remarks});
  }
  FillBufferGrid(grid_, cells);
  // Columns 3 and 5 are Balance Amount and Received.
  AlignFigures(grid_, {3, 5});
  const InvoiceRowTotals totals = TotalInvoiceRows(TrnNo);
  lblTotBalance_->setText(Fmt2(totals.balance));
  lblTotReceived_->setText(Fmt2(totals.received));
}

// --- A new voucher, a saved one, its deletion -----------------------------------------------

void frmReceivedNew::newVoucher() {
  ClearCtls(this);
  // View and delete disable Save and Print.
  const bool readOnly = EntryMode == u"V" || EntryMode == u"D";
  ToolbarButton(toolbar_, QStringLiteral("Save"))->setEnabled(!readOnly);
  ToolbarButton(toolbar_, QStringLiteral("Print"))->setEnabled(!readOnly);
  // Each new voucher takes a new scratch number and clears its rows.
  TrnNo = gNextTrn++;
  ClearInvoiceRows(TrnNo);
  dtpDate_->setDate(Today());
  fillBanks();
  // The list of banks is refilled but no bank is chosen for a new voucher.
  dbcBank_->setBoundText({});
  resetBill();
  showRows();
}

void frmReceivedNew::loadVoucher() {
  // A voucher whose cheque was returned stays as the return left it: the screen starts a new one.
  if (StartNewWhenLocked(*this, EntryMode, OpenVno, [this] { newVoucher(); })) return;
  // The stored voucher's bills are copied into the scratch rows of TrnNo; an unfound voucher
  // leaves the screen as newVoucher left it.
  const InvoiceReceiptHeader h = CopyInvoiceReceiptToRows(OpenVno, TrnNo);
  if (!h.found) return;
  dtpDate_->setDate(h.date);
  dbcBank_->setBoundText(h.cashOrBank);
  txtRemarks_->setText(h.remarks);
  showRows();
}

void frmReceivedNew::deleteVoucher() {
  // Dirty is cleared before the confirmation and again after, so the close below does not ask; the
  // screen closes whatever the answer.
  Dirty = false;
  ConfirmDeleteMoneyVoucher(OpenVno);
  EntryMode = gMode = QStringLiteral("I");
  OpenVno = 0;
  Dirty = false;
  CloseScreen(this);
}

void frmReceivedNew::save() {
  // View and delete never save, even through the keys.
  if (EntryMode == u"V" || EntryMode == u"D") return;
  if (ReadInvoiceRows(TrnNo).empty()) {
    MsgBox(QStringLiteral("No Records to Save"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  if (dbcBank_->BoundText().isEmpty()) {
    MsgBox(QStringLiteral("Please select Bank"), MsgButtons::Ok, MsgIcon::Information);
    dbcBank_->setFocus();
    return;
  }
  // The bank line carries the bills' total.
  if (ChkRange(QStringLiteral("Total"), TotalInvoiceRows(TrnNo).received)) return;
  InvoiceReceiptSave s;
  s.voucherType = Vtyp;
  s.trnno = TrnNo;
  // Only modify passes the open voucher; 0 saves a new one.
  s.openVno = EntryMode == u"M" ? OpenVno : 0;
  s.date = dtpDate_->date();
  s.cashOrBank = dbcBank_->BoundText();
  s.remarks = txtRemarks_->text();
  const long long vno = SaveInvoiceReceipt(s);
  if (vno == 0) return;  // rolled back or refused: the bills stay for another try
  // The saved number is kept, and the screen starts a new voucher in insert mode.
  SavedVno = vno;
  EntryMode = gMode = QStringLiteral("I");
  OpenVno = 0;
  newVoucher();
  Dirty = false;
  txtInvoice_->setFocus();
}

void frmReceivedNew::onToolbar(const QString& key) {
  if (key == u"Insert") {
    EntryMode = gMode = QStringLiteral("I");
    OpenVno = 0;
    newVoucher();
    Dirty = false;
    txtInvoice_->setFocus();
  } else if (key == u"Modify" || key == u"Delete") {
    // Modify and delete go through the voucher list of this kind.
    voucherkit::ReopenFromList(*this, key, Dirty, Vtyp);
  } else if (key == u"Save" || key == u"Print") {
    // The screen prints nothing: Print saves.
    save();
  } else if (key == u"Exit") {
    CloseScreen(this);
  }
}

void frmReceivedNew::closeEvent(QCloseEvent* event) { voucherkit::AcceptClose(event, Dirty, EntryMode); }

void registerInvoiceReceiptScreens() {
  // The factory opens a receipt when the members carry no "Vtyp".
  Screens().add(QStringLiteral("frmReceivedNew"), [](const QVariantMap& members) -> QWidget* {
    return new frmReceivedNew(members.value(QStringLiteral("Vtyp"), QStringLiteral("RECEIPTM")).toString());
  });
  // The cheque return screen is registered together with this one.
  registerChequeReturnScreen();
}
