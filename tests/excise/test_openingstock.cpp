// The opening excise stock without its screen: the boxes' arithmetic, the checks in their
// order, the rows a save writes, an edit, the issued guard and the removal, on a real company.
#include <gtest/gtest.h>

#include "../vouchers/slipfixture.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "excise/core/openingstock.h"

#include <functional>
#include "testenv.h"

using namespace excise;

namespace {

// Each test runs on the company CompanyTest sets up, with product P001 and supplier SUPP01 added
// so that an entry can name them.
class OpeningStockTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    slipfixture::Product("P001", "Steel Rod", 120, 100);
    slipfixture::Party("SUPP01", "Mehta Works", "BL023");
  }
  // The worked example as a full entry: duty 400 is 40 per unit times 10, cess 8 is 2 % of 400,
  // H.E. cess 4 is half the cess, and the 6 units still unsold carry 6 × 40 = 240 duty and 2 % of
  // that, 4.8, cess.
  static OpeningStockEntry Entry() {
    OpeningStockEntry e;
    e.prodid = "P001";
    e.supplier = "SUPP01";
    e.billNo = "MW/77";
    e.billDate = {2023, 12, 20};
    e.qty = 10;
    e.rate = 250;
    e.exciseDuty = 400;
    e.cessAmount = 8;
    e.heCess = 4;
    e.balance = {6, 240, 4.8};
    e.stack.arate = 250;
    e.stack.eduty = 16;
    e.stack.dutyunit = 40;
    e.stack.cessper = 2;
    e.stack.mbill = "A-12";
    e.stack.manfid = "SUPP01";
    e.stack.suppManu = 2;
    e.stack.prepdt = QDateTime(QDate(2023, 12, 20), QTime(9, 15));
    e.stack.mperdt = QDateTime(QDate(2023, 12, 18), QTime(17, 0));
    return e;
  }
  // Joins the first row's cells with '|', stopping at the first cell that is not valid; an empty
  // recordset gives an empty string.
  static QString Row(const QString& sql, long long vno) {
    const Recordset rs = gDb->openrset(sql, {vno});
    QStringList cells;
    for (int c = 0; !rs.empty() && rs.at(0, c).isValid(); ++c) cells << rs.at(0, c).toString();
    return cells.join('|');
  }
};

// The boxes must recompute each other as typed: 10 at 250 with 16 % duty and 2 % cess, 6
// still unsold, reads 40.000 / 400.00 / 8.00 / 4.00 / 240.00 / 4.80.
TEST_F(OpeningStockTest, BoxArithmeticOfTheWorkedExample) {
  // Each step feeds the previous box's shown text back through Val, so the rounding of the text
  // (three places per unit, two for amounts) carries into the next figure.
  const QString perUnit = DutyPerUnitText(250, 16);
  EXPECT_EQ(perUnit, "40.000");
  const QString duty = ExciseDutyText(Val(perUnit), 10);
  EXPECT_EQ(duty, "400.00");
  const QString cess = CessAmountText(Val(duty), 2);
  EXPECT_EQ(cess, "8.00");
  EXPECT_EQ(HeCessText(Val(cess)), "4.00");
  const QString balDuty = BalanceDutyText(6, Val(perUnit));
  EXPECT_EQ(balDuty, "240.00");
  EXPECT_EQ(BalanceCessText(Val(balDuty), 2), "4.80");
}

// The checks must refuse in their order, each with its own text and box.
TEST_F(OpeningStockTest, ChecksRefuseInOrder) {
  // The typed texts of quantity, rate, A. rate and duty %, which the checks read apart from the
  // entry's numbers.
  const OpeningTyped typed{"10", "250", "250", "16"};
  struct Case {
    const char* what;
    std::function<void(OpeningStockEntry&, OpeningTyped&)> spoil;
    bool packings;
    OpeningField field;
    const char* message;
  };
  // Each case spoils one thing of an otherwise valid entry. The packing case changes nothing but
  // passes packings as true. A bill number of one blank counts as missing, and an A. rate that is
  // not a number is refused like an empty one. The expected texts keep their trailing blanks.
  const Case cases[] = {
      {"no product", [](auto& e, auto&) { e.prodid.clear(); }, false, OpeningField::Product, "Select Product Name First "},
      {"no packing", [](auto&, auto&) {}, true, OpeningField::Packing, "Select Packing First   "},
      {"no supplier", [](auto& e, auto&) { e.supplier.clear(); }, false, OpeningField::Supplier, "Select Supplier Name First  "},
      {"no bill", [](auto& e, auto&) { e.billNo = " "; }, false, OpeningField::BillNo, "Enter Bill Number  First   "},
      {"no qty", [](auto&, auto& t) { t.qty.clear(); }, false, OpeningField::Qty, "Enter Quantity  First   "},
      {"no rate", [](auto&, auto& t) { t.rate.clear(); }, false, OpeningField::Rate, "Enter Rate  First   "},
      {"a.rate not a number", [](auto&, auto& t) { t.arate = "x"; }, false, OpeningField::ARate, "Enter A.rate  First   "},
      {"no duty %", [](auto&, auto& t) { t.dutyPercent.clear(); }, false, OpeningField::DutyPercent, "Enter duty percentage First   "},
      {"balance qty 0", [](auto& e, auto&) { e.balance.qty = 0; }, false, OpeningField::BalanceQty, "Enter Balance Quantity   "},
      {"balance duty 0", [](auto& e, auto&) { e.balance.duty = 0; }, false, OpeningField::BalanceDuty, "Enter Balance Duty   "},
      {"all filled", [](auto&, auto&) {}, false, OpeningField::None, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpeningStockEntry e = Entry();
    OpeningTyped t = typed;
    c.spoil(e, t);
    const OpeningCheck check = ValidateOpeningStock(e, t, c.packings);
    EXPECT_EQ(check.field, c.field);
    EXPECT_EQ(check.message, c.message);
  }
}

// A save must write the voucher, its bill header, its received line and its stack entry
// (no RG-23D number of its own), and an edit must rewrite them under the same number.
TEST_F(OpeningStockTest, SaveWritesFourRowsAndEditKeepsTheNumber) {
  // A vno of 0 saves a new entry and returns its voucher number.
  const long long vno = SaveOpeningStock(Entry(), 0, 5);
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Row("select Vtype, BillNo, TrnDate, DueDate, Accid from masvoucher where vno = ?", vno),
            "OPEXC|MW/77|2023-12-20|2023-12-20|SUPP01");
  EXPECT_EQ(Row("select Accid, billno, trndate, ebill from salepur where vno = ?", vno), "SUPP01|MW/77|2023-12-20|1");
  EXPECT_EQ(Row("select srno, prodid, qty, rate, IssRec, tduty, cessval, HECess from invstk where vno = ?", vno),
            "1|P001|10|250|R|400|8|4");
  EXPECT_EQ(Row("select srno, qty, tduty, cessval, arate, eduty, dutyunit, cessper, mbill, Supp_Manu, "
                "coalesce(rg23pgno, '-'), coalesce(rg23entry, '-') from stacked where vno = ?",
                vno),
            "1|6|240|4.8|250|16|40|2|A-12|2|-|-");
  EXPECT_EQ(gDb->scalar("select count(*) from ldgr where vno = ?", {vno}).toInt(), 0);

  // Loading the entry back must give the stored balance, duty, bill and both stamps unchanged.
  OpeningStockEntry loaded = LoadOpeningStock(vno);
  EXPECT_EQ(loaded.stack.mbill, "A-12");
  EXPECT_EQ(loaded.balance, (StackBalance{6, 240, 4.8}));
  EXPECT_EQ(loaded.exciseDuty, 400);
  EXPECT_EQ(loaded.stack.prepdt, Entry().stack.prepdt);
  EXPECT_EQ(loaded.stack.mperdt, Entry().stack.mperdt);

  loaded.billNo = "MW/78";
  loaded.balance = {5, 200, 4};
  // Saving with the existing vno rewrites the entry under that number, so stacked still holds one
  // row.
  EXPECT_EQ(SaveOpeningStock(loaded, vno, 5), vno);
  EXPECT_EQ(Row("select BillNo from masvoucher where vno = ?", vno), "MW/78");
  EXPECT_EQ(StackBalanceOf(vno, 1), (StackBalance{5, 200, 4}));
  EXPECT_EQ(gDb->scalar("select count(*) from stacked").toInt(), 1);

  // The listing takes the supplier's name from the party, and TotalBalanceQty adds the balance
  // quantities: 5 after the edit.
  const QVector<OpeningListRow> listed = ListOpeningStock("P001", "");
  ASSERT_EQ(listed.size(), 1);
  EXPECT_EQ(listed[0].supplierName, "Mehta Works");
  EXPECT_EQ(TotalBalanceQty(listed), 5);
}

// An entry an issue line draws on must be neither rewritten nor removed; a free one is
// removed whole, voucher and stack entry together.
TEST_F(OpeningStockTest, IssuedEntryIsGuardedAndFreeOneRemoved) {
  const long long issued = SaveOpeningStock(Entry(), 0, 5);
  const long long free = SaveOpeningStock(Entry(), 0, 5);
  gDb->exsql("insert into invstk (vno, srno, vnoex, srnoex, IssRec) values (900, 1, ?, 1, 'I')", {issued});
  OpeningStockEntry changed = Entry();
  changed.balance = {1, 1, 1};
  // Two kAlreadyIssued messages are announced, one for the refused save (which returns 0) and one
  // for the refused removal (which returns false). The issued entry's balance stays 6/240/4.8.
  messages().expect(kAlreadyIssued, 2);
  EXPECT_EQ(SaveOpeningStock(changed, issued, 5), 0);
  EXPECT_FALSE(RemoveOpeningStock(issued));
  EXPECT_EQ(messages().texts(), QStringList({kAlreadyIssued, kAlreadyIssued}));
  EXPECT_EQ(StackBalanceOf(issued, 1), (StackBalance{6, 240, 4.8}));
  EXPECT_EQ(gDb->scalar("select count(*) from masvoucher where vno = ?", {issued}).toInt(), 1);

  // Removing the undrawn entry must clear its rows from all four tables.
  EXPECT_TRUE(RemoveOpeningStock(free));
  for (const char* table : {"masvoucher", "salepur", "invstk", "stacked"})
    EXPECT_EQ(gDb->scalar(QStringLiteral("select count(*) from %1 where vno = ?").arg(table), {free}).toInt(), 0)
        << table;
}

}  // namespace
