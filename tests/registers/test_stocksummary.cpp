// The stock summary and the stock day book on a small company: the summary's opening,
// receipts, issues and balance at the period's bounds, with and without packings, narrowed by
// category, make, excise and unit; the day book's three modes, its merged rows and party
// narrowing; and the prints read back from their PDFs.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "registers/frmstkldgr.h"
#include "registers/frmstksump.h"
#include "registers/frmstockdaybook.h"
#include "stocktest.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

class StockSummary : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    Account("#C1", "Anand Traders", "BA025");
    Account("#S1", "D'Souza Steel", "BL023");
    gDb->exsql("insert into Make (makeid, makename) values ('M1', 'Acme'), ('M2', 'Zenith')");
    Product("P1", "Bolt", 0, "F", "M1");
    Product("P2", "Clamp", 0, "R", "M2");
    Product("P3", "Dowel", 0, "F", "M1");   // never moved: no row
    Product("P4", "Eyelet", 0, "F", "M2");  // an opening, no movement: its row with the opening
    Product("P5", "Fixer", 0, "F", "M2");   // nil before the period, no movement: no row
    // Bolt: opening 7; the lines dated FROM and TO in the period, the day after it not.
    Move("PURC", "P-1", {2024, 3, 1}, {"P1", "R", 10, 5, 0, {}, 1}, "#S1");
    Move("SALE", "S-1", {2024, 3, 4}, {"P1", "I", 3, 9, 0, {}, 1}, "#C1");
    excisePurchase = Move("PURC", "P-2", {2024, 3, 5}, {"P1", "R", 5, 6, 0, {}, 10}, "#S1");
    gDb->exsql("insert into salepur (vno, ebill) values (?, 1)", {excisePurchase});
    Move("SALE", "S-2", {2024, 3, 10}, {"P1", "I", 2, 9, 0, {}, 2}, "#C1");
    Move("PURC", "P-3", {2024, 3, 15}, {"P1", "R", 4, 7}, "#S1");
    Move("PURC", "P-3", {2024, 3, 15}, {"P1", "R", 1, 7}, "#S1");  // the same number again
    Move("SALE", "S-3", {2024, 3, 16}, {"P1", "I", 7, 9}, "#C1");
    Move("PURC", "P-5", {2024, 3, 6}, {"P2", "R", 6, 5}, "#S1");
    Move("PURC", "P-6", {2024, 3, 1}, {"P4", "R", 3, 5}, "#S1");
    Move("PURC", "P-7", {2024, 3, 1}, {"P5", "R", 2, 5}, "#S1");
    Move("SALE", "S-4", {2024, 3, 2}, {"P5", "I", 2, 9}, "#C1");
  }

  // Each row of a grid as its cells from `from` to `to`, joined with "|".
  static QStringList Rows(const ReportView& grid, int from, int to) {
    QStringList rows;
    if (!grid.gridShown()) return rows;
    for (int r = 1; r <= grid.dataRowCount(); ++r) {
      QStringList cells;
      for (int c = from; c <= to; ++c) cells << grid.TextMatrix(r, c);
      rows << cells.join('|');
    }
    return rows;
  }

  long long excisePurchase = 0;
};

// Guards the summary over 05/03 to 15/03: the opening before FROM, the lines dated FROM and TO
// in the period and the day after left out, a product with only an opening kept, products
// that neither hold nor moved stock left out, and the totals.
TEST_F(StockSummary, OpeningReceiptsIssuesAndBalance) {
  frmStkSumP screen;
  screen.show();
  EXPECT_EQ(screen.windowTitle(), "Stock Summary 05/03/2024 To 15/03/2024");
  const ReportView& grid = *screen.grid();
  EXPECT_EQ(Headings(grid), (QStringList{"Product", "Op Bal", "Receipts", "Issued", "Balance"}));
  EXPECT_EQ(Rows(grid, 2, 6), (QStringList{"Bolt|7.00|10.00|2.00|15.00", "Clamp|0.00|6.00|0.00|6.00",
                                           "Eyelet|3.00|0.00|0.00|3.00"}));
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(4), 16);
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(6), 24);

  QTest::keyClick(&screen, Qt::Key_F3);
  const QString text = Printed("StockSummary");
  for (const char* expected : {"Anand & D'Souza Traders", "Stock Summary 05/03/2024 To 15/03/2024",
                               "Bolt Nos 7.00 10.00 2.00 15.00", "Eyelet Nos 3.00 0.00 0.00 3.00"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("Dowel"));
}

// Guards the narrowing: a category, a make, the excise choices (a stock slip or unmarked bill
// counting as not excise) with their captions, the second unit, and "ALL" clearing them.
TEST_F(StockSummary, CategoryMakeExciseAndUnitNarrowTheRows) {
  gMultiUnit = true;
  gDb->exsql("update company set tExcApp = 1");
  frmStkSumP screen;
  screen.show();
  const ReportView& grid = *screen.grid();
  auto* category = screen.findChild<QComboBox*>("cmbCategory");
  category->setCurrentText("Raw Material");
  emit category->activated(0);
  EXPECT_EQ(Column(grid, 2), QStringList{"Clamp"});
  screen.tool("ALL")->trigger();
  auto* make = screen.findChild<DataCombo*>("DbGroup");
  make->setBoundText("M2");
  emit make->activated(make->currentIndex());
  EXPECT_EQ(Column(grid, 2), (QStringList{"Clamp", "Eyelet"}));
  screen.tool("ALL")->trigger();

  auto* excise = screen.findChild<QComboBox*>("cmbExcise");
  ASSERT_TRUE(excise->isVisibleTo(&screen));
  excise->setCurrentText("Exciseable");
  emit excise->activated(1);
  EXPECT_EQ(screen.windowTitle(), "(Modvat) Stock Summary 05/03/2024 To 15/03/2024");
  EXPECT_EQ(Rows(grid, 2, 6), QStringList{"Bolt|0.00|5.00|0.00|5.00"});
  excise->setCurrentText("Non Exciseable");
  emit excise->activated(2);
  EXPECT_EQ(screen.windowTitle(), "(Non Modvat) Stock Summary 05/03/2024 To 15/03/2024");
  EXPECT_EQ(Rows(grid, 2, 6).first(), "Bolt|7.00|5.00|2.00|10.00");
  screen.tool("ALL")->trigger();
  EXPECT_EQ(screen.windowTitle(), "Stock Summary 05/03/2024 To 15/03/2024");

  screen.findChild<QRadioButton*>("optUnit(0)")->click();
  EXPECT_EQ(Rows(grid, 2, 6).first(), "Bolt|0.00|10.00|2.00|8.00");
}

// Guards packings: a product's rows per packing count only that packing's lines, a line of a
// packing the product does not have counts nowhere, and a product without packings keeps its
// one row with all its lines.
TEST_F(StockSummary, PackingsGiveARowEach) {
  gPackOn = true;
  gDb->exsql("insert into packing (packid, packname) values ('K1', 'Box'), ('K2', 'Carton')");
  gDb->exsql("insert into ProdPack (prodid, packid) values ('P1', 'K1'), ('P1', 'K2')");
  Move("PURC", "P-8", {2024, 3, 12}, {"P1", "R", 3, 5, 0, "K2"}, "#S1");
  Move("SALE", "S-5", {2024, 3, 13}, {"P1", "I", 1, 5, 0, "K1"}, "#C1");
  Move("PURC", "P-9", {2024, 3, 13}, {"P2", "R", 2, 5, 0, "K1"}, "#S1");
  frmStkSumP screen;
  screen.show();
  const ReportView& grid = *screen.grid();
  EXPECT_EQ(Headings(grid), (QStringList{"Product", "Packing", "Op Bal", "Receipts", "Issued", "Balance"}));
  EXPECT_EQ(Rows(grid, 2, 7), (QStringList{"Bolt|Box|0.00|0.00|1.00|-1.00", "Bolt|Carton|0.00|3.00|0.00|3.00",
                                           "Clamp||0.00|8.00|0.00|8.00", "Eyelet||3.00|0.00|0.00|3.00"}));
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(7), 13);
}

// Guards the day book's modes over the period, newest day first: receipts only, issues only,
// both with a nil receipt on an issue; lines of one day, number, product, rate and party as
// one row; a party with nothing in the mode hiding the grid and disabling Print.
TEST_F(StockSummary, DayBookModesAndMergedRows) {
  frmStockDayBook screen;
  screen.show();
  EXPECT_EQ(screen.windowTitle(), "Stock Day Book 05/03/2024 To 15/03/2024");
  const ReportView& grid = *screen.grid();
  auto* label = screen.findChild<QLabel*>("lblMode");
  EXPECT_EQ(label->text(), "Daily Stock Receipt");
  EXPECT_EQ(Headings(grid), (QStringList{"Date", "Doc No", "Product", "Receipt", "Rate", "Party"}));
  EXPECT_EQ(Rows(grid, 1, 6), (QStringList{"15/03/2024|P-3|Bolt|5.00|7.00|D'Souza Steel",
                                           "06/03/2024|P-5|Clamp|6.00|5.00|D'Souza Steel",
                                           "05/03/2024|P-2|Bolt|5.00|6.00|D'Souza Steel"}));
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(4), 16);
  QTest::keyClick(&screen, Qt::Key_F3);
  QString text = Printed("dailyissue");
  for (const char* expected : {"Daily Stock Receipt", "From 05/03/2024 To 15/03/2024", "15/03/2024 P-3 Bolt"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();

  screen.toolEntry("OPTION", "ISSUE")->trigger();
  EXPECT_EQ(label->text(), "Daily Stock Issue");
  EXPECT_EQ(Rows(grid, 1, 6), QStringList{"10/03/2024|S-2|Bolt|2.00|9.00|Anand Traders"});

  screen.toolEntry("OPTION", "COMBINE")->trigger();
  EXPECT_EQ(label->text(), "Daily Stock  (  Combined  ) ");
  EXPECT_EQ(Headings(grid), (QStringList{"Date", "Doc No", "Product", "Rate", "Receipt", "Issue", "Party"}));
  EXPECT_EQ(grid.dataRowCount(), 4);
  EXPECT_TRUE(Rows(grid, 1, 7).contains("10/03/2024|S-2|Bolt|9.00|0.00|2.00|Anand Traders"));
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(5), 16);
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(6), 2);
  ForgetPrints();
  QTest::keyClick(&screen, Qt::Key_F3);
  text = Printed("combinestock");
  EXPECT_TRUE(text.contains("S-2 Bolt")) << text.toStdString();

  screen.toolEntry("OPTION", "RECEIPT")->trigger();
  auto* party = screen.findChild<DataCombo*>("DbParty");
  party->setBoundText("#C1");
  emit party->activated(party->currentIndex());
  EXPECT_FALSE(grid.gridShown());
  EXPECT_FALSE(screen.tool("PRINT")->isEnabled());
  screen.toolEntry("OPTION", "All")->trigger();
  EXPECT_EQ(grid.dataRowCount(), 3);
  EXPECT_TRUE(screen.tool("PRINT")->isEnabled());
}

}  // namespace
