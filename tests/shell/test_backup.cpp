// Backup and restore: copies are consistent even while another workstation saves, a restore
// touches nothing until its source is known to be a company database, and a failure never
// costs the company file or the last good backup.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "shell/backup.h"
#include "testenv.h"

namespace {

// Reads one figure from a database file through a connection of its own.
QVariant scalarIn(const QString& path, const QString& sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_busy_timeout(db, 5000);
  sqlite3_stmt* stmt = nullptr;
  QVariant value;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

// Every row of the voucher and ledger tables, as one text.
QString voucherRows(const QString& path) {
  return scalarIn(path, QStringLiteral(
      "select group_concat(r, '|') from (select vno || ',' || BillNo as r from masvoucher "
      "union all select vno || ',' || srno || ',' || Accid || ',' || Damount || ',' || Camount "
      "from ldgr order by 1)")).toString();
}

QByteArray fileHash(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A voucher that is complete only with both its ledger lines.
void addVoucher(const QString& billNo, double amount) {
  SaveTransaction save(*gDb);
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) "
                            "values ('JOUR', ?, '2024-03-15', 'CASHAC', 'TESTPC')"), {billNo});
  const long long vno = gDb->lastInsertId();
  gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount) "
                            "values (?, 1, 'CASHAC', '2024-03-15', ?, 0)"), {vno, amount});
  gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount) "
                            "values (?, 2, 'RNDOFF', '2024-03-15', 0, ?)"), {vno, amount});
  ASSERT_TRUE(save.commit());
}

// The checks of a consistent company: sound file, every voucher whole, ledger balanced.
void expectConsistent(const QString& path) {
  EXPECT_EQ(scalarIn(path, QStringLiteral("pragma integrity_check")).toString(), "ok");
  EXPECT_EQ(scalarIn(path, QStringLiteral(
                "select count(*) from masvoucher m where (select count(*) from ldgr l "
                "where l.vno = m.vno) <> 2")).toInt(), 0);
  EXPECT_EQ(scalarIn(path, QStringLiteral(
                "select count(*) from ldgr where vno not in (select vno from masvoucher)")).toInt(), 0);
  EXPECT_DOUBLE_EQ(scalarIn(path, QStringLiteral(
                       "select coalesce(sum(Damount) - sum(Camount), 0) from ldgr")).toDouble(), 0.0);
}

class BackupTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gCoDbFile = QStringList{QStringLiteral("Ledger1.db")};
    gCoIdx = 0;
    folder = testenv::home() + QStringLiteral("/backups");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    backupPath = folder + QStringLiteral("/Ledger1back.db");
  }

  // The screen with the file dialog answering `chosen` ("" = cancelled).
  std::unique_ptr<FrmCreateCo> screen(const QString& chosen) {
    auto s = std::make_unique<FrmCreateCo>();
    s->chooseFile = [this, chosen](const QString&, const QString&, bool write) {
      dialogs.push_back(write ? "save" : "open");
      return chosen;
    };
    s->show();
    return s;
  }
  void press(FrmCreateCo& s, int button) {
    QTest::mouseClick(s.findChild<QPushButton*>(QStringLiteral("Command(%1)").arg(button)),
                      Qt::LeftButton);
  }
  QLineEdit* box(FrmCreateCo& s, int index) {
    return s.findChild<QLineEdit*>(QStringLiteral("Text(%1)").arg(index));
  }

  QString folder;
  QString backupPath;
  QStringList dialogs;  // the file dialogs the screen asked for, "save" or "open"
};

// Guards: the backup name is the company file's name with "back", however the folder is typed.
TEST_F(BackupTest, BackupFileNameAndFolderJoin) {
  EXPECT_EQ(BackupFileName(QStringLiteral("Ledger1.db")), "Ledger1back.db");
  EXPECT_EQ(BackupFileName(QStringLiteral("my.co.db")), "my.coback.db");
  EXPECT_EQ(JoinFolder(QStringLiteral("/data/b"), QStringLiteral("x.db")), "/data/b/x.db");
  EXPECT_EQ(JoinFolder(QStringLiteral("/data/b/"), QStringLiteral("x.db")), "/data/b/x.db");
}

// Guards: a backup then a restore must bring back exactly the company that was saved, and the
// restore must end the program so that the next start opens the restored file. Choosing
// where a backup goes is a save dialog, which takes the name of a file not made yet; choosing
// a backup to restore is an open dialog.
TEST_F(BackupTest, BackupThenRestoreRoundTripsAndEndsTheProgram) {
  addVoucher(QStringLiteral("B-1"), 100);
  addVoucher(QStringLiteral("O'Brien"), 250.5);
  const QString saved = voucherRows(companyPath);

  auto s = screen(folder + QStringLiteral("/Ledger1back.db"));
  ASSERT_FALSE(QFile::exists(backupPath));
  press(*s, 0);
  EXPECT_EQ(dialogs, QStringList{"save"});
  EXPECT_EQ(box(*s, 0)->text(), folder + QLatin1Char('/'));  // the chosen file's folder
  press(*s, 2);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().last().toStdString();
  ASSERT_TRUE(QFile::exists(backupPath));
  EXPECT_FALSE(s->findChild<QLabel*>(QStringLiteral("Label(7)"))->isVisible());
  expectConsistent(backupPath);
  EXPECT_EQ(voucherRows(backupPath), saved);

  // Work after the backup is what the restore takes away.
  addVoucher(QStringLiteral("LATER"), 7);
  gDb->exsql(QStringLiteral("delete from ldgr where vno = 1"));
  ASSERT_NE(voucherRows(companyPath), saved);

  press(*s, 1);
  EXPECT_EQ(dialogs, (QStringList{"save", "open"}));
  box(*s, 1)->setText(folder);  // typed without the trailing separator
  press(*s, 3);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().last().toStdString();
  EXPECT_EQ(testenv::endRequests(), std::vector<int>{0});
  EXPECT_FALSE(gDb->isOpen());
  expectConsistent(companyPath);
  EXPECT_EQ(voucherRows(companyPath), saved);
}

// Guards: a second backup into one folder replaces the first and leaves no partial file.
TEST_F(BackupTest, BackingUpTwiceKeepsOnlyTheLaterBackup) {
  addVoucher(QStringLiteral("FIRST"), 1);
  ASSERT_EQ(BackupDatabase(companyPath, backupPath), "");
  addVoucher(QStringLiteral("SECOND"), 2);
  ASSERT_EQ(BackupDatabase(companyPath, backupPath), "");
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Ledger1back.db"});
  EXPECT_EQ(voucherRows(backupPath), voucherRows(companyPath));
}

// Guards: a backup of something that is not a sound company file fails and leaves the last
// good backup in place.
TEST_F(BackupTest, FailedBackupKeepsTheLastGoodOne) {
  addVoucher(QStringLiteral("GOOD"), 9);
  ASSERT_EQ(BackupDatabase(companyPath, backupPath), "");
  const QByteArray good = fileHash(backupPath);
  const QString empty = testenv::home() + QStringLiteral("/Empty.db");
  QFile(empty).open(QIODevice::WriteOnly);  // zero bytes
  EXPECT_NE(BackupDatabase(empty, backupPath), "");
  EXPECT_NE(BackupDatabase(testenv::home() + QStringLiteral("/Missing.db"), backupPath), "");
  EXPECT_EQ(fileHash(backupPath), good);
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Ledger1back.db"});
  EXPECT_EQ(QFileInfo(empty).size(), 0);  // the source is never written
}

// Guards: folders that do not exist are refused before anything is copied or closed.
TEST_F(BackupTest, MissingFoldersAreRefused) {
  auto s = screen(QString());
  press(*s, 0);
  EXPECT_EQ(box(*s, 0)->text(), testenv::home() + QLatin1Char('/'));  // cancelled dialog
  box(*s, 0)->setText(folder + QStringLiteral("/nowhere"));
  messages().expect("Folder does'nt exist");
  press(*s, 2);
  ASSERT_EQ(messages().texts(), QStringList{"Folder does'nt exist"});
  EXPECT_EQ(messages().shown().back().icon, MsgIcon::Critical);

  press(*s, 1);
  box(*s, 1)->setText(folder + QStringLiteral("/nowhere"));
  messages().expect("File/Folder Does'nt exist ");
  press(*s, 3);
  EXPECT_EQ(messages().last(), "File/Folder Does'nt exist ");
  EXPECT_TRUE(gDb->isOpen());
  EXPECT_TRUE(testenv::endRequests().empty());
}

// Guards: a restore from a folder without a backup, or from a file that is not a company
// database, shows the reason and leaves the open company untouched and usable.
TEST_F(BackupTest, RestoreFromNoBackupOrAForeignFileChangesNothing) {
  addVoucher(QStringLiteral("KEEP"), 5);
  const QByteArray before = fileHash(companyPath);
  struct Case {
    const char* what;
    std::function<void()> prepare;
  } cases[] = {
      {"no backup", [] {}},
      {"a text file", [this] {
         QFile f(backupPath);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("not a database at all, just some text that is long enough");
       }},
      {"another database", [this] {
         QFile::remove(backupPath);
         sqlite3* db = nullptr;
         sqlite3_open(QFile::encodeName(backupPath).constData(), &db);
         sqlite3_exec(db, "create table company (x); insert into company values (1);", nullptr,
                      nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    messages().clear();
    c.prepare();
    auto s = screen(backupPath);
    press(*s, 1);
    press(*s, 3);
    ASSERT_EQ(messages().texts().size(), 1);
    EXPECT_TRUE(testenv::endRequests().empty());
    ASSERT_TRUE(gDb && gDb->isOpen());
    EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from masvoucher")).toInt(), 1);
    EXPECT_EQ(fileHash(companyPath), before);
  }
}

// Guards: before a company is opened, a restore replaces the first company's file and the
// program goes on running.
TEST_F(BackupTest, RestoreWithNoCompanyOpenKeepsTheProgramRunning) {
  addVoucher(QStringLiteral("IN-BACKUP"), 3);
  ASSERT_EQ(BackupDatabase(companyPath, backupPath), "");
  const QString saved = voucherRows(companyPath);
  addVoucher(QStringLiteral("AFTER"), 4);
  gDb.reset();
  gCoIdx = -1;

  auto s = screen(backupPath);
  press(*s, 1);
  press(*s, 3);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().last().toStdString();
  EXPECT_TRUE(testenv::endRequests().empty());
  EXPECT_EQ(voucherRows(companyPath), saved);
}

// Guards: a backup taken while another workstation keeps saving vouchers must be one moment
// of the company (no half-saved voucher), and restoring it gives a consistent company.
TEST_F(BackupTest, BackupWhileAnotherWorkstationSavesIsConsistent) {
  QProcess writer;
  writer.start(QStringLiteral(ORV_TESTWRITER),
               {companyPath, QStringLiteral("300"), QStringLiteral("W2")});
  ASSERT_TRUE(writer.waitForStarted());
  int backups = 0, takenWhileWriting = 0;
  while (writer.state() != QProcess::NotRunning || backups == 0) {
    const QString path = folder + QStringLiteral("/copy%1.db").arg(backups);
    ASSERT_EQ(BackupDatabase(companyPath, path), "");
    if (writer.state() != QProcess::NotRunning) ++takenWhileWriting;
    expectConsistent(path);
    ++backups;
    writer.waitForFinished(50);
  }
  ASSERT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
  EXPECT_GT(takenWhileWriting, 0);

  // The copy taken during the writing restores into a consistent company.
  const QString mid = folder + QStringLiteral("/copy0.db");
  ASSERT_EQ(RestoreDatabase(mid, companyPath, [] { gDb->CloseDB(); }), "");
  expectConsistent(companyPath);
  EXPECT_EQ(voucherRows(companyPath), voucherRows(mid));
}

}  // namespace
