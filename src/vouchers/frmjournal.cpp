// The journal and contra entry screen; see frmjournal.h.
#include "vouchers/frmjournal.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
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
#include "voucherkit/voucherkeys.h"
#include "voucherkit/voucherwidgets.h"
#include "vouchers/core/journalvoucher.h"
#include "vouchers/core/moneyposting.h"
#include "vouchers/core/moneyvoucher.h"
#include "vouchers/moneylists.h"
#include "vouchers/moneyprint.h"

using namespace voucherwidgets;

namespace {

const QString kKeyHints =
    QStringLiteral("F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   F6 - Print   Esc - Exit");
const QString kDebit = QStringLiteral("Debit");
const QString kCredit = QStringLiteral("Credit");
// This matches the fourth header given to MakeBufferGrid() below, and that column takes the width
// left over.
constexpr int kNarrationColumn = 3;  // of the lines grid

// Only "CONTRA", in any letter case, gives a contra entry. Any other text, including an empty one,
// gives "JOUR".
QString typOf(const QString& typ) {
  return typ.compare(QLatin1String("CONTRA"), Qt::CaseInsensitive) == 0 ? QStringLiteral("CONTRA")
                                                                       : QStringLiteral("JOUR");
}

}  // namespace

// applyKind() runs after buildScreen(), because it shows and hides widgets built there.
frmJournal::frmJournal(const QString& typ, QWidget* parent) : QWidget(parent), TYP(typOf(typ)) {
  setObjectName(QStringLiteral("frmJournal"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildScreen();
  ShowBack(true);
  applyKind();
  start();
}

frmJournal::~frmJournal() = default;

// In a contra entry, the bank list replaces the account button and label. addLine() and editLine()
// read the account from the matching control.
void frmJournal::applyKind() {
  setWindowTitle(contra() ? QStringLiteral("CONTRA ENTRY") : QStringLiteral("Journal Entry "));
  cmdAcc_->setVisible(!contra());
  lblAcc_->setVisible(!contra());
  dbcBank_->setVisible(contra());
  SetKeyHints(this, kKeyHints);
}

// TakeOpening() sets EntryMode and OpenVno. The empty voucher is set up first, and ShowOpened()
// may then load or delete the opened one through the callbacks.
void frmJournal::start() {
  voucherkit::TakeOpening(EntryMode, OpenVno);
  NewVoucher();
  voucherkit::ShowOpened(this, EntryMode, Dirty, [this] { loadVoucher(); }, [this] { deleteVoucher(); });
}

// MayReopen() decides from whether the kind is the same, Dirty and the entry mode. When it
// refuses, the screen stays as it is.
void frmJournal::reopen(const QVariantMap& members) {
  const QString typ = typOf(members.value(QStringLiteral("TYP"), TYP).toString());
  if (!voucherkit::MayReopen(typ == TYP, Dirty, EntryMode)) return;
  TYP = typ;
  applyKind();
  start();
}

// --- Building the screen -----------------------------------------------------------------

void frmJournal::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  toolbar_ = voucherkit::MakeVoucherToolbar(this, [this](const QString& key) { onToolbar(key); });
  layout->addWidget(toolbar_);
  auto* top = new QWidget(this);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  dtpDate_ = new DateEdit(top);
  dtpDate_->setObjectName(QStringLiteral("dtpDate"));
  lblBranch_ = Caption(QStringLiteral("Branch"), top, QStringLiteral("lblBranch"));
  dbBranch_ = new DataCombo(top);
  dbBranch_->setObjectName(QStringLiteral("DbBranch"));
  row->addWidget(Caption(QStringLiteral("Date"), top));
  row->addWidget(dtpDate_);
  row->addStretch(1);
  row->addWidget(lblBranch_);
  row->addWidget(dbBranch_);
  lblBranch_->setVisible(gBranchOn);
  dbBranch_->setVisible(gBranchOn);
  layout->addWidget(top);
  layout->addWidget(buildLineEntry());
  // The narration takes the width left: a long one shows what fits, never the account or
  // the amounts.
  grid_ = MakeBufferGrid(this, QStringLiteral("grdLines"),
                         {QStringLiteral("Account"), QStringLiteral("Debit"), QStringLiteral("Credit"),
                          QStringLiteral("Narration"), QStringLiteral("Code")},
                         kNarrationColumn);
  // The grid keeps Enter for itself, and onKeptEnter below turns it into editing the selected
  // line.
  grid_->setProperty("KeepsEnter", true);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { editLine(r); });
  layout->addWidget(grid_, 1);
  layout->addWidget(buildBottom());

  // The key watcher receives Dirty as well as the toolbar, so its keys act on the same change
  // flag.
  keys_ = voucherkit::WatchVoucherKeys(this, toolbar_, [this](const QString& key) { onToolbar(key); }, Dirty);
  // Enter in the lines grid picks the line for editing.
  keys_->onKeptEnter = [this](QWidget* control) {
    if (control == grid_) editLine(SelectedGridRow(grid_));
  };
  // Both cmdAcc_ and dbcBank_ are in the chain, but applyKind() hides one of them according to the
  // kind.
  ChainTabOrder({dtpDate_, dbBranch_, cmdAcc_, dbcBank_, cboSide_, txtAmount_, dbcNarr_, txtNarr_, cmdAdd_, cmdRemove_,
                 grid_});
  OnScreenReactivated(this, [this] { fillCombos(); });
  DropDownOnEntry(cboSide_);
  DropDownOnEntry(dbcNarr_);
  DropDownOnEntry(dbcBank_);
  KeepTypedNarration(*dbcNarr_, *txtNarr_);
  for (QLineEdit* box : {txtAmount_, txtNarr_}) new SelectOnEntry(box);  // owned by the box
}

QWidget* frmJournal::buildLineEntry() {
  auto* box = new QWidget(this);
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  // The order of the side list matters: index 0 is Debit and 1 is Credit. editLine() and
  // afterLineChange() select by these indexes.
  cmdAcc_ = Button(QStringLiteral("Account"), box, QStringLiteral("cmdAcc"));
  lblAcc_ = Caption({}, box, QStringLiteral("lblAcc"));
  lblAcc_->setFrameShape(QFrame::StyledPanel);
  dbcBank_ = new DataCombo(box);
  dbcBank_->setObjectName(QStringLiteral("dbcBank"));
  dbcBank_->setMinimumWidth(220);
  cboSide_ = new QComboBox(box);
  cboSide_->setObjectName(QStringLiteral("cboSide"));
  cboSide_->addItems({kDebit, kCredit});
  txtAmount_ = Box(box, QStringLiteral("txtAmount"));
  txtAmount_->setAlignment(Qt::AlignRight);
  RoomForFigures({txtAmount_});
  dbcNarr_ = new DataCombo(box);
  dbcNarr_->setObjectName(QStringLiteral("dbcNarr"));
  txtNarr_ = Box(box, QStringLiteral("txtNarr"), 255);
  cmdAdd_ = Button(QStringLiteral("&Add"), box, QStringLiteral("cmdAdd"));
  cmdRemove_ = Button(QStringLiteral("&Remove"), box, QStringLiteral("cmdRemove"));
  g->addWidget(cmdAcc_, 0, 0);
  g->addWidget(lblAcc_, 0, 1, 1, 2);
  // The account's name has 220 px at least, and as much more as a long name needs: a width set
  // on the label itself would cut the name to it.
  g->setColumnMinimumWidth(2, 220);
  g->addWidget(dbcBank_, 0, 3);
  g->addWidget(Caption(QStringLiteral("Debit/Cr"), box), 0, 4);
  g->addWidget(cboSide_, 0, 5);
  g->addWidget(Caption(QStringLiteral("Amount"), box), 0, 6);
  g->addWidget(txtAmount_, 0, 7);
  g->addWidget(Caption(QStringLiteral("Narration"), box), 1, 0);
  g->addWidget(dbcNarr_, 1, 1);
  g->addWidget(txtNarr_, 1, 2, 1, 6);
  g->addWidget(cmdAdd_, 0, 8);
  g->addWidget(cmdRemove_, 1, 8);
  // The account lookup leaves out group BA021. When an account is chosen, it calls HLP().
  connect(cmdAcc_, &QPushButton::clicked, this,
          [this] { ShowAccountLookup(*this, QStringLiteral(" grpid <> 'BA021' "), false); });
  // Picking a stock narration copies it into txtNarr_, which is the text addLine() stores.
  connect(dbcNarr_, &QComboBox::activated, this, [this] { txtNarr_->setText(dbcNarr_->currentText()); });
  connect(cmdAdd_, &QPushButton::clicked, this, [this] { addLine(); });
  connect(cmdRemove_, &QPushButton::clicked, this, [this] { removeLine(); });
  return box;
}

QWidget* frmJournal::buildBottom() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  txtDrTotal_ = Box(box, QStringLiteral("txtDrTotal"));
  txtCrTotal_ = Box(box, QStringLiteral("txtCrTotal"));
  // The totals are display-only, and showLines() rewrites them after every change to the lines.
  for (QLineEdit* figure : {txtDrTotal_, txtCrTotal_}) {
    figure->setReadOnly(true);
    figure->setFocusPolicy(Qt::NoFocus);
    figure->setAlignment(Qt::AlignRight);
  }
  RoomForFigures({txtDrTotal_, txtCrTotal_});
  row->addStretch(1);
  row->addWidget(Caption(QStringLiteral("Total"), box));
  row->addWidget(txtDrTotal_);
  row->addWidget(txtCrTotal_);
  return box;
}

void frmJournal::fillCombos() { FillMoneyLists(*dbcBank_, *dbcNarr_, *dbBranch_); }

// --- The line being keyed ----------------------------------------------------------------

void frmJournal::HLP() {
  const QString accid = lookupTag(QStringLiteral("lblAcc"));
  if (accid.isEmpty()) return;
  if (editedRowid_ == 0 && MoneyLineHasAccount(TrnNo, accid)) {
    MsgBox(QStringLiteral("Select Different A/c. "), MsgButtons::Ok, MsgIcon::Information);
    clearAccount();
  }
  NextCtl(cmdAcc_, this);
}

// Both account sources are cleared whatever the kind, so switching kinds leaves no stale account
// behind.
void frmJournal::clearAccount() {
  setLookupLabel(QStringLiteral("lblAcc"), {}, {});
  dbcBank_->setCurrentIndex(-1);
}

// The checks run in order: side, then account, then range, then a positive amount. Each one that
// fails stops the add and, where it can, puts the focus on the field at fault.
void frmJournal::addLine() {
  if (cboSide_->currentIndex() < 0) {
    MsgBox(QStringLiteral("Please Specify Debit or Credit"), MsgButtons::Ok);
    cboSide_->setFocus();
    return;
  }
  JournalEntryLine line;
  if (contra()) {
    line.accid = dbcBank_->BoundText();
    line.accname = dbcBank_->currentText();
  } else {
    line.accid = lookupTag(QStringLiteral("lblAcc"));
    line.accname = lblAcc_->text();
  }
  if (line.accid.isEmpty() || line.accname.trimmed().isEmpty()) {
    MsgBox(QStringLiteral("Please Select Account "), MsgButtons::Ok);
    return;
  }
  // A negative amount is no amount: refused like zero, never posted on the other side unseen.
  const double amount = Val(txtAmount_->text());
  // A true result from ChkRange() refuses the amount.
  if (ChkRange(QStringLiteral("Amount"), amount)) {
    txtAmount_->setFocus();
    return;
  }
  if (Paise(amount) <= 0) {
    MsgBox(QStringLiteral("Please Enter Amount "), MsgButtons::Ok);
    txtAmount_->setFocus();
    return;
  }
  // The side comes from the first letter of the chosen text, so "Debit" puts the amount in debit
  // and "Credit" in credit.
  const bool debit = cboSide_->currentText().startsWith(QLatin1Char('D'));
  line.debit = debit ? amount : 0;
  line.credit = debit ? 0 : amount;
  line.narration = txtNarr_->text();
  // editedRowid_ is 0 for a new line and the picked line's rowid after editLine(). editedSlcode_
  // carries that line's code back with it.
  line.slcode = editedSlcode_;
  WriteJournalLine(TrnNo, editedRowid_, line);
  Dirty = true;
  txtAmount_->clear();
  clearAccount();
  afterLineChange();
  (contra() ? static_cast<QWidget*>(dbcBank_) : cmdAcc_)->setFocus();
}

// Row r is mapped to a stored line through rowids_, which showLines() fills in grid order. An
// out-of-range row, such as -1 when nothing is selected, is ignored.
void frmJournal::editLine(int row) {
  if (row < 0 || row >= static_cast<int>(rowids_.size())) return;
  for (const JournalEntryLine& line : ReadJournalLines(TrnNo)) {
    if (line.rowid != rowids_[row]) continue;
    editedRowid_ = line.rowid;
    editedSlcode_ = line.slcode;
    if (contra())
      dbcBank_->setBoundText(line.accid);
    else
      setLookupLabel(QStringLiteral("lblAcc"), line.accid, line.accname);
    // A line with a non-zero debit in paise is shown as a debit; any other line is shown as a
    // credit.
    const bool debit = Paise(line.debit) != 0;
    txtAmount_->setText(Fmt2(debit ? line.debit : line.credit));
    txtNarr_->setText(line.narration);
    cboSide_->setCurrentIndex(debit ? 0 : 1);
    (contra() ? static_cast<QWidget*>(dbcBank_) : cmdAcc_)->setFocus();
    return;
  }
}

// The selected row is deleted through its rowid, and the grid, totals and proposal are then
// rebuilt.
void frmJournal::removeLine() {
  const int row = SelectedGridRow(grid_);
  if (row < 0 || row >= static_cast<int>(rowids_.size())) return;
  DeleteMoneyLine(rowids_[row]);
  Dirty = true;
  afterLineChange();
}

// showLines() runs first, so rowids_ matches the rebuilt grid. The edit state is then reset, so
// the next add writes a new line.
void frmJournal::afterLineChange() {
  showLines();
  // The next line is proposed to balance the voucher.
  const JournalProposal next = ProposeJournalLine(JournalTotalsOf(ReadJournalLines(TrnNo)));
  txtAmount_->setText(Fmt2(next.amount));
  cboSide_->setCurrentIndex(next.side == JournalSide::Debit ? 0 : 1);
  editedRowid_ = 0;
  editedSlcode_.clear();
}

// The cells follow the header order, with the account key in the last column, "Code". rowids_
// stays parallel to the rows.
void frmJournal::showLines() {
  std::vector<QStringList> cells;
  rowids_.clear();
  const std::vector<JournalEntryLine> lines = ReadJournalLines(TrnNo);
  for (const JournalEntryLine& line : lines) {
    rowids_.push_back(line.rowid);
    cells.push_back({line.accname, Fmt2(line.debit), Fmt2(line.credit), line.narration, line.accid});
  }
  FillBufferGrid(grid_, cells);
  AlignFigures(grid_, {1, 2});
  const JournalTotals totals = JournalTotalsOf(lines);
  txtDrTotal_->setText(Fmt2(totals.debit));
  txtCrTotal_->setText(Fmt2(totals.credit));
}

// --- A new voucher, a saved one, its deletion -----------------------------------------------

void frmJournal::NewVoucher() {
  ClearCtls(this);
  if (TrnNo != 0) ClearMoneyLines(TrnNo);  // the lines left behind
  // Each new voucher takes a fresh working number from the shared counter. For example, gNextTrn 7
  // gives TrnNo 7 and leaves the counter at 8, so screens drawing from gNextTrn never share lines.
  TrnNo = gNextTrn++;
  // The new number is cleared too, so the voucher starts with no lines whatever was stored under
  // it.
  ClearMoneyLines(TrnNo);
  SetToday(this);
  dtpDate_->setDate(Today());
  fillCombos();
  if (gBranchOn) dbBranch_->setBoundText(gBrid);
  clearAccount();
  cboSide_->setCurrentIndex(-1);
  txtAmount_->setText(QStringLiteral("0.00"));
  // In view ("V") and delete ("D") modes, Save and Print are disabled. onToolbar() checks this
  // before saving.
  const bool readOnly = EntryMode == u"V" || EntryMode == u"D";
  ToolbarButton(toolbar_, QStringLiteral("Save"))->setEnabled(!readOnly);
  ToolbarButton(toolbar_, QStringLiteral("Print"))->setEnabled(!readOnly);
  editedRowid_ = 0;
  editedSlcode_.clear();
  showLines();
}

void frmJournal::loadVoucher() {
  // A journal whose cheque was returned stays as the return left it: the screen starts a new one.
  if (StartNewWhenLocked(*this, EntryMode, OpenVno, [this] { NewVoucher(); })) return;
  // If no header is found, the loaded voucher stays empty.
  const JournalVoucherHeader h = ReadJournalVoucherHeader(OpenVno);
  if (!h.found) return;
  dtpDate_->setDate(h.date);
  if (gBranchOn) dbBranch_->setBoundText(h.branch);
  // The saved lines are copied under the working number, so edits do not touch the saved voucher
  // until it is saved.
  CopyJournalToLines(OpenVno, TrnNo);
  showLines();
  const bool balances = JournalBalances(JournalTotalsOf(ReadJournalLines(TrnNo)));
  // Save is enabled only when the loaded lines balance and the voucher was not opened for
  // deletion.
  ToolbarButton(toolbar_, QStringLiteral("Save"))->setEnabled(balances && EntryMode != u"D");
}

// The voucher is deleted only on Yes. Either way the screen returns to a new voucher in insert
// mode and is marked clean.
void frmJournal::deleteVoucher() {
  if (MsgBox(QStringLiteral("Are You Sure to Delete"), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
    DeleteJournalVoucher(OpenVno);
  EntryMode = gMode = QStringLiteral("I");
  OpenVno = 0;
  NewVoucher();
  Dirty = false;
}

// --- Save and print ----------------------------------------------------------------------

bool frmJournal::DataValid() {
  const std::vector<JournalEntryLine> lines = ReadJournalLines(TrnNo);
  for (const JournalEntryLine& line : lines)
    if (ChkRange(QStringLiteral("Amount of ") + line.accname.trimmed(), line.debit + line.credit)) return false;
  const JournalTotals totals = JournalTotalsOf(lines);
  if (ChkRange(QStringLiteral("Debit Total"), totals.debit) || ChkRange(QStringLiteral("Credit Total"), totals.credit))
    return false;
  // An empty message from JournalBalanceMessage() means the totals are accepted; any other text is
  // shown and the save is refused.
  const QString refusal = JournalBalanceMessage(totals);
  if (refusal.isEmpty()) return true;
  MsgBox(refusal, MsgButtons::Ok, MsgIcon::Information);
  return false;
}

void frmJournal::save(bool print) {
  Dirty = true;
  if (!DataValid()) return;
  JournalVoucherSave s;
  s.voucherType = TYP;
  s.trnno = TrnNo;
  // Only in modify mode is the opened number passed. Any other mode saves a new voucher.
  s.openVno = EntryMode == u"M" ? OpenVno : 0;
  s.date = dtpDate_->date();
  s.branch = gBranchOn ? dbBranch_->BoundText() : gBrid;
  const long long vno = SaveJournalVoucher(s);
  Dirty = false;
  // The working lines are kept under TrnNo, so a retry saves the same lines.
  if (vno == 0) return;  // rolled back: the lines stay for another try
  SavedVno = vno;
  EntryMode = gMode = QStringLiteral("I");
  OpenVno = 0;
  NewVoucher();
  ShowSavedNote(contra() ? QStringLiteral("Contra Entry") : QStringLiteral("Journal"), vno);
  // Printing uses the new voucher number, after the screen has already been cleared for the next
  // entry.
  if (print) PrintMoneyVoucher(vno, kJournalVoucherHeading);
  (contra() ? static_cast<QWidget*>(dbcBank_) : cmdAcc_)->setFocus();
}

void frmJournal::onToolbar(const QString& key) {
  if (key == u"Insert") {
    EntryMode = gMode = QStringLiteral("I");
    OpenVno = 0;
    NewVoucher();
    Dirty = false;
  } else if (key == u"Modify" || key == u"Delete") {
    voucherkit::ReopenFromList(*this, key, Dirty, TYP);
  } else if (key == u"Save") {
    // Save and Print honour the enabled state of their buttons. F5 and F6 therefore do nothing in
    // the modes where NewVoucher() or loadVoucher() disabled them.
    if (ToolbarButton(toolbar_, QStringLiteral("Save"))->isEnabled()) save(false);
  } else if (key == u"Print") {
    if (ToolbarButton(toolbar_, QStringLiteral("Print"))->isEnabled()) save(true);
  } else if (key == u"Exit") {
    CloseScreen(this);
  }
}

// AcceptClose() decides from Dirty and the current entry mode whether the close may go ahead.
void frmJournal::closeEvent(QCloseEvent* event) { voucherkit::AcceptClose(event, Dirty, EntryMode); }

void registerJournalScreens() {
  Screens().add(QStringLiteral("frmJournal"), [](const QVariantMap& members) -> QWidget* {
    // A missing "TYP" member opens the journal kind, and typOf() normalises any other value.
    return new frmJournal(members.value(QStringLiteral("TYP"), QStringLiteral("JOUR")).toString());
  });
}
