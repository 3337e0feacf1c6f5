// Pharmacy batch stock on a real company file: receipts, issues and their reversals move one
// batch by product, number and rate; an issue naming no existing batch is refused.
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "pharmacy/core/batchstock.h"
#include "testenv.h"

namespace {

class BatchStockTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gDb->exsql(QStringLiteral("insert into Products (prodid, ProdName, surch, stax) values ('P1', 'Amoxil', 1, 4)"));
    gDb->exsql(QStringLiteral("insert into Products (prodid, ProdName) values ('P2', 'Gauze')"));
    gDb->exsql(QStringLiteral("update Products set surch = null, stax = null where prodid = 'P2'"));
  }
  // A receiving line: bought, free (cessval), batch, expiry, sale price, MRP, excise, wholesale, rate, cost.
  void receiving(int trnno, const char* prod, double qty, double freeQty, const char* batch, double salepr) {
    gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, qty, cessval, chno, mtpt, "
                              "salepr, sqty, eduty, cessper, rate, costpr) values (?, ?, ?, ?, ?, ?, ?, '03-2011', ?, 15, 0.4, 11, 9, 8.5)"),
               {trnno, gMachine, ++srno_, prod, qty, freeQty, batch, salepr});
  }
  void issuing(int trnno, const char* prod, double qty, double freeQty, const char* batch, double salepr) {
    gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, qty, free, chno, salepr) "
                              "values (?, ?, ?, ?, ?, ?, ?, ?)"),
               {trnno, gMachine, ++srno_, prod, qty, freeQty, batch, salepr});
  }
  void savedLine(long long vno, const char* prod, double qty, double freeQty, const char* batch, double salepr) {
    gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, freeqty, batchno, salepr) values (?, ?, ?, ?, ?, ?, ?)"),
               {vno, ++srno_, prod, qty, freeQty, batch, salepr});
  }
  bool save(const std::function<bool()>& post) {
    SaveTransaction s(*gDb);
    if (!post()) return false;
    return s.commit();
  }
  static QVariant batch(const char* column, const char* prod, const char* no, double rate) {
    return gDb->scalar(QStringLiteral("select %1 from stackedPH where prodid = ? and batchno = ? and rate = ?").arg(QLatin1String(column)),
                       {prod, no, rate});
  }
  int srno_ = 0;
};

// Guards: the first receipt must describe the batch (free quantity counted, scheme ratio and
// mark, product surcharge and VAT); a later one must add quantity only, and another sale rate
// must make another batch.
TEST_F(BatchStockTest, ReceiptsCreateThenRaiseTheirBatch) {
  receiving(1, "P1", 100, 10, "B1", 12);
  ASSERT_TRUE(save([] { return PostBatchReceipt(1); }));
  EXPECT_DOUBLE_EQ(batch("qty", "P1", "B1", 12).toDouble(), 110);
  EXPECT_DOUBLE_EQ(batch("qtybal", "P1", "B1", 12).toDouble(), 0);
  EXPECT_FLOAT_EQ(batch("schrate", "P1", "B1", 12).toFloat(), 0.1f);
  EXPECT_EQ(batch("sch", "P1", "B1", 12).toString(), QStringLiteral("Y"));
  EXPECT_EQ(batch("expdate", "P1", "B1", 12).toString(), QStringLiteral("03-2011"));
  EXPECT_DOUBLE_EQ(batch("Surch", "P1", "B1", 12).toDouble(), 1);
  EXPECT_DOUBLE_EQ(batch("Stax", "P1", "B1", 12).toDouble(), 4);
  EXPECT_DOUBLE_EQ(batch("mrp", "P1", "B1", 12).toDouble(), 15);
  EXPECT_DOUBLE_EQ(batch("tprice", "P1", "B1", 12).toDouble(), 9);

  gDb->exsql(QStringLiteral("delete from tempprod"));
  receiving(2, "P1", 50, 0, "B1", 12);
  receiving(2, "P1", 100, 0.5, "B1", 13);
  receiving(2, "P2", 5, 0, "G1", 2);
  ASSERT_TRUE(save([] { return PostBatchReceipt(2); }));
  EXPECT_DOUBLE_EQ(batch("qty", "P1", "B1", 12).toDouble(), 160);
  EXPECT_EQ(batch("sch", "P1", "B1", 12).toString(), QStringLiteral("Y"));
  EXPECT_FLOAT_EQ(batch("schrate", "P1", "B1", 12).toFloat(), 0.1f);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from stackedPH")).toInt(), 3);
  EXPECT_EQ(batch("sch", "P1", "B1", 13).toString(), QStringLiteral("N"));
  EXPECT_FLOAT_EQ(batch("schrate", "P1", "B1", 13).toFloat(), 0.005f);
  EXPECT_DOUBLE_EQ(batch("Surch", "P2", "G1", 2).toDouble(), 0);
  EXPECT_DOUBLE_EQ(batch("Stax", "P2", "G1", 2).toDouble(), 0);
}

// Guards: issues move qtybal by sold + free on the picked batch (its rate, not the first row
// of its number), and every reversal puts the batch back where it was.
TEST_F(BatchStockTest, IssuesAndReversalsRestoreEachBatch) {
  receiving(1, "P1", 100, 0, "B1", 12);
  receiving(1, "P1", 40, 0, "B1", 14);
  ASSERT_TRUE(save([] { return PostBatchReceipt(1); }));

  issuing(5, "P1", 20, 2, "B1", 14);
  issuing(5, "P1", 3, 0, "", 12);  // a line without a batch (an imported challan) passes
  ASSERT_TRUE(save([] { return PostBatchIssue(5, 0); }));
  EXPECT_DOUBLE_EQ(batch("qtybal", "P1", "B1", 14).toDouble(), 22);
  EXPECT_DOUBLE_EQ(batch("qtybal", "P1", "B1", 12).toDouble(), 0);
  EXPECT_DOUBLE_EQ(BatchBalance("P1", "B1", 14), 18);

  savedLine(70, "P1", 20, 2, "B1", 14);
  ASSERT_TRUE(save([] { return ReverseBatchIssue(70); }));
  EXPECT_DOUBLE_EQ(batch("qtybal", "P1", "B1", 14).toDouble(), 0);

  savedLine(71, "P1", 100, 0, "B1", 12);
  ASSERT_TRUE(save([] { return ReverseBatchReceipt(71); }));
  EXPECT_DOUBLE_EQ(batch("qty", "P1", "B1", 12).toDouble(), 0);
  EXPECT_DOUBLE_EQ(batch("qty", "P1", "B1", 14).toDouble(), 40);
  EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from stackedPH")).toInt(), 2);  // rows stay
  EXPECT_TRUE(messages().texts().isEmpty());
}

// Guards: an issue line naming a batch number or rate no batch has must refuse the whole save,
// rolling back the lines already issued, instead of losing the movement silently.
TEST_F(BatchStockTest, UnmatchedBatchRefusesTheIssue) {
  receiving(1, "P1", 100, 0, "B1", 12);
  ASSERT_TRUE(save([] { return PostBatchReceipt(1); }));
  struct Case { const char* batch; double rate; };
  for (const Case& c : {Case{"NOSUCH", 12}, Case{"B1", 12.5}}) {
    SCOPED_TRACE(c.batch);
    gDb->exsql(QStringLiteral("delete from tempprod"));
    issuing(9, "P1", 5, 0, "B1", 12);
    issuing(9, "P1", 1, 0, c.batch, c.rate);
    messages().expect(QStringLiteral("Batch %1 at rate").arg(QLatin1String(c.batch)));
    EXPECT_FALSE(save([] { return PostBatchIssue(9, 0); }));
    EXPECT_DOUBLE_EQ(batch("qtybal", "P1", "B1", 12).toDouble(), 0);
    EXPECT_TRUE(messages().last().contains(QStringLiteral("not found"))) << messages().last().toStdString();
  }
  EXPECT_FALSE(gDb->connection()->inTransaction());
}

}  // namespace
