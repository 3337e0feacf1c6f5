// What the user is told about a company file that cannot serve: a database of another
// program, a file that is no database, a file that cannot be written, and a login whose
// stamps could not be written, which is never a wrong password.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/trade.h"
#include "shell/companyopen.h"
#include "shell/core/compaction.h"
#include "shell/frmlogin.h"
#include "shell/mdiform1.h"
#include "testenv.h"
#include "ui/screenregistry.h"

namespace {

QByteArray fileHash(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
}

// Whether this process may write the file, or make a file in the folder (nothing is written).
bool writable(const QString& path) {
  if (QFileInfo(path).isDir()) {
    QFile probe(path + QStringLiteral("/probe"));
    const bool made = probe.open(QIODevice::WriteOnly);
    probe.remove();
    return made;
  }
  QFile f(path);
  return f.open(QIODevice::ReadWrite);
}

// Makes a file or folder unwritable for this process: by its mode for an ordinary user, by
// the immutable mark for root (where the file system keeps one). False when neither holds.
bool makeReadOnly(const QString& path) {
  QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ReadOther);
  if (!writable(path)) return true;
  QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path});
  return !writable(path);
}

void makeWritable(const QString& path) {
  QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                  QFile::ReadOther);
}

class CompanyFileCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    testenv::reset();
    companyPath = testenv::makeCompany();
    QFile marker(CompactMarkerPath());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly | QIODevice::Truncate));
    marker.write("3\n");  // validated this month: no question
    marker.close();
    window = std::make_unique<MDIForm1>(CompiledTrade());  // company list entry 0 is Ledger1.db
  }
  void TearDown() override {
    makeWritable(testenv::home());
    makeWritable(companyPath);
    Screens().reset();
    window.reset();
    CloseCompany();
    ResetGlobals();
  }

  // Opens entry 0; a login dialog, should one come, is cancelled and counted.
  bool open() {
    loginShown = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [this] {
      if (auto* login = qobject_cast<frmLogin*>(QApplication::activeModalWidget())) {
        ++loginShown;
        login->findChild<QPushButton*>(QStringLiteral("Command(0)"))->click();
      }
    });
    watch.start(10);
    return OpenCompany(0);
  }

  // Replaces the company file by a SQLite database of another program.
  void foreignDatabase() {
    QFile::remove(companyPath);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(companyPath).constData(), &db,
                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "create table notes (id integer primary key, body text)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }

  // Opens the file and expects it refused before any login with `reason`, left as it was.
  void expectRefused(const QString& reason) {
    const QByteArray before = fileHash(companyPath);
    testenv::messages().clear();
    testenv::messages().expect(reason);
    testenv::endRequests().clear();

    EXPECT_FALSE(open());

    EXPECT_EQ(loginShown, 0);
    EXPECT_EQ(testenv::messages().texts(),
              QStringList{reason + QLatin1Char('\n') + QDir::toNativeSeparators(companyPath)});
    EXPECT_EQ(testenv::endRequests().size(), 1u);
    EXPECT_FALSE(gDb);
    EXPECT_EQ(fileHash(companyPath), before);
  }

  QString companyPath;
  std::unique_ptr<MDIForm1> window;
  int loginShown = 0;
};

}  // namespace

// Guards: a database of another program showed SQLite's "no such table: users" and then
// blamed the password, and a file that is no database was a bare "Connection failure". Each
// is said for what it is, with the file, before any login, and the file is left as it was.
TEST_F(CompanyFileCheck, FileOfAnotherKindIsToldBeforeTheLogin) {
  SCOPED_TRACE("another program's database");
  foreignDatabase();
  expectRefused(QStringLiteral("This file is not a company file of this program; it may belong to another program. "
                               "Nothing was changed."));

  SCOPED_TRACE("no database at all");
  QFile text(companyPath);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
  text.write(QByteArray(4096, 'x'));
  text.close();
  expectRefused(QStringLiteral("The file is not a company database."));
}

// Guards: the right password on a read-only company file failed with "Could Not Update ...
// attempt to write a readonly database" and then "Invalid User Name/Password". The file is
// said to be read-only before any login.
TEST_F(CompanyFileCheck, ReadOnlyFileIsToldBeforeTheLogin) {
  const QString readOnly = QStringLiteral(
      "The company file cannot be written: the file or its folder is read-only. Make it writable, then open the "
      "company again.");
  if (!makeReadOnly(companyPath)) GTEST_SKIP() << "this machine cannot make a file read-only for this user";
  expectRefused(readOnly);

  // A read-only folder: the file could be written, but neither its lock nor its journal can
  // be made. It is not "already open in another copy".
  makeWritable(companyPath);
  if (!makeReadOnly(testenv::home())) GTEST_SKIP() << "this machine cannot make a folder read-only for this user";
  testenv::messages().clear();
  testenv::messages().expect(readOnly);
  EXPECT_FALSE(open());
  EXPECT_EQ(loginShown, 0);
  EXPECT_EQ(testenv::messages().texts(),
            QStringList{readOnly + QLatin1Char('\n') + QDir::toNativeSeparators(companyPath)});
  EXPECT_FALSE(gDb);
}

// Guards: a login whose stamps could not be written was answered "Invalid User
// Name/Password" although the password was right. The failed write is reported, the dialog
// says the file is at fault and stays open, and nobody is logged in.
TEST_F(CompanyFileCheck, FailedLoginWriteIsNoWrongPassword) {
  gDb = Dclass::open(companyPath);
  ASSERT_TRUE(gDb);
  gDb->exsql(QStringLiteral("create temp trigger refuse before update on users begin select raise(abort, 'disk "
                            "refused'); end"));
  frmLogin dialog;
  dialog.show();
  dialog.findChild<QLineEdit*>(QStringLiteral("Text(0)"))->setText(QStringLiteral("admin"));
  dialog.findChild<QLineEdit*>(QStringLiteral("Text(1)"))->setText(testenv::kAdminPassword);
  testenv::messages().clear();
  testenv::messages().expect(QStringLiteral("Could Not Save"));
  testenv::messages().expect(QStringLiteral("The company file could not be read or written"));

  dialog.findChild<QPushButton*>(QStringLiteral("Command(1)"))->click();

  const QStringList shown = testenv::messages().texts();
  ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(shown[0].contains(QStringLiteral("disk refused")));
  EXPECT_EQ(shown[1], QStringLiteral("The company file could not be read or written, so the login could not be "
                                     "completed. Please try again."));
  EXPECT_FALSE(shown.contains(QStringLiteral("Invalid User Name/Password, Try Again!")));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.LoginSucceeded);
  EXPECT_TRUE(gUserId.isEmpty());

  // A wrong password is still called one.
  testenv::messages().clear();
  testenv::messages().expect(QStringLiteral("Invalid User Name/Password, Try Again!"));
  dialog.findChild<QLineEdit*>(QStringLiteral("Text(1)"))->setText(QStringLiteral("wrong"));
  dialog.findChild<QPushButton*>(QStringLiteral("Command(1)"))->click();
  EXPECT_EQ(testenv::messages().texts(), QStringList{QStringLiteral("Invalid User Name/Password, Try Again!")});
}
