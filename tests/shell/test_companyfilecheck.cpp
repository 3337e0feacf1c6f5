// What the user is told about a company file that cannot serve: a database of another
// program, a file that is no database, a damaged or incomplete file, a folder in its place, a
// file another workstation keeps locked, a file that cannot be written, and a login whose
// stamps could not be written, which is never a wrong password.
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

#include "data/companyfilecheck.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "data/trade.h"
#include "shell/companyopen.h"
#include "shell/core/compaction.h"
#include "shell/frmlogin.h"
#include "shell/mdiform1.h"
#include "testenv.h"
#include "tools/companyfile.h"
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

  // Writes zeros over page `page` of the company file (1 is the first).
  void zeroPage(qint64 page) {
    const qint64 size = pageSize();
    QFile f(companyPath);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((page - 1) * size));
    f.write(QByteArray(static_cast<qsizetype>(size), '\0'));
  }
  qint64 pageSize() { return fileFigure(QStringLiteral("pragma page_size")); }
  // A figure of the file, read before it is damaged.
  qint64 fileFigure(const QString& sql) {
    auto db = Dclass::open(companyPath);
    return db ? db->scalar(sql).toLongLong() : -1;
  }

  // Opens the file and expects it refused before any login with a message beginning with
  // `reason` and naming the file, left as it was.
  void expectRefusedWith(const QString& reason) {
    const QByteArray before = fileHash(companyPath);
    testenv::messages().clear();
    testenv::messages().expect(reason);
    testenv::endRequests().clear();

    EXPECT_FALSE(open());

    EXPECT_EQ(loginShown, 0);
    const QStringList shown = testenv::messages().texts();
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.front().startsWith(reason)) << shown.front().toStdString();
    EXPECT_TRUE(shown.front().endsWith(QLatin1Char('\n') + QDir::toNativeSeparators(companyPath)));
    EXPECT_EQ(testenv::endRequests().size(), 1u);
    EXPECT_FALSE(gDb);
    EXPECT_EQ(fileHash(companyPath), before);
  }

  // Opens the file and expects it refused before any login with `reason`, left as it was.
  void expectRefused(const QString& reason) {
    expectRefusedWith(reason);
    EXPECT_EQ(testenv::messages().texts(),
              QStringList{reason + QLatin1Char('\n') + QDir::toNativeSeparators(companyPath)});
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

// Guards: another workstation writing to the company file at the moment of the login, and "File
// in Use, Please Wait" answered Cancel, was told "The company file could not be read or
// written", which alarms a user whose file is only in use elsewhere. It is told as in use with
// nothing changed, the dialog stays, and OK logs in once the other workstation is done.
TEST_F(CompanyFileCheck, LockAtTheLoginIsToldAsInUse) {
  gDb = Dclass::open(companyPath);
  ASSERT_TRUE(gDb);
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(companyPath).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> other(raw, sqlite3_close);
  ASSERT_EQ(sqlite3_exec(other.get(), "begin immediate", nullptr, nullptr, nullptr), SQLITE_OK);
  const QString stamps = QStringLiteral("select ifnull(lastlogin, '') || '|' || ifnull(logon, '') from users");
  const QVariant before = gDb->scalar(stamps);
  frmLogin dialog;
  dialog.show();
  dialog.findChild<QLineEdit*>(QStringLiteral("Text(0)"))->setText(QStringLiteral("admin"));
  dialog.findChild<QLineEdit*>(QStringLiteral("Text(1)"))->setText(testenv::kAdminPassword);
  const QString wait = QStringLiteral("File in Use, Please Wait");
  testenv::messages().clear();
  testenv::messages().expect(wait);
  testenv::messages().answer(MsgAnswer::Cancel);
  testenv::messages().expect(kCompanyInUseAtLogin);

  dialog.findChild<QPushButton*>(QStringLiteral("Command(1)"))->click();

  EXPECT_EQ(testenv::messages().texts(), (QStringList{wait, kCompanyInUseAtLogin}));
  ASSERT_EQ(testenv::messages().shown().size(), 2u);
  EXPECT_EQ(testenv::messages().shown().back().icon, MsgIcon::Information);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.LoginSucceeded);
  EXPECT_TRUE(gUserId.isEmpty());
  EXPECT_EQ(gDb->scalar(stamps), before);

  // The other workstation is done: the same OK logs in.
  ASSERT_EQ(sqlite3_exec(other.get(), "commit", nullptr, nullptr, nullptr), SQLITE_OK);
  testenv::messages().clear();
  dialog.findChild<QPushButton*>(QStringLiteral("Command(1)"))->click();
  EXPECT_TRUE(testenv::messages().texts().isEmpty()) << testenv::messages().texts().join('|').toStdString();
  EXPECT_TRUE(dialog.LoginSucceeded);
  EXPECT_FALSE(gUserId.isEmpty());
}

// Guards: a zeroed page in the middle of the file or at its end, or a table the program needs
// that is gone, showed SQLite's raw error and "Close it on the other computers" after the
// login had written to the file; with its last page zeroed the company even opened and saves
// went on into the damaged file. Each is refused before the login, for what it is, and the
// file's bytes stay as they were.
TEST_F(CompanyFileCheck, DamagedOrIncompleteFileIsRefusedBeforeTheLogin) {
  const QString damaged = QStringLiteral("The company file is damaged (");
  ASSERT_EQ(fileFigure(QStringLiteral("pragma freelist_count")), 0) << "every page of the new file is in use";
  const qint64 pages = fileFigure(QStringLiteral("pragma page_count"));
  const qint64 accounts = fileFigure(QStringLiteral("select rootpage from sqlite_master where name = 'accmst'"));
  ASSERT_GT(accounts, 1);
  ASSERT_LT(accounts, pages);

  SCOPED_TRACE("a zeroed page in the middle");
  zeroPage(accounts);
  expectRefusedWith(damaged);

  SCOPED_TRACE("the last page zeroed");
  QFile::remove(companyPath);
  testenv::makeCompany();
  zeroPage(pages);
  expectRefusedWith(damaged);

  SCOPED_TRACE("a table the program needs is gone");
  QFile::remove(companyPath);
  testenv::makeCompany();
  {
    auto db = Dclass::open(companyPath);
    db->exsql(QStringLiteral("drop table ldgr"));
    db->exsql(QStringLiteral("drop table Orders"));
  }
  expectRefused(QStringLiteral("The company file is incomplete: it lacks the tables ldgr, Orders. Restore it from a "
                               "backup. Nothing was changed."));
}

// Guards: a large file is not read whole at every open (seconds on a gigabyte), yet a file
// whose last pages were never written, or whose tables the open itself reads are damaged, is
// still found out; zeros SQLite itself left in pages it set free are no damage.
TEST_F(CompanyFileCheck, LargeFileIsCheckedWhereTheOpenReadsAndAtItsEnd) {
  const auto check = [this] {
    auto db = SqliteConnection::open(companyPath, nullptr);
    return db ? CheckCompanyFile(*db, 0).fault : CompanyFileFault::NotCompany;  // as if the file were large
  };
  // A file of some years: its ledger lines fill the pages after every table the open reads.
  {
    auto db = Dclass::open(companyPath);
    db->exsql(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 30000) "
                             "insert into ldgr (vno, srno, Accid, Damount, Particulars) "
                             "select i, 1, 'CASHAC', i, 'line ' || i from n"));
  }
  const QString grown = companyPath + QStringLiteral(".grown");
  ASSERT_TRUE(QFile::copy(companyPath, grown));
  const auto restore = [&] {
    QFile::remove(companyPath);
    ASSERT_TRUE(QFile::copy(grown, companyPath));
  };
  EXPECT_EQ(check(), CompanyFileFault::None);

  SCOPED_TRACE("zeros in pages SQLite set free at the end (it clears what it frees)");
  {
    auto db = Dclass::open(companyPath);
    db->exsql(QStringLiteral("create table filler (x)"));
    db->exsql(QStringLiteral("insert into filler select randomblob(60000) from (select 1 union all select 2)"));
    db->exsql(QStringLiteral("drop table filler"));
    ASSERT_GT(db->scalar(QStringLiteral("pragma freelist_count")).toInt(), 10);
  }
  EXPECT_FALSE(UnwrittenPagesAtEnd(companyPath));
  EXPECT_EQ(check(), CompanyFileFault::None);

  SCOPED_TRACE("the last page, of the ledger lines, never written");
  restore();
  zeroPage(fileFigure(QStringLiteral("pragma page_count")));
  EXPECT_TRUE(UnwrittenPagesAtEnd(companyPath));
  EXPECT_EQ(check(), CompanyFileFault::Damaged);

  SCOPED_TRACE("a page of a table the open reads");
  restore();
  zeroPage(fileFigure(QStringLiteral("select rootpage from sqlite_master where name = 'users'")));
  EXPECT_FALSE(UnwrittenPagesAtEnd(companyPath));
  EXPECT_EQ(check(), CompanyFileFault::Damaged);
}

// Guards: a folder standing where the company file should be was reported as a missing file.
// It is named for what it is, and left as it was.
TEST_F(CompanyFileCheck, FolderInPlaceOfTheFileIsSaidToBeAFolder) {
  QFile::remove(companyPath);
  ASSERT_TRUE(QDir().mkpath(companyPath));

  expectRefused(QStringLiteral("In place of the company file there is a folder of that name."));

  EXPECT_TRUE(QFileInfo(companyPath).isDir());
  EXPECT_TRUE(QDir(companyPath).isEmpty());
  QDir().rmdir(companyPath);
}

// Guards: another workstation's lock held past the wait at company open ended the program with
// SQLite's "database is locked". It is a lock like a save's: Retry waits again (and opens once
// the lock is gone), Cancel gives up before the login, the file as it was.
TEST_F(CompanyFileCheck, LockAtOpenOffersRetryAndCancel) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(companyPath).constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
  const QByteArray before = fileHash(companyPath);
  const QString inUse = QStringLiteral("File in Use, Please Wait");
  testenv::messages().expect(inUse, 2);  // answered Retry, then Cancel
  testenv::messages().answer(MsgAnswer::Retry);
  testenv::messages().answer(MsgAnswer::Cancel);

  EXPECT_FALSE(open());

  EXPECT_EQ(testenv::messages().texts(), (QStringList{inUse, inUse}));
  EXPECT_EQ(testenv::messages().shown().front().buttons, MsgButtons::RetryCancel);
  EXPECT_EQ(loginShown, 0);
  EXPECT_EQ(testenv::endRequests().size(), 1u);
  EXPECT_FALSE(gDb);
  EXPECT_EQ(fileHash(companyPath), before);

  // Retry once the other workstation has finished: the company opens, on to the login.
  testenv::messages().clear();
  testenv::endRequests().clear();
  testenv::messages().expect(inUse);
  testenv::messages().answer(MsgAnswer::Retry);
  testenv::messages().onShow = [&other](const Message&) {
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    other = nullptr;
  };
  open();
  testenv::messages().onShow = nullptr;
  EXPECT_EQ(testenv::messages().texts(), QStringList{inUse});
  EXPECT_EQ(loginShown, 1);
  if (other) sqlite3_close(other);
}

// Guards: the tables a company file must hold are those of the delivered schema, less the ones
// an open-time upgrade makes and the few no part of the program uses: a table added to the
// schema is not forgotten by the check, and no table is asked for that a delivered file lacks.
TEST(CompanyFileTables, RequiredTablesAreTheDeliveredOnes) {
  static const QRegularExpression table(QStringLiteral("create table\\s+(\\w+)"),
                                        QRegularExpression::CaseInsensitiveOption);
  QStringList delivered;
  for (auto it = table.globalMatch(CompanySchemaSql()); it.hasNext();) delivered << it.next().captured(1).toLower();
  const QStringList madeByUpgrades = {"accit", "grouprate", "stackedph", "docremarks", "tempdoc"};
  const QStringList unused = {"distt", "prodsrno", "tempinvtrm", "tempjob", "test"};
  QStringList required;
  for (const QString& name : RequiredCompanyTables()) required << name.toLower();
  for (const QString& name : delivered)
    EXPECT_TRUE(required.contains(name) || madeByUpgrades.contains(name) || unused.contains(name)) << name.toStdString();
  for (const QString& name : required) EXPECT_TRUE(delivered.contains(name)) << name.toStdString();
  for (const QString& name : OpenStepTables())
    EXPECT_TRUE(required.contains(name.toLower()) || name == QLatin1String("LedgerTotals") ||
                name == QLatin1String("StockOrphans"))
        << name.toStdString();
}
