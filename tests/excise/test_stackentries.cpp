// Duty-paid stack entries without a screen: balances moved by draw-downs and add-backs, the
// RG-23D numbering of a new purchase and its renumbering, the stack entries a purchase's
// scratch lines create, issue links moved to a modified purchase, on a real company file.
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "excise/core/stackentries.h"
#include "testenv.h"

using namespace excise;

namespace {

class StackEntryTest : public CompanyTest {
 protected:
  // A voucher of the type on the date, its number.
  static long long Voucher(const QString& vtype, const QDate& date) {
    gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values (?, 'B1', ?, 'SUPP01')"),
               {vtype, date});
    return gDb->lastInsertId();
  }
  static void Stack(long long vno, int srno, const StackBalance& b, const QVariant& page = {},
                    const QVariant& entry = {}) {
    gDb->exsql(QStringLiteral("insert into stacked (vno, srno, qty, tduty, cessval, rg23pgno, rg23entry) "
                              "values (?, ?, ?, ?, ?, ?, ?)"),
               {vno, srno, b.qty, b.duty, b.cess, page, entry});
  }
  static void ScratchLine(int srno, double qty, double duty, double cess, double sqty = 0, double sduty = 0,
                          double scess = 0) {
    gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, qty, tduty, cessval, sqty, sduty, "
                              "scessval, arate, eduty, mqt, idmark) values (7, ?, ?, 'P001', ?, ?, ?, ?, ?, ?, 100, "
                              "10, 55, 'ID-1')"),
               {gMachine, srno, qty, duty, cess, sqty, sduty, scess});
  }
  static QString Text(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params).toString(); }
};

// A draw-down must take exactly what an add-back gives, on one stack entry only; a key that
// names no stack entry must change nothing (not another entry, not a new row).
TEST_F(StackEntryTest, DrawAndAddBackAreSymmetricOnOneEntry) {
  const long long a = Voucher("PURC", {2024, 3, 1});
  Stack(a, 1, {10, 100, 5});
  Stack(a, 2, {20, 200, 10});
  struct Case {
    const char* what;
    long long vno;
    int srno;
    bool draw;
    StackBalance by, line1, line2;
  };
  const Case cases[] = {
      {"draw 4 from line 1", a, 1, true, {4, 40, 2}, {6, 60, 3}, {20, 200, 10}},
      {"add 4 back to line 1", a, 1, false, {4, 40, 2}, {10, 100, 5}, {20, 200, 10}},
      {"draw past the balance", a, 2, true, {25, 250, 12.5}, {10, 100, 5}, {-5, -50, -2.5}},
      {"add it back", a, 2, false, {25, 250, 12.5}, {10, 100, 5}, {20, 200, 10}},
      {"unknown line", a, 3, true, {1, 1, 1}, {10, 100, 5}, {20, 200, 10}},
      {"unknown voucher", a + 99, 1, false, {1, 1, 1}, {10, 100, 5}, {20, 200, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.draw) DrawDownStack(c.vno, c.srno, c.by);
    else AddBackStack(c.vno, c.srno, c.by);
    EXPECT_FALSE(gErrFlag);
    EXPECT_EQ(StackBalanceOf(a, 1), c.line1);
    EXPECT_EQ(StackBalanceOf(a, 2), c.line2);
    EXPECT_EQ(gDb->scalar("select count(*) from stacked").toInt(), 2);
  }
}

// The next page and entry must each come from their own maximum over stack entries with a
// voucher: a null, a non-numeric text ("A7") or an entry without a voucher must not count.
TEST_F(StackEntryTest, NextRg23NumberReadsEachMaximum) {
  EXPECT_EQ(NextRg23Number().page, 1);
  EXPECT_EQ(NextRg23Number().entry, 1);
  const long long a = Voucher("PURC", {2024, 3, 1});
  Stack(a, 1, {1, 1, 1}, QVariant(), QVariant());
  EXPECT_EQ(NextRg23Number().page, 1) << "null values start at 1";
  Stack(a, 2, {1, 1, 1}, "12", "A7");
  Stack(a, 3, {1, 1, 1}, "9", "40");
  Stack(a + 500, 1, {1, 1, 1}, "90", "90");  // no voucher
  const Rg23Number next = NextRg23Number();
  EXPECT_EQ(next.page, 13);
  EXPECT_EQ(next.entry, 41);
}

// A new purchase's lines must be numbered one step per line in line order from the maxima,
// and the stack entries created from them must carry the balance less what was issued.
TEST_F(StackEntryTest, PurchaseLinesNumberedAndStackEntriesCreated) {
  const long long old = Voucher("OPEXC", {2024, 1, 1});
  Stack(old, 1, {1, 1, 1}, "12", "40");
  ScratchLine(2, 5, 50, 2.5);
  ScratchLine(1, 10, 100, 5, 4, 40, 2);  // 4 already issued from its old stack entry
  ScratchLine(3, 1, 10, 0.5);
  NumberPurchaseLines(7, gMachine);
  const long long vno = Voucher("PURC", {2024, 3, 1});
  const QDateTime prep(QDate(2024, 3, 1), QTime(10, 30));
  CreatePurchaseStackEntries(7, gMachine, vno, prep, prep.addSecs(3600));
  const Recordset rs = gDb->openrset(
      "select srno, qty, tduty, cessval, rg23pgno, rg23entry, mqty, idmark, prepdt from stacked where vno = ? "
      "order by srno",
      {vno});
  ASSERT_EQ(rs.recordCount(), 3);
  const struct {
    double qty, duty, cess;
    const char *page, *entry;
  } want[] = {{6, 60, 3, "13", "41"}, {5, 50, 2.5, "14", "42"}, {1, 10, 0.5, "15", "43"}};
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(rs.at(row, "srno").toInt(), row + 1);
    EXPECT_DOUBLE_EQ(rs.at(row, "qty").toDouble(), want[row].qty);
    EXPECT_DOUBLE_EQ(rs.at(row, "tduty").toDouble(), want[row].duty);
    EXPECT_DOUBLE_EQ(rs.at(row, "cessval").toDouble(), want[row].cess);
    EXPECT_EQ(rs.at(row, "rg23pgno").toString(), want[row].page);
    EXPECT_EQ(rs.at(row, "rg23entry").toString(), want[row].entry);
    EXPECT_DOUBLE_EQ(rs.at(row, "mqty").toDouble(), 55);
    EXPECT_EQ(rs.at(row, "idmark").toString(), "ID-1");
  }
  EXPECT_EQ(rs.at(0, "prepdt").toDateTime(), prep);
}

// The edition that keeps no stack entries must write none for a purchase.
TEST_F(StackEntryTest, GarnoxKeepsNoStackEntries) {
  gEdition = "GARNOX";
  ScratchLine(1, 10, 100, 5);
  CreatePurchaseStackEntries(7, gMachine, Voucher("PURC", {2024, 3, 1}), {}, {});
  EXPECT_EQ(gDb->scalar("select count(*) from stacked").toInt(), 0);
  gEdition = "";
}

// Renumbering must give page = entry = 1, 2, 3 in voucher-date order, whatever was stored.
TEST_F(StackEntryTest, RenumberFollowsVoucherDates) {
  const long long late = Voucher("PURC", {2024, 3, 5});
  const long long early = Voucher("OPEXC", {2024, 1, 1});
  Stack(late, 1, {1, 1, 1}, "A7", "");
  Stack(late, 2, {1, 1, 1}, "99", "99");
  Stack(early, 1, {1, 1, 1});
  RenumberStackEntries();
  EXPECT_EQ(Text("select rg23pgno || '/' || rg23entry from stacked where vno = ?", {early}), "1/1");
  EXPECT_EQ(Text("select rg23pgno || '/' || rg23entry from stacked where vno = ? and srno = 1", {late}), "2/2");
  EXPECT_EQ(Text("select rg23pgno || '/' || rg23entry from stacked where vno = ? and srno = 2", {late}), "3/3");
}

// Issue lines of a modified purchase's old stack entry must follow it to the new voucher,
// line for line, and the issued guard must see them.
TEST_F(StackEntryTest, RelinkMovesIssuesOfOneLine) {
  gDb->exsql("insert into invstk (vno, srno, vnoex, srnoex) values (50, 1, 10, 1), (50, 2, 10, 2), (51, 1, 11, 1)");
  EXPECT_TRUE(StackIssued(10));
  EXPECT_FALSE(StackIssued(12));
  RelinkIssues(10, 1, 12, 1);
  EXPECT_EQ(Text("select vnoex || '/' || srnoex from invstk where vno = 50 and srno = 1"), "12/1");
  EXPECT_EQ(Text("select vnoex || '/' || srnoex from invstk where vno = 50 and srno = 2"), "10/2");
  EXPECT_EQ(Text("select vnoex || '/' || srnoex from invstk where vno = 51"), "11/1");
  EXPECT_TRUE(StackIssued(12));
}

}  // namespace
