// The pharmacy product master: every pharmacy column from its box, the type and scheme
// options, the composition ratio, what a modify keeps (key, picture, unshown columns) and
// replaces (packings, composition), and a deletion with its lines.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "../masters/screentest.h"
#include "pharmacy/pharmaproduct.h"
#include "testenv.h"
#include "ui/datacombo.h"

namespace {

// Each test gets a fresh screen over a company holding one brand, one make, two packings and raw
// product '#00001' of category R; gPackOn is switched on before the screen is built and stays on
// for the whole test.
class PharmaProductTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gPackOn = true;
    gDb->exsql("insert into brand (brandid, brandname) values ('B0001', 'Cipla')");
    gDb->exsql("insert into make (makeid, makename) values ('M0001', 'Tablets')");
    gDb->exsql("insert into packing (packid, packname) values ('P0001', 'Strip of 10'), ('P0002', 'Box of 100')");
    gDb->exsql("insert into Products (prodid, ProdName, prodcat) values ('#00001', 'Paracetamol IP', 'R')");
    // The screen is made only after the seed rows and gPackOn are in place, so it opens with both
    // already present.
    screen = std::make_unique<PharmaProductScreen>();
    screen->show();
  }
  void TearDown() override {
    // The screen is destroyed before gPackOn is cleared and before the company fixture tears down,
    // so it never outlives the state it was built on.
    screen.reset();
    gPackOn = false;
    CompanyTest::TearDown();
  }
  void type(const QString& box, const QString& text) { Type(screen.get(), box, text); }
  void option(const QString& name) { Ctl<QRadioButton>(screen.get(), name)->setChecked(true); }
  // Sets the product lookup label to the key (as both of its values) and runs PRDHLP, as if the
  // product had been chosen; in Modify mode this loads it, and in Delete mode it deletes it once a
  // Yes answer is queued.
  void pick(const QString& key) {
    screen->setLookupLabel("lblProd", key, key);
    screen->PRDHLP();
  }
  // Each composition line always uses '#00001' as its raw product; txtprd(12) holds the raw
  // quantity and txtprd(13) the finished one, so ("5", "2") should store 2.5.
  void component(const QString& rm, const QString& fg) {
    Ctl<DataCombo>(screen.get(), "DbCboPrd(0)")->setBoundText("#00001");
    type("txtprd(12)", rm);
    type("txtprd(13)", fg);
    screen->addComponent();
  }
  void packing(const QString& packid, const QString& cost) {
    // A packing line is the packing key in DbCboPrd(1) plus its cost in txtpack(2), committed by
    // addPacking.
    Ctl<DataCombo>(screen.get(), "DbCboPrd(1)")->setBoundText(packid);
    type("txtpack(2)", cost);
    screen->addPacking();
  }
  static QString row(const QString& sql) { return Scalar(sql).toString(); }
  std::unique_ptr<PharmaProductScreen> screen;
};

// A new product stores each box in its column, the chosen type and scheme letters and the
// composition as raw per finished unit (5 to 2 is 2.5; an empty F/G counts as 1).
TEST_F(PharmaProductTest, NewProductStoresEveryColumn) {
  EXPECT_TRUE(Ctl<QRadioButton>(screen.get(), "OptType(0)")->isChecked()) << "a new product starts Free";
  EXPECT_TRUE(Ctl<QRadioButton>(screen.get(), "OptSch(0)")->isChecked()) << "and with the batch-wise scheme";
  messages().expect("Please Enter Item Name");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Please Enter Item Name");
  // Pairs each numeric box with the Products column it fills; the same order is walked again after
  // the save to check the values.
  const std::pair<const char*, const char*> figures[] = {
      {"txtacc(9)", "Pr"},     {"txtacc(8)", "Price"}, {"txtacc(3)", "acost"},  {"txtacc(4)", "wsp"},
      {"txtacc(5)", "excise"}, {"txtacc(6)", "mrp"},   {"txtacc(11)", "surch"}, {"txtacc(13)", "stax"},
      {"txtacc(16)", "sdis"},  {"txtacc(17)", "pdis"}, {"txtacc(18)", "free"},  {"txtacc(19)", "freeon"},
      {"txtacc(7)", "MinL"},   {"txtacc(14)", "MaxL"}, {"txtacc(10)", "OrdL"},
  };
  int n = 1;
  // The boxes get 1.5, 2.5, 3.5 and so on in table order, so every column holds a different value
  // and a box wired to the wrong column shows up.
  for (const auto& [box, column] : figures) type(box, QString::number(n++) + ".5");
  type("txtacc(12)", "Crocin 500's");
  type("txtacc(15)", "Strip");
  type("txtacc(0)", "CR-500");
  type("txtacc(2)", "3004");
  Ctl<DataCombo>(screen.get(), "dbcboBrand(0)")->setBoundText("B0001");
  Ctl<DataCombo>(screen.get(), "dbcboMake(2)")->setBoundText("M0001");
  option("OptType(2)");
  option("OptSch(1)");
  // Composition lines are 5 over 2 (2.5) and 5 over an empty F/G, which counts as 1 and so gives
  // 5.
  component("5", "2");
  component("5", "");
  packing("P0001", "12");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  Recordset rs = gDb->openrset("select * from Products where ProdName = 'Crocin 500''s'");
  ASSERT_EQ(rs.recordCount(), 1);
  n = 1;
  for (const auto& [box, column] : figures) EXPECT_DOUBLE_EQ(rs.number(column), n++ + 0.5) << column;
  // Joining the text columns checks all three in one comparison: "Strip" + "CR-500" + "3004".
  EXPECT_EQ(rs.text("UM") + rs.text("partno") + rs.text("tarrif"), "StripCR-5003004");
  EXPECT_EQ(rs.text("prodbrand") + rs.text("prodmake") + rs.text("prodcat"), "B0001M0001F");
  // OptType(2) is stored as T and OptSch(1) as N.
  EXPECT_EQ(rs.text("prodtype") + rs.text("batchsch"), "TN");
  const QString key = rs.text("prodid");
  // Ordering by rowid keeps the insertion order, so the first composition line's 2.5 comes first.
  EXPECT_EQ(row("select group_concat(ppcsqty, ',') from (select ppcsqty from proddets where prodid = '" + key +
                "' order by rowid)"),
            "2.5,5.0");
  EXPECT_EQ(row("select packid || ':' || costpr from prodpack where prodid = '" + key + "'"), "P0001:12.0");
  EXPECT_TRUE(Ctl<QRadioButton>(screen.get(), "OptType(0)")->isChecked()) << "the screen starts again";
}

// A modify keeps the key, the stored picture (no Browse used) and the columns the screen does
// not show; its packings and composition become the screen's lines. Clear Picture empties it.
TEST_F(PharmaProductTest, ModifyKeepsKeyAndPicture) {
  // Seeds a product with a picture, columns the screen does not show (Weight, TaxCode), a type
  // letter it does not know ('X') and no batch scheme.
  gDb->exsql("insert into Products (prodid, ProdName, Logo, Weight, prodtype, batchsch, TaxCode) "
             "values ('#00002', 'Dolo 650', '/pics/dolo.bmp', 2.5, 'X', null, 'T01')");
  gDb->exsql("insert into prodpack (prodid, packid, costpr) values ('#00002', 'P0001', 5)");
  gDb->exsql("insert into proddets (prodid, prodid2, ppcsqty) values ('#00002', '#00001', 0.65)");
  screen->toolbarButton("Modify");
  pick("#00002");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtacc(1)")->text(), "#00002");
  EXPECT_TRUE(Ctl<QRadioButton>(screen.get(), "OptType(0)")->isChecked()) << "an unknown type reads as Free";
  EXPECT_TRUE(Ctl<QRadioButton>(screen.get(), "OptSch(0)")->isChecked());
  EXPECT_EQ(Ctl<QComboBox>(screen.get(), "Combo1")->currentIndex(), -1) << "no category stored, none shown";
  packing("P0001", "6");  // the loaded packing kept: allowed only by changing its line
  EXPECT_EQ(messages().last(), " Select the Different Packing ");
  packing("P0002", "40");
  type("txtacc(6)", "30.25");
  option("OptType(1)");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  EXPECT_EQ(row("select count(*) from Products"), "2");
  // OptType(1) is stored as P and the untouched batch-wise option as Y, while Logo, Weight and
  // TaxCode keep their seeded values.
  EXPECT_EQ(row("select Logo || '|' || Weight || '|' || TaxCode || '|' || mrp || '|' || prodtype || batchsch || prodcat "
                "from Products where prodid = '#00002'"),
            "/pics/dolo.bmp|2.5|T01|30.25|PYR");
  // Both packings remain: the loaded P0001 line and the newly added P0002.
  EXPECT_EQ(row("select group_concat(packid, ',') from (select packid from prodpack where prodid = '#00002' order by packid)"),
            "P0001,P0002");
  // The loaded composition line was never touched, so it is saved back unchanged.
  EXPECT_EQ(row("select ppcsqty from proddets where prodid = '#00002'"), "0.65");

  screen->toolbarButton("Modify");
  // A second modify of the same product, this time to clear its stored picture.
  pick("#00002");
  screen->clearPicture();
  screen->toolbarButton("Save");
  EXPECT_EQ(row("select Logo from Products where prodid = '#00002'"), "");
}

// A product on a stock line cannot be deleted; otherwise it goes with its packings and
// composition.
TEST_F(PharmaProductTest, DeleteTakesItsLines) {
  gDb->exsql("insert into Products (prodid, ProdName) values ('#00002', 'Dolo 650')");
  gDb->exsql("insert into prodpack (prodid, packid) values ('#00002', 'P0001')");
  gDb->exsql("insert into proddets (prodid, prodid2, ppcsqty) values ('#00002', '#00001', 1)");
  // A receipt line for '#00002' in invstk is what blocks the first delete attempt.
  gDb->exsql("insert into invstk (vno, srno, prodid, qty, issrec) values (7, 1, '#00002', 5, 'R')");
  screen->toolbarButton("Delete");
  messages().answer(MsgAnswer::Yes);
  pick("#00002");
  EXPECT_EQ(messages().last(), "Record Cannot be Deleted");
  gDb->exsql("delete from invstk");
  screen->toolbarButton("Delete");
  messages().answer(MsgAnswer::Yes);
  pick("#00002");
  EXPECT_EQ(messages().last(), "Record Deleted Succesfully");
  // The three counts are joined into one string, so "000" means the product row and every packing
  // and composition row are gone; the tables only ever held '#00002' lines.
  EXPECT_EQ(row("select (select count(*) from Products where prodid = '#00002') || (select count(*) from prodpack) || "
                "(select count(*) from proddets)"),
            "000");
  // After a delete the screen returns to insert mode.
  EXPECT_EQ(screen->mode(), "I");
}

}  // namespace
