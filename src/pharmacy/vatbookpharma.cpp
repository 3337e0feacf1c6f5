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
#include "registers/vatbookcontrols.h"
#include "ui/datacombo.h"
#include "ui/masterkeys.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {
// The report title's prefix. ShowVatBook adds the period through PeriodCaption; print passes the
// period separately, so its caption has only the heading and the kind.
const QString kHeading = QStringLiteral("Vat Book ");
}

// Sets the period and builds the kind options, the party and account lists and the grid. It wires
// every change to re-run the report, then shows all bills of kind_'s starting kind, Sales.
frmVatBookPHARMA::frmVatBookPHARMA(QWidget* parent)
    : PharmaReportScreen(QStringLiteral("frmVatBookPHARMA"), QStringLiteral("Vat Book"), 11935, 7020, parent) {
  // The period starts ten days before the end date the last report left, and ends today.
  gFromDate = gToDate.addDays(-10);
  // The order matters: gFromDate is derived from the previous gToDate before gToDate is replaced
  // with today.
  gToDate = Today();

  ui_ = MakeVatBookControls(this, kind_);
  for (int i = 0; i < 4; ++i)
    connect(ui_.kindOpt[i], &QRadioButton::clicked, this, [this, i] { chooseKind(static_cast<VatBookKind>(i)); });
  body()->addLayout(ui_.row());
  body()->addWidget(grid(), 1);

  connect(ui_.all, &QRadioButton::clicked, this, &frmVatBookPHARMA::showAll);
  // Selective only reveals the party list. The report runs again once a party is chosen.
  connect(ui_.selective, &QRadioButton::clicked, this, [this] { showParty(true); });
  for (DataCombo* list : {ui_.party, ui_.type})
    connect(list, &DataCombo::boundTextChanged, this, [this](const QString& key) {
      // An empty key comes from a list being cleared. Those clears happen under a QSignalBlocker,
      // and the code that clears then calls ShowVatBook itself.
      if (!key.isEmpty()) ShowVatBook();
    });
  // Each "all" button empties its own list with the signal blocked, so the report runs once and
  // not a second time through boundTextChanged.
  for (auto [button, list] : {std::pair{ui_.partyAll, ui_.party}, std::pair{ui_.typeAll, ui_.type}})
    connect(button, &QPushButton::clicked, this, [this, list] {
      const QSignalBlocker quiet(list);
      list->setBoundText({});
      ShowVatBook();
    });
  ui_.chainTabOrder();
  InstallEnterAsTab(this);

  FillVatCombos();
  ui_.all->setChecked(true);
  showAll();
  // Coming back to the screen offers the parties and accounts added meanwhile, with all bills.
  OnScreenReactivated(this, [this] {
    FillVatCombos();
    ui_.all->setChecked(true);
    showAll();
  });
}

// Both lists are refilled with their signals blocked, so refilling triggers no report. The account
// list's caption follows kind_.
void frmVatBookPHARMA::FillVatCombos() {
  const QSignalBlocker quietParty(ui_.party), quietType(ui_.type);
  ui_.typeLabel->setText(VatBookTypeCaption(kind_));
  // The kind's parties (customers for sales and credit notes, suppliers for purchases and
  // debit notes) with ledger lines, and the kind's VAT accounts.
  const BoundSql parties = VatBookPartyList(kind_);
  FillCombo(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *ui_.party, parties.text,
            QStringLiteral(" order by acname"), parties.params);
  const BoundSql types = VatBookTypeList(TaxBook::Vat, kind_);
  FillCombo(QStringLiteral("accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *ui_.type, types.text,
            QStringLiteral(" order by acname"), types.params);
}

// Clears both choices before refilling, because a party or account of the old kind may not be in
// the new lists. Checking the option keeps the radio buttons right when this is called from code.
void frmVatBookPHARMA::chooseKind(VatBookKind kind) {
  kind_ = kind;
  ui_.kindOpt[static_cast<int>(kind)]->setChecked(true);
  {
    const QSignalBlocker quietParty(ui_.party), quietType(ui_.type);
    ui_.party->setBoundText({});
    ui_.type->setBoundText({});
  }
  FillVatCombos();
  ShowVatBook();
}

void frmVatBookPHARMA::showParty(bool shown) {
  ui_.partyLabel->setVisible(shown);
  ui_.party->setVisible(shown);
  ui_.partyAll->setVisible(shown);
}

// Empties both narrowing lists quietly and hides the party controls; the account list stays
// visible. Then it runs the report once.
void frmVatBookPHARMA::showAll() {
  {
    const QSignalBlocker quietParty(ui_.party), quietType(ui_.type);
    ui_.party->setBoundText({});
    ui_.type->setBoundText({});
  }
  showParty(false);
  ShowVatBook();
}

// Columns 4 to 9 are totalled and shown with two decimals, and column 1 is left-aligned. An empty
// party or account choice passes an empty key to the query.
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
                  PharmaVatBookQuery(kind_, gFromDate, gToDate, BranchFilter(), ui_.party->BoundText(), ui_.type->BoundText()),
                  setup);
}

void frmVatBookPHARMA::print() {
  const QString caption = kHeading + PharmaVatCaption(kind_);
  WaitCursor wait;
  ReportPrintJob job;
  job.templateFile = QStringLiteral("VATbookpHARMA.rpt");
  // Copies grid columns 1 to 9 as shown into the template's fields, so the print matches the
  // screen, including any party or account narrowing.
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
