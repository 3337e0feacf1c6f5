// The statement of account; see frmledger.h.
#include "books/frmledger.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "books/core/ledgerprint.h"
#include "books/core/partyupdate.h"
#include "books/frmcombprty.h"
#include "data/globals.h"
#include "platform/messages.h"
#include "ui/frmallreports.h"
#include "ui/lookupdialogs.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"

// Builds the toolbar, keys and widgets first, then takes the opener's members, prepares the kind
// and shows any named account; prepareKind needs RepType from takeMembers, and showMemberAccount
// must come after the list loads so its pick replaces the list's first account.
frmledger::frmledger(const QVariantMap& members, QWidget* parent)
    : ReportScreen(QStringLiteral("frmledger"), QStringLiteral("Statement of Account"), parent) {
  placeAtTopLeft(11935, 7020);
  ShowBack(true);
  // The ten-day default holds unless takeMembers finds a valid period among the members.
  SetReportPeriod(ReportPeriod::TenDays);
  setTools({{QStringLiteral("All")},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("SUMMARY")},
            {QStringLiteral("Previous")},
            {QStringLiteral("Next")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("Mail")},
            {QStringLiteral("HELP")},
            {QStringLiteral("Exit")}});
  // Checkable so that summaryPressed can read whether "Sum" is down.
  tool(QStringLiteral("SUMMARY"))->setCheckable(true);
  // PageUp moves forward to the next account and PageDown back to the previous one.
  bindKey(Qt::Key_PageUp, QStringLiteral("Next"));
  bindKey(Qt::Key_PageDown, QStringLiteral("Previous"));
  bindKey(Qt::Key_F3, QStringLiteral("All"));
  bindKey(Qt::Key_F4, QStringLiteral("DATE"), {}, KeyRule::Always);
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"), {}, KeyRule::Always);
  bindKey(Qt::Key_F9, QStringLiteral("SUMMARY"));
  setKeyList(QStringLiteral("F1 - Help   F3 - All   F4 - Date   F5 - Branch   F6 - Print  F9 - Sum   "
                            "PageDown - Previous   PageUp - Next"));

  lblAccount_ = new QLabel(this);
  lblAccount_->setObjectName(QStringLiteral("lblAccount"));
  QFont bold = lblAccount_->font();
  bold.setBold(true);
  lblAccount_->setFont(bold);
  lblAcc_ = new QLabel(this);
  lblAcc_->setObjectName(QStringLiteral("lblAcc"));
  // Never shown; it only carries the name the account picker writes, which HLP reads back.
  lblAcc_->hide();
  cmdCust_ = new QPushButton(QStringLiteral("&Account..."), this);
  cmdCust_->setObjectName(QStringLiteral("CmdCust"));
  check1_ = new QCheckBox(QStringLiteral("Combine Ledger"), this);
  check1_->setObjectName(QStringLiteral("Check1"));
  chkDetails_ = new QCheckBox(QStringLiteral("Detailed Printout"), this);
  chkDetails_->setObjectName(QStringLiteral("ChkDetails"));
  chkUpdate_ = new QCheckBox(QStringLiteral("Update Party"), this);
  chkUpdate_->setObjectName(QStringLiteral("ChkUpdate"));
  // prepareKind shows it only for the customers' or suppliers' ledger when Traits().marrot is set.
  chkUpdate_->hide();
  chkMonthly_ = new QCheckBox(QStringLiteral("Monthly Summary"), this);
  chkMonthly_->setObjectName(QStringLiteral("chkMonthly"));
  // Driven only by summaryPressed; its toggled signal redraws the view in the new layout.
  chkMonthly_->hide();
  auto* top = new QHBoxLayout;
  top->addWidget(lblAccount_, 1);
  top->addWidget(cmdCust_);
  top->addWidget(check1_);
  top->addWidget(chkDetails_);
  top->addWidget(chkUpdate_);
  body()->addLayout(top);

  grid()->setObjectName(QStringLiteral("Flexdbook"));
  body()->addWidget(grid(), 1);
  label3_ = new QLabel(this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setFont(bold);
  label3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  body()->addWidget(label3_);
  productView_ = new ReportView(this);
  productView_->setObjectName(QStringLiteral("ProductView"));
  productView_->setGridVisible(false);
  body()->addWidget(productView_);

  // The picker answers through HLP, which shows the picked account.
  connect(cmdCust_, &QPushButton::clicked, this, [this] { ShowAccountLookup(*this, kind_.pickerType); });
  connect(check1_, &QCheckBox::clicked, this, [this] { SetCrie(); });
  // Only ticking runs the update; LedgerUpdateParty unticks the box again under a signal blocker.
  connect(chkUpdate_, &QCheckBox::toggled, this, [this](bool ticked) {
    if (ticked) LedgerUpdateParty();
  });
  connect(chkMonthly_, &QCheckBox::toggled, this, [this] { showCurrentView(); });
  // A single or double click on a statement line lists that voucher's items below the grid.
  connect(grid(), &ReportView::Click, this, &frmledger::ShowVoucherItems);
  connect(grid(), &ReportView::DblClick, this, &frmledger::ShowVoucherItems);
  ChainTabOrder({cmdCust_, check1_, chkDetails_, chkUpdate_, grid()});
  InstallEnterAsTab(this);

  takeMembers(members);
  prepareKind();
  showMemberAccount(members);
}

// Only keys present in the map overwrite a member, so on a reopen the absent ones keep their
// earlier values.
bool frmledger::takeMembers(const QVariantMap& members) {
  auto take = [&](const char* name, QString& member) {
    const auto it = members.constFind(QString::fromLatin1(name));
    if (it != members.cend()) member = it->toString();
  };
  take("RepType", RepType);
  take("gfrmprvs", gfrmprvs);
  take("gGroup", gGroup);
  take("gAccid", gAccid);
  take("pGrpcode", pGrpcode);
  take("gCurrency", gCurrency);
  // A drill-down that names an account without a kind opens the ledger the account belongs to.
  if (!members.contains(QStringLiteral("RepType")) && members.contains(QStringLiteral("gAccid"))) {
    const QString own = RepTypeOfAccount(gAccid);
    if (!own.isEmpty()) RepType = own;
  }
  // The opener's period (the trial balance's, for its drill-down).
  const QDate from = members.value(QStringLiteral("gStartdate")).toDate();
  const QDate to = members.value(QStringLiteral("gEnddate")).toDate();
  // A missing key gives an invalid date, so the period changes only when both dates are given,
  // valid and in order; a start after the end leaves the period as it was.
  if (!from.isValid() || !to.isValid() || from > to) return false;
  gFromDate = from;
  gToDate = to;
  return true;
}

// Only an account named in this call, non-empty and with a ledger name, replaces the account the
// list put on show.
void frmledger::showMemberAccount(const QVariantMap& members) {
  if (members.contains(QStringLiteral("gAccid")) && !gAccid.isEmpty() && !LedgerAccountName(gAccid).isEmpty())
    ShowAccount(gAccid);
}

// A changed kind reloads the whole list and caption; with the same kind and a new period only the
// caption is redone here, and the statement is redrawn only if an account is named.
void frmledger::reopen(const QVariantMap& members) {
  const QString before = RepType;
  const bool newPeriod = takeMembers(members);
  if (RepType != before) prepareKind();
  else if (newPeriod && kind_.known) setWindowTitle(PeriodCaption(kind_.heading));
  showMemberAccount(members);
}

// gRepKind is what the print-all run reads; it is left alone for an unknown kind.
void frmledger::SetDATA() {
  if (kind_.known) gRepKind = kind_.repKind;
}

void frmledger::prepareKind() {
  kind_ = LedgerKindFor(RepType);
  setWindowTitle(kind_.known ? PeriodCaption(kind_.heading) : QStringLiteral("Statement of Account"));
  SetDATA();
  chkUpdate_->setVisible(Traits().marrot && (RepType == u"CL" || RepType == u"SP"));
  hasAccounts_ = LedgerKindHasAccounts(kind_);
  // The standard toolbar (Branch off without branches, Mail until an address is typed); all of
  // it off for a kind without accounts.
  for (QAction* button : toolbar()->actions()) button->setEnabled(true);
  SetToolbar(toolbar());
  // With accid_ cleared, Acc_Status, MonthlySummary and SetLDGRprint all return at once.
  if (!hasAccounts_) {
    for (QAction* button : toolbar()->actions()) button->setEnabled(false);
    accounts_.clear();
    accid_.clear();
    name_.clear();
    lblAccount_->clear();
    label3_->clear();
    grid()->setGridVisible(false);
    productView_->setGridVisible(false);
    return;
  }
  loadList();
}

// Clears any pick and the picker label; with an empty list it returns, leaving the account on show
// and the Previous and Next buttons as they were.
void frmledger::loadList() {
  picked_ = false;
  setLookupLabel(QStringLiteral("lblAcc"), {}, {});
  accounts_ = LedgerAccountList(kind_);
  if (accounts_.empty()) return;
  // The walk starts at the first account, so Previous is off and Next is on.
  index_ = 0;
  tool(QStringLiteral("Previous"))->setEnabled(false);
  tool(QStringLiteral("Next"))->setEnabled(true);
  showAccount(accounts_.front().accid, accounts_.front().name);
}

void frmledger::showAccount(const QString& accid, const QString& name) {
  accid_ = accid;
  name_ = name;
  lblAccount_->setText(name);
  // The Tag holds the list index as text while walking and is empty for a picked account.
  lblAccount_->setProperty("Tag", picked_ ? QString() : QString::number(index_));
  showCurrentView();
}

void frmledger::showCurrentView() {
  // The item view belongs to a line of the old view, so it is hidden before any redraw.
  productView_->setGridVisible(false);
  if (chkMonthly_->isChecked()) MonthlySummary();
  else Acc_Status();
}

// The closing balance uses the same branch filter and balance source as the lines. The voucher
// number column is hidden but kept, because ShowVoucherItems reads it. The column alignments are
// set only when rows were shown.
bool frmledger::Acc_Status() {
  if (accid_.isEmpty()) return false;
  const BoundSql branch = BranchFilter();
  const BalanceSource source = AccountBalanceSource(branch);
  label3_->setText(ClosingBalanceLabel(BalanceUpto(accid_, gToDate, branch, source)));
  GridSetup setup;
  setup.visibleRows = 15;
  setup.hidden = {kStmtLineVno};
  setup.totals = {kStmtDebit, kStmtCredit};
  setup.widths = {{kStmtParticulars, 3700}, {kStmtLf, 1600}, {kStmtDebit, 1500}, {kStmtCredit, 1500},
                  {kStmtBalance, 1500}};
  setup.leftAligned = {kStmtParticulars};
  setup.pictures = StatementPictures();
  if (!ShowReportRows(*grid(), ReadStatement(accid_, gFromDate, gToDate, branch, source), setup)) return false;
  grid()->setColAlignment(kStmtDate, Qt::AlignCenter);
  grid()->setColAlignment(kStmtBalance, Qt::AlignRight | Qt::AlignVCenter);
  return true;
}

// Unlike Acc_Status it passes no balance source to BalanceUpto; the hidden month number column
// stays in the grid with the month names.
bool frmledger::MonthlySummary() {
  if (accid_.isEmpty()) return false;
  const BoundSql branch = BranchFilter();
  label3_->setText(ClosingBalanceLabel(BalanceUpto(accid_, gToDate, branch)));
  GridSetup setup;
  setup.visibleRows = 15;
  setup.hidden = {kSumMonthNumber};
  setup.totals = {kSumFirst, kSumSecond};
  setup.widths = {{kSumMonth, 3650}, {kSumFirst, 3600}, {kSumSecond, 3600}};
  setup.leftAligned = {kSumMonth};
  setup.pictures = SummaryPictures();
  return ShowReportQuery(*grid(), MonthlySummaryQuery(kind_.kind, accid_, gFromDate, gToDate, branch), setup);
}

// For a list of three (last 2) at index 1, move(1) gives to 2, enables Previous, disables Next and
// shows the third account; at index 0, move(-1) gives -1, which re-enables Next and returns
// without moving.
void frmledger::move(int step) {
  const int last = static_cast<int>(accounts_.size()) - 1;
  const int to = index_ + step;
  // Moving away from one end opens the button for that end again.
  tool(step > 0 ? QStringLiteral("Previous") : QStringLiteral("Next"))->setEnabled(true);
  if (to == 0) tool(QStringLiteral("Previous"))->setEnabled(false);
  if (to == last) tool(QStringLiteral("Next"))->setEnabled(false);
  if (to < 0 || to > last) return;
  index_ = to;
  showAccount(accounts_[to].accid, accounts_[to].name);
}

// Called when the picker answers: the account id comes from the lblAcc tag and the name from
// lblAcc_. Previous and Next go off because a picked account lies outside the list walk.
void frmledger::HLP() {
  if (!hasAccounts_) return;
  const QString accid = lookupTag(QStringLiteral("lblAcc"));
  if (accid.isEmpty()) return;
  picked_ = true;
  tool(QStringLiteral("Previous"))->setEnabled(false);
  tool(QStringLiteral("Next"))->setEnabled(false);
  showAccount(accid, lblAcc_->text());
  NextCtl(cmdCust_, this);
}

// Writes the picker label as the picker would, so that the account goes through the same HLP path;
// nothing is shown for a kind without accounts.
void frmledger::ShowAccount(const QString& accid) {
  const QString name = LedgerAccountName(accid);
  setLookupLabel(QStringLiteral("lblAcc"), accid, name);
  HLP();
}

// Print is off while "Sum" is down, and Mail also needs both '@' and '.' in the address. Setting
// chkMonthly_ redraws through its toggled signal only when its state changes.
void frmledger::summaryPressed() {
  const bool down = tool(QStringLiteral("SUMMARY"))->isChecked();
  tool(QStringLiteral("PRINT"))->setEnabled(!down);
  const QString mail = mailBox()->text();
  tool(QStringLiteral("Mail"))->setEnabled(!down && mail.contains(QLatin1Char('@')) && mail.contains(QLatin1Char('.')));
  chkMonthly_->setChecked(down);
}

void frmledger::ShowVoucherItems() {
  productView_->setGridVisible(false);
  // grid()->Row() is taken as valid from 1 to dataRowCount; anything outside shows no items.
  if (chkMonthly_->isChecked() || !grid()->gridShown()) return;  // month rows name no voucher
  const int row = grid()->Row();
  if (row < 1 || row > grid()->dataRowCount()) return;
  // An empty or non-numeric voucher cell converts to 0, and such a row shows nothing.
  const long long vno = grid()->TextMatrix(row, kStmtLineVno).toLongLong();
  if (vno == 0) return;
  GridSetup setup;
  setup.visibleRows = 5;
  setup.pictures = VoucherItemPictures();
  setup.leftAligned = {kItemProduct};
  ShowReportQuery(*productView_, VoucherItemsQuery(vno), setup);
}

// The update runs only for a named account, after a Yes, and counts as done only when UpdateParty
// succeeds; the view then moves on to the next listed account if there is one, and otherwise
// redraws.
void frmledger::LedgerUpdateParty() {
  const QString name = accid_.isEmpty() ? QString() : LedgerAccountName(accid_);
  if (!name.isEmpty() &&
      MsgBox(QStringLiteral("Party updation will permanently delete records of ") + name +
                 QStringLiteral("\nWant to continue...."),
             MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes &&
      UpdateParty(accid_, gToDate, BranchFilter())) {
    MsgBox(QStringLiteral("Deleted"), MsgButtons::Ok, MsgIcon::Information);
    if (!picked_ && tool(QStringLiteral("Next"))->isEnabled() && index_ + 1 < static_cast<int>(accounts_.size()))
      move(1);
    else
      showCurrentView();
  }
  // The box is unticked whatever the outcome, with its signals blocked so the untick emits
  // nothing.
  const QSignalBlocker quiet(chkUpdate_);
  chkUpdate_->setChecked(false);
}

void frmledger::SetLDGRprint() {
  if (accid_.isEmpty()) return;
  // The account, detail flag and branch are copied now, so the fill works on the values from the
  // moment Print was pressed.
  const QString accid = accid_;
  const bool details = chkDetails_->isChecked();
  const BoundSql branch = BranchFilter();
  ReportPrintJob job;
  job.templateFile = QStringLiteral("ledger.rpt");
  job.fillRows = [=] { FillStatementRows(accid, gFromDate, gToDate, branch, details); };
  job.caption = StatementCaption(name_);
  job.period = StatementPeriod(gFromDate, gToDate);
  job.formulas = StatementFormulas(ReadStatementHead(accid, gFromDate, gToDate, branch));
  job.selectionTail = QStringLiteral("' and {TempRc.Amount}=1");
  job.subreportSelections = {ItemLinesSelection()};
  PrintReport(job);
}

void frmledger::AllLedgerReport(const PartyChoice& choice) {
  if (!kind_.known) return;
  // The kind is copied into the fill, as SetLDGRprint copies its account.
  const LedgerKindRules kind = kind_;
  const bool details = chkDetails_->isChecked();
  const BoundSql branch = BranchFilter();
  ReportPrintJob job;
  job.templateFile = QStringLiteral("AllLedger.rpt");
  job.fillRows = [=] { FillAllStatements(kind, gFromDate, gToDate, branch, details); };
  job.period = StatementPeriod(gFromDate, gToDate);
  job.selectionTail = AllLedgerSelectionTail(choice);
  job.subreportSelections = {ItemLinesSelection()};
  PrintReport(job);
}

void frmledger::PrintParties(const PartyChoice& choice) {
  // A selective choice prints only the statement on show; any other range prints the kind's
  // statements, narrowed by the choice's selection tail.
  if (choice.range == PartyRange::Selective) SetLDGRprint();
  else AllLedgerReport(choice);
}

void frmledger::SetCrie() { frmcombPrty::showModal(this); }

// A picked account prints at once; otherwise gRepKind is set and the print-all dialog answers
// through PrintParties.
void frmledger::print() {
  if (picked_) {
    SetLDGRprint();
    return;
  }
  SetDATA();
  frmAllReports::showModal(*this, this);
}

void frmledger::toolPressed(const QString& key, const QString&) {
  if (key == u"All") {
    // All reloads the kind's list, which drops any pick and turns Previous and Next back on.
    prepareKind();
  } else if (key == u"DATE") {
    // Nothing is redrawn when the period was left unchanged; a change retitles the screen with the
    // general caption, whatever the kind.
    if (choosePeriod() != PeriodChoice::Changed) return;
    setWindowTitle(PeriodCaption(QStringLiteral("Statement of Account ")));
    grid()->setGridVisible(false);
    showCurrentView();
  } else if (key == u"BRANCH") {
    chooseBranch();
    showCurrentView();
  } else if (key == u"SUMMARY") {
    summaryPressed();
  } else if (key == u"Previous") {
    move(-1);
  } else if (key == u"Next") {
    move(1);
  } else if (key == u"PRINT" || key == u"Mail") {
    // Mail prints through the same path as Print.
    print();
  } else if (key == u"Exit") {
    CloseScreen(this);
  }
}

// The registry gets only gAccid, so takeMembers derives the kind from the account; the cast gives
// nullptr if the registered screen is not a frmledger.
frmledger* ShowStatementOf(const QString& accid) {
  const QString repType = RepTypeOfAccount(accid);
  if (repType.isEmpty()) return nullptr;
  return qobject_cast<frmledger*>(Screens().show(QStringLiteral("frmledger"), {{QStringLiteral("gAccid"), accid}}));
}
