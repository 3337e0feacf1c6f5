// The product-wise, party-wise and item-party analyses on a small company: groupings and
// filters, quantities, net rates and values (a nil quantity dividing nothing), shares, the
// month and quarter summaries and their prints into TempMonths, the chart, the check list of
// the item-party analysis and its prints.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "registers/frmitemparty.h"
#include "registers/frmitemwise.h"
#include "reporttest.h"
#include "ui/datacombo.h"
#include "ui/monthchart.h"
#include "ui/reportview.h"

namespace {

class SalesAnalysis : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();  // today is 15/03/2024: the screens open on 05/03/2024 to 15/03/2024
    gDb->exsql("insert into brand (brandid, brandname) values ('B1', 'Acme')");
    gDb->exsql("insert into make (makeid, makename) values ('M1', 'Tools')");
    gDb->exsql("insert into state (stateid, statename) values ('S1', 'Maharashtra')");
    gDb->exsql("insert into city (areaid, areaname, stateid) values ('C1', 'Pune', 'S1')");
    gDb->exsql("insert into Products (prodid, prodname, prodcat, prodbrand, prodmake) values "
               "('P1', 'Drill', 'F', 'B1', 'M1'), ('P2', 'O''Hara Bit', 'R', null, null)");
    Account("#C1", "D'Souza & Sons", "BA025");
    Account("#C2", "Walk-in", "BA025");
    Account("#S1", "Steel Mart", "BL023");
    gDb->exsql("update accmst set cityid = 'C1' where accid = '#C1'");
    sale("SALE", "S-1", QDate(2024, 3, 10), "#C1", {{"P1", 1, 10, 0}, {"P1", 2, 11, 0}, {"P2", 4, 5, 10}});
    sale("SALEWI", "S-2", QDate(2024, 3, 12), "#C2", {{"P1", 3, 10, 0}});
    sale("SALE", "S-0", QDate(2024, 2, 20), "#C1", {{"P1", 5, 10, 0}});  // before the ten days
    sale("PURC", "P-1", QDate(2024, 3, 11), "#S1", {{"P1", 7, 8, 0}});
  }
  struct Item {
    const char* prodid;
    double qty, rate, disc;
  };
  static void sale(const QString& vtype, const QString& bill, const QDate& date, const QString& party,
                   const std::vector<Item>& items) {
    const long long vno = Voucher(vtype, bill, date, party);
    int srno = 0;
    double total = 0;
    for (const Item& i : items) {
      gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, disc, trndate, IssRec, Model, Serial) "
                 "values (?, ?, ?, ?, ?, ?, ?, 'I', ?, ?)",
                 {vno, ++srno, i.prodid, i.qty, i.rate, i.disc, date, QString("M-%1").arg(srno), QString("SN%1").arg(srno)});
      total += i.qty * i.rate * (1 - i.disc / 100);
    }
    Line(vno, 1, party, total, 0);
  }
  template <typename S>
  static S* show(S* screen) {
    screen->show();
    QApplication::processEvents();
    return screen;
  }
  // Each grid row's visible cells, "|" between.
  static QStringList Rows(const ReportView& grid) {
    QStringList rows;
    if (!grid.Visible()) return rows;
    for (int r = 1; r <= grid.dataRowCount(); ++r) {
      QStringList cells;
      for (int c = 1; c < grid.COLS(); ++c)
        if (!grid.grid()->isColumnHidden(c)) cells << grid.TextMatrix(r, c);
      rows << cells.join('|');
    }
    return rows;
  }
};

// Guards the product-wise detail: the net rate and value of a product's lines, the share of the
// quantity to three places, the groupings (a product without a brand leaves the brand grouping)
// and the purchase mode's own vouchers.
TEST_F(SalesAnalysis, ProductWiseDetailByProductBrandAndKind) {
  auto* screen = show(new frmitemwise("SALE"));
  EXPECT_EQ(screen->windowTitle().left(19), "Product wise Sales ");
  EXPECT_EQ(Headings(*screen->grid()).join(','), "Product,Qty,Rate,Value,%age Qty Sold");
  EXPECT_EQ(Rows(*screen->grid()), (QStringList{"Drill|6.00|10.33|62.00|60.000", "O'Hara Bit|4.00|4.50|18.00|40.000"}));
  EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(4), 80);

  screen->toolEntry("All", "B")->trigger();
  EXPECT_EQ(screen->reportCaption(), "Brand-Wise Sales Analysis");
  EXPECT_EQ(Rows(*screen->grid()), (QStringList{"Acme|6.00|10.33|62.00|100.000"}));

  screen->toolEntry("All", "P")->trigger();
  auto* category = screen->findChild<QComboBox*>("cmbCategory");
  category->setCurrentIndex(0);
  emit category->activated(0);
  EXPECT_EQ(Rows(*screen->grid()), (QStringList{"O'Hara Bit|4.00|4.50|18.00|100.000"}));
  screen->tool("All")->trigger();  // clears the filters
  EXPECT_EQ(screen->grid()->dataRowCount(), 2);

  auto* purchases = show(new frmitemwise("PURC"));
  EXPECT_EQ(Rows(*purchases->grid()), (QStringList{"Drill|7.00|8.00|56.00|100.000"}));
}

// Guards a product whose quantities add up to nothing: no rate, no division, the net amount as
// its value, and no share of a nil total.
TEST_F(SalesAnalysis, NilQuantityShowsNoRateAndTheNetAmount) {
  sale("SALE", "S-3", QDate(2024, 3, 13), "#C2", {{"P2", 2, 3, 0}, {"P2", -2, 2.5, 0}});
  gDb->exsql("delete from invstk where prodid = 'P2' and vno = (select vno from masvoucher where billno = 'S-1')");
  auto* screen = show(new frmitemwise("SALE"));
  ASSERT_EQ(screen->grid()->dataRowCount(), 2);
  EXPECT_EQ(Rows(*screen->grid()).last(), "O'Hara Bit|0.00||1.00|0.000");
}

// Guards the summary: a row per product and month with lines, quarters adding the months of
// their quarter, quantity or value, and the prints writing TempMonths (quarters into apr..jul).
TEST_F(SalesAnalysis, SummaryByMonthAndQuarterPrintsIntoTempMonths) {
  auto* screen = show(new frmitemwise("SALE"));
  gFromDate = QDate(2024, 2, 1);
  screen->findChild<QCheckBox*>("chkSummary")->click();
  ASSERT_TRUE(screen->findChild<QRadioButton*>("optQty")->isVisible());
  const QStringList headings = Headings(*screen->grid());
  EXPECT_EQ(headings.join(','), "Product,Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec");
  const auto cells = [&](int row, int first, int last) {
    QStringList c;
    for (int i = first; i <= last; ++i) c << screen->grid()->TextMatrix(row, i);
    return c.join('|');
  };
  ASSERT_EQ(screen->grid()->dataRowCount(), 3);
  EXPECT_EQ(screen->grid()->TextMatrix(1, 1), "Drill");
  EXPECT_EQ(cells(1, 2, 4), "0.00|5.00|0.00");
  EXPECT_EQ(cells(2, 2, 4), "0.00|0.00|6.00");
  EXPECT_EQ(cells(3, 1, 4), "O'Hara Bit|0.00|0.00|4.00");
  EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(4), 10);

  screen->findChild<QRadioButton*>("optValue")->click();
  EXPECT_EQ(cells(2, 2, 4), "0.00|0.00|62.00");

  QTest::keyClick(screen, Qt::Key_F6);
  EXPECT_EQ(gDb->scalar("select group_concat(acname || ':' || feb || ':' || mar, ';') from "
                        "(select * from TempMonths where partname = 'TESTPC' order by rowid)").toString(),
            "Drill:50.0:0.0;Drill:0.0:62.0;O'Hara Bit:0.0:18.0");
  const QString monthly = Printed("MonthlyRep");
  EXPECT_TRUE(monthly.contains("Product-Wise Sales Analysis(Monthly)")) << monthly.toStdString();
  EXPECT_TRUE(monthly.contains("Drill")) << monthly.toStdString();
  // Its two rows print as one, each month in its column.
  EXPECT_TRUE(monthly.contains("Drill 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 50.00 62.00 O'Hara Bit"))
      << monthly.toStdString();

  screen->findChild<QRadioButton*>("optQty")->click();
  screen->findChild<QRadioButton*>("optQuarterly")->click();
  EXPECT_EQ(Headings(*screen->grid()).join(','), "Product,2000Q1,2000Q2,2000Q3,2000Q4");
  ASSERT_EQ(screen->grid()->dataRowCount(), 2);
  EXPECT_EQ(cells(1, 1, 3), "Drill|11.00|0.00");
  QTest::keyClick(screen, Qt::Key_F6);
  EXPECT_EQ(gDb->scalar("select group_concat(acname || ':' || apr || ':' || may || ':' || feb, ';') from "
                        "(select * from TempMonths where partname = 'TESTPC' order by rowid)").toString(),
            "Drill:11.0:0.0:0.0;O'Hara Bit:4.0:0.0:0.0");
  const QString quarterly = Printed("QuarterlyRep");
  EXPECT_TRUE(quarterly.contains("(Quarterly) Quantity")) << quarterly.toStdString();
  EXPECT_TRUE(quarterly.contains("2000Q1")) << quarterly.toStdString();

  // The chart of the period totals.
  screen->findChild<QRadioButton*>("optGraph")->click();
  EXPECT_TRUE(screen->chart()->isVisible());
  EXPECT_EQ(screen->chart()->title(), "Product-Wise Sales Analysis");
  EXPECT_DOUBLE_EQ(screen->chart()->values()[0], 15);
  // Unticking returns to the detail as a grid.
  screen->findChild<QCheckBox*>("chkSummary")->click();
  EXPECT_FALSE(screen->chart()->isVisible());
  EXPECT_TRUE(screen->findChild<QRadioButton*>("optGrid")->isChecked());
}

// Guards the party-wise screen: net amounts by party, by state with the party without a city
// under an empty state, a party filter, and the detail print.
TEST_F(SalesAnalysis, PartyWiseByPartyAndStateWithItsPrint) {
  auto* screen = show(new frmPartywise("SALE"));
  EXPECT_EQ(Headings(*screen->grid()).join(','), "Party Name,Amount");
  EXPECT_EQ(Rows(*screen->grid()), (QStringList{"D'Souza & Sons|50.00", "Walk-in|30.00"}));
  auto* parties = screen->findChild<DataCombo*>("DataCombo3");
  EXPECT_EQ(parties->rowCount(), 2);  // the customers with ledger lines
  parties->setBoundText("#C2");
  EXPECT_EQ(Rows(*screen->grid()), (QStringList{"Walk-in|30.00"}));

  screen->toolEntry("All", "S")->trigger();
  EXPECT_FALSE(parties->isEnabled());
  EXPECT_EQ(Rows(*screen->grid()), (QStringList{"|30.00", "Maharashtra|50.00"}));
  EXPECT_DOUBLE_EQ(screen->grid()->ColumnTotal(2), 80);

  QTest::keyClick(screen, Qt::Key_F6);
  const QString printed = Printed("SAPartyWise");
  EXPECT_TRUE(printed.contains("State-Wise Sales Analysis")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("Maharashtra 50.00")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("80.00")) << printed.toStdString();
}

// Guards the item-party summary: a row per party and product with the rate rounded and the
// value the sum of the line values, the one-at-a-time tick, and the summary print.
TEST_F(SalesAnalysis, ItemPartySummaryNarrowsToTheTickedEntry) {
  auto* screen = show(new frmItemParty);
  EXPECT_EQ(screen->windowTitle().left(29), "Item Party-Wise Sales Summary");
  EXPECT_EQ(Headings(*screen->grid()).join(','), "Party,Qty,Rate,Value");
  EXPECT_EQ(Rows(*screen->grid()), (QStringList{"D'Souza & Sons|3.00|10.67|32.00", "D'Souza & Sons|4.00|4.50|18.00",
                                                "Walk-in|3.00|10.00|30.00"}));
  QTreeWidget* list = screen->list();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->headerItem()->text(0), " Select Product");
  list->topLevelItem(1)->setCheckState(0, Qt::Checked);  // O'Hara Bit
  EXPECT_EQ(Rows(*screen->grid()), (QStringList{"D'Souza & Sons|4.00|4.50|18.00"}));
  list->topLevelItem(0)->setCheckState(0, Qt::Checked);  // Drill, and the bit unticked
  EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(Rows(*screen->grid()), (QStringList{"D'Souza & Sons|3.00|10.67|32.00", "Walk-in|3.00|10.00|30.00"}));

  QTest::keyClick(screen, Qt::Key_F6);
  const QString printed = Printed("ItemPSummary");
  EXPECT_TRUE(printed.contains("Item Party-Wise Sales Summary")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("D'Souza & Sons 3.00 10.67 32.00")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("62.00")) << printed.toStdString();

  list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(screen->grid()->dataRowCount(), 3);

  // The other order lists the customers, whatever the period.
  screen->findChild<QRadioButton*>("optOrder(1)")->click();
  EXPECT_EQ(list->headerItem()->text(0), " Select acname");
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(Headings(*screen->grid()).join(','), "Product,Qty,Rate,Value");
  list->topLevelItem(1)->setCheckState(0, Qt::Checked);  // Walk-in
  EXPECT_EQ(Rows(*screen->grid()), (QStringList{"Drill|3.00|10.00|30.00"}));
}

// Guards the item-party detail: a row per invoice line with its bill, the edition with model
// and serial numbers showing and printing them.
TEST_F(SalesAnalysis, ItemPartyDetailPerLineAndWithModelAndSerial) {
  auto* screen = show(new frmItemParty);
  screen->findChild<QRadioButton*>("optView(1)")->click();
  EXPECT_EQ(Headings(*screen->grid()).join(','), "Bill No,Date,Party,Qty,Rate,Value");
  EXPECT_EQ(Rows(*screen->grid()).first(), "S-1|10/03/2024|D'Souza & Sons|1.00|10.00|10.00");
  EXPECT_EQ(screen->grid()->dataRowCount(), 4);
  QTest::keyClick(screen, Qt::Key_F6);
  EXPECT_TRUE(Printed("ItemPDetail").contains("S-2")) << Printed("ItemPDetail").toStdString();

  gEdition = "QAV";
  auto* qav = show(new frmItemParty);
  qav->findChild<QRadioButton*>("optView(1)")->click();
  EXPECT_EQ(Headings(*qav->grid()).join(','), "Bill No,Date,Party,Model,Serial,Qty,Rate,Value");
  EXPECT_EQ(Rows(*qav->grid()).first(), "S-1|10/03/2024|D'Souza & Sons|M-1|SN1|1.00|10.00|10.00");
  QTest::keyClick(qav, Qt::Key_F6);
  const QString printed = Printed("ItemPDetailQAV");
  EXPECT_TRUE(printed.contains("SN3")) << printed.toStdString();
  gEdition = "STD";
}

}  // namespace
