// Stock verification: the product's batches listed with their balances and the present stock
// by its voucher lines; a save sets exactly the listed batches (each by product, number and
// rate) to the counted quantities, and refuses an empty count without changing anything.
#include <QLabel>
#include <QTableWidget>
#include <memory>

#include "../masters/screentest.h"
#include "pharmacy/stockverify.h"
#include "testenv.h"

namespace {

class StockVerifyTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gDb->exsql("insert into Products (prodid, ProdName) values ('#P1', 'Azithral 500'), ('#P2', 'Dolo 650')");
    Batch("#P1", "AZ01", 75.5, "05-2024", 100, 40);
    Batch("#P1", "AZ01", 80, "09-2024", 30, 0);  // the same number at another rate
    Batch("#P1", "AZ02", 75.5, "5-2025", 50, 50);
    Batch("#P2", "AZ01", 75.5, "05-2024", 10, 1);  // another product's batch of that number
    gDb->exsql("insert into masvoucher (vno, vtype, trndate) values (1, 'PURC', '2024-03-01'), (2, 'SALE', '2024-03-02')");
    gDb->exsql("insert into invstk (vno, srno, prodid, qty, freeqty, issrec) values "
               "(1, 1, '#P1', 150, 10, 'R'), (2, 1, '#P1', 40, null, 'I'), (9, 1, '#P1', 500, 0, 'R')");
    screen = std::make_unique<frmstkVerify>();
    screen->show();
  }
  void TearDown() override {
    screen.reset();
    CompanyTest::TearDown();
  }
  static void Batch(const QString& prodid, const QString& no, double rate, const QString& expiry, double qty,
                    double issued) {
    gDb->exsql("insert into stackedPH (prodid, batchno, rate, expdate, qty, qtybal) values (?, ?, ?, ?, ?, ?)",
               {prodid, no, rate, expiry, qty, issued});
  }
  void choose(const QString& prodid) {
    screen->setLookupLabel("lblProd", prodid, prodid);
    screen->PRDHLP();
  }
  QTableWidget* grid() { return Ctl<QTableWidget>(screen.get(), "DBGrid1"); }
  void cell(int row, int column, const QString& text) { grid()->item(row, column)->setText(text); }
  static QString batches() {
    return Scalar("select group_concat(line, ' ') from (select prodid || ':' || batchno || ':' || rate || ':' || "
                  "expdate || ':' || (qty - qtybal) as line from stackedPH order by rowid)")
        .toString();
  }
  std::unique_ptr<frmstkVerify> screen;
};

// Listing shows every batch row of the product (a nil balance too), their total, and the stock
// by the voucher lines (free goods counted, a missing free quantity as none, lines of a missing
// voucher left out).
TEST_F(StockVerifyTest, ListsBatchesAndPresentStock) {
  choose("#P1");
  ASSERT_EQ(grid()->rowCount(), 3);
  EXPECT_EQ(GridColumn(grid(), 0), (QStringList{"AZ01", "AZ01", "AZ02"}));
  EXPECT_EQ(GridColumn(grid(), 1), (QStringList{"60.00", "30.00", "0.00"}));
  EXPECT_EQ(GridColumn(grid(), 2), (QStringList{"75.5", "80", "75.5"}));
  EXPECT_EQ(Ctl<QLabel>(screen.get(), "lblTotal")->text(), "90.00");
  EXPECT_EQ(Ctl<QLabel>(screen.get(), "lblStock")->text(), "Present Stock 120.00");
}

// Save sets each listed batch, found by product, number and rate, to its counted balance and
// its changed number, rate and expiry; another product's batch of the same number and the
// voucher lines stay as they were.
TEST_F(StockVerifyTest, SetsExactlyTheListedBatches) {
  choose("#P1");
  cell(0, 1, "55");
  cell(1, 1, "0");
  cell(1, 0, "AZ01B");
  cell(1, 2, "82.5");
  cell(1, 3, "10-2024");
  screen->toolbarButton("SAVE");
  EXPECT_EQ(batches(), "#P1:AZ01:75.5:05-2024:55.0 #P1:AZ01B:82.5:10-2024:0.0 #P1:AZ02:75.5:5-2025:0.0 "
                       "#P2:AZ01:75.5:05-2024:9.0");
  EXPECT_EQ(Scalar("select sum(qty) from stackedPH").toDouble(), 190) << "received quantities stay";
  EXPECT_EQ(Scalar("select count(*) from invstk").toInt(), 3);
  EXPECT_EQ(grid()->rowCount(), 0) << "the screen is cleared";
  EXPECT_EQ(Ctl<QLabel>(screen.get(), "lblProd")->text(), "");
}

// An empty or unreadable count or rate is named and nothing is saved; a save with nothing
// listed says so; a batch changed elsewhere since listing refuses the whole save.
TEST_F(StockVerifyTest, RefusalsChangeNothing) {
  for (const char* refusal : {"Enter the quantity counted of batch AZ02", "Enter the rate of batch AZ01",
                              "Batch AZ02 was changed on another computer"})
    messages().expect(QString::fromLatin1(refusal));
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), " There is no data to update");
  const QString before = batches();
  choose("#P1");
  cell(0, 1, "12");
  cell(2, 1, "");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Enter the quantity counted of batch AZ02");
  cell(2, 1, "3");
  cell(1, 2, "eighty");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Enter the rate of batch AZ01");
  EXPECT_EQ(batches(), before);
  EXPECT_EQ(grid()->item(0, 1)->text(), "12") << "the counts stay on the screen";

  cell(1, 2, "80");
  gDb->exsql("update stackedPH set batchno = 'AZ02X' where batchno = 'AZ02'");
  const QString renamed = batches();
  screen->toolbarButton("Save");
  EXPECT_TRUE(messages().last().startsWith("Batch AZ02 was changed on another computer"));
  EXPECT_EQ(batches(), renamed);
}

}  // namespace
