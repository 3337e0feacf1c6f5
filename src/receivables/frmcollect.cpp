// The collection and payment statements; see frmcollect.h.
#include "receivables/frmcollect.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "data/globals.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// These are the entry-wise grid columns. The account-wise listing uses column 1 for the name and
// column 2 for the amount instead.
enum { kDate = 1, kName, kParticulars, kAmount };
const QString kPicture = QStringLiteral("0.00");
const QString kSelectBank = QStringLiteral(" Select Bank Name");

// A case-insensitive "supplier" selects payments. A missing AccountType counts as CUSTOMER, so the
// screen shows collections.
bool PaymentsFor(const QVariantMap& members) {
  return members.value(QStringLiteral("AccountType"), QStringLiteral("CUSTOMER")).toString().compare(
             QLatin1String("SUPPLIER"), Qt::CaseInsensitive) == 0;
}
}  // namespace

// payments_ and the base title both come from the same test of AccountType.
frmcollect::frmcollect(const QVariantMap& members, QWidget* parent)
    : ReportScreen(QStringLiteral("frmcollect"), StatementName(PaymentsFor(members)), parent),
      payments_(PaymentsFor(members)) {
  placeAtTopLeft(9405, 7000);
  ShowBack(false);
  SetReportPeriod(ReportPeriod::TenDays);
  setTools({{QStringLiteral("OPTION"),
             {},
             {{QStringLiteral("ENTRY"), QStringLiteral("Entry wise")}, {QStringLiteral("PARTY"), QStringLiteral("Account wise")}}},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral("F1 - Help   F4 - Date   F5 - Branch   F6 - Print   Esc - Exit"));
  // Branch selection is available only when gBranchOn is set.
  if (QAction* branch = tool(QStringLiteral("BRANCH"))) branch->setEnabled(gBranchOn);

  // The doubled && shows as a single ampersand in the radio button's caption.
  static const char* const captions[3] = {"Only Cash", "All Banks", "Cash && Bank Combined"};
  auto* options = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    option_[i] = new QRadioButton(QString::fromLatin1(captions[i]), this);
    option_[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    options->addWidget(option_[i]);
  }
  bank_ = new DataCombo(this);
  bank_->setObjectName(QStringLiteral("dbcrp"));
  bank_->lineEdit()->setPlaceholderText(kSelectBank);
  options->addWidget(bank_, 1);
  body()->addLayout(options);
  partyBox_ = new DataCombo(this);
  partyBox_->setObjectName(QStringLiteral("dbcboacct"));
  auto* partyRow = new QHBoxLayout;
  partyRow->addWidget(new QLabel(QStringLiteral("Party"), this));
  partyRow->addWidget(partyBox_, 1);
  body()->addLayout(partyRow);
  body()->addWidget(grid(), 1);

  // The channels array is kept in the same order as option_, so button i selects channel i.
  const MoneyChannel channels[3] = {MoneyChannel::OnlyCash, MoneyChannel::AllBanks, MoneyChannel::CashAndBank};
  for (int i = 0; i < 3; ++i)
    connect(option_[i], &QRadioButton::clicked, this, [this, channel = channels[i]] { chooseChannel(channel); });
  option_[2]->setChecked(true);
  // The screen starts as "Cash & Bank Combined", with the bank box greyed. The first listing runs
  // before the combos are filled; at that point party_ is empty and the bank is unused.
  bank_->setEnabled(false);
  setCaption();
  ShowCollections();

  // The party list holds the accounts of groups BA025 and BL023. The bank list holds group BA021
  // without CASHAC.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *partyBox_,
            QStringLiteral(" where grpid in ('BA025', 'BL023')"), QStringLiteral(" order by acname"));
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *bank_,
            QStringLiteral(" where grpid = 'BA021' and accid <> 'CASHAC'"), QStringLiteral(" order by acname"));
  // Both combos start with no account chosen.
  partyBox_->setBoundText({});
  bank_->setBoundText({});
  // A bank picked from the list: that bank only, the options cleared.
  connect(bank_, &QComboBox::activated, this, [this] {
    const QString text = bank_->currentText().trimmed();
    // Ignores blank text, the placeholder, and text that is not bound to a listed account.
    if (text.isEmpty() || text == kSelectBank.trimmed() || bank_->BoundText().isEmpty()) return;
    for (QRadioButton* o : option_) {
      // A checked auto-exclusive radio button cannot be unchecked directly, so exclusivity is
      // switched off around setChecked(false). This leaves all three options clear.
      o->setAutoExclusive(false);
      o->setChecked(false);
      o->setAutoExclusive(true);
    }
    channel_ = MoneyChannel::OneBank;
    ShowCollections();
  });
  connect(partyBox_, &QComboBox::activated, this, [this] {
    // party_ holds the chosen account's id. An empty id shows every party.
    party_ = partyBox_->BoundText();
    ShowCollections();
  });
  ChainTabOrder({option_[0], option_[1], option_[2], bank_, partyBox_, grid()});
  InstallEnterAsTab(this);
}

void frmcollect::reopen(const QVariantMap& members) {
  const bool payments = PaymentsFor(members);
  // Reopening for the same statement type changes nothing.
  if (payments == payments_) return;
  payments_ = payments;
  setCaption();
  ShowCollections();
}

void frmcollect::chooseChannel(MoneyChannel channel) {
  channel_ = channel;
  // Any earlier bank pick is cleared. The box is enabled only under "All Banks", and picking a
  // bank there switches to OneBank.
  bank_->setBoundText({});
  bank_->setEnabled(channel == MoneyChannel::AllBanks);
  ShowCollections();
}

void frmcollect::setCaption() { setWindowTitle(PeriodCaption(StatementName(payments_) + QStringLiteral(" - "))); }

QString frmcollect::heading() const { return CollectionHeading(payments_, accountWise_); }

void frmcollect::ShowCollections() {
  setCaption();
  CollectionChoice c;
  c.payments = payments_;
  c.accountWise = accountWise_;
  c.channel = channel_;
  // A bank id is passed only for OneBank; the other channels send an empty bank.
  c.bank = channel_ == MoneyChannel::OneBank ? bank_->BoundText() : QString();
  c.party = party_;
  c.from = gFromDate;
  c.to = gToDate;
  c.branch = BranchFilter();
  // The amount sits in column 2 account-wise and in column 4 (kAmount) entry-wise. Totals and
  // picture follow it.
  const int amount = accountWise_ ? 2 : kAmount;
  GridSetup setup;
  setup.visibleRows = 15;
  setup.totals = {amount};
  setup.pictures = {{amount, kPicture}};
  if (!accountWise_) setup.widths = {{kParticulars, 3500}};
  ShowReportQuery(*grid(), CollectionsSql(c), setup);
}

void frmcollect::PrintReport() {
  ReportPrintJob job;
  // The flag is copied so that fillRows, which runs inside the print, reads the layout that was
  // chosen when the print was set up.
  const bool accountWise = accountWise_;
  job.templateFile = accountWise ? QStringLiteral("collectparty.rpt") : QStringLiteral("collectentry.rpt");
  QString caption = heading() + QLatin1Char(' ');
  // For a single bank, the caption adds the bank name as shown in the combo.
  if (channel_ == MoneyChannel::OneBank) caption += QStringLiteral(" Bank Wise - ") + bank_->currentText();
  job.caption = caption;
  job.period = PeriodCaption({});
  job.formulas << QStringLiteral("AcName='Party Name'");
  const ReportView* g = grid();
  job.fillRows = [g, accountWise] {
    if (accountWise) GridToTempRc(*g, {"Acname", "Amount"}, {1, 2});
    else GridToTempRc(*g, {"BillDate", "Acname", "Particulars", "Amount"}, {kDate, kName, kParticulars, kAmount});
  };
  ::PrintReport(job);
}

void frmcollect::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    if (entry != u"ENTRY" && entry != u"PARTY") return;
    // Switching between entry-wise and account-wise clears the party filter and its combo before
    // listing again.
    accountWise_ = entry == u"PARTY";
    party_.clear();
    partyBox_->setBoundText({});
    ShowCollections();
  } else if (key == u"DATE") {
    // Lists again whenever the period dialog is not cancelled, even if the dates did not change.
    if (choosePeriod() != PeriodChoice::Cancelled) ShowCollections();
  } else if (key == u"BRANCH") {
    chooseBranch();
    ShowCollections();
  } else if (key == u"PRINT") {
    PrintReport();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
