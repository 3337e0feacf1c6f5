// The optical trade's order books; see frmopticalbooks.h.
#include "orders/frmopticalbooks.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "data/globals.h"
#include "data/values.h"
#include "orders/bookfilters.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/reportprint.h"
#include "ui/reportquery.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"
#include "voucherkit/billprint.h"
#include "voucherkit/voucherwidgets.h"

using namespace voucherwidgets;

namespace {
// Shows an information box with only an OK button. Every refusal and confirmation on the pending
// order screen goes through it.
void Info(const QString& text) { MsgBox(text, MsgButtons::Ok, MsgIcon::Information); }

// Column indexes of the dispatch grid. showDispatchLines fills each row in this order, and
// readDispatchQuantities reads the typed figure back from kQty.
enum { kProduct, kSpherical, kCylinder, kStock, kQty };
}  // namespace

// --- What both books share ----------------------------------------------------------------------

OpticalBookScreen::OpticalBookScreen(const QString& formName, const QString& caption, int widthTwips,
                                     const QString& keyList, QWidget* parent)
    : ReportScreen(formName, caption, parent) {
  // The width comes from each book in twips. The height is 6750 twips for both books.
  placeAtTopLeft(widthTwips, 6750);
  // The listing starts on the ten-day period. "DATE" lets the user choose another one.
  SetReportPeriod(ReportPeriod::TenDays);
  setTools({{QStringLiteral("ALL")}, {QStringLiteral("DATE")}, {QStringLiteral("PRINT")}, {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F3, QStringLiteral("ALL"));
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  setKeyList(keyList);
}

// The entry argument is not used here. Any key other than the four listed is ignored.
void OpticalBookScreen::toolPressed(const QString& key, const QString&) {
  if (key == u"ALL") {
    showBook();
  } else if (key == u"DATE") {
    // When the period dialog is cancelled, the grid keeps the listing it already had.
    if (choosePeriod() != PeriodChoice::Cancelled) showBook();
  } else if (key == u"PRINT") {
    printBook();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}

// --- Order book ---------------------------------------------------------------------------------

frmOrderBook::frmOrderBook(QWidget* parent)
    : OpticalBookScreen(QStringLiteral("frmOrderBook"), QStringLiteral("Order Book"), 11900,
                        QStringLiteral("F1 - Help    F3 - All    F4 - Date    F6 - Print    Esc - Exit"), parent) {
  // The grid gets stretch factor 1, so it takes any extra height below the heading.
  body()->addWidget(BookHeading(QStringLiteral("Order Book"), this));
  body()->addWidget(grid(), 1);
  // The book is listed as soon as the screen opens, without waiting for a toolbar key.
  ShowOrderBook();
}

void frmOrderBook::ShowOrderBook() {
  GridSetup setup;
  setup.visibleRows = 20;
  // Column 4 is totalled and shown with two decimals. Column 2 is the only left-aligned column.
  setup.widths = {{1, 2000}, {2, 2800}, {3, 3500}, {4, 3000}};
  setup.totals = {4};
  setup.leftAligned = {2};
  setup.pictures = {{4, QStringLiteral("#0.00")}};
  ShowReportQuery(*grid(), OpticalOrderBookQuery(gFromDate, gToDate), setup);
}

void frmOrderBook::PrintBook() {
  ReportPrintJob job;
  job.templateFile = QStringLiteral("OrderBook.rpt");
  job.period = PeriodCaption({});
  job.fillRows = [this] {
    // Grid columns 1 to 4 are copied as shown, so the #0.00 picture carries into the print. They
    // land in billdate, acname, areaname and day1, in that order.
    GridToTempRc(*grid(), {"billdate", "acname", "areaname", "day1"}, {1, 2, 3, 4}, TextCopy::AsShown);
  };
  PrintReport(job);
}

// --- Pending orders and dispatch ------------------------------------------------------------

frmPendingOrders::frmPendingOrders(QWidget* parent)
    : OpticalBookScreen(QStringLiteral("frmPendingOrders"), QStringLiteral("Pending Order Book"), 11700,
                        QStringLiteral("F1 - Help    F3 - All    F4 - Date    F6 - Print   Esc - Exit"), parent) {

  auto* boxes = new QGridLayout;
  // Row 0 holds the heading across all six columns. Row 1 holds three caption and control pairs.
  // Row 2 holds the Edit button under the date.
  boxes->addWidget(BookHeading(QStringLiteral("Pending Order Book"), this), 0, 0, 1, 6);
  party_ = new DataCombo(this);
  party_->setObjectName(QStringLiteral("dbcParty"));
  DropDownOnEntry(party_);
  outgoingNo_ = Box(this, QStringLiteral("txtOutgoingNo"), 20);
  date_ = new DateEdit(this);
  date_->setObjectName(QStringLiteral("DTPicker1"));
  edit_ = Button(QStringLiteral("Edit Entries for Outgoing"), this, QStringLiteral("cmdEdit"));
  boxes->addWidget(Caption(QStringLiteral("Customer"), this, QStringLiteral("lblParty")), 1, 0);
  boxes->addWidget(party_, 1, 1);
  boxes->addWidget(Caption(QStringLiteral("Outgoing No"), this, QStringLiteral("lblOutgoingNo")), 1, 2);
  boxes->addWidget(outgoingNo_, 1, 3);
  boxes->addWidget(Caption(QStringLiteral("Date "), this, QStringLiteral("lblDate")), 1, 4);
  boxes->addWidget(date_, 1, 5);
  boxes->addWidget(edit_, 2, 5);
  // Only the customer combo's column stretches when the screen is widened.
  boxes->setColumnStretch(1, 1);
  body()->addLayout(boxes);
  body()->addWidget(grid(), 1);

  // The dispatch lines open over the listing; only their quantities are typed.
  frame_ = new QGroupBox(QStringLiteral("Edit Stock"), this);
  frame_->setObjectName(QStringLiteral("fraEditStock"));
  auto* frameLayout = new QVBoxLayout(frame_);
  dispatchGrid_ = MakeBufferGrid(frame_, QStringLiteral("grdDispatch"),
                                 {QStringLiteral("Product"), QStringLiteral("Spherical"), QStringLiteral("Cylinder"),
                                  QStringLiteral("Stock"), QStringLiteral("Qty")});
  FitGridColumns(dispatchGrid_, 8, kProduct);
  dispatchGrid_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
  dispatchGrid_->setProperty("KeepsEnter", true);
  post_ = Button(QStringLiteral("Post Pending Orders"), frame_, QStringLiteral("cmdPost"));
  back_ = Button(QStringLiteral("Back"), frame_, QStringLiteral("cmdBack"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(post_);
  buttons->addWidget(back_);
  frameLayout->addWidget(dispatchGrid_, 1);
  frameLayout->addLayout(buttons);
  // The frame lies over the listing and stays hidden until EditEntries shows it.
  PlaceOverScreen(frame_, grid());
  frame_->hide();

  // Only accounts whose grpid is 'BA025' are offered, sorted by name.
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), *party_,
            QStringLiteral(" where grpid = 'BA025'"), QStringLiteral(" order by acname"));
  // The screen starts with no customer chosen, so customer() is empty and the first listing is not
  // limited to one customer.
  party_->setBoundText({});
  SetToday(this);
  // Choosing a customer lists that customer's orders again at once.
  connect(party_, QOverload<int>::of(&QComboBox::activated), this, [this] { ShowPendingOrders(); });
  connect(edit_, &QPushButton::clicked, this, [this] { EditEntries(); });
  connect(post_, &QPushButton::clicked, this, [this] { PostEntries(); });
  // Back hides the frame without posting. lines_ keeps the proposal until the next Edit replaces
  // it.
  connect(back_, &QPushButton::clicked, this, [this] {
    frame_->hide();
    edit_->setFocus();
  });
  ChainTabOrder({party_, outgoingNo_, date_, edit_, dispatchGrid_, post_, back_});
  InstallEnterAsTab(this);
}

QString frmPendingOrders::customer() const {
  // Empty combo text counts as no customer, even when a bound value is still set. This happens
  // when the user clears the text by hand.
  return party_->currentText().trimmed().isEmpty() ? QString() : party_->BoundText();
}

void frmPendingOrders::ShowPendingOrders() {
  GridSetup setup;
  setup.visibleRows = 21;
  // Columns 1 to 4 are hidden. The totalled columns 11 to 13 are the ones printed as day1 to day3.
  setup.hidden = {1, 2, 3, 4};
  setup.totals = {11, 12, 13};
  setup.widths = {{5, 1000}, {6, 1000}, {7, 1500}, {8, 1500}, {9, 1000},
                  {10, 1000}, {11, 1000}, {12, 1300}, {13, 1000}};
  setup.leftAligned = {6};
  ShowReportQuery(*grid(), PendingOrdersQuery(gFromDate, gToDate, customer()), setup);
}

bool frmPendingOrders::refused() {
  // The customer is checked before the outgoing number, so only the first missing field is
  // reported and focused.
  if (customer().isEmpty()) {
    Info(dispatchmsg::kSelectParty);
    party_->setFocus();
    return true;
  }
  if (outgoingNo_->text().trimmed().isEmpty()) {
    Info(dispatchmsg::kOutgoingNo);
    outgoingNo_->setFocus();
    return true;
  }
  return false;
}

void frmPendingOrders::EditEntries() {
  if (refused()) return;
  WaitCursor wait;
  // The proposal comes from the period's pending orders of the chosen customer. It replaces any
  // quantities typed earlier.
  lines_ = ProposeDispatch(PendingOrders(gFromDate, gToDate, customer()));
  // The frame opens even when nothing is pending, so the user sees the empty grid behind the
  // message.
  frame_->show();
  frame_->raise();
  showDispatchLines();
  if (lines_.empty()) return Info(dispatchmsg::kNoEntries);
  // The cursor starts on the first row's quantity, the only column meant for typing.
  dispatchGrid_->setCurrentCell(0, kQty);
  dispatchGrid_->setFocus();
}

void frmPendingOrders::showDispatchLines() {
  std::vector<QStringList> cells;
  // One row per line, in the order of lines_. readDispatchQuantities relies on row index and line
  // index matching.
  for (const DispatchLine& l : lines_)
    cells.push_back({l.product, l.spherical, l.cylinder, NumberText(l.stock), NumberText(l.qty)});
  FillBufferGrid(dispatchGrid_, cells);
  AlignFigures(dispatchGrid_, {kStock, kQty});
  // Only the Qty cells get the editable flag.
  for (int row = 0; row < dispatchGrid_->rowCount(); ++row)
    if (QTableWidgetItem* qty = dispatchGrid_->item(row, kQty)) qty->setFlags(qty->flags() | Qt::ItemIsEditable);
}

void frmPendingOrders::readDispatchQuantities() {
  // The loop is bounded by both the row count and lines_. Each typed figure overwrites the
  // proposed quantity before posting.
  for (int row = 0; row < dispatchGrid_->rowCount() && row < static_cast<int>(lines_.size()); ++row)
    if (QTableWidgetItem* qty = dispatchGrid_->item(row, kQty)) lines_[row].qty = Val(qty->text());
}

void frmPendingOrders::PostEntries() {
  // Both checks run again, because the customer or the outgoing number may have changed after
  // Edit.
  if (refused()) return;
  // With no lines, Edit was never run or nothing was pending.
  if (lines_.empty()) return Info(dispatchmsg::kNoData);
  readDispatchQuantities();
  // After a rollback the screen stays as it was, the quantities as typed.
  if (PostDispatch(outgoingNo_->text().trimmed(), date_->date(), customer(), lines_) == 0) return;
  // On success the lines are dropped and the screen closes, so the same balances cannot be posted
  // twice from it.
  Info(dispatchmsg::kSaved);
  lines_.clear();
  CloseScreen(this);
}

void frmPendingOrders::PrintBook() {
  ReportPrintJob job;
  job.templateFile = QStringLiteral("PendingOrders.rpt");
  job.period = PeriodCaption({});
  job.caption = windowTitle();
  // The customer line is added to the print only when a customer is chosen. It shows the combo's
  // displayed name.
  if (!customer().isEmpty())
    job.formulas << billprint::Quoted(QStringLiteral("customer"),
                                      QStringLiteral(" For the Customer : ") + party_->currentText());
  job.fillRows = [this] {
    // Columns 5 to 13 fill nine fields in order. The totalled columns 11 to 13 become day1, day2
    // and day3.
    GridToTempRc(*grid(), {"billdate", "acname", "areaname", "stateid", "statename", "areaid", "day1", "day2", "day3"},
                 {5, 6, 7, 8, 9, 10, 11, 12, 13}, TextCopy::AsShown);
  };
  PrintReport(job);
}

void frmPendingOrders::toolPressed(const QString& key, const QString& entry) {
  // "ALL" clears the customer before the base class lists again, so it lists every customer.
  // "DATE" keeps the chosen customer.
  if (key == u"ALL") party_->setBoundText({});
  OpticalBookScreen::toolPressed(key, entry);
}
