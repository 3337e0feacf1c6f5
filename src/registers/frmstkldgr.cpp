// The stock ledger; see frmstkldgr.h.
#include "registers/frmstkldgr.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "platform/messages.h"
#include "registers/stockcontrols.h"
#include "ui/core/reportrows.h"
#include "ui/datacombo.h"
#include "ui/lookupdialogs.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {

// The index is bounds-checked, so an out-of-range gCoIdx gives an empty line rather than a failed
// access.
QString CompanyLine(const QStringList& list) { return gCoIdx >= 0 && gCoIdx < list.size() ? list.at(gCoIdx) : QString(); }

// The two further address formulas of the ledgers' prints.
QStringList AddressFormulas() {
  // Each formula is the address line wrapped in single quotes, ready for the print template.
  return {QStringLiteral("compaddr1='") + CompanyLine(gCoAddr1) + u'\'',
          QStringLiteral("compaddr2='") + CompanyLine(gCoAddr2) + u'\''};
}

}  // namespace

frmStkLdgr::frmStkLdgr(QWidget* parent) : ReportScreen(QStringLiteral("frmStkLdgr"), QStringLiteral("Stock Ledger"), parent) {
  placeAtTopLeft(11935, 7020);
  ShowBack(false);
  SetReportPeriod(ReportPeriod::TenDays);
  // Print and Mail each offer these two entries, and toolPressed tells them apart by the entry
  // text.
  const std::vector<ToolEntry> prints = {{QStringLiteral("Selective"), QStringLiteral("Selective")},
                                         {QStringLiteral("All"), QStringLiteral("All")}};
  setTools({{QStringLiteral("DATE")},
            {QStringLiteral("PREVIOUS")},
            {QStringLiteral("NEXT")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT"), {}, prints},
            {QStringLiteral("Mail"), {}, prints},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F2, QStringLiteral("DATE"));
  // F3 goes straight to the Selective print of the ledger on show.
  bindKey(Qt::Key_F3, QStringLiteral("PRINT"), QStringLiteral("Selective"));
  setKeyList(QStringLiteral("F2-Date   F3-Print   Esc-Exit"));

  lblProd_ = new QLabel(this);
  lblProd_->setObjectName(QStringLiteral("lblProd"));
  lblProd_->setFrameShape(QFrame::Panel);
  lblProd_->setFrameShadow(QFrame::Sunken);
  lblProd_->setMinimumWidth(220);
  cmdProd_ = new QPushButton(QStringLiteral("..."), this);
  cmdProd_->setObjectName(QStringLiteral("cmdProd"));
  cmdProd_->setToolTip(QStringLiteral("Find a product"));
  cmdProd_->setAutoDefault(true);
  packing_ = new DataCombo(this);
  packing_->setObjectName(QStringLiteral("dbPacking"));
  packing_->setMinimumWidth(140);
  packingLabel_ = CaptionFor(QStringLiteral("Packing"), packing_, this);
  excise_ = MakeExciseBox(this, &exciseLabel_);
  unit_ = new UnitFrame(this);
  cmdLens_ = new QPushButton(QStringLiteral("Select Cylinder/Spherical"), this);
  cmdLens_->setObjectName(QStringLiteral("cmdLens"));
  cmdAll_ = new QPushButton(QStringLiteral("All"), this);
  cmdAll_->setObjectName(QStringLiteral("cmdAll"));
  for (QPushButton* b : {cmdLens_, cmdAll_}) {
    b->setAutoDefault(true);
    // The lens-power buttons exist in every trade but are shown only in the optical one.
    b->setVisible(gOptical);
  }
  // Without packings, the packing box stays hidden and choice() sends no packing.
  packing_->setVisible(gPackOn);
  packingLabel_->setVisible(gPackOn);

  auto* row = new QHBoxLayout;
  row->addWidget(CaptionFor(QStringLiteral("Product"), cmdProd_, this));
  row->addWidget(lblProd_, 1);
  row->addWidget(cmdProd_);
  row->addWidget(packingLabel_);
  row->addWidget(packing_);
  row->addWidget(exciseLabel_);
  row->addWidget(excise_);
  row->addWidget(unit_);
  row->addWidget(cmdLens_);
  row->addWidget(cmdAll_);
  body()->addLayout(row);
  body()->addWidget(grid(), 1);
  balance_ = new QLabel(QStringLiteral(" Balance= 0.00"), this);
  balance_->setObjectName(QStringLiteral("lblBalance"));
  QFont bold = balance_->font();
  bold.setBold(true);
  balance_->setFont(bold);
  body()->addWidget(balance_, 0, Qt::AlignRight);

  // The lens powers of the product, chosen in a frame over the screen.
  lensFrame_ = new QGroupBox(QStringLiteral("Select"), this);
  lensFrame_->setObjectName(QStringLiteral("fraSelect"));
  lensList_ = new QTableWidget(0, 2, lensFrame_);
  lensList_->setObjectName(QStringLiteral("grdLens"));
  lensList_->setHorizontalHeaderLabels({QStringLiteral("Spherical"), QStringLiteral("Cylinder")});
  lensList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lensList_->setSelectionMode(QAbstractItemView::SingleSelection);
  lensList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lensList_->verticalHeader()->hide();
  lensList_->setColumnWidth(0, 113);
  lensList_->setColumnWidth(1, 113);
  auto* back = new QPushButton(QStringLiteral("&Back"), lensFrame_);
  back->setObjectName(QStringLiteral("cmdBack"));
  auto* all = new QPushButton(QStringLiteral("All"), lensFrame_);
  all->setObjectName(QStringLiteral("cmdLensAll"));
  auto* frameLayout = new QVBoxLayout(lensFrame_);
  frameLayout->addWidget(lensList_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(all);
  frameLayout->addLayout(buttons);
  // The lens frame sits over the grid and stays hidden until chooseLensPower fills and shows it.
  PlaceOverScreen(lensFrame_, grid());
  lensFrame_->hide();

  // The lookup writes its choice into the product label and then calls PRDHLP.
  connect(cmdProd_, &QPushButton::clicked, this, [this] { ShowProductLookup(*this); });
  // Changing packing, excise or unit rebuilds the ledger at once, without moving to another
  // product.
  connect(packing_, &QComboBox::activated, this, &frmStkLdgr::ShowLedger);
  connect(excise_, &QComboBox::activated, this, &frmStkLdgr::ShowLedger);
  connect(unit_, &UnitFrame::chosen, this, &frmStkLdgr::ShowLedger);
  connect(cmdLens_, &QPushButton::clicked, this, &frmStkLdgr::chooseLensPower);
  connect(cmdAll_, &QPushButton::clicked, this, &frmStkLdgr::clearLensPower);
  connect(all, &QPushButton::clicked, this, &frmStkLdgr::clearLensPower);
  // Back keeps whatever power single clicks chose and rebuilds the ledger with it.
  connect(back, &QPushButton::clicked, this, [this] {
    lensFrame_->hide();
    takeProduct();
  });
  // A single click only stores the power; a double click stores it, closes the frame and rebuilds.
  connect(lensList_, &QTableWidget::cellClicked, this, [this](int r) { takeLensPower(r, false); });
  connect(lensList_, &QTableWidget::cellDoubleClicked, this, [this](int r) { takeLensPower(r, true); });
  InstallEnterAsTab(this);

  // The product list is ordered by name and then prodid, and it is read once. Previous and Next
  // walk this list.
  products_ = gDb->openrset(QStringLiteral("select prodid, ProdName as product from Products order by ProdName, prodid"));
  setWindowTitle(PeriodCaption(StockLedgerHeading(ExciseChoice::Consolidated)));
  // With no products, stepping is disabled and no product is taken. prodid_ stays empty, so
  // ShowLedger does nothing.
  if (products_.empty()) {
    tool(QStringLiteral("PREVIOUS"))->setEnabled(false);
    tool(QStringLiteral("NEXT"))->setEnabled(false);
    return;
  }
  // The screen opens on the first product by name.
  setLookupLabel(QStringLiteral("lblProd"), products_.at(0, 0).toString(), products_.at(0, 1).toString());
  takeProduct();
}

void frmStkLdgr::PRDHLP() {
  // The product is taken only when the lookup left a tag; focus moves on either way.
  if (!lookupTag(QStringLiteral("lblProd")).isEmpty()) takeProduct();
  focusNextChild();
}

void frmStkLdgr::takeProduct() {
  prodid_ = lookupTag(QStringLiteral("lblProd"));
  if (gPackOn) {
    FillPackCombo(prodid_, *packing_);
    // Refilling the packings and clearing the choice means any change of product or lens power
    // drops the chosen packing.
    packing_->setBoundText({});
  }
  current_ = -1;
  // This is a case-insensitive linear search for the product's place. When it is not found,
  // current_ stays -1 and both steps are disabled. With 3 products, place 0 disables Previous and
  // place 2 disables Next.
  for (int r = 0; r < products_.recordCount(); ++r)
    if (products_.at(r, 0).toString().compare(prodid_, Qt::CaseInsensitive) == 0) {
      current_ = r;
      break;
    }
  tool(QStringLiteral("PREVIOUS"))->setEnabled(current_ > 0);
  tool(QStringLiteral("NEXT"))->setEnabled(current_ >= 0 && current_ + 1 < products_.recordCount());
  ShowLedger();
}

void frmStkLdgr::step(int direction) {
  const int to = current_ + direction;
  // No step is taken from an unknown place or past either end.
  if (current_ < 0 || to < 0 || to >= products_.recordCount()) return;
  setLookupLabel(QStringLiteral("lblProd"), products_.at(to, 0).toString(), products_.at(to, 1).toString());
  takeProduct();
}

StockLedgerChoice frmStkLdgr::choice() const {
  StockLedgerChoice c;
  c.prodid = prodid_;
  // The packing is sent only when packings are on; otherwise it is empty.
  c.packid = gPackOn ? packing_->BoundText() : QString();
  c.unit = unit_->unit();
  c.excise = ExciseOf(*excise_);
  c.sphereId = sphereId_;
  c.cylinderId = cylinderId_;
  c.from = gFromDate;
  c.to = gToDate;
  c.branch = BranchFilter();
  return c;
}

void frmStkLdgr::ShowLedger() {
  // Nothing is built until a product has been taken.
  if (prodid_.isEmpty()) return;
  WaitCursor wait;
  const StockLedgerChoice c = choice();
  // The pharmacy ledger is built from the same choice but ignores the excise and lens-power parts
  // of the heading.
  if (gPharma) {
    showPharmaLedger(c);
    return;
  }
  setWindowTitle(PeriodCaption(StockLedgerHeading(c.excise, sphereName_, cylinderName_)));
  // The closing balance is worked out separately from the grid and shown above it.
  balance_->setText(QStringLiteral(" Balance= ") + Fmt2(StockLedgerClosing(c)));
  GridSetup setup;
  setup.visibleRows = 21;
  // The sort date, kind and line columns are kept in the grid but hidden.
  setup.hidden = {kLedgerSortDate, kLedgerKind, kLedgerLine};
  setup.totals = {kLedgerReceipts, kLedgerIssue};
  setup.widths = {{kLedgerDate, 1100}, {kLedgerDocNo, 1100}, {kLedgerReceipts, 1400}, {kLedgerIssue, 1400},
                  {kLedgerBalance, 1400}, {kLedgerRate, 1400}, {kLedgerParty, 3300}};
  setup.leftAligned = {kLedgerParty};
  setup.pictures = StockLedgerPictures();
  // The opening stock is computed first and handed to the ledger query.
  ShowReportQuery(*grid(), StockLedgerQuery(c, StockLedgerOpening(c)), setup);
}

void frmStkLdgr::showPharmaLedger(const StockLedgerChoice& c) {
  // The pharmacy trade: free goods and batches beside the quantities; no excise or lens power.
  setWindowTitle(PeriodCaption(StockLedgerHeading(ExciseChoice::Consolidated)));
  balance_->setText(QStringLiteral(" Balance= ") + Fmt2(PharmaLedgerClosing(c)));
  GridSetup setup;
  setup.visibleRows = 21;
  setup.hidden = {kPhSortDate, kPhKind, kPhLine};
  setup.totals = {kPhReceipts, kPhRecFree, kPhIssue, kPhIssFree};
  setup.widths = {{kPhDate, 1100}, {kPhDocNo, 1100}, {kPhBatch, 1100}, {kPhParty, 2000}};
  setup.leftAligned = {kPhBatch, kPhParty};
  setup.pictures = PharmaLedgerPictures();
  ShowReportQuery(*grid(), PharmaLedgerQuery(c, PharmaLedgerOpening(c)), setup);
}

void frmStkLdgr::printShown() {
  QString product = lblProd_->text();
  // When a packing is chosen, its name is added in parentheses, for example "Lens A (Box)".
  if (gPackOn && !packing_->BoundText().isEmpty()) product += QStringLiteral(" (") + packing_->currentText() + u')';
  ReportPrintJob job;
  // The pharmacy trade's ledger has more columns, and a template of its own.
  job.templateFile = gPharma ? QStringLiteral("StockLdgrPh.rpt") : QStringLiteral("StockLdgr.rpt");
  job.fillRows = [this] {
    // Cells are copied as shown, with their formatting, into TempRc.
    if (gPharma) GridToTempRc(*grid(), PharmaLedgerPrintNames(), PharmaLedgerPrintColumns(), TextCopy::AsShown);
    else GridToTempRc(*grid(), StockLedgerPrintNames(), StockLedgerPrintColumns(), TextCopy::AsShown);
  };
  // The pharmacy print always uses the consolidated caption, whatever the excise box says.
  job.caption = StockLedgerPrintCaption(gPharma ? ExciseChoice::Consolidated : ExciseOf(*excise_));
  job.period = PeriodCaption(QString());
  // The product formula is appended after the two address formulas.
  job.formulas = AddressFormulas() << QStringLiteral("prodname='") + product + u'\'';
  PrintReport(job);
}

void frmStkLdgr::printAll() {
  WaitCursor wait;
  ReportPrintJob job;
  job.templateFile = gPharma ? QStringLiteral("AllStockLdgrPh.rpt") : QStringLiteral("AllStockLdgr.rpt");
  // The pharmacy trade always counts the first unit, with its free goods.
  job.fillRows = [unit = gPharma ? StockUnit::First : unit_->unit(), from = gFromDate, to = gToDate] {
    // TempRc is emptied before every product's ledger is written into it.
    ReportRows(QStringLiteral("TempRc")).clear();
    WriteAllStockLedgers(unit, gPackOn, from, to, gPharma);
  };
  job.period = PeriodCaption(QString());
  job.formulas = AddressFormulas();
  PrintReport(job);
}

void frmStkLdgr::chooseLensPower() {
  if (prodid_.isEmpty()) {
    MsgBox(QStringLiteral("Select Product"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  // The power list is re-read on each press. When the product has none, the frame is not shown and
  // the current power stays.
  lensPowers_ = ProductLensPowers(prodid_);
  if (lensPowers_.empty()) return;
  // Table rows follow lensPowers_ one to one, so a clicked row number indexes the list directly.
  lensList_->setRowCount(static_cast<int>(lensPowers_.size()));
  for (int r = 0; r < static_cast<int>(lensPowers_.size()); ++r) {
    lensList_->setItem(r, 0, new QTableWidgetItem(lensPowers_[r].sphereName));
    lensList_->setItem(r, 1, new QTableWidgetItem(lensPowers_[r].cylinderName));
  }
  lensFrame_->show();
  lensFrame_->raise();
  lensList_->setFocus();
}

void frmStkLdgr::takeLensPower(int row, bool andClose) {
  // Clicks outside the list are ignored.
  if (row < 0 || row >= static_cast<int>(lensPowers_.size())) return;
  const LensPower& power = lensPowers_[row];
  sphereId_ = power.sphereId;
  cylinderId_ = power.cylinderId;
  sphereName_ = power.sphereName;
  cylinderName_ = power.cylinderName;
  // A single click stops here, without hiding the frame or rebuilding the ledger.
  if (!andClose) return;
  lensFrame_->hide();
  takeProduct();
}

// Clearing all four values makes the ledger cover every power of the product again.
void frmStkLdgr::clearLensPower() {
  sphereId_.clear();
  cylinderId_.clear();
  sphereName_.clear();
  cylinderName_.clear();
  lensFrame_->hide();
  // Rebuilding through takeProduct also resets the packing when packings are on.
  takeProduct();
}

void frmStkLdgr::toolPressed(const QString& key, const QString& entry) {
  if (key == u"DATE") {
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    ShowLedger();
  } else if (key == u"BRANCH") {
    chooseBranch();
    ShowLedger();
  } else if (key == u"PREVIOUS") {
    step(-1);
  } else if (key == u"NEXT") {
    step(1);
  } else if ((key == u"PRINT" || key == u"Mail") && entry == u"Selective") {
    printShown();
  } else if ((key == u"PRINT" || key == u"Mail") && entry == u"All") {
    printAll();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}
