// The age analysis; see frmrecagenew.h.
#include "receivables/frmrecagenew.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "platform/messages.h"
#include "receivables/core/receivablerows.h"
#include "receivables/receivableprint.h"
#include "ui/core/reportrows.h"
#include "ui/frmallreports.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// Columns: bill number 1, date 2, balance 3, the five age buckets 4 to 8, and the hidden bill date
// at 9 (kBucket1 + 5).
enum { kBillNo = 1, kDate, kBalance, kBucket1, kBillDate = kBucket1 + 5 };
const QColor kNotDue(0, 128, 0);
}  // namespace

// trnno_ tags this screen's working rows in tempProd, so each screen fills and clears only its own
// rows.
frmrecAgeNew::frmrecAgeNew(const QVariantMap& members, QWidget* parent)
    : PartyScreen(QStringLiteral("frmrecAgeNew"), members, parent) {
  setUpStatement();
  TempRows(trnno_, {QStringLiteral("tempProd")});

  auto* periods = new QGroupBox(QStringLiteral("Aging Periods"), this);
  periods->setObjectName(QStringLiteral("fraPeriods"));
  auto* prow = new QHBoxLayout(periods);
  // The four period boxes start at kDefaultPeriods. readPeriods parses their text on every
  // calculation.
  for (int i = 0; i < 4; ++i) {
    period_[i] = new QLineEdit(QString::number(kDefaultPeriods[i]), periods);
    period_[i]->setObjectName(QStringLiteral("P%1").arg(i + 1));
    period_[i]->setMaximumWidth(60);
    prow->addWidget(period_[i]);
  }
  auto* ok = new QPushButton(QStringLiteral("&OK"), periods);
  ok->setObjectName(QStringLiteral("cmdOK"));
  prow->addWidget(ok);
  chkDue_ = new QCheckBox(QStringLiteral("Only Due Invoices"), this);
  chkDue_->setObjectName(QStringLiteral("chkDue"));
  chkBank_ = new QCheckBox(QStringLiteral("As Per Bank"), this);
  chkBank_->setObjectName(QStringLiteral("chkBank"));
  chkAdjust_ = new QCheckBox(QStringLiteral("Adjust All Unadjusted Bills"), this);
  chkAdjust_->setObjectName(QStringLiteral("chkAdjust"));
  auto* mid = new QHBoxLayout;
  mid->addWidget(periods);
  mid->addWidget(chkDue_);
  mid->addWidget(chkBank_);
  mid->addWidget(chkAdjust_);
  mid->addStretch();
  body()->addLayout(mid);

  grid()->setObjectName(QStringLiteral("Flexdbook"));
  body()->addWidget(grid(), 1);
  auto* legend = new QLabel(QStringLiteral("<span style=\"color:#008000\">&#9632;</span> =   Not Due"), this);
  legend->setObjectName(QStringLiteral("lblLegend"));
  auto* note = new QLabel(QStringLiteral("Note : Unadjusted payments will not appear in this Report"), this);
  note->setObjectName(QStringLiteral("lblNote"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(legend);
  bottom->addStretch();
  bottom->addWidget(note);
  body()->addLayout(bottom);

  connect(ok, &QPushButton::clicked, this, [this] { BalCalc(); });
  // "Only Due" and "As Per Bank" exclude each other. Ticking Due while Bank is ticked undoes the
  // tick and skips the recalculation.
  connect(chkDue_, &QCheckBox::clicked, this, [this](bool ticked) {
    if (ticked && chkBank_->isChecked()) {
      chkDue_->setChecked(false);
      return;
    }
    BalCalc();
  });
  // setChecked does not emit clicked, so clearing Due here does not run its handler. The single
  // BalCalc below covers both changes.
  connect(chkBank_, &QCheckBox::clicked, this, [this](bool ticked) {
    if (ticked) chkDue_->setChecked(false);
    BalCalc();
  });
  connect(chkAdjust_, &QCheckBox::clicked, this, [this] { BalCalc(); });
  ChainTabOrder({partyButton(), period_[0], period_[1], period_[2], period_[3], ok, chkDue_, chkBank_, chkAdjust_,
                 grid()});
  InstallEnterAsTab(this);

  applyMode();
  setCaption();
  // The message appears only when no party matches. The screen stays open either way.
  if (!loadParties()) MsgBox(QStringLiteral(" No Record Found For This Query"), MsgButtons::Ok, MsgIcon::Information);
}

// Removes this screen's tempProd rows when it closes.
frmrecAgeNew::~frmrecAgeNew() { ReportRows(QStringLiteral("tempProd"), trnno_).clear(); }

void frmrecAgeNew::applyMode() {
  partyLabel()->setText(mode().payable ? QStringLiteral("Supplier") : QStringLiteral("Customer"));
}

void frmrecAgeNew::setCaption() { setWindowTitle(QStringLiteral("Age Analysis As On ") + ShowDate(gToDate)); }

// If any of the four boxes fails to parse, a message is shown and periods_ and captions_ keep
// their previous values.
bool frmrecAgeNew::readPeriods() {
  QStringList texts;
  for (QLineEdit* p : period_) texts << p->text();
  const auto periods = ParsePeriods(texts);
  if (!periods) {
    MsgBox(QStringLiteral("Define All Aging Periods"), MsgButtons::Ok, MsgIcon::Information);
    return false;
  }
  periods_ = *periods;
  captions_ = BucketCaptions(periods_);
  return true;
}

void frmrecAgeNew::BalCalc() {
  const QString accid = partyId();
  // Without a party or with bad periods, nothing is redrawn and the old grid stays.
  if (accid.isEmpty() || !readPeriods()) return;
  showPartyName();
  const std::vector<OpenBill> bills =
      OpenBills(mode(), accid, {gToDate, chkDue_->isChecked() ? DueFilter::Before : DueFilter::None, BranchFilter()});
  const ReportRows rows(QStringLiteral("tempProd"), trnno_);
  const QDate asOn = gToDate;
  // Each bill becomes one tempProd row: bill number in PRODUCT, balance in rate, and age in days
  // in qty. A bill dated 30 days before the report date gets qty 30. If the refill fails, the grid
  // is left unchanged.
  if (!RefillReportRows({rows}, [&] {
        for (const OpenBill& b : bills)
          rows.insert({"vno", "PRODUCT", "Trndate", "rate", "qty"}, {b.vno, b.billNo, b.date, b.balance(), b.date.daysTo(asOn)});
      }))
    return;
  // The select yields the columns in enum order: bill number, date, balance, b1 to b5, then
  // billdate.
  BoundSql sql{QStringLiteral("select PRODUCT as \"Invoice#\", Trndate as \"Invoice Date\", rate as \"Balance\""), {}};
  // AgeBucketSql places each row's balance in one bucket according to its qty and periods_.
  for (int bucket = 1; bucket <= 5; ++bucket)
    sql.append(QStringLiteral(", ")).append(AgeBucketSql(QStringLiteral("qty"), QStringLiteral("rate"), periods_, bucket))
        .append(QStringLiteral(" as b%1").arg(bucket));
  // rows.own() limits the query to this screen's rows.
  sql.append(QStringLiteral(", Trndate as billdate from tempProd where ")).append(rows.own());
  sql.append(QStringLiteral(" order by Trndate, vno"));
  GridSetup setup;
  setup.visibleRows = 21;
  setup.hidden = {kBillDate};
  setup.totals = {kBalance, kBucket1, kBucket1 + 1, kBucket1 + 2, kBucket1 + 3, kBucket1 + 4};
  setup.widths = {{kBillNo, 1320}, {kBalance, 1420}};
  for (int c = 0; c < 5; ++c) {
    setup.widths.emplace_back(kBucket1 + c, 1420);
    setup.pictures.emplace_back(kBucket1 + c, QStringLiteral("#0.00"));
  }
  setup.pictures.emplace_back(kBalance, QStringLiteral("#0.00"));
  // PRINT is disabled while the grid refreshes. If the query fails below, it stays disabled.
  if (QAction* print = tool(QStringLiteral("PRINT"))) print->setEnabled(false);
  if (!ShowReportQuery(*grid(), sql, setup)) return;
  // The bucket titles come from captions_ and replace the b1 to b5 aliases.
  SetGrid();
  // Due-only results hold no unaged bills, so the green marking is skipped.
  if (!chkDue_->isChecked()) {
    // A bill of age 0 is in no bucket: not yet due.
    for (int r = 1; r <= grid()->dataRowCount(); ++r) {
      bool none = true;
      // Bucket cells are compared in whole paise, so a residue below one paisa still counts as
      // empty. A row is marked only when all five cells are zero.
      for (int c = 0; c < 5; ++c) none = none && Paise(grid()->cellNumber(r, kBucket1 + c)) == 0;
      if (!none) continue;
      // Selecting the cell first scopes the colours to the bill number cell of that row.
      grid()->setRow(r);
      grid()->setCol(kBillNo);
      grid()->setCellBackColor(kNotDue);
      grid()->setCellForeColor(Qt::white);
    }
  }
  if (QAction* print = tool(QStringLiteral("PRINT"))) print->setEnabled(true);
}

void frmrecAgeNew::SetGrid() {
  // Only as many titles as captions_ holds are written, up to five.
  for (int c = 0; c < 5 && c < captions_.size(); ++c) grid()->setTextMatrix(0, kBucket1 + c, captions_[c]);
}

void frmrecAgeNew::PrintReport() {
  // Prints only with a party chosen and a grid on screen.
  if (partyId().isEmpty() || !grid()->gridShown()) return;
  const PartyInfo party = ReadParty(partyId());
  // The phone suffix is added only when the party has a phone.
  const QString phone = party.phone.isEmpty() ? QString() : QStringLiteral("   Phone# : ") + party.phone;
  // Formula slots: 0 is the party, 1 to 5 the bucket titles, and 6 the report date.
  // captions_.value gives an empty title for a missing bucket.
  SlotFormulas f;
  f[0] = TextFormula(QStringLiteral("Party"), partyName() + phone);
  for (int i = 0; i < 5; ++i) f[i + 1] = TextFormula(QStringLiteral("lblsum%1").arg(i + 1), captions_.value(i));
  AddCompany(f, false);
  f[6] = TextFormula(QStringLiteral("frmtodate"), ShowDate(gToDate));
  const ReportView* g = grid();
  RunReceivablePrint(QStringLiteral("RecAge.rpt"), [g] {
    // AsShown copies the grid's displayed text, so the bucket titles and amounts print as seen.
    // The hidden bill date column feeds BillDate.
    GridToTempRc(*g, {"BillNo", "BillDate", "Balance", "day1", "day2", "day3", "day4", "day5"},
                 {kBillNo, kBillDate, kBalance, kBucket1, kBucket1 + 1, kBucket1 + 2, kBucket1 + 3, kBucket1 + 4},
                 TextCopy::AsShown);
    // Only this machine's TempRc rows are touched: the bill number "Receipt" becomes "ZReceipt".
    gDb->exsql(QStringLiteral("update TempRc set billno = 'ZReceipt' where partname = ? and billno = 'Receipt'"),
               {gMachine});
  }, f);
}

void frmrecAgeNew::AllPrintReport(const PartyChoice& choice) {
  // Periods are reread here because the print-all dialog can run without a fresh BalCalc.
  if (!readPeriods()) return;
  SlotFormulas f;
  for (int i = 0; i < 5; ++i) f[i + 1] = TextFormula(QStringLiteral("lblsum%1").arg(i + 1), captions_.value(i));
  f[6] = TextFormula(QStringLiteral("frmtodate"), ShowDate(gToDate));
  AddCompany(f, false);
  const ReceivableMode m = mode();
  const QDate asOn = gToDate;
  // The lambda captures copies of the mode, date and periods, not the screen's live fields.
  const AgeingPeriods periods = periods_;
  RunReceivablePrint(QStringLiteral("AllRecAge.rpt"), [=] { WriteAllAgeing(m, asOn, periods, choice); }, f);
}

void frmrecAgeNew::PrintParties(const PartyChoice& choice) {
  // Selective prints only the party on screen. Any other range writes the ageing of the chosen
  // parties.
  if (choice.range == PartyRange::Selective) PrintReport();
  else AllPrintReport(choice);
}

void frmrecAgeNew::toolPressed(const QString& key, const QString&) {
  if (key == u"ALL") {
    clearPicked();
    if (!loadParties()) MsgBox(QStringLiteral(" No Record Found For This Query"), MsgButtons::Ok, MsgIcon::Information);
  } else if (key == u"DATE") {
    // A cancelled date choice keeps the caption and the grid as they were.
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    setCaption();
    BalCalc();
  } else if (key == u"BRANCH") {
    chooseBranch();
    clearPicked();
    loadParties();
  } else if (key == u"PREVIOUS") {
    move(-1);
  } else if (key == u"NEXT") {
    move(1);
  } else if (key == u"PRINT" || key == u"Mail") {
    // The print-all dialog opens only once a grid has been shown. gRepKind is set before it opens.
    if (!grid()->gridShown()) return;
    gRepKind = QStringLiteral("RECAGENEW");
    frmAllReports::showModal(*this, this);
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
