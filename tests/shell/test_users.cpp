// Users and passwords: User Manager and Change Password keep salted hashes, refuse what
// would lock a user out or take another user's id, and report success only after a commit.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/passwords.h"
#include "shell/adminscreens.h"
#include "shell/core/loginout.h"
#include "shell/frmchangepassword.h"
#include "shell/frmuser.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"

namespace {

QString stored(const QString& id, const QString& column = QStringLiteral("Password")) {
  return gDb->scalar(QStringLiteral("select %1 from users where userid = ?").arg(column), {id}).toString();
}

int userCount() { return gDb->scalar(QStringLiteral("select count(*) from users")).toInt(); }

// Another workstation holding the write lock, so that a save cannot commit.
struct WriteLock {
  sqlite3* db = nullptr;
  explicit WriteLock(const QString& path) {
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "begin immediate", nullptr, nullptr, nullptr);
  }
  ~WriteLock() {
    sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
};

class UserTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gUserId = QStringLiteral("admin");
    screen = std::make_unique<FrmUser>();
    screen->show();
  }
  void TearDown() override {
    screen.reset();
    CompanyTest::TearDown();
  }
  QLineEdit* text(int i) { return screen->findChild<QLineEdit*>(QStringLiteral("Text(%1)").arg(i)); }
  DataCombo* pick() { return screen->findChild<DataCombo*>(QStringLiteral("DBCombo(0)")); }
  void type(int i, const QString& value) {
    text(i)->clear();
    QTest::keyClicks(text(i), value);
  }
  void key(Qt::Key k) { QTest::keyClick(screen.get(), k); }
  void choose(const QString& id) {
    key(Qt::Key_F3);
    pick()->setBoundText(id);
    ASSERT_EQ(pick()->BoundText(), id);
  }
  void addClerk() { ASSERT_TRUE(AddUser(QStringLiteral("clerk"), QStringLiteral("Clerk One"), QStringLiteral("pw1"))); }

  std::unique_ptr<FrmUser> screen;
};

// Guards: a new user is stored with a hash of the password as typed (never the password),
// today's date as last login and logout, and can then log in with it.
TEST_F(UserTest, NewUserIsSavedWithAHashAndTodaysStamps) {
  testenv::setToday(QDate(2024, 3, 5));
  type(0, QStringLiteral("ravi"));
  type(1, QStringLiteral("Ravi D'Souza"));
  type(2, QStringLiteral("Se cret1"));
  key(Qt::Key_F5);
  EXPECT_EQ(messages().texts(), QStringList{"User Info Saved"});
  EXPECT_EQ(stored(QStringLiteral("ravi"), QStringLiteral("UserName")), "Ravi D'Souza");
  EXPECT_EQ(stored(QStringLiteral("ravi"), QStringLiteral("lastlogin")), "2024-03-05");
  EXPECT_EQ(stored(QStringLiteral("ravi"), QStringLiteral("lastlogout")), "2024-03-05");
  const QString hash = stored(QStringLiteral("ravi"));
  EXPECT_TRUE(IsPasswordHash(hash));
  EXPECT_FALSE(hash.contains(QStringLiteral("Se cret1")));
  EXPECT_FALSE(LogInOut(QStringLiteral("LOGIN"), QStringLiteral("ravi"), QStringLiteral("se cret1")));
  EXPECT_TRUE(LogInOut(QStringLiteral("LOGIN"), QStringLiteral("ravi"), QStringLiteral("Se cret1")));
  EXPECT_EQ(gUserId, "ravi");
  // The screen is ready for the next user, and lists the new one.
  EXPECT_EQ(screen->mode(), "I");
  EXPECT_TRUE(text(0)->text().isEmpty() && text(1)->text().isEmpty() && text(2)->text().isEmpty());
  pick()->setBoundText(QStringLiteral("ravi"));
  EXPECT_EQ(pick()->currentText(), "Ravi D'Souza");
}

// Guards: an id taken in any letter case is refused before any other check, keeping the
// entries; incomplete entries are refused (blanks-only password included) and nothing is
// written.
TEST_F(UserTest, DuplicateAndIncompleteUsersAreRefused) {
  type(0, QStringLiteral("ADMIN"));
  type(2, QStringLiteral("x"));
  key(Qt::Key_F5);
  EXPECT_EQ(messages().texts(), QStringList{" User Id. Already Exists for Some Other User."});
  EXPECT_EQ(text(0)->text(), "ADMIN");
  EXPECT_EQ(userCount(), 1);

  struct Case { const char* id; const char* name; const char* password; } cases[] = {
      {"u1", "User", "   "}, {"   ", "User", "pw"}, {"u1", "  ", "pw"}, {"u1", "User", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + std::string("/") + c.name + "/" + c.password);
    messages().clear();
    type(0, QLatin1String(c.id));
    type(1, QLatin1String(c.name));
    type(2, QLatin1String(c.password));
    key(Qt::Key_F5);
    EXPECT_EQ(messages().texts(), QStringList{"Not Sufficient Information To Save"});
    EXPECT_EQ(userCount(), 1);
    EXPECT_TRUE(text(0)->text().isEmpty());
  }
}

// Guards: choosing "admin" locks its id but its name and password can change; a password box
// left empty in modify mode keeps the stored password, and no password is ever shown.
TEST_F(UserTest, ModifyingKeepsAnUntouchedPasswordAndLocksTheAdminId) {
  const QString before = stored(QStringLiteral("admin"));
  choose(QStringLiteral("admin"));
  EXPECT_FALSE(text(0)->isEnabled());
  EXPECT_FALSE(pick()->isVisible());
  EXPECT_EQ(text(1)->text(), "Administrator");
  EXPECT_TRUE(text(2)->text().isEmpty());
  type(1, QStringLiteral("Owner"));
  key(Qt::Key_F5);
  EXPECT_EQ(messages().texts(), QStringList{"User Info Saved"});
  EXPECT_EQ(stored(QStringLiteral("admin"), QStringLiteral("UserName")), "Owner");
  EXPECT_EQ(stored(QStringLiteral("admin")), before);

  choose(QStringLiteral("admin"));
  type(2, QStringLiteral("new pw"));
  key(Qt::Key_F5);
  EXPECT_TRUE(VerifyPassword(stored(QStringLiteral("admin")), QStringLiteral("new pw")));

  // A password of blanks only is not "untouched": it is refused.
  messages().clear();
  choose(QStringLiteral("admin"));
  type(2, QStringLiteral("  "));
  key(Qt::Key_F5);
  EXPECT_EQ(messages().texts(), QStringList{"Not Sufficient Information To Save"});
  EXPECT_TRUE(VerifyPassword(stored(QStringLiteral("admin")), QStringLiteral("new pw")));
}

// Guards: renaming a user onto another user's id is refused in modify mode too; renaming to a
// free id moves the user.
TEST_F(UserTest, ModifyRefusesAnotherUsersId) {
  addClerk();
  screen = std::make_unique<FrmUser>();
  screen->show();
  choose(QStringLiteral("clerk"));
  type(0, QStringLiteral("Admin"));
  key(Qt::Key_F5);
  EXPECT_EQ(messages().texts(), QStringList{" User Id. Already Exists for Some Other User."});
  EXPECT_EQ(stored(QStringLiteral("admin"), QStringLiteral("UserName")), "Administrator");

  messages().clear();
  type(0, QStringLiteral("CLERK"));  // its own id in other letters is no clash
  key(Qt::Key_F5);
  EXPECT_EQ(messages().texts(), QStringList{"User Info Saved"});
  EXPECT_EQ(userCount(), 2);
  EXPECT_TRUE(VerifyPassword(stored(QStringLiteral("clerk")), QStringLiteral("pw1")));
}

// Guards: F4 and View do nothing (users are not deleted here); leaving the first tab with
// empty entries is stopped.
TEST_F(UserTest, DeleteDoesNothingAndIncompleteFirstTabCannotBeLeft) {
  type(0, QStringLiteral("u2"));
  key(Qt::Key_F4);
  key(Qt::Key_F7);
  EXPECT_TRUE(messages().texts().isEmpty());
  EXPECT_EQ(text(0)->text(), "u2");
  EXPECT_EQ(userCount(), 1);

  auto* tabs = screen->findChild<QTabWidget*>(QStringLiteral("SSTab"));
  tabs->setCurrentIndex(1);
  EXPECT_EQ(messages().texts(), QStringList{" Enter UserId and Password "});
  EXPECT_EQ(tabs->currentIndex(), 0);
}

// Guards: "User Info Saved" only after a commit; a failed save keeps what was typed.
TEST_F(UserTest, FailedSaveShowsNoSuccessAndKeepsEntries) {
  type(0, QStringLiteral("u3"));
  type(1, QStringLiteral("User Three"));
  type(2, QStringLiteral("pw3"));
  messages().expect(QStringLiteral("File in Use, Please Wait"));  // answered Cancel
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  {
    WriteLock other(companyPath);
    key(Qt::Key_F5);
  }
  EXPECT_FALSE(messages().saw(QStringLiteral("User Info Saved")));
  EXPECT_TRUE(messages().saw(QStringLiteral("Data Error, Please Save Again")));
  EXPECT_EQ(text(0)->text(), "u3");
  EXPECT_EQ(text(2)->text(), "pw3");
  EXPECT_EQ(userCount(), 1);
}

// Guards: User Manager is the administrator's alone.
TEST_F(UserTest, OnlyAdminOpensUserManager) {
  Screens().reset();
  registerCompanyAdminScreens();
  gUserId = QStringLiteral("clerk");
  messages().expect(QStringLiteral("Only the user admin can manage users."));
  EXPECT_EQ(Screens().show(QStringLiteral("frmUser")), nullptr);
  ASSERT_EQ(messages().texts().size(), 1);
  gUserId = QStringLiteral("Admin");
  EXPECT_NE(Screens().show(QStringLiteral("frmUser")), nullptr);
  Screens().reset();
}

class PasswordTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    ASSERT_TRUE(AddUser(QStringLiteral("clerk"), QStringLiteral("Clerk"), QStringLiteral("old")));
    gUserId = QStringLiteral("clerk");
    screen = new FrmPassword;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
  }
  void TearDown() override {
    delete screen.data();
    CompanyTest::TearDown();
  }
  void fill(const QString& existing, const QString& fresh, const QString& confirm) {
    const QString values[] = {existing, fresh, confirm};
    for (int i = 0; i < 3; ++i) {
      auto* box = screen->findChild<QLineEdit*>(QStringLiteral("Text(%1)").arg(i));
      box->clear();
      QTest::keyClicks(box, values[i]);
    }
  }
  void ok() {
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("Command(1)")), Qt::LeftButton);
  }
  QPointer<FrmPassword> screen;
};

// Guards: the existing password is accepted with blanks around it; the new one is stored as
// a hash of the trimmed confirmation, the success message only after the commit.
TEST_F(PasswordTest, ChangeSucceedsAndTheNewPasswordLogsIn) {
  fill(QStringLiteral("  old "), QStringLiteral("fresh1"), QStringLiteral(" fresh1"));
  ok();
  EXPECT_EQ(messages().texts(), QStringList{"Password Changed Successfully."});
  EXPECT_TRUE(screen.isNull() || !screen->isVisible());
  const QString hash = stored(QStringLiteral("clerk"));
  EXPECT_TRUE(IsPasswordHash(hash));
  EXPECT_FALSE(LogInOut(QStringLiteral("LOGIN"), QStringLiteral("clerk"), QStringLiteral("old")));
  EXPECT_TRUE(LogInOut(QStringLiteral("LOGIN"), QStringLiteral("clerk"), QStringLiteral("fresh1")));
}

// Guards: a wrong existing password, a confirmation that differs, and an empty or
// blanks-only new password are refused with their messages and change nothing.
TEST_F(PasswordTest, RefusalsChangeNothing) {
  const QString before = stored(QStringLiteral("clerk"));
  struct Case { const char* existing; const char* fresh; const char* confirm; const char* message; } cases[] = {
      {"wrong", "new1", "new1", "Either Password is Wrong or New Passwords Do Not Match."},
      {"old", "new1", "new2", "Either Password is Wrong or New Passwords Do Not Match."},
      {"old", "", "new1", "Enter Required Text for Password."},
      {"old", "new1", "", "Enter Required Text for Password."},
      {"old", "   ", "   ", "Enter Required Text for Password."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    messages().clear();
    fill(QLatin1String(c.existing), QLatin1String(c.fresh), QLatin1String(c.confirm));
    ok();
    EXPECT_EQ(messages().texts(), QStringList{QLatin1String(c.message)});
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(stored(QStringLiteral("clerk")), before);
  }
}

// Guards: a change that cannot commit reports the failure, not success, and stays open.
TEST_F(PasswordTest, FailedCommitIsNotReportedAsSuccess) {
  fill(QStringLiteral("old"), QStringLiteral("new1"), QStringLiteral("new1"));
  messages().expect(QStringLiteral("File in Use, Please Wait"));  // answered Cancel
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  {
    WriteLock other(companyPath);
    ok();
  }
  EXPECT_FALSE(messages().saw(QStringLiteral("Password Changed Successfully.")));
  ASSERT_FALSE(screen.isNull());
  EXPECT_TRUE(screen->isVisible());
  EXPECT_TRUE(VerifyPassword(stored(QStringLiteral("clerk")), QStringLiteral("old")));
}

// Guards: a user row that still holds a password in clear text can change it, and then
// holds a hash.
TEST_F(PasswordTest, ClearTextPasswordIsReplacedByAHash) {
  gDb->exsql(QStringLiteral("update users set Password = 'plain' where userid = 'clerk'"));
  fill(QStringLiteral("plain "), QStringLiteral("next"), QStringLiteral("next"));
  ok();
  EXPECT_EQ(messages().texts(), QStringList{"Password Changed Successfully."});
  EXPECT_TRUE(VerifyPassword(stored(QStringLiteral("clerk")), QStringLiteral("next")));
}

}  // namespace
