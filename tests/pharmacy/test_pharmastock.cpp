// The stock ledger and stock summary in the pharmacy trade: free goods stand beside the
// quantities and count in the opening, the running balance, the closing and the summary's
// balance and value; the ledger shows each line's batch; both prints carry those columns.
#include <QAction>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "../registers/stocktest.h"
#include "data/globals.h"
#include "registers/core/stockledger.h"
#include "registers/frmstkldgr.h"
#include "registers/frmstksump.h"
#include "ui/reportview.h"

namespace {

class PharmaStock : public StockTest {
 protected:
  void SetUp() override {
    StockTest::SetUp();
    gPharma = true;
    Account("#C1", "Apollo Chemists", "BA025");
    Account("#S1", "Medi Distributors", "BL023");
    Product("P1", "Azithral 500", 2.5);
    // Before the period: 10 + 2 free in, 12 + 1 free out (the opening's quantity is negative,
    // its free goods positive). In it: 20 + 4 free in, 5 + 1 free out.
    Free(Move("PURC", "P-1", {2024, 3, 1}, {"P1", "R", 10, 5}, "#S1"), 2, "AZ01");
    Free(Move("SALE", "S-1", {2024, 3, 2}, {"P1", "I", 12, 9}, "#C1"), 1, "AZ01");
    Free(Move("PURC", "P-2", {2024, 3, 6}, {"P1", "R", 20, 5}, "#S1"), 4, "AZ02");
    Free(Move("SALE", "S-2", {2024, 3, 8}, {"P1", "I", 5, 9}, "#C1"), 1, "AZ02");
    gFromDate = {2024, 3, 5};
    gToDate = {2024, 3, 15};
  }
  void TearDown() override {
    gPharma = false;
    StockTest::TearDown();
  }
  static void Free(long long vno, double free, const QString& batch) {
    gDb->exsql("update invstk set freeqty = ?, batchno = ? where vno = ?", {free, batch, vno});
  }
  static QStringList Rows(const ReportView& g, int last) {
    QStringList rows;
    for (int r = 1; r <= g.dataRowCount(); ++r) {
      QStringList cells;
      for (int c = 1; c <= last; ++c) cells << g.TextMatrix(r, c);
      rows << cells.join('|');
    }
    return rows;
  }
};

// The ledger's opening shows its quantity and free goods apart (a negative quantity as an
// issue beside positive free goods); the balance and the closing count the free goods.
TEST_F(PharmaStock, LedgerWithFreeGoodsAndBatches) {
  auto* screen = new frmStkLdgr;
  screen->show();
  screen->setLookupLabel("lblProd", "P1", "Azithral 500");
  screen->PRDHLP();
  const ReportView& g = *screen->grid();
  EXPECT_EQ(Headings(g), (QStringList{"Date", "Doc No", "Batch", "Receipts", "RecFree", "Issue", "IssFree", "Balance",
                                      "Rates", "Party"}));
  EXPECT_EQ(Rows(g, kPhParty),
            (QStringList{"05/03/2024|Op Bal| |0.00|1.00|2.00|0.00|-1.00|0.00| ",
                         "06/03/2024|P-2|AZ02|20.00|4.00|0.00|0.00|23.00|5.00|Medi Distributors",
                         "08/03/2024|S-2|AZ02|0.00|0.00|5.00|1.00|17.00|9.00|Apollo Chemists"}));
  EXPECT_EQ(screen->findChild<QLabel*>("lblBalance")->text(), " Balance= 17.00");
  for (auto [column, total] : {std::pair{kPhReceipts, 20.0}, {kPhRecFree, 5.0}, {kPhIssue, 7.0}, {kPhIssFree, 1.0}})
    EXPECT_DOUBLE_EQ(g.ColumnTotal(column), total) << column;

  QTest::keyClick(screen, Qt::Key_F3);
  const QString shown = Printed("StockLdgrPh");
  EXPECT_TRUE(shown.contains("06/03/2024 P-2 AZ02 20.00 4.00 0.00 0.00 23.00 5.00 Medi Distributors")) << shown.toStdString();
  screen->toolEntry("PRINT", "All")->trigger();
  const QString all = Printed("AllStockLdgrPh");
  for (const char* expected : {"Azithral 500 05/03/2024 Op Bal 0.00 1.00 2.00 0.00",
                               "08/03/2024 S-2 AZ02 0.00 0.00 5.00 1.00 Apollo Chemists", "Closing: 17.00"})
    EXPECT_TRUE(all.contains(expected)) << expected << "\n" << all.toStdString();
}

// The summary counts the free goods in every quantity and adds the total before the issues
// and the balance valued at the cost price.
TEST_F(PharmaStock, SummaryWithTotalAndValue) {
  auto* screen = new frmStkSumP;
  screen->show();
  const ReportView& g = *screen->grid();
  EXPECT_EQ(Headings(g), (QStringList{"Product", "Op Bal", "Receipts", "Total", "Issued", "Balance", "Value"}));
  EXPECT_EQ(Rows(g, 8), QStringList{"P1|Azithral 500|-1.00|24.00|23.00|6.00|17.00|42.50"});
  QTest::keyClick(screen, Qt::Key_F3);
  const QString printed = Printed("StockSummaryPh");
  EXPECT_TRUE(printed.contains("Azithral 500 Nos -1.00 24.00 23.00 6.00 17.00 42.50")) << printed.toStdString();
}

}  // namespace
