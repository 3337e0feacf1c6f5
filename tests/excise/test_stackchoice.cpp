// The choice of a line's duty-paid stack entry without a screen, on a real company file: which
// entries are offered, what a tick offers in each style, the duty and cess of a typed
// quantity, the balance check of OK, and a picked-back line that may take its own earlier
// draw again.
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "excise/core/stackchoice.h"
#include "testenv.h"

using namespace excise;

namespace {

// One receipt line with its stack entry.
struct Entry {
  const char* bill;
  QDate date;
  double qty, tduty, cess, arate, eduty, dutyUnit, cessPer, heCess;
  const char* prodid = "P001";
  const char* packid = "";
};

class StackChoiceTest : public CompanyTest {
 protected:
  // The voucher of `e` (one voucher per bill number), its line `srno` and stack entry.
  static StackKey Add(const Entry& e, int srno = 1, const QVariant& page = "7", const QVariant& entry = "41") {
    long long vno = gDb->scalar("select vno from masvoucher where BillNo = ?", {e.bill}).toLongLong();
    if (vno == 0) {
      gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values ('PURC', ?, ?, 'SUP01')",
                 {e.bill, e.date});
      vno = gDb->lastInsertId();
    }
    gDb->exsql("insert into invstk (vno, srno, prodid, packid, qty, IssRec, HECess) values (?, ?, ?, ?, ?, 'R', ?)",
               {vno, srno, e.prodid, e.packid, e.qty, e.heCess});
    gDb->exsql("insert into stacked (vno, srno, qty, tduty, cessval, arate, eduty, dutyunit, cessper, rg23pgno, "
               "rg23entry, Cvd, sRg23pgno, srg23entry) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 5, 'S3', 'S9')",
               {vno, srno, e.qty, e.tduty, e.cess, e.arate, e.eduty, e.dutyUnit, e.cessPer, page, entry});
    return {vno, srno};
  }
  static QStringList Bills(const std::vector<StackOffer>& offers) {
    QStringList bills;
    for (const StackOffer& o : offers) bills << o.billNo;
    return bills;
  }
  // 10 at A.Rate 95, duty 16 % (15.2 a unit), cess 2 %, H.E. cess on the receipt line.
  static Entry Standard(const char* bill = "KS/1") {
    return {bill, {2024, 3, 1}, 10, 152, 3.04, 95, 16, 15.2, 2, 1.52};
  }
};

}  // namespace

// The list must offer only the product's entries with a balance (and of the chosen packing),
// oldest first, plus every entry of the line's own stack-entry voucher even when drawn to
// nothing; the notes never list an empty entry.
TEST_F(StackChoiceTest, OffersEntriesWithABalanceAndTheLinesOwn) {
  Add({"KS/2", {2024, 3, 5}, 4, 60, 1.2, 95, 16, 15.2, 2, 0});
  const StackKey empty = Add({"KS/1", {2024, 3, 1}, 0, 0, 0, 95, 16, 15.2, 2, 0});
  Add({"KS/3", {2024, 3, 2}, 0.0000000001, 0, 0, 95, 16, 15.2, 2, 0});
  Add({"KS/4", {2024, 3, 3}, 9, 0, 0, 95, 16, 15.2, 2, 0, "P002"});
  Add({"KS/5", {2024, 3, 4}, 6, 0, 0, 95, 16, 15.2, 2, 0, "P001", "BOX"});
  struct Case {
    const char* what;
    StackChoiceStyle style;
    QString packid;
    long long lineVno;
    QStringList bills;
  };
  const Case cases[] = {
      {"new line", StackChoiceStyle::Sale(), {}, 0, {"KS/5", "KS/2"}},
      {"one packing", StackChoiceStyle::Sale(), "BOX", 0, {"KS/5"}},
      {"line on the drawn entry", StackChoiceStyle::Sale(), {}, empty.vno, {"KS/1", "KS/5", "KS/2"}},
      {"note never lists it", StackChoiceStyle::Note(), {}, empty.vno, {"KS/5", "KS/2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Bills(ListStackOffers(c.style, "P001", c.packid, c.lineVno)), c.bills);
  }
  EXPECT_TRUE(ListStackOffers(StackChoiceStyle::Sale(), "P009", {}, 0).empty());
}

// A tick must offer the whole balance: the standard sale with the duty worked from A.Rate x
// balance x duty % and half the cess as H.E. cess, YQ with balance x duty per unit, QAV and
// the notes with the entry's stored balances and no H.E. cess; the line's page, entry and CVD
// and the key follow the tick, and an untick empties them.
TEST_F(StackChoiceTest, TickOffersTheBalanceByStyle) {
  // Stored duty 150.00 differs from 95 x 10 x 16 % = 152.00; duty per unit 15.123.
  Add({"KS/1", {2024, 3, 1}, 10, 150, 3.5, 95, 16, 15.123, 2, 1.52});
  struct Case {
    const char* what;
    StackChoiceStyle style;
    QString excise, cess, heCess;
  };
  const Case cases[] = {
      {"standard", StackChoiceStyle::Sale(), "152.00", "3.04", "1.52"},
      {"YQ", StackChoiceStyle::Yq(), "151.23", "3.02", "1.52"},
      {"QAV", StackChoiceStyle::Qav(), "150.00", "3.50", ""},
      {"note", StackChoiceStyle::Note(), "150.00", "3.50", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StackChoice choice(c.style);
    choice.setOffers(ListStackOffers(c.style, "P001", {}, 0));
    ASSERT_EQ(choice.offers().size(), 1u);
    choice.tick(0, true);
    EXPECT_EQ(choice.boxes().qty, "10.00");
    EXPECT_EQ(choice.boxes().excise, c.excise);
    EXPECT_EQ(choice.boxes().arate, "95.00");
    EXPECT_EQ(choice.boxes().cess, c.cess);
    EXPECT_EQ(choice.boxes().heCess, c.heCess);
    EXPECT_EQ(choice.marks().rg23pgno, "7");
    EXPECT_EQ(choice.marks().rg23entry, "41");
    EXPECT_EQ(choice.marks().cvd, "5");
    EXPECT_EQ(choice.marks().supplierPage, "S3");
    EXPECT_TRUE(choice.key().isSet());
    choice.tick(0, false);
    EXPECT_FALSE(choice.key().isSet());
    EXPECT_EQ(choice.boxes().qty, "");
    EXPECT_EQ(choice.boxes().excise, "");
    EXPECT_EQ(choice.finish(), StackChoice::Finish::Nothing);
  }
}

// A typed quantity must carry quantity x duty per unit (as listed, 3 decimals) and the cess
// spread evenly over the balance, to 2 decimals on the sale and 3 on QAV and the notes; H.E.
// cess is half the cess where the entry carries it; an entry without A.Rate or duty per unit
// gives no duty whatever the quantity.
TEST_F(StackChoiceTest, TypedQuantityCarriesItsShareOfDutyAndCess) {
  Add(Standard("KS/1"));
  Add({"KS/2", {2024, 3, 2}, 10, 103.33, 30, 95, 16, 10.333, 2, 0});
  Add({"KS/3", {2024, 3, 3}, 10, 100, 2, 0, 16, 10, 2, 0});
  Add({"KS/4", {2024, 3, 4}, 60, 150, 30, 50, 5, 2.5, 2, 0});
  struct Case {
    const char* what;
    StackChoiceStyle style;
    int row;
    const char* qty;
    QString excise, cess, heCess;
  };
  const Case cases[] = {
      {"standard 4 of 10", StackChoiceStyle::Sale(), 0, "4", "60.80", "1.22", "0.610"},
      {"no H.E. cess mark keeps 0", StackChoiceStyle::Sale(), 1, "3", "31.00", "0.91", "0"},
      {"QAV three decimals", StackChoiceStyle::Qav(), 1, "3", "30.999", "9.000", ""},
      {"no A.Rate, no duty", StackChoiceStyle::Sale(), 2, "5", "0", "0", "0"},
      {"note 4 of 60", StackChoiceStyle::Note(), 3, "4", "10.000", "2.000", ""},
      {"blank quantity", StackChoiceStyle::Sale(), 0, "", "0", "0", "1.52"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StackChoice choice(c.style);
    choice.setOffers(ListStackOffers(c.style, "P001", {}, 0));
    choice.tick(c.row, true);
    choice.setQuantity(QString::fromLatin1(c.qty));
    EXPECT_EQ(choice.boxes().excise, c.excise);
    EXPECT_EQ(choice.boxes().cess, c.cess);
    EXPECT_EQ(choice.boxes().heCess, c.heCess);
  }
}

// Ticking an entry of another bill must untick the first and take its own values; entries of
// one bill may stay ticked together, the last clicked counting. OK must refuse a quantity
// above the balance or below nothing and accept the balance itself.
TEST_F(StackChoiceTest, TickingAnotherBillAndTheBalanceCheck) {
  Add(Standard("KS/1"), 1);
  Add({"KS/1", {2024, 3, 1}, 5, 76, 1.52, 95, 16, 15.2, 2, 0}, 2);
  Add({"KS/2", {2024, 3, 2}, 3, 45.6, 0.91, 95, 16, 15.2, 2, 0});
  StackChoice choice;
  choice.setOffers(ListStackOffers(choice.style(), "P001", {}, 0));
  ASSERT_EQ(choice.offers().size(), 3u);
  choice.tick(0, true);
  choice.tick(1, true);
  EXPECT_TRUE(choice.isTicked(0)) << "same bill stays ticked";
  EXPECT_EQ(choice.key().srno, 2);
  EXPECT_EQ(choice.boxes().qty, "5.00");
  choice.tick(2, true);
  EXPECT_FALSE(choice.isTicked(0));
  EXPECT_FALSE(choice.isTicked(1));
  EXPECT_EQ(choice.boxes().qty, "3.00");

  struct Case {
    const char* qty;
    StackChoice::Finish finish;
  };
  const Case cases[] = {{"", StackChoice::Finish::Nothing},
                        {"0", StackChoice::Finish::Nothing},
                        {"-2", StackChoice::Finish::Nothing},  // would give the entry back more than it held
                        {"3.01", StackChoice::Finish::OverBalance},
                        {"3", StackChoice::Finish::Done},
                        {"2.5", StackChoice::Finish::Done}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.qty);
    choice.setQuantity(QString::fromLatin1(c.qty));
    EXPECT_EQ(choice.finish(), c.finish);
  }
  const StackChoice::Taken t = choice.taken();
  EXPECT_DOUBLE_EQ(t.qty, 2.5);
  EXPECT_DOUBLE_EQ(t.duty, 38);
  choice.clear();
  EXPECT_TRUE(choice.offers().empty());
  EXPECT_TRUE(choice.key().isSet()) << "the line keeps its entry after the list is gone";
}

// A line picked back must find its entry ticked with its own earlier draw added to the shown
// balances, so that it may keep its quantity even when the entry is now drawn to nothing; a
// credit note's line takes it off instead. An entry no longer listed ticks nothing.
TEST_F(StackChoiceTest, PickedBackLineCountsItsOwnDraw) {
  const StackKey key = Add({"KS/1", {2024, 3, 1}, 0, 0, 0, 95, 16, 15.2, 2, 1.52});
  StackChoice sale;
  sale.setKey(key);
  sale.setOffers(ListStackOffers(sale.style(), "P001", {}, key.vno));
  ASSERT_TRUE(sale.selectLine({10, 152, 3.04}, +1, {10, 152, 3.04, 1.52}));
  EXPECT_TRUE(sale.isTicked(0));
  EXPECT_DOUBLE_EQ(sale.offers()[0].qty, 10);
  EXPECT_DOUBLE_EQ(sale.offers()[0].dutyBal, 152);
  EXPECT_EQ(sale.boxes().qty, "10");
  EXPECT_EQ(sale.boxes().excise, "152");
  EXPECT_EQ(sale.boxes().heCess, "1.52");
  EXPECT_EQ(sale.finish(), StackChoice::Finish::Done);
  sale.setQuantity("11");
  EXPECT_EQ(sale.finish(), StackChoice::Finish::OverBalance);
  sale.setQuantity("4");
  EXPECT_EQ(sale.boxes().excise, "60.80");
  EXPECT_EQ(sale.boxes().cess, "1.22") << "cess spread over the balance with the line's own draw";

  Add({"KS/2", {2024, 3, 2}, 10, 152, 3.04, 95, 16, 15.2, 2, 0});
  StackChoice credit(StackChoiceStyle::Note());
  const StackKey creditKey{gDb->scalar("select vno from masvoucher where BillNo = 'KS/2'").toLongLong(), 1};
  credit.setKey(creditKey);
  credit.setOffers(ListStackOffers(credit.style(), "P001", {}, creditKey.vno));
  ASSERT_TRUE(credit.selectLine({4, 60.8, 1.2}, -1, {4, 60.8, 1.2, 0}));
  EXPECT_DOUBLE_EQ(credit.offers()[0].qty, 6);
  EXPECT_DOUBLE_EQ(credit.offers()[0].dutyBal, 91.2);

  StackChoice gone;
  gone.setKey({key.vno + 50, 1});
  gone.setOffers(ListStackOffers(gone.style(), "P001", {}, key.vno + 50));
  EXPECT_FALSE(gone.selectLine({1, 1, 1}, +1, {1, 1, 1, 0}));
  for (size_t i = 0; i < gone.offers().size(); ++i) EXPECT_FALSE(gone.isTicked(static_cast<int>(i)));
}
