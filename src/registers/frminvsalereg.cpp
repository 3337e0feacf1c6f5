// The invoice register; see frminvsalereg.h.
#include "registers/frminvsalereg.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

#include "data/globals.h"
#include "data/values.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportscreen.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

frmInvSaleReg::frmInvSaleReg(const QString& gblVType, QWidget* parent)
    : ReportScreen(QStringLiteral("frmInvSaleReg"), QStringLiteral("Sales Invoice Register"), parent),
      gblVType_(gblVType),
      mode_(RegisterModeOf(gblVType)) {
  placeAtTopLeft(11935, 5850);
  ShowBack(false);
  std::vector<ToolEntry> entries;
  for (RegisterFilter f : RegisterFilters()) entries.push_back({RegisterFilterKey(f), RegisterFilterText(mode_, f)});
  setTools({{QStringLiteral("OPTION"), {}, entries},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("MAIL")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  bindKey(Qt::Key_F7, QStringLiteral("MAIL"));
  setKeyList(QStringLiteral("F1 - Help   F4 - Date   F5 - Branch   F6 - Print   F7 - Mail   Esc - Exit"));

  filters_ = MakeFilterRow(this, body());
  filters_.title->setText(RegisterOpeningTitle(mode_));
  body()->addWidget(grid(), 1);

  // A bill's date, number, amount, tax and party show once over its lines; a date shared by
  // several bills shows once over all of them, but the cells of two bills never merge, even
  // when their numbers, amounts or parties are equal.
  grid()->setMergeCells(1);
  for (int c = kRegDate; c <= kRegParty; ++c) grid()->setMergeCol(c, true);
  for (int c = kRegBillNo; c <= kRegParty; ++c) grid()->setMergeKey(c, kRegVno);

  connect(filters_.list, &DataCombo::boundTextChanged, this, [this](const QString& key) {
    if (!key.isEmpty()) Rs_Gen();
  });
  InstallEnterAsTab(this);

  SetReportPeriod(ReportPeriod::TenDays);
  Rs_Gen();
}

void frmInvSaleReg::setGblVType(const QString& word) {
  gblVType_ = word;
  mode_ = RegisterModeOf(word);
  for (RegisterFilter f : RegisterFilters())
    if (QAction* entry = toolEntry(QStringLiteral("OPTION"), RegisterFilterKey(f)))
      entry->setText(RegisterFilterText(mode_, f));
  filter_ = RegisterFilter::Total;
  filters_.title->setText(RegisterOpeningTitle(mode_));
  ClearChoices(filters_);
  Rs_Gen();
}

QString frmInvSaleReg::title() const { return filters_.title->text(); }

DataCombo* frmInvSaleReg::selectionList() const { return filters_.list; }

void frmInvSaleReg::chooseFilter(RegisterFilter filter) {
  filter_ = filter;
  filters_.title->setText(RegisterFilterText(mode_, filter));
  ClearChoices(filters_);
  if (RegisterFilterNeedsChoice(filter)) OfferChoices(filters_, RegisterChoiceList(mode_, filter));
  else Rs_Gen();
}

void frmInvSaleReg::Rs_Gen() {
  setWindowTitle(PeriodCaption(RegisterHeading(mode_)));
  GridSetup setup;
  setup.visibleRows = 15;
  setup.hidden = {kRegAmount, kRegOtherCharges, kRegVno};
  setup.totals = {kRegBillAmount, kRegTax, kRegQty};
  setup.widths = {{kRegTax, 850}, {kRegParty, 2600}, {kRegProduct, 2600}, {kRegQty, 675}, {kRegNetRate, 850}};
  setup.leftAligned = {kRegParty};
  setup.pictures = RegisterPictures();
  const BoundSql filter = RegisterFilterCondition(filter_, ChosenKey(filters_));
  totals_ = {};
  if (!ShowReportQuery(*grid(), RegisterQuery(mode_, gFromDate, gToDate, filter, BranchFilter()), setup)) return;
  showTotals();
}

// The totals count each bill (each voucher) once; the product names of a bill's further lines
// lose what stands before their first "/". The figures are read as the grid shows them, from
// its values; a product name only on a bill's further lines, the only ones it can change on.
void frmInvSaleReg::showTotals() {
  ReportView& g = *grid();
  const std::vector<double> vnos = g.cellNumbers(kRegVno), amounts = g.cellNumbers(kRegBillAmount),
                            taxes = g.cellNumbers(kRegTax), quantities = g.cellNumbers(kRegQty);
  std::vector<RegisterLine> lines(vnos.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i] = {static_cast<long long>(vnos[i]), amounts[i], taxes[i], quantities[i], {}};
    if (i > 0 && lines[i - 1].vno == lines[i].vno) lines[i].product = g.TextMatrix(static_cast<int>(i) + 1, kRegProduct);
  }
  const std::vector<QString> products = ShownProducts(lines);
  bool written = false;
  for (size_t i = 0; i < lines.size(); ++i)
    if (products[i] != lines[i].product) {
      g.setTextMatrix(static_cast<int>(i) + 1, kRegProduct, products[i]);
      written = true;
    }
  if (written) FitWrittenColumns(g, {kRegProduct});
  totals_ = BillTotals(lines);
  g.setColumnTotalText(kRegBillAmount, Fmt2(totals_.billAmount));
  g.setColumnTotalText(kRegTax, Fmt2(totals_.tax));
  g.setColumnTotalText(kRegQty, Fmt2(totals_.qty));
}

void frmInvSaleReg::PrintRegister() {
  ReportPrintJob job;
  job.templateFile = QStringLiteral("saleinvreg.rpt");
  job.fillRows = [this] {
    GridToTempRc(*grid(),
                 {"Billdate", "billno", "Day5", "Day3", "Acname", "Statename", "Day1", "Amount", "Day2", "Day4", "vno"},
                 {kRegDate, kRegBillNo, kRegBillAmount, kRegTax, kRegParty, kRegProduct, kRegQty, kRegNetRate,
                  kRegAmount, kRegOtherCharges, kRegVno});
  };
  job.caption = title();
  job.period = QStringLiteral(" From ") + ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate);
  // The totals, each bill counted once, as the screen shows them.
  job.formulas << QStringLiteral("billtotal = '%1'").arg(Fmt2(totals_.billAmount))
               << QStringLiteral("taxtotal = '%1'").arg(Fmt2(totals_.tax))
               << QStringLiteral("qtytotal = '%1'").arg(Fmt2(totals_.qty));
  // Mail stays off while the report is set up and run.
  QAction* mail = tool(QStringLiteral("MAIL"));
  const bool mailOn = mail && mail->isEnabled();
  if (mail) mail->setEnabled(false);
  PrintReport(job);
  if (mail) mail->setEnabled(mailOn);
}

void frmInvSaleReg::toolPressed(const QString& key, const QString& entry) {
  if (key == u"OPTION") {
    for (RegisterFilter f : RegisterFilters())
      if (RegisterFilterKey(f) == entry) chooseFilter(f);
  } else if (key == u"DATE") {
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    Rs_Gen();
  } else if (key == u"BRANCH") {
    chooseBranch();
    Rs_Gen();
  } else if (key == u"PRINT" || key == u"MAIL") {
    PrintRegister();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
