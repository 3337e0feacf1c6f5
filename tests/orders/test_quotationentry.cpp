// Quotations and proforma invoices without their screen: the line and charge rules, the totals,
// the checks before a save (duplicates across both types), what a save stores, reopening,
// modifying, deleting in one transaction and the print rows, on a real company file.
#include <gtest/gtest.h>

#include "../vouchers/slipfixture.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "orders/core/quotationentry.h"
#include "testenv.h"

using slipfixture::Count;
using slipfixture::Party;
using slipfixture::Product;

namespace {

class QuotationEntryTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = "I";
    gPackOn = false;
    Product("P001", "Steel Rod", 120, 100, "Kg");
    Product("P002", "Copper Wire", 80, 60);
    gDb->exsql("update Products set partno = 'SR-1' where prodid = 'P001'");
    Party("CUST01", "Ravi Traders");
    Party("FRT01", "Freight");
    Party("DSC01", "Trade Discount");
  }
  static QString Text(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params).toString(); }

  static QuotationEntry Entry() {
    QuotationEntry e;
    e.NewEntry();
    return e;
  }
  static QuotLine Item(const QString& prodid, double qty, double rate, double disc = 0) {
    QuotLine l;
    l.prodid = prodid;
    l.product = Text("select ProdName from Products where prodid = ?", {prodid});
    l.qty = qty;
    l.rate = rate;
    l.disc = disc;
    return l;
  }
  static QuotCharge Charge(const QString& accid, double amt, const QString& type, double percent = 0) {
    return {0, accid, Text("select AcName from accmst where accid = ?", {accid}), amt, percent, type};
  }
  static QuotHeader Header(const QString& number, bool proforma = false) {
    QuotHeader h;
    h.number = number;
    h.party = "CUST01";
    h.date = QDate(2024, 3, 15);
    h.enquiryNo = "ENQ-9";
    h.enquiryDate = QDate(2024, 3, 10);
    h.validUpTo = QDate(2024, 4, 15);
    h.proforma = proforma;
    return h;
  }
  static long long Save(QuotationEntry& e, const QuotHeader& h, std::initializer_list<QuotLine> lines) {
    for (const QuotLine& l : lines) e.WriteLine(l, 0);
    if (e.ValidateEntry(h)) return 0;
    return e.SaveEntry(h);
  }
};

// A line failing several checks must report every one of them, in order, and a good line none.
TEST_F(QuotationEntryTest, LineChecksReportEveryFailure) {
  QuotationEntry e = Entry();
  QuotLine none;
  EXPECT_EQ(e.CheckLine(none), QStringList({quotmsg::kValidQty, quotmsg::kSelectProduct, quotmsg::kValidRate}));
  EXPECT_EQ(e.CheckLine(Item("P001", 0, 0)), QStringList({quotmsg::kValidQty, quotmsg::kValidRate}));
  EXPECT_TRUE(e.CheckLine(Item("P001", 2, 120)).isEmpty());
}

// Line amounts, the Add/Less net of the charges, percentages and the Total the save is judged
// by must follow the entry's own rows; an incomplete charge is ignored.
TEST_F(QuotationEntryTest, TotalsFollowLinesAndCharges) {
  QuotationEntry e = Entry();
  ASSERT_TRUE(e.WriteLine(Item("P001", 2, 100, 10), 0));  // 180
  ASSERT_TRUE(e.WriteLine(Item("P002", 1, 20), 0));       // 20
  EXPECT_DOUBLE_EQ(e.Amount(), 200);
  EXPECT_DOUBLE_EQ(ChargeFromPercent(e.Amount(), 12.345), 24.69);
  EXPECT_TRUE(e.WriteCharge(Charge("FRT01", 50, "Add"), 0));
  EXPECT_TRUE(e.WriteCharge(Charge("DSC01", 20, "Less", 10), 0));
  EXPECT_FALSE(e.WriteCharge(Charge("FRT01", 0, "Add"), 0));
  EXPECT_FALSE(e.WriteCharge(Charge({}, 5, "Add"), 0));
  EXPECT_FALSE(e.WriteCharge(Charge("FRT01", 5, {}), 0));
  EXPECT_EQ(e.Charges().size(), 2u);
  EXPECT_DOUBLE_EQ(e.OtherCharges(), 30);
  EXPECT_DOUBLE_EQ(e.Total(), 230);
  // Replacing a line keeps its number; another workstation's rows never count.
  const QuotLine first = e.Lines().front();
  ASSERT_TRUE(e.WriteLine(Item("P001", 3, 100), first.rowid));
  EXPECT_EQ(e.Lines().front().srno, first.srno);
  EXPECT_DOUBLE_EQ(e.Amount(), 320);
  gDb->exsql("insert into tempprod (prodid, qty, rate, Total, srno, trnno, partname) values ('P001', 1, 1, 999, 7, ?, "
             "'OTHER')",
             {e.trnno});
  EXPECT_DOUBLE_EQ(e.Amount(), 320);
  EXPECT_EQ(e.Lines().size(), 2u);
}

// The checks before a save: first failing one wins; Less charges reaching the lines total
// leave nothing to save; quotations and proforma invoices share one number space, a modified
// document may keep its number but not take another's.
TEST_F(QuotationEntryTest, ChecksBeforeSaveAndDuplicates) {
  QuotationEntry e = Entry();
  QuotHeader h = Header("Q1");
  h.party.clear();
  EXPECT_EQ(e.ValidateEntry(h)->message, quotmsg::kParty);
  h = Header(" ");
  EXPECT_EQ(e.ValidateEntry(h)->message, quotmsg::kNumber);
  EXPECT_EQ(e.ValidateEntry(Header("Q1"))->message, quotmsg::kAmount);
  e.WriteLine(Item("P001", 1, 100), 0);
  e.WriteCharge(Charge("DSC01", 100, "Less"), 0);
  EXPECT_EQ(e.ValidateEntry(Header("Q1"))->message, quotmsg::kAmount);
  e.RemoveCharge(e.Charges().front().rowid);
  EXPECT_FALSE(e.ValidateEntry(Header("Q1")));
  ASSERT_NE(e.SaveEntry(Header("Q1", true)), 0);
  EXPECT_EQ(e.savedType, "PINV");

  QuotationEntry other = Entry();
  other.WriteLine(Item("P002", 1, 80), 0);
  EXPECT_EQ(other.ValidateEntry(Header("q1"))->message, quotmsg::kDuplicate);
  const long long q2 = other.SaveEntry(Header("Q2"));
  ASSERT_NE(q2, 0);

  QuotationEntry modify = Entry();
  modify.mode = "M";
  ASSERT_TRUE(modify.LoadEntry(q2));
  EXPECT_FALSE(modify.ValidateEntry(Header("Q2")));
  EXPECT_EQ(modify.ValidateEntry(Header("Q1"))->message, quotmsg::kDuplicate);
}

// A save must store the header, lines and charges under one new voucher of the right type;
// reopening must give them back (charges without percentage); modifying must replace the old
// voucher, and deleting must remove every row at once.
TEST_F(QuotationEntryTest, SaveReopenModifyDelete) {
  QuotationEntry e = Entry();
  e.WriteCharge(Charge("FRT01", 25, "Add", 5), 0);
  const long long vno = Save(e, Header("Q7"), {Item("P001", 2, 120, 10), Item("P002", 3, 80)});
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Text("select vtype from masvoucher where vno = ?", {vno}), "QUOT");
  EXPECT_EQ(Count("select count(*) from quot where vno = ? and billno = 'Q7' and netsale = 456 and billamt = 481 "
                  "and enqno = 'ENQ-9' and Proforma = 0 and todaysrate = 1",
                  {vno}),
            1);
  EXPECT_EQ(Text("select group_concat(srno || ':' || prodid || ':' || qty, ',') from (select * from QuotDet "
                 "where vno = ? order by srno)",
                 {vno}),
            "1:P001:2.0,2:P002:3.0");
  EXPECT_EQ(Count("select count(*) from purotchrg where vno = ? and srno = 1 and amt = 25 and amttype = 'Add' "
                  "and atbt = 'After Tax'",
                  {vno}),
            1);

  QuotationEntry reopen = Entry();
  reopen.mode = "M";
  const std::optional<QuotHeader> h = reopen.LoadEntry(vno);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->number, "Q7");
  EXPECT_EQ(h->validUpTo, QDate(2024, 4, 15));
  EXPECT_EQ(h->enquiryDate, QDate(2024, 3, 10));
  ASSERT_EQ(reopen.Lines().size(), 2u);
  EXPECT_DOUBLE_EQ(reopen.Lines().front().total, 216);
  ASSERT_EQ(reopen.Charges().size(), 1u);
  EXPECT_DOUBLE_EQ(reopen.Charges().front().percent, 0);
  EXPECT_DOUBLE_EQ(reopen.Total(), 481);

  reopen.RemoveLine(reopen.Lines().back().rowid);
  QuotHeader changed = *h;
  changed.proforma = true;
  ASSERT_FALSE(reopen.ValidateEntry(changed));
  const long long again = reopen.SaveEntry(changed);
  ASSERT_NE(again, 0);
  EXPECT_NE(again, vno);
  for (const char* table : {"masvoucher", "quot", "QuotDet", "purotchrg"})
    EXPECT_EQ(Count(QString("select count(*) from %1 where vno = ?").arg(table), {vno}), 0) << table;
  EXPECT_EQ(Text("select vtype from masvoucher where vno = ?", {again}), "PINV");
  EXPECT_EQ(Count("select count(*) from QuotDet where vno = ?", {again}), 1);

  QuotationEntry del = Entry();
  EXPECT_FALSE(del.DeleteEntry());  // nothing opened
  del.mode = "D";
  ASSERT_TRUE(del.LoadEntry(again));
  ASSERT_TRUE(del.DeleteEntry());
  for (const char* table : {"masvoucher", "quot", "QuotDet", "purotchrg"})
    EXPECT_EQ(Count(QString("select count(*) from %1 where vno = ?").arg(table), {again}), 0) << table;
  EXPECT_FALSE(del.LoadEntry(again));
}

// The print rows: one 'P' row per line with unit, part number and the rent period (or the
// packing when packings are in use), one 'O' row per charge naming its percentage when one was
// typed; the title and letter texts follow the document type.
TEST_F(QuotationEntryTest, PrintRowsAndTexts) {
  QuotationEntry e = Entry();
  QuotLine rod = Item("P001", 2, 100);
  rod.rentPeriod = 2;
  rod.packid = "BOX";
  e.WriteLine(rod, 0);
  e.WriteLine(Item("P002", 1, 50), 0);
  e.WriteCharge(Charge("FRT01", 10, "Add", 5), 0);
  e.WriteCharge(Charge("DSC01", 4, "Less"), 0);
  gDb->exsql("insert into temprc (partname, Accid) values (?, 'P')", {gMachine});  // an earlier print's row
  e.AddIntoTemp("Q9");
  EXPECT_EQ(Text("select group_concat(stateid || '|' || statename || '|' || particulars || '|' || day4 || '|' || "
                 "day5 || '|' || ifnull(areaname, '-'), ',') from temprc where partname = ? and Accid = 'P' "
                 "and billno = 'Q9'",
                 {gMachine}),
            "P001|Kg|SR-1|200.0|2.0|-,P002|Pcs||50.0|3.0|-");
  EXPECT_EQ(Count("select count(*) from temprc where partname = ?", {gMachine}), 4);
  EXPECT_EQ(Text("select group_concat(statename || '|' || amount || '|' || areaid, ',') from temprc "
                 "where partname = ? and Accid = 'O'",
                 {gMachine}),
            "Freight @ 5 %|10.0|Add,Trade Discount|4.0|Less");
  gPackOn = true;
  e.AddIntoTemp("Q9");
  EXPECT_EQ(Text("select areaname || '|' || day5 from temprc where partname = ? and stateid = 'P001'", {gMachine}),
            "BOX|0.0");
  gPackOn = false;

  EXPECT_EQ(QuotationTitle("PINV"), "Performa Invoice");
  EXPECT_EQ(QuotationTitle("QUOT"), "Quotation");
  EXPECT_EQ(QuotationLetterText(9), "");
  gDb->exsql("insert into reminder (type, subtype, particulars) values ('QUOT', 9, 'Dear Sir,'), "
             "('QUOT', 9, 'As asked:'), ('QUOT', 10, 'Regards')");
  EXPECT_EQ(QuotationLetterText(9), " Dear Sir, As asked:");
  EXPECT_EQ(QuotationLetterText(10), " Regards");
}

}  // namespace
