// The sales tax register; see frmsaletax.h.
#include "registers/frmsaletax.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "ui/core/reportrows.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {

const QString kCaption = QStringLiteral("Sales Tax Register");

// Fills buttons[0..n-1] with one radio button per caption, laid out in a row, so the array passed
// in must have room for every caption. Only the first button is named here; the caller names the
// rest.
QGroupBox* OptionFrame(const QString& title, const QString& name, const QStringList& captions, const QString& option,
                       QRadioButton** buttons, QWidget* parent) {
  auto* frame = new QGroupBox(title, parent);
  frame->setObjectName(name);
  auto* row = new QHBoxLayout(frame);
  for (int i = 0; i < captions.size(); ++i) {
    buttons[i] = new QRadioButton(captions[i], frame);
    row->addWidget(buttons[i]);
  }
  // Indexing [0] requires at least one caption.
  buttons[0]->setObjectName(option + QStringLiteral("(0)"));
  return frame;
}

}  // namespace

frmSaleTax::frmSaleTax(QWidget* parent) : TaxReportScreen(QStringLiteral("frmSaleTax"), kCaption, parent) {
  placeAtTopLeft(9270, 5700);
  ShowBack(false);
  SetReportPeriod(ReportPeriod::TenDays);
  setTools({{QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("Mail")},
            {QStringLiteral("EXIT")}});
  setKeyList(QStringLiteral("Esc - Exit"));

  QGroupBox* kinds = OptionFrame(QStringLiteral("Report"), QStringLiteral("fraKind"),
                                 {QStringLiteral("Register"), QStringLiteral("Central"), QStringLiteral("Summary")},
                                 QStringLiteral("optKind"), kindOpt_, this);
  kindOpt_[1]->setObjectName(QStringLiteral("optKind(1)"));
  // The third kind button is named with index 3 rather than 2, matching Summary = 3 in Kind.
  kindOpt_[2]->setObjectName(QStringLiteral("optKind(3)"));
  QGroupBox* classes = OptionFrame(QStringLiteral("Class"), QStringLiteral("fraClass"),
                                   {QStringLiteral("Local / VAT"), QStringLiteral("Central"), QStringLiteral("Both")},
                                   QStringLiteral("optClass"), classOpt_, this);
  classOpt_[1]->setObjectName(QStringLiteral("optClass(1)"));
  classOpt_[2]->setObjectName(QStringLiteral("optClass(2)"));
  // Local / VAT is the class chosen at start; no kind is checked until the end of the constructor.
  classOpt_[0]->setChecked(true);
  // Clicking any kind re-shows the same summary. The kind only changes what PrintRegister prints.
  for (QRadioButton* option : kindOpt_) connect(option, &QRadioButton::clicked, this, &frmSaleTax::ShowSummary);

  auto* mailLabel = new QLabel(QStringLiteral("Email Id:"), this);
  mailLabel->setBuddy(mailBox());
  mailBox()->show();
  auto* mailRow = new QHBoxLayout;
  mailRow->addWidget(mailLabel);
  mailRow->addWidget(mailBox(), 1);
  auto* top = new QHBoxLayout;
  top->addWidget(kinds);
  top->addWidget(classes);
  body()->addLayout(top);
  body()->addLayout(mailRow);
  body()->addWidget(grid(), 1);
  ChainTabOrder({kindOpt_[0], kindOpt_[1], kindOpt_[2], classOpt_[0], classOpt_[1], classOpt_[2], mailBox()});
  InstallEnterAsTab(this);

  // The tax rows are rebuilt before the first ShowSummary, so the summary reads rows just made
  // from the bill headers.
  RebuildSalesTaxRows();
  // setChecked does not emit clicked, so the summary is shown explicitly on the next line.
  kindOpt_[2]->setChecked(true);
  ShowSummary();
}

// Anything other than the first two options counts as Summary, including no option checked.
frmSaleTax::Kind frmSaleTax::kind() const {
  if (kindOpt_[0]->isChecked()) return Register;
  if (kindOpt_[1]->isChecked()) return Central;
  return Summary;
}

RegisterClass frmSaleTax::registerClass() const {
  if (classOpt_[0]->isChecked()) return RegisterClass::Local;
  if (classOpt_[1]->isChecked()) return RegisterClass::Central;
  return RegisterClass::Both;
}

void frmSaleTax::ShowSummary() {
  // The title is the caption, sixteen spaces, then "From <date> To <date>" of the current period.
  setWindowTitle(kCaption + QString(16, QLatin1Char(' ')) + QStringLiteral("From ") + ShowDate(gFromDate) +
                 QStringLiteral(" To ") + ShowDate(gToDate));
  // The grid reads the figures straight from the bills; the print writes them into this
  // workstation's Tempsummary rows as it prints (a show needs no write transaction).
  GridSetup setup;
  setup.visibleRows = 15;
  // Columns 2 and 3 are totalled and shown with two decimals.
  setup.totals = {2, 3};
  setup.pictures = {{2, QStringLiteral("#0.00")}, {3, QStringLiteral("#0.00")}};
  // The result is not checked; an empty query simply leaves the grid as ShowReportQuery leaves it.
  ShowReportQuery(*grid(), TaxSummaryQuery(gFromDate, gToDate, BranchFilter()), setup);
}

void frmSaleTax::PrintRegister() {
  // QStringList::value gives an empty string when gCoIdx is out of range, so the formula then
  // reads company=''.
  const QString company = QStringLiteral("company='") + gCoName.value(gCoIdx) + QLatin1Char('\'');
  const QString address = QStringLiteral("address ='") + gCoAddr.value(gCoIdx) + QLatin1Char(' ') +
                          gCoAddr1.value(gCoIdx) + QLatin1Char(' ') + gCoAddr2.value(gCoIdx) + QLatin1Char('\'');
  ReportPrintJob job;
  job.period = ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate);
  job.formulas = {company, address};
  // The Central kind is not Summary, so it prints the bill-wise register with whatever class is
  // checked.
  if (kind() == Summary) {
    // The summary of the period and branches as they stand now.
    job.templateFile = QStringLiteral("SalesTaxSum.rpt");
    job.selectionTable = QStringLiteral("TempSummary");
    // The lambda captures nothing, so the period and branch filter are read when the rows are
    // filled, not when Print was pressed.
    job.fillRows = [] {
      ReportRows(QStringLiteral("Tempsummary")).clear();
      WriteTaxSummaryRows(gFromDate, gToDate, BranchFilter());
    };
  } else {
    const RegisterClass cls = registerClass();
    job.templateFile = QStringLiteral("SalesTaxNew.rpt");
    job.formulas << QStringLiteral("CENTRAL_LOCAL = ' ") + RegisterTitle(cls) + QLatin1Char('\'');
    // The class is captured by value at the time of the press.
    job.fillRows = [cls] {
      // This workstation's TempRc rows are emptied first, so the print holds only this register.
      ReportRows(QStringLiteral("TempRc")).clear();
      WriteTaxRegisterRows(cls, gFromDate, gToDate, BranchFilter());
    };
  }
  PrintReport(job);
}

