// The pending challan book; see frmpendingchbook.h.
#include "orders/frmpendingchbook.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "data/globals.h"
#include "orders/bookfilters.h"
#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/reportprint.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

namespace {
// Creates a radio button with the given caption under parent and gives it an object name, so each
// option can be found by name like the other widgets of the screen.
QRadioButton* Option(const QString& text, const QString& name, QWidget* parent) {
  auto* b = new QRadioButton(text, parent);
  b->setObjectName(name);
  return b;
}
}  // namespace

frmPendingChBook::frmPendingChBook(QWidget* parent)
    : ReportScreen(QStringLiteral("frmPendingChBook"), QStringLiteral("Pending Challan Book"), parent) {
  placeAtTopLeft(11300, 7100);
  // The book opens on a ten-day report period; the DATE tool changes it through choosePeriod.
  SetReportPeriod(ReportPeriod::TenDays);
  setTools({{QStringLiteral("ALL")},
            {QStringLiteral("DATE")},
            {QStringLiteral("BRANCH")},
            {QStringLiteral("PRINT")},
            {QStringLiteral("MAIL")},
            {QStringLiteral("HELP")},
            {QStringLiteral("EXIT")}});
  // Each function key is bound to the same key as a toolbar action, so F3 to F6 take the same path
  // through toolPressed as the tools; the key list shown to the user repeats these bindings.
  bindKey(Qt::Key_F3, QStringLiteral("ALL"));
  bindKey(Qt::Key_F4, QStringLiteral("DATE"));
  bindKey(Qt::Key_F5, QStringLiteral("BRANCH"));
  bindKey(Qt::Key_F6, QStringLiteral("PRINT"));
  setKeyList(QStringLiteral("F1 - Help    F3 - All    F4 - Date    F5 - Branch    F6 - Print    Esc - Exit"));
  // The branch tool is usable only while gBranchOn is set; the check on the returned action covers
  // a tool that was not created.
  if (QAction* branch = tool(QStringLiteral("BRANCH"))) branch->setEnabled(gBranchOn);

  QLabel* heading = BookHeading(QStringLiteral("Pending Challan Book"), this);

  auto* kindBox = new QGroupBox(this);
  auto* kindRow = new QHBoxLayout(kindBox);
  // Index 0 is the sale kind and index 1 the purchase kind; the connects below turn them into the
  // voucher types "CHALLAN" and "PURCHAL".
  optChallan_[0] = Option(QStringLiteral("Sale"), QStringLiteral("optChallan(0)"), kindBox);
  optChallan_[1] = Option(QStringLiteral("Purchase"), QStringLiteral("optChallan(1)"), kindBox);
  for (QRadioButton* b : optChallan_) kindRow->addWidget(b);
  auto* viewBox = new QGroupBox(this);
  auto* viewRow = new QHBoxLayout(viewBox);
  optCh_[0] = Option(QStringLiteral("Detailed Challan"), QStringLiteral("OptCh(0)"), viewBox);
  optCh_[1] = Option(QStringLiteral("All Challan Summary"), QStringLiteral("OptCh(1)"), viewBox);
  optCh_[2] = Option(QStringLiteral("Pending Challan Summary"), QStringLiteral("OptCh(2)"), viewBox);
  for (QRadioButton* b : optCh_) viewRow->addWidget(b);

  // The shared filter builder makes the party and product combos and the show button, whose press
  // runs ShowChallans with the current choice.
  const BookFilters filters =
      MakeBookFilters(this, heading, kindBox, QStringLiteral("dbcsales(3)"), QStringLiteral("dbcsales(5)"),
                      QStringLiteral("Show Challans"), QStringLiteral("cmdShowChallan"), [this] { ShowChallans(); });
  party_ = filters.party;
  product_ = filters.product;
  show_ = filters.show;
  QGridLayout* boxes = filters.boxes;
  // The view options go into row 1, column 2 of the filter grid, spanning two columns.
  boxes->addWidget(viewBox, 1, 2, 1, 2);
  body()->addLayout(boxes);
  body()->addWidget(grid(), 1);

  connect(optChallan_[0], &QRadioButton::clicked, this, [this] { kindChosen(QStringLiteral("CHALLAN")); });
  connect(optChallan_[1], &QRadioButton::clicked, this, [this] { kindChosen(QStringLiteral("PURCHAL")); });
  // Each button's index is captured by value and cast to ChallanView, so the enum's order must
  // follow the buttons; index 0 is Detailed, as the start-up call below shows.
  for (int v = 0; v < 3; ++v)
    connect(optCh_[v], &QRadioButton::clicked, this, [this, v] { viewChosen(static_cast<ChallanView>(v)); });
  ChainTabOrder({optChallan_[0], optChallan_[1], optCh_[0], optCh_[1], optCh_[2], party_, product_, show_});
  InstallEnterAsTab(this);

  // setChecked does not emit clicked, so the handlers are called directly; the kind comes first so
  // the party and product lists are filled before viewChosen runs the first query.
  optChallan_[0]->setChecked(true);
  kindChosen(QStringLiteral("CHALLAN"));
  optCh_[0]->setChecked(true);
  viewChosen(ChallanView::Detailed);
}

void frmPendingChBook::kindChosen(const QString& vtype) {
  choice_.vtype = vtype;
  // Any kind other than "CHALLAN" takes the second list code, so the purchase kind fills its lists
  // from "BL023".
  FillBookLists(vtype == QLatin1String("CHALLAN") ? QStringLiteral("BA025") : QStringLiteral("BL023"), *party_, *product_);
}

void frmPendingChBook::viewChosen(ChallanView view) {
  choice_.view = view;
  // The summary of every challan lists challans, not products.
  if (view == ChallanView::AllSummary) product_->setBoundText({});
  ShowChallans();
}

void frmPendingChBook::ShowChallans() {
  // A combo with no visible text adds no filter: an empty string is passed instead of the bound
  // value, which may still hold an earlier pick.
  choice_.party = party_->currentText().isEmpty() ? QString() : party_->BoundText();
  choice_.product = product_->currentText().isEmpty() ? QString() : product_->BoundText();
  GridSetup setup;
  setup.visibleRows = 20;
  // The detailed view has five columns and both summaries have three; the print below copies the
  // same split.
  if (choice_.view == ChallanView::Detailed) {
    setup.widths = {{1, 1200}, {2, 1200}, {3, 2800}, {4, 3300}, {5, 1400}};
  } else {
    setup.widths = {{1, 2000}, {2, 2000}, {3, 4000}};
  }
  setup.leftAligned = {1};
  ShowReportQuery(*grid(), ChallanBookQuery(choice_), setup);
}

void frmPendingChBook::PrintBook() {
  if (!grid()->gridShown()) {
    MsgBox(QStringLiteral("There Is No Data To Print"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  ReportPrintJob job;
  job.templateFile = QStringLiteral("PendingChBook.rpt");
  const bool detailed = choice_.view == ChallanView::Detailed;
  // The view is read when PrintBook runs, so the copied columns match the grid as it was last
  // built.
  job.fillRows = [this, detailed] {
    if (detailed)
      GridToTempRc(*grid(), {"billno", "billdate", "acname", "statename", "day1"}, {1, 2, 3, 4, 5},
                   TextCopy::AsShown);
    else
      GridToTempRc(*grid(), {"billno", "billdate", "acname"}, {1, 2, 3}, TextCopy::AsShown);
  };
  PrintReport(job);
}

void frmPendingChBook::toolPressed(const QString& key, const QString&) {
  if (key == u"ALL") {
    party_->setBoundText({});
    product_->setBoundText({});
    ShowChallans();
  } else if (key == u"DATE") {
    choosePeriod();
  } else if (key == u"BRANCH") {
    chooseBranch();
  } else if (key == u"PRINT" || key == u"MAIL") {
    PrintBook();
  } else if (key == u"EXIT") {
    CloseScreen(this);
  }
}

void frmPendingChBook::closeEvent(QCloseEvent* event) {
  // The branches chosen here hold for this book only.
  gBrCond.clear();
  gBrList.clear();
  ReportScreen::closeEvent(event);
}
