// The trading and profit and loss account on a small company: the twelve rows for a gross
// profit, a gross loss and a nil result with the typed closing stock, the net result kept in
// the company row, the period and branch it covers, the print choices and the prints.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "books/core/tradingaccount.h"
#include "books/frmtradepl.h"
#include "reporttest.h"

namespace {

// The rows as "caption|expenditure|income".
QStringList Shown(const std::vector<TradingRow>& rows) {
  QStringList shown;
  for (const TradingRow& r : rows) shown << r.caption + '|' + r.expenditure + '|' + r.income;
  return shown;
}

// Wrong: the gross or net result on the wrong side or with the wrong words, a total that
// does not balance, a nil result shown as a profit, or a figure off by a float residue.
TEST(TradingRowsRules, GrossAndNetResults) {
  using Balances = std::map<QString, GroupBalanceTexts>;
  struct Case {
    const char* name;
    Balances balances;
    double closingStock;
    QStringList rows;
    double net;
  };
  const Case cases[] = {
      {"gross and net profit",
       {{"TE01", {"1000.00", "0.00"}}, {"TE02", {"6000.00", "0.00"}}, {"TI01", {"0.00", "9000.00"}},
        {"TE03", {"500.00", "0.00"}}, {"PE01", {"700.00", "0.00"}}, {"PI01", {"0.00", "200.00"}}},
       1500,
       {"Opening Stock|1000.00|0.00", "Purchases A/c|6000.00|0.00", "Sales A/c|0.00|9000.00", "Closing Stock||1500.00",
        "Expenditure Direct|500.00|0.00", "Gross Profit|3000.00|", "Total|10500.00|10500.00",
        "Gross Profit B/F||3000.00", "Expenditure Indirect|700.00|0.00", "Income|0.00|200.00", "Net Profit|2500.00|",
        "Total|3200.00|3200.00"},
       2500},
      {"gross loss and net loss",
       {{"TE02", {"6000.00", "0.00"}}, {"TI01", {"0.00", "4000.00"}}, {"PE01", {"1500.25", "0.00"}}},
       0,
       {"Opening Stock||", "Purchases A/c|6000.00|0.00", "Sales A/c|0.00|4000.00", "Closing Stock||",
        "Expenditure Direct||", "Gross Loss||2000.00", "Total|6000.00|6000.00", "Gross Loss B/F|2000.00|",
        "Expenditure Indirect|1500.25|0.00", "Income||", "Net Loss||3500.25", "Total|3500.25|3500.25"},
       -3500.25},
      {"nil results",
       {{"TE02", {"0.30", "0.00"}}, {"TI01", {"0.00", "0.10"}}, {"TE03", {"0.00", "0.20"}}},
       0,
       {"Opening Stock||", "Purchases A/c|0.30|0.00", "Sales A/c|0.00|0.10", "Closing Stock||",
        "Expenditure Direct|0.00|0.20", "Gross Loss||", "Total|0.30|0.30", "Gross Loss B/F||", "Expenditure Indirect||",
        "Income||", "Net Loss||", "Total||"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rows = TradingRows(
        [&](const QString& group) {
          const auto it = c.balances.find(group);
          return it == c.balances.end() ? GroupBalanceTexts{} : it->second;
        },
        c.closingStock);
    EXPECT_EQ(Shown(rows), c.rows);
    EXPECT_DOUBLE_EQ(TradingNetResult(rows), c.net);
  }
}

class TradingAccount : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gDb->exsql("insert into Branch (brid, brname) values ('B1', 'Main'), ('B2', 'Camp')");
    Account("#C1", "D'Souza & Sons", "BA025");
    Account("#S1", "Mehta Suppliers", "BL023");
    const long long opening = Voucher("JOUR", "J-0", QDate(1999, 4, 1), {}, "B1");  // before 2000: counts
    Line(opening, 1, "OSTOCK", 1000, 0);
    Line(opening, 2, "CAPITL", 0, 1000);
    const long long purchase = Voucher("PURC", "P-1", QDate(2024, 1, 10), "#S1", "B1");
    Line(purchase, 1, "PUR002", 6000, 0);
    Line(purchase, 2, "#S1", 0, 6000);
    const long long sale = Voucher("SALE", "S-1", QDate(2024, 2, 10), "#C1", "B2");
    Line(sale, 1, "#C1", 9000, 0);
    Line(sale, 2, "SAL001", 0, 5000);
    Line(sale, 3, "SAL002", 0, 4000);
    const long long wages = Voucher("JOUR", "J-1", QDate(2024, 2, 15), {}, "B1");
    Line(wages, 1, "WAGES", 500, 0);
    Line(wages, 2, "CASHAC", 0, 500);
    const long long rent = Voucher("JOUR", "J-2", QDate(2024, 3, 1), {}, "B1");
    Line(rent, 1, "RENT", 700, 0);
    Line(rent, 2, "CASHAC", 0, 700);
    const long long later = Voucher("JOUR", "J-3", QDate(2024, 3, 16), {}, "B1");  // after today: never
    Line(later, 1, "SALARY", 900, 0);
    Line(later, 2, "CASHAC", 0, 900);
  }

  frmTradePL* open(const std::optional<QString>& closingStock) {
    messages().type(closingStock);
    auto* screen = new frmTradePL;
    screen->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->rows().empty(); }));
    return screen;
  }
  static double StoredProfit() { return gDb->scalar("select gprofit from company").toDouble(); }
  static QString label(const frmTradePL* s, const QString& name) { return s->findChild<QLabel*>(name)->text(); }
};

// Wrong: the typed closing stock ignored, a later voucher counted, the net result not kept,
// or the screen's rows apart from the rules.
TEST_F(TradingAccount, ClosingStockTypedAndProfitKept) {
  frmTradePL* screen = open(QStringLiteral("1500abc"));
  EXPECT_TRUE(messages().prompts().contains("Enter Value of Closing Stock : "));
  EXPECT_EQ(screen->windowTitle(), "Profit and Loss Account for the Year Ended -01/01/2000 To 15/03/2024");
  EXPECT_EQ(Shown(screen->rows()),
            (QStringList{"Opening Stock|1000.00|0.00", "Purchases A/c|6000.00|0.00", "Sales A/c|0.00|9000.00",
                         "Closing Stock||1500.00", "Expenditure Direct|500.00|0.00", "Gross Profit|3000.00|",
                         "Total|10500.00|10500.00", "Gross Profit B/F||3000.00", "Expenditure Indirect|700.00|0.00",
                         "Income||", "Net Profit|2300.00|", "Total|3000.00|3000.00"}));
  EXPECT_EQ(label(screen, "lblCaption(10)"), "Net Profit");
  EXPECT_EQ(label(screen, "lblExpenditure(10)"), "2300.00");
  EXPECT_EQ(label(screen, "lblIncome(3)"), "1500.00");
  EXPECT_DOUBLE_EQ(StoredProfit(), 2300);

  // A branch: only its vouchers count; a cancelled box is no closing stock; a loss is kept
  // as a negative figure.
  gBrList = "B1;";
  gBrCond = "(masvoucher.brid = 'B1')";
  messages().type(std::nullopt);
  screen->AskClosingStock();
  screen->TradingCompute();
  EXPECT_EQ(screen->rows()[kSales].income, "");
  EXPECT_EQ(screen->rows()[kClosingStock].income, "");
  EXPECT_EQ(screen->rows()[kGross].caption, "Gross Loss");
  EXPECT_EQ(screen->rows()[kGross].income, "7500.00");
  EXPECT_EQ(screen->rows()[kNet].caption, "Net Loss");
  EXPECT_EQ(screen->rows()[kNet].income, "8200.00");
  EXPECT_DOUBLE_EQ(StoredProfit(), -8200);
}

// Wrong: Print alone prints, or a choice prints the wrong template, section or figures.
TEST_F(TradingAccount, PrintChoices) {
  frmTradePL* screen = open(QStringLiteral("1500"));
  screen->tool("Print")->trigger();
  EXPECT_EQ(messages().last(), "Plese Select From the Options to Print");
  EXPECT_TRUE(QDir(printDir.path()).entryList(QDir::Files).isEmpty());

  // F6: the profit and loss account, by account.
  messages().answer(MsgAnswer::Yes);
  QTest::keyClick(screen, Qt::Key_F6);
  const QString pl = Printed("ProfitLoss");
  ASSERT_FALSE(pl.isEmpty());
  EXPECT_TRUE(pl.contains("Profit And Loss Account")) << pl.toStdString();
  EXPECT_TRUE(pl.contains("Gross Profit B/F 3000.00 Rent 700.00 Income Net Profit 2300.00 Total 3000.00 3000.00"))
      << pl.toStdString();
  EXPECT_EQ(gDb->scalar("select count(*) from TempRc where partname = 'TESTPC' and Vno <> 3").toInt(), 0);

  // F7: both sections, the trading one listing the sales accounts.
  messages().answer(MsgAnswer::Yes);
  QTest::keyClick(screen, Qt::Key_F7);
  const QString both = Printed("TradingDetail");
  EXPECT_TRUE(both.contains("Trading & P&L Account")) << both.toStdString();
  EXPECT_TRUE(both.contains("Sales VAT 12.5% 5000.00 Sales VAT 4% 4000.00")) << both.toStdString();
  EXPECT_EQ(gDb->scalar("select count(*) from TempRc where partname = 'TESTPC' and Vno = 2 and Accid = 'CS' "
                        "and Received = 1500").toInt(), 1);
  EXPECT_GT(gDb->scalar("select count(*) from TempRc where partname = 'TESTPC' and Vno = 3").toInt(), 0);

  // F3 with No: the screen's figures printed directly.
  messages().answer(MsgAnswer::No);
  QTest::keyClick(screen, Qt::Key_F3);
  const QString page = Printed("PrnBal");
  EXPECT_TRUE(page.contains("Gross Profit 3000.00")) << page.toStdString();
  EXPECT_TRUE(page.contains("Net Profit 2300.00")) << page.toStdString();
  EXPECT_FALSE(page.contains("Particulars"));
}

}  // namespace
