// The "Opening Stock (Modvat)" screen driven with keys: the boxes recomputing each other, a
// refused check, an entry saved and listed, and an issued entry that cannot be picked.
#include <gtest/gtest.h>

#include <QPushButton>
#include <map>

#include "../masters/screentest.h"
#include "../vouchers/slipfixture.h"
#include "data/values.h"
#include "excise/frmmodvat.h"
#include "testenv.h"

using namespace excise;

namespace {

class ModvatScreenTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = "I";
    slipfixture::Product("P001", "Steel Rod", 120, 100);
    slipfixture::Party("SUPP01", "Mehta Works", "BL023");
    screen = std::make_unique<frmModvat>();
    screen->show();
  }
  void TearDown() override {
    screen.reset();
    CompanyTest::TearDown();
  }
  QString Box(int n) { return Ctl<QLineEdit>(screen.get(), QStringLiteral("txtMod(%1)").arg(n))->text(); }
  void Key(int n, const QString& text) { Type(screen.get(), QStringLiteral("txtMod(%1)").arg(n), text); }
  void Click(const char* name) { QTest::mouseClick(Ctl<QPushButton>(screen.get(), name), Qt::LeftButton); }
  // The product, the supplier and bill `billNo`, then 10 at 250 with A. Rate 250 and 16 % duty.
  void keyEntry(const QString& billNo) {
    Choose(Ctl<QComboBox>(screen.get(), "dbComboProd"), "Steel Rod");
    Choose(Ctl<QComboBox>(screen.get(), "dbComboSup"), "Mehta Works");
    Key(0, billNo);
    Key(1, "10");
    Key(2, "250");
    Key(3, "250");
    Key(4, "16");
  }
  std::unique_ptr<frmModvat> screen;
};

// Typing an entry of 10 at 250 with 16 % duty must show 40.000 / 400.00 / 8.00 / 4.00 / 240.00 /
// 4.80, a later change of the quantity must leave the duty alone, and Add must store and list
// the entry.
TEST_F(ModvatScreenTest, TypedEntryRecomputesAndSaves) {
  keyEntry("MW/77");
  EXPECT_EQ(Box(6), "40.000");
  EXPECT_EQ(Box(8), "400.00");
  Key(10, "2");
  EXPECT_EQ(Box(17), "8.00");
  EXPECT_EQ(Box(20), "4.00");
  Key(15, "6");
  EXPECT_EQ(Box(18), "240.00");
  EXPECT_EQ(Box(19), "4.80");
  Key(1, "12");
  EXPECT_EQ(Box(8), "400.00");

  Click("cmdprd(0)");
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('/').toStdString();
  const long long vno = gDb->scalar("select vno from masvoucher where vtype = 'OPEXC'").toLongLong();
  ASSERT_NE(vno, 0);
  EXPECT_EQ(StackBalanceOf(vno, 1), (StackBalance{6, 240, 4.8}));
  EXPECT_EQ(gDb->scalar("select qty || '/' || tduty from invstk where vno = ?", {vno}).toString(), "12.0/400.0");
  EXPECT_EQ(GridColumn(Ctl<QTableWidget>(screen.get(), "dbGrdVou"), 1), QStringList({"MW/77"}));
  EXPECT_EQ(Box(16), "6");
  EXPECT_TRUE(Box(0).isEmpty());
}

// Guards a key typed in "Cess Amount", "H.E.Cess", "CVD" or "Cess %" rerunning the whole chain
// of boxes: each typed box recomputes only the boxes after it in its chain (A. Rate and Duty %
// the duty per unit and E.Duty, Duty/Unit E.Duty, Cess % the cess amount and the H.E. cess,
// the cess amount the H.E. cess, Bal. Quantity the balance duty and cess), so nothing typed
// before it is overwritten.
TEST_F(ModvatScreenTest, EachBoxRecomputesOnlyTheBoxesAfterIt) {
  // Figures none of the rules would give, so that every recomputed box shows.
  const std::map<int, QString> start = {{1, "10"}, {3, "250"}, {4, "16"},  {6, "41"},  {8, "399"},  {10, "2"},
                                        {17, "9"}, {20, "3"},  {21, "1"},  {15, "6"},  {18, "200"}, {19, "5"}};
  struct Case {
    int box;
    const char* typed;
    std::map<int, QString> recomputed;
  };
  const Case cases[] = {
      {3, "250", {{6, "40.000"}, {8, "400.00"}}},
      {4, "15", {{6, "37.500"}, {8, "375.00"}}},
      {6, "41.5", {{8, "415.00"}}},
      {10, "4", {{17, "15.96"}, {20, "7.98"}}},
      {17, "9.50", {{20, "4.75"}}},
      {20, "3.10", {}},
      {21, "1.5", {}},
      {1, "12", {}},
      {8, "500", {}},
      {15, "5", {{18, "205.00"}, {19, "4.10"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    for (const auto& [box, text] : start) Ctl<QLineEdit>(screen.get(), QStringLiteral("txtMod(%1)").arg(box))->setText(text);
    Key(c.box, QString::fromLatin1(c.typed));
    std::map<int, QString> changed;
    for (const auto& [box, text] : start)
      if (box != c.box && Box(box) != text) changed[box] = Box(box);
    EXPECT_EQ(changed, c.recomputed);
  }
}

// Guards a supplier's own cess and H.E. cess being overwritten by the next key: typed after
// the duty, they stand through "CVD" and are saved as typed.
TEST_F(ModvatScreenTest, TypedCessStands) {
  keyEntry("MW/78");
  Key(10, "2");
  EXPECT_EQ(Box(17), "8.00");
  Key(17, "7.50");
  EXPECT_EQ(Box(20), "3.75");
  Key(20, "3.00");
  Key(21, "2");
  EXPECT_EQ(Box(17), "7.50");
  EXPECT_EQ(Box(20), "3.00");
  EXPECT_EQ(Box(8), "400.00");
  Key(15, "10");
  Click("cmdprd(0)");
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('/').toStdString();
  EXPECT_EQ(gDb->scalar("select tduty || '/' || cessval || '/' || HECess from invstk where vno = "
                        "(select vno from masvoucher where vtype = 'OPEXC')")
                .toString(),
            "400.0/7.5/3.0");
  EXPECT_EQ(gDb->scalar("select Cvd from stacked").toDouble(), 2);
}

// A refused check must name its box under "Error ???" and save nothing.
TEST_F(ModvatScreenTest, MissingBalanceQuantityRefused) {
  keyEntry("MW/77");
  Click("cmdprd(0)");
  EXPECT_EQ(messages().last(), "Enter Balance Quantity   ");
  EXPECT_EQ(gDb->scalar("select count(*) from stacked").toInt(), 0);
  EXPECT_EQ(Box(0), "MW/77");
}

// Picking an entry an excise sale drew on must refuse with "already Issued" and load nothing;
// a free one loads into the boxes.
TEST_F(ModvatScreenTest, IssuedEntryCannotBePicked) {
  OpeningStockEntry e;
  e.prodid = "P001";
  e.supplier = "SUPP01";
  e.billNo = "OLD-1";
  e.billDate = {2023, 12, 1};
  e.qty = 10;
  e.balance = {10, 100, 2};
  e.stack.mbill = "A-12";
  const long long issued = SaveOpeningStock(e, 0, 1);
  e.billNo = "OLD-2";
  SaveOpeningStock(e, 0, 1);
  gDb->exsql("insert into invstk (vno, srno, vnoex, srnoex, IssRec) values (900, 1, ?, 1, 'I')", {issued});
  Choose(Ctl<QComboBox>(screen.get(), "dbComboProd"), "Steel Rod");
  auto* grid = Ctl<QTableWidget>(screen.get(), "dbGrdVou");
  ASSERT_EQ(grid->rowCount(), 2);
  PickRow(grid, 0);
  EXPECT_EQ(messages().last(), kAlreadyIssued);
  EXPECT_TRUE(Box(0).isEmpty());
  PickRow(grid, 1);
  EXPECT_EQ(Box(0), "OLD-2");
  EXPECT_EQ(Box(11), "A-12");
  Click("cmdprd(1)");
  EXPECT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(gDb->scalar("select count(*) from stacked").toInt(), 1);
}

}  // namespace
