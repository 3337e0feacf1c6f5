// The balance sheet on a small company: the net result and both side totals, the packing of
// the groups into two printed columns, the groups and accounts listed for a period and a
// branch, the monthly table, the drill-down, and both prints read back from their PDFs.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include "books/core/balancesheet.h"
#include "books/frmbalance.h"
#include "data/values.h"
#include "reporttest.h"
#include "ui/core/reportrules.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"

namespace {

// Wrong: the result's side, its words or a total off by the result, or a zero shown as a profit.
TEST(BalanceNetResultRules, ResultAndSideTotals) {
  struct Case {
    double debit, credit;
    const char* caption;
    const char* amount;
    const char* debitTotal;
    const char* creditTotal;
  };
  const Case cases[] = {
      {5000, 4200, "Net Profit", "800", "5000.00", "5000.00"},
      {4200, 5000, "Net Loss", "800", "5000.00", "5000.00"},
      {3000, 3000, "Net Loss", "0", "3000.00", "3000.00"},
      {1234.75, 0.25, "Net Profit", "1234.5", "1234.75", "1234.75"},
      {0.1 + 0.2, 0.3, "Net Loss", "0", "0.30", "0.30"},  // a float residue is no result
      {0, 0, "Net Loss", "0", "0.00", "0.00"},
  };
  for (const Case& c : cases) {
    const BalanceNetResult net = BalanceSheetNetResult(c.debit, c.credit);
    SCOPED_TRACE(testing::Message() << c.debit << " / " << c.credit);
    EXPECT_EQ(net.caption, c.caption);
    EXPECT_EQ(net.amount, c.amount);
    EXPECT_EQ(net.debitTotal, c.debitTotal);
    EXPECT_EQ(net.creditTotal, c.creditTotal);
    EXPECT_EQ(net.profit, QString(c.caption) == "Net Profit");
  }
}

// Each row as written for the print: "srno:left|day1|right|day3|day2".
QStringList Packed(const std::vector<BalanceGroupRow>& rows) {
  QStringList printed;
  for (const BalancePrintRow& r : TwoColumnLayout(rows))
    printed << QStringLiteral("%1:%2|%3|%4|%5|%6")
                   .arg(r.srno)
                   .arg(r.particulars)
                   .arg(r.day1)
                   .arg(r.acname)
                   .arg(r.day3)
                   .arg(r.day2);
  return printed;
}

// Wrong: a credit group printed beside the wrong debit group, twice, or lost; a name mangled;
// a row left with neither group not written (its own credit kept) as the print's rows are.
TEST(BalanceSheetPrintRules, TwoColumnPacking) {
  struct Case {
    const char* name;
    std::vector<BalanceGroupRow> rows;
    QStringList printed;
  };
  const Case cases[] = {
      {"debit, credit, debit, credit",
       {{"A", 1000, 0}, {"B", 0, 700}, {"C", 200, 0}, {"D", 0, 500}},
       {"1:A|1000|B|700|700", "2:|0|D|500|500", "3:C|200||0|0", "4:|0||0|500"}},
      {"only debits", {{"A", 10, 0}, {"C", 20, 0}}, {"1:A|10||0|0", "2:C|20||0|0"}},
      {"only credits", {{"B", 0, 5}, {"D", 0, 6}}, {"1:|0|B|5|5", "2:|0|D|6|6"}},
      {"credits first",
       {{"B", 0, 5}, {"D", 0, 6}, {"A", 7, 0}},
       {"1:|0|B|5|5", "2:|0|D|6|6", "3:A|7||0|0"}},
      {"an emptied row between debit groups",
       {{"B", 0, 5}, {"A", 7, 0}, {"D", 0, 6}, {"E", 0, 8}, {"F", 9, 0}},
       {"1:|0|B|5|5", "2:A|7|D|6|6", "3:|0|E|8|8", "4:|0||0|8", "5:F|9||0|0"}},
      {"names as stored",
       {{"D'Souza Capital", 0, 100}, {"Loans & Advances", 0, 50}, {"Cash", 150, 0}},
       {"1:|0|D'Souza Capital|100|100", "2:|0|Loans & Advances|50|50", "3:Cash|150||0|0"}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Packed(c.rows), c.printed);
  }
}

class BalanceSheet : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gDb->exsql("insert into grpmst (grpid, grpname, ALIE) values ('BL030', 'Loans & Advances', 'L')");
    gDb->exsql("insert into Branch (brid, brname) values ('B1', 'Main'), ('B2', 'Camp')");
    Account("#C1", "D'Souza & Sons", "BA025");
    Account("#S1", "Mehta Suppliers", "BL023");
    Account("#L1", "Kapoor Loan", "BL030");
    const long long capital = Voucher("JOUR", "J-1", QDate(2000, 1, 1), {}, "B1");
    Line(capital, 1, "CASHAC", 10000, 0);
    Line(capital, 2, "CAPITL", 0, 10000);
    const long long furniture = Voucher("JOUR", "J-2", QDate(2024, 1, 5), {}, "B1");
    Line(furniture, 1, "FURNIT", 2500, 0);
    Line(furniture, 2, "CASHAC", 0, 2500);
    const long long sale = Voucher("SALE", "S-1", QDate(2024, 1, 10), "#C1", "B2");
    Line(sale, 1, "#C1", 5000, 0);
    Line(sale, 2, "SAL002", 0, 5000);
    const long long purchase = Voucher("PURC", "P-1", QDate(2024, 2, 10), "#S1", "B1");
    Line(purchase, 1, "PUR002", 3000, 0);
    Line(purchase, 2, "#S1", 0, 3000);
    const long long rent = Voucher("JOUR", "J-3", QDate(2024, 2, 20), {}, "B1");
    Line(rent, 1, "RENT", 500, 0);
    Line(rent, 2, "CASHAC", 0, 500);
    const long long loan = Voucher("JOUR", "J-4", QDate(2024, 3, 1), {}, "B1");
    Line(loan, 1, "CASHAC", 1200, 0);
    Line(loan, 2, "#L1", 0, 1200);
    // After today: never counts.
    const long long later = Voucher("JOUR", "J-5", QDate(2024, 3, 16), {}, "B1");
    Line(later, 1, "SALARY", 700, 0);
    Line(later, 2, "CASHAC", 0, 700);
  }

  frmBalance* open() {
    auto* screen = new frmBalance;
    screen->show();
    QApplication::processEvents();
    return screen;
  }
  static QString text(const frmBalance* s, const char* name) {
    if (const auto* label = s->findChild<QLabel*>(name)) return label->text();
    return s->findChild<QLineEdit*>(name)->text();
  }
  // Each row of a grid as "name|debit|credit".
  static QStringList Rows(const ReportView& g) {
    QStringList rows;
    if (!g.Visible()) return rows;
    for (int r = 1; r <= g.dataRowCount(); ++r)
      rows << QStringList{g.TextMatrix(r, kBalName), g.TextMatrix(r, kBalDebit), g.TextMatrix(r, kBalCredit)}.join('|');
    return rows;
  }
  static void click(ReportView* grid, int row) {
    const QRect cell = grid->grid()->visualRect(grid->grid()->model()->index(row - 1, kBalName));
    QTest::mouseClick(grid->grid()->viewport(), Qt::LeftButton, {}, cell.center());
  }
};

// Wrong: a trading group on the balance sheet, a later voucher counted, the result on the
// wrong side or the side totals apart.
TEST_F(BalanceSheet, GroupsResultAndTotalsAsOnToday) {
  frmBalance* screen = open();
  EXPECT_EQ(screen->windowTitle(), "Balance Sheet - 01/01/2000 To 15/03/2024");
  EXPECT_EQ(Rows(*screen->grid()),
            (QStringList{"Capital Account||10000.00", "Cash and Bank Balances|8200.00|", "Fixed Assets|2500.00|",
                         "Loans & Advances||1200.00", "Sundry Creditors||3000.00", "Sundry Debtors|5000.00|"}));
  EXPECT_EQ(text(screen, "lblProfit"), "Net Profit");
  EXPECT_EQ(text(screen, "lblamt"), "1500");
  EXPECT_EQ(text(screen, "Text1"), "15700.00");
  EXPECT_EQ(text(screen, "Text2"), "15700.00");
  EXPECT_FALSE(screen->accountsGrid()->Visible());
}

// Wrong: the opening vouchers counted once FROM moves past them, or a branch's choice ignored.
TEST_F(BalanceSheet, PeriodAndBranchBoundTheFigures) {
  gFromDate = QDate(2024, 1, 1);
  frmBalance* screen = open();  // opening sets the period afresh
  gFromDate = QDate(2024, 1, 1);
  screen->BalanceSheetCompute();
  EXPECT_EQ(Rows(*screen->grid()),
            (QStringList{"Cash and Bank Balances||1800.00", "Fixed Assets|2500.00|", "Loans & Advances||1200.00",
                         "Sundry Creditors||3000.00", "Sundry Debtors|5000.00|"}));
  EXPECT_EQ(text(screen, "lblProfit"), "Net Profit");
  EXPECT_EQ(text(screen, "lblamt"), "1500");
  EXPECT_EQ(text(screen, "Text1"), "7500.00");

  gBrList = "B2;";
  gBrCond = "masvoucher.brid = 'B2'";
  screen->BalanceSheetCompute();
  EXPECT_EQ(Rows(*screen->grid()), QStringList{"Sundry Debtors|5000.00|"});
  EXPECT_EQ(text(screen, "Text1"), "5000.00");
  EXPECT_EQ(text(screen, "Text2"), "5000.00");

  // Nothing in the period: no rows, a loss of nothing.
  gBrList.clear();
  gBrCond.clear();
  gFromDate = gToDate = QDate(2023, 6, 1);
  screen->BalanceSheetCompute();
  EXPECT_FALSE(screen->grid()->Visible());
  EXPECT_EQ(text(screen, "lblProfit"), "Net Loss");
  EXPECT_EQ(text(screen, "lblamt"), "0");
  EXPECT_EQ(text(screen, "Text1"), "0.00");
  EXPECT_EQ(text(screen, "Text2"), "0.00");
}

// Wrong: a clicked group lists accounts of another group, or accounts nil to the paisa; an
// account's drill-down opens no ledger.
TEST_F(BalanceSheet, ClickedGroupListsItsAccounts) {
  const long long nil = Voucher("JOUR", "J-6", QDate(2024, 3, 2), {}, "B1");
  Line(nil, 1, "BANK01", 0.3, 0);
  Line(nil, 2, "BANK01", 0, 0.1);
  Line(nil, 3, "BANK01", 0, 0.2);
  frmBalance* screen = open();
  click(screen->grid(), 2);  // Cash and Bank Balances
  EXPECT_EQ(screen->clickedGroup(), "BA021");
  EXPECT_EQ(text(screen, "lblAcname"), "Cash and Bank Balances");
  ASSERT_TRUE(screen->accountsGrid()->Visible());
  EXPECT_EQ(Rows(*screen->accountsGrid()), QStringList{"Cash|8200.00|"});

  // Enter on a customer opens the customers' ledger.
  click(screen->grid(), 6);  // Sundry Debtors
  EXPECT_EQ(Rows(*screen->accountsGrid()), QStringList{"D'Souza & Sons|5000.00|"});
  Screens().clearRequests();
  screen->accountsGrid()->grid()->setFocus();
  screen->accountsGrid()->SelectRow(1);
  QTest::keyClick(screen->accountsGrid()->grid(), Qt::Key_Return);
  ASSERT_FALSE(Screens().requests().empty());
  EXPECT_EQ(Screens().requests().back().name, "frmledger");
  EXPECT_EQ(Screens().requests().back().members.value("RepType").toString(), "CL");
  EXPECT_EQ(Screens().requests().back().members.value("gfrmprvs").toString(), "frmBalance");

  // The tabular view lists no accounts.
  screen->findChild<QRadioButton*>("Opt(1)")->click();
  screen->findChild<QCheckBox*>("Check")->setChecked(true);
  EXPECT_FALSE(screen->accountsGrid()->Visible());
}

// Wrong: the monthly table leaves out the trading groups, mixes months, drops a minus, or
// leaves a month or quarter without lines empty instead of "0.00".
TEST_F(BalanceSheet, MonthlyTableOfEveryGroup) {
  frmBalance* screen = open();
  const int narrow = screen->width();
  screen->findChild<QRadioButton*>("Opt(1)")->click();
  EXPECT_TRUE(screen->findChild<QWidget*>("Frame")->isVisible());
  screen->findChild<QCheckBox*>("Check")->setChecked(true);
  EXPECT_GT(screen->width(), narrow);
  EXPECT_FALSE(screen->tool("PRINT")->isEnabled());
  const ReportView& g = *screen->grid();
  EXPECT_EQ(Headings(g).mid(0, 4), (QStringList{"Particulars", "Jan", "Feb", "Mar"}));
  QStringList sales, cash;
  for (int r = 1; r <= g.dataRowCount(); ++r) {
    if (g.TextMatrix(r, 2) == "Sales Accounts") sales = QStringList{g.TextMatrix(r, 3), g.TextMatrix(r, 4)};
    if (g.TextMatrix(r, 2) == "Cash and Bank Balances")
      cash = QStringList{g.TextMatrix(r, 3), g.TextMatrix(r, 4), g.TextMatrix(r, 5)};
  }
  EXPECT_EQ(sales, (QStringList{"-5000.00", "0.00"}));
  EXPECT_EQ(cash, (QStringList{"7500.00", "-500.00", "1200.00"}));  // January of 2000 and of 2024 together

  screen->findChild<QRadioButton*>("Opt(2)")->click();
  EXPECT_EQ(Headings(g).mid(0, 5), (QStringList{"Particulars", "2000Q1", "2000Q2", "2000Q3", "2000Q4"}));
  QStringList quarters;
  for (int r = 1; r <= g.dataRowCount(); ++r)
    if (g.TextMatrix(r, 2) == "Sales Accounts") quarters = QStringList{g.TextMatrix(r, 3), g.TextMatrix(r, 4), g.TextMatrix(r, 6)};
  EXPECT_EQ(quarters, (QStringList{"-5000.00", "0.00", "0.00"}));

  screen->findChild<QCheckBox*>("Check")->setChecked(false);
  EXPECT_TRUE(screen->tool("PRINT")->isEnabled());
  EXPECT_EQ(g.dataRowCount(), 6);
  EXPECT_EQ(text(screen, "Text2"), "15700.00");
}

// Wrong: the two-column print loses a group, mangles "&", or prints a result other than the
// screen's; the annexure lists an account under the wrong group.
TEST_F(BalanceSheet, PrintsInTwoColumnsAndTheAnnexure) {
  frmBalance* screen = open();
  QTest::keyClick(screen->grid()->grid(), Qt::Key_F6);
  const QString sheet = Printed("BalanceSheet");
  ASSERT_FALSE(sheet.isEmpty());
  EXPECT_TRUE(sheet.contains("Anand & D'Souza Traders")) << sheet.toStdString();
  EXPECT_TRUE(sheet.contains("Balance Sheet - 01/01/2000 To 15/03/2024"));
  EXPECT_TRUE(sheet.contains("Capital Account 10000.00 Cash and Bank Balances 8200.00 Loans & Advances 1200.00 "
                             "Fixed Assets 2500.00 Sundry Creditors 3000.00 Sundry Debtors 5000.00"))
      << sheet.toStdString();
  EXPECT_TRUE(sheet.contains("Net Profit 1500")) << sheet.toStdString();
  EXPECT_EQ(sheet.count("15700.00"), 2);
  // The rows of Loans & Advances and Sundry Creditors went to the right side: no empty line is
  // left where they stood, so Sundry Debtors prints on the line after Fixed Assets.
  const QStringList lines = testenv::pdfText(printDir.path() + "/BalanceSheet.pdf").split('\n');
  const auto lineOf = [&lines](const char* text) {
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].contains(text)) return i;
    return -1;
  };
  ASSERT_GE(lineOf("Fixed Assets"), 0);
  EXPECT_EQ(lineOf("Sundry Debtors"), lineOf("Fixed Assets") + 1) << lines.join('\n').toStdString();

  ForgetPrints();
  screen->findChild<QCheckBox*>("Check1")->setChecked(true);
  screen->tool("PRINT")->trigger();
  const QString annexure = Printed("BalanceSheetA");
  ASSERT_FALSE(annexure.isEmpty());
  EXPECT_TRUE(annexure.contains("Annexure Report"));
  EXPECT_TRUE(annexure.contains("Loans & Advances Kapoor Loan 1200.00 Total 1200.00 Sundry Creditors")) << annexure.toStdString();
  EXPECT_TRUE(annexure.contains("Sundry Debtors D'Souza & Sons 5000.00")) << annexure.toStdString();
  EXPECT_EQ(gDb->scalar("select count(*) from tempProd where srno = 4 and PRODUCT = 'Kapoor Loan'").toInt(), 1);

  // The detailed view has nothing to print.
  ForgetPrints();
  screen->toolEntry("OPTION", "DET")->trigger();
  EXPECT_FALSE(screen->tool("PRINT")->isEnabled());
  QTest::keyClick(screen->grid()->grid(), Qt::Key_F6);
  EXPECT_TRUE(Printed("BalanceSheetA").isEmpty());
}

// The groups A (debit 1000), B (credit 700), C (debit 200) and D (credit 500), in this order on
// the balance sheet, and nothing else.
class BalanceSheetOfFourGroups : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    const long long jv = Voucher("JOUR", "J-1", QDate(2024, 1, 10));
    const struct {
      const char *group, *name, *side;
      double debit, credit;
    } groups[] = {{"BA901", "A", "A", 1000, 0}, {"BL902", "B", "L", 0, 700}, {"BA903", "C", "A", 200, 0},
                  {"BL904", "D", "L", 0, 500}};
    int srno = 0;
    for (const auto& g : groups) {
      gDb->exsql("insert into grpmst (grpid, grpname, ALIE) values (?, ?, ?)", {g.group, g.name, g.side});
      Account(QStringLiteral("#") + g.name, QStringLiteral("Account ") + g.name, g.group);
      Line(jv, ++srno, QStringLiteral("#") + g.name, g.debit, g.credit);
    }
  }
};

// Wrong: the row a credit group left behind (the fourth) not written as the print's other rows
// are, with its own credit, or printed as an empty line; a group on the wrong side or row.
TEST_F(BalanceSheetOfFourGroups, PrintRowsAsWrittenAndPrinted) {
  auto* screen = new frmBalance;
  screen->show();
  QApplication::processEvents();
  QTest::keyClick(screen->grid()->grid(), Qt::Key_F6);
  const Recordset rs = gDb->openrset(
      "select srno, ifnull(Particulars, ''), Day1, ifnull(acname, ''), Day3, Day2 from TempRc where partname = ? "
      "order by srno",
      {gMachine});
  QStringList written;
  for (int r = 0; r < rs.recordCount(); ++r)
    written << QStringList{rs.at(r, 0).toString(), rs.at(r, 1).toString(), QString::number(rs.at(r, 2).toDouble()),
                           rs.at(r, 3).toString(), QString::number(rs.at(r, 4).toDouble()),
                           QString::number(rs.at(r, 5).toDouble())}
                   .join('|');
  EXPECT_EQ(written, (QStringList{"1|A|1000|B|700|700", "2||0|D|500|500", "3|C|200||0|0", "4||0||0|500"}));
  const QStringList lines = testenv::pdfText(printDir.path() + "/BalanceSheet.pdf").split('\n');
  QStringList rows;  // the printed lines of groups, blanks run together, and where they stand
  QList<int> at;
  static const QRegularExpression groupRow("^[ABCD] \\d+\\.\\d\\d( [ABCD] \\d+\\.\\d\\d)?$");
  for (int i = 0; i < lines.size(); ++i)
    if (groupRow.match(lines[i].simplified()).hasMatch()) {
      rows << lines[i].simplified();
      at << i;
    }
  EXPECT_EQ(at, (QList<int>{at.value(0), at.value(0) + 1, at.value(0) + 2})) << "rows apart";
  // The footer follows the last printed row at its own distance: no empty row comes between.
  const auto result = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains("Net Loss"); });
  EXPECT_EQ(result - lines.begin(), at.value(2) + 2) << lines.join('\n').toStdString();
  EXPECT_EQ(rows, (QStringList{"A 1000.00 B 700.00", "D 500.00", "C 200.00"})) << lines.join('\n').toStdString();
}

// Wrong: a print whose rows could not be written prints anyway (an earlier run's rows, or none).
TEST_F(BalanceSheet, FailedFillPrintsNothing) {
  frmBalance* screen = open();
  gDb->exsql("create temp trigger refuse_rows before insert on TempRc begin select raise(abort, 'refused'); end");
  messages().expect("Could Not Save ");  // the refused row, then the rolled-back fill
  messages().expect("Data Error, Please Save Again");
  screen->tool("PRINT")->trigger();
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_TRUE(Printed("BalanceSheet").isEmpty());
  EXPECT_EQ(gDb->scalar("select count(*) from TempRc where partname = 'TESTPC'").toInt(), 0);
}

// Wrong: an account's drill-down opens a ledger of the wrong kind or the wrong book.
TEST_F(BalanceSheet, NextFormByGroup) {
  struct Case {
    const char* id;
    const char* form;
    const char* repType;
    const char* group;
    const char* bank;
  };
  const Case cases[] = {
      {"#C1", "frmledger", "CL", "", ""},         {"#S1", "frmledger", "SP", "", ""},
      {"CASHAC", "frmcashbook", "", "", ""},      {"BANK01", "frmbankbook", "", "", "BANK01"},
      {"FURNIT", "frmledger", "GL", "BA011", ""}, {"BL030", "frmledger", "GL", "BL030", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const NextForm next = NextFormFor(c.id);
    EXPECT_EQ(next.form, c.form);
    EXPECT_EQ(next.repType, c.repType);
    EXPECT_EQ(next.groupCode, c.group);
    EXPECT_EQ(next.bankAccid, c.bank);
  }
}

}  // namespace
