// The pharmacy invoice's print hand-off: a saved sale appended to the printing program's Pinv
// table (made with the folder at a first print), read back field by field with an independent
// reader (python3-dbf), the program of the edition started only after the rows are in, and
// every failure reported as one.
#include <QDir>
#include <QJsonArray>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "dbftables.h"
#include "pharmacy/core/pinvhandoff.h"
#include "salefixture.h"
#include "platform/environment.h"
#include "testenv.h"

using namespace dbftables;
using namespace salefixture;

namespace {

// The printing program's table as it delivers it: every field the hand-off writes.
const char* kPinvLayout =
    "COMN C(50); CPADR1 C(50); CPADR2 C(50); ACNAME C(30); ADR1 C(30); ADR2 C(30); ADR3 C(30); DLNO C(30); "
    "PHONE C(30); STNO C(30); TINNO C(30); DRUG C(30); PTINNO C(30); TRNO C(1); BNKNM C(40); GBE C(10); "
    "VCHRNO C(20); BDT D; QTY N(12,3); QTY2 N(12,3); FSCH N(12,2); AMTSP N(12,2); FREEQTY N(12,3); SURCH N(7,2); "
    "NAR1 C(30); UM C(5); ITEMN C(30); STKNUM C(10); EXPIRY C(10); MRP N(12,2); EXDUTY N(12,2); TAX C(1); "
    "CDIS1 N(7,2); DEX C(1); REF4 C(50); CHNO C(20); CHDT D; REF3 C(20); GRDT D; ORDREF C(20); ORDT D; DUEDT D; "
    "INCLUS C(1); MESS C(30); PRODD C(10); STAX N(7,2); AMT6 N(12,2); CRAMT N(12,2); TRM1 C(50); TRM2 C(50); "
    "TRM3 C(50); TRM4 C(50); STCD C(1); TAXRTL C(1); ACODE2 C(2); ST N(7,2); ROUNDOFF C(1); SLLMT N(7,2); "
    "DISLLMT N(7,2); NCPS N(3,0)";

// The two rows of SaveSale's invoice from row `first` of `read` on, field by field (texts cut
// to the hand-off's widths, figures, dates).
void ExpectSaleRows(const QJsonObject& read, int first) {
  const struct {
    const char* field;
    const char* first;   // the first line (Amoxil from batch B1)
    const char* second;  // the second (the syrup), "" where it is the same
  } cells[] = {
      {"comn", "Jeevan Pharma Distributors", ""},
      {"cpadr1", "14 Hospital Road", ""},
      {"cpadr2", "Opposite District Hospital, Sector 22, Chandigarh", ""},
      {"acname", "Apollo Clinic", ""},
      {"adr1", "Ward 4", ""},
      {"adr2", "Civil Lines", ""},
      {"adr3", "Jaipur", ""},
      {"dlno", "DL-20B-1234", ""},
      {"phone", "0172-2700", ""},
      {"stno", "CST-9", ""},
      {"tinno", "TIN-04", ""},
      {"drug", "", ""},
      {"ptinno", "TIN-55", ""},
      {"trno", "B", ""},
      {"bnknm", "Punjab National Bank", ""},
      {"gbe", "", ""},
      {"bdt", "2024-03-15", ""},
      {"qty", "10", "2"},
      {"qty2", "0", ""},
      {"fsch", "11", "0"},
      {"amtsp", "12", "50"},
      {"freeqty", "1", "0"},
      {"surch", "1", "0"},
      {"um", "Strip", "Btl"},
      {"stknum", "B1", "LONGBATCH-"},
      {"expiry", "03-2027", "11-2026"},
      {"mrp", "15", "60"},
      {"exduty", "0.4", "0"},
      {"tax", "T", ""},
      {"cdis1", "5", "10"},
      {"chno", "", ""},
      {"chdt", "<null>", ""},
      {"ref3", "GR-9", ""},
      {"grdt", "2024-03-14", ""},
      {"ordref", "", ""},
      {"ordt", "<null>", ""},
      {"duedt", "2024-04-14", ""},
      {"inclus", "N", ""},
      {"prodd", "", "Before mea"},
      {"stax", "4", "12.5"},
      {"amt6", "15.39", ""},
      {"cramt", "0", ""},
      {"trm4", "", ""},
      {"stcd", "V", ""},
      {"taxrtl", "V", ""},
      {"acode2", "LS", ""},
      {"st", "0", ""},
      {"roundoff", "Y", ""},
      {"sllmt", "1", "0"},
      {"disllmt", "10", "0"},
      {"ncps", "1", ""},
  };
  for (const auto& c : cells) {
    EXPECT_EQ(Cell(read, first, c.field), QLatin1String(c.first)) << c.field;
    EXPECT_EQ(Cell(read, first + 1, c.field), QLatin1String(*c.second ? c.second : c.first)) << c.field;
  }
}

class PinvHandOff : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gPharma = true;
    Company();
    gCoName = {QStringLiteral("Jeevan Pharma Distributors")};
    gCoAddr = {QStringLiteral("14 Hospital Road")};
    gCoAddr1 = {QStringLiteral("Opposite District Hospital, Sector 22, ")};
    gCoAddr2 = {QStringLiteral("Chandigarh 160022")};
    gCoIdx = 0;
    gDb->exsql(QStringLiteral("update company set faxno = 'DL-20B-1234', phone = '0172-2700', cstno = 'CST-9', "
                              "lstno = 'TIN-04'"));
    folder = testenv::home() + QStringLiteral("/pinv-") +
             QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    SetSetting(QLatin1String(kHandOffFolderSetting), folder);
    // The printing programs stand in as scripts that note which one ran and what they found.
    programs = testenv::home() + QStringLiteral("/programs-") +
               QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    QDir(programs).removeRecursively();
    QDir().mkpath(programs);
    for (const char* name : {"Invoice", "Dravik"}) {
      const QString path = programs + QLatin1Char('/') + QLatin1String(name);
      QFile script(path);
      ASSERT_TRUE(script.open(QIODevice::WriteOnly));
      script.write(QStringLiteral("#!/bin/sh\nls > \"%1/%2.ran\"\n").arg(programs, QLatin1String(name)).toUtf8());
      script.close();
      script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    SetSetting(QLatin1String(kInvoiceProgramSetting), programs + QStringLiteral("/Invoice"));
    SetSetting(QLatin1String(kDravikProgramSetting), programs + QStringLiteral("/Dravik"));
  }
  void TearDown() override {
    gPharma = false;
    gEdition = QStringLiteral("STD");
    CompanyTest::TearDown();
  }

  long long SaveSale() {
    gDb->exsql(QStringLiteral("insert into stackedPH (prodid, batchno, expdate, qty, qtybal, rate, mrp) values "
                              "('P2', 'LONGBATCH-0001', '11-2026', 10, 0, 50, 60)"));
    EXPECT_TRUE(WritePharmaLine(5, 0, Line("P1", "B1", 12, 10, 5, 11, 1, "Y", 0.4)));
    PharmaLineRow syrup = Line("P2", "LONGBATCH-0001", 50, 2, 10, 0, 0, "N");
    syrup.expiry = QStringLiteral("11-2026");
    syrup.desc = QStringLiteral("Before meals, twice a day");
    EXPECT_TRUE(WritePharmaLine(5, 0, syrup));
    PharmaDocument doc = SaleDocument(5);
    doc.grNo = QStringLiteral("GR-9");
    doc.grDate = QDate(2024, 3, 14);
    doc.ordNo = QString();
    doc.ordDate = QDate(2024, 3, 10);
    doc.chDate = QDate(2024, 3, 12);
    doc.banker = QStringLiteral("Punjab National Bank");
    const long long vno = SavePharmaInvoice(doc);
    EXPECT_NE(vno, 0) << messages().last().toStdString();
    return vno;
  }

  bool ran(const char* program) const { return QFileInfo::exists(programs + QLatin1Char('/') + QLatin1String(program) + QStringLiteral(".ran")); }

  QString folder, programs;
};

}  // namespace

// Guards: every field of a row, by its type in the program's table (texts cut to the hand-off's
// widths, figures, dates as YYYYMMDD), the rows in line order after the earlier rows, and the
// program started once the rows are in.
TEST_F(PinvHandOff, AppendsOneRowPerLineFieldByField) {
  const QString table = folder + QStringLiteral("/PINV.DBF");
  MakeDbf(table, QString::fromLatin1(kPinvLayout), QStringLiteral("{'vchrno': 'OLD1', 'itemn': 'Earlier line'}"));
  const long long vno = SaveSale();
  QString reason;
  ASSERT_TRUE(Print_DOS(vno, 1, &reason)) << reason.toStdString();
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().last().toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran("Invoice"); }, 30000));
  EXPECT_FALSE(ran("Dravik"));
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Pinv.dbf"))) << "the table keeps its own name";

  const QJsonObject read = ReadDbf(table);
  EXPECT_EQ(Column(read, "vchrno"), QStringList({"OLD1", "PH0001", "PH0001"}));
  EXPECT_EQ(Column(read, "itemn"), QStringList({"Earlier line", "Amoxil 250", "Cough Syrup"}));
  ExpectSaleRows(read, 1);
  // The dates are stored as the eight digits YYYYMMDD.
  QFile raw(table);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_TRUE(raw.readAll().contains("20240315"));

  // A second hand-off appends again; a retail bill reads "C" and "R", and copies go along.
  gDb->exsql(QStringLiteral("update salepur set invtype = 1 where vno = ?"), {vno});
  ASSERT_TRUE(Print_DOS(vno, 3, &reason)) << reason.toStdString();
  const QJsonObject again = ReadDbf(table);
  EXPECT_EQ(Column(again, "stcd"), QStringList({"", "V", "V", "C", "C"}));
  EXPECT_EQ(Column(again, "taxrtl").mid(3), QStringList({"R", "R"}));
  EXPECT_EQ(Column(again, "ncps").mid(3), QStringList({"3", "3"}));
}

// Guards: a first print, with neither the hand-off folder nor Pinv there yet, must print: the
// folder and a table holding every field are made, the rows go in, and the program is started;
// the next print appends to that table.
TEST_F(PinvHandOff, FirstPrintMakesTheFolderAndTheTable) {
  QDir(folder).removeRecursively();
  const long long vno = SaveSale();
  QString reason;
  ASSERT_TRUE(Print_DOS(vno, 1, &reason)) << reason.toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran("Invoice"); }, 30000));
  const QString table = folder + QStringLiteral("/Pinv.dbf");
  const QJsonObject read = ReadDbf(table);
  QStringList fields;
  for (const QJsonValue& f : read.value(QStringLiteral("fields")).toArray()) fields << f.toString();
  EXPECT_EQ(fields, QStringLiteral("comn cpadr1 cpadr2 acname adr1 adr2 adr3 dlno phone stno tinno drug ptinno trno "
                                   "bnknm gbe vchrno bdt qty qty2 fsch amtsp freeqty surch nar1 um itemn stknum expiry "
                                   "mrp exduty tax cdis1 dex ref4 chno chdt ref3 grdt ordref ordt duedt inclus mess "
                                   "prodd stax amt6 cramt trm1 trm2 trm3 trm4 stcd taxrtl acode2 st roundoff sllmt "
                                   "disllmt ncps")
                        .split(QLatin1Char(' ')));
  ExpectSaleRows(read, 0);

  ASSERT_TRUE(Print_DOS(vno, 2, &reason)) << reason.toStdString();
  EXPECT_EQ(Column(ReadDbf(table), "ncps"), QStringList({"1", "1", "2", "2"}));
}

// Guards: a folder that cannot be made, an invoice without lines and a table that cannot take a
// figure are each reported as a failed hand-off, the table is left as it was and the program is
// not started (the invoice itself stays saved).
TEST_F(PinvHandOff, FailuresAreReportedAndNothingIsStarted) {
  const long long vno = SaveSale();
  const QString blocker = testenv::home() + QStringLiteral("/not-a-folder");
  const struct {
    const char* name;
    std::function<void()> arrange;
    long long vno;
    const char* reason;
  } cases[] = {
      {"folder under a file", [&] {
         QFile file(blocker);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         SetSetting(QLatin1String(kHandOffFolderSetting), blocker + QStringLiteral("/handoff"));
       }, vno, "could not be made"},
      {"no lines", [&] {
         SetSetting(QLatin1String(kHandOffFolderSetting), folder);
         MakeDbf(folder + QStringLiteral("/pinv.dbf"), QString::fromLatin1(kPinvLayout), "{}");
       }, vno + 100, "no lines"},
      {"figure too wide", [&] {
         QFile::remove(folder + QStringLiteral("/pinv.dbf"));
         MakeDbf(folder + QStringLiteral("/pinv.dbf"), QStringLiteral("VCHRNO C(20); QTY N(1,0)"), "{}");
       }, vno, "does not fit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    const QByteArray before = [&] {
      QFile f(folder + QStringLiteral("/pinv.dbf"));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    messages().clear();
    messages().expect(QLatin1String(kHandOffFailed));
    QString reason;
    EXPECT_FALSE(Print_DOS(c.vno, 1, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << reason.toStdString();
    EXPECT_EQ(messages().texts(), QStringList({QLatin1String(kHandOffFailed) + QStringLiteral(": ") + reason}));
    QFile after(folder + QStringLiteral("/pinv.dbf"));
    EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), before);
  }
  EXPECT_FALSE(QFileInfo::exists(blocker + QStringLiteral("/handoff")));
  EXPECT_FALSE(ran("Invoice"));
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from masvoucher where vno = ?"), {vno}).toInt(), 1);
}

// Guards: the DRAVIK edition asks for the copies (2 proposed) and starts its own program; a
// cancelled question prints nothing; elsewhere one copy goes without a question.
TEST_F(PinvHandOff, DravikAsksForCopiesAndStartsItsProgram) {
  EXPECT_EQ(PharmaCopies(), std::optional<int>(1));
  EXPECT_TRUE(messages().prompts().isEmpty());
  gEdition = QStringLiteral("DRAVIK");
  messages().type(QStringLiteral("4"));
  EXPECT_EQ(PharmaCopies(), std::optional<int>(4));
  ASSERT_EQ(messages().prompts().size(), 1);
  EXPECT_TRUE(messages().prompts().at(0).contains(QStringLiteral("No of Copies To Print")));
  messages().type(std::nullopt);
  EXPECT_EQ(PharmaCopies(), std::nullopt);

  MakeDbf(folder + QStringLiteral("/Pinv.dbf"), QString::fromLatin1(kPinvLayout), "{}");
  const long long vno = SaveSale();
  QString reason;
  ASSERT_TRUE(Print_DOS(vno, 2, &reason)) << reason.toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ran("Dravik"); }, 30000));
  EXPECT_FALSE(ran("Invoice"));
  EXPECT_EQ(Column(ReadDbf(folder + QStringLiteral("/Pinv.dbf")), "ncps").mid(1), QStringList({"2", "2"}));
}
