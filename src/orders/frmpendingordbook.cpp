// The order book; see frmpendingordbook.h.
#include "orders/frmpendingordbook.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "data/globals.h"
#include "orders/bookfilters.h"
#include "orders/core/orderentry.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"
#include "ui/waitcursor.h"

frmPendingOrdBook::frmPendingOrdBook(QWidget* parent)
    : ReportScreen(QStringLiteral("frmPendingOrdBook"), QStringLiteral("Order Book"), parent) {
  placeAtTopLeft(11300, 7100);
  SetReportPeriod(ReportPeriod::TenDays);
  setTools({{QStringLiteral("ALL")},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("EXIT")}});
  bindKey(Qt::Key_F3, QStringLiteral("ALL"));
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral("F1 - Help    F3 - All    F4 - Date    F5 - Branch    F6 - Print    Esc - Exit"));
  if (QAction* branch = tool(QStringLiteral("BRANCH"))) branch->setEnabled(gBranchOn);

  QLabel* heading = BookHeading(QStringLiteral("Order Book"), this);

  auto* kindBox = new QGroupBox(this);
  auto* kindRow = new QHBoxLayout(kindBox);
  const QString captions[] = {QStringLiteral("Sale"), QStringLiteral("Purchase")};
  for (int i = 0; i < 2; ++i) {
    optKind_[i] = new QRadioButton(captions[i], kindBox);
    // The object names "optOrder(0)" and "optOrder(1)" follow the index, with 0 for sale and 1 for
    // purchase.
    optKind_[i]->setObjectName(QStringLiteral("optOrder(%1)").arg(i));
    kindRow->addWidget(optKind_[i]);
  }
  const BookFilters filters =
      MakeBookFilters(this, heading, kindBox, QStringLiteral("dbcParty"), QStringLiteral("dbcProduct"),
                      QStringLiteral("Show Orders"), QStringLiteral("cmdShowOrders"), [this] { ShowOrderBook(false); });
  party_ = filters.party;
  product_ = filters.product;
  show_ = filters.show;
  QGridLayout* boxes = filters.boxes;
  body()->addLayout(boxes);
  body()->addWidget(grid(), 1);

  connect(optKind_[0], &QRadioButton::clicked, this, [this] { kindChosen(QStringLiteral("ORDER")); });
  connect(optKind_[1], &QRadioButton::clicked, this, [this] { kindChosen(QStringLiteral("PORDER")); });
  ChainTabOrder({optKind_[0], optKind_[1], party_, product_, show_});
  InstallEnterAsTab(this);

  // setChecked does not emit clicked, so kindChosen is called directly to set vtype_ and fill the
  // lists. Unlike the challan book, no query runs on opening, and the grid stays empty until Show
  // Orders or ALL.
  optKind_[0]->setChecked(true);
  kindChosen(QStringLiteral("ORDER"));
}

void frmPendingOrdBook::kindChosen(const QString& vtype) {
  vtype_ = vtype;
  // Any kind other than "ORDER" takes the second list code, so "PORDER" fills its lists from
  // "BL023".
  FillBookLists(vtype == QLatin1String("ORDER") ? QStringLiteral("BA025") : QStringLiteral("BL023"), *party_, *product_);
}

void frmPendingOrdBook::ShowOrderBook(bool all) {
  // The wait cursor lasts until ShowOrderBook returns, which covers the query.
  WaitCursor wait;
  // The filters are cleared before they are read, so ALL always passes empty party and product
  // values.
  if (all) {
    party_->setBoundText({});
    product_->setBoundText({});
  }
  // A combo with no visible text adds no filter, whatever value it still has bound.
  const QString party = party_->currentText().isEmpty() ? QString() : party_->BoundText();
  const QString product = product_->currentText().isEmpty() ? QString() : product_->BoundText();
  GridSetup setup;
  setup.visibleRows = 20;
  setup.widths = {{1, 1100}, {2, 1100}, {3, 2400}, {4, 2900}, {5, 1200}};
  setup.leftAligned = {1};
  // ALL passes an empty BoundSql and so drops the branch condition; otherwise BranchFilter
  // applies. The period always comes from gFromDate and gToDate.
  ShowReportQuery(*grid(), OrderBookQuery(vtype_, gFromDate, gToDate, party, product, all ? BoundSql{} : BranchFilter()),
                  setup);
}

void frmPendingOrdBook::PrintBook() {
  // Printing is refused with a message until a list has been built.
  if (!grid()->gridShown()) {
    MsgBox(QStringLiteral("There Is No Data To Print"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  ReportPrintJob job;
  job.templateFile = QStringLiteral("PendingOrdBook.rpt");
  job.displayOption = true;
  // Grid columns 1 to 6 are copied as shown into the fields of the "PendingOrdBook.rpt" template,
  // in that order.
  job.fillRows = [this] {
    GridToTempRc(*grid(), {"billno", "billdate", "acname", "statename", "day1", "day2"}, {1, 2, 3, 4, 5, 6},
                 TextCopy::AsShown);
  };
  PrintReport(job);
}

void frmPendingOrdBook::toolPressed(const QString& key, const QString&) {
  if (key == u"ALL") {
    ShowOrderBook(true);
  } else if (key == u"DATE") {
    choosePeriod();
  } else if (key == u"BRANCH") {
    chooseBranch();
  } else if (key == u"PRINT") {
    PrintBook();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}

void frmPendingOrdBook::closeEvent(QCloseEvent* event) {
  // The branches chosen here hold for this book only.
  gBrCond.clear();
  gBrList.clear();
  ReportScreen::closeEvent(event);
}
