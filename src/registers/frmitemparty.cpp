// The item-party analysis; see frmitemparty.h.
#include "registers/frmitemparty.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "ui/core/reportrows.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

namespace {

// A filter frame: two lists, the "Selective" label and its "All" button.
QGroupBox* FilterFrame(const QString& caption, const QString& first, DataCombo*& a, const QString& second,
                       DataCombo*& b, QPushButton*& all, QWidget* parent) {
  // Lays out a two-row grid with each label on row 0 above its list on row 1, and the Selective
  // label over the All button in column 2; a, b and all are out parameters set to the new widgets.
  auto* frame = new QGroupBox(caption, parent);
  auto* layout = new QGridLayout(frame);
  const auto add = [&](int column, const QString& text, DataCombo*& list) {
    auto* label = new QLabel(text, frame);
    list = new DataCombo(frame);
    // Each list is named after its own label text, such as Group or Area.
    list->setObjectName(text);
    list->setMinimumContentsLength(14);
    label->setBuddy(list);
    layout->addWidget(label, 0, column);
    layout->addWidget(list, 1, column);
  };
  add(0, first, a);
  add(1, second, b);
  layout->addWidget(new QLabel(QStringLiteral("Selective"), frame), 0, 2);
  all = new QPushButton(QStringLiteral("All"), frame);
  // Suffixing the caption keeps the two All buttons apart by name, ProductAll and PartyAll.
  all->setObjectName(caption + QStringLiteral("All"));
  layout->addWidget(all, 1, 2);
  return frame;
}

}  // namespace

// Builds the tools, the check list on the left, the two filter frames and the order and view
// options above the grid, then fills the list and shows the summary with nothing ticked.
frmItemParty::frmItemParty(QWidget* parent)
    : ReportScreen(QStringLiteral("frmItemParty"), QStringLiteral("Itemwise Sale"), parent) {
  placeAtTopLeft(11665, 7065);
  ShowBack(true);
  setTools({{QStringLiteral("Date")},
            {QStringLiteral("Branch")},
            {QStringLiteral("Print")},
            {QStringLiteral("Mail")},
            {QStringLiteral("HELP")},
            {QStringLiteral("Exit")}});
  bindKey(Qt::Key_F4, QStringLiteral("Date"));
  bindKey(Qt::Key_F5, QStringLiteral("Branch"));
  bindKey(Qt::Key_F6, QStringLiteral("Print"));
  bindKey(Qt::Key_F7, QStringLiteral("Mail"));
  setKeyList(QStringLiteral("F1 - Help   F4 - Date   F5 - Branch   F6 - Print   F7 - Mail   Esc - Exit"));
  // The period is set before the first ShowSummary, which reads gFromDate and gToDate.
  SetReportPeriod(ReportPeriod::TenDays);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("ListView1"));
  list_->setColumnCount(1);
  list_->setRootIsDecorated(false);
  list_->setMinimumWidth(220);

  QPushButton* productsAll;
  QPushButton* partiesAll;
  QGroupBox* products = FilterFrame(QStringLiteral("Product"), QStringLiteral("Group"), make_, QStringLiteral("Brand"),
                                    brand_, productsAll, this);
  QGroupBox* parties = FilterFrame(QStringLiteral("Party"), QStringLiteral("Area"), area_, QStringLiteral("State"), state_,
                                   partiesAll, this);
  // The four lists are filled by table, key column and shown column, each ordered by its name.
  FillCombo(QStringLiteral("make"), QStringLiteral("makeid"), QStringLiteral("makename"), *make_, {},
            QStringLiteral(" order by makename"));
  FillCombo(QStringLiteral("brand"), QStringLiteral("brandid"), QStringLiteral("brandname"), *brand_, {},
            QStringLiteral(" order by brandname"));
  FillCombo(QStringLiteral("city"), QStringLiteral("areaid"), QStringLiteral("areaname"), *area_, {},
            QStringLiteral(" order by areaname"));
  FillCombo(QStringLiteral("state"), QStringLiteral("stateid"), QStringLiteral("statename"), *state_, {},
            QStringLiteral(" order by statename"));
  // A choice in any filter refills the check list, which drops the ticked entry, and redraws the
  // current view; an emptied key does nothing.
  for (DataCombo* filter : {make_, brand_, area_, state_})
    connect(filter, &DataCombo::boundTextChanged, this, [this](const QString& key) {
      if (key.isEmpty()) return;
      FillList();
      refresh();
    });
  // Both lists are emptied under a signal blocker, so the boundTextChanged handler above does not
  // fire, and the list and view are rebuilt once.
  const auto clear = [this](DataCombo* a, DataCombo* b) {
    for (DataCombo* list : {a, b}) {
      const QSignalBlocker quiet(list);
      list->setBoundText(QString());
    }
    FillList();
    refresh();
  };
  connect(productsAll, &QPushButton::clicked, this, [this, clear] { clear(make_, brand_); });
  connect(partiesAll, &QPushButton::clicked, this, [this, clear] { clear(area_, state_); });

  auto* orderBox = new QGroupBox(this);
  auto* orderLayout = new QHBoxLayout(orderBox);
  auto* viewBox = new QGroupBox(this);
  auto* viewLayout = new QHBoxLayout(viewBox);
  const char* orderCaptions[] = {"Item Party-Wise", "Party Item-Wise"};
  const char* viewCaptions[] = {"Summary", "Detail"};
  for (int i = 0; i < 2; ++i) {
    orders_[i] = new QRadioButton(QString::fromLatin1(orderCaptions[i]), orderBox);
    orders_[i]->setObjectName(QStringLiteral("optOrder(%1)").arg(i));
    orderLayout->addWidget(orders_[i]);
    // The button index is cast to ItemPartyOrder, so button 0 gives ItemParty, the order order_
    // starts with.
    connect(orders_[i], &QRadioButton::clicked, this, [this, i] { chooseOrder(static_cast<ItemPartyOrder>(i)); });
    views_[i] = new QRadioButton(QString::fromLatin1(viewCaptions[i]), viewBox);
    views_[i]->setObjectName(QStringLiteral("optView(%1)").arg(i));
    viewLayout->addWidget(views_[i]);
    connect(views_[i], &QRadioButton::clicked, this, [this] {
      FillList();
      refresh();
    });
  }
  // setChecked does not emit clicked, so these defaults trigger no query during construction.
  orders_[0]->setChecked(true);
  views_[0]->setChecked(true);

  auto* controls = new QVBoxLayout;
  auto* filtersRow = new QHBoxLayout;
  filtersRow->addWidget(products);
  filtersRow->addWidget(parties);
  controls->addLayout(filtersRow);
  auto* optionsRow = new QHBoxLayout;
  optionsRow->addWidget(orderBox);
  optionsRow->addWidget(viewBox);
  optionsRow->addStretch(1);
  controls->addLayout(optionsRow);
  controls->addWidget(grid(), 1);
  auto* main = new QHBoxLayout;
  main->addWidget(list_);
  main->addLayout(controls, 1);
  body()->addLayout(main, 1);

  // itemChanged fires for any edit of an item, a check included; FillList and ticked block it
  // around their own edits so ticked is not reentered.
  connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { ticked(item); });

  ChainTabOrder({list_, make_, brand_, productsAll, area_, state_, partiesAll, orders_[0], orders_[1], views_[0],
                 views_[1], grid()});
  InstallEnterAsTab(this);

  FillList();
  ShowSummary();
}

bool frmItemParty::summary() const { return views_[0]->isChecked(); }

ItemPartyFilters frmItemParty::filters() const {
  return {make_->BoundText(), brand_->BoundText(), area_->BoundText(), state_->BoundText()};
}

void frmItemParty::FillList() {
  // The ticked key is forgotten because the new list may no longer hold it.
  ticked_.clear();
  const QSignalBlocker quiet(list_);
  list_->clear();
  const BoundSql query = ItemPartyListQuery(order_, filters(), BranchFilter());
  const Recordset rows = gDb->openrset(query.text, query.params);
  // With no rows the list stays empty and its header keeps the label of the last fill.
  if (rows.recordCount() == 0) return;
  list_->setHeaderLabels({QStringLiteral(" Select ") + (order_ == ItemPartyOrder::ItemParty ? QStringLiteral("Product")
                                                                                            : QStringLiteral("acname"))});
  for (int r = 0; r < rows.recordCount(); ++r) {
    // Column 0 of the query is the shown name and column 1 the key, kept in the item's UserRole
    // for ticked to read.
    auto* item = new QTreeWidgetItem(list_, {rows.at(r, 0).toString()});
    item->setData(0, Qt::UserRole, rows.at(r, 1));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
  }
}

void frmItemParty::ticked(QTreeWidgetItem* item) {
  // Ticking an entry unticks every other one and makes its key the one the views filter on;
  // unticking it clears the key, so the views cover all entries again.
  if (item->checkState(0) == Qt::Checked) {
    // One entry at a time.
    const QSignalBlocker quiet(list_);
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
      if (list_->topLevelItem(i) != item) list_->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    list_->setCurrentItem(item);
    ticked_ = item->data(0, Qt::UserRole).toString();
  } else {
    ticked_.clear();
  }
  refresh();
}

// Redraws whichever view the view buttons select, with the current order, filters and ticked key.
void frmItemParty::refresh() {
  if (summary()) ShowSummary();
  else ShowDetail();
}

// Changing the order refills the list with the other side's entries and forgets the ticked one.
void frmItemParty::chooseOrder(ItemPartyOrder order) {
  order_ = order;
  FillList();
  refresh();
}

void frmItemParty::ShowSummary() {
  WaitCursor wait;
  placeAtTopLeft(11665, 7065);
  setWindowTitle(PeriodCaption(ItemPartyCaptionWord(order_) + QStringLiteral("Summary  ")));
  const ItemPartyFilters f = filters();
  // The summary rows are first written by FillItemPartySummary inside one transaction; if that
  // fails the grid is left as it was.
  if (!FillInOneTransaction([&] { FillItemPartySummary(order_, f, ticked_, gFromDate, gToDate, BranchFilter()); })) return;
  GridSetup setup;
  setup.visibleRows = 21;
  // Column 5 is hidden on screen but still copied to the print rows as areaname; columns 2 and 4
  // are totalled.
  setup.hidden = {5};
  setup.totals = {2, 4};
  setup.pictures = {{2, QStringLiteral("0.00")}, {3, QStringLiteral("0.00")}, {4, QStringLiteral("0.00")}};
  ShowReportQuery(*grid(), ItemPartySummaryQuery(order_), setup);
}

void frmItemParty::ShowDetail() {
  WaitCursor wait;
  placeAtTopLeft(11865, 7065);
  setWindowTitle(PeriodCaption(ItemPartyCaptionWord(order_) + QStringLiteral("Detail  ")));
  // When lineModelSerial is set the detail has two more columns, so the quantity moves from column
  // 5 to 7: totals then fall on 7 and 9 instead of 5 and 7, and pictures cover 7 to 9 instead of 5
  // to 7.
  const bool qav = Traits().lineModelSerial;
  const int qty = qav ? 7 : 5;
  GridSetup setup;
  setup.visibleRows = 21;
  setup.hidden = {4};
  setup.totals = {qty, qty + 2};
  setup.widths = {{2, qav ? 800 : 1000}, {3, qav ? 1700 : 2600}};
  if (qav) setup.widths.insert(setup.widths.end(), {{5, 800}, {6, 800}, {7, 800}});
  else setup.widths.insert(setup.widths.end(), {{5, 850}, {6, 800}, {7, 1000}});
  for (int c = qty; c <= qty + 2; ++c) setup.pictures.push_back({c, QStringLiteral("0.00")});
  ShowReportQuery(*grid(), ItemPartyDetailQuery(order_, filters(), ticked_, gFromDate, gToDate, BranchFilter(), qav),
                  setup);
}

void frmItemParty::printAnalysis() {
  const bool qav = Traits().lineModelSerial;
  ReportPrintJob job;
  job.period = ShowDate(gFromDate) + QStringLiteral(" To ") + ShowDate(gToDate);
  // The formula names the other side of the chosen order: Item Party-Wise passes Party, Party
  // Item-Wise passes Product.
  job.formulas << (order_ == ItemPartyOrder::ItemParty ? QStringLiteral("acname='Party  '") : QStringLiteral("acname='Product'"));
  if (summary()) {
    job.templateFile = QStringLiteral("ItemPSummary.rpt");
    job.caption = ItemPartyCaptionWord(order_) + QStringLiteral(" Summary ");
    job.fillRows = [this] {
      GridToTempRc(*grid(), {"AcName", "Day1", "Day2", "Day3", "areaname"}, {1, 2, 3, 4, 5}, TextCopy::AsShown);
    };
  } else {
    job.templateFile = qav ? QStringLiteral("ItemPDetailQAV.rpt") : QStringLiteral("ItemPDetail.rpt");
    job.caption = ItemPartyCaptionWord(order_) + QStringLiteral(" Detail ");
    job.fillRows = [this, qav] {
      // The field lists match the two detail layouts: nine columns with model and serial, seven
      // without.
      if (qav)
        GridToTempRc(*grid(), {"BillNo", "BillDate", "AcName", "areaname", "statename", "stateid", "Day1", "Day2", "day3"},
                     {1, 2, 3, 4, 5, 6, 7, 8, 9}, TextCopy::AsShown);
      else
        GridToTempRc(*grid(), {"BillNo", "BillDate", "AcName", "areaname", "Day1", "Day2", "day3"}, {1, 2, 3, 4, 5, 6, 7},
                     TextCopy::AsShown);
    };
  }
  PrintReport(job);
}

void frmItemParty::toolPressed(const QString& key, const QString&) {
  if (key == u"Date") {
    // A cancelled date choice leaves the grid as it is.
    if (choosePeriod() == PeriodChoice::Cancelled) return;
    refresh();
  } else if (key == u"Branch") {
    chooseBranch();
    refresh();
  } else if (key == u"Print" || key == u"Mail") {
    printAnalysis();
  } else if (key == u"Exit") {
    CloseScreen(this);
  }
}
