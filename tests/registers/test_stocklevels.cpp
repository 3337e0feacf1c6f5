// Under, over and negative stock on a small company: each report's products with the lines up
// to and including the report's date, levels that are null or equal to the stock, the make
// and brand narrowing, packings judged apart, the screen turned to another report by its menu,
// and the prints read back from their PDFs.
#include <QAction>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "registers/frmuostock.h"
#include "stocktest.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"

namespace {

class StockLevels : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    gDb->exsql("insert into Make (makeid, makename) values ('M1', 'Acme'), ('M2', 'Zenith')");
    gDb->exsql("insert into brand (brandid, brandname) values ('B1', 'Bright')");
    // name, minimum, maximum (null: no level), make, brand; then the stock.
    Levelled("P1", "Bolt", 10, 20, "M1", "B1");  // 5: under by 5
    Levelled("P2", "Clamp", 5, 8, "M1");         // 5: equal to its minimum, not under
    Levelled("P3", "Dowel", {}, {}, "M2");       // -2: no levels, only negative
    Levelled("P4", "Eyelet", 0, 3, "M2");        // 4: over by 1
    Levelled("P5", "Fixer", 0, 4, "M2", "B1");   // -1: under a minimum of 0, negative
    Levelled("P6", "Gasket", 1, 8, "M2");        // 8: equal to its maximum, not over
    Move("PURC", "1", {2024, 3, 1}, {"P1", "R", 2});
    Move("PURC", "2", {2024, 3, 15}, {"P1", "R", 3});    // dated TO: counts
    Move("PURC", "3", {2024, 3, 16}, {"P1", "R", 100});  // after TO: does not
    Move("PURC", "4", {2024, 3, 1}, {"P2", "R", 5});
    Move("SALE", "5", {2024, 3, 2}, {"P3", "I", 2});
    Move("PURC", "6", {2024, 3, 1}, {"P4", "R", 4});
    Move("SALE", "7", {2024, 3, 2}, {"P5", "I", 1});
    Move("PURC", "8", {2024, 3, 1}, {"P6", "R", 8});
  }
  static void Levelled(const QString& prodid, const QString& name, const QVariant& min, const QVariant& max,
                       const QString& make, const QString& brand = {}) {
    Product(prodid, name, 0, "F", make, brand);
    gDb->exsql("update Products set MinL = ?, MaxL = ? where prodid = ?", {min, max, prodid});
  }
  static QStringList Rows(const ReportView& grid) {
    QStringList rows;
    if (!grid.gridShown()) return rows;
    for (int r = 1; r <= grid.dataRowCount(); ++r) {
      QStringList cells;
      for (int c = 1; c < grid.COLS(); ++c) cells << grid.TextMatrix(r, c);
      rows << cells.join('|');
    }
    return rows;
  }
};

// Guards the three reports over the same stock: below the minimum (a minimum of 0 catching a
// negative stock), above the maximum, below zero; a stock equal to a level is neither under
// nor over it, a null level judges nothing, and lines are counted up to and including TO.
TEST_F(StockLevels, UnderOverAndNegative) {
  frmUOStock screen("UNDER");
  screen.show();
  EXPECT_EQ(screen.windowTitle(), "Under Stock  05/03/2024 To 15/03/2024");
  const ReportView& grid = *screen.grid();
  EXPECT_EQ(Headings(grid), (QStringList{"Product", "Min Qty", "Stock In Hand", "Under By"}));
  EXPECT_EQ(Rows(grid), (QStringList{"Bolt|10.00|5.00|5.00", "Fixer|0.00|-1.00|1.00"}));
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(4), 6);
  EXPECT_EQ(screen.findChild<QLabel*>("lblSelect")->text(), "All");

  screen.reopen({{"ReportForm", "OVER"}});
  EXPECT_EQ(screen.windowTitle(), "Over Stock  05/03/2024 To 15/03/2024");
  EXPECT_EQ(Headings(grid), (QStringList{"Product", "Max Qty", "Stock In Hand", "Over By"}));
  EXPECT_EQ(Rows(grid), QStringList{"Eyelet|3.00|4.00|1.00"});

  screen.reopen({{"ReportForm", "NEGATIVE"}});
  EXPECT_EQ(Headings(grid), (QStringList{"Product", "Stock In Hand"}));
  EXPECT_EQ(Rows(grid), (QStringList{"Dowel|-2.00", "Fixer|-1.00"}));
  EXPECT_DOUBLE_EQ(grid.ColumnTotal(2), -3);
}

// Guards the narrowing to one make or one brand: products of others are not listed even when
// under stock; a choice with nothing to list hides the grid, clears the label and disables
// Print; "All" lists every product again.
TEST_F(StockLevels, MakeAndBrandNarrowTheList) {
  frmUOStock screen("UNDER");
  screen.show();
  auto* select = screen.findChild<DataCombo*>("DbSelect");
  auto* label = screen.findChild<QLabel*>("lblSelect");
  EXPECT_FALSE(select->isEnabled());
  screen.toolEntry("OPTION", "Group")->trigger();
  ASSERT_TRUE(select->isEnabled());
  select->setBoundText("M2");
  emit select->activated(select->currentIndex());
  EXPECT_EQ(Column(*screen.grid(), 1), QStringList{"Fixer"});
  EXPECT_EQ(label->text(), "Zenith");
  select->setBoundText("M1");
  emit select->activated(select->currentIndex());
  EXPECT_EQ(Column(*screen.grid(), 1), QStringList{"Bolt"});

  screen.toolEntry("OPTION", "Brand")->trigger();
  select->setBoundText("B1");
  emit select->activated(select->currentIndex());
  EXPECT_EQ(Column(*screen.grid(), 1), (QStringList{"Bolt", "Fixer"}));
  screen.reopen({{"ReportForm", "OVER"}});
  EXPECT_FALSE(select->isEnabled());
  screen.toolEntry("OPTION", "Brand")->trigger();
  select->setBoundText("B1");
  emit select->activated(select->currentIndex());
  EXPECT_FALSE(screen.grid()->gridShown());
  EXPECT_EQ(label->text(), "");
  EXPECT_FALSE(screen.tool("PRINT")->isEnabled());
  screen.toolEntry("OPTION", "All")->trigger();
  EXPECT_EQ(Column(*screen.grid(), 1), QStringList{"Eyelet"});
  EXPECT_TRUE(screen.tool("PRINT")->isEnabled());
}

// Guards packings: each product and packing is judged apart against the product's levels, and
// a product without packings keeps its one row.
TEST_F(StockLevels, PackingsAreJudgedApart) {
  gPackOn = true;
  gDb->exsql("insert into packing (packid, packname) values ('K1', 'Box'), ('K2', 'Carton')");
  gDb->exsql("insert into ProdPack (prodid, packid) values ('P4', 'K1'), ('P4', 'K2')");
  Move("PURC", "9", {2024, 3, 3}, {"P4", "R", 2, 0, 0, "K1"});
  Move("PURC", "10", {2024, 3, 3}, {"P4", "R", 5, 0, 0, "K2"});
  frmUOStock screen("OVER");
  screen.show();
  EXPECT_EQ(Headings(*screen.grid()), (QStringList{"Product", "Packing", "Max Qty", "Stock In Hand", "Over By"}));
  EXPECT_EQ(Rows(*screen.grid()), QStringList{"Eyelet|Carton|3.00|5.00|2.00"});
  screen.reopen({{"ReportForm", "NEGATIVE"}});
  EXPECT_EQ(Rows(*screen.grid()), (QStringList{"Dowel||-2.00", "Fixer||-1.00"}));
}

// Guards the prints: the level report with its column headings and caption, the negative
// stock with its own template, both as on TO.
TEST_F(StockLevels, PrintsTheListOnShow) {
  frmUOStock screen("UNDER");
  screen.show();
  QTest::keyClick(&screen, Qt::Key_F3);
  QString text = Printed("ngstock");
  for (const char* expected : {"Under Stock of All", "As On 15/03/2024", "Min Qty", "Under By", "Bolt 10.00 5.00 5.00",
                               "Fixer 0.00 -1.00 1.00"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
  screen.reopen({{"ReportForm", "NEGATIVE"}});
  QTest::keyClick(&screen, Qt::Key_F3);
  text = Printed("Negativestock");
  for (const char* expected : {"Negative Stock of All", "As On 15/03/2024", "Dowel -2.00", "Fixer -1.00"})
    EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
}

}  // namespace
