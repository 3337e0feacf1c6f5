// Party-wise product rates and product vendors: sets of lines replaced whole at each save.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "data/rates.h"
#include "masters/frmpartyrates.h"
#include "masters/frmvendors.h"
#include "screentest.h"
#include "testenv.h"
#include "ui/datacombo.h"

namespace {

class RatesTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gDb->exsql("insert into Products (prodid, ProdName, Price, Pr) values ('#00001', 'Bolt', 10, 7), "
               "('#00002', 'Nut', 4, 3), ('#00003', 'Washer', 1, 0.5)");
    gDb->exsql("insert into accmst (accid, acname, grpid) values ('#00101', 'Asha Stores', 'BA025'), "
               "('#00102', 'Bharat Metals', 'BL023'), ('#00103', 'Chopra Steel', 'BL023'), "
               "('#00104', 'Deepak Traders', 'BA025')");
  }
};

class PartyRatesTest : public RatesTest {
 protected:
  void open() {
    screen = std::make_unique<PartyRatesScreen>();
    screen->show();
  }
  void TearDown() override {
    screen.reset();
    RatesTest::TearDown();
  }
  void party(const QString& key) {
    screen->setLookupLabel("lblAcc", key, key);
    screen->HLP();
  }
  void line(const QString& product, const QString& rate, const QString& discount = {}) {
    screen->setLookupLabel("lblProd", product, product);
    screen->PRDHLP();
    Type(screen.get(), "Text(0)", rate);
    Type(screen.get(), "Text(1)", discount);
    Ctl<QPushButton>(screen.get(), "cmdrect(0)")->click();
  }
  QTableWidget* grid() { return Ctl<QTableWidget>(screen.get(), "dbgrdrect"); }
  std::unique_ptr<PartyRatesScreen> screen;
};

// Saving replaces the party's whole set, and the sales rate for the party then comes from
// it (a rate of 0 included); other parties and purchase rates keep the product's prices.
TEST_F(PartyRatesTest, SaveReplacesSetAndFeedsDefaultRate) {
  gDb->exsql("insert into dismst (accid, prodid, Rate) values ('#00101', '#00003', 0.8), ('#00104', '#00001', 9)");
  open();
  party("#00101");
  EXPECT_EQ(GridColumn(grid(), 0), QStringList({"Washer"}));
  PickRow(grid(), 0);
  Ctl<QPushButton>(screen.get(), "cmdrect(1)")->click();
  line("#00001", "8.5", "2");
  line("#00002", "0");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Party Wise Rate Saved ...");
  EXPECT_EQ(Ctl<QLabel>(screen.get(), "lblAcc")->property("Tag").toString(), "");
  EXPECT_EQ(Scalar("select count(*) from dismst where accid = '#00101'").toInt(), 2);
  EXPECT_EQ(Scalar("select discount from dismst where accid = '#00101' and prodid = '#00001'").toDouble(), 2);
  EXPECT_DOUBLE_EQ(DefaultRate("Sale", "#00001", {}, "#00101"), 8.5);
  EXPECT_DOUBLE_EQ(DefaultRate("Sale", "#00002", {}, "#00101"), 0);
  EXPECT_DOUBLE_EQ(DefaultRate("Sale", "#00003", {}, "#00101"), 1);
  EXPECT_DOUBLE_EQ(DefaultRate("Purchase", "#00001", {}, "#00101"), 7);
  EXPECT_DOUBLE_EQ(DefaultRate("Sale", "#00001", {}, "#00104"), 9);

  // An empty list removes every rate of the party.
  party("#00101");
  for (int i = 0; i < 2; ++i) {
    PickRow(grid(), 0);
    Ctl<QPushButton>(screen.get(), "cmdrect(1)")->click();
  }
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select count(*) from dismst where accid = '#00101'").toInt(), 0);
  EXPECT_DOUBLE_EQ(DefaultRate("Sale", "#00001", {}, "#00101"), 10);
}

// The party's discount per manufacturer (pharmacy trade) lives in the same table without a
// product key: saving the party's rates replaces its rate rows and keeps that row.
TEST_F(PartyRatesTest, SaveKeepsTheBrandDiscountRow) {
  gDb->exsql("insert into dismst (accid, prodid, Rate) values ('#00101', '#00003', 0.8)");
  gDb->exsql("insert into dismst (accid, brandid, dis, excise) values ('#00101', 'B01', 7.5, 0)");
  open();
  party("#00101");
  EXPECT_EQ(GridColumn(grid(), 0), QStringList({"Washer"})) << "the brand row is no line of this screen";
  line("#00001", "8.5");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Party Wise Rate Saved ...");
  EXPECT_EQ(Scalar("select group_concat(prodid, ',') from (select prodid from dismst where accid = '#00101' "
                   "and prodid is not null order by prodid)").toString(),
            "#00001,#00003");
  EXPECT_EQ(Scalar("select brandid || ':' || dis from dismst where accid = '#00101' and brandid is not null")
                .toString(),
            "B01:7.5");
}

// A product already listed is refused as a new line but may be reached by changing a line;
// no product or no party is refused; another party replaces the unsaved lines.
TEST_F(PartyRatesTest, LineChecksAndPartySwitch) {
  open();
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Select Party ...");
  party("#00101");
  line("#00001", "8");
  line("#00001", "7");
  EXPECT_EQ(messages().last(), "Product Name Already Entered");
  screen->setLookupLabel("lblProd", {}, {});
  Ctl<QPushButton>(screen.get(), "cmdrect(0)")->click();
  EXPECT_EQ(messages().last(), "Please Select Product/Group ");
  line("#00002", "3");
  PickRow(grid(), 1);
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "Text(0)")->text(), "3");
  line("#00001", "2.5");  // the selected Nut line now names Bolt too
  EXPECT_EQ(GridColumn(grid(), 1), QStringList({"8.00", "2.50"}));
  party("#00104");
  EXPECT_EQ(grid()->rowCount(), 0);
  EXPECT_EQ(Scalar("select count(*) from dismst").toInt(), 0);
}

// A rate row whose product was deleted is dropped at the party's next save; a save that
// fails keeps the old rows and the screen's lines.
TEST_F(PartyRatesTest, DeletedProductDroppedAndFailedSaveKept) {
  gDb->exsql("insert into dismst (accid, prodid, Rate) values ('#00101', '#00009', 5), ('#00101', '#00002', 3)");
  open();
  party("#00101");
  EXPECT_EQ(GridColumn(grid(), 0), QStringList({"Nut"}));
  line("#00001", "8");
  BreakWrites("dismst");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Data Error, Please Save Again");
  EXPECT_EQ(Scalar("select count(*) from dismst where accid = '#00101'").toInt(), 2);
  EXPECT_EQ(grid()->rowCount(), 2);
  gDb->exsql("drop trigger break_dismst_insert");
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select group_concat(prodid) from (select prodid from dismst where accid = '#00101' order by prodid)")
                .toString(),
            "#00001,#00002");
}

// Edition BRISEL: a line names a make chosen from its list, with its own duplicate message.
TEST_F(PartyRatesTest, BriselRatesByMake) {
  gEdition = "BRISEL";
  gDb->exsql("insert into make (makeid, makename) values ('M0001', 'Novels')");
  open();
  party("#00101");
  auto* books = Ctl<DataCombo>(screen.get(), "dbcBookCatg");
  Choose(books, "Novels");
  Type(screen.get(), "Text(1)", "12");
  Ctl<QPushButton>(screen.get(), "cmdrect(0)")->click();
  Choose(books, "Novels");
  Ctl<QPushButton>(screen.get(), "cmdrect(0)")->click();
  EXPECT_EQ(messages().last(), "Book Category Already Entered");
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select discount from dismst where accid = '#00101' and prodid = 'M0001'").toDouble(), 12);
}

class VendorsTest : public RatesTest {
 protected:
  void SetUp() override {
    RatesTest::SetUp();
    screen = std::make_unique<VendorsScreen>();
    screen->show();
  }
  void TearDown() override {
    screen.reset();
    RatesTest::TearDown();
  }
  void product(const QString& name) { Choose(Ctl<DataCombo>(screen.get(), "dbcsales(5)"), name); }
  void vendor(const QString& name, const QString& rate) {
    Ctl<DataCombo>(screen.get(), "dbcsales(3)")->setBoundText(
        Scalar("select accid from accmst where acname = ?", {name}).toString());
    Type(screen.get(), "Text(1)", rate);
    Ctl<QPushButton>(screen.get(), "cmdCmp(0)")->click();
  }
  QTableWidget* grid() { return Ctl<QTableWidget>(screen.get(), "DbGridVendor"); }
  std::unique_ptr<VendorsScreen> screen;
};

// A vendor added twice changes its one line; the saved set replaces the product's vendors,
// and a print that refills this workstation's report rows meanwhile changes nothing.
TEST_F(VendorsTest, SaveReplacesVendorsUntouchedByPrints) {
  gDb->exsql("insert into Product_Details (prodid, accid, rate) values ('#00001', '#00103', 6)");
  product("Bolt");
  EXPECT_EQ(GridColumn(grid(), 0), QStringList({"Chopra Steel"}));
  vendor("Bharat Metals", "6.5");
  vendor("Bharat Metals", "6.25");
  EXPECT_EQ(GridColumn(grid(), 1), QStringList({"6.00", "6.25"}));
  // An invoice printed on this workstation empties and refills its report rows.
  gDb->exsql("delete from temprpt where partname = 'TESTPC'");
  gDb->exsql("insert into temprpt (partname, ccode1, prodname, rate) values ('TESTPC', '#00101', 'Invoice line', 99)");
  screen->toolbarButton("Save");
  Recordset rs = gDb->openrset("select accid, rate from Product_Details where prodid = '#00001' order by accid");
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.at(0, "accid").toString(), "#00102");
  EXPECT_DOUBLE_EQ(rs.at(0, "rate").toDouble(), 6.25);
  EXPECT_EQ(rs.at(1, "accid").toString(), "#00103");
  EXPECT_EQ(grid()->rowCount(), 0);
  EXPECT_EQ(Ctl<DataCombo>(screen.get(), "dbcsales(5)")->currentText(), "");
}

// Lines need a product and a vendor; a save without a product writes nothing; choosing
// another product gives up the first one's unsaved lines; an empty list removes all vendors.
TEST_F(VendorsTest, ChecksAndProductSwitch) {
  vendor("Bharat Metals", "5");
  EXPECT_EQ(messages().last(), "Please Select Product");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Please Select Product");
  product("Bolt");
  Ctl<DataCombo>(screen.get(), "dbcsales(3)")->setBoundText({});
  Ctl<QPushButton>(screen.get(), "cmdCmp(0)")->click();
  EXPECT_EQ(messages().last(), "Please Enter Vendor Name");
  vendor("Bharat Metals", "5");
  product("Nut");
  EXPECT_EQ(grid()->rowCount(), 0);
  gDb->exsql("insert into Product_Details (prodid, accid, rate) values ('#00002', '#00103', 2)");
  product("Nut");
  PickRow(grid(), 0);
  Ctl<QPushButton>(screen.get(), "cmdCmp(1)")->click();
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select count(*) from Product_Details").toInt(), 0);
}

}  // namespace
