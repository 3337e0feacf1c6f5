// Every screen of the registry on a 1366x768 display: it opens inside the workspace, and its
// controls have the room their text needs.
#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QWindow>
#include <QHeaderView>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>
#include <QToolBar>
#include <algorithm>
#include <functional>

#include "everyscreen.h"
#include "report/reportpreview.h"
#include "report/reportrenderer.h"
#include "shell/backup.h"
#include "showntext.h"
#include "ui/reportscreen.h"
#include "ui/reportview.h"
#include "vouchers/frmreceivednew.h"

namespace {

// The controls a user reads or keys into; the parts inside them (a combo's editor, a grid's
// header) belong to them.
bool IsControl(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}
bool InsideControl(const QWidget* w, const QWidget* screen) {
  for (const QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
    if (IsControl(p)) return true;
  return false;
}
QString Describe(const QWidget* w) {
  QString text;
  if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                                            text.left(30));
}

// The width a box has for its text: inside its frame and the margins the box keeps.
int TextRoom(QLineEdit* box) {
  QStyleOptionFrame option;
  option.initFrom(box);
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
  const QMargins margins = box->textMargins();
  constexpr int kInnerMargin = 2;  // the box's own margin on each side of its text
  return contents.width() - margins.left() - margins.right() - 2 * kInnerMargin;
}
// The width of the box's text and its cursor: a box narrower scrolls the text's beginning away.
int TextNeed(QLineEdit* box) { return box->text().isEmpty() ? 0 : box->fontMetrics().horizontalAdvance(box->text()) + 1; }

// The largest figure the books keep, as a box shows it.
const QString& LargestFigure() {
  static const QString figure = Fmt2(kFigureLimit - 0.01);
  return figure;
}
// The text `box` holds cut short ("" when the box has the room for it).
QString CutText(QLineEdit* box) {
  if (TextRoom(box) >= TextNeed(box)) return {};
  return Describe(box) + " shows \"" + box->text() + "\" in " + QString::number(TextRoom(box)) + " px, needs " +
         QString::number(TextNeed(box));
}
// The largest figure the books keep cut short in a figure box (one whose figures are set to
// the right): "" when the box has the room for it, or holds no figures.
QString CutFigure(QLineEdit* box) {
  const int need = box->fontMetrics().horizontalAdvance(LargestFigure()) + 1;
  if (!(box->alignment() & Qt::AlignRight) || TextRoom(box) >= need) return {};
  return Describe(box) + " has " + QString::number(TextRoom(box)) + " px for \"" + LargestFigure() + "\", needs " +
         QString::number(need);
}
// The boxes of `screen` too narrow for what they hold: their text, or the largest figure.
QStringList CutBoxes(QWidget* screen) {
  QStringList faults;
  for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
    if (!box->isVisible() || InsideControl(box, screen)) continue;
    for (const QString& cut : {CutText(box), CutFigure(box)})
      if (!cut.isEmpty()) faults << cut;
  }
  return faults;
}

// What keeps a user from seeing or reading a control of `screen`: a control outside the
// part of its parents that shows, smaller than its text needs, on top of another, a caption
// showing a doubled "&", a grid whose columns do not all show, or a box too narrow for the
// text it holds.
QStringList LayoutFaults(QWidget* screen) {
  QStringList faults;
  std::vector<QWidget*> controls;
  for (QWidget* w : screen->findChildren<QWidget*>()) {
    if (!w->isVisible() || !IsControl(w) || InsideControl(w, screen)) continue;
    controls.push_back(w);
    // Inside every parent that shows it, up to the screen; a scrolled area shows its part.
    for (QWidget* child = w, *parent = w->parentWidget(); parent && child != screen;
         child = parent, parent = parent->parentWidget()) {
      if (auto* area = qobject_cast<QAbstractScrollArea*>(parent->parentWidget()); area && area->viewport() == parent)
        break;
      const QRect inParent(w->mapTo(parent, QPoint(0, 0)), w->size());
      if (!parent->rect().contains(inParent)) {
        faults << Describe(w) + " at " + RectText(inParent) + " outside " + Describe(parent) + " " +
                      RectText(parent->rect());
        break;
      }
      if (parent == screen) break;
    }
    // A label without a buddy shows "&&" as it stands, where one "&" was meant.
    if (testenv::ShownText(w).contains(QLatin1String("&&"))) faults << Describe(w) + " shows a doubled \"&\"";
    const QSize need = w->minimumSizeHint();
    if (need.isValid() && (w->width() < need.width() || w->height() < need.height()))
      faults << Describe(w) + " is " + RectText(w->rect()) + ", needs " + QString::number(need.width()) + "x" +
                    QString::number(need.height());
    if (auto* box = qobject_cast<QLineEdit*>(w); box && !CutText(box).isEmpty()) faults << CutText(box);
    if (auto* grid = qobject_cast<QTableView*>(w)) {
      const int columns = grid->horizontalHeader()->length();
      if (columns > grid->viewport()->width())
        faults << Describe(w) + " shows " + QString::number(grid->viewport()->width()) + " of its " +
                      QString::number(columns) + " px of columns";
      const int rows = grid->viewport()->height() / std::max(1, grid->verticalHeader()->defaultSectionSize());
      if (rows < 3) faults << Describe(w) + " shows " + QString::number(rows) + " whole rows";
    }
  }
  // Every button of a tool bar shows on the bar, none behind its extension arrow.
  for (QToolBar* bar : screen->findChildren<QToolBar*>()) {
    if (!bar->isVisible()) continue;
    for (QAction* action : bar->actions()) {
      QWidget* button = bar->widgetForAction(action);
      if (action->isVisible() && !action->isSeparator() && button && !button->isVisible())
        faults << "the tool bar " + bar->objectName() + " hides \"" + action->text() + "\" behind its extension";
    }
  }
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const QRect a(controls[i]->mapTo(screen, QPoint(0, 0)), controls[i]->size());
      const QRect b(controls[j]->mapTo(screen, QPoint(0, 0)), controls[j]->size());
      if (a.intersects(b)) faults << Describe(controls[i]) + " overlaps " + Describe(controls[j]);
    }
  return faults;
}

// The controls of `screen` a user must see that lie out of sight: hidden, or outside the part
// of its frame and of the workspace that shows.
QStringList OutOfSight(QWidget* screen, QMdiArea* workspace, const std::vector<QWidget*>& controls) {
  QStringList faults;
  const QWidget* body = screen->parentWidget();  // the frame's view of the screen
  for (QWidget* w : controls) {
    if (!w) {
      faults << "a control is missing";
      continue;
    }
    if (!w->isVisible()) {
      faults << Describe(w) + " is hidden";
      continue;
    }
    const QRect inBody(w->mapTo(body, QPoint(0, 0)), w->size());
    const QRect inWorkspace(w->mapTo(workspace->viewport(), QPoint(0, 0)), w->size());
    if (!body->rect().contains(inBody) || !workspace->viewport()->rect().contains(inWorkspace))
      faults << Describe(w) + " at " + RectText(inWorkspace) + " is out of sight";
  }
  return faults;
}
// The list's columns that do not show without scrolling it sideways.
QStringList CutColumns(QTreeView* list) {
  if (list->header()->length() <= list->viewport()->width()) return {};
  return {Describe(list) + " shows " + QString::number(list->viewport()->width()) + " of its " +
          QString::number(list->header()->length()) + " px of columns"};
}

// The texts of the screen's grids shown cut while its window could have grown: a name or
// particulars cut short in a window narrower than the workspace. Report grids and the grids of
// rows an entry screen holds alike.
QStringList CutTexts(QWidget* screen) {
  const QMdiSubWindow* frame = ScreenFrame(screen);
  if (!frame || frame->width() >= frame->mdiArea()->viewport()->width()) return {};
  QStringList faults;
  // The first of `rows` texts of column `c` of `grid` (given by `text`) that does not show whole.
  const auto cutIn = [&](const QTableView& grid, int c, int rows, const std::function<QString(int)>& text) {
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (int r = 0; r < std::min(rows, 500); ++r) {
      const QString shown = text(r);
      if (grid.fontMetrics().horizontalAdvance(shown) + margins <= grid.columnWidth(c)) continue;
      faults << QStringLiteral("%5: \"%1\" is cut to %2 px in a window of %3 px of the workspace's %4")
                    .arg(shown)
                    .arg(grid.columnWidth(c))
                    .arg(frame->width())
                    .arg(frame->mdiArea()->viewport()->width())
                    .arg(Describe(&grid));
      return;
    }
  };
  QSet<const QTableView*> reportGrids;
  for (const ReportView* report : screen->findChildren<ReportView*>()) {
    reportGrids.insert(report->grid());
    if (!report->gridShown() || !report->isVisible()) continue;
    for (int c = 1; c < report->COLS(); ++c)
      if (!report->grid()->isColumnHidden(c))
        cutIn(*report->grid(), c, report->dataRowCount(), [report, c](int r) { return report->TextMatrix(r + 1, c); });
  }
  for (const QTableWidget* grid : screen->findChildren<QTableWidget*>()) {
    if (!grid->isVisible() || reportGrids.contains(grid)) continue;
    for (int c = 0; c < grid->columnCount(); ++c)
      if (!grid->isColumnHidden(c) && grid->columnWidth(c) > 0)
        cutIn(*grid, c, grid->rowCount(), [grid, c](int r) { return grid->item(r, c) ? grid->item(r, c)->text() : QString(); });
  }
  return faults;
}

// The body of the frame showing `screen` scrolls it sideways.
bool ScrollsSideways(QWidget* screen) {
  const auto* body = qobject_cast<QAbstractScrollArea*>(screen->parentWidget()->parentWidget());
  return body && body->horizontalScrollBar()->isVisible();
}

// Panels a screen opens over its own controls, by the buttons that open them.
const QHash<QString, QStringList>& PanelButtons() {
  static const QHash<QString, QStringList> buttons = {
      {"frmsale", {"CmdSale"}},   {"frmpurchase", {"CmdPurch"}},
      {"frmsalewi", {"CmdSale"}}, {"frmcrnote", {"CmdSale"}},
      {"frmcreateco", {"Command(0)", "Command(1)"}},
  };
  return buttons;
}

class ScreenLayout : public EveryScreenTest {
 protected:
  // Opens every screen of the registry, each of its panels and each page of its tabs, and
  // lists what a user could not see or read.
  void checkEveryScreen() {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    startAndLogin();
    ASSERT_TRUE(window->isMaximized());
    for (const Opening& opening : EveryOpening()) {
      SCOPED_TRACE(Named(opening));
      QWidget* screen = openScreen(opening);
      ASSERT_NE(screen, nullptr);
      EXPECT_EQ(PlacementFaults(screen) + LayoutFaults(screen) + CutTexts(screen), QStringList());
      shoot(screen, opening.screen + "-" + opening.via);
      for (QTabWidget* tabs : screen->findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
          if (!tabs->isTabEnabled(page) || !tabs->isVisible()) continue;
          SCOPED_TRACE("page " + tabs->tabText(page).toStdString());
          tabs->setCurrentIndex(page);
          settle();
          EXPECT_EQ(PlacementFaults(screen) + LayoutFaults(screen), QStringList());
        }
      }
      for (const QString& name : PanelButtons().value(opening.screen.toLower())) {
        SCOPED_TRACE("panel of " + name.toStdString());
        auto* button = screen->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr);
        if (auto* backup = qobject_cast<FrmCreateCo*>(screen))  // no file dialog over the test
          backup->chooseFile = [](const QString&, const QString&, bool) { return QString(); };
        const QList<QGroupBox*> boxes = screen->findChildren<QGroupBox*>();
        QSet<QGroupBox*> shownBefore;
        for (QGroupBox* box : boxes)
          if (box->isVisible()) shownBefore.insert(box);
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        QGroupBox* panel = nullptr;
        for (QGroupBox* box : boxes)
          if (box->isVisible() && !shownBefore.contains(box)) panel = box;
        ASSERT_NE(panel, nullptr) << "no panel opened";
        QStringList faults = PlacementFaults(screen) + LayoutFaults(panel);
        const QRect at(panel->mapTo(screen, QPoint(0, 0)), panel->size());
        if (!screen->rect().contains(at)) faults << "the panel at " + RectText(at) + " is outside its screen";
        EXPECT_EQ(faults, QStringList());
        shoot(screen, opening.screen + "-" + name);
        panel->hide();
      }
      closeEverything();
    }
  }
  // The screen's tool bar buttons under `keys`.
  static std::vector<QWidget*> ToolButtons(QWidget* screen, const QString& bar, const QStringList& keys) {
    std::vector<QWidget*> buttons;
    auto* toolbar = screen->findChild<QToolBar*>(bar);
    for (const QString& key : keys) {
      QAction* action = toolbar ? ToolbarButton(toolbar, key) : nullptr;
      buttons.push_back(action ? toolbar->widgetForAction(action) : nullptr);
    }
    return buttons;
  }
  // Keeps a picture of the screen when SHOTS names a folder (for looking at a layout).
  void shoot(QWidget* screen, const QString& name) {
    if (qEnvironmentVariableIsEmpty("SHOTS")) return;
    QWidget* shot = ScreenFrame(screen) ? window.get() : screen->window();
    shot->grab().save(qEnvironmentVariable("SHOTS") + "/" + name + ".png");
  }
};

// Guards screens that open outside the workspace on a 1366x768 display, or squeeze their
// boxes, captions and grids below what their text needs, as they open, on each page of
// their tabs and with each panel they open over themselves.
TEST_F(ScreenLayout, EveryRegisteredScreenFitsTheWorkspace) { checkEveryScreen(); }

// The same with every company option that adds controls switched on: branches, packings,
// several units and the grocery trade.
TEST_F(ScreenLayout, EveryRegisteredScreenFitsWithEveryCompanyOptionOn) {
  beforeOpening({"update company set BranchYN = -1, PackYn = -1, MultiUnitYn = -1, KiranaYn = -1",
                 "insert into Branch (brid, brname) values ('B01', 'Head Office')"});
  checkEveryScreen();
}

// Guards the windows the screens open beside the workspace: the account and product lookups
// and the print preview must open wholly on a 1366x768 display, their controls readable.
TEST_F(ScreenLayout, LookupsAndPrintPreviewFitTheDisplay) {
  startAndLogin();
  QWidget* sale = Screens().show(QStringLiteral("frmSale"));
  ASSERT_TRUE(settle());
  const auto click = [sale](const char* button) {
    QTest::mouseClick(sale->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
  };
  const std::vector<std::pair<const char*, std::function<QWidget*()>>> windows = {
      {"account lookup", [&]() -> QWidget* { click("CmdCust"); return &CustHelp(); }},
      {"product lookup", [&]() -> QWidget* { click("CmdProd"); return &ProdHelp(); }},
      {"print preview", []() -> QWidget* {
         auto report = std::make_shared<RenderedReport>();
         report->pageSize = QSizeF(210, 297);
         report->pages.resize(1);
         report->title = QStringLiteral("Invoice");
         return ShowReportPreview(report);
       }},
  };
  for (const auto& [name, open] : windows) {
    SCOPED_TRACE(name);
    QWidget* shown = open();
    ASSERT_TRUE(waitFor([shown] { return shown->windowHandle() && shown->windowHandle()->isExposed(); }));
    EXPECT_EQ(PlacementFaults(shown) + LayoutFaults(shown), QStringList());
    shown->close();
  }
}

// Guards the sales invoice of a customer whose address wraps, with twenty lines: the screen
// took its preferred height, scrolling the totals and the lower part out of its frame.
TEST_F(ScreenLayout, SalesInvoiceOfTwentyLinesKeepsItsTotalsAndKeysInSight) {
  beforeOpening({"update company set Invstk = -1",  // sales need no stock
                 "insert into accmst (accid, acname, adr1, adr2, adr3, grpid) values ('CUST01', 'Ravi Traders',"
                 " '12 Market Road, ', 'Near the Old Bus Stand, Gandhi Nagar', 'Bengaluru 560001', 'BA025')"});
  productsForLines(20);
  startAndLogin();
  menu({Qt::Key_V, Qt::Key_S, Qt::Key_I});
  QWidget* sale = activeScreen();
  ASSERT_EQ(sale->objectName(), "frmSale");
  key(Qt::Key_Return);  // Customer...
  lookup(CustHelp(), QStringLiteral("Ravi"));
  keyLines(20);
  ASSERT_TRUE(settle());
  ASSERT_EQ(sale->findChild<QTableWidget*>(QStringLiteral("dbgrdsale"))->rowCount(), 20);
  ASSERT_FALSE(window->Workspace()->grab().isNull());
  shoot(sale, QStringLiteral("frmSale-twenty-lines"));

  std::vector<QWidget*> inSight = ToolButtons(sale, QStringLiteral("toolbar"), {"Save", "Print", "Exit"});
  for (const char* name : {"lblGtot(0)", "lblGtot(6)", "lblGtot(7)", "txtSale(3)", "lblAcc", "lblAddr", "dbgrdsale", "dbgrdOth"})
    inSight.push_back(sale->findChild<QWidget*>(QLatin1String(name)));
  EXPECT_EQ(PlacementFaults(sale) + LayoutFaults(sale) + OutOfSight(sale, window->Workspace(), inSight), QStringList());
  EXPECT_FALSE(label(QStringLiteral("lblGtot(6)")).isEmpty()) << "no bill amount shown";
}

class SaleRoom : public ScreenLayout {
 protected:
  // The sales invoice of the trade `options` start: a customer whose address takes four lines
  // and three lines, each added with its Add button (Enter in the optical trade goes on to the
  // lens details first); nothing scrolls, and every total and the keys' buttons are in sight.
  void checkSale(const QStringList& options, const char* shot) {
    beforeOpening({"update company set Invstk = -1",
                   "insert into accmst (accid, acname, adr1, adr2, adr3, grpid) values ('CUST01', 'Ravi Traders',"
                   " 'PLOT 14-B, MAHAVEER WAREHOUSING MARKET, WADGAON WEST', 'MAHARASHTRA WAREHOUSING MAIN ROAD,"
                   " WAGHOLI MWMWMWM', 'DODDABALLAPUR TALUK, BENGALURU RURAL, KAR. 560001', 'BA025')"});
    productsForLines(3);
    startAndLogin(options);
    menu({Qt::Key_V, Qt::Key_S, Qt::Key_I});
    QWidget* sale = activeScreen();
    ASSERT_EQ(sale->objectName(), "frmSale");
    key(Qt::Key_Return);  // Customer...
    lookup(CustHelp(), QStringLiteral("Ravi"));
    for (int i = 1; i <= 3; ++i) {
      click(QStringLiteral("CmdProd"));
      lookup(ProdHelp(), LineProduct(i));
      type(QString::number(i));
      click(QStringLiteral("cmdprd(0)"));
    }
    ASSERT_TRUE(settle());
    ASSERT_EQ(sale->findChild<QTableWidget*>(QStringLiteral("dbgrdsale"))->rowCount(), 3);
    shoot(sale, QLatin1String(shot));
    std::vector<QWidget*> inSight = ToolButtons(sale, QStringLiteral("toolbar"), {"Save", "Print", "Exit"});
    QStringList names = {"lblGtot(0)", "lblGtot(2)", "lblGtot(3)", "txtSale(3)", "lblGtot(5)", "lblGtot(6)",
                         "lblGtot(7)", "lblAddr", "dbgrdsale", "dbgrdOth"};
    if (options.contains(QStringLiteral("--optical"))) names << "PrnPacking" << "txtprd(6)" << "cmdetail";
    for (const QString& name : names) inSight.push_back(sale->findChild<QWidget*>(name));
    EXPECT_EQ(PlacementFaults(sale) + LayoutFaults(sale) + OutOfSight(sale, window->Workspace(), inSight),
              QStringList());
    EXPECT_FALSE(label(QStringLiteral("lblGtot(6)")).isEmpty()) << "no bill amount shown";
  }
};

// Guards a customer's address of four lines bringing both scroll bars to the standard sales
// invoice while the workspace had room beside its frame.
TEST_F(SaleRoom, StandardSaleTakesAFourLineAddressWithoutScrolling) {
  checkSale({}, "frmSale-four-line-address");
}

// Guards the optical sales invoice running below its frame at 1366x768: its "Print Packing
// Detail" and "Box#" rows pushed "Bill Amount" and "Rounded Amt." out of view.
TEST_F(SaleRoom, OpticalSaleKeepsEveryTotalInSight) {
  checkSale({QStringLiteral("--optical")}, "frmSale-optical");
}

// Guards the pharmacy purchase at 1366x768: its line's Amount box showed ")000.00" for
// 1000.00 while a third of the width stood empty, and a supplier whose address wraps pushed
// "Rounded Amt." below the frame. A line of 1,234,560.00 keyed by keys: every figure of the
// line and every total shows whole, and every total is in sight without scrolling.
TEST_F(ScreenLayout, PharmacyPurchaseShowsEveryFigureWhole) {
  beforeOpening({"insert into accmst (accid, acname, adr1, adr2, adr3, grpid) values ('SUP01',"
                 " 'Medi Distributors Private Limited', '12 Market Road, Near the Old Bus Stand, ',"
                 " 'Gandhi Nagar, Second Cross, ', 'Bengaluru 560001', 'BL023')",
                 "insert into accmst (accid, acname, grpid, stcd, st) values ('PURVAT', 'Purchase VAT 4', 'TE02',"
                 " 'VAT', 4)",
                 "insert into Products (prodid, ProdName, Price, Pr, mrp, stax, prodtype, um) values"
                 " ('P1', 'Amoxil 250', 1500, 1234.56, 1600, 4, 'T', 'Strip')"});
  startAndLogin({QStringLiteral("--pharmacy")});
  menu({Qt::Key_V, Qt::Key_P, Qt::Key_I});
  QWidget* purchase = activeScreen();
  ASSERT_EQ(purchase->objectName(), "frmPurchasePHARMA");
  key(Qt::Key_Return);  // Supplier...
  lookup(CustHelp(), QStringLiteral("Medi"));
  ASSERT_EQ(focusName(), "txtSale(0)");
  type(QStringLiteral("MD/2024/118"));
  for (int i = 0; i < 4 && focusName() != u"dbcsales(0)"; ++i) key(Qt::Key_Return);
  type(QStringLiteral("Purchase VAT"));
  for (int i = 0; i < 4 && focusName() != u"chkRound"; ++i) key(Qt::Key_Return);
  key(Qt::Key_Space);  // Round Off: the rounded amount shows too
  for (int i = 0; i < 4 && focusName() != u"CmdProd"; ++i) key(Qt::Key_Return);
  key(Qt::Key_Return);
  lookup(ProdHelp(), QStringLiteral("Amox"));
  ASSERT_EQ(focusName(), "txtprd(0)");
  type(QStringLiteral("1000"));
  ASSERT_EQ(box(QStringLiteral("txtprd(3)")), "1234560.00");
  shoot(purchase, QStringLiteral("frmPurchasePHARMA-line"));
  EXPECT_EQ(PlacementFaults(purchase) + LayoutFaults(purchase), QStringList()) << "as the line is keyed";
  for (int i = 0; i < 20 && focusName() != u"cmdprd(0)"; ++i) key(Qt::Key_Return);
  key(Qt::Key_Return);
  ASSERT_TRUE(settle());
  ASSERT_EQ(purchase->findChild<QTableWidget*>(QStringLiteral("dbgrdsale"))->rowCount(), 1);
  shoot(purchase, QStringLiteral("frmPurchasePHARMA-totals"));

  std::vector<QWidget*> totals;
  for (const char* name : {"lblGtot(0)", "lblGtot(2)", "lblGtot(3)", "txtSale(3)", "lblGtot(5)", "lblGtot(6)", "lblGtot(7)"})
    totals.push_back(purchase->findChild<QWidget*>(QLatin1String(name)));
  EXPECT_EQ(PlacementFaults(purchase) + LayoutFaults(purchase) + OutOfSight(purchase, window->Workspace(), totals),
            QStringList());
  EXPECT_EQ(label(QStringLiteral("lblGtot(6)")), "1283942.40 ");
  EXPECT_EQ(label(QStringLiteral("lblGtot(7)")), "1283942.00 ");
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
}

// A company of the year 2023-24 with a customer of a long name who bought a product of a long
// name on three days and paid into the bank against each bill, with particulars.
class ReportRoom : public ScreenLayout {
 protected:
  static constexpr const char* kParty = "Shree Venkateshwara Agro Industries Private Limited";
  static constexpr const char* kProduct = "Stainless Steel Seamless Pipe 25 mm Schedule 40";
  static constexpr const char* kParticulars = "Cheque received against bill S-1 of March, with thanks";

  // A sale of `amount` on `date`, and the receipt of it into the bank (or `into`).
  static std::pair<std::vector<QString>, std::vector<SqlParams>> SaleAndReceipt(int n, const QString& date, double amount,
                                                                               const QString& into = QStringLiteral("BANK01")) {
    const QString bill = QStringLiteral("S-%1").arg(n);
    const long long sale = 100 + 2 * n, receipt = sale + 1;
    return {{QStringLiteral("insert into masvoucher (vno, Vtype, BillNo, TrnDate, Accid, partname) values (?, 'SALE', ?, ?, "
                            "'#LONG', 'TESTPC')"),
             QStringLiteral("insert into salepur (vno, accid, salesid, trndate, billno, netsale, salesamt, salestax, billamt) "
                            "values (?, '#LONG', 'SAL001', ?, ?, ?, ?, 0, ?)"),
             QStringLiteral("insert into invstk (vno, srno, prodid, qty, rate, trndate, IssRec, TaxCode) values "
                            "(?, 1, 'PLONG', 1, ?, ?, 'I', 'VAT001')"),
             QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount, Particulars) values "
                            "(?, 1, '#LONG', ?, ?, 0, ?), (?, 2, 'SAL001', ?, 0, ?, ?)"),
             QStringLiteral("insert into masvoucher (vno, Vtype, BillNo, TrnDate, Accid, partname) values (?, 'RECEIPT', '', ?, "
                            "?, 'TESTPC')"),
             QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount, Particulars) values "
                            "(?, 1, '#LONG', ?, 0, ?, ?), (?, 3, ?, ?, ?, 0, ?)")},
            {{sale, bill, date},
             {sale, date, bill, amount, amount, amount},
             {sale, amount, date},
             {sale, date, amount, bill, sale, date, amount, bill},
             {receipt, date, into},
             {receipt, date, amount, QString::fromLatin1(kParticulars), receipt, into, date, amount,
              QString::fromLatin1(kParticulars)}}};
  }
  // The company, with `bills` sales of `amount` times their number and their receipts into
  // `into`, from 06/03/2024 on, before the program opens it.
  static void Company(int bills, double amount = 100.0, const QString& into = QStringLiteral("BANK01")) {
    beforeOpening({"update company set ffryr = '2023-04-01', ftoyr = '2024-03-31', Invstk = -1",
                   "insert into accmst (accid, AcName, grpid) values ('#LONG', ?, 'BA025')",
                   "insert into products (prodid, prodname, um, price) values ('PLONG', ?, 'Nos', 50)"},
                  {{}, {QString::fromLatin1(kParty)}, {QString::fromLatin1(kProduct)}});
    for (int n = 1; n <= bills; ++n) {
      const auto [statements, values] = SaleAndReceipt(n, QDate(2024, 3, 6 + n % 9).toString(Qt::ISODate), amount * n, into);
      beforeOpening(statements, values);
    }
  }
  // The party's address as long as its three lines hold (50 characters each), wide letters
  // among them, and its one bill numbered kLongBill, of 98765432.15.
  static constexpr const char* kLongBill = "SV/2024-25/001002";
  static QStringList LongAddress() {
    return {QStringLiteral("Plot 14-B, Mahaveer Warehousing Market, Wadgaon W."),
            QStringLiteral("Maharashtra Warehousing Main Road, Wagholi MWMWMW"),
            QStringLiteral("Doddaballapur Taluk, Bengaluru Rural, KAR. 560001")};
  }
  // The product's name of the long-names company: Devanagari, drawn wider than Latin letters.
  static QString DevanagariProduct() { return QString::fromUtf8("स्टील सीमलेस पाइप 25 मिमी"); }
  static void LongAddressCompany() {
    Company(1, 98765432.15);
    const QStringList address = LongAddress();
    beforeOpening({"update accmst set adr1 = ?, adr2 = ?, adr3 = ? where accid = '#LONG'",
                   "update masvoucher set BillNo = ? where BillNo = 'S-1'",
                   "update salepur set billno = ? where billno = 'S-1'",
                   "update products set prodname = ? where prodid = 'PLONG'"},
                  {{address[0], address[1], address[2]},
                   {QString::fromLatin1(kLongBill)},
                   {QString::fromLatin1(kLongBill)},
                   {DevanagariProduct()}});
  }
  // Keys `text` of any script into the field that has the keys, each character as a keyboard
  // laid out for its script gives it.
  static void typeAnyScript(const QString& text) {
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  // Fills an entry screen as a user does with the party and the product of long names: through
  // the lookups where the screen takes them so; the invoice-wise receipt by the party's bill.
  void fillWithLongNames(QWidget* screen) {
    auto* host = dynamic_cast<LookupHost*>(screen);
    if (auto* account = host ? screen->findChild<QLabel*>(QStringLiteral("lblAcc")) : nullptr) {
      ShowAccountLookup(*host, QStringLiteral("ALL"), screen->findChild<QLabel*>(QStringLiteral("lblAddr")) != nullptr);
      lookup(CustHelp(), QStringLiteral("Shree"));
      EXPECT_EQ(account->text(), kParty);
    }
    if (auto* product = host ? screen->findChild<QLabel*>(QStringLiteral("lblProd")) : nullptr) {
      ShowProductLookup(*host);
      ASSERT_TRUE(becomesActive(&ProdHelp()));
      typeAnyScript(DevanagariProduct().left(5));
      lookup(ProdHelp(), {});  // Enter takes the product begun
      EXPECT_EQ(product->text(), DevanagariProduct());
    }
    auto* receipt = qobject_cast<frmReceivedNew*>(screen);
    if (receipt && receipt->Vtyp == u"RECEIPTM") {
      screen->findChild<QWidget*>(QStringLiteral("txtInvoice"))->setFocus();
      type(QString::fromLatin1(kLongBill));
      key(Qt::Key_Return);
      EXPECT_EQ(box(QStringLiteral("txtName")), kParty);
    }
    ASSERT_TRUE(settle());
  }
};

// Guards entry screens whose boxes a long name or address squeezed (the invoice-wise receipt's
// bill number and amounts shrank to a few digits beside a long address), and whose party's and
// product's labels and lists of names cut a long name to the width they were given: every
// screen but the reports, at 1366x768, takes a party of a long name and address and a product
// of a long Devanagari name as a user gives them (through the lookups, or by a bill of the
// party's). No box is then narrower than its text, no figure box narrower than the largest
// figure the books keep, no label or list narrower than its text, and the screen stays inside
// the workspace.
TEST_F(ReportRoom, EveryEntryScreenKeepsItsBoxesBesideLongNamesAndAddresses) {
  LongAddressCompany();
  startAndLogin();
  for (const Opening& opening : EveryOpening()) {
    QWidget* screen = openScreen(opening);
    ASSERT_NE(screen, nullptr);
    if (!qobject_cast<ReportScreen*>(screen)) {
      SCOPED_TRACE(Named(opening));
      fillWithLongNames(screen);
      shoot(screen, opening.screen + "-long-names");
      QStringList faults = PlacementFaults(screen) + LayoutFaults(screen) + CutBoxes(screen) + CutTexts(screen);
      faults.removeDuplicates();  // a box's text cut is found by both
      EXPECT_EQ(faults, QStringList());
    }
    closeEverything();
  }
}

// Guards report windows that cut names and particulars while half the screen stood free: the
// bank book, the day book, the party-wise sales analysis and the invoice register each open
// as wide as their columns need, up to the workspace, with every name whole.
TEST_F(ReportRoom, ReportsShowNamesWholeWhileTheWorkspaceHasRoom) {
  Company(3);
  startAndLogin();
  const struct {
    const char* screen;
    std::initializer_list<Qt::Key> keys;
    const char* shows;  // a text the grid holds
  } reports[] = {
      {"frmbankbook", {Qt::Key_R, Qt::Key_A, Qt::Key_B}, kParticulars},
      {"frmdbk", {Qt::Key_R, Qt::Key_A, Qt::Key_Return}, kParty},
      {"frmInvSaleReg", {Qt::Key_R, Qt::Key_S, Qt::Key_I}, kProduct},
      {"frmPartywise", {Qt::Key_R, Qt::Key_S, Qt::Key_R}, kParty},
  };
  for (const auto& report : reports) {
    SCOPED_TRACE(report.screen);
    menu(report.keys);
    QWidget* screen = activeScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->objectName(), report.screen);
    shoot(screen, QString::fromLatin1(report.screen) + "-long-names");
    const auto* grid = screen->findChild<ReportView*>();
    ASSERT_NE(grid, nullptr);
    bool shown = false;
    for (int r = 1; r <= grid->dataRowCount(); ++r)
      for (int c = 1; c < grid->COLS(); ++c) shown = shown || grid->TextMatrix(r, c) == QLatin1String(report.shows);
    EXPECT_TRUE(shown) << "the grid does not hold " << report.shows;
    EXPECT_EQ(PlacementFaults(screen) + LayoutFaults(screen) + CutTexts(screen), QStringList());
    closeEverything();
  }
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
}

// Guards the running balance of the cash and bank books cut by some pixels: the books write
// it after their grid is laid out, and its column now fits the widest balance it shows.
TEST_F(ReportRoom, MoneyBooksShowTheirBalancesWhole) {
  // Three receipts into cash, then all of it deposited into the bank.
  Company(3, 45678912.34, QStringLiteral("CASHAC"));
  beforeOpening({"insert into masvoucher (vno, Vtype, BillNo, TrnDate, Accid, partname) values (900, 'CONTRA', '', "
                 "'2024-03-10', 'BANK01', 'TESTPC')",
                 "insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount, Particulars) values "
                 "(900, 1, 'BANK01', '2024-03-10', 274073474.04, 0, 'Deposited'), "
                 "(900, 2, 'CASHAC', '2024-03-10', 0, 274073474.04, 'Deposited')"});
  startAndLogin();
  const struct {
    const char* screen;
    std::initializer_list<Qt::Key> keys;
  } books[] = {
      {"frmcashbook", {Qt::Key_R, Qt::Key_A, Qt::Key_C}},
      {"frmbankbook", {Qt::Key_R, Qt::Key_A, Qt::Key_B}},
  };
  for (const auto& book : books) {
    SCOPED_TRACE(book.screen);
    menu(book.keys);
    QWidget* screen = activeScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->objectName(), book.screen);
    const auto* report = screen->findChild<ReportView*>();
    ASSERT_NE(report, nullptr);
    const QTableView& grid = *report->grid();
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    int balance = 1;
    while (balance < report->COLS() && report->TextMatrix(0, balance) != u"Balance") ++balance;
    ASSERT_LT(balance, report->COLS());
    QStringList balances;
    for (int r = 1; r <= report->dataRowCount(); ++r)
      if (const QString text = report->TextMatrix(r, balance); !text.isEmpty()) {
        balances << text;
        EXPECT_LE(grid.fontMetrics().horizontalAdvance(text) + margins, grid.columnWidth(balance)) << text.toStdString();
      }
    EXPECT_TRUE(balances.contains(QStringLiteral("274073474.04"))) << balances.join(u' ').toStdString();
    EXPECT_EQ(PlacementFaults(screen) + LayoutFaults(screen) + CutTexts(screen), QStringList());
    closeEverything();
  }
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
}

// Guards the receipt's list of bills cutting the bill number to "I..." while half the screen
// stood free: the list's columns were fitted to their headings as the screen opened, and a
// bill's long remarks, taken into the list, squeezed the bill number's column to nothing. The
// screen now grows to the texts its list shows.
TEST_F(ReportRoom, ReceiptListShowsEveryBillWhole) {
  Company(1);
  startAndLogin();
  menu({Qt::Key_V, Qt::Key_C, Qt::Key_I});  // Invoice Wise Receipt
  QWidget* screen = activeScreen();
  ASSERT_NE(screen, nullptr);
  key(Qt::Key_Down);  // the first bank
  for (int i = 0; i < 4 && focusName() != u"txtInvoice"; ++i) key(Qt::Key_Return);
  ASSERT_EQ(focusName(), "txtInvoice");
  type(QStringLiteral("S-1"));
  key(Qt::Key_Return);
  for (int i = 0; i < 4 && focusName() != u"cmdInsert"; ++i) key(Qt::Key_Return);
  ASSERT_EQ(focusName(), "cmdInsert");
  key(Qt::Key_Return);
  ASSERT_TRUE(settle());
  const auto* bills = screen->findChild<QTableWidget*>(QStringLiteral("grdBills"));
  ASSERT_NE(bills, nullptr);
  ASSERT_EQ(bills->rowCount(), 1);
  EXPECT_EQ(bills->item(0, 0)->text(), "S-1");
  EXPECT_EQ(PlacementFaults(screen) + LayoutFaults(screen) + CutTexts(screen), QStringList());
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
}

// Guards a line of a long narration pushing a journal, receipt or payment out of the
// workspace: its list of lines asked for the narration's whole width, the screen grew past the
// workspace with a sideways scroll bar, and stayed so after the list held short lines again.
// The narration takes the width left and shows what fits (the whole of it on hover); the
// account and the amounts stay whole; short lines bring the screen's need back within its
// opening width.
TEST_F(ReportRoom, LinesOfALongNarrationStayInsideTheWorkspace) {
  Company(1);
  startAndLogin();
  QString narration = QStringLiteral("Being the amount due from the party transferred on account of goods returned, ");
  while (narration.size() < 255) narration += QStringLiteral("with the freight and the insurance charged on them, ");
  narration.truncate(254);
  narration += QLatin1Char('.');
  const struct {
    const char* screen;
    std::initializer_list<Qt::Key> keys;
    std::vector<int> whole;  // the account's and the amounts' columns
    int narration;
  } screens[] = {
      {"frmJournal", {Qt::Key_V, Qt::Key_N}, {0, 1, 2}, 3},
      {"frmrect", {Qt::Key_V, Qt::Key_C, Qt::Key_P}, {0, 1}, 2},  // Party Wise Receipt
  };
  for (const auto& entry : screens) {
    SCOPED_TRACE(entry.screen);
    menu(entry.keys);
    QWidget* screen = activeScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->objectName(), entry.screen);
    const int opening = screen->width();
    auto* lines = screen->findChild<QTableWidget*>(QStringLiteral("grdLines"));
    ASSERT_NE(lines, nullptr);
    // A line from the account button on: the account through the lookup, the side (Debit,
    // where the screen asks), the amount and the narration, Add.
    const auto keyLine = [&](const QString& account, const QString& amount, const QString& text) {
      screen->findChild<QWidget*>(QStringLiteral("cmdAcc"))->setFocus();
      key(Qt::Key_Return);
      lookup(CustHelp(), account);
      if (auto* side = screen->findChild<QComboBox*>(QStringLiteral("cboSide"))) side->setCurrentIndex(0);
      screen->findChild<QWidget*>(QStringLiteral("txtAmount"))->setFocus();
      key(Qt::Key_A, Qt::ControlModifier);
      type(amount);
      screen->findChild<QWidget*>(QStringLiteral("txtNarr"))->setFocus();
      key(Qt::Key_A, Qt::ControlModifier);
      type(text);
      click(QStringLiteral("cmdAdd"));
      ASSERT_TRUE(settle());
    };

    keyLine(QStringLiteral("Shree"), QStringLiteral("98765432.10"), narration);
    keyLine(QStringLiteral("Sales VAT 12"), QStringLiteral("98765432.10"), QStringLiteral("Sales"));
    ASSERT_EQ(lines->rowCount(), 2);
    ASSERT_EQ(lines->item(0, entry.narration)->text(), narration);
    shoot(screen, QString::fromLatin1(entry.screen) + "-long-narration");
    EXPECT_EQ(PlacementFaults(screen) + LayoutFaults(screen), QStringList());
    EXPECT_FALSE(ScrollsSideways(screen));
    const int margins = 2 * (lines->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lines) + 1);
    for (int c : entry.whole)
      EXPECT_LE(lines->fontMetrics().horizontalAdvance(lines->item(0, c)->text()) + margins, lines->columnWidth(c))
          << lines->item(0, c)->text().toStdString();
    EXPECT_EQ(lines->item(0, entry.narration)->toolTip(), narration);

    lines->selectRow(0);
    click(QStringLiteral("cmdRemove"));
    keyLine(QStringLiteral("Round"), QStringLiteral("10"), QStringLiteral("Rounded"));
    ASSERT_EQ(lines->rowCount(), 2);
    EXPECT_LE(screen->minimumSizeHint().width(), opening);
    EXPECT_LE(screen->sizeHint().width(), opening);
    EXPECT_EQ(PlacementFaults(screen) + LayoutFaults(screen) + CutTexts(screen), QStringList());
    EXPECT_FALSE(ScrollsSideways(screen));
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    closeEverything();
  }
}

// Guards the invoice-wise receipt squeezing the bill's boxes once a bill of a party with a long
// address was found: Invoice #, Balance Amount and Received Amount shrank to about 28 px and
// showed "002", "5.00" and "000" while the address took the width, until the bill was put into
// the list. The address wraps in the room the boxes leave.
TEST_F(ReportRoom, InvoiceReceiptKeepsTheBillsBoxesBesideALongAddress) {
  LongAddressCompany();
  startAndLogin();
  menu({Qt::Key_V, Qt::Key_C, Qt::Key_I});  // Invoice Wise Receipt
  QWidget* screen = activeScreen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->objectName(), "frmReceivedNew");
  key(Qt::Key_Down);  // the first bank
  for (int i = 0; i < 4 && focusName() != u"txtInvoice"; ++i) key(Qt::Key_Return);
  ASSERT_EQ(focusName(), "txtInvoice");
  type(QString::fromLatin1(kLongBill));
  key(Qt::Key_Return);
  ASSERT_TRUE(settle());
  ASSERT_EQ(focusName(), "txtReceived");
  ASSERT_EQ(box(QStringLiteral("txtBalance")), "98765432.15");
  ASSERT_TRUE(label(QStringLiteral("lblAddress")).contains(LongAddress()[2]));
  shoot(screen, QStringLiteral("frmReceivedNew-long-address"));
  EXPECT_EQ(PlacementFaults(screen) + LayoutFaults(screen), QStringList());
  EXPECT_FALSE(ScrollsSideways(screen));
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
}

// Guards the day book of many lines with no "Total :" in sight: the grid ran to the bottom of
// its window without a scroll bar and the totals under it were cut off. Forty lines: the grid
// scrolls above the totals, which stand in sight and hold the sums.
TEST_F(ReportRoom, DayBookOfFortyLinesKeepsItsTotalsInSight) {
  Company(10);  // ten sales and ten receipts: forty lines
  startAndLogin();
  menu({Qt::Key_R, Qt::Key_A, Qt::Key_Return});
  QWidget* book = activeScreen();
  ASSERT_EQ(book->objectName(), "frmdbk");
  auto* grid = book->findChild<ReportView*>();
  ASSERT_EQ(grid->dataRowCount(), 40);
  shoot(book, QStringLiteral("frmdbk-forty-lines"));
  std::vector<QWidget*> inSight = {book->findChild<QWidget*>(QStringLiteral("Frame(0)")),
                                   book->findChild<QWidget*>(QStringLiteral("Label1")),
                                   book->findChild<QWidget*>(QStringLiteral("Text(1)")),
                                   book->findChild<QWidget*>(QStringLiteral("Text(2)"))};
  EXPECT_EQ(PlacementFaults(book) + LayoutFaults(book) + OutOfSight(book, window->Workspace(), inSight), QStringList());
  // The totals stand under the grid, and the grid's last row is reached by scrolling it.
  const QTableView& cells = *grid->grid();
  EXPECT_LE(cells.geometry().bottom(), inSight[0]->geometry().top());
  EXPECT_TRUE(cells.verticalScrollBar()->isVisible());
  EXPECT_EQ(box(QStringLiteral("Text(1)")), "11000.00");  // the sales' and the receipts' debits
  EXPECT_EQ(box(QStringLiteral("Text(2)")), "11000.00");
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
}

// Guards the production entry: its tool bar hid Exit behind its extension arrow, its header
// boxes were cut and its component list scrolled sideways at 1366x768.
TEST_F(ScreenLayout, ProductionEntryShowsEveryControlAndColumn) {
  beforeOpening({"update company set BranchYN = -1",
                 "insert into Branch (brid, brname) values ('B01', 'Head Office and Works')",
                 "insert into products (prodid, prodname, um) values ('P001', 'Steel Rod 12 mm', 'Nos'),"
                 " ('P002', 'Copper Wire 2.5 sq mm', 'Mtr'), ('P003', 'Finished Frame', 'Nos')",
                 "insert into proddets (prodid, prodid2, ppcsqty) values ('P003', 'P001', 4), ('P003', 'P002', 12.5)"});
  startAndLogin();
  menu({Qt::Key_V, Qt::Key_D});
  QWidget* production = activeScreen();
  ASSERT_EQ(production->objectName(), "frmproduction");
  auto* list = production->findChild<QTreeView*>(QStringLiteral("lstview"));
  ASSERT_NE(list, nullptr);
  // The finished product typed into its list, and the quantity: the components are listed.
  production->findChild<QWidget*>(QStringLiteral("dbcboprd(0)"))->setFocus();
  type(QStringLiteral("Finished Frame"));
  key(Qt::Key_Return);
  ASSERT_EQ(focusName(), "txtrect(1)");
  type(QStringLiteral("5"));
  ASSERT_TRUE(settle());
  ASSERT_EQ(list->model()->rowCount(), 2);
  ASSERT_FALSE(window->Workspace()->grab().isNull());
  shoot(production, QStringLiteral("frmproduction-listed"));

  std::vector<QWidget*> inSight =
      ToolButtons(production, QStringLiteral("tlbmaster"), {"Insert", "Modify", "Delete", "View", "Save", "Print", "Exit"});
  for (const char* name : {"txtrect(2)", "Dtpprd", "DbBranch", "dbcboprd(0)", "txtrect(1)", "lstview", "txtrect(3)",
                           "cmdnprd"})
    inSight.push_back(production->findChild<QWidget*>(QLatin1String(name)));
  EXPECT_EQ(PlacementFaults(production) + LayoutFaults(production) +
                OutOfSight(production, window->Workspace(), inSight) + CutColumns(list),
            QStringList());
}

}  // namespace
