// Every screen of the registry, opened in the real main window as its menu entry opens it,
// or as its caller does for the screens no menu opens.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <set>

#include "programtest.h"
#include "shell/menutable.h"
#include "ui/screenframe.h"
#include "ui/screentools.h"

// One way a screen is opened: by a menu entry, or by the screen that calls it.
struct Opening {
  QString screen;
  QVariantMap members;
  bool newInstance = false;
  QString via;  // the menu entry, or who opens it
};

// Screens no menu entry opens, with the members their callers set.
inline const QHash<QString, QVariantMap>& CalledScreens() {
  static const QHash<QString, QVariantMap> callers = {
      {"frmeditdisplay", {{"Vtype", "SALE"}}},
      {"frmprofile", {{"PartyCode", "CASHAC"}}},
      {"frmproductprofile", {{"PartyCode", "CASHAC"}, {"ProductCode", ""}}},
      {"frmoptical", {{"Product", ""}, {"Transaction", 1}, {"frm", "SALE"}}},
      {"frmdesc", {{"Prdid", ""}, {"Trnn", 1}}},
  };
  return callers;
}

// Every registered screen, once for each distinct way the menus open it; screens no menu
// opens as their callers do.
inline std::vector<Opening> EveryOpening() {
  std::vector<Opening> openings;
  std::set<QString> seen;
  std::set<QString> covered;
  for (const MenuItem& item : MenuItems()) {
    const auto target = MenuTarget(item.menu, item.index);
    if (!target || !Screens().has(target->screen)) continue;
    QStringList parts;
    for (auto it = target->members.begin(); it != target->members.end(); ++it) parts << it.key() + "=" + it.value().toString();
    if (!seen.insert(target->screen.toLower() + parts.join(u',')).second) continue;
    covered.insert(target->screen.toLower());
    openings.push_back({target->screen, target->members, target->newInstance, EntryName(item.menu, item.index)});
  }
  for (const QString& name : Screens().names()) {
    if (covered.count(name)) continue;
    openings.push_back({name, CalledScreens().value(name), false, QStringLiteral("its caller")});
  }
  return openings;
}

inline std::string Named(const Opening& opening) {
  return opening.screen.toStdString() + " via " + opening.via.toStdString();
}

inline QString RectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The main window on its 1366x768 display, logged in, with the screens' way of opening and
// of being cleared away.
class EveryScreenTest : public ProgramTest {
 protected:
  // Where the screen may lie: a workspace screen inside the workspace, a window of its own
  // on the display.
  QStringList PlacementFaults(QWidget* screen) const {
    if (QMdiSubWindow* frame = ScreenFrame(screen)) {
      const QRect area = window->Workspace()->viewport()->rect();
      if (!area.contains(frame->geometry()))
        return {"opens at " + RectText(frame->geometry()) + ", outside the workspace " + RectText(area)};
      // The frame shows the whole screen: nothing is scrolled out of sight.
      const QRect shown = screen->parentWidget()->rect();
      if (!shown.contains(screen->geometry()))
        return {"needs " + RectText(screen->geometry()) + ", its frame shows " + RectText(shown)};
      return {};
    }
    const QRect display = QGuiApplication::primaryScreen()->availableGeometry();
    if (!display.contains(screen->window()->frameGeometry()))
      return {"opens at " + RectText(screen->window()->frameGeometry()) + ", outside the display " + RectText(display)};
    return {};
  }
  // Opens the screen as its opener does, for a new entry, and lets it come up; nullptr when
  // nothing opened.
  QWidget* openScreen(const Opening& opening) {
    gMode = QStringLiteral("I");
    gSelVno = 0;
    QWidget* screen = Screens().show(opening.screen, opening.members, opening.newInstance);
    if (!settle()) ADD_FAILURE() << "the keys did not come back after opening";
    return screen;
  }
  // Changes the company file before the program opens it.
  static void beforeOpening(const std::vector<QString>& statements, const std::vector<SqlParams>& values = {}) {
    QString reason;
    auto db = Dclass::open(testenv::home() + QStringLiteral("/Ledger1.db"), &reason);
    ASSERT_TRUE(db) << reason.toStdString();
    for (size_t i = 0; i < statements.size(); ++i)
      ASSERT_TRUE(db->exsql(statements[i], i < values.size() ? values[i] : SqlParams{}));
  }
  // The products of a bill of `count` lines, "Steel Rod 01 mm" (P001) on, before the program
  // opens: line i's own product.
  static QString LineProduct(int i) { return QStringLiteral("Steel Rod %1 mm").arg(i, 2, 10, QLatin1Char('0')); }
  static void productsForLines(int count) {
    std::vector<QString> statements;
    std::vector<SqlParams> values;
    for (int i = 1; i <= count; ++i) {
      statements.push_back(QStringLiteral("insert into products (prodid, prodname, price, um) values (?, ?, ?, 'Nos')"));
      values.push_back({QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), LineProduct(i), 100 + i});
    }
    beforeOpening(statements, values);
  }
  // Keys `count` lines into the open bill, line i of quantity i, each added with Enter on the
  // add button `add`; from the product button (clicked when the focus is elsewhere) to the
  // product button.
  void keyLines(int count, const QString& add = QStringLiteral("cmdprd(0)")) {
    for (int i = 1; i <= count; ++i) keyProductLine(i, add);
  }
  // Keys line i (LineProduct(i), quantity i) as keyLines does.
  void keyProductLine(int i, const QString& add = QStringLiteral("cmdprd(0)")) {
    SCOPED_TRACE(i);
    if (focusName() == u"CmdProd") key(Qt::Key_Return);
    else click(QStringLiteral("CmdProd"));
    lookup(ProdHelp(), LineProduct(i).left(12));
    type(QString::number(i));
    for (int step = 0; step < 8 && focusName() != add; ++step) key(Qt::Key_Return);
    ASSERT_EQ(focusName(), add);
    key(Qt::Key_Return);
  }
  // Closes whatever the last opening left, saying Yes to any question.
  void closeEverything() {
    messages().answer(MsgAnswer::Yes);
    if (QWidget* modal = QApplication::activeModalWidget()) CloseScreen(modal);
    window->Workspace()->closeAllSubWindows();
    settle();
    messages().clear();
  }
};

