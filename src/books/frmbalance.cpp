// The balance sheet; see frmbalance.h.
#include "books/frmbalance.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "books/typecontrols.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "ui/core/reportrows.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {

// Widths and height are in twips, and setWidthTwips turns them into pixels at 15 twips each. The
// opening width is used at construction, the wide width only for a monthly tabular view, and the
// narrow width otherwise.
constexpr int kNarrowTwips = 7300, kWideTwips = 11900, kOpeningTwips = 9700, kHeightTwips = 7020;

// The box is read-only and takes no focus, so it stays out of the Enter and Tab path.
QLineEdit* TotalBox(const QString& name, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

// The sum of a grid column's figures, to the paisa.
double ColumnSum(const ReportView& grid, int column) {
  // Sums are kept in whole paise so that adding many figures does not drift. A hidden grid sums to
  // 0.
  long long paise = 0;
  if (grid.Visible())
    for (int r = 1; r <= grid.dataRowCount(); ++r) paise += Paise(grid.cellNumber(r, column));
  return Rupees(paise);
}

}  // namespace

// The constructor ends by computing the sheet once, so the screen opens already filled.
frmBalance::frmBalance(QWidget* parent) : ReportScreen(QStringLiteral("frmBalance"), QStringLiteral("Balance Sheet"), parent) {
  SetReportPeriod(ReportPeriod::Since2000);
  placeAtTopLeft(kOpeningTwips, kHeightTwips);
  ShowBack(false);
  TempRows(trnno_, {QStringLiteral("tempProd")});
  setTools({{QStringLiteral("OPTION"), QStringLiteral("Option"),
             {{QStringLiteral("SELECTIVE"), QStringLiteral("Selective")},
              {QStringLiteral("GROUP"), QStringLiteral("Group wise")},
              {QStringLiteral("DET"), QStringLiteral("Detailed")}}},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("Mail")},
            {QStringLiteral("HELP")},
            {QStringLiteral("Exit")}});
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral("F1 - Help   F4 - Date   F5 - Branch   F6 - Print   Esc - Exit"));

  // opt_ holds the type options in TrialType order, because chooseType indexes it by the enum's
  // value.
  const TypeControls type = MakeTypeControls(this, [this](TrialType t) { chooseType(t); });
  auto* typeBox = type.box;
  std::copy(std::begin(type.options), std::end(type.options), opt_);
  frame_ = type.frame;
  combo_ = type.combo;
  tabular_ = new QCheckBox(QStringLiteral("Tabular"), frame_);
  tabular_->setObjectName(QStringLiteral("Check"));
  type.frameRow->insertWidget(0, tabular_);
  // Toggling Tabular reruns chooseType with the current type, so the combo, the width and the grid
  // all follow the new state.
  connect(tabular_, &QCheckBox::toggled, this, [this] { chooseType(type_); });

  QLabel* groupLabel = nullptr;
  groups_ = MakeGroupList(this, &groupLabel);
  // The group chosen here lists its accounts below, as a click on its row does.
  connect(groups_, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    // This acts only in Selective mode and only for a non-empty key.
    if (mode_ == u"SELECTIVE" && !key.isEmpty()) ShowGroupAccounts(key, groups_->currentText());
  });
  annexure_ = new QCheckBox(QStringLiteral("Annexure Print"), this);
  annexure_->setObjectName(QStringLiteral("Check1"));

  auto* topRow = new QHBoxLayout;
  topRow->addWidget(typeBox);
  topRow->addWidget(frame_);
  topRow->addStretch(1);
  auto* groupRow = new QHBoxLayout;
  groupRow->addWidget(groupLabel);
  groupRow->addWidget(groups_, 1);
  groupRow->addWidget(annexure_);

  auto* totals = new QGridLayout;
  auto* label1 = new QLabel(QStringLiteral("Total"), this);
  label1->setObjectName(QStringLiteral("Label1"));
  text1_ = TotalBox(QStringLiteral("Text1"), this);
  text2_ = TotalBox(QStringLiteral("Text2"), this);
  lblProfit_ = new QLabel(this);
  lblProfit_->setObjectName(QStringLiteral("lblProfit"));
  lblAmt_ = new QLabel(this);
  lblAmt_->setObjectName(QStringLiteral("lblamt"));
  totals->addWidget(label1, 0, 0);
  totals->addWidget(text1_, 0, 1);
  totals->addWidget(text2_, 0, 2);
  totals->addWidget(lblProfit_, 1, 0);
  totals->addWidget(lblAmt_, 1, 1);
  totals->setColumnStretch(0, 1);

  lblAcname_ = new QLabel(this);
  lblAcname_->setObjectName(QStringLiteral("lblAcname"));
  rv1_ = new ReportView(this);
  rv1_->setObjectName(QStringLiteral("RV1"));
  rv1_->setGridVisible(false);
  grid()->setObjectName(QStringLiteral("RV"));

  body()->addLayout(topRow);
  body()->addLayout(groupRow);
  body()->addWidget(grid(), 1);
  body()->addLayout(totals);
  body()->addWidget(lblAcname_);
  body()->addWidget(rv1_, 1);

  // Grid rows count from 1, so Row() < 1 means no data row is chosen. A single click and a
  // double-click both list the group's accounts.
  auto groupClicked = [this] {
    if (!grid()->Visible() || grid()->dataRowCount() == 0 || grid()->Row() < 1) return;
    ShowGroupAccounts(grid()->TextMatrix(grid()->Row(), kBalId).trimmed(),
                      grid()->TextMatrix(grid()->Row(), kBalName).trimmed());
  };
  connect(grid(), &ReportView::Click, this, groupClicked);
  connect(grid(), &ReportView::DblClick, this, groupClicked);
  // A double-click (or Enter) on an account shows its ledger or book.
  connect(rv1_, &ReportView::DblClick, this, [this] {
    if (!rv1_->Visible() || rv1_->dataRowCount() == 0 || rv1_->Row() < 1) return;
    ShowNextForm(rv1_->TextMatrix(rv1_->Row(), kBalId).trimmed());
  });

  ChainTabOrder({opt_[0], opt_[1], opt_[2], tabular_, combo_, groups_, annexure_, grid(), rv1_});
  InstallEnterAsTab(this);

  setWindowTitle(PeriodCaption(QStringLiteral("Balance Sheet - ")));
  BalanceSheetCompute();
}

frmBalance::~frmBalance() {
  if (gDb) ReportRows(QStringLiteral("tempProd"), trnno_).clear();  // the company may be closed already
}

void frmBalance::BalanceSheetCompute() {
  WaitCursor wait;
  const BoundSql branch = BranchFilter();
  // The tabular view applies only to Monthly and Quarterly. Column 1 (the id) is hidden, and every
  // period column from 3 onward gets "#0.00".
  if (tabular_->isChecked() && type_ != TrialType::AsOn) {
    GridSetup setup;
    setup.visibleRows = 8;
    setup.hidden = {1};
    const int columns = static_cast<int>(TabularHeadings(type_).size());
    for (int c = 3; c < 3 + columns; ++c) setup.pictures.push_back({c, QStringLiteral("#0.00")});
    setup.widths = {{2, 3000}};
    ShowReportQuery(*grid(), TabularQuery(type_, gFromDate, gToDate, branch), setup);
    rv1_->setGridVisible(false);
    lblAcname_->clear();
    return;  // the side sums stay as the last balance sheet left them
  }
  GridSetup setup;
  setup.visibleRows = 8;
  setup.totals = {kBalDebit, kBalCredit};
  setup.widths = {{kBalId, 1200}, {kBalName, 3300}, {kBalDebit, 2000}, {kBalCredit, 2000}};
  setup.pictures = BalancePictures();
  // QuickerBalanceSource picks whether the balances come from the kept totals or from the ledger
  // lines.
  ShowReportQuery(*grid(), BalanceSheetQuery(gFromDate, gToDate, branch, QuickerBalanceSource(gFromDate, gToDate, branch)),
                  setup);
  // The sums are read from the grid just filled. showNetResult depends on them, and the printed
  // totals depend on them too.
  debitSum_ = ColumnSum(*grid(), kBalDebit);
  creditSum_ = ColumnSum(*grid(), kBalCredit);
  showNetResult();
  // This reloads the lower grid for the group last clicked, so a new date or branch updates it as
  // well.
  refreshAccounts();
}

void frmBalance::showNetResult() {
  const BalanceNetResult net = BalanceSheetNetResult(debitSum_, creditSum_);
  lblProfit_->setText(net.caption);
  lblAmt_->setText(net.amount);
  text1_->setText(net.debitTotal);
  text2_->setText(net.creditTotal);
}

// The group is remembered so that refreshAccounts can list it again after a recompute.
void frmBalance::ShowGroupAccounts(const QString& groupId, const QString& groupName) {
  clickedId_ = groupId;
  clickedName_ = groupName;
  lblAcname_->setText(groupName);
  refreshAccounts();
}

void frmBalance::refreshAccounts() {
  // The lower grid hides when no group has been chosen, in the tabular view, and when the upper
  // grid is hidden.
  if (clickedId_.isEmpty() || tabular_->isChecked() || !grid()->Visible()) {
    rv1_->setGridVisible(false);
    return;
  }
  GridSetup setup;
  setup.visibleRows = 21;
  setup.hidden = {kBalId};
  setup.totals = {kBalDebit, kBalCredit};
  setup.widths = {{kBalName, 3300}, {kBalDebit, 2000}, {kBalCredit, 2000}};
  setup.pictures = BalancePictures();
  const BoundSql branch = BranchFilter();
  ShowReportQuery(*rv1_,
                  GroupAccountsQuery(clickedId_, gFromDate, gToDate, branch, QuickerBalanceSource(gFromDate, gToDate, branch)),
                  setup);
}

void frmBalance::setWidthTwips(int twips) { resize(twips / 15, height()); }

void frmBalance::updatePrint() {
  // The detailed view has no layout of its own to print.
  const bool printable = !tabular_->isChecked() && mode_ != u"DET";
  if (QAction* print = tool(QStringLiteral("PRINT"))) print->setEnabled(printable);
  // Mail also needs an address that contains both '@' and '.'.
  if (QAction* mail = tool(QStringLiteral("Mail")))
    mail->setEnabled(printable && mailBox()->text().contains(QLatin1Char('@')) && mailBox()->text().contains(QLatin1Char('.')));
}

void frmBalance::chooseType(TrialType type) {
  WaitCursor wait;
  type_ = type;
  opt_[static_cast<int>(type)]->setChecked(true);
  frame_->setVisible(type != TrialType::AsOn);
  // The blocker stops the toggled handler from calling chooseType again while Tabular is being
  // cleared.
  if (type == TrialType::AsOn && tabular_->isChecked()) {
    const QSignalBlocker block(tabular_);
    tabular_->setChecked(false);
  }
  const bool tabular = tabular_->isChecked();
  // The month or quarter entries are refilled from gToDate only when the view is not tabular.
  if (!tabular) FillTypeEntries(*combo_, type, gToDate);
  combo_->setEnabled(!tabular);
  setWidthTwips(tabular && type == TrialType::Monthly ? kWideTwips : kNarrowTwips);
  BalanceSheetCompute();
  updatePrint();
}

// Choosing Detailed recomputes nothing here; it only changes whether printing is allowed.
void frmBalance::chooseMode(const QString& mode) {
  mode_ = mode;
  const bool selective = mode == u"SELECTIVE";
  groups_->setEnabled(selective);
  if (selective) refreshAccounts();
  else if (mode == u"GROUP") BalanceSheetCompute();
  updatePrint();
}

// A ledger screen receives the report type, the current mode and the group code. Any other screen
// receives the period's dates, plus the bank account id when NextFormFor gives one.
void frmBalance::ShowNextForm(const QString& id) {
  if (id.isEmpty()) return;
  const NextForm next = NextFormFor(id);
  QVariantMap members{{QStringLiteral("gfrmprvs"), objectName()}};
  if (next.form == u"frmledger") {
    members.insert(QStringLiteral("RepType"), next.repType);
    members.insert(QStringLiteral("gGroup"), mode_);
    members.insert(QStringLiteral("pGrpcode"), next.groupCode);
  } else {
    members.insert(QStringLiteral("gStartdate"), ShowDate(gFromDate));
    members.insert(QStringLiteral("gEnddate"), ShowDate(gToDate));
    if (!next.bankAccid.isEmpty()) members.insert(QStringLiteral("pAccid"), next.bankAccid);
  }
  Screens().show(next.form, members);
}

// The rows are read back from the grid's texts and figures. A hidden grid gives none.
std::vector<BalanceGroupRow> frmBalance::groupRows() const {
  std::vector<BalanceGroupRow> rows;
  if (!grid()->Visible()) return rows;
  for (int r = 1; r <= grid()->dataRowCount(); ++r)
    rows.push_back({grid()->TextMatrix(r, kBalName), grid()->cellNumber(r, kBalDebit),
                    grid()->cellNumber(r, kBalCredit)});
  return rows;
}

void frmBalance::printBalanceSheet() {
  if (tabular_->isChecked() || mode_ == u"DET") return;
  ReportPrintJob job;
  job.period = PeriodCaption(QString());
  if (annexure_->isChecked()) {
    std::vector<AnnexureGroup> groups;
    // Annexure groups keep their grid row number along with the group's id and name.
    if (grid()->Visible())
      for (int r = 1; r <= grid()->dataRowCount(); ++r)
        groups.push_back({r, grid()->TextMatrix(r, kBalId).trimmed(), grid()->TextMatrix(r, kBalName).trimmed()});
    job.templateFile = QStringLiteral("BalanceSheetA.rpt");
    job.caption = QStringLiteral("Annexure Report");
    job.selectionTable = QStringLiteral("tempProd");
    job.selectionTail = QStringLiteral("' and {tempProd.trnno}=%1").arg(trnno_);
    const long long trnno = trnno_;
    // The lambda captures the groups and the trnno by value, because the print runs it later,
    // inside its fill. It reads gFromDate, gToDate and the branch filter at that moment.
    job.fillRows = [groups, trnno] {
      ReportRows(QStringLiteral("tempProd"), trnno).clear();
      WriteAnnexureRows(groups, gFromDate, gToDate, BranchFilter(), trnno);
    };
  } else {
    // The two-column layout is built from the grid when the print is pressed.
    const std::vector<BalancePrintRow> rows = TwoColumnLayout(groupRows());
    job.templateFile = QStringLiteral("BalanceSheet.rpt");
    job.caption = windowTitle();
    job.selectionTail = kBalanceSheetPrintedRows;
    job.fillRows = [rows] {
      ReportRows(QStringLiteral("TempRc")).clear();
      WriteBalanceSheetRows(rows);
    };
    if (mode_ == u"SELECTIVE") job.formulas << QStringLiteral("GroupName='%1'").arg(groups_->currentText());
    // The result prints with the figure and words the screen shows.
    const BalanceNetResult net = BalanceSheetNetResult(debitSum_, creditSum_);
    // The totals are the texts the boxes show. net.profit picks whether the figure goes to NetplP
    // or to NetplL.
    job.formulas << QStringLiteral("Grtotl1='%1'").arg(text1_->text()) << QStringLiteral("Grtotl2='%1'").arg(text2_->text())
                 << (net.profit ? QStringLiteral("NetplP='%1'") : QStringLiteral("NetplL='%1'")).arg(net.amount)
                 << QStringLiteral("NetplLtxt='%1'").arg(net.caption);
  }
  PrintReport(job);
}

// After a new period the title is remade and chooseType refills the entries and recomputes. After
// a new branch only a recompute is needed. Print and Mail both take the print path.
void frmBalance::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    if (!entry.isEmpty()) chooseMode(entry);
  } else if (key == u"DATE") {
    choosePeriod();
    setWindowTitle(PeriodCaption(QStringLiteral("Balance Sheet - ")));
    chooseType(type_);
  } else if (key == u"BRANCH") {
    chooseBranch();
    BalanceSheetCompute();
  } else if (key == u"PRINT" || key == u"Mail") {
    printBalanceSheet();
  } else if (key == u"Exit") {
    CloseScreen(this);
  }
}
