// Delivery notes and purchase challans without their screen: what each kind stores and how it
// moves stock, the series, duplicate numbers per kind, the checks, modification, and the guard
// that keeps a challan an invoice has taken over, on a real company file.
#include <gtest/gtest.h>

#include "challanfixture.h"
#include "testenv.h"

using namespace challanfixture;

namespace {

class ChallanEntryTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = "I";
    Product("P001", "Steel Rod", 120, 100);
    Product("P002", "Copper Wire", 80, 60);
    Party("CUST01", "Ravi Traders");
    Party("SUPP01", "Mehta Works", "BL023");
  }
  void TearDown() override {
    gEdition = "STD";
    gPackOn = false;
    CompanyTest::TearDown();
  }
  static QString Text(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params).toString(); }
};

// A delivery note must issue its goods and a purchase challan receive them, each under its own
// type with a salepur row and no ledger line or tax: a wrong letter turns stock the other way.
TEST_F(ChallanEntryTest, EachKindStoresItsTypeAndMovesStockItsWay) {
  struct Case {
    const char* vtype;
    const char* party;
    const char* issRec;
  };
  for (const Case& c : {Case{"CHALLAN", "CUST01", "I"}, Case{"PURCHAL", "SUPP01", "R"}}) {
    SCOPED_TRACE(c.vtype);
    ChallanEntry e = Entry(c.vtype);
    const long long vno = Save(e, Header("C-1", c.party), {Item("P001", 5, 0, "cut to size"), Item("P002", 2, 60)});
    ASSERT_NE(vno, 0);
    EXPECT_EQ(Text("select Vtype || '|' || BillNo || '|' || Accid || '|' || TrnDate || '|' || DueDate "
                   "from masvoucher where vno = ?", {vno}),
              QString(c.vtype) + "|C-1|" + c.party + "|2024-03-15|2024-03-15");
    EXPECT_EQ(Text("select Accid || '|' || billno || '|' || TrnDate || '|' || ifnull(SalesId, '') || '|' || billamt "
                   "from salepur where vno = ?", {vno}),
              QString(c.party) + "|C-1|2024-03-15||0.0");
    EXPECT_EQ(Text("select group_concat(srno || ':' || IssRec || ':' || prodid || ':' || qty || ':' || rate || ':' || "
                   "ifnull(ProdDesc, '') || ':' || VnoCh, ',') from (select * from invstk where vno = ? order by srno)",
                   {vno}),
              QString("1:%1:P001:5.0:0.0:cut to size:0,2:%1:P002:2.0:60.0::0").arg(c.issRec));
    EXPECT_EQ(Count("select count(*) from ldgr where vno = ?", {vno}), 0);
    EXPECT_EQ(Count("select count(*) from salestax where vno = ?", {vno}), 0);
  }
}

// The delivery note's series must roll over its digits (DO0099 -> DO0100) and a purchase
// challan must propose nothing and move no series.
TEST_F(ChallanEntryTest, DeliveryNoteSeriesRollsOverAndPurchaseChallanHasNone) {
  Series("DO1", "DO0099", "DO");
  ChallanEntry note = Entry("CHALLAN");
  const SeriesProposal proposal = note.ProposeSeries();
  ASSERT_EQ(proposal.count, 1);
  EXPECT_EQ(proposal.number, "DO0099");
  note.seriesId = proposal.serId;
  ASSERT_NE(Save(note, Header(proposal.number, "CUST01"), {Item("P001", 1, 120)}), 0);
  EXPECT_EQ(SeriesNext("DO1"), "DO0100");
  note.NewChallan();
  EXPECT_EQ(note.ProposeSeries().number, "DO0100");

  ChallanEntry purchase = Entry("PURCHAL");
  EXPECT_EQ(purchase.ProposeSeries().count, 0);
  ASSERT_NE(Save(purchase, Header("DO0100", "SUPP01"), {Item("P001", 1, 100)}), 0);
  EXPECT_EQ(SeriesNext("DO1"), "DO0100");
}

// Two challans of one kind must not share a number, but a delivery note and a purchase challan
// may; a modified challan keeping its number is not refused against itself, and renumbering it
// onto another challan's number is.
TEST_F(ChallanEntryTest, DuplicateNumbersAreRefusedWithinAKindOnly) {
  ChallanEntry first = Entry("CHALLAN");
  const long long note = Save(first, Header("D-7", "CUST01"), {Item("P001", 1, 120)});
  ASSERT_NE(note, 0);
  ChallanEntry other = Entry("CHALLAN");
  ASSERT_NE(Save(other, Header("D-8", "CUST01"), {Item("P001", 1, 120)}), 0);

  ChallanEntry second = Entry("CHALLAN");
  second.WriteLine(Item("P002", 1, 80), 0);
  const auto refused = second.ValidateChallan(Header("d-7", "CUST01"));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->message, "Duplicate Slip No Entered");
  ChallanEntry purchase = Entry("PURCHAL");
  EXPECT_NE(Save(purchase, Header("D-7", "SUPP01"), {Item("P001", 1, 100)}), 0);

  ChallanEntry modify = Entry("CHALLAN");
  modify.mode = "M";
  ASSERT_TRUE(modify.LoadChallan(note));
  EXPECT_FALSE(modify.ValidateChallan(Header("D-7", "CUST01")));
  const auto renumbered = modify.ValidateChallan(Header("D-8", "CUST01"));
  ASSERT_TRUE(renumbered);
  EXPECT_EQ(renumbered->message, "Duplicate Slip No Entered");
  const long long again = modify.SaveStockMovement(Header("D-7", "CUST01", QDate(2024, 3, 18)));
  ASSERT_NE(again, 0);
  EXPECT_NE(again, note) << "a modified challan is stored under a new voucher number";
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {note}), 0);
  EXPECT_EQ(Count("select count(*) from invstk where vno = ? and trndate = '2024-03-18'", {again}), 1);
}

// Each check must stop a bad line or challan with its own message: a challan without party,
// number or lines, a line without product or with no quantity; a blank rate is kept as 0.
TEST_F(ChallanEntryTest, ChecksRefuseIncompleteLinesAndChallans) {
  ChallanEntry e = Entry("CHALLAN");
  EXPECT_EQ(e.CheckLine(Item("", 1, 1))->message, "Enter Product ");
  EXPECT_EQ(e.CheckLine(Item("P001", 0, 120))->message, "Enter Qty !");
  EXPECT_FALSE(e.CheckLine(Item("P001", 3, 0))) << "the rate is optional";
  EXPECT_EQ(e.ValidateChallan(Header("X1", "CUST01"))->message, "Enter Product Detail ");
  e.WriteLine(Item("P001", 3, 0), 0);
  EXPECT_EQ(e.ValidateChallan(Header("X1", ""))->message, "Select Party First ");
  EXPECT_EQ(e.ValidateChallan(Header(" ", "CUST01"))->message, "Enter Slip No. ");
}

// Line numbers must start at 1 within the challan, a replaced line keep its number and a
// removed one leave a gap, so the print's serials follow what was keyed.
TEST_F(ChallanEntryTest, LinesKeepTheirNumbers) {
  ChallanEntry e = Entry("CHALLAN");
  ChallanEntry busy = Entry("CHALLAN");
  busy.WriteLine(Item("P002", 9, 1), 0);  // another screen's lines do not count
  for (const char* p : {"P001", "P002", "P001"}) e.WriteLine(Item(p, 1, 1), 0);
  std::vector<ChallanLine> lines = e.Lines();
  ASSERT_EQ(lines.size(), 3u);
  e.WriteLine(Item("P002", 4, 7, "it's bent"), lines[0].rowid);
  e.RemoveLine(lines[1].rowid);
  lines = e.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].srno, 1);
  EXPECT_EQ(lines[0].prodid, "P002");
  EXPECT_EQ(lines[0].desc, "its bent") << "apostrophes leave the description";
  EXPECT_EQ(lines[1].srno, 3);
}

// A challan an invoice has taken over must be refused for deletion and modification, so no
// invoice line names a voucher that is gone; a pending one is deleted with all its rows.
TEST_F(ChallanEntryTest, TakenOverChallanCannotBeDeletedOrModified) {
  ChallanEntry e = Entry("CHALLAN");
  const long long taken = Save(e, Header("T-1", "CUST01"), {Item("P001", 2, 120)});
  e.NewChallan();
  const long long pending = Save(e, Header("T-2", "CUST01"), {Item("P002", 1, 80)});
  ASSERT_NE(TakeOver(taken, "CUST01"), 0);
  EXPECT_TRUE(ChallanEntry::TakenOver(taken));
  EXPECT_FALSE(ChallanEntry::TakenOver(pending));

  ChallanEntry del = Entry("CHALLAN");
  del.mode = "D";
  ASSERT_TRUE(del.LoadChallan(taken)) << "a taken-over challan still opens";
  messages().clear();
  messages().expect(QStringLiteral("Record Cannot be Deleted"));
  EXPECT_FALSE(del.DeleteChallan());
  EXPECT_EQ(messages().last(), "Record Cannot be Deleted");
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {taken}), 1);

  ChallanEntry mod = Entry("CHALLAN");
  mod.mode = "M";
  ASSERT_TRUE(mod.LoadChallan(taken));
  mod.WriteLine(Item("P001", 1, 1), 0);
  const auto refused = mod.ValidateChallan(Header("T-1", "CUST01"));
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->message, challanmsg::kCannotModify);
  messages().expect(challanmsg::kCannotModify);
  EXPECT_EQ(mod.SaveStockMovement(Header("T-1", "CUST01")), 0) << "the guard holds inside the save too";
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {taken}), 1);

  ChallanEntry ok = Entry("CHALLAN");
  ok.mode = "D";
  ASSERT_TRUE(ok.LoadChallan(pending));
  EXPECT_TRUE(ok.DeleteChallan());
  for (const char* table : {"masvoucher", "salepur", "invstk"})
    EXPECT_EQ(Count(QString("select count(*) from %1 where vno = ?").arg(table), {pending}), 0) << table;
}

// A delivery note must propose the party's own rate (else the sale price) and a purchase
// challan the cost price; with a packing the packing's price, without the party's rate.
TEST_F(ChallanEntryTest, RateProposalsPerKindAndPacking) {
  gDb->exsql("insert into dismst (accid, prodid, Rate) values ('CUST01', 'P001', 111)");
  gDb->exsql("insert into ProdPack (prodid, packid, salepr, costpr) values ('P001', 'PK1', 1300, 1050)");
  struct Case {
    const char* vtype;
    const char* party;
    double plain;
    double packed;
  };
  for (const Case& c : {Case{"CHALLAN", "CUST01", 111, 1300}, Case{"CHALLAN", "CUST02", 120, 1300},
                        Case{"PURCHAL", "SUPP01", 100, 1050}}) {
    SCOPED_TRACE(std::string(c.vtype) + " " + c.party);
    const ChallanEntry e = Entry(c.vtype);
    EXPECT_EQ(e.ProposedRate("P001", c.party), c.plain);
    gPackOn = true;
    EXPECT_EQ(e.PackingRate("P001", "PK1"), c.packed);
    gPackOn = false;
  }
}

// In the edition with item-wise tax a line needs its tax code and the challan's sales type, a
// product proposes its CST code under a "CST" sales type, and the "Del AT" text (one blank when
// left empty) goes on every line.
TEST_F(ChallanEntryTest, TaxEditionChecksCodesAndStoresDelAt) {
  gEdition = "TAX";
  gDb->exsql("update Products set TaxCode = 'VAT5', TaxCodeCST = 'CST2' where prodid = 'P001'");
  gDb->exsql("insert into accmst (accid, AcName, grpid, stcd) values ('SL1', 'Local Sales', 'TI01', 'VAT'), "
             "('SL2', 'Central Sales', 'TI01', 'CSTX'), ('SL3', 'Odd Sales', 'TI01', 'cst')");
  ChallanEntry e = Entry("CHALLAN");
  ChallanLine line = Item("P001", 2, 10);
  EXPECT_EQ(e.CheckLine(line, "SL1")->message, "Tax Code not entered ");
  line.taxCode = "VAT5";
  EXPECT_EQ(e.CheckLine(line, "")->message, "Select Sales Type ");
  EXPECT_FALSE(e.CheckLine(line, "SL1"));
  EXPECT_EQ(ChallanEntry::ProposedTaxCode("P001", "SL1"), QString("VAT5"));
  EXPECT_EQ(ChallanEntry::ProposedTaxCode("P001", "SL2"), QString("CST2"));
  EXPECT_EQ(ChallanEntry::ProposedTaxCode("P001", "SL3"), QString("VAT5")) << "only capitals mark a CST account";
  EXPECT_FALSE(ChallanEntry::ProposedTaxCode("NOPE", "SL2"));

  e.WriteLine(line, 0);
  e.WriteLine(line, 0);
  const long long vno = e.SaveStockMovement(Header("X-1", "CUST01"));
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Text("select group_concat(TaxCode || '[' || ExtDesc2 || ']', ',') from invstk where vno = ?", {vno}),
            "VAT5[ ],VAT5[ ]");
}

}  // namespace
