// The receivable and payable statement; see frmreceivablenew.h.
#include "receivables/frmreceivablenew.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "platform/environment.h"
#include "receivables/core/receivablerows.h"
#include "receivables/receivableprint.h"
#include "ui/frmallreports.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// Grid columns (1 is the query's first field).
enum { kVno = 1, kBillNo, kDate, kAmount, kSettled, kBalance, kAgeDate, kBillDate };
}  // namespace

frmReceivablenew::frmReceivablenew(const QVariantMap& members, QWidget* parent)
    : PartyScreen(QStringLiteral("frmReceivablenew"), members, parent) {
  setUpStatement();

  options_ = new QGroupBox(QStringLiteral("Options"), this);
  options_->setObjectName(QStringLiteral("fraOptions"));
  chkDue_ = new QCheckBox(QStringLiteral("Only Due Invoices"), options_);
  chkDue_->setObjectName(QStringLiteral("chkDue"));
  chkReminder_ = new QCheckBox(QStringLiteral("Reminder Letter"), options_);
  chkReminder_->setObjectName(QStringLiteral("chkReminder"));
  chkInterest_ = new QCheckBox(QStringLiteral("Show Interest"), options_);
  chkInterest_->setObjectName(QStringLiteral("chkInterest"));
  // The reminder type starts unchosen and hidden. The toggled handler shows it only while
  // "Reminder Letter" is ticked.
  cboReminder_ = new QComboBox(options_);
  cboReminder_->setObjectName(QStringLiteral("cboReminder"));
  cboReminder_->addItems({QStringLiteral("Reminder Type 1"), QStringLiteral("Reminder Type 2"),
                          QStringLiteral("Reminder Type 3")});
  cboReminder_->setPlaceholderText(QStringLiteral("Select Reminder Type"));
  cboReminder_->setCurrentIndex(-1);
  cboReminder_->hide();
  auto* opts = new QHBoxLayout(options_);
  opts->addWidget(chkDue_);
  opts->addWidget(chkReminder_);
  opts->addWidget(cboReminder_);
  opts->addWidget(chkInterest_);
  opts->addStretch();
  body()->addWidget(options_);

  grid()->setObjectName(QStringLiteral("Flexdbook"));
  body()->addWidget(grid(), 1);
  lblUnadj_ = new QLabel(this);
  lblUnadj_->setObjectName(QStringLiteral("lblUnadj"));
  lblBal_ = new QLabel(this);
  lblBal_->setObjectName(QStringLiteral("lblBal"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblUnadj_);
  bottom->addStretch();
  bottom->addWidget(lblBal_);
  body()->addLayout(bottom);

  connect(chkDue_, &QCheckBox::clicked, this, [this] { ShowStatement(); });
  connect(chkInterest_, &QCheckBox::clicked, this, [this] { ShowStatement(); });
  // toggled also fires on setChecked, including after a plain letter prints. Unticking the
  // reminder clears "Show Interest" and redraws, since setChecked does not emit the clicked that
  // would redraw.
  connect(chkReminder_, &QCheckBox::toggled, this, [this](bool ticked) {
    cboReminder_->setVisible(ticked);
    if (!ticked && chkInterest_->isChecked()) {
      chkInterest_->setChecked(false);
      ShowStatement();
    }
  });
  // The chosen row's position selects the pair of reminder texts.
  connect(cboReminder_, &QComboBox::activated, this, &frmReceivablenew::chooseReminder);
  ChainTabOrder({partyButton(), chkDue_, chkReminder_, cboReminder_, chkInterest_, grid()});
  InstallEnterAsTab(this);

  applyMode();
  loadParties();
}

// In payable mode the options are hidden and all three ticks cleared, so statements and prints
// read them unticked. The labels stay blank until the next ShowStatement.
void frmReceivablenew::applyMode() {
  setWindowTitle(mode().caption);
  partyLabel()->setText(mode().partyLabel);
  options_->setVisible(!mode().payable);
  if (mode().payable) {
    chkDue_->setChecked(false);
    chkReminder_->setChecked(false);
    chkInterest_->setChecked(false);
  }
  lblUnadj_->clear();
  lblBal_->clear();
}

void frmReceivablenew::ShowStatement() {
  const QString accid = partyId();
  if (accid.isEmpty()) return;
  const bool interest = chkInterest_->isChecked();
  // "Show Interest" forces the due filter even when "Only Due" is not ticked, so interest is shown
  // only on bills due by the report date.
  const OpenBillQuery query{gToDate, (chkDue_->isChecked() || interest) ? DueFilter::OnOrBefore : DueFilter::None,
                            BranchFilter()};
  const std::vector<OpenBill> bills = OpenBills(mode(), accid, query);
  // The column titles are the mode's own words, never input.
  BoundSql sql{QStringLiteral("select vno, billno as \"Invoice #\", trndate as \"Invoice Date\", amount as \"Amount\", "
                              "case when settled = 0 then null else settled end as \"%1\", balance as \"Balance\", "
                              "%2 as agedate, trndate as billdate from (")
                   .arg(mode().settledTitle, interest ? QStringLiteral("duedate") : QStringLiteral("trndate")), {}};
  // OpenBillsSql and OpenBills use the same query, so the grid and the bill list hold the same
  // bills.
  sql.append(OpenBillsSql(mode(), accid, query)).append(QStringLiteral(") order by trndate, vno"));
  GridSetup setup;
  setup.visibleRows = 16;
  setup.hidden = {kVno, kAgeDate, kBillDate};
  setup.totals = {kAmount, kSettled, kBalance};
  setup.widths = {{kBillNo, 1500}, {kDate, 2250}, {kAmount, 2250}, {kSettled, 2250}, {kBalance, 2250}};
  setup.pictures = {{kAmount, QStringLiteral("#0.00")}, {kSettled, QStringLiteral("#0.00")},
                    {kBalance, QStringLiteral("#0.00")}};
  // With no open bills, the grid is hidden but the balance labels below are still refreshed.
  if (!bills.empty()) ShowReportQuery(*grid(), sql, setup);
  else grid()->setGridVisible(false);
  // The labels compare the ledger balance with the sum of the open balances. A ledger of 1000
  // against open bills summing 800 leaves 200 that no bill matches. labels_ also feeds
  // unadjusted().
  labels_ = StatementLabelsFor(mode(), LedgerBalance(accid, gToDate, BranchFilter()), SumOfBalances(bills));
  lblUnadj_->setText(labels_.unadjustedText);
  lblUnadj_->setVisible(labels_.unadjustedShown);
  lblBal_->setText(labels_.balanceText);
}

void frmReceivablenew::chooseReminder(int position) {
  // Each reminder type owns two consecutive texts: header at 2 × position and footer at 2 ×
  // position + 1, so type 2 (position 1) uses texts 2 and 3. Until a type is chosen, both stay
  // empty.
  header_ = ReminderText(2 * position);
  footer_ = ReminderText(2 * position + 1);
}

// Without the reminder tick, the plain statement prints. With it, the interest letter wins over
// the plain one, whose template depends on the holbrin trait.
QString frmReceivablenew::statementTemplate() const {
  if (!chkReminder_->isChecked()) return QStringLiteral("RECstatement.rpt");
  if (chkInterest_->isChecked()) return QStringLiteral("PayremindIntr.rpt");
  return Traits().holbrin ? QStringLiteral("payremindHOLBRIN.rpt") : QStringLiteral("payremind.rpt");
}

void frmReceivablenew::PrintReport() {
  if (!hasParties() || partyId().isEmpty()) return;
  const PartyInfo party = ReadParty(partyId());
  const bool interest = chkInterest_->isChecked();
  const QString tmpl = statementTemplate();
  const bool letter = chkReminder_->isChecked();
  // The bills as they stand now, not as an earlier show left them.
  const OpenBillQuery query{gToDate, (chkDue_->isChecked() || interest) ? DueFilter::OnOrBefore : DueFilter::None,
                            BranchFilter()};
  const std::vector<OpenBill> bills = OpenBills(mode(), party.accid, query);
  const StatementLabels labels =
      StatementLabelsFor(mode(), LedgerBalance(party.accid, gToDate, BranchFilter()), SumOfBalances(bills));

  SlotFormulas f;
  f[0] = TextFormula(QStringLiteral("frmtodate"), ShowDate(gToDate));
  // Only payremind.rpt and PayremindIntr.rpt ask AddCompany for its separate form. The statement
  // and the holbrin letter do not. The names compare case-insensitively.
  const bool separate = tmpl.compare(QLatin1String("payremind.rpt"), Qt::CaseInsensitive) == 0 ||
                        tmpl.compare(QLatin1String("PayremindIntr.rpt"), Qt::CaseInsensitive) == 0;
  AddCompany(f, separate);
  // The statement fills the name and phone, title and settled title into slots 1, 14 and 15. A
  // letter fills the party name into slot 10 and the company contacts, and adds the reminder texts
  // in slots 1 and 2 unless the holbrin trait is set.
  if (!letter) {
    f[1] = TextFormula(QStringLiteral("name"), partyName() + QStringLiteral("  Phone# ") + party.phone);
    f[14] = TextFormula(QStringLiteral("rtitle"), mode().caption);
    f[15] = TextFormula(QStringLiteral("recpay"), mode().settledTitle);
  } else {
    f[10] = TextFormula(QStringLiteral("acname"), partyName());
    AddCompanyContacts(f);
    if (!Traits().holbrin) {
      f[1] = TextFormula(QStringLiteral("rmtype1"), header_);
      f[2] = TextFormula(QStringLiteral("rmtype2"), footer_);
    }
  }
  const QDate asOn = gToDate;
  const QDate today = Today();
  // The lambda captures copies of the bills, labels and dates. The letter address is written only
  // for letters.
  RunReceivablePrint(tmpl, [=] {
    WriteStatementRows(bills, labels, asOn, interest, today);
    if (letter) WriteLetterAddress(party);
  }, f);
  // The plain letter is a one-off; the interest letter stays chosen.
  if (letter && !interest) chkReminder_->setChecked(false);
}

void frmReceivablenew::AllReceivable(const PartyChoice& choice) {
  if (!hasParties()) return;
  // The options are a snapshot of the ticks, dates and branch at the moment of printing, passed by
  // value into the writer.
  AllStatementsOptions o;
  o.mode = mode();
  o.asOn = gToDate;
  o.today = Today();
  o.onlyDue = chkDue_->isChecked();
  o.showInterest = chkInterest_->isChecked();
  o.letters = chkReminder_->isChecked();
  o.branch = BranchFilter();
  o.choice = choice;
  // The template choice mirrors statementTemplate, using the print-all templates.
  QString tmpl = QStringLiteral("AllReceiveable.Rpt");
  if (o.letters)
    tmpl = o.showInterest ? QStringLiteral("AllpayremindIntr.Rpt")
                          : (Traits().holbrin ? QStringLiteral("AllpayremindHOLBRIN.Rpt") : QStringLiteral("Allpayremind.Rpt"));
  SlotFormulas f;
  // The date slot takes PeriodCaption here, where the one-party print uses ShowDate.
  f[0] = TextFormula(QStringLiteral("frmtodate"), PeriodCaption(QString()));
  const bool separate = tmpl.compare(QLatin1String("Allpayremind.Rpt"), Qt::CaseInsensitive) == 0 ||
                        tmpl.compare(QLatin1String("AllpayremindIntr.Rpt"), Qt::CaseInsensitive) == 0;
  AddCompany(f, separate);
  if (!o.letters) {
    f[14] = TextFormula(QStringLiteral("Ptitle"), mode().caption);
    f[15] = TextFormula(QStringLiteral("recpay"), mode().settledTitle);
  } else {
    f[10] = TextFormula(QStringLiteral("acname"), partyName());
    AddCompanyContacts(f);
  }
  // The rows are written to the TempCurrencyRep table given as the last argument.
  RunReceivablePrint(tmpl, [o] { WriteAllStatements(o); }, f, QStringLiteral("TempCurrencyRep"));
}

void frmReceivablenew::PrintParties(const PartyChoice& choice) {
  if (choice.range == PartyRange::Selective) PrintReport();
  else AllReceivable(choice);
}

void frmReceivablenew::print() {
  // gRepKind is set before the modal print dialog opens.
  gRepKind = QStringLiteral("RECEIVEABLENEW");
  frmAllReports::showModal(*this, this);
}

void frmReceivablenew::toolPressed(const QString& key, const QString&) {
  if (key == u"ALL") {
    clearPicked();
    loadParties();
  } else if (key == u"DATE") {
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    ShowStatement();
  } else if (key == u"BRANCH") {
    chooseBranch();
    clearPicked();
    loadParties();
  } else if (key == u"PREVIOUS") {
    move(-1);
  } else if (key == u"NEXT") {
    move(1);
  } else if (key == u"PRINT" || key == u"Mail") {
    print();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
