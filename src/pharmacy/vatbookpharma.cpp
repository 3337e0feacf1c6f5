// The pharmacy VAT book; see vatbookpharma.h.
#include "pharmacy/vatbookpharma.h"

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
#include "pharmacy/core/pharmareports.h"
#include "platform/environment.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {
const QString kHeading = QStringLiteral("Vat Book ");
}

frmVatBookPHARMA::frmVatBookPHARMA(QWidget* parent)
    : PharmaReportScreen(QStringLiteral("frmVatBookPHARMA"), QStringLiteral("Vat Book"), 11935, 7020, parent) {
  // The period starts ten days before the end date the last report left, and ends today.
  gFromDate = gToDate.addDays(-10);
  gToDate = Today();

  auto* kinds = new QGroupBox(QStringLiteral("Book"), this);
  auto* kindRow = new QHBoxLayout(kinds);
  const char* captions[] = {"Sales", "Credit Note", "Purchase", "Debit Note"};
  for (int i = 0; i < 4; ++i) {
    kindOpt_[i] = new QRadioButton(QString::fromLatin1(captions[i]), kinds);
    kindOpt_[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
    connect(kindOpt_[i], &QRadioButton::clicked, this, [this, i] { chooseKind(static_cast<VatBookKind>(i)); });
    kindRow->addWidget(kindOpt_[i]);
  }
  kindOpt_[0]->setChecked(true);

  auto* filters = new QGroupBox(QStringLiteral("Filter"), this);
  allOpt_ = new QRadioButton(QStringLiteral("All"), filters);
  allOpt_->setObjectName(QStringLiteral("optAll"));
  selectiveOpt_ = new QRadioButton(QStringLiteral("Selective"), filters);
  selectiveOpt_->setObjectName(QStringLiteral("optSelective"));
  party_ = new DataCombo(filters);
  party_->setObjectName(QStringLiteral("dbParty"));
  party_->setMinimumWidth(200);
  type_ = new DataCombo(filters);
  type_->setObjectName(QStringLiteral("dbType"));
  type_->setMinimumWidth(200);
  partyLabel_ = new QLabel(QStringLiteral("Party"), filters);
  typeLabel_ = new QLabel(VatBookTypeCaption(kind_), filters);
  typeLabel_->setObjectName(QStringLiteral("lblType"));
  partyAll_ = new QPushButton(QStringLiteral("All"), filters);
  partyAll_->setObjectName(QStringLiteral("cmdPartyAll"));
  typeAll_ = new QPushButton(QStringLiteral("All"), filters);
  typeAll_->setObjectName(QStringLiteral("cmdTypeAll"));
  for (QPushButton* b : {partyAll_, typeAll_}) b->setAutoDefault(true);
  auto* filterGrid = new QGridLayout(filters);
  filterGrid->addWidget(allOpt_, 0, 0);
  filterGrid->addWidget(selectiveOpt_, 1, 0);
  filterGrid->addWidget(partyLabel_, 0, 1);
  filterGrid->addWidget(party_, 0, 2);
  filterGrid->addWidget(partyAll_, 0, 3);
  filterGrid->addWidget(typeLabel_, 1, 1);
  filterGrid->addWidget(type_, 1, 2);
  filterGrid->addWidget(typeAll_, 1, 3);
  filterGrid->setColumnStretch(2, 1);
  auto* top = new QHBoxLayout;
  top->addWidget(kinds);
  top->addWidget(filters, 1);
  body()->addLayout(top);
  body()->addWidget(grid(), 1);

  connect(allOpt_, &QRadioButton::clicked, this, &frmVatBookPHARMA::showAll);
  connect(selectiveOpt_, &QRadioButton::clicked, this, [this] { showParty(true); });
  for (DataCombo* list : {party_, type_})
    connect(list, &DataCombo::boundTextChanged, this, [this](const QString& key) {
      if (!key.isEmpty()) ShowVatBook();
    });
  for (auto [button, list] : {std::pair{partyAll_, party_}, std::pair{typeAll_, type_}})
    connect(button, &QPushButton::clicked, this, [this, list] {
      const QSignalBlocker quiet(list);
      list->setBoundText({});
      ShowVatBook();
    });
  ChainTabOrder({kindOpt_[0], kindOpt_[1], kindOpt_[2], kindOpt_[3], allOpt_, selectiveOpt_, party_, partyAll_, type_,
                 typeAll_});
  InstallEnterAsTab(this);

  FillVatCombos();
  allOpt_->setChecked(true);
  showAll();
}

void frmVatBookPHARMA::FillVatCombos() {
  const QSignalBlocker quietParty(party_), quietType(type_);
  typeLabel_->setText(VatBookTypeCaption(kind_));
  // The kind's parties (customers for sales and credit notes, suppliers for purchases and
  // debit notes) with ledger lines, and the kind's VAT accounts.
  const BoundSql parties = VatBookPartyList(kind_);
  FillCombo(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *party_, parties.text,
            QStringLiteral(" order by acname"), parties.params);
  const BoundSql types = VatBookTypeList(TaxBook::Vat, kind_);
  FillCombo(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *type_, types.text,
            QStringLiteral(" order by acname"), types.params);
}

void frmVatBookPHARMA::chooseKind(VatBookKind kind) {
  kind_ = kind;
  kindOpt_[static_cast<int>(kind)]->setChecked(true);
  {
    const QSignalBlocker quietParty(party_), quietType(type_);
    party_->setBoundText({});
    type_->setBoundText({});
  }
  FillVatCombos();
  ShowVatBook();
}

void frmVatBookPHARMA::showParty(bool shown) {
  partyLabel_->setVisible(shown);
  party_->setVisible(shown);
  partyAll_->setVisible(shown);
}

void frmVatBookPHARMA::showAll() {
  {
    const QSignalBlocker quietParty(party_), quietType(type_);
    party_->setBoundText({});
    type_->setBoundText({});
  }
  showParty(false);
  ShowVatBook();
}

void frmVatBookPHARMA::ShowVatBook() {
  setWindowTitle(PeriodCaption(kHeading) + PharmaVatCaption(kind_));
  GridSetup setup;
  setup.visibleRows = 21;
  setup.widths = {{1, 1000}, {2, 1000}, {3, 2400}, {4, 1000}, {5, 1000}, {6, 1000}, {7, 1000}};
  setup.leftAligned = {1};
  for (int column = 4; column <= 9; ++column) {
    setup.totals.push_back(column);
    setup.pictures.emplace_back(column, QStringLiteral("#0.00"));
  }
  ShowReportQuery(*grid(),
                  PharmaVatBookQuery(kind_, gFromDate, gToDate, BranchFilter(), party_->BoundText(), type_->BoundText()),
                  setup);
}

void frmVatBookPHARMA::print() {
  const QString caption = kHeading + PharmaVatCaption(kind_);
  WaitCursor wait;
  ReportPrintJob job;
  job.templateFile = QStringLiteral("VATbookpHARMA.rpt");
  job.fillRows = [this] {
    GridToTempRc(*grid(),
                 {QStringLiteral("Billno"), QStringLiteral("Billdate"), QStringLiteral("acname"), QStringLiteral("day1"),
                  QStringLiteral("day3"), QStringLiteral("day4"), QStringLiteral("day5"), QStringLiteral("day6"),
                  QStringLiteral("day7")},
                 {1, 2, 3, 4, 5, 6, 7, 8, 9}, TextCopy::AsShown);
  };
  job.caption = caption;
  job.period = QStringLiteral(" From ") + ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate);
  PrintReport(job);
}
