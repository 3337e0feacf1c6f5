// The VAT and CST books; see frmvatbook.h.
#include "registers/frmvatbook.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "ui/core/reportrows.h"
#include "registers/vatbookcontrols.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

// tp_ and book_ come from tp before any control exists. kind_ starts as Sales.
frmVatBook::frmVatBook(const QString& tp, QWidget* parent)
    : TaxReportScreen(QStringLiteral("frmVatBook"), QStringLiteral("Vat Book"), parent), tp_(tp), book_(TaxBookOf(tp)) {
  placeAtTopLeft(11935, 7200);
  ShowBack(false);
  SetReportPeriod(ReportPeriod::TenDays);
  setStandardTools(Qt::Key_F2, 0, Qt::Key_F3, QStringLiteral("F2 - Date   F3 - Print   Esc - Exit"));

  // Button i chooses the kind with value i, so the order of the four radio buttons must follow
  // VatBookKind.
  const VatBookControls controls = MakeVatBookControls(this, kind_);
  for (int i = 0; i < 4; ++i) {
    kindOpt_[i] = controls.kindOpt[i];
    connect(kindOpt_[i], &QRadioButton::clicked, this, [this, i] { chooseKind(static_cast<VatBookKind>(i)); });
  }
  allOpt_ = controls.all;
  selectiveOpt_ = controls.selective;
  partyLabel_ = controls.partyLabel;
  typeLabel_ = controls.typeLabel;
  party_ = controls.party;
  type_ = controls.type;
  partyAll_ = controls.partyAll;
  typeAll_ = controls.typeAll;
  body()->addLayout(controls.row());
  body()->addWidget(grid(), 1);

  connect(allOpt_, &QRadioButton::clicked, this, &frmVatBook::showAll);
  connect(selectiveOpt_, &QRadioButton::clicked, this, [this] { showFilters(true); });
  // A party or type choice lists the book only for a non-empty key. Clearing under a blocker
  // therefore never relists twice.
  for (DataCombo* list : {party_, type_})
    connect(list, &DataCombo::boundTextChanged, this, [this](const QString& key) {
      if (!key.isEmpty()) ShowVatBook();
    });
  // Each "All" button clears one filter with its signal blocked, then lists once.
  connect(partyAll_, &QPushButton::clicked, this, [this] {
    const QSignalBlocker quiet(party_);
    party_->setBoundText({});
    ShowVatBook();
  });
  connect(typeAll_, &QPushButton::clicked, this, [this] {
    const QSignalBlocker quiet(type_);
    type_->setBoundText({});
    ShowVatBook();
  });
  controls.chainTabOrder();
  InstallEnterAsTab(this);

  // At start the lists are filled, "All" is checked, and showAll hides the lists and shows the
  // whole book.
  FillVatCombos();
  allOpt_->setChecked(true);
  showAll();
}

// Changing Tp through the property only changes the book class. reopen also refills the lists and
// relists.
void frmVatBook::setTp(const QString& tp) {
  tp_ = tp;
  book_ = TaxBookOf(tp);
}

// Without Tp nothing changes. With it the filters are cleared and hidden, but the chosen kind
// stays.
void frmVatBook::reopen(const QVariantMap& members) {
  if (!members.contains(QStringLiteral("Tp"))) return;
  setTp(members.value(QStringLiteral("Tp")).toString());
  FillVatCombos();
  allOpt_->setChecked(true);
  showAll();
}

// Pairs by tax code are used only in the item-wise tax edition, and only for the sales kind.
bool frmVatBook::byTaxCode() const { return Traits().itemWiseTax && kind_ == VatBookKind::Sales; }

VatBookFilter frmVatBook::filter() const { return {party_->BoundText(), type_->BoundText()}; }

// Both lists are refilled with their signals blocked, so the refill never starts a listing. Party
// rows follow the kind; type rows follow the book and kind.
void frmVatBook::FillVatCombos() {
  const QSignalBlocker quietParty(party_), quietType(type_);
  typeLabel_->setText(VatBookTypeCaption(kind_));
  const BoundSql parties = VatBookPartyList(kind_);
  FillCombo(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *party_, parties.text,
            QStringLiteral(" order by acname"), parties.params);
  const BoundSql types = VatBookTypeList(book_, kind_);
  FillCombo(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *type_, types.text,
            QStringLiteral(" order by acname"), types.params);
}

// kind_ must be set first, because the caption, lists and query read it. Filters are cleared
// before refilling so a key from another kind never narrows.
void frmVatBook::chooseKind(VatBookKind kind) {
  kind_ = kind;
  clearFilters();
  FillVatCombos();
  ShowVatBook();
}

void frmVatBook::clearFilters() {
  const QSignalBlocker quietParty(party_), quietType(type_);
  party_->setBoundText({});
  type_->setBoundText({});
}

void frmVatBook::showFilters(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{partyLabel_, party_, partyAll_, typeLabel_, type_, typeAll_})
    w->setVisible(shown);
}

void frmVatBook::showAll() {
  clearFilters();
  showFilters(false);
  ShowVatBook();
}

// The pairs are recomputed on each showing. Each pair adds an amount and a tax column, 1200 wide
// and totalled; for example, two pairs give four such columns. The voucher-number column after the
// pairs is hidden.
void frmVatBook::ShowVatBook() {
  setWindowTitle(PeriodCaption(QString()) + title());
  const bool taxCodes = byTaxCode();
  pairs_ = taxCodes ? TaxCodePairs(book_) : VatBookPairs(book_, kind_, gFromDate, gToDate);
  const int n = static_cast<int>(pairs_.size());
  GridSetup setup;
  setup.visibleRows = 21;
  setup.widths = {{kVatBillNo, 1000}, {kVatDate, 1000}, {kVatParty, 3000}, {kVatAmount, 1200}};
  setup.totals = {kVatAmount};
  for (int k = 0; k < n; ++k) {
    setup.widths.emplace_back(VatAmountColumn(k), 1200);
    setup.widths.emplace_back(VatTaxColumn(k), 1200);
    setup.totals.push_back(VatAmountColumn(k));
    setup.totals.push_back(VatTaxColumn(k));
  }
  setup.hidden = {VatVnoColumn(n)};
  setup.leftAligned = {kVatBillNo};
  setup.pictures = VatBookPictures(n);
  if (!ShowReportQuery(*grid(), VatBookQuery(book_, kind_, pairs_, gFromDate, gToDate, BranchFilter(), filter(), taxCodes),
                       setup))
    return;
  // Row 0 gets each pair's own heading after the query, replacing whatever heading the query gave
  // those columns.
  for (int k = 0; k < n; ++k) {
    grid()->setTextMatrix(0, VatAmountColumn(k), pairs_[k].head);
    grid()->setTextMatrix(0, VatTaxColumn(k), pairs_[k].taxHead);
  }
  if (taxCodes) fillTaxCodeFigures();
}

// Figures are looked up by the voucher number in the hidden column. Rows without an entry keep
// their cells. A bill with fewer figures than pairs fills only its first ones.
void frmVatBook::fillTaxCodeFigures() {
  const auto figures = TaxByCode(book_, kind_, pairs_, gFromDate, gToDate, BranchFilter(), filter());
  const int n = static_cast<int>(pairs_.size());
  ReportView& g = *grid();
  for (int r = 1; r <= g.dataRowCount(); ++r) {
    const auto bill = figures.find(static_cast<long long>(g.cellNumber(r, VatVnoColumn(n))));
    if (bill == figures.end()) continue;
    for (int k = 0; k < n && k < static_cast<int>(bill->second.size()); ++k) {
      g.setTextMatrix(r, VatAmountColumn(k), Fmt2(bill->second[k].amount));
      g.setTextMatrix(r, VatTaxColumn(k), Fmt2(bill->second[k].tax));
    }
  }
  g.Rebind();  // the totals under the grid add up the figures just written
}

// The lines are rebuilt from the grid's cells. With no grid shown the list is empty, and the print
// still runs with no rows.
void frmVatBook::PrintVatBook() {
  std::vector<VatBookLine> lines;
  const ReportView& g = *grid();
  const int n = static_cast<int>(pairs_.size());
  if (g.gridShown()) {
    for (int r = 1; r <= g.dataRowCount(); ++r) {
      VatBookLine line{g.TextMatrix(r, kVatBillNo), ParseDate(g.TextMatrix(r, kVatDate).trimmed()).value_or(QDate()),
                       g.TextMatrix(r, kVatParty), g.cellNumber(r, kVatAmount), {}};
      for (int k = 0; k < n; ++k)
        line.pairs.push_back({g.cellNumber(r, VatAmountColumn(k)), g.cellNumber(r, VatTaxColumn(k))});
      lines.push_back(std::move(line));
    }
  }
  ReportPrintJob job;
  job.templateFile = QStringLiteral("VATbook.rpt");
  // lines and pairs_ are captured by reference, so the job must fill its rows before PrintVatBook
  // returns. TempRc is emptied first.
  job.fillRows = [&] {
    ReportRows(QStringLiteral("TempRc")).clear();
    WriteVatBookRows(lines, pairs_);
  };
  job.caption = title();
  job.period = QStringLiteral(" From ") + ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate);
  // The first column set's headings, as formulas too.
  for (int k = 0; k < n && k < kPairsPerSet; ++k)
    for (int slot : {2 * k + 1, 2 * k + 2})
      job.formulas << QStringLiteral("Head%1 = ' ").arg(slot) + pairs_[k].head + QStringLiteral("' ");
  // Each of the first set's pairs gives two heading formulas with the same text. For example, k =
  // 0 sets Head1 and Head2 both to pairs_[0].head.
  PrintReport(job);
}

