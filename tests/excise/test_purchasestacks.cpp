// An excise purchase's stack entries across a save, a modification and a deletion: numbers
// of a new purchase, what was issued kept issued, issue lines following the recreated
// entries, and the deletion refused while an issue line draws on them.
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "excise/core/purchasestacks.h"
#include "excise/core/stackentries.h"
#include "testenv.h"

using namespace excise;

namespace {

class PurchaseStacksTest : public CompanyTest {
 protected:
  static long long Purchase() {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values ('PURC', 'P-1', '2024-03-01', 'SUPP01')");
    const long long vno = gDb->lastInsertId();
    gDb->exsql("insert into salepur (vno, ebill) values (?, 1)", {vno});
    return vno;
  }
  // The purchase's lines as the screen keeps them, and as saved.
  static void Lines(long long vno, bool scratch) {
    for (int srno : {1, 2}) {
      if (scratch)
        gDb->exsql("insert into tempprod (trnno, partname, vno, srno, prodid, qty, tduty, cessval, arate, eduty) "
                   "values (3, ?, ?, ?, 'P001', 10, 100, 2, 250, 4)",
                   {gMachine, vno, srno});
      else
        gDb->exsql("insert into invstk (vno, srno, prodid, qty, tduty, cessval, IssRec) values (?, ?, 'P001', 10, 100, 2, 'R')",
                   {vno, srno});
    }
  }
  static QString Stack(long long vno, int srno) {
    return gDb->scalar("select qty || '/' || tduty || '/' || cessval || ' ' || rg23pgno || '/' || rg23entry "
                       "from stacked where vno = ? and srno = ?",
                       {vno, srno})
        .toString();
  }
};

// After 4 of 10 were sold from line 1, saving the modified purchase unchanged must leave that
// stack entry (new voucher, same line) at 6 with its page and entry, and the sale pointing
// to it; the deletion must then be refused until the sale is gone.
TEST_F(PurchaseStacksTest, ModifyKeepsIssuedAndDeleteIsGuarded) {
  const long long first = Purchase();
  Lines(first, true);
  Lines(first, false);
  SavePurchaseStacks(3, gMachine, first, false, {}, {});
  EXPECT_EQ(Stack(first, 1), "10.0/100.0/2.0 1/1");
  EXPECT_EQ(Stack(first, 2), "10.0/100.0/2.0 2/2");
  DrawDownStack(first, 1, {4, 40, 0.8});
  gDb->exsql("insert into invstk (vno, srno, vnoex, srnoex, IssRec) values (900, 1, ?, 1, 'I')", {first});

  // Reopened: the lines come back with what was issued from them.
  gDb->exsql("delete from tempprod");
  Lines(first, true);
  LoadPurchaseStacks(3, gMachine, first);
  EXPECT_EQ(gDb->scalar("select sqty || '/' || sduty || '/' || ovno from tempprod where srno = 1").toString(),
            QString("4.0/40.0/%1").arg(first));

  {
    SaveTransaction save(*gDb);
    gDb->Exdel(first);
    const long long second = Purchase();
    Lines(second, false);
    SavePurchaseStacks(3, gMachine, second, true, {}, {});
    ASSERT_TRUE(save.commit());
    EXPECT_EQ(Stack(second, 1), "6.0/60.0/1.2 1/1");
    EXPECT_EQ(Stack(second, 2), "10.0/100.0/2.0 2/2");
    EXPECT_EQ(gDb->scalar("select vnoex || '/' || srnoex from invstk where vno = 900").toString(),
              QString("%1/1").arg(second));
    EXPECT_EQ(gDb->scalar("select count(*) from stacked where vno = ?", {first}).toInt(), 0);

    messages().expect(kIssuedCannotDelete);
    EXPECT_FALSE(DeleteExcisePurchase(second));
    EXPECT_EQ(messages().last(), kIssuedCannotDelete);
    EXPECT_EQ(gDb->scalar("select count(*) from stacked where vno = ?", {second}).toInt(), 2);
    gDb->exsql("delete from invstk where vno = 900");
    EXPECT_TRUE(DeleteExcisePurchase(second));
    EXPECT_EQ(gDb->scalar("select count(*) from stacked").toInt(), 0);
  }
}

}  // namespace
