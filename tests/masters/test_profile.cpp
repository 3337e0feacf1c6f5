// The party profile: the balance with its side, credit terms, the weighted average days to
// settle bills, an unknown party, and a second request while the window is open.
#include <QLabel>

#include "accounttest.h"
#include "masters/accountscreens.h"
#include "masters/core/partyprofile.h"
#include "masters/frmprofile.h"
#include "ui/screenregistry.h"

namespace {

class ProfileTest : public AccountScreenTest {
 protected:
  void SetUp() override {
    AccountScreenTest::SetUp();
    gDb->exsql("insert into accmst (accid, AcName, Adr1, Adr2, CPer, TLNo, cdamt, CdTime, grpid) values "
               "('#00001', 'D''Souza Traders', '4 Hill Road', 'Bandra', 'Mr. D''Souza', '2642 1111', 50000, 30, 'BA025'),"
               "('#00002', 'Empty Party', null, null, null, null, null, null, 'BA025')");
  }
  void TearDown() override {
    Screens().reset();
    AccountScreenTest::TearDown();
  }
  // A bill of the party with its bill header and its ledger line.
  void bill(long long vno, const QString& date, double amount, const QString& party = "#00001") {
    gDb->exsql("insert into masvoucher (vno, Vtype, BillNo, TrnDate, Accid) values (?, 'SALE', ?, ?, ?)",
               {vno, QString("INV%1").arg(vno), date, party});
    gDb->exsql("insert into salepur (vno, Accid, billamt) values (?, ?, ?)", {vno, party, amount});
    gDb->exsql("insert into ldgr (vno, srno, Accid, TrnDate, Damount) values (?, 1, ?, ?, ?)",
               {vno, party, date, amount});
  }
  // A receipt settling `amount` of a bill.
  void settle(long long vno, const QString& date, long long billVno, double amount, const QString& party = "#00001") {
    gDb->exsql("insert or ignore into masvoucher (vno, Vtype, BillNo, TrnDate, Accid) values (?, 'RECEIPT', ?, ?, ?)",
               {vno, QString("R%1").arg(vno), date, party});
    gDb->exsql("insert into accrp (vno1, vno2, aamt, accid) values (?, ?, ?, ?)", {vno, billVno, amount, party});
    gDb->exsql("insert into ldgr (vno, srno, Accid, TrnDate, Camount) values (?, 1, ?, ?, ?)",
               {vno, party, date, amount});
  }
};

// Bills of 1000 settled after 10 days and of 3000 settled after 30 (its last of two receipts)
// average 25 days; an unsettled bill and an opening bill do not count.
TEST_F(ProfileTest, AverageDaysWeightedByBillAmount) {
  bill(1, "2024-01-01", 1000);
  bill(2, "2024-02-01", 3000);
  bill(3, "2024-02-05", 700);  // never settled
  settle(10, "2024-01-11", 1, 1000);
  settle(11, "2024-02-10", 2, 1000);
  settle(12, "2024-03-02", 2, 2000);
  gDb->exsql("insert into masvoucher (vno, Vtype, BillNo, TrnDate, Accid) values (4, 'OP.BILL', 'OB1', '2023-01-01', '#00001')");
  settle(13, "2024-03-02", 4, 100);
  EXPECT_EQ(AverageCreditDays("#00001"), 25);
  EXPECT_EQ(AverageCreditDays("#00002"), std::nullopt);
  // Halves go to the even day: 1 day on 500 and 2 days on 500 average 1.5, shown as 2; 2.5 as 2.
  bill(20, "2024-01-01", 500, "#00002");
  bill(21, "2024-01-01", 500, "#00002");
  settle(30, "2024-01-02", 20, 500, "#00002");
  settle(31, "2024-01-03", 21, 500, "#00002");
  EXPECT_EQ(AverageCreditDays("#00002"), 2);
  gDb->exsql("update masvoucher set TrnDate = '2024-01-03' where vno = 30");
  gDb->exsql("update masvoucher set TrnDate = '2024-01-04' where vno = 31");
  EXPECT_EQ(AverageCreditDays("#00002"), 2);
}

// The window shows the party as stored, the balance with its side, and the credit terms.
TEST_F(ProfileTest, WindowShowsTheParty) {
  bill(1, "2024-01-01", 1000);
  settle(10, "2024-01-11", 1, 1250.5);
  frmprofile profile;
  profile.setPartyCode("#00001");
  EXPECT_EQ(profile.windowTitle(), "Profile");
  EXPECT_EQ(profile.valueText("lblName"), "D'Souza Traders");
  EXPECT_EQ(profile.valueText("lblAddress"), "4 Hill Road\nBandra");
  EXPECT_EQ(profile.valueText("lblContact"), "Mr. D'Souza ,2642 1111");
  EXPECT_EQ(profile.valueText("lblBalance"), "250.5 Cr");
  EXPECT_EQ(profile.valueText("lblAvgDays"), "10");
  EXPECT_EQ(profile.valueText("lblCrLimit"), "50000");
  EXPECT_EQ(profile.valueText("lblCrDays"), "30");

  profile.setPartyCode("#00002");
  EXPECT_EQ(profile.valueText("lblName"), "Empty Party");
  EXPECT_EQ(profile.valueText("lblContact"), " ,");
  EXPECT_EQ(profile.valueText("lblBalance"), "0 Dr");
  EXPECT_EQ(profile.valueText("lblAvgDays"), "");
  EXPECT_EQ(profile.valueText("lblCrLimit"), "0");

  profile.setPartyCode("NOSUCH");
  for (const char* value : {"lblName", "lblAddress", "lblContact", "lblBalance", "lblAvgDays", "lblCrLimit", "lblCrDays"})
    EXPECT_EQ(profile.valueText(value), "") << value;
  EXPECT_EQ(BalanceWithSide(1500), "1500 Dr");
}

// A request for another party while the window is open shows that party in the same window.
TEST_F(ProfileTest, SecondRequestShowsTheNewParty) {
  registerAccountScreens();
  ShowPartyProfile("#00001");
  auto* profile = qobject_cast<frmprofile*>(Screens().instance("frmprofile"));
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->valueText("lblName"), "D'Souza Traders");
  ShowPartyProfile("#00002");
  EXPECT_EQ(Screens().instance("frmprofile"), profile);
  EXPECT_EQ(profile->PartyCode(), "#00002");
  EXPECT_EQ(profile->valueText("lblName"), "Empty Party");
}

}  // namespace
