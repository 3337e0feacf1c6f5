// What the account, party, opening-balance and profile tests share: opening a master screen
// as the user sees it, picking an account as the lookup would, and reading stored rows.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

#include "data/dclass.h"
#include "data/globals.h"
#include "masters/accountmaster.h"
#include "screentest.h"
#include "testenv.h"
#include "ui/lookupdialogs.h"

class AccountScreenTest : public CompanyTest {
 protected:
  void TearDown() override {
    UnloadLookups();
    CompanyTest::TearDown();
  }
  template <class Screen, class... Args>
  std::unique_ptr<Screen> open(Args&&... args) {
    auto screen = std::make_unique<Screen>(std::forward<Args>(args)...);
    screen->show();
    return screen;
  }
  // Makes the screen the active window, so that focus moves as it would for a user.
  static void activate(QWidget* screen) {
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
  }
  // The account lookup's answer: the key into lblAcc, then HLP.
  static void pick(AccountMasterScreen& screen, const QString& accid) {
    screen.setLookupLabel(QStringLiteral("lblAcc"), accid, accid);
    screen.HLP();
  }
  static QString text(QWidget* screen, const QString& box) { return Ctl<QLineEdit>(screen, box)->text(); }
  static void key(Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); }
  static QString focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
  }
};
