// The RG-23D and FORM-2 registers on a real company file: which stack entries and sale lines
// a period lists, where each issue stands, the balances shown, and both prints driven from
// their screens with the keyboard and read back from the PDF.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "excise/core/form2register.h"
#include "excise/core/rg23register.h"
#include "excise/excisescreens.h"
#include "excise/exciseregisters.h"
#include "excisefixture.h"
#include "platform/environment.h"
#include "reporttest.h"
#include "ui/screenregistry.h"

using namespace excisefixture;

namespace {

class ExciseRegisterTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Party("SUP1", "Bharat Steels", "BL023", "Sup");
    Party("CUS1", "Mehta & Sons", "BA025", "Cus");
    Party("CUS2", "O'Brien Traders", "BA025", "Obr");
    Product("P1", "MS Sheet", "Kg", "7208.10");
    Product("P2", "MS Rod", "Kg", "7214.20");
    gDb->exsql("update company set range = 'Range-4', division = 'Div-II', collect = 'Pune-I', cexrgno = 'AABCR1234', "
               "itno = 'AABCR1234P'");
  }
  void TearDown() override {
    setClock({});
    Screens().reset();
    ReportTest::TearDown();
  }
  // This workstation's TempRc rows as text, in the order written.
  static QStringList Rows(const char* columns) {
    const Recordset rs = gDb->openrset(QStringLiteral("select %1 from temprc where partname = ? order by rowid")
                                           .arg(QLatin1String(columns)),
                                       {gMachine});
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < rs.fieldCount(); ++c) cells << rs.at(r, c).toString();
      rows << cells.join(QLatin1Char('|'));
    }
    return rows;
  }
};

// A stack entry with three issues (two sales and a credit note) must carry the first on its
// own row and each further one on an extra row that repeats only the duty %; the balances
// shown are the present ones; an entry received before the period stays out even though it
// was issued within it; an opening entry of the period is listed without issues.
TEST_F(ExciseRegisterTest, Rg23DListsEachEntryWithItsIssues) {
  const QDate d(2024, 4, 10);
  const long long before = Receive("PURC", "OLD1", QDate(2024, 3, 20), "SUP1", {{"P2", 10, 50, 16, 8}});
  const long long pur = Receive("PURC", "B200", d, "SUP1", {{"P1", 100, 40, 16, 6.4}, {"P2", 20, 50, 16, 8}});
  const long long open = Receive("OPEXC", "A100", QDate(2024, 4, 1), "SUP1", {{"P2", 5, 50, 16, 8}});
  Issue("SALE", "S1", QDate(2024, 4, 12), "CUS1", {{"P1", 30, 60, pur, 1, 192}, {"P2", 2, 70, before, 1, 16}});
  Issue("SALE", "S2", QDate(2024, 4, 15), "CUS2", {{"P1", 20, 60, pur, 1, 128}});
  Issue("CREDIT", "C1", QDate(2024, 4, 16), "CUS1", {{"P1", 5, 60, pur, 1, 32}});
  gDb->exsql("update stacked set qty = 55, tduty = 352 where vno = ? and srno = 1", {pur});

  excise::BuildRg23DRegister(QDate(2024, 4, 1), QDate(2024, 4, 30));
  const QString p = QString::number(pur), o = QString::number(open);
  EXPECT_EQ(Rows("acname, billno, billdate, statename, address, areaid, areaname, particulars, vno, srno, day1, day2, "
                 "day3, day6"),
            QStringList({
                "MS Rod|A100|2024-04-01|Bharat Steels|Sup Street,Sup Area,Sup City|Sup-RNG|Sup-DIV|Sup-ECC|" + o +
                    "|1|16|40|5|8",
                "MS Sheet|B200|2024-04-10|Bharat Steels|Sup Street,Sup Area,Sup City|Sup-RNG|Sup-DIV|Sup-ECC|" + p +
                    "|1|16|352|55|6.4",
                "MS Sheet|||||||" "|" + p + "|1|16|0|0|0",
                "MS Sheet|||||||" "|" + p + "|1|16|0|0|0",
                "MS Rod|B200|2024-04-10|Bharat Steels|Sup Street,Sup Area,Sup City|Sup-RNG|Sup-DIV|Sup-ECC|" + p +
                    "|2|16|160|20|8",
            }))
      << "bill-number order; the extra rows leave the bill, balances and supplier empty";
  EXPECT_EQ(Rows("stateid, address1, name, companyname, name1, ordno, trndate, day4, day5"),
            QStringList({"|||||||0|0", "Mehta & Sons|Cus Street,Cus Area,Cus City|Cus-RNG|Cus-DIV|Cus-ECC|S1|2024-04-12|30|192",
                         "O'Brien Traders|Obr Street,Obr Area,Obr City|Obr-RNG|Obr-DIV|Obr-ECC|S2|2024-04-15|20|128",
                         "Mehta & Sons|Cus Street,Cus Area,Cus City|Cus-RNG|Cus-DIV|Cus-ECC|C1|2024-04-16|5|32",
                         "|||||||0|0"}))
      << "issues in date order, the credit note among them";

  excise::BuildRg23DRegister(QDate(2024, 5, 1), QDate(2024, 5, 31));
  EXPECT_TRUE(Rows("acname").isEmpty()) << "an empty period leaves no rows, not the last run's";
}

// Each sale line drawn on a stack entry is one row with its purchase and supplier; lines
// without a stack entry, notes and sales outside the period stay out.
TEST_F(ExciseRegisterTest, Form2ListsSaleLinesWithTheirPurchase) {
  const long long pur = Receive("PURC", "B200", QDate(2024, 3, 5), "SUP1", {{"P1", 100, 40, 16, 6.4, 3.2}});
  gDb->exsql("update stacked set tduty = 400, cessval = 8 where vno = ?", {pur});
  Issue("SALE", "S1", QDate(2024, 4, 12), "CUS1",
        {{"P1", 30, 60, pur, 1, 192, 3.84}, {"P2", 4, 70}, {"P1", 10, 60, pur, 1, 64, 1.28}});
  Issue("SALE", "S9", QDate(2024, 5, 2), "CUS1", {{"P1", 1, 60, pur, 1, 6.4}});
  Issue("DEBIT", "D1", QDate(2024, 4, 13), "SUP1", {{"P1", 2, 60, pur, 1, 12.8}});

  excise::BuildForm2Register(QDate(2024, 4, 1), QDate(2024, 4, 30));
  const QString row = "S1|2024-04-12|MS Sheet|7208.10|%1|%2|%3|B200|2024-03-05|Bharat Steels|Sup Street|Sup Area|Sup City|400|8";
  EXPECT_EQ(Rows("billno, billdate, acname, prodname, day1, day2, day3, ordno, trndate, statename, areaid, stateid, "
                 "areaname, day4, day5"),
            QStringList({row.arg("30", "192", "3.84"), row.arg("10", "64", "1.28")}));
  excise::BuildForm2Register(QDate(2024, 6, 1), QDate(2024, 6, 30));
  EXPECT_TRUE(Rows("billno").isEmpty());
}

// Both menu screens must open, take a period from the date dialog and print their template
// with the company's excise particulars and the rows of that period.
TEST_F(ExciseRegisterTest, PrintFromTheScreens) {
  setClock([] { return QDateTime(QDate(2024, 4, 20), QTime(10, 0)); });
  const long long pur = Receive("PURC", "B200", QDate(2024, 4, 10), "SUP1", {{"P1", 100, 40, 16, 6.4}});
  Issue("SALE", "S1", QDate(2024, 4, 12), "CUS2", {{"P1", 30, 60, pur, 1, 192}});
  registerExciseScreens();
  struct Case {
    const char* screen;
    const char* caption;
    Qt::Key dateKey, printKey;
    const char* templateName;
    std::vector<const char*> texts;
  };
  const Case cases[] = {
      {"frmRg23D", "FormRG-23D", Qt::Key_F2, Qt::Key_F3, "exciserg23",
       {"Anand & D'Souza Traders", "FORM RG-23D", "Range-4", "Div-II", "Pune-I", "AABCR1234P", "B200 Bharat Steels",
        "MS Sheet 16.00 6.400 O'Brien Traders S1 30.000 192.00 100.000 640.00", "10/04/2024", "12/04/2024"}},
      {"frmForm2", "FORM-2", Qt::Key_F4, Qt::Key_F6, "form2",
       {"Anand & D'Souza Traders", "FORM-2", "Range-4", "Div-II", "Pune-I", "AABCR1234",
        "S1 12/04/2024 MS Sheet 7208.10 30.000 192.00 B200 Bharat Steels 640.00 0.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    ASSERT_TRUE(Screens().has(c.screen)) << "the menu entry needs its screen";
    QWidget* screen = Screens().show(c.screen, {});
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->windowTitle(), c.caption);
    EXPECT_EQ(gFromDate, QDate(2024, 4, 10));
    QApplication::setActiveWindow(screen);
    AnswerPeriodDialog(QDate(2024, 1, 1), QDate(2024, 1, 31));
    QTest::keyClick(screen, c.dateKey);
    EXPECT_EQ(gToDate, QDate(2024, 1, 31));
    ForgetPrints();
    QTest::keyClick(screen, c.printKey);
    const QString empty = Printed(c.templateName);
    EXPECT_TRUE(empty.contains("Anand & D'Souza Traders")) << "an empty period still prints";
    EXPECT_FALSE(empty.contains("Bharat Steels"));

    AnswerPeriodDialog(QDate(2024, 4, 1), QDate(2024, 4, 30));
    QTest::keyClick(screen, c.dateKey);
    ForgetPrints();
    QTest::keyClick(screen, c.printKey);
    const QString printed = Printed(c.templateName);
    for (const char* text : c.texts) EXPECT_TRUE(printed.contains(text)) << text << "\n" << printed.toStdString();
  }
}

}  // namespace
