// The product master with its packings, bill of materials and lens pairs.
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "data/vouchers.h"
#include "masters/frmproduct.h"
#include "screentest.h"
#include "testenv.h"
#include "ui/datacombo.h"

namespace {

class ProductTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gDb->exsql("insert into packing (packid, packname) values ('B0001', 'Box of 10'), ('C0001', 'Carton')");
    gDb->exsql("insert into Products (prodid, ProdName, prodcat, Pr) values ('#00901', 'Steel Sheet', 'R', 40), "
               "('#00902', 'Rivet', 'R', 2)");
  }
  void open() {
    screen = std::make_unique<ProductScreen>();
    screen->show();
  }
  void TearDown() override {
    screen.reset();
    CompanyTest::TearDown();
  }
  void pick(const QString& mode, const QString& key) {
    screen->toolbarButton(mode);
    screen->setLookupLabel("lblProd", key, QString());
    screen->PRDHLP();
  }
  DataCombo* combo(const QString& name) { return Ctl<DataCombo>(screen.get(), name); }
  QTableWidget* grid(const QString& name) { return Ctl<QTableWidget>(screen.get(), name); }
  std::unique_ptr<ProductScreen> screen;
};

// A new product gets the next "#" key and its fields as typed; a modify keeps the key,
// replaces the packings and composition, and leaves the columns the screen does not show.
TEST_F(ProductTest, CreateThenModifyKeepsKeyAndUnshownColumns) {
  gPackOn = true;
  open();
  Type(screen.get(), "txtacc(12)", "D'Souza Bracket");
  Type(screen.get(), "txtacc(9)", "12.5");
  Type(screen.get(), "txtacc(8)", "18");
  Type(screen.get(), "txtacc(15)", "Nos");
  Type(screen.get(), "txtacc(3)", "abc");
  combo("DbCboPrd(1)")->setBoundText("B0001");
  Type(screen.get(), "txtpack(3)", "170");
  Ctl<QPushButton>(screen.get(), "cmdpack(0)")->click();
  QTest::keyClick(Ctl(screen.get(), "txtacc(12)"), Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  EXPECT_EQ(screen->mode(), "I");
  EXPECT_FALSE(screen->changed());
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtacc(12)")->text(), "");
  Recordset rs = gDb->openrset("select * from Products where ProdName like 'D%'");
  ASSERT_EQ(rs.recordCount(), 1);
  const QString key = rs.text("prodid");
  EXPECT_EQ(key, "#00903");
  EXPECT_DOUBLE_EQ(rs.number("Pr"), 12.5);
  EXPECT_DOUBLE_EQ(rs.number("Price"), 18);
  EXPECT_DOUBLE_EQ(rs.number("Weight"), 0);
  EXPECT_EQ(rs.text("prodcat"), "F");
  EXPECT_EQ(rs.text("ProdName2"), " ");
  EXPECT_EQ(Scalar("select salepr from prodpack where prodid = ?", {key}).toDouble(), 170);

  gDb->exsql("update Products set mrp = 25, Logo = '/pics/bracket.bmp' where prodid = ?", {key});
  const int shown = messages().texts().size();
  pick("Modify", key);
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtacc(1)")->text(), key);
  // The picture file is gone: an empty picture, and no message.
  EXPECT_TRUE(Ctl<QLabel>(screen.get(), "Picture1")->pixmap().isNull());
  EXPECT_EQ(messages().texts().size(), shown);
  EXPECT_EQ(grid("DBGrdPack")->rowCount(), 1);
  Type(screen.get(), "txtacc(8)", "19");
  combo("DbCboPrd(0)")->setBoundText("#00902");
  Type(screen.get(), "txtprd(12)", "4");
  Ctl<QPushButton>(screen.get(), "cmdCmp(0)")->click();
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select count(*) from Products").toInt(), 3);
  rs = gDb->openrset("select * from Products where prodid = ?", {key});
  EXPECT_DOUBLE_EQ(rs.number("Price"), 19);
  EXPECT_DOUBLE_EQ(rs.number("mrp"), 25);
  EXPECT_EQ(rs.text("Logo"), "/pics/bracket.bmp");
  EXPECT_EQ(Scalar("select count(*) from prodpack where prodid = ?", {key}).toInt(), 1);
  EXPECT_EQ(Scalar("select ppcsqty from proddets where prodid = ? and prodid2 = '#00902'", {key}).toDouble(), 4);
}

// Raw and finished quantities store the raw quantity per one finished unit; a finished
// quantity that is blank, 0 or negative counts as 1.
TEST_F(ProductTest, CompositionPerFinishedUnit) {
  const struct {
    const char* raw;
    const char* finished;
    double stored;
  } cases[] = {{"1", "3", 1.0 / 3}, {"2.5", "", 2.5}, {"2.5", "0", 2.5}, {"6", "-2", 6}, {"6", "4", 1.5}};
  open();
  for (const auto& c : cases) {
    combo("DbCboPrd(0)")->setBoundText("#00901");
    Type(screen.get(), "txtprd(12)", c.raw);
    Type(screen.get(), "txtprd(13)", c.finished);
    Ctl<QPushButton>(screen.get(), "cmdCmp(0)")->click();
  }
  Type(screen.get(), "txtacc(12)", "Panel");
  screen->toolbarButton("Save");
  Recordset rs = gDb->openrset("select ppcsqty from proddets order by rowid");
  ASSERT_EQ(rs.recordCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(rs.at(i, "ppcsqty").toDouble(), cases[i].stored) << i;

  // Reopened, the first line shows as 0.333 raw for 1 finished.
  pick("Modify", Scalar("select prodid from Products where ProdName = 'Panel'").toString());
  PickRow(grid("DBGrdCmp"), 0);
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtprd(12)")->text(), "0.333");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtprd(13)")->text(), "1");
  EXPECT_EQ(combo("DbCboPrd(0)")->BoundText(), "#00901");
}

// Blank lines are refused with their captions; a packing the product already has is refused,
// while changing a line and keeping its packing is accepted.
TEST_F(ProductTest, LineChecks) {
  messages().expect(QStringLiteral("Raw Material  Not Entered "));
  messages().expect(QStringLiteral("Composition Quantity Not Entered "));
  messages().expect(QStringLiteral("Packing Details Not Entered "));
  messages().expect(QStringLiteral("Please Enter Item Name"));
  gPackOn = true;
  open();
  Ctl<QPushButton>(screen.get(), "cmdCmp(0)")->click();
  EXPECT_EQ(messages().texts().mid(messages().texts().size() - 2),
            QStringList({"Raw Material  Not Entered ", "Composition Quantity Not Entered "}));
  Ctl<QPushButton>(screen.get(), "cmdpack(0)")->click();
  EXPECT_EQ(messages().last(), "Packing Details Not Entered ");
  combo("DbCboPrd(1)")->setBoundText("B0001");
  Ctl<QPushButton>(screen.get(), "cmdpack(0)")->click();
  combo("DbCboPrd(1)")->setBoundText("B0001");
  Ctl<QPushButton>(screen.get(), "cmdpack(0)")->click();
  EXPECT_EQ(messages().last(), " Select the Different Packing ");
  EXPECT_EQ(grid("DBGrdPack")->rowCount(), 1);
  PickRow(grid("DBGrdPack"), 0);
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtpack(0)")->text(), "B0001");
  Type(screen.get(), "txtpack(5)", "9");
  Ctl<QPushButton>(screen.get(), "cmdpack(0)")->click();
  EXPECT_EQ(messages().last(), " Select the Different Packing ");  // no new message
  EXPECT_EQ(GridColumn(grid("DBGrdPack"), 4), QStringList({"9.00"}));
  Ctl<QPushButton>(screen.get(), "cmdpack(1)")->click();  // nothing selected: nothing removed
  EXPECT_EQ(grid("DBGrdPack")->rowCount(), 1);
  PickRow(grid("DBGrdPack"), 0);
  Ctl<QPushButton>(screen.get(), "cmdpack(1)")->click();
  EXPECT_EQ(grid("DBGrdPack")->rowCount(), 0);
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Please Enter Item Name");
  EXPECT_EQ(Scalar("select count(*) from Products").toInt(), 2);
}

// A product with stock lines in any voucher cannot be deleted; one without goes with its
// packings and composition; answering No only empties the screen.
TEST_F(ProductTest, DeleteRefusedWhileStockLinesExist) {
  gDb->exsql("insert into prodpack (prodid, packid) values ('#00901', 'B0001')");
  gDb->exsql("insert into proddets (prodid, prodid2, ppcsqty) values ('#00901', '#00902', 2)");
  gDb->exsql("insert into invstk (vno, prodid, qty, IssRec) values (77, '#00902', 5, 'R')");
  open();
  messages().answer(MsgAnswer::Yes);
  pick("Delete", "#00902");
  EXPECT_EQ(messages().last(), "Record Cannot be Deleted");
  EXPECT_EQ(Scalar("select count(*) from Products where prodid = '#00902'").toInt(), 1);
  EXPECT_EQ(screen->mode(), "I");

  messages().answer(MsgAnswer::No);
  pick("Delete", "#00901");
  EXPECT_EQ(Scalar("select count(*) from Products where prodid = '#00901'").toInt(), 1);
  EXPECT_EQ(screen->mode(), "I");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtacc(12)")->text(), "");
  EXPECT_FALSE(screen->changed());

  messages().answer(MsgAnswer::Yes);
  pick("Delete", "#00901");
  EXPECT_EQ(messages().last(), "Record Deleted Succesfully");
  EXPECT_EQ(Scalar("select count(*) from Products where prodid = '#00901'").toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from prodpack").toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from proddets").toInt(), 0);
}

// A save that fails part-way rolls back the modify's deletes too and keeps the screen.
TEST_F(ProductTest, FailedSaveKeepsEverything) {
  gDb->exsql("insert into proddets (prodid, prodid2, ppcsqty) values ('#00901', '#00902', 2)");
  open();
  pick("Modify", "#00901");
  Type(screen.get(), "txtacc(12)", "Steel Sheet 2mm");
  BreakWrites("proddets");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Data Error, Please Save Again");
  EXPECT_EQ(Scalar("select ProdName from Products where prodid = '#00901'").toString(), "Steel Sheet");
  EXPECT_EQ(Scalar("select count(*) from proddets where prodid = '#00901'").toInt(), 1);
  EXPECT_EQ(screen->mode(), "M");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtacc(12)")->text(), "Steel Sheet 2mm");
  EXPECT_EQ(grid("DBGrdCmp")->rowCount(), 1);
}

// Scratch rows left under a transaction number by an earlier run never show up as lines of
// a new product, and a new screen instance does not share another's lines.
TEST_F(ProductTest, LeftoverScratchRowsDoNotLeak) {
  for (long long trn = gNextTrn; trn < gNextTrn + 3; ++trn) {
    gDb->exsql("insert into Tempdet (trnno, partname, prodid2, ppcsqty, prodname) values (?, 'TESTPC', '#00901', 9, 'Old')",
               {trn});
    gDb->exsql("insert into tempprod (trnno, partname, packid, idmark) values (?, 'TESTPC', 'B0001', 'Old')", {trn});
  }
  gPackOn = true;
  open();
  EXPECT_EQ(grid("DBGrdCmp")->rowCount(), 0);
  EXPECT_EQ(grid("DBGrdPack")->rowCount(), 0);
  Type(screen.get(), "txtacc(12)", "Fresh");
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select count(*) from proddets").toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from prodpack").toInt(), 0);
}

// With packings off a modify leaves the product's stored packings alone.
TEST_F(ProductTest, PackingsOffKeepsStoredPackings) {
  gDb->exsql("insert into prodpack (prodid, packid, salepr) values ('#00901', 'B0001', 50)");
  open();
  EXPECT_FALSE(Ctl<QTabWidget>(screen.get(), "SSTab1")->isTabEnabled(1));
  pick("Modify", "#00901");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  EXPECT_EQ(Scalar("select salepr from prodpack where prodid = '#00901'").toDouble(), 50);
}

// Exit asks only once the screen was changed; F2, F3, F5 and Esc do not count as changes.
TEST_F(ProductTest, ExitAsksAfterChanges) {
  open();
  QTest::keyClick(Ctl(screen.get(), "txtacc(12)"), Qt::Key_F2);
  EXPECT_FALSE(screen->changed());
  QTest::keyClicks(Ctl(screen.get(), "txtacc(12)"), "x");
  EXPECT_TRUE(screen->changed());
  messages().answer(MsgAnswer::No);
  screen->toolbarButton("Exit");
  EXPECT_EQ(messages().last(), "Do You Want To Exit Without Save ?");
  EXPECT_TRUE(screen->isVisible());
}

// Optical trade: lens pairs with one power may be stored; pairs are copied from another
// product only into an empty list.
TEST_F(ProductTest, OpticalLensPairs) {
  gOptical = true;
  gDb->exsql("insert into ProductGroup (GroupId, GroupName, Typ) values ('#00001', '+1.00', 'Y')");
  gDb->exsql("insert into ProductCategory (CatId, CategoryName, TYP) values ('#00001', '-0.50', 'N')");
  gDb->exsql("insert into proddets (prodid, prodid2, prodidS, prodidC) values ('#00902', ' ', '#00001', '#00001')");
  open();
  Ctl<QPushButton>(screen.get(), "cmdspr(1)")->click();
  EXPECT_EQ(messages().last(), "Please enter Data");
  combo("DbCboPrd(2)")->setBoundText("#00001");
  Ctl<QPushButton>(screen.get(), "cmdspr(1)")->click();
  EXPECT_EQ(GridColumn(grid("dbgridspr"), 0), QStringList({"+1.00"}));
  combo("DbCboPrd(4)")->setBoundText("#00902");
  Ctl<QPushButton>(screen.get(), "CMDOPTOK")->click();
  EXPECT_EQ(messages().last(), "Spherical/Cylinder Information already there");
  PickRow(grid("dbgridspr"), 0);
  Ctl<QPushButton>(screen.get(), "cmdspr(2)")->click();
  Ctl<QPushButton>(screen.get(), "CMDOPTOK")->click();
  EXPECT_EQ(GridColumn(grid("dbgridspr"), 1), QStringList({"-0.50"}));
  combo("DbCboPrd(2)")->setBoundText("#00001");
  Ctl<QPushButton>(screen.get(), "cmdspr(1)")->click();
  Type(screen.get(), "txtacc(12)", "Lens");
  screen->toolbarButton("Save");
  const QString key = Scalar("select prodid from Products where ProdName = 'Lens'").toString();
  Recordset rs = gDb->openrset("select * from proddets where prodid = ? order by rowid", {key});
  ASSERT_EQ(rs.recordCount(), 2);
  EXPECT_EQ(rs.at(0, "prodid2").toString(), " ");
  EXPECT_EQ(rs.at(0, "prodidC").toString(), "#00001");
  EXPECT_EQ(rs.at(1, "prodidS").toString(), "#00001");
  EXPECT_TRUE(rs.at(1, "prodidC").isNull() || rs.at(1, "prodidC").toString().isEmpty());
}

}  // namespace
