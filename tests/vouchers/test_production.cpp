// The production entry without its screen: the component list as it is scaled, ticked and
// added to, the checks before a save, what a save stores and a reopening shows, a quantity of
// 0, the branch of a save, a failed save and the deletion, on a real company file.
#include <gtest/gtest.h>

#include <functional>

#include "../masters/screentest.h"
#include "productionfixture.h"
#include "testenv.h"
#include "vouchers/core/production.h"

using namespace productionfixture;
using slipfixture::Count;

namespace {

class ProductionTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = "I";
    BillsOfMaterials();
  }
  void TearDown() override {
    gBranchOn = false;
    gBrid.clear();
    CompanyTest::TearDown();
  }
  static ProductionHeader Header(const QString& docNo, const QString& product, const QString& quantity) {
    ProductionHeader h;
    h.docNo = docNo;
    h.date = QDate(2024, 3, 15);
    h.product = product;
    h.productName = gDb->scalar("select ProdName from Products where prodid = ?", {product}).toString();
    h.quantity = quantity;
    return h;
  }
  // The list as "name|qty|act|req" per item.
  static QStringList Rows(const ProductionComponents& list) {
    QStringList rows;
    for (const ProductionComponent& c : list.items())
      rows << QStringList{c.name, c.qty, c.actQty, c.reqQty}.join('|');
    return rows;
  }
};

// The list is what is issued: a wrong scaling, a tick that does not take the actual quantity,
// or an untick that still issues, puts the wrong stock out of the store.
TEST_F(ProductionTest, ComponentListScalesTicksAndAdds) {
  struct Case {
    const char* name;
    std::function<void(ProductionComponents&)> steps;
    QStringList expected;
  };
  const Case cases[] = {
      {"10 boxes of 2.5 wheels and 0.75 shafts",
       [](ProductionComponents& l) { l.List("FG1"); l.Scale("10"); },
       {"Gear Wheel|2.5|25.000|25.000", "Shaft|0.75|7.500|7.500"}},
      {"product chosen after the quantity: nothing computed yet",
       [](ProductionComponents& l) { l.List("FG1"); },
       {"Gear Wheel|2.5||", "Shaft|0.75||"}},
      {"ticked with an actual quantity: it is issued instead",
       [](ProductionComponents& l) { l.List("FG1"); l.Scale("10"); l.Tick(0, true, "27.5"); },
       {"Gear Wheel|2.5|25.000|27.5", "Shaft|0.75|7.500|7.500"}},
      {"ticked without an actual quantity: the computed one stays",
       [](ProductionComponents& l) { l.List("FG1"); l.Scale("10"); l.Tick(1, true, "0"); },
       {"Gear Wheel|2.5|25.000|25.000", "Shaft|0.75|7.500|7.500"}},
      {"unticked: not issued",
       [](ProductionComponents& l) { l.List("FG1"); l.Scale("10"); l.Tick(1, true, "8"); l.Tick(1, false, "8"); },
       {"Gear Wheel|2.5|25.000|25.000", "Shaft|0.75|7.500|"}},
      {"a new quantity replaces the actual quantities",
       [](ProductionComponents& l) { l.List("FG1"); l.Scale("10"); l.Tick(0, true, "27.5"); l.Scale("4"); },
       {"Gear Wheel|2.5|10.000|10.000", "Shaft|0.75|3.000|3.000"}},
      {"added while 4 are made: its quantity per unit, scaled later",
       [](ProductionComponents& l) { l.List("FG1"); l.Scale("4"); l.Add("C04", "Washer", "12", "4"); l.Scale("5"); },
       {"Gear Wheel|2.5|12.500|12.500", "Shaft|0.75|3.750|3.750", "Washer|3.000|15.000|15.000"}},
      {"added with no quantity made: no quantity per unit, never rescaled",
       [](ProductionComponents& l) { l.List("FG1"); l.Add("C04", "Washer", "12", ""); l.Scale("5"); },
       {"Gear Wheel|2.5|12.500|12.500", "Shaft|0.75|3.750|3.750", "Washer||12|12"}},
      {"the panel without a quantity or a product adds nothing",
       [](ProductionComponents& l) { l.List("FG2"); l.Add("C04", "Washer", " ", "2"); l.Add("", "", "3", "2"); },
       {"Bolt|4||"}},
      {"no finished product: an empty list", [](ProductionComponents& l) { l.List("FG1"); l.List(""); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProductionComponents list;
    c.steps(list);
    EXPECT_EQ(Rows(list), c.expected);
  }
  EXPECT_EQ(ProductionEntry::FinishedProducts().size(), 2u) << "only products with a bill of materials are made";
  ProductionComponents listed;
  listed.List("FG1");
  QStringList addable;
  for (const ProductChoice& p : ProductionEntry::AddableProducts(listed.Pids(), "FG1")) addable << p.prodid;
  EXPECT_EQ(addable, QStringList({"C03", "FG2", "C04"})) << "neither a listed component nor the product itself";
}

// A check skipped lets a production through without a number, a product or a quantity, or
// under a number another document carries (of any type: a sale, an issue slip).
TEST_F(ProductionTest, ChecksBeforeTheSave) {
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values ('SALE', 'S/7', '2024-03-01', 'PC'), "
             "('ISSUE', 'IS/9', '2024-03-01', 'PC')");
  struct Case {
    const char* docNo;
    const char* product;
    const char* quantity;
    QString refusal;  // "" passes
  };
  const Case cases[] = {
      {"  ", "FG1", "10", prodmsg::kDocNo},
      {"S/7", "FG1", "10", prodmsg::kDuplicate},
      {"is/9", "FG1", "10", prodmsg::kDuplicate},
      {"P/1", "", "10", prodmsg::kProduct},
      {"P/1", "FG1", "", prodmsg::kQuantity},
      {"P/1", "FG1", "0", ""},
      {"P/1", "FG1", "10", ""},
  };
  ProductionEntry entry;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.docNo);
    const auto refusal = entry.DataValid(Header(c.docNo, c.product, c.quantity));
    EXPECT_EQ(refusal ? refusal->message : QString(), c.refusal);
  }
  // A modified production keeping its own number is not refused for it.
  entry.mode = "M";
  entry.openDocNo = "S/7";
  EXPECT_FALSE(entry.DataValid(Header("S/7", "FG1", "1")));
  EXPECT_TRUE(entry.DataValid(Header("IS/9", "FG1", "1")));
}

// The save must store the product made as received and the components issued, at their
// places in the list; reopening must show what was stored, and a modify must replace the
// production, not add a second one.
TEST_F(ProductionTest, SaveStoresTheStockLinesAndReloadShowsThem) {
  ProductionEntry entry;
  entry.trnno = 41;
  ProductionComponents list;
  list.List("FG1");
  list.Scale("10");
  list.Tick(0, false, "");  // the wheels are not issued: line 2 stays free
  list.Add("C04", "Washer", "12", "10");
  const long long vno = entry.SaveProduction(Header("P/1", "FG1", "10"), list);
  ASSERT_NE(vno, 0);
  EXPECT_EQ(entry.savedVno, vno);
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ? and Vtype = 'PROD' and BillNo = 'P/1' and "
                  "ifnull(Accid, '') = '' and TrnDate = '2024-03-15' and trnno = 41", {vno}), 1);
  EXPECT_EQ(StockLines(vno), "1:FG1:10.0:R,3:C02:7.5:I,4:C04:12.0:I");
  EXPECT_EQ(Count("select count(*) from invstk where vno = ? and trndate = '2024-03-15' and rate = 0 and "
                  "packid = '' and ProdDesc = '' and qty_2 = 0", {vno}), 3);
  EXPECT_EQ(Count("select count(*) from ldgr where vno = ?", {vno}), 0) << "a production posts no ledger lines";

  ProductionEntry opened;
  opened.mode = "M";
  ProductionComponents shown;
  const auto h = opened.LoadProduction(vno, shown);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->docNo, "P/1");
  EXPECT_EQ(h->product, "FG1");
  EXPECT_EQ(h->quantity, "10");
  EXPECT_EQ(h->date, QDate(2024, 3, 15));
  EXPECT_EQ(Rows(shown), QStringList({"Gear Wheel|2.50||", "Shaft|0.75|7.50|7.50", "Washer|1.20|12.00|12.00"}));

  // Saved again unchanged under its own number: the old voucher goes, the lines stay the same.
  const long long again = opened.SaveProduction(*h, shown);
  ASSERT_NE(again, 0);
  EXPECT_NE(again, vno);
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'PROD'"), 1);
  EXPECT_EQ(StockLines(again), "1:FG1:10.0:R,3:C02:7.5:I,4:C04:12.0:I");

  opened.mode = "D";
  ASSERT_TRUE(opened.LoadProduction(again, shown));
  EXPECT_TRUE(opened.DeleteProduction());
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {again}), 0);
  EXPECT_EQ(Count("select count(*) from invstk where vno = ?", {again}), 0);
  EXPECT_FALSE(opened.LoadProduction(again, shown)) << "a deleted production loads nothing";
}

// A production of quantity 0 divided the issued quantity by 0 on reopening; it must load with
// an empty quantity per unit and the issued quantity as its actual quantity.
TEST_F(ProductionTest, QuantityZeroLoadsWithoutDividing) {
  ProductionEntry entry;
  ProductionComponents list;
  list.List("FG1");
  list.Add("C04", "Washer", "12", "0");
  const long long vno = entry.SaveProduction(Header("P/0", "FG1", "0"), list);
  ASSERT_NE(vno, 0);
  EXPECT_EQ(StockLines(vno), "1:FG1:0.0:R,4:C04:12.0:I");
  ProductionEntry opened;
  opened.mode = "V";
  ProductionComponents shown;
  const auto h = opened.LoadProduction(vno, shown);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->quantity, "0");
  EXPECT_EQ(Rows(shown), QStringList({"Gear Wheel|2.50||", "Shaft|0.75||", "Washer||12.00|12.00"}));
}

// The save's own checks: a number another workstation stored since the check is refused
// inside the save; a failed write stores nothing; the branch is the save's alone and the
// program's branch is not left blank.
TEST_F(ProductionTest, SaveIsAllOrNothingAndKeepsTheBranch) {
  ProductionEntry entry;
  ProductionComponents list;
  list.List("FG2");
  list.Scale("3");
  ASSERT_FALSE(entry.DataValid(Header("P/5", "FG2", "3")));
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values ('RECEIVE', 'P/5', '2024-03-01', 'PC2')");
  messages().clear();
  messages().expect(prodmsg::kDuplicate);
  EXPECT_EQ(entry.SaveProduction(Header("P/5", "FG2", "3"), list), 0);
  EXPECT_TRUE(messages().saw(prodmsg::kDuplicate));
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'PROD'"), 0);

  messages().clear();

  BreakWrites("invstk");
  EXPECT_EQ(entry.SaveProduction(Header("P/6", "FG2", "3"), list), 0);
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'PROD'"), 0);
  gDb->exsql("drop trigger break_invstk_insert");

  gBrid = "B1";
  ProductionHeader branched = Header("P/6", "FG2", "3");
  branched.branch = "B2";
  const long long off = entry.SaveProduction(branched, list);
  EXPECT_EQ(Scalar("select Brid from masvoucher where vno = ?", {off}).toString(), " ");
  EXPECT_EQ(gBrid, "B1");
  gBranchOn = true;
  branched.docNo = "P/7";
  const long long on = entry.SaveProduction(branched, list);
  EXPECT_EQ(Scalar("select Brid from masvoucher where vno = ?", {on}).toString(), "B2");
  EXPECT_EQ(gBrid, "B1");
  EXPECT_EQ(StockLines(on), "1:FG2:3.0:R,2:C03:12.0:I");
}

}  // namespace
