// The pharmacy customer and supplier master: the party's row without an opening balance, its
// company-wise and product-wise discounts, what a modify or a deletion touches in the tables it
// shares with the party-wise rates, and a save that fails.
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "../masters/accounttest.h"
#include "pharmacy/pharmaparty.h"
#include "ui/datacombo.h"

namespace {

class PharmaPartyTest : public AccountScreenTest {
 protected:
  void SetUp() override {
    AccountScreenTest::SetUp();
    gDb->exsql("insert into brand (brandid, brandname) values ('B0001', 'Cipla'), ('B0002', 'Lupin')");
    gDb->exsql("insert into Products (prodid, ProdName) values ('#00001', 'Crocin'), ('#00002', 'Dolo')");
    gDb->exsql("insert into city (areaid, areaname) values ('P0001', 'Pune')");
  }
  void discount(frmcustomerPHARMA& screen, int tab, const QString& key, const QString& dis, const QString& excise) {
    Ctl<DataCombo>(&screen, tab == 0 ? "dbcCompany" : "dbcProduct")->setBoundText(key);
    Type(&screen, QString("txtdis(%1)").arg(tab), dis);
    Type(&screen, QString("txtexc(%1)").arg(tab), excise);
    screen.addDiscount(tab);
  }
  static QString rows(const QString& sql) { return Scalar(sql).toString(); }
};

// A customer is stored with its discounts (an empty excise flag as 0, an empty code as one
// blank) and no opening voucher; the same product twice stays twice.
TEST_F(PharmaPartyTest, CustomerSavedWithDiscounts) {
  auto screen = open<frmcustomerPHARMA>("BA025");
  EXPECT_EQ(screen->windowTitle(), "Customers ");
  Type(screen.get(), "txtacc(12)", "D'Souza Chemists");
  Type(screen.get(), "txtacc(15)", "DL-20B/114");
  Type(screen.get(), "txtacc(16)", "25000");
  Ctl<DataCombo>(screen.get(), "DBCOMBO")->setBoundText("P0001");
  discount(*screen, 0, "B0001", "7.5", "");
  discount(*screen, 1, "#00001", "10", "1");
  discount(*screen, 1, "#00001", "12", "0");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  Recordset rs = gDb->openrset("select * from accmst where acname = 'D''Souza Chemists'");
  ASSERT_EQ(rs.recordCount(), 1);
  const QString key = rs.text("accid");
  EXPECT_EQ(rs.text("grpid"), "BA025");
  EXPECT_EQ(rs.text("CAT"), "B");
  EXPECT_EQ(rs.text("TLXN"), "DL-20B/114");
  EXPECT_EQ(rs.text("acode"), " ");
  EXPECT_EQ(rs.text("cityid"), "P0001");
  EXPECT_EQ(rs.number("cdamt"), 25000);
  EXPECT_EQ(Scalar("select count(*) from ldgr").toInt(), 0) << "no opening balance is posted";
  EXPECT_EQ(rows("select brandid || ':' || dis || ':' || excise from dismst where accid = '" + key + "'"), "B0001:7.5:0.0");
  EXPECT_EQ(rows("select group_concat(prodid || ':' || dis || ':' || excise, ',') from accit where accid = '" + key +
                 "'"),
            "#00001:10.0:1.0,#00001:12.0:0.0");
  EXPECT_EQ(Ctl<QTableWidget>(screen.get(), "DBGrdProduct")->rowCount(), 0) << "the screen is cleared";
}

// A modify or deletion of a pharmacy party touches only its company discounts in dismst: the
// party-wise product rates kept in the same table survive, and emptied grids leave no
// discount rows.
TEST_F(PharmaPartyTest, ModifyAndDeleteKeepPartyRates) {
  gDb->exsql("insert into accmst (accid, acname, grpid, regno) values ('#00001', 'Apollo', 'BA025', 'R-7')");
  gDb->exsql("insert into dismst (accid, prodid, Rate, discount) values ('#00001', '#00002', 4.25, 1)");
  gDb->exsql("insert into dismst (accid, brandid, dis, excise) values ('#00001', 'B0002', 5, 0)");
  gDb->exsql("insert into accit (prodid, accid, dis, excise) values ('#00001', '#00001', 3, 1)");
  auto screen = open<frmcustomerPHARMA>("BA025");
  screen->toolbarButton("Modify");
  pick(*screen, "#00001");
  ASSERT_EQ(GridColumn(Ctl<QTableWidget>(screen.get(), "DBGrdCompany"), 0), QStringList({"Lupin"}));
  ASSERT_EQ(GridColumn(Ctl<QTableWidget>(screen.get(), "DBGrdProduct"), 0), QStringList({"Crocin"}));
  // The company line is picked and changed; the product line is picked and removed.
  PickRow(Ctl<QTableWidget>(screen.get(), "DBGrdCompany"), 0);
  EXPECT_EQ(text(screen.get(), "txtdis(0)"), "5");
  discount(*screen, 0, "B0001", "6", "1");
  PickRow(Ctl<QTableWidget>(screen.get(), "DBGrdProduct"), 0);
  Ctl<QPushButton>(screen.get(), "cmddis1(1)")->click();
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  EXPECT_EQ(rows("select count(*) from accmst where accid = '#00001'"), "1") << "the key stays";
  EXPECT_EQ(rows("select regno from accmst where accid = '#00001'"), "R-7");
  EXPECT_EQ(rows("select brandid || ':' || dis || ':' || excise from dismst where brandid is not null"), "B0001:6.0:1.0");
  EXPECT_EQ(rows("select prodid || ':' || Rate || ':' || discount from dismst where prodid is not null"),
            "#00002:4.25:1.0");
  EXPECT_EQ(rows("select count(*) from accit"), "0");

  // A party with ledger lines is not deleted; one without loses its discounts, not its rates.
  gDb->exsql("insert into ldgr (vno, srno, accid, damount) values (90, 1, '#00001', 10)");
  screen->toolbarButton("Delete");
  messages().answer(MsgAnswer::Yes);
  messages().expect("Record Cannot be Deleted");
  pick(*screen, "#00001");
  EXPECT_EQ(messages().last(), "Record Cannot be Deleted");
  EXPECT_EQ(rows("select count(*) from dismst where brandid is not null"), "1");
  gDb->exsql("delete from ldgr");
  screen->toolbarButton("Delete");
  messages().answer(MsgAnswer::Yes);
  pick(*screen, "#00001");
  EXPECT_EQ(messages().last(), "Record Deleted Succesfully");
  EXPECT_EQ(rows("select count(*) from accmst where accid = '#00001'"), "0");
  EXPECT_EQ(rows("select count(*) from dismst where brandid is not null"), "0");
  EXPECT_EQ(rows("select count(*) from dismst where prodid = '#00002'"), "1");
}

// A supplier's screen hides the discount tabs, saves into "BL023" and neither writes nor
// removes discount rows; adding a line without a company names what is missing.
TEST_F(PharmaPartyTest, SupplierHasNoDiscounts) {
  gDb->exsql("insert into accmst (accid, acname, grpid) values ('#00001', 'Medi Distributors', 'BL023')");
  gDb->exsql("insert into dismst (accid, brandid, dis) values ('#00001', 'B0001', 2)");
  auto screen = open<frmcustomerPHARMA>("BL023");
  EXPECT_EQ(screen->windowTitle(), "Supplier");
  auto* sheets = Ctl<QTabWidget>(screen.get(), "SSTab1");
  EXPECT_EQ(sheets->tabText(0), "Supplier");
  EXPECT_FALSE(sheets->isTabVisible(1));
  EXPECT_FALSE(sheets->isTabVisible(2));
  screen->toolbarButton("Modify");
  pick(*screen, "#00001");
  Type(screen.get(), "txtacc(13)", "Ring Road");
  screen->toolbarButton("Save");
  EXPECT_EQ(rows("select adr1 || ':' || grpid from accmst where accid = '#00001'"), "Ring Road:BL023");
  EXPECT_EQ(rows("select count(*) from dismst"), "1");

  screen->reopen({{"AccType", "BA025"}});
  EXPECT_TRUE(sheets->isTabVisible(1));
  messages().expect("Company Not Entered ");
  messages().expect("Product  Not Entered ");
  screen->addDiscount(0);
  EXPECT_EQ(messages().last(), "Company Not Entered ");
  screen->addDiscount(1);
  EXPECT_EQ(messages().last(), "Product  Not Entered ");
  EXPECT_EQ(screen->discounts(0).lines().size(), 0u);
}

// A save that fails rolls back whole: the old party and its discounts stay, and the screen
// keeps its entries to save again.
TEST_F(PharmaPartyTest, FailedSaveKeepsEverything) {
  gDb->exsql("insert into accmst (accid, acname, grpid) values ('#00001', 'Apollo', 'BA025')");
  gDb->exsql("insert into accit (prodid, accid, dis) values ('#00002', '#00001', 3)");
  auto screen = open<frmcustomerPHARMA>("BA025");
  screen->toolbarButton("Modify");
  pick(*screen, "#00001");
  Type(screen.get(), "txtacc(12)", "Apollo Pharmacy");
  discount(*screen, 1, "#00001", "9", "0");
  BreakWrites("accit");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Data Error, Please Save Again");
  EXPECT_EQ(rows("select acname from accmst where accid = '#00001'"), "Apollo");
  EXPECT_EQ(rows("select prodid from accit"), "#00002");
  EXPECT_EQ(text(screen.get(), "txtacc(12)"), "Apollo Pharmacy");
  EXPECT_EQ(screen->discounts(1).lines().size(), 2u);
  gDb->exsql("drop trigger break_accit_insert");
  screen->toolbarButton("Save");
  EXPECT_EQ(rows("select group_concat(prodid, ',') from (select prodid from accit order by rowid)"), "#00002,#00001");
}

}  // namespace
