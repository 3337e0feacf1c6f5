// The real program in a test: the main window with every screen registered, a fresh company
// opened through selection and login, and the keys a user presses sent where a user's keys go.
// The app tests run on a 1366x768 display (see CMakeLists.txt).
#pragma once

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "app/appscreens.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "platform/environment.h"
#include "shell/companyopen.h"
#include "shell/core/compaction.h"
#include "shell/frmlogin.h"
#include "shell/mdiform1.h"
#include "shell/startup.h"
#include "testenv.h"
#include "ui/lookupdialogs.h"
#include "ui/screenframe.h"
#include "ui/screenregistry.h"

class ProgramTest : public ::testing::Test {
 public:
  // However long a loaded machine takes to hand a window the keys: the wait is for the
  // window, the bound only ends a run that would never get there.
  static bool becomesActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window->window(); }, kPatience);
  }
  static bool waitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, kPatience); }
  static constexpr int kPatience = 120000;

 protected:
  void SetUp() override {
    testenv::reset();
    testenv::makeCompany();
    // Validated this month: no compaction question at open.
    QFile marker(CompactMarkerPath());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly | QIODevice::Truncate));
    marker.write("3\n");
    marker.close();
    // No settings of an earlier test: the run starts as the build and the test's options say.
    QFile::remove(DataFolder() + QStringLiteral("/orvessa.ini"));
    Screens().reset();
    RegisterAllScreens();
  }
  void TearDown() override { endProgram(); }
  // Lets go of all the program holds, as it does when it ends: its window and screens, the
  // lookups, the company and the program-wide state.
  void endProgram() {
    window.reset();
    Screens().reset();
    UnloadLookups();
    CloseCompany();
    ResetGlobals();
  }
  // The program ended and started again with `options`, on the same data folder and company.
  void startAgain(const QStringList& options = {}) {
    endProgram();
    RegisterAllScreens();
    messages().clear();
    startAndLogin(options);
  }

  // Keys go where a user's keys go: to the widget that has the focus (in an open popup, its
  // own focus: a dropped-down list's entries).
  static void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target && target->focusWidget()) target = target->focusWidget();
    if (!target) target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "no focus for key " << k;
    QTest::keyClick(target, Qt::Key(k), mods);
  }
  static void type(const QString& text) {
    QWidget* target = QApplication::activePopupWidget();
    if (target && target->focusWidget()) target = target->focusWidget();
    if (!target) target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClicks(target, text);
  }
  static QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<no focus>");
  }

  // Start-up to an open company, started as a user starts the program: `options` is the
  // command line (the settings file is the data folder's orvessa.ini, SetSetting). Company
  // selection takes Enter twice (the list moves to OK, OK opens), the login takes the name,
  // the password and Enter on OK.
  void startAndLogin(const QStringList& options = {}) {
    window = Main(options);
    ASSERT_NE(window, nullptr) << messages().texts().join(u'|').toStdString();
    QWidget* selection = Screens().instance(QStringLiteral("frmopen"));
    ASSERT_NE(selection, nullptr);
    selection->activateWindow();
    ASSERT_TRUE(becomesActive(selection));
    bool answered = false;
    QTimer::singleShot(0, [&answered] {
      auto* login = qobject_cast<frmLogin*>(QApplication::activeModalWidget());
      if (!login) return;
      login->activateWindow();
      if (!becomesActive(login)) return;
      type(QStringLiteral("admin"));
      key(Qt::Key_Return);
      type(testenv::kAdminPassword);
      key(Qt::Key_Return);
      key(Qt::Key_Return);
      answered = true;
    });
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_TRUE(answered) << "the login dialog did not come up";
    ASSERT_TRUE(gDb) << messages().texts().join(u'|').toStdString();
    window->activateWindow();
    ASSERT_TRUE(becomesActive(window.get()));
  }

  // A menu entry chosen with the keyboard: Alt and the menu's letter, then the letters of the
  // submenu and the entry; the menu closes and the main window has the keys again.
  void menu(std::initializer_list<Qt::Key> letters) {
    auto it = letters.begin();
    key(*it, Qt::AltModifier);
    for (++it; it != letters.end(); ++it) {
      ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "no menu open for " << *it;
      key(*it);
    }
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is still open";
    ASSERT_TRUE(settle());
  }
  // Lets closed screens go and the steps a screen posts to itself run; true once the main
  // window (or the dialog above it) has the keys again. A closed popup never held the window manager's focus; where
  // the offscreen platform leaves its activation behind, the main window is activated as a
  // window manager would.
  bool settle() {
    for (int turn = 0; turn < 4; ++turn) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
    // A dialog above the main window keeps the keys.
    QWidget* front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : window.get();
    auto active = [front] { return QApplication::activeWindow() == front; };
    if (active()) return true;
    front->activateWindow();
    return waitFor(active);
  }

  // Answers the account or product lookup the last key opened: the beginning of the name,
  // then Enter. The window manager hands the keys back to the main window as the lookup hides.
  void lookup(LookupDialog& dialog, const QString& typed) {
    ASSERT_TRUE(dialog.isVisible()) << "the lookup did not open";
    ASSERT_TRUE(becomesActive(&dialog));
    type(typed);
    key(Qt::Key_Return);
    ASSERT_FALSE(dialog.isVisible()) << "the lookup took nothing for " << typed.toStdString();
    backToMainWindow();
  }
  // A click into a control, for the fields the Enter walk does not pass.
  void click(const QString& name) {
    QWidget* screen = activeScreen();
    ASSERT_NE(screen, nullptr);
    auto* control = screen->findChild<QWidget*>(name);
    ASSERT_NE(control, nullptr) << name.toStdString();
    QTest::mouseClick(control, Qt::LeftButton);
    QCoreApplication::processEvents();  // what the screen does on entering the control
  }
  QWidget* activeScreen() const {
    return FramedScreen(window->Workspace()->activeSubWindow());
  }
  void backToMainWindow() {
    window->activateWindow();
    ASSERT_TRUE(becomesActive(window.get()));
  }

  QString box(const QString& name) {
    auto* edit = activeScreen() ? activeScreen()->findChild<QLineEdit*>(name) : nullptr;
    return edit ? edit->text() : QStringLiteral("<no box %1>").arg(name);
  }
  QString label(const QString& name) {
    auto* l = activeScreen() ? activeScreen()->findChild<QLabel*>(name) : nullptr;
    return l ? l->text() : QStringLiteral("<no label %1>").arg(name);
  }

  ScriptedMessages& messages() { return testenv::messages(); }
  std::unique_ptr<MDIForm1> window;
};
