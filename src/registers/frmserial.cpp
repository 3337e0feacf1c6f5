// Serial-wise enquiry; see frmserial.h.
#include "registers/frmserial.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "registers/core/serialenquiry.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

frmSerial::frmSerial(QWidget* parent)
    : ReportScreen(QStringLiteral("frmSerial"), QStringLiteral("Serial Wise Enquiry / Report"), parent) {
  placeAtTopLeft(11900, 5350);
  setTools({{QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});

  serial_ = new QLineEdit(this);
  serial_->setObjectName(QStringLiteral("txtSerial"));
  party_ = new DataCombo(this);
  party_->setObjectName(QStringLiteral("dbParty"));
  ok_ = new QPushButton(QStringLiteral("&Ok"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  ok_->setAutoDefault(true);
  auto* serialLabel = new QLabel(QStringLiteral("Serial No"), this);
  serialLabel->setBuddy(serial_);
  auto* partyLabel = new QLabel(QStringLiteral("Party"), this);
  partyLabel->setBuddy(party_);
  auto* boxes = new QGridLayout;
  boxes->addWidget(serialLabel, 0, 0);
  boxes->addWidget(serial_, 0, 1);
  boxes->addWidget(partyLabel, 1, 0);
  boxes->addWidget(party_, 1, 1);
  boxes->addWidget(ok_, 1, 2);
  boxes->setColumnStretch(1, 1);
  body()->addLayout(boxes);
  body()->addWidget(grid(), 1);

  // The party list is limited to accounts of two groups with ro=0, ordered by account name.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *party_,
            QStringLiteral(" where (grpid ='BA025' or grpid ='BL023') and ro=0"), QStringLiteral(" order by acname"));
  // Ok is auto-default, so Enter on it also runs the enquiry.
  connect(ok_, &QPushButton::clicked, this, &frmSerial::ShowSerial);
  InstallEnterAsTab(this);
  setKeyList(QStringLiteral("Esc-Exit"));
}

void frmSerial::ShowSerial() {
  WaitCursor wait;
  BoundSql limits;
  // Both limits stay empty until the user has chosen a period or branches on this screen. Until
  // then, every date and branch is searched.
  if (periodChosen_) limits.andWhere(ReportPeriodCondition());
  if (branchChosen_) limits.andWhere(BranchFilter());
  GridSetup setup;
  setup.visibleRows = 15;
  setup.widths = {{kSerialDate, 1000}, {kSerialDocNo, 1000}, {kSerialDocType, 1200},
                  {kSerialParty, 3000}, {kSerialProduct, 3000}, {kSerialNumber, 1500}};
  setup.leftAligned = {kSerialProduct, kSerialNumber};
  // The serial text and the party key go in as they stand; either may be empty.
  ShowReportQuery(*grid(), SerialQuery(serial_->text(), party_->BoundText(), limits), setup);
}

void frmSerial::PrintReport() {
  // Nothing is printed unless the grid is showing a result.
  if (!grid()->gridShown()) return;
  WaitCursor wait;
  ReportPrintJob job;
  job.templateFile = QStringLiteral("SerialRep.rpt");
  job.fillRows = [this] {
    // Five names map to five grid columns by position, so the product column fills Stateid. The
    // serial column is not copied; the serial reaches the print through the formula below.
    GridToTempRc(*grid(), {"BillDate", "BillNo", "VType", "Acname", "Stateid"},
                 {kSerialDate, kSerialDocNo, kSerialDocType, kSerialParty, kSerialProduct}, TextCopy::AsShown);
  };
  // The serial comes from the box at print time, which may differ from the one the shown rows were
  // found for.
  job.formulas = {QStringLiteral("Serial = '") + serial_->text() + QLatin1Char('\'')};
  ::PrintReport(job);
}

void frmSerial::toolPressed(const QString& key, const QString&) {
  if (key == u"DATE") {
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    // This is set only after a choice that was not cancelled, and it is never cleared for the life
    // of the screen.
    periodChosen_ = true;
    ShowSerial();
  } else if (key == u"BRANCH") {
    chooseBranch();
    // This is set whether or not chooseBranch changed anything.
    branchChosen_ = true;
    ShowSerial();
  } else if (key == u"PRINT") {
    PrintReport();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
