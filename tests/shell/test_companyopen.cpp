// Company open: selection, login, the monthly validation, the open sequence on an old file
// shared with another workstation, and the failures that must leave nothing half open.
#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/trade.h"
#include "data/passwords.h"
#include "data/picklists.h"
#include "oldcompany.h"
#include "platform/environment.h"
#include "shell/companyopen.h"
#include "shell/core/compaction.h"
#include "shell/frmlogin.h"
#include "shell/frmopen.h"
#include "shell/mdiform1.h"
#include "testenv.h"
#include "ui/screenregistry.h"

namespace {

using Attempt = std::optional<std::pair<QString, QString>>;  // nullopt: Cancel
const Attempt kAdmin = std::make_pair(QStringLiteral("admin"), testenv::kAdminPassword);

int& scriptGeneration() {
  static int g = 0;
  return g;
}

// Answers the login dialog while it is up: each attempt types a name and a password and
// presses OK (nullopt presses Cancel). Counts how often the dialog was answered.
class LoginScript {
 public:
  explicit LoginScript(std::vector<Attempt> attempts) : state_(std::make_shared<State>()) {
    state_->attempts.assign(attempts.begin(), attempts.end());
    state_->generation = ++scriptGeneration();
    poll(state_, 0);
  }
  int answered() const { return state_->answered; }

 private:
  struct State {
    std::deque<Attempt> attempts;
    int answered = 0;
    int generation = 0;
  };
  static void poll(std::shared_ptr<State> s, int tries) {
    QTimer::singleShot(5, [s, tries] {
      if (s->generation != scriptGeneration() || s->attempts.empty() || tries > 400) return;
      auto* dlg = qobject_cast<frmLogin*>(QApplication::activeModalWidget());
      if (!dlg || !dlg->isVisible() || QApplication::activeWindow() != dlg) return poll(s, tries + 1);
      const Attempt a = s->attempts.front();
      s->attempts.pop_front();
      ++s->answered;
      if (!a) {
        dlg->findChild<QPushButton*>(QStringLiteral("Command(0)"))->click();
        return;
      }
      auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("Text(0)"));
      auto* password = dlg->findChild<QLineEdit*>(QStringLiteral("Text(1)"));
      name->clear();
      password->clear();
      QTest::keyClicks(name, a->first);
      QTest::keyClick(name, Qt::Key_Return);  // Enter moves on to the password
      QTest::keyClicks(QApplication::focusWidget(), a->second);
      dlg->findChild<QPushButton*>(QStringLiteral("Command(1)"))->click();
      if (dlg->isVisible()) poll(s, tries + 1);
    });
  }
  std::shared_ptr<State> state_;
};

void writeMarker(const QByteArray& text) {
  QFile f(CompactMarkerPath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(text);
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class CompanyOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testenv::reset();
    ++scriptGeneration();
    companyPath = testenv::makeCompany();
    writeMarker("3\n");  // validated this month: no question unless a test wants one
    window = std::make_unique<MDIForm1>(CompiledTrade());  // fills the company list: entry 0 is Ledger1.db
  }
  void TearDown() override {
    ++scriptGeneration();
    Screens().reset();
    window.reset();
    CloseCompany();
    ResetGlobals();
  }

  // The main window in its company-open state: Select Company off, the Masters menu on.
  bool menusOpen() const {
    return !window->Entry(QStringLiteral("mnuComp(0)"))->isEnabled() &&
           window->Entry(QStringLiteral("mnuMain(1)"))->isEnabled();
  }

  // Works on the company file directly, as gDb, before it is opened.
  template <typename F>
  void withFile(F&& f) {
    gDb = Dclass::open(companyPath);
    ASSERT_TRUE(gDb);
    f();
    gDb.reset();
  }

  bool open(std::vector<Attempt> attempts, int* answered = nullptr) {
    LoginScript script(std::move(attempts));
    const bool ok = OpenCompany(0);
    if (answered) *answered = script.answered();
    return ok;
  }

  ScriptedMessages& messages() { return testenv::messages(); }
  QString companyPath;
  std::unique_ptr<MDIForm1> window;
};

void addWorkstationRows(const QString& pc, long long* tempVno, long long* savedVno) {
  gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid) values (1, ?, 1, 'P1')"), {pc});
  gDb->exsql(QStringLiteral("insert into tempochrg (trnno, partname, accid, amt) values (1, ?, 'RNDOFF', 5)"), {pc});
  gDb->exsql(QStringLiteral("insert into TempAccrp (trnno, partname, vno2, aamt) values (1, ?, 7, 5)"), {pc});
  gDb->exsql(QStringLiteral("insert into temprpt (partname, vno, prodname) values (?, 1, 'Cable')"), {pc});
  gDb->exsql(QStringLiteral("insert into TempRc (partname, vno) values (?, 1)"), {pc});
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, partname, trnno) values ('TEMP', ?, 1)"), {pc});
  *tempVno = gDb->lastInsertId();
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, partname, delmod) values ('SALE', 'S1', ?, 1)"), {pc});
  *savedVno = gDb->lastInsertId();
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, partname, delmod) values ('SALE', 'S2', ?, null)"), {pc});
}

}  // namespace

// Guards: opening an old file as one workstation must upgrade it, clear only this workstation's
// leftovers, leave the other's rows as they were, leave a working company, and a second open
// must change nothing and ask nothing.
TEST_F(CompanyOpenTest, OldFileOpensAsOneWorkstation) {
  long long ourTemp = 0, ourSaved = 0, otherTemp = 0, otherSaved = 0;
  std::vector<QVariantMap> otherBefore[5];
  const QStringList tables{QStringLiteral("tempprod"), QStringLiteral("tempochrg"),
                           QStringLiteral("TempAccrp"), QStringLiteral("temprpt"), QStringLiteral("TempRc")};
  withFile([&] {
    oldcompany::makeOld();
    addWorkstationRows(QStringLiteral("TESTPC"), &ourTemp, &ourSaved);
    addWorkstationRows(QStringLiteral("OTHERPC"), &otherTemp, &otherSaved);
    gDb->exsql(QStringLiteral("update accmst set acode = null where accid = 'CASHAC'"));
    gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, Damount) values (1, 1, 'CASH ', 10)"));
    for (int i = 0; i < 5; ++i) otherBefore[i] = oldcompany::rows(tables[i], QStringLiteral("partname = 'OTHERPC'"));
  });
  gMachine.clear();

  ASSERT_TRUE(open({kAdmin}));

  EXPECT_EQ(window->windowTitle(), QStringLiteral("Orvessa") + QString(65, QLatin1Char(' ')) + gCoName.at(0));
  EXPECT_TRUE(menusOpen());
  EXPECT_EQ(gCoIdx, 0);
  EXPECT_EQ(gUserId, QStringLiteral("admin"));
  EXPECT_EQ(gToDate, QDate(2024, 3, 15));
  EXPECT_EQ(gMachine, QStringLiteral("TESTPC"));
  EXPECT_EQ(gNextTrn, 1);
  EXPECT_EQ(gBrid, QStringLiteral(" "));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select ProdHelp || CodeHelp from company")).toString(), QStringLiteral("NN"));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select acode from accmst where accid = 'CASHAC'")).toString(), QStringLiteral(" "));
  EXPECT_TRUE(gDb->OpenSchema(QStringLiteral("invstk"), QStringLiteral("VnoOrd")));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select Accid from ldgr")).toString(), QStringLiteral("CASHAC"));
  // This workstation's leftovers are gone; the print rows of reports (TempRc) are not leftovers.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from %1 where partname = 'TESTPC'").arg(tables[i])).toInt(), 0) << tables[i].toStdString();
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from masvoucher where vno = ?"), {ourTemp}).toInt(), 0);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select delmod from masvoucher where vno = ?"), {ourSaved}).toInt(), 0);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from masvoucher where partname = 'TESTPC' and delmod is not 0")).toInt(), 0);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from masvoucher where partname = 'OTHERPC' and delmod is null")).toInt(), 1);
  // The other workstation's rows are exactly as they were.
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(oldcompany::keptAsTheyWere(otherBefore[i], oldcompany::rows(tables[i], QStringLiteral("partname = 'OTHERPC'")))) << tables[i].toStdString();
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from masvoucher where vno = ?"), {otherTemp}).toInt(), 1);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select delmod from masvoucher where vno = ?"), {otherSaved}).toInt(), 1);
  // The pick lists: name first, padded to 40, then the code.
  ASSERT_GT(PartiesList().recordCount(), 0);
  ASSERT_TRUE(PartiesList().find({{QStringLiteral("accid"), QStringLiteral("CSALES")}}));
  EXPECT_EQ(PartiesList().text(QStringLiteral("Name")).size(), 42 + gDb->scalar(QStringLiteral("select length(ifnull(acode, '')) from accmst where accid = 'CSALES'")).toInt());
  EXPECT_FALSE(CustomersList().empty());
  EXPECT_FALSE(SuppliersList().empty());
  EXPECT_TRUE(OtherAccountsList().find({{QStringLiteral("accid"), QStringLiteral("CASHAC")}}));
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('\n')).toStdString();

  const QStringList before = oldcompany::snapshot(*gDb);
  CloseCompany();
  int answered = 0;
  ASSERT_TRUE(open({kAdmin}, &answered));
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(oldcompany::snapshot(*gDb), before);
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: in edition TRELBA the line remarks of an earlier run's unsaved invoices go with the
// other leftovers at company open (the screens count their numbers from 1 again, and would
// take them up); another workstation's remarks stay.
TEST_F(CompanyOpenTest, LeftoverLineRemarksAreCleared) {
  gEdition = QStringLiteral("TRELBA");
  withFile([] {
    gDb->exsql(QStringLiteral("insert into TempDoc (Trnno, Partname, Srno, Prodid, Remarks) values "
                              "(1, 'TESTPC', 1, 'P1', 'ours'), (1, 'OTHERPC', 1, 'P1', 'theirs')"));
  });
  gMachine.clear();
  ASSERT_TRUE(open({kAdmin}));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select group_concat(Remarks) from TempDoc")).toString(), QStringLiteral("theirs"));
}

// Guards: a wrong password or unknown user must be refused with the program's words, keep the
// dialog up, stamp nothing and set no user; the right one then logs in under the stored id.
TEST_F(CompanyOpenTest, WrongPasswordKeepsTheDialogAndStampsNothing) {
  int answered = 0;
  const QString wrong = testenv::kAdminPassword.toUpper();
  QStringList stampsAfterFailures;
  messages().expect(QStringLiteral("Invalid User Name/Password, Try Again!"), 2);  // the wrong password, the unknown user
  messages().onShow = [&](const Message&) {
    stampsAfterFailures << gDb->scalar(QStringLiteral("select ifnull(lastlogin, '-') || ifnull(Tmplastlogout, '-') || logon from users where userid = 'admin'")).toString() + gUserId;
  };

  ASSERT_TRUE(open({std::make_pair(QStringLiteral("admin"), wrong), std::make_pair(QStringLiteral("nobody"), testenv::kAdminPassword),
                    std::make_pair(QStringLiteral("  ADMIN "), testenv::kAdminPassword)},
                   &answered));

  EXPECT_EQ(answered, 3);
  ASSERT_EQ(messages().shown().size(), 2u);
  for (const Message& m : messages().shown()) {
    EXPECT_EQ(m.text, QStringLiteral("Invalid User Name/Password, Try Again!"));
    EXPECT_EQ(m.title, QStringLiteral("Login Failed!"));
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
  }
  EXPECT_EQ(stampsAfterFailures, QStringList({QStringLiteral("--0"), QStringLiteral("--0")}));
  EXPECT_EQ(gUserId, QStringLiteral("admin"));
  const Recordset user = gDb->openrset(QStringLiteral("select * from users where userid = 'admin'"));
  EXPECT_EQ(user.text(QStringLiteral("lastlogin")), QStringLiteral("2024-03-15 10:30:00"));
  EXPECT_EQ(user.text(QStringLiteral("Tmplastlogout")), QStringLiteral("2024-03-15 10:30:00"));
  EXPECT_EQ(user.number(QStringLiteral("logon")), -1);
  EXPECT_TRUE(user.value(QStringLiteral("lastlogout")).isNull());
}

// Guards: a user row still holding a clear-text password logs in once and is then stored as a hash.
TEST_F(CompanyOpenTest, ClearTextPasswordIsHashedAtLogin) {
  withFile([] { gDb->exsql(QStringLiteral("insert into users (UserId, UserName, Password) values ('clerk', 'Clerk', 'abc''12')")); });

  ASSERT_TRUE(open({std::make_pair(QStringLiteral("clerk"), QStringLiteral("abc'12"))}));

  const QString stored = gDb->scalar(QStringLiteral("select Password from users where userid = 'clerk'")).toString();
  EXPECT_TRUE(IsPasswordHash(stored));
  EXPECT_TRUE(VerifyPassword(stored, QStringLiteral("abc'12")));
  EXPECT_EQ(gUserId, QStringLiteral("clerk"));
}

// Guards: Cancel (or Esc) in the login dialog must end the program with nothing open or stamped.
TEST_F(CompanyOpenTest, CancelledLoginEndsTheProgram) {
  window->show();
  int answered = 0;

  EXPECT_FALSE(open({std::nullopt}, &answered));

  EXPECT_EQ(answered, 1);
  EXPECT_EQ(testenv::endRequests().size(), 1u);
  EXPECT_FALSE(gDb);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(menusOpen());
  EXPECT_TRUE(gUserId.isEmpty());
  withFile([] { EXPECT_EQ(gDb->scalar(QStringLiteral("select logon from users where userid = 'admin'")).toInt(), 0); });
}

// Guards: closing the login dialog (Esc or its frame) must count as Cancel, never as a login.
TEST_F(CompanyOpenTest, ClosedLoginDialogIsNotALogin) {
  withFile([] {
    for (const bool byEscape : {true, false}) {
      frmLogin dialog;
      dialog.show();
      dialog.findChild<QLineEdit*>(QStringLiteral("Text(0)"))->setText(QStringLiteral("admin"));
      dialog.findChild<QLineEdit*>(QStringLiteral("Text(1)"))->setText(testenv::kAdminPassword);
      if (byEscape) QTest::keyClick(&dialog, Qt::Key_Escape);
      else dialog.close();
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_FALSE(dialog.LoginSucceeded);
    }
  });
  EXPECT_TRUE(gUserId.isEmpty());
}

// Guards: a missing company file must give the connection-failure message, end the program and
// never create an empty file in its place.
TEST_F(CompanyOpenTest, MissingFileIsAConnectionFailure) {
  QFile::remove(companyPath);
  messages().expect(QStringLiteral("Connection failure,"));

  EXPECT_FALSE(open({kAdmin}));

  EXPECT_EQ(messages().last(), QStringLiteral("Connection failure,\nVerify Server Name & Connection Information !"));
  EXPECT_EQ(messages().shown().back().icon, MsgIcon::Exclamation);
  EXPECT_EQ(testenv::endRequests().size(), 1u);
  EXPECT_FALSE(QFile::exists(companyPath));
  EXPECT_FALSE(gDb);
}

// Guards: the validation question comes exactly when "COMPACT.txt" does not hold this month
// (numerically), and Cancel goes on to the login.
TEST_F(CompanyOpenTest, ValidationIsAskedOncePerMonth) {
  struct Case {
    std::optional<QByteArray> marker;  // nullopt: no file
    bool asked;
  };
  const Case cases[] = {{QByteArray("3\n"), false}, {QByteArray("03\n"), false}, {QByteArray("2\n"), true},
                        {QByteArray("12\n"), true}, {QByteArray(""), true},      {std::nullopt, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker ? c.marker->toStdString() : std::string("missing"));
    CloseCompany();
    messages().clear();
    if (c.marker) writeMarker(*c.marker);
    else QFile::remove(CompactMarkerPath());
    messages().answer(MsgAnswer::Cancel);
    int answered = 0;

    EXPECT_TRUE(open({kAdmin}, &answered));

    EXPECT_EQ(answered, 1);
    EXPECT_EQ(messages().saw(QStringLiteral("Database is being Validated \nPlease close the applications from other Systems \n Press Ok To Continue.")), c.asked);
    EXPECT_TRUE(QFile::exists(CompactMarkerPath()));
    EXPECT_EQ(readFile(CompactMarkerPath()), c.marker.value_or(QByteArray()));
  }
  EXPECT_TRUE(testenv::endRequests().empty());
}

// Guards: OK to the validation must check and compact the file in place, note the month, say so
// and end the program before any login.
TEST_F(CompanyOpenTest, ValidationOkCompactsAndEnds) {
  writeMarker("2\n");
  withFile([] {
    gDb->exsql(QStringLiteral("create table filler (x)"));
    gDb->exsql(QStringLiteral("insert into filler select zeroblob(200000) from (select 1 union all select 2)"));
    gDb->exsql(QStringLiteral("drop table filler"));
  });
  const qint64 sizeBefore = QFileInfo(companyPath).size();
  messages().answer(MsgAnswer::Ok);
  int answered = 0;

  EXPECT_FALSE(open({kAdmin}, &answered));

  EXPECT_EQ(answered, 0);
  EXPECT_EQ(messages().last(), QStringLiteral("Process completed Successfully"));
  EXPECT_EQ(testenv::endRequests().size(), 1u);
  EXPECT_EQ(readFile(CompactMarkerPath()), QByteArray("3\n"));
  EXPECT_LT(QFileInfo(companyPath).size(), sizeBefore);
  EXPECT_FALSE(QFile::exists(testenv::home() + QStringLiteral("/co.db")));
  EXPECT_FALSE(gDb);
  withFile([] { EXPECT_EQ(gDb->scalar(QStringLiteral("pragma integrity_check")).toString(), QStringLiteral("ok")); });
}

// Guards: a damaged file must not be "repaired" over: the failure message, the program ends, the
// file and the month marker stay exactly as they were. (Damage that the check at company open
// does not look for, an index that breaks its own rule, so that the validation meets it.)
TEST_F(CompanyOpenTest, DamagedFileIsNotRepairedOver) {
  writeMarker("2\n");
  withFile([] {
    for (const char* sql : {"create table dup (x)", "insert into dup values (1), (1)", "create index dupx on dup (x)",
                            "pragma writable_schema = 1",
                            "update sqlite_master set sql = 'CREATE UNIQUE INDEX dupx on dup (x)' where name = 'dupx'"})
      gDb->exsql(QString::fromLatin1(sql));
  });
  const QByteArray before = QCryptographicHash::hash(readFile(companyPath), QCryptographicHash::Sha256);
  messages().answer(MsgAnswer::Ok);

  EXPECT_FALSE(open({kAdmin}));

  EXPECT_EQ(messages().last(), QStringLiteral("Please Close All Windows...Database Not Repaired"));
  EXPECT_EQ(testenv::endRequests().size(), 1u);
  EXPECT_EQ(QCryptographicHash::hash(readFile(companyPath), QCryptographicHash::Sha256), before);
  EXPECT_EQ(readFile(CompactMarkerPath()), QByteArray("2\n"));
}

// Guards: a second copy of the program on this computer must not open the same company (its
// temporary rows would be the first copy's).
TEST_F(CompanyOpenTest, SecondCopyOnThisComputerIsRefused) {
  QLockFile firstCopy(companyPath + QStringLiteral("-TESTPC.lock"));
  ASSERT_TRUE(firstCopy.tryLock(0));
  int answered = 0;
  messages().expect(QStringLiteral("This company is already open in another copy"));

  EXPECT_FALSE(open({kAdmin}, &answered));

  EXPECT_EQ(answered, 0);
  EXPECT_EQ(messages().last(), QStringLiteral("This company is already open in another copy of the program on this computer."));
  EXPECT_FALSE(gDb);
  EXPECT_TRUE(testenv::endRequests().empty());
  firstCopy.unlock();
  EXPECT_TRUE(open({kAdmin}));
}

// Guards: a step of the open that fails must leave no company open (no menus, no gDb) with a
// clear message, instead of a half-open program.
TEST_F(CompanyOpenTest, FailedUpgradeLeavesNothingOpen) {
  withFile([] {
    oldcompany::makeOld();
    gDb->exsql(QStringLiteral("create index idx_extdesc on invstk (ExtDesc)"));
  });
  messages().expect(QStringLiteral("error in index idx_extdesc after drop column"));  // the failed step
  messages().expect(QStringLiteral("The company could not be opened."));

  EXPECT_FALSE(open({kAdmin}));

  EXPECT_FALSE(menusOpen());
  EXPECT_EQ(window->windowTitle(), MDIForm1::StartCaption());
  EXPECT_FALSE(gDb);
  EXPECT_TRUE(gUserId.isEmpty());
  EXPECT_EQ(messages().last(), QStringLiteral("The company could not be opened. Close it on the other computers and select it again."));
  EXPECT_TRUE(testenv::endRequests().empty());
}

// Guards: the company options and the branch of new vouchers must come from the company file.
TEST_F(CompanyOpenTest, CompanyOptionsAndFirstBranchAreLoaded) {
  withFile([] {
    gDb->exsql(QStringLiteral("update company set BranchYn = 1, packyn = 1, MultiUnitYn = 0, Kiranayn = 1, invstk = 0, crinv = 1"));
    gDb->exsql(QStringLiteral("insert into Branch (Brid) values ('BR1')"));
  });

  ASSERT_TRUE(open({kAdmin}));

  EXPECT_TRUE(gBranchOn);
  EXPECT_TRUE(gPackOn);
  EXPECT_FALSE(gMultiUnit);
  EXPECT_TRUE(gKirana);
  EXPECT_FALSE(gInvStk);
  EXPECT_TRUE(gCrInv);
  EXPECT_EQ(gBrid, QStringLiteral("BR1"));
}

// Guards: the pick lists show code or name first by the company's options ("C" exactly), padded
// so that the second part lines up.
TEST_F(CompanyOpenTest, PickListsFollowTheDisplayOrderOptions) {
  struct Case {
    const char* codeHelp;
    const char* prodHelp;
    QString account;
    QString product;
  };
  const Case cases[] = {
      {"C", "C", QStringLiteral("K1").leftJustified(15) + QStringLiteral("  Cash"),
       QStringLiteral("C-1").leftJustified(30) + QStringLiteral("  Cable")},
      {"c", "N", QStringLiteral("Cash").leftJustified(40) + QStringLiteral("   K1 "),
       QStringLiteral("Cable").leftJustified(40) + QStringLiteral("  C-1")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codeHelp);
    CloseCompany();
    withFile([&] {
      gDb->exsql(QStringLiteral("update company set CodeHelp = ?, ProdHelp = ?"), {QLatin1String(c.codeHelp), QLatin1String(c.prodHelp)});
      gDb->exsql(QStringLiteral("update accmst set acode = ' K1 ', AcName = 'Cash' where accid = 'CASHAC'"));
      gDb->exsql(QStringLiteral("insert or replace into Products (prodid, ProdName, partno) values ('P1', 'Cable', 'C-1')"));
    });

    ASSERT_TRUE(open({kAdmin}));

    ASSERT_TRUE(OtherAccountsList().find({{QStringLiteral("accid"), QStringLiteral("CASHAC")}}));
    EXPECT_EQ(OtherAccountsList().text(QStringLiteral("Name")), c.account);
    ASSERT_TRUE(ProductsList().find({{QStringLiteral("Prodid"), QStringLiteral("P1")}}));
    EXPECT_EQ(ProductsList().text(QStringLiteral("ProdPart")), c.product);
  }
}

// Guards: the kept lists are read when first asked for, not by company open, and a list opened
// again after a master's save shows the saved account, never the rows read before it.
TEST_F(CompanyOpenTest, PickListsAreReadWhenAskedForAndAfterTheyAreOpenedAgain) {
  ASSERT_TRUE(open({kAdmin}));
  EXPECT_FALSE(rsParties.isOpen());
  EXPECT_FALSE(rsProducts.isOpen());
  ASSERT_TRUE(PartiesList().isOpen());
  EXPECT_FALSE(PartiesList().find({{QStringLiteral("accid"), QStringLiteral("NEW1")}}));
  gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid, acode) values ('NEW1', 'Newcomer', 'BA025', 'n')"));
  EXPECT_FALSE(CustomersList().find({{QStringLiteral("accid"), QStringLiteral("NEW1")}}));  // kept until opened again
  OpenAccountPickLists();
  EXPECT_TRUE(PartiesList().find({{QStringLiteral("accid"), QStringLiteral("NEW1")}}));
  EXPECT_TRUE(CustomersList().find({{QStringLiteral("accid"), QStringLiteral("NEW1")}}));
  EXPECT_FALSE(SuppliersList().find({{QStringLiteral("accid"), QStringLiteral("NEW1")}}));
  ASSERT_TRUE(ProductsList().isOpen());
  CloseCompany();
  EXPECT_FALSE(PartiesList().isOpen());  // no company, nothing to read
}

// Guards: the customer and supplier lists, split from the parties' list read once, must hold
// exactly the parties of their group (whatever the letter case of the group id), in order.
TEST_F(CompanyOpenTest, CustomersAndSuppliersAreThePartiesOfTheirGroup) {
  CloseCompany();
  withFile([] {
    gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid, acode) values "
                              "('C1', 'beta', 'BA025', 'k'), ('C2', 'Alpha', 'ba025', 'k'), ('S1', 'alpha', 'BL023', 'k'), "
                              "('S2', 'Gamma', 'BL023', 'k'), ('C3', 'Delta', 'BA025', 'k'), ('X1', 'Aardvark', 'PE01', 'k')"));
  });
  ASSERT_TRUE(open({kAdmin}));

  const auto keys = [](const Recordset& rs) {
    QStringList out;
    for (int r = 0; r < rs.recordCount(); ++r) out << rs.at(r, "accid").toString() + QLatin1Char('=') + rs.at(r, "Name").toString();
    return out;
  };
  const auto expected = [](const char* where) {
    const Recordset rs = gDb->openrset(
        QStringLiteral("select accid, substr(trim(substr(acname, 1, 40)) || '%1', 1, 40) || '  ' || acode as Name "
                       "from accmst where %2 order by acname, accid")
            .arg(QString(40, QLatin1Char(' ')), QLatin1String(where)));
    QStringList out;
    for (int r = 0; r < rs.recordCount(); ++r) out << rs.at(r, "accid").toString() + QLatin1Char('=') + rs.at(r, "Name").toString();
    return out;
  };
  EXPECT_EQ(keys(PartiesList()), expected("grpid = 'BA025' or grpid = 'BL023'"));
  EXPECT_EQ(keys(CustomersList()), expected("grpid = 'BA025'"));
  EXPECT_EQ(keys(SuppliersList()), expected("grpid = 'BL023'"));
  EXPECT_TRUE(OtherAccountsList().find({{QStringLiteral("accid"), QStringLiteral("X1")}}));
  EXPECT_FALSE(OtherAccountsList().find({{QStringLiteral("accid"), QStringLiteral("C2")}}));
}

// Guards: company selection preselects its first line, refuses OK without a choice, and opens
// the chosen company with Enter from the list (Enter moves to OK, Enter presses it).
TEST_F(CompanyOpenTest, SelectionScreen) {
  registerCompanyOpenScreens();
  {
    frmopen screen;
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    screen.show();
    auto* list = screen.findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_EQ(list->count(), 1);
    EXPECT_TRUE(list->item(0)->isSelected());
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Select The Company "));
    list->clearSelection();
    screen.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(messages().last(), QStringLiteral("Select Company First"));
    EXPECT_EQ(messages().shown().back().title, QStringLiteral("Select Company"));
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(gDb);
  }
  auto* screen = Screens().show(QStringLiteral("frmopen"));
  ASSERT_TRUE(screen);
  screen->window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(screen->window()));
  auto* list = screen->findChild<QListWidget*>(QStringLiteral("List1"));
  EXPECT_TRUE(list->hasFocus());
  LoginScript script({kAdmin});
  QTest::keyClick(list, Qt::Key_Return);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(script.answered(), 1);
  EXPECT_TRUE(gDb);
  EXPECT_TRUE(menusOpen());
  EXPECT_FALSE(screen->isVisible());
}

// Guards: the pharmacy trade must run its own upgrade instead of the standard one, and the
// optical trade must also clear this workstation's lens-pair rows and get its report columns.
TEST_F(CompanyOpenTest, TradeSwitchesChooseTheirSteps) {
  struct Case {
    bool pharma;
    bool optical;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.pharma ? "pharmacy" : "optical");
    CloseCompany();
    QFile::remove(companyPath);
    companyPath = testenv::makeCompany();
    withFile([] {
      oldcompany::makeOld();
      gDb->exsql(QStringLiteral("insert into tempoptical (trnno, partname, prodid) values (1, 'TESTPC', 'P1'), (1, 'OTHERPC', 'P1')"));
    });
    gPharma = c.pharma;
    gOptical = c.optical;

    ASSERT_TRUE(open({kAdmin}));

    EXPECT_EQ(gDb->OpenSchema(QStringLiteral("series"), QStringLiteral("tax_rtl")), c.pharma);
    EXPECT_EQ(gDb->OpenSchema(QStringLiteral("invstk"), QStringLiteral("VnoOrd")), !c.pharma);
    EXPECT_EQ(gDb->OpenSchema(QStringLiteral("TempRc"), QStringLiteral("fld1")), c.optical);
    EXPECT_TRUE(gDb->OpenSchema(QStringLiteral("company"), QStringLiteral("Greetings")));
    EXPECT_EQ(gDb->scalar(QStringLiteral("select group_concat(partname) from (select partname from tempoptical order by rowid)")).toString(),
              c.optical ? QStringLiteral("OTHERPC") : QStringLiteral("TESTPC,OTHERPC"));
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('\n')).toStdString();
  }
}
