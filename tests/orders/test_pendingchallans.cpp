// The lists of the pending challan book without its screen: which challans each view holds,
// and the party, product, kind and period filters.
#include <gtest/gtest.h>

#include "challanfixture.h"
#include "orders/core/pendingchallans.h"
#include "testenv.h"

using namespace challanfixture;

namespace {

class PendingChallansTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = "I";
    gFromDate = QDate(2024, 3, 1);
    gToDate = QDate(2024, 3, 31);
    Product("P001", "Steel Rod", 120, 100);
    Product("P002", "Copper Wire", 80, 60);
    Party("CUST01", "Ravi Traders");
    Party("CUST02", "Anand Steels");
    Party("SUPP01", "Mehta Works", "BL023");
  }
  static QStringList Rows(const ChallanBookChoice& choice) {
    const BoundSql q = ChallanBookQuery(choice);
    const Recordset rs = gDb->openrset(q.text, q.params);
    QStringList rows;
    for (int r = 0; r < rs.recordCount(); ++r) {
      QString row = rs.at(r, "Challan No").toString();
      if (choice.view == ChallanView::Detailed)
        row += ":" + rs.at(r, "Product").toString() + ":" + QString::number(rs.at(r, "Quantity").toDouble());
      rows << row;
    }
    return rows;
  }
  static ChallanBookChoice View(ChallanView view, const QString& vtype = "CHALLAN") {
    ChallanBookChoice c;
    c.view = view;
    c.vtype = vtype;
    return c;
  }
};

// A challan an invoice took over must leave the detailed and pending views but stay in the
// summary of every challan; the other kind, another period and the filters keep their rows out.
TEST_F(PendingChallansTest, EachViewListsWhatItShould) {
  ChallanEntry e = Entry("CHALLAN");
  const long long taken = Save(e, Header("T-1", "CUST01", QDate(2024, 3, 5)), {Item("P001", 2, 120)});
  e.NewChallan();
  Save(e, Header("T-2", "CUST01", QDate(2024, 3, 8)), {Item("P002", 1, 80), Item("P001", 4, 1)});
  e.NewChallan();
  Save(e, Header("T-3", "CUST02", QDate(2024, 3, 9)), {Item("P002", 3, 80)});
  e.NewChallan();
  Save(e, Header("OLD", "CUST01", QDate(2024, 2, 9)), {Item("P002", 3, 80)});
  ChallanEntry p = Entry("PURCHAL");
  Save(p, Header("PC-9", "SUPP01", QDate(2024, 3, 6)), {Item("P002", 6, 60)});
  ASSERT_NE(TakeOver(taken, "CUST01"), 0);

  EXPECT_EQ(Rows(View(ChallanView::Detailed)), QStringList({"T-2:Copper Wire:1", "T-2:Steel Rod:4", "T-3:Copper Wire:3"}));
  EXPECT_EQ(Rows(View(ChallanView::PendingSummary)), QStringList({"T-2", "T-3"}));
  EXPECT_EQ(Rows(View(ChallanView::AllSummary)), QStringList({"T-1", "T-2", "T-3"}));
  EXPECT_EQ(Rows(View(ChallanView::AllSummary, "PURCHAL")), QStringList({"PC-9"}));

  ChallanBookChoice party = View(ChallanView::PendingSummary);
  party.party = "CUST02";
  EXPECT_EQ(Rows(party), QStringList({"T-3"}));
  ChallanBookChoice product = View(ChallanView::Detailed);
  product.product = "P001";
  EXPECT_EQ(Rows(product), QStringList({"T-2:Steel Rod:4"}));
  product.view = ChallanView::AllSummary;
  EXPECT_EQ(Rows(product), QStringList({"T-1", "T-2", "T-3"})) << "the summary of every challan ignores the product";
}

}  // namespace
