// The external print hand-off: a saved invoice appended to the dBASE table Sinv, read back
// with an independent reader (Debian's python3-dbf), and the printing program started.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include "invoicefixture.h"
#include "invoicing/handoff.h"
#include "invoicing/invoiceprint.h"
#include "invoicing/core/invoicesave.h"
#include "platform/environment.h"
#include "dbftables.h"
#include "testenv.h"

using namespace dbftables;

namespace {

class HandOff : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gEdition = QStringLiteral("STDDOS");
    gCoName = {QStringLiteral("Orvessa Sample Traders")};
    gCoAddr = {QStringLiteral("12 Market Road")};
    gCoAddr1 = {QStringLiteral("Karol Bagh, ")};
    gCoAddr2 = {QStringLiteral("New Delhi")};
    gCoIdx = 0;
    folder = testenv::home() + QStringLiteral("/handoff-") +
             QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    SetSetting(QLatin1String(kHandOffFolderSetting), folder);
    program = folder + QStringLiteral("/Bill");
    SetSetting(QLatin1String(kBillProgramSetting), program);
    // The printing program stands in as a script that notes it ran, and how many rows the
    // table held by then.
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nwc -c < \"$(ls | grep -i '^sinv.dbf$')\" > started.txt\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);

    fixture::Party("CUST01", "Ravi Traders", 100000, "Blue Dart", "State Bank");
    gDb->exsql("update accmst set Adr2 = 'Near Station', tinno = 'TIN-77' where accid = 'CUST01'");
    fixture::ChargeAccount("FRT001", "Freight");
    fixture::ChargeAccount("DIS001", "Trade Discount");
    fixture::Product("P001", "Steel Rod", 50);
    fixture::Product("P002", "Copper Wire", 10);
    fixture::Product("P003", "Brass Sheet", 10);
    gDb->exsql("update Products set UM = 'Kgs'");
    gDb->exsql("update company set phone = '011-2345', faxno = '011-2346', cstno = 'CST-1', lstno = 'TIN-1'");
    fixture::Series("S1", "INV0007");
  }
  void TearDown() override {
    gEdition = QStringLiteral("STD");
    CompanyTest::TearDown();
  }

  // Three lines worth 100, "Add" 10 freight after tax, 12.5 % tax on the sales account.
  long long SaveTaxedInvoice() {
    fixture::Line(trnno, 1, "P001", 1, 50, 0, 50);
    fixture::Line(trnno, 2, "P002", 2, 10, 0, 20);
    fixture::Line(trnno, 3, "P003", 3, 10, 0, 30);
    fixture::Charge(trnno, "FRT001", 10, "Add", "After Tax");
    return Save("SAL001", ComputeInvoiceTotals(100, {0, 10}, 12.5, false));
  }

  long long Save(const QString& salesAccount, const InvoiceTotals& totals) {
    InvoiceDocument doc;
    doc.trnno = trnno;
    doc.party = "CUST01";
    doc.partyName = "Ravi Traders";
    doc.creditLimit = 100000;
    doc.salesAccount = salesAccount;
    doc.billNo = "INV0007";
    doc.seriesId = "S1";
    doc.trnDate = QDate(2024, 3, 15);
    doc.dueDate = QDate(2024, 4, 14);
    doc.grDate = doc.chDate = doc.ordDate = QDate(2024, 3, 15);
    doc.grNo = "GR-9";
    doc.chNo = "CH-4";
    doc.ordNo = "ORD-2";
    doc.transport = "Blue Dart";
    doc.banker = "State Bank";
    doc.totals = totals;
    const long long vno = SaveInvoice(doc);
    EXPECT_NE(vno, 0);
    return vno;
  }

  // The program's note of the table size it found, once it has run.
  QString ProgramNote() {
    const QString note = folder + QStringLiteral("/started.txt");
    for (int i = 0; i < 1200 && QFileInfo(note).size() == 0; ++i) QThread::msleep(25);  // up to 30 s on a busy machine
    QFile f(note);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).trimmed() : QString();
  }

  QString folder, program;
  long long trnno = 7;
};

}  // namespace

// The external program's own table gets its fields matched by name, its earlier rows kept,
// and the invoice's rows in the order given: a wrong kind, sign or order misprints the bill.
TEST_F(HandOff, AppendsItemChargeAndTaxRowsToTheProgramsTable) {
  const QString table = folder + QStringLiteral("/SINV.DBF");
  MakeDbf(table, "TYP C(1); ACNAME C(20); VCHRNO C(10); ITEMN C(30); AMT N(12,2); AMT6 N(10,2); "
                 "BDT D; DES C(40); STCD C(1); EXTRA C(5)",
          "('X', 'Earlier bill', 'OLD1', 'Old item', 1.5, 0, datetime.date(2024, 1, 2), '', 'V', 'keep')");
  const long long vno = SaveTaxedInvoice();

  QString reason;
  ASSERT_TRUE(HandOffInvoice(vno, &reason)) << reason.toStdString();
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().last().toStdString();
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Sinv.dbf"))) << "the table keeps its own name";

  const QJsonObject read = ReadDbf(table);
  EXPECT_EQ(Column(read, "typ"), QStringList({"X", "D", "D", "D", "A", "T"}));
  EXPECT_EQ(Cell(read, 0, "acname"), "Earlier bill");
  EXPECT_EQ(Cell(read, 0, "extra"), "keep");
  EXPECT_EQ(Cell(read, 0, "bdt"), "2024-01-02");
  // Item rows: the rate in Amt, the tax on every row, the invoice date.
  EXPECT_EQ(Column(read, "itemn").mid(1, 3), QStringList({"Steel Rod", "Copper Wire", "Brass Sheet"}));
  EXPECT_EQ(Column(read, "amt").mid(1, 3), QStringList({"50", "10", "10"}));
  EXPECT_EQ(Column(read, "amt6").mid(1, 3), QStringList({"12.5", "12.5", "12.5"}));
  EXPECT_EQ(Cell(read, 1, "acname"), "Ravi Traders");
  EXPECT_EQ(Cell(read, 1, "vchrno"), "INV0007");
  EXPECT_EQ(Cell(read, 1, "bdt"), "2024-03-15");
  EXPECT_EQ(Cell(read, 1, "stcd"), "V");
  EXPECT_EQ(Cell(read, 1, "extra"), "") << "a field the hand-off does not know stays empty";
  // The charge after tax, positive for "Add"; the tax row with the invoice's tax.
  EXPECT_TRUE(Cell(read, 4, "des").startsWith("Add Freight")) << Cell(read, 4, "des").toStdString();
  EXPECT_EQ(Cell(read, 4, "amt"), "10");
  EXPECT_EQ(Cell(read, 5, "amt6"), "12.5");
  EXPECT_EQ(Cell(read, 5, "des"), "");
  EXPECT_EQ(Cell(read, 5, "bdt"), "<null>") << "charge and tax rows carry no bill fields";

  // The program was started after every row was in the table.
  EXPECT_EQ(ProgramNote().toLongLong(), QFileInfo(table).size());
}

// A table the hand-off creates itself carries every field; texts are cut to the characters
// the program reads, a "Less" charge is negative, a tax-free bill has no tax row, and a
// second hand-off of the same invoice appends its rows again.
TEST_F(HandOff, CreatesItsDefaultTableAndAppendsEachPrintAgain) {
  gCoName = {QString(60, QLatin1Char('N'))};
  gCoAddr2 = {QString()};
  gDb->exsql("update accmst set AcName = ? where accid = 'CUST01'", {QString(40, QLatin1Char('R'))});
  fixture::Line(trnno, 1, "P001", 2, 50, 10, 90);
  fixture::Charge(trnno, "DIS001", 4.5, "Less", "Before Tax");
  gDb->exsql("update tempochrg set damount = 5");
  const long long vno = Save("SAL003", ComputeInvoiceTotals(90, {-4.5, 0}, 0, false));

  ASSERT_TRUE(HandOffInvoice(vno));
  ASSERT_TRUE(HandOffInvoice(vno));
  const QJsonObject read = ReadDbf(folder + QStringLiteral("/Sinv.dbf"));
  const QStringList fields = read.value("fields").toVariant().toStringList();
  for (const char* f : {"comn", "cpadr1", "cpadr2", "acname", "adr1", "adr2", "adr3", "faxno", "phone", "stno",
                        "tinno", "ptinno", "trno", "vchrno", "bdt", "qty", "qty_2", "amt", "cdis", "um", "itemn",
                        "chno", "ref4", "amt6", "trm1", "trm5", "st", "stcd", "taxrtl", "roundoff", "grdt", "ref3",
                        "ordt", "ordref", "chdt", "duedt", "bnknm", "frm", "typ", "greetings", "des"})
    EXPECT_TRUE(fields.contains(QLatin1String(f))) << f;
  EXPECT_EQ(Column(read, "typ"), QStringList({"D", "B", "D", "B"}));

  EXPECT_EQ(Cell(read, 0, "comn"), QString(50, QLatin1Char('N')));
  EXPECT_EQ(Cell(read, 0, "acname"), QString(30, QLatin1Char('R')));
  EXPECT_EQ(Cell(read, 0, "cpadr1"), "12 Market Road");
  EXPECT_EQ(Cell(read, 0, "cpadr2"), "Karol Bagh,") << "an empty third line adds nothing";
  EXPECT_EQ(Cell(read, 0, "adr2"), "Near Station");
  EXPECT_EQ(Cell(read, 0, "phone"), "011-2345");
  EXPECT_EQ(Cell(read, 0, "faxno"), "011-2346");
  EXPECT_EQ(Cell(read, 0, "stno"), "CST-1");
  EXPECT_EQ(Cell(read, 0, "tinno"), "TIN-1");
  EXPECT_EQ(Cell(read, 0, "ptinno"), "TIN-77");
  EXPECT_EQ(Cell(read, 0, "trno"), "B");
  EXPECT_EQ(Cell(read, 0, "qty"), "2");
  EXPECT_EQ(Cell(read, 0, "cdis"), "10");
  EXPECT_EQ(Cell(read, 0, "um"), "Kgs");
  EXPECT_EQ(Cell(read, 0, "chno"), "CH-4");
  EXPECT_EQ(Cell(read, 0, "ref3"), "GR-9");
  EXPECT_EQ(Cell(read, 0, "ordref"), "ORD-2");
  EXPECT_EQ(Cell(read, 0, "ref4"), "Blue Dart");
  EXPECT_EQ(Cell(read, 0, "bnknm"), "State Bank");
  EXPECT_EQ(Cell(read, 0, "duedt"), "2024-04-14");
  EXPECT_EQ(Cell(read, 0, "roundoff"), "Y");
  EXPECT_EQ(Cell(read, 0, "taxrtl"), "V");

  EXPECT_EQ(Cell(read, 1, "des"), "Less Trade Discount @ 5%");
  EXPECT_EQ(Cell(read, 1, "amt"), "-4.5");
  EXPECT_EQ(Cell(read, 1, "stcd"), "V");
  EXPECT_EQ(Cell(read, 1, "roundoff"), "Y");
  EXPECT_EQ(Cell(read, 1, "acname"), "") << "a charge row names no party";
}

// Central sales: the class letters and the statutory form of the sales account travel on
// every row, so the program prints the right tax heading.
TEST_F(HandOff, CentralSalesAccountMarksItsRows) {
  fixture::Line(trnno, 1, "P001", 1, 50, 0, 50);
  const long long vno = Save("SAL004", ComputeInvoiceTotals(50, {0, 0}, 2, false));
  const std::vector<SinvRow> rows = SinvRows(vno);
  ASSERT_EQ(rows.size(), 2u);
  auto field = [](const SinvRow& row, const char* name) {
    for (const auto& [f, v] : row)
      if (f == QLatin1String(name)) return v;
    return QVariant();
  };
  EXPECT_EQ(field(rows[0], "Stcd").toString(), "C");
  EXPECT_EQ(field(rows[0], "Taxrtl").toString(), "R");
  EXPECT_EQ(field(rows[0], "Frm").toString(), "C");
  EXPECT_EQ(field(rows[0], "St").toDouble(), 2);
  EXPECT_EQ(field(rows[1], "TYP").toString(), "T");
  EXPECT_EQ(field(rows[1], "Amt6").toDouble(), 1);
  EXPECT_EQ(field(rows[1], "Frm").toString(), "C");
  EXPECT_EQ(field(rows[1], "Taxrtl").toString(), "R");
}

// A program that is not there must never pass for a successful print: the user is told the
// invoice is saved and the hand-off failed, and the rows stay for a later run.
TEST_F(HandOff, MissingProgramIsReportedAndTheRowsStay) {
  messages().expect(QStringLiteral("invoice saved, hand-off failed: "));
  QFile::remove(program);
  const long long vno = SaveTaxedInvoice();
  QString reason;
  EXPECT_FALSE(HandOffInvoice(vno, &reason));
  EXPECT_TRUE(reason.contains(program)) << reason.toStdString();
  ASSERT_EQ(messages().texts().size(), 1);
  EXPECT_TRUE(messages().last().startsWith(QStringLiteral("invoice saved, hand-off failed: "))) << messages().last().toStdString();
  EXPECT_TRUE(messages().last().contains(QStringLiteral("was not found")));
  EXPECT_EQ(ReadDbf(folder + QStringLiteral("/Sinv.dbf")).value("rows").toArray().size(), 5);
}

// A table the rows cannot go into is left exactly as it was (no half invoice for the
// program to print) and the failure names the cause.
TEST_F(HandOff, RefusedTableIsLeftAsItWas) {
  struct Case {
    const char* layout;
    const char* row;
    const char* because;
  };
  const Case cases[] = {
      {"TYP C(1); AMT N(3,1)", "('X', 1.5)", "does not fit the field AMT"},
      {"KIND C(1); AMT N(12,2)", "('X', 1.5)", "no field TYP"},
  };
  const long long vno = SaveTaxedInvoice();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    const QString table = folder + QStringLiteral("/Sinv.dbf");
    QFile::remove(table);
    MakeDbf(table, QString::fromLatin1(c.layout), QString::fromLatin1(c.row));
    QFile before(table);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray bytes = before.readAll();
    before.close();
    messages().clear();
    messages().expect(QStringLiteral("invoice saved, hand-off failed: "));

    QString reason;
    EXPECT_FALSE(HandOffInvoice(vno, &reason));
    EXPECT_TRUE(reason.contains(QLatin1String(c.because))) << reason.toStdString();
    EXPECT_TRUE(messages().last().startsWith(QStringLiteral("invoice saved, hand-off failed: ")));
    QFile after(table);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
    EXPECT_EQ(QDir(folder).entryList({"*.dbf"}, QDir::Files), QStringList({"Sinv.dbf"})) << "no work copy left";
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/started.txt"))) << "the program is not started";
  }
}

// Printing an invoice in this edition must go to the external program, not to the report
// engine, and a failed hand-off must not count as a print.
TEST_F(HandOff, PrintingAnInvoiceHandsItOff) {
  const long long vno = SaveTaxedInvoice();
  const QString out = testenv::home() + QStringLiteral("/printed-handoff");
  QDir(out).removeRecursively();
  QDir().mkpath(out);
  qputenv("ORVESSA_REPORT_DIR", out.toUtf8());
  EXPECT_TRUE(PrintInvoice(vno));
  EXPECT_FALSE(ProgramNote().isEmpty());
  EXPECT_EQ(ReadDbf(folder + QStringLiteral("/Sinv.dbf")).value("rows").toArray().size(), 5);
  EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty());

  QFile::remove(program);
  messages().expect(QStringLiteral("invoice saved, hand-off failed: "));
  EXPECT_FALSE(PrintInvoice(vno));
  qunsetenv("ORVESSA_REPORT_DIR");
  EXPECT_TRUE(messages().last().startsWith(QStringLiteral("invoice saved, hand-off failed: ")));
}
