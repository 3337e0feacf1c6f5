// The data-access object: saves are all or nothing, errors are reported once (locks offer
// Retry), whole vouchers are deleted from every table, and a bad file is never touched.
#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/sqlite.h"
#include "testenv.h"

namespace {

long long count(const QString& table, const QString& where = QStringLiteral("1=1")) {
  return gDb->scalar(QStringLiteral("select count(*) from %1 where %2").arg(table, where)).toLongLong();
}

long long addVoucher(const QString& billNo) {
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) "
                            "values ('JOUR', ?, '2024-03-15', 'CASHAC', ?)"),
             {billNo, gMachine});
  return gDb->lastInsertId();
}

void addLine(long long vno, int srno, const QString& acc, double dr, double cr) {
  gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount) "
                            "values (?, ?, ?, '2024-03-15', ?, ?)"),
             {vno, srno, acc, dr, cr});
}

QByteArray fileHash(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Another workstation's connection, holding the write lock while it lives.
struct OtherWriter {
  sqlite3* db = nullptr;
  explicit OtherWriter(const QString& path) {
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "begin immediate; insert into masvoucher (Vtype) values ('X');", nullptr,
                 nullptr, nullptr);
  }
  void release() {
    if (db) sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    db = nullptr;
  }
  ~OtherWriter() { release(); }
};

}  // namespace

using DclassTest = CompanyTest;

// Guards: one failed statement must undo the whole save, with the error shown once first;
// statements failing after it in the same save (a report's fill writing row after row) each
// showed a box of their own. Each save tells its own first failure.
TEST_F(DclassTest, FailedStatementRollsBackTheWholeSave) {
  for (const char* save : {"first save", "next save"}) {
    SCOPED_TRACE(save);
    messages().clear();
    gDb->BeginTrans();
    const long long vno = addVoucher(QStringLiteral("B1"));
    addLine(vno, 1, QStringLiteral("CASHAC"), 100, 0);
    messages().expect(QStringLiteral("no such table"));
    messages().expect(QStringLiteral("Data Error, Please Save Again"));
    gDb->exsql(QStringLiteral("insert into nosuchtable values (1)"));
    gDb->exsql(QStringLiteral("insert into nosuchtable values (2)"));
    EXPECT_EQ(gDb->openrset(QStringLiteral("select * from nosuchtable")).recordCount(), 0);
    addLine(vno, 2, QStringLiteral("RNDOFF"), 0, 100);
    EXPECT_TRUE(gErrFlag);
    EXPECT_FALSE(gDb->CommitTrans());
    ASSERT_EQ(messages().texts().size(), 2);
    EXPECT_TRUE(messages().texts()[0].contains(QStringLiteral("no such table")));
    EXPECT_EQ(messages().texts()[1], QStringLiteral("Data Error, Please Save Again"));
    EXPECT_EQ(messages().shown()[1].icon, MsgIcon::Information);
    EXPECT_EQ(count(QStringLiteral("masvoucher")), 0);
    EXPECT_EQ(count(QStringLiteral("ldgr")), 0);
  }

  messages().clear();
  gDb->BeginTrans();
  EXPECT_FALSE(gErrFlag);
  const long long again = addVoucher(QStringLiteral("B1"));
  addLine(again, 1, QStringLiteral("CASHAC"), 100, 0);
  EXPECT_TRUE(gDb->CommitTrans());
  EXPECT_TRUE(messages().texts().isEmpty());
  EXPECT_EQ(count(QStringLiteral("ldgr")), 1);
}

// Guards: once SQLite has rolled a save back by itself, later statements of that save must
// not run on their own (they would commit half a voucher).
TEST_F(DclassTest, NothingRunsAfterSqliteRolledTheSaveBack) {
  gDb->exsql(QStringLiteral("create temp trigger refuse before insert on ldgr when new.Damount < 0 "
                            "begin select raise(rollback, 'refused'); end"));
  messages().expect(QStringLiteral("Could Not Save "));
  messages().expect(QStringLiteral("Data Error, Please Save Again"));
  gDb->BeginTrans();
  const long long vno = addVoucher(QStringLiteral("B2"));
  addLine(vno, 1, QStringLiteral("CASHAC"), -5, 0);
  addVoucher(QStringLiteral("B3"));
  addLine(vno, 2, QStringLiteral("CASHAC"), 5, 0);
  EXPECT_FALSE(gDb->CommitTrans());
  EXPECT_EQ(messages().last(), QStringLiteral("Data Error, Please Save Again"));
  EXPECT_EQ(count(QStringLiteral("masvoucher")), 0);
  EXPECT_EQ(count(QStringLiteral("ldgr")), 0);
}

// Guards: an early return from a save must not leave the transaction open or half-written.
TEST_F(DclassTest, SaveTransactionRollsBackWhenNotCommitted) {
  {
    SaveTransaction save(*gDb);
    addVoucher(QStringLiteral("B4"));
  }
  EXPECT_FALSE(gDb->connection()->inTransaction());
  EXPECT_EQ(count(QStringLiteral("masvoucher")), 0);
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: a deleted voucher leaves nothing behind, but the settlements of others that point
// at it as the settled bill stay.
TEST_F(DclassTest, ExdelRemovesTheVoucherFromEveryTable) {
  const long long vno = addVoucher(QStringLiteral("S1"));
  const long long receipt = addVoucher(QStringLiteral("R1"));
  addLine(vno, 1, QStringLiteral("CASHAC"), 10, 0);
  for (const char* sql : {"insert into salepur (vno) values (?)",
                          "insert into invstk (vno, srno, prodid, qty, IssRec) values (?, 1, 'P1', 2, 'I')",
                          "insert into purotchrg (vno) values (?)",
                          "insert into salestax (vno) values (?)",
                          "insert into openf (vno) values (?)",
                          "insert into SalepurDesc (vno) values (?)",
                          "insert into Stacked (vno) values (?)"})
    gDb->exsql(QString::fromUtf8(sql), {vno});
  gDb->exsql(QStringLiteral("insert into accrp (vno1, vno2, SrNo, aamt, accid) values (?, ?, 1, 5, 'P')"),
             {vno, 999});
  gDb->exsql(QStringLiteral("insert into accrp (vno1, vno2, SrNo, aamt, accid) values (?, ?, 1, 5, 'P')"),
             {receipt, vno});
  ASSERT_TRUE(messages().texts().isEmpty()) << messages().last().toStdString();

  gDb->BeginTrans();
  gDb->Exdel(vno);
  ASSERT_TRUE(gDb->CommitTrans());
  const QString byVno = QStringLiteral("vno = %1").arg(vno);
  for (const char* t : {"masvoucher", "ldgr", "salepur", "invstk", "purotchrg", "salestax", "openf",
                        "SalepurDesc", "Stacked"})
    EXPECT_EQ(count(QString::fromUtf8(t), byVno), 0) << t;
  EXPECT_EQ(count(QStringLiteral("accrp"), QStringLiteral("vno1 = %1").arg(vno)), 0);
  EXPECT_EQ(count(QStringLiteral("accrp"), QStringLiteral("vno2 = %1").arg(vno)), 1);
  EXPECT_EQ(count(QStringLiteral("masvoucher")), 1);
  // A voucher that exists nowhere is deleted quietly.
  gDb->Exdel(123456);
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: a lock held by another workstation offers Retry/Cancel; Retry succeeds once it lets
// go, Cancel rolls the save back instead of writing outside a transaction.
TEST_F(DclassTest, LockedSaveOffersRetryAndCancel) {
  {
    OtherWriter other(companyPath);
    messages().answer(MsgAnswer::Retry);
    messages().answer(MsgAnswer::Cancel);
    messages().expect(QStringLiteral("File in Use, Please Wait"), 2);
    messages().expect(QStringLiteral("Data Error, Please Save Again"));
    gDb->BeginTrans();
    addVoucher(QStringLiteral("L1"));
    EXPECT_FALSE(gDb->CommitTrans());
    ASSERT_EQ(messages().texts().size(), 3);
    EXPECT_EQ(messages().texts()[0], QStringLiteral("File in Use, Please Wait"));
    EXPECT_EQ(messages().shown()[0].buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(messages().texts()[1], QStringLiteral("File in Use, Please Wait"));
    EXPECT_EQ(messages().texts()[2], QStringLiteral("Data Error, Please Save Again"));
  }
  EXPECT_EQ(count(QStringLiteral("masvoucher")), 0);

  messages().clear();
  auto other = std::make_unique<OtherWriter>(companyPath);
  messages().answer(MsgAnswer::Retry);
  messages().expect(QStringLiteral("File in Use, Please Wait"));
  messages().onShow = [&](const Message&) { other->release(); };
  gDb->BeginTrans();
  addVoucher(QStringLiteral("L2"));
  EXPECT_TRUE(gDb->CommitTrans());
  EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("File in Use, Please Wait")});
  EXPECT_EQ(count(QStringLiteral("masvoucher")), 1);
}

// Guards: two workstations saving at once both succeed; the second waits for the first.
TEST_F(DclassTest, TwoProcessesSaveIntoOneFile) {
  // Waiting is what is tested, not how long: on a loaded machine three writers can keep each
  // other out for longer than the usual few seconds before the Retry question.
  const int usualWait = SqliteConnection::busyTimeoutMs();
  SqliteConnection::setBusyTimeoutMs(120000);
  gDb = Dclass::open(companyPath);
  SqliteConnection::setBusyTimeoutMs(usualWait);
  ASSERT_TRUE(gDb);
  QProcess a, b;
  a.start(QStringLiteral(ORV_TESTWRITER), {companyPath, QStringLiteral("150"), QStringLiteral("A")});
  b.start(QStringLiteral(ORV_TESTWRITER), {companyPath, QStringLiteral("150"), QStringLiteral("B")});
  for (int i = 0; i < 100; ++i) {  // save from this process too while they run
    SaveTransaction save(*gDb);
    addLine(addVoucher(QStringLiteral("C%1").arg(i)), 1, QStringLiteral("CASHAC"), 1, 0);
    ASSERT_TRUE(save.commit());
  }
  ASSERT_TRUE(a.waitForFinished(120000));
  ASSERT_TRUE(b.waitForFinished(120000));
  EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
  EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
  EXPECT_EQ(count(QStringLiteral("masvoucher")), 400);
  EXPECT_EQ(count(QStringLiteral("ldgr")), 700);
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: a missing, foreign or damaged file gives a reason and is neither created nor changed.
TEST(DclassOpen, RefusesFilesThatAreNotSoundCompanies) {
  testenv::reset();
  const QString missing = testenv::home() + QStringLiteral("/missing.db");
  QString reason;
  EXPECT_FALSE(Dclass::open(missing, &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_FALSE(QFile::exists(missing));

  const QString text = testenv::home() + QStringLiteral("/notes.db");
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  const QString good = testenv::makeCompany(QStringLiteral("Good.db"));
  const QString truncated = testenv::home() + QStringLiteral("/Cut.db");
  {
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray all = in.readAll();
    QFile out(truncated);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(all.left(all.size() / 2 + 100));
  }
  QFile empty(testenv::home() + QStringLiteral("/Empty.db"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  for (const QString& path : {text, truncated, empty.fileName()}) {
    const QByteArray before = fileHash(path);
    reason.clear();
    EXPECT_FALSE(Dclass::open(path, &reason)) << path.toStdString();
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(fileHash(path), before) << path.toStdString();
  }
  EXPECT_TRUE(Dclass::open(good, &reason));
}

// Guards: editing through a recordset writes back the right row and reads counters back.
TEST_F(DclassTest, KeysetRecordsetWritesBackByRow) {
  Recordset rs = gDb->openrset(
      QStringLiteral("select * from tempochrg where partname = ? order by srno"), {gMachine},
      Dclass::Cursor::Keyset);
  ASSERT_TRUE(rs.isOpen());
  ASSERT_TRUE(rs.editable());
  for (const char* acc : {"A1", "A2"}) {
    gDb->AddNewRs(rs);
    rs.setValue(QStringLiteral("partname"), gMachine);
    rs.setValue(QStringLiteral("accid"), QString::fromUtf8(acc));
    ASSERT_TRUE(gDb->UpdateRs(rs));
    EXPECT_GT(rs.value(QStringLiteral("srno")).toLongLong(), 0);
  }
  rs.moveFirst();
  rs.setValue(QStringLiteral("accid"), QStringLiteral("D'Souza"));
  ASSERT_TRUE(gDb->UpdateRs(rs));
  rs.moveNext();
  ASSERT_TRUE(gDb->DeleteRs(rs));
  EXPECT_EQ(rs.recordCount(), 1);
  const Recordset back = gDb->openrset(QStringLiteral("select accid from tempochrg"));
  ASSERT_EQ(back.recordCount(), 1);
  EXPECT_EQ(back.at(0, 0).toString(), QStringLiteral("D'Souza"));

  const Recordset joined = gDb->openrset(
      QStringLiteral("select m.vno, l.srno from masvoucher m join ldgr l on l.vno = m.vno"), {},
      Dclass::Cursor::Keyset);
  EXPECT_TRUE(joined.isOpen());
  EXPECT_FALSE(joined.editable());
}

// Guards: the column test answers for that table only, without regard to case; finds work
// on values that contain the letters "and".
TEST_F(DclassTest, OpenSchemaAndFind) {
  EXPECT_TRUE(gDb->OpenSchema(QStringLiteral("InvStk"), QStringLiteral("PRODID")));
  EXPECT_FALSE(gDb->OpenSchema(QStringLiteral("masvoucher"), QStringLiteral("prodid")));
  EXPECT_FALSE(gDb->OpenSchema(QStringLiteral("nosuchtable"), QStringLiteral("x")));
  gDb->exsql(QStringLiteral("insert into tempochrg (partname, accid) values (?, 'Sand'), (?, 'Band')"),
             {gMachine, gMachine});
  Recordset rs = gDb->openrset(QStringLiteral("select * from tempochrg order by accid"));
  EXPECT_FALSE(gDb->RstFfirst(rs, {{QStringLiteral("ACCID"), QStringLiteral("sand")}}));
  EXPECT_EQ(rs.text(QStringLiteral("accid")), QStringLiteral("Sand"));
  EXPECT_TRUE(gDb->RstFfirst(rs, {{QStringLiteral("accid"), QStringLiteral("Land")}}));
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: a report grid laying out a column by the wrong table column, type or width (the
// file's width notes), or taking an expression for a table column.
TEST_F(DclassTest, DescribesQueryColumnsAndWidthNotes) {
  const auto columns = gDb->describeQuery(QStringLiteral("select c.phone, upper(c.faxno) as f from company c"));
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0].table.toLower(), QStringLiteral("company"));
  EXPECT_EQ(columns[0].column.toLower(), QStringLiteral("phone"));
  EXPECT_TRUE(columns[0].declaredType.startsWith(QStringLiteral("TEXT")));
  EXPECT_TRUE(columns[1].table.isEmpty() && columns[1].column.isEmpty() && columns[1].declaredType.isEmpty());
  EXPECT_TRUE(gDb->describeQuery(QStringLiteral("select nosuchcolumn from company")).empty());
  const QHash<QString, int> widths = gDb->widthNotes(QStringLiteral("COMPANY"));
  EXPECT_EQ(widths.value(QStringLiteral("compid")), 6);
  EXPECT_EQ(widths.value(QStringLiteral("phone")), 30);
  EXPECT_TRUE(gDb->widthNotes(QStringLiteral("nosuchtable")).isEmpty());
  EXPECT_TRUE(messages().texts().isEmpty());
}
