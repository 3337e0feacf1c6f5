// The sales-man commission; see frmsalesmancomm.h.
#include "registers/frmsalesmancomm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "registers/core/salesmancommission.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

frmSalesManComm::frmSalesManComm(QWidget* parent)
    : ReportScreen(QStringLiteral("frmSalesManComm"), QStringLiteral("Sales Book"), parent) {
  placeAtTopLeft(11935, 7020);
  ShowBack(false);
  setTools({{QStringLiteral("OPTION")},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("MAIL")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  // F2 opens the period choice and F3 prints. Both go through toolPressed under the same keys as
  // the tool buttons.
  bindKey(Qt::Key_F2, QStringLiteral("DATE"));
  bindKey(Qt::Key_F3, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral("F2 - Date   F3 - Print   Esc - Exit"));

  auto* label = new QLabel(QStringLiteral("SalesMan"), this);
  salesmen_ = new DataCombo(this);
  salesmen_->setObjectName(QStringLiteral("DbSalesMan"));
  salesmen_->setMinimumWidth(250);
  label->setBuddy(salesmen_);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(salesmen_);
  row->addStretch(1);
  body()->addLayout(row);
  body()->addWidget(grid(), 1);

  FillCombo(QStringLiteral("SalesMan"), QStringLiteral("empid"), QStringLiteral("name"), *salesmen_, {},
            QStringLiteral("order by name"));
  salesmen_->setListField(QStringLiteral("name"));
  salesmen_->setBoundColumn(QStringLiteral("empid"));
  // No sales person is bound at first, so the Rs_Gen call at the end of the constructor returns at
  // once and the grid stays empty until one is picked.
  salesmen_->setBoundText({});
  // Every change of the bound key rebuilds the list. A change to an empty key is ignored, so
  // clearing the choice leaves the last list on screen.
  connect(salesmen_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    if (!key.isEmpty()) Rs_Gen();
  });
  InstallEnterAsTab(this);

  // The period is set before the first Rs_Gen, because both the caption and the query read
  // gFromDate and gToDate.
  SetReportPeriod(ReportPeriod::TenDays);
  Rs_Gen();
}

void frmSalesManComm::Rs_Gen() {
  const QString empid = salesmen_->BoundText();
  // With no sales person chosen, nothing is rebuilt and the window title stays as it was.
  if (empid.isEmpty()) return;
  setWindowTitle(PeriodCaption(QStringLiteral("SalesMan Commission ")));
  GridSetup setup;
  setup.visibleRows = 21;
  // The voucher number is hidden but is still read in each row below to look up that bill's
  // commission.
  setup.hidden = {kCommVno};
  setup.totals = {kCommAmount, kCommDiscount, kCommCommission};
  setup.widths = {{kCommDate, 1000},     {kCommBillNo, 1100},   {kCommParty, 3300},
                  {kCommAmount, 1450},   {kCommDiscount, 1450}, {kCommCommission, 1450}};
  setup.pictures = SalesManCommPictures();
  ReportView& g = *grid();
  // When the query shows nothing, the discount and commission cells are not filled and the grid is
  // not rebound.
  if (!ShowReportQuery(g, SalesManCommQuery(empid, gFromDate, gToDate, BranchFilter(), Traits().brisel), setup)) return;
  // The loop runs from row 1 through dataRowCount inclusive.
  for (int r = 1; r <= g.dataRowCount(); ++r) {
    // The voucher cell is read as a number and cast to long long for BillCommission.
    // CommissionCellsOf then turns the bill amount and that commission into the two text cells
    // written below.
    const CommissionCells cells = CommissionCellsOf(
        g.cellNumber(r, kCommAmount), BillCommission(static_cast<long long>(g.cellNumber(r, kCommVno))));
    g.setTextMatrix(r, kCommDiscount, cells.discount);
    g.setTextMatrix(r, kCommCommission, cells.commission);
  }
  g.Rebind();  // the totals add up the figures just written
}

void frmSalesManComm::PrintReport() {
  ReportPrintJob job;
  job.templateFile = QStringLiteral("SalesManComm.rpt");
  job.fillRows = [this] {
    // Names pair with grid columns by position, so Day1, Day2 and Day3 receive the amount,
    // discount and commission.
    GridToTempRc(*grid(), {"BillDate", "BillNo", "AcName", "Day1", "Day2", "Day3"},
                 {kCommDate, kCommBillNo, kCommParty, kCommAmount, kCommDiscount, kCommCommission});
  };
  // The caption is the sales person's name as shown, followed by one space.
  job.caption = salesmen_->currentText() + QLatin1Char(' ');
  job.period = PeriodCaption(QString());
  ::PrintReport(job);
}

void frmSalesManComm::toolPressed(const QString& key, const QString&) {
  if (key == u"DATE") {
    // Cancelling keeps the old period and leaves the grid untouched.
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    Rs_Gen();
  } else if (key == u"BRANCH") {
    chooseBranch();
    // The list is rebuilt whatever chooseBranch returned.
    Rs_Gen();
  } else if (key == u"PRINT" || key == u"MAIL") {
    // Mail takes the same path as Print. The OPTION and HELP tools do nothing here.
    PrintReport();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
