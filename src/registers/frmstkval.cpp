// The value analysis; see frmstkval.h.
#include "registers/frmstkval.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

#include "data/globals.h"
#include "data/values.h"
#include "registers/stockcontrols.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {
// The placeholder of the group list when no make is picked. make() compares the list's text with
// this constant, so the placeholder and the constant must stay equal.
const QString kSelectGroup = QStringLiteral("Select Group");

// The caption is rebuilt from gToDate on every valuation, so a changed end date shows in the title
// at once.
QString Caption() { return QStringLiteral("Qantity Analysis  As On ") + ShowDate(gToDate); }

// Each valuation entry becomes a drop-down entry (key and caption), in ValuationEntries order.
// firstTool later matches the chosen key back to that entry's method.
std::vector<ReportScreen::ToolEntry> MethodEntries() {
  std::vector<ReportScreen::ToolEntry> methods;
  for (const ValuationEntry& e : ValuationEntries()) methods.push_back({e.key, e.caption});
  return methods;
}
}  // namespace

frmStkVal::frmStkVal(QWidget* parent)
    : StockReportScreen(QStringLiteral("frmStkVal"), QStringLiteral("Qantity Analysis  As On "),
                        {QStringLiteral("ALL"), {}, MethodEntries()}, parent) {
  placeAtTopLeft(10320, 5685);
  ShowBack(false);
  // The button itself clears the narrowing; its arrow offers the methods.
  if (auto* all = qobject_cast<QToolButton*>(toolbar()->widgetForAction(tool(QStringLiteral("ALL")))))
    all->setPopupMode(QToolButton::MenuButtonPopup);
  // Pressing the button face sends an empty entry. firstTool reads that as clearing the narrowing
  // and keeps the method.
  connect(tool(QStringLiteral("ALL")), &QAction::triggered, this, [this] { firstTool({}); });

  category_ = MakeChoiceBox(this, QStringLiteral("cmbCategory"), CategoryItems());
  make_ = MakeMakeList(this, QStringLiteral("DbGroup"));
  make_->setPlaceholderText(kSelectGroup);
  noRecords_ = new QLabel(QStringLiteral("There are No Records"), this);
  noRecords_->setObjectName(QStringLiteral("lblNoRecords"));
  noRecords_->hide();
  mailBox()->setPlaceholderText(QStringLiteral("Email-Id"));

  auto* row = new QHBoxLayout;
  row->addWidget(CaptionFor(QStringLiteral("Category"), category_, this));
  row->addWidget(category_);
  row->addWidget(CaptionFor(QStringLiteral("Group"), make_, this));
  row->addWidget(make_);
  row->addStretch();
  body()->addLayout(row);
  body()->addWidget(noRecords_);
  body()->addWidget(grid(), 1);

  // Picking a category or group values the stock again by method_; it does more than refilter rows
  // already valued.
  connect(category_, &QComboBox::activated, this, &frmStkVal::RunMethod);
  connect(make_, &QComboBox::activated, this, &frmStkVal::RunMethod);
  InstallEnterAsTab(this);
  // Only the end date is asked for, because the valuation is as on gToDate.
  SetReportPeriod(ReportPeriod::ToDateOnly);
  // The first showing values by FIFO, the default of method_.
  RunMethod();
}

// An empty result means no make narrowing. Otherwise the result is the bound key of the chosen
// make, not its shown name.
QString frmStkVal::make() const { return make_->currentText() == kSelectGroup ? QString() : make_->BoundText(); }

void frmStkVal::RunMethod() {
  WaitCursor wait;
  setWindowTitle(Caption());
  // If valuing fails, the grid keeps its old rows and "no records" state; only the caption has
  // changed.
  if (!ValueStock(method_, gToDate, BranchFilter())) return;
  ShowRows();
}

// The product id is always hidden, and the packing column is hidden with packings off. Quantity
// and amount are totalled, and quantity, price and amount show two decimals.
void frmStkVal::ShowRows() {
  GridSetup setup;
  setup.visibleRows = 18;
  setup.hidden = {kValueProdid};
  if (!gPackOn) setup.hidden.push_back(kValuePacking);
  setup.widths = {{kValueProduct, 3500}};
  setup.totals = {kValueQty, kValueAmount};
  setup.pictures = {{kValueQty, QStringLiteral("#0.00")}, {kValuePrice, QStringLiteral("#0.00")},
                    {kValueAmount, QStringLiteral("#0.00")}};
  // The category letter and make key narrow only the display of the valued rows. When nothing is
  // shown, the "There are No Records" label appears.
  const bool shown =
      ShowReportQuery(*grid(), ValueAnalysisDisplay(CategoryLetter(category_->currentText()), make()), setup);
  noRecords_->setVisible(!shown);
}

void frmStkVal::print() {
  ReportPrintJob job;
  job.templateFile = QStringLiteral("ValueAnalysis.Rpt");
  // Method, date and branch filter are copied when print is called, so the refill repeats the
  // valuation behind the rows on show.
  job.fillRows = [method = method_, to = gToDate, branch = BranchFilter()] { ValueStock(method, to, branch); };
  job.period = QStringLiteral("Quantity Analysis As On ") + ShowDate(gToDate);
  job.selectionTable = QStringLiteral("stkval");
  job.selectionTail = ValueAnalysisSelectionTail(CategoryLetter(category_->currentText()), make());
  PrintReport(job);
}

// An empty entry clears the category and make first. An entry whose key matches no valuation entry
// leaves method_ as it was. If keys repeat, the last match wins; either way the stock is valued
// again.
void frmStkVal::firstTool(const QString& entry) {
  if (entry.isEmpty()) {
    category_->setCurrentIndex(-1);
    make_->setBoundText({});
  }
  for (const ValuationEntry& e : ValuationEntries())
    if (e.key == entry) method_ = e.method;
  RunMethod();
}
