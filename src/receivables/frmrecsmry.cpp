// The receivable and payable summary; see frmrecsmry.h.
#include "receivables/frmrecsmry.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"
#include "receivables/core/receivablesummary.h"
#include "receivables/receivableprint.h"
#include "ui/core/reportrows.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// Columns of the party summary grid, counted from 1; kCredit, kDifference and kAccid are read by
// the query but hidden in ShowPartySummary.
enum { kParty = 1, kAmount, kReceived, kBalance, kCredit, kDifference, kAccid };
// Columns of the ageing grid in the order showAgeingGrid selects them: Party at 1, Balance at 2,
// Day1 to Day5 at 3 to 7, and the hidden accid at kAgeAccid = 3 + 5 = 8.
enum { kAgeBalance = 2, kBucket1 = 3, kAgeAccid = kBucket1 + 5 };
const QString kPicture = QStringLiteral("0.00");
const QString kTempProd = QStringLiteral("tempProd");
const QString kPeriodsRefused = QStringLiteral("Define All Aging Periods");

// The five bucket columns, 3 to 7, used for pictures, totals and BlankZero.
std::vector<int> Buckets() { return {kBucket1, kBucket1 + 1, kBucket1 + 2, kBucket1 + 3, kBucket1 + 4}; }
}  // namespace

// The mode comes from the "Vtyp" member, "AR" when none is given; reopen changes it later.
frmRecSmry::frmRecSmry(const QVariantMap& members, QWidget* parent)
    : ReportScreen(QStringLiteral("frmRecSmry"), QStringLiteral("Receivable Summary"), parent),
      mode_(ReceivableModeFor(members.value(QStringLiteral("Vtyp"), QStringLiteral("AR")).toString())) {
  placeAtTopLeft(11935, 7020);
  ShowBack(false);
  SetReportPeriod(ReportPeriod::MonthBack);
  // The screen's working rows in tempProd are keyed by trnno_; the destructor clears them through
  // the same table and number.
  TempRows(trnno_, {kTempProd});
  setPeriodReportTools({QStringLiteral("ALL")});

  lblParty_ = new QLabel(this);
  lblParty_->setObjectName(QStringLiteral("lblParty"));
  cboParty_ = new DataCombo(this);
  cboParty_->setObjectName(QStringLiteral("dbcboParty"));
  cboParty_->lineEdit()->setPlaceholderText(QStringLiteral("Selective"));
  // optType_[0] gets its text from applyMode, which depends on the mode.
  DropDownOnEntry(cboParty_);
  for (int i = 0; i < 2; ++i) {
    optType_[i] = new QRadioButton(this);
    optType_[i]->setObjectName(QStringLiteral("optType(%1)").arg(i));
  }
  optType_[1]->setText(QStringLiteral("Aging"));
  optType_[0]->setChecked(true);
  chkAging_ = new QCheckBox(QStringLiteral("Aging Summary"), this);
  chkAging_->setObjectName(QStringLiteral("chkAging"));
  chkDue_ = new QCheckBox(QStringLiteral("Only Due Bills"), this);
  chkDue_->setObjectName(QStringLiteral("chkDue"));
  auto* top = new QHBoxLayout;
  top->addWidget(lblParty_);
  top->addWidget(cboParty_, 1);
  top->addWidget(optType_[0]);
  top->addWidget(optType_[1]);
  top->addWidget(chkAging_);
  top->addWidget(chkDue_);
  body()->addLayout(top);

  // Hidden until the "Aging" option or the "Aging Summary" tick shows it.
  fraPeriods_ = new QGroupBox(QStringLiteral("Aging Periods"), this);
  fraPeriods_->setObjectName(QStringLiteral("fraPeriods"));
  auto* prow = new QHBoxLayout(fraPeriods_);
  for (int i = 0; i < 4; ++i) {
    period_[i] = new QLineEdit(fraPeriods_);
    period_[i]->setObjectName(QStringLiteral("P%1").arg(i + 1));
    period_[i]->setMaximumWidth(60);
    prow->addWidget(period_[i]);
  }
  auto* ok = new QPushButton(QStringLiteral("&OK"), fraPeriods_);
  ok->setObjectName(QStringLiteral("cmdOK"));
  prow->addWidget(ok);
  lblNote_ = new QLabel(QStringLiteral("Note : Unadjusted payments will not appear in this Report"), this);
  lblNote_->setObjectName(QStringLiteral("lblNote"));
  auto* mid = new QHBoxLayout;
  mid->addWidget(fraPeriods_);
  mid->addStretch();
  mid->addWidget(lblNote_);
  body()->addLayout(mid);
  fraPeriods_->hide();
  lblNote_->hide();
  body()->addWidget(grid(), 1);
  resetPeriods();

  // An empty key is ignored, so clearing the combo leaves party_ as it was; only ALL and reopen
  // clear it.
  connect(cboParty_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    if (key.isEmpty()) return;
    party_ = key;
    ShowPartySummary(party_);
  });
  connect(optType_[0], &QRadioButton::clicked, this, [this] { setAgingOption(false); });
  connect(optType_[1], &QRadioButton::clicked, this, [this] { setAgingOption(true); });
  // Ticking only resets and shows the periods, nothing is computed until OK; unticking hides them
  // and goes back to the plain party summary.
  connect(chkAging_, &QCheckBox::clicked, this, [this](bool ticked) {
    if (ticked) {
      resetPeriods();
      fraPeriods_->show();
      agingShown_ = true;
      return;
    }
    fraPeriods_->hide();
    agingShown_ = false;
    ShowPartySummary(party_);
  });
  // With "Aging Summary" ticked the settlement ageing is redone for every party, not only party_.
  connect(chkDue_, &QCheckBox::clicked, this, [this] {
    if (chkAging_->isChecked()) BalCalc({});
    else ShowPartySummary(party_);
  });
  // OK always runs the ageing by bills, whichever of the two ageing views asked for the periods.
  connect(ok, &QPushButton::clicked, this, [this] { Age_Summary(); });
  // Enter moves along this order, as set up by InstallEnterAsTab below.
  ChainTabOrder({cboParty_, optType_[0], optType_[1], chkAging_, chkDue_, period_[0], period_[1], period_[2],
                 period_[3], ok, grid()});
  InstallEnterAsTab(this);

  // applyMode fills the party list for the mode before the first summary of every party is shown.
  applyMode();
  ShowPartySummary({});
}

frmRecSmry::~frmRecSmry() { ReportRows(kTempProd, trnno_).clear(); }

void frmRecSmry::setCaption() {
  setWindowTitle(mode_.payable ? QStringLiteral("Payable Summary") : QStringLiteral("Receivable Summary"));
}

void frmRecSmry::applyMode() {
  setCaption();
  lblParty_->setText(mode_.payable ? QStringLiteral("Supplier") : QStringLiteral("Customer"));
  optType_[0]->setText(mode_.payable ? QStringLiteral("Payable") : QStringLiteral("Receivable"));
  fillParties();
}

void frmRecSmry::fillParties() {
  // Only accounts of the mode's group, bound as a parameter, in name order.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *cboParty_,
            QStringLiteral(" where grpid = ?"), QStringLiteral(" order by acname"), {mode_.group});
  cboParty_->setBoundText({});
  cboParty_->setEnabled(true);
}

// The same mode word changes nothing; a new one clears the party, refills the list and reruns
// whichever view is showing.
void frmRecSmry::reopen(const QVariantMap& members) {
  const ReceivableMode mode = ReceivableModeFor(members.value(QStringLiteral("Vtyp"), mode_.vtyp).toString());
  if (mode.vtyp == mode_.vtyp) return;
  mode_ = mode;
  party_.clear();
  applyMode();
  if (optType_[1]->isChecked()) Age_Summary();
  else recompute();
}

void frmRecSmry::resetPeriods() {
  for (int i = 0; i < 4; ++i) period_[i]->setText(QString::number(kDefaultPeriods[i]));
}

void frmRecSmry::enablePrint(bool on) {
  if (QAction* print = tool(QStringLiteral("PRINT"))) print->setEnabled(on);
}

// The aging option turns off party choice, the due filter, ALL and printing; the grid is only
// rebuilt when leaving it, since entering it waits for OK, and printing comes back once
// showAgeingGrid has rows.
void frmRecSmry::setAgingOption(bool aging) {
  fraPeriods_->setVisible(aging);
  lblNote_->setVisible(aging);
  if (QAction* all = tool(QStringLiteral("ALL"))) all->setEnabled(!aging);
  enablePrint(!aging);
  cboParty_->setEnabled(!aging);
  chkDue_->setEnabled(!aging);
  if (!aging) recompute();
}

// Once a settlement ageing has been shown it is redone for every party; otherwise the party
// summary for party_.
void frmRecSmry::recompute() {
  if (agingShown_) BalCalc({});
  else ShowPartySummary(party_);
}

void frmRecSmry::ShowPartySummary(const QString& party) {
  // While "Aging Summary" is ticked the party goes to the settlement ageing instead.
  if (chkAging_->isChecked()) {
    BalCalc(party);
    return;
  }
  GridSetup setup;
  setup.visibleRows = 21;
  setup.hidden = {kCredit, kDifference, kAccid};
  setup.totals = {kAmount, kReceived, kBalance};
  setup.widths = {{kParty, 4530}, {kAmount, 2200}, {kReceived, 2200}, {kBalance, 2200}};
  setup.pictures = {{kAmount, kPicture}, {kReceived, kPicture}, {kBalance, kPicture}};
  // Printing is allowed only when the query gave a grid to show.
  enablePrint(ShowReportQuery(*grid(), PartySummarySql(mode_, gToDate, party, BranchFilter()), setup));
}

bool frmRecSmry::readPeriods(bool inOrder) {
  QStringList texts;
  for (QLineEdit* p : period_) texts << p->text();
  const auto periods = ParsePeriods(texts);
  // Order is checked only for the ageing by settlements; Age_Summary accepts any four whole
  // numbers.
  if (!periods || (inOrder && !PeriodsInOrder(texts))) {
    MsgBox(kPeriodsRefused, MsgButtons::Ok, MsgIcon::Information);
    return false;
  }
  // periods_ and captions_ change only on success, so a refusal keeps the last accepted periods
  // and captions.
  periods_ = *periods;
  captions_ = BucketCaptions(periods_);
  return true;
}

bool frmRecSmry::BalCalc(const QString& party) {
  if (!readPeriods(true)) return false;
  // Set only once the periods are accepted, so recompute keeps choosing this view afterwards.
  agingShown_ = true;
  SettlementAgeingOptions options;
  options.asOn = gToDate;
  options.periods = periods_;
  options.onlyDue = chkDue_->isChecked();
  options.party = party;
  options.branch = BranchFilter();
  const ReportRows rows(kTempProd, trnno_);
  // The customers' lines are read by one statement, so another workstation's save cannot fall
  // between what settled a bill and what is on account; the rows are then written in one
  // transaction, which holds the write lock for the writing only.
  const std::vector<AgeingLine> lines = SettlementAgeing(options);
  // A failed write returns false with the grid left as it was, although the periods were accepted.
  if (!RefillReportRows({rows}, [&] {
        for (const AgeingLine& line : lines) {
          // A line's bucket is one more than the index of its last nonzero day; with day = {0,
          // 120, 0, 30, 0} it is 4, and with all days 0 it stays 0, so the balance counts in
          // Balance but in none of Day1 to Day5.
          int bucket = 0;
          for (int i = 0; i < 5; ++i)
            if (line.day[i] != 0) bucket = i + 1;
          rows.insert({"vno", "srno", "salesid", "idmark", "PRODUCT", "Trndate", "catname", "Total", "mqty", "rate",
                       "qty"},
                      {line.vno, line.srno, line.accid, line.acname, line.billNo, line.billDate, line.vtype,
                       Rupees(line.amount), Rupees(line.received), Rupees(line.balance), bucket});
        }
      }))
    return false;
  // The bucket a line's balance went to is its qty; lines over-settled stay out.
  const bool shown = showAgeingGrid(
      [](int bucket) { return BoundSql{QStringLiteral("case when qty = %1 then rate else 0.0 end").arg(bucket), {}}; },
      QStringLiteral(" and round(rate * 100) > 0"));
  // Zero bucket sums are shown blank, only when the grid has rows.
  if (shown) BlankZero(*grid(), Buckets());
  return true;
}

// The ageing by bills uses only the mode and the report date: no party, due or branch filter.
void frmRecSmry::Age_Summary() {
  if (!readPeriods(false)) return;
  const ReportRows rows(kTempProd, trnno_);
  const std::vector<AgedBill> bills = AgedOpenBills(mode_, gToDate);
  if (!RefillReportRows({rows}, [&] {
        for (const AgedBill& b : bills)
          rows.insert({"vno", "salesid", "idmark", "PRODUCT", "Trndate", "rate", "qty", "packid"},
                      {b.vno, b.accid, NoQuote(b.name), b.billNo, b.billDate, b.balance, b.age, b.phone});
      }))
    return;
  // A line's age in days is its qty.
  showAgeingGrid([this](int bucket) { return AgeBucketSql(QStringLiteral("qty"), QStringLiteral("rate"), periods_, bucket); },
                 {});
}

// bucketSum gives the summed expression for each of the buckets 1 to 5; keep is appended after the
// screen's own-rows condition, so it must begin with " and" or be empty.
bool frmRecSmry::showAgeingGrid(const std::function<BoundSql(int)>& bucketSum, const QString& keep) {
  const ReportRows rows(kTempProd, trnno_);
  BoundSql sql{QStringLiteral("select idmark as [Party], sum(rate) as [Balance]"), {}};
  for (int bucket = 1; bucket <= 5; ++bucket)
    sql.append(QStringLiteral(", sum(")).append(bucketSum(bucket)).append(QStringLiteral(") as [Day%1]").arg(bucket));
  sql.append(QStringLiteral(", salesid as [accid] from tempProd where ")).append(rows.own()).append(keep);
  // One row per party name and account id, in name order; accid ends up in the hidden last column.
  sql.append(QStringLiteral(" group by idmark, salesid order by idmark"));
  GridSetup setup;
  setup.visibleRows = 21;
  setup.hidden = {kAgeAccid};
  setup.totals = {kAgeBalance, kBucket1, kBucket1 + 1, kBucket1 + 2, kBucket1 + 3, kBucket1 + 4};
  setup.widths = {{kParty, 4400}};
  setup.pictures = {{kAgeBalance, kPicture}};
  for (int c : Buckets()) setup.pictures.emplace_back(c, kPicture);
  const bool shown = ShowReportQuery(*grid(), sql, setup);
  enablePrint(shown);
  // The headers are rewritten after each show, as the query only names them Day1 to Day5.
  if (shown) SetGrid();
  return shown;
}

void frmRecSmry::SetGrid() {
  grid()->setTextMatrix(0, kAgeBalance, QStringLiteral("Balance"));
  // Stops at five columns or at as many captions as there are, whichever comes first.
  for (int c = 0; c < 5 && c < captions_.size(); ++c) grid()->setTextMatrix(0, kBucket1 + c, captions_[c]);
}

// Three layouts: the aging option uses slots 1 to 6, the settlement ageing slots 0 to 7, and the
// party summary slots 1, 5 and 7; the slots each template expects differ, so indices must not be
// shifted.
void frmRecSmry::PrintReport() {
  const ReportView* g = grid();
  SlotFormulas f;
  AddCompany(f, false);
  const QString asOn = ShowDate(gToDate);
  const QStringList ageColumns = {"Acname", "Balance", "day1", "day2", "day3", "day4", "day5"};
  const QList<int> ageCells = {kParty, kAgeBalance, kBucket1, kBucket1 + 1, kBucket1 + 2, kBucket1 + 3, kBucket1 + 4};
  if (optType_[1]->isChecked()) {
    for (int i = 0; i < 5; ++i) f[i + 1] = TextFormula(QStringLiteral("lblsum%1").arg(i + 1), captions_.value(i));
    f[6] = TextFormula(QStringLiteral("frmtodate"), asOn);
    RunReceivablePrint(QStringLiteral("RecAgeSmry.rpt"), [&] { GridToTempRc(*g, ageColumns, ageCells, TextCopy::AsShown); },
                       f);
    return;
  }
  f[5] = TextFormula(QStringLiteral("frmtodate"), asOn);
  // The party formula is the title of the grid's party column.
  f[7] = TextFormula(QStringLiteral("Party"), g->TextMatrix(0, kParty));
  if (chkAging_->isChecked()) {
    for (int i = 0; i < 5; ++i) f[i] = TextFormula(QStringLiteral("LblSum%1").arg(i + 1), captions_.value(i));
    f[6] = QStringLiteral("Rtitle ='Receivable Summary Aging'");
    RunReceivablePrint(QStringLiteral("AgeAnalysis.rpt"), [&] { GridToTempRc(*g, ageColumns, ageCells, TextCopy::AsShown); },
                       f);
    return;
  }
  f[1] = TextFormula(QStringLiteral("rcaption"),
                     mode_.payable ? QStringLiteral("Supplier Summary") : QStringLiteral("Customer Summary"));
  RunReceivablePrint(QStringLiteral("CustomerSummary.rpt"),
                     [&] { GridToTempRc(*g, {"Acname", "day1", "day2"}, {kParty, kBalance, kReceived}, TextCopy::AsShown); }, f);
}

void frmRecSmry::toolPressed(const QString& key, const QString&) {
  if (key == u"ALL") {
    cboParty_->setBoundText({});
    cboParty_->setEnabled(true);
    party_.clear();
    ShowPartySummary({});
  } else if (key == u"DATE") {
    // A cancelled period choice changes nothing; otherwise the caption is rewritten and the
    // current view rerun for the new dates.
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    setCaption();
    if (optType_[1]->isChecked()) Age_Summary();
    else recompute();
  } else if (key == u"BRANCH") {
    chooseBranch();
    // The summary is redone for every party after a branch is chosen.
    ShowPartySummary({});
  } else if (key == u"PRINT" || key == u"MAIL") {
    PrintReport();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
