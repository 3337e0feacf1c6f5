// Every screen of the registry on a 1366x768 display: it opens inside the workspace, and its
// controls have the room their text needs.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "everyscreen.h"
#include "report/reportpreview.h"
#include "report/reportrenderer.h"
#include "shell/backup.h"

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

// What keeps a user from seeing or reading a control of `screen`: a control outside the
// part of its parents that shows, smaller than its text needs, on top of another, or a grid
// whose columns do not all show.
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
    const QSize need = w->minimumSizeHint();
    if (need.isValid() && (w->width() < need.width() || w->height() < need.height()))
      faults << Describe(w) + " is " + RectText(w->rect()) + ", needs " + QString::number(need.width()) + "x" +
                    QString::number(need.height());
    if (auto* grid = qobject_cast<QTableView*>(w)) {
      const int columns = grid->horizontalHeader()->length();
      if (columns > grid->viewport()->width())
        faults << Describe(w) + " shows " + QString::number(grid->viewport()->width()) + " of its " +
                      QString::number(columns) + " px of columns";
      const int rows = grid->viewport()->height() / std::max(1, grid->verticalHeader()->defaultSectionSize());
      if (rows < 3) faults << Describe(w) + " shows " + QString::number(rows) + " whole rows";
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
      EXPECT_EQ(PlacementFaults(screen) + LayoutFaults(screen), QStringList());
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
  {
    QString reason;
    auto db = Dclass::open(testenv::home() + QStringLiteral("/Ledger1.db"), &reason);
    ASSERT_TRUE(db) << reason.toStdString();
    db->exsql(QStringLiteral("update company set BranchYN = -1, PackYn = -1, MultiUnitYn = -1, KiranaYn = -1"));
    db->exsql(QStringLiteral("insert into Branch (brid, brname) values ('B01', 'Head Office')"));
  }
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

}  // namespace
