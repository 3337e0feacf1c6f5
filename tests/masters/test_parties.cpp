// The customer and supplier master: every field to its column, the two kinds, what a change
// keeps, the excise boxes, the in-use refusal, the kind a further opener asks for, and the
// keyboard.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "accounttest.h"
#include "data/picklists.h"
#include "masters/accountscreens.h"
#include "masters/frmaccounts.h"
#include "masters/frmcustomer.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"

namespace {

// Each box of the screen and the column it is stored in.
const std::pair<const char*, const char*> kTextBoxes[] = {
    {"txtacc(12)", "AcName"}, {"txtacc(13)", "Adr1"},   {"txtacc(6)", "Adr2"},     {"txtacc(0)", "Adr3"},
    {"txtacc(19)", "TLNo"},   {"txtacc(26)", "FaxN"},   {"txtacc(22)", "Mobl"},    {"txtacc(5)", "Email"},
    {"txtacc(15)", "TLXN"},   {"txtacc(2)", "StNo"},    {"txtacc(3)", "CstNo"},    {"txtacc(4)", "PAN"},
    {"txtacc(7)", "BnkNm"},   {"txtacc(10)", "Ref4"},   {"txtacc(14)", "CPer"},    {"txtacc(41)", "tinno"},
    {"txtacc(17)", "acode"},  {"txtacc(39)", "regno"},  {"txtacc(40)", "eccno"},   {"txtacc(42)", "range"},
    {"txtacc(43)", "division"}, {"txtacc(44)", "collect"},
};

class PartiesTest : public AccountScreenTest {
 protected:
  void SetUp() override {
    AccountScreenTest::SetUp();
    gDb->exsql("insert into city (areaid, areaname) values ('P0001', 'Pune'), ('M0001', 'Mumbai')");
  }
  void TearDown() override {
    Screens().reset();
    AccountScreenTest::TearDown();
  }
  static void leave(QWidget* screen) {
    testenv::messages().answer(MsgAnswer::Yes);
    screen->close();
  }
};

// Every box reaches its column as typed (apostrophes too); the figures are numbers; the
// category is "B" and the group the screen's kind; the key comes from the shared sequence.
TEST_F(PartiesTest, CustomerStoredFieldByField) {
  auto screen = open<frmcustomer>("BA025");
  EXPECT_EQ(screen->windowTitle(), "Customers ");
  for (const auto& [box, column] : kTextBoxes) Type(screen.get(), box, QString("%1 O'Neil").arg(column));
  Type(screen.get(), "txtacc(16)", "50000");
  Type(screen.get(), "txtacc(9)", "30");
  Type(screen.get(), "txtacc(8)", "1.5");
  Ctl<DataCombo>(screen.get(), "DBCOMBO")->setBoundText("P0001");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  Recordset rs = gDb->openrset("select * from accmst where accid = '#00001'");
  ASSERT_EQ(rs.recordCount(), 1);
  for (const auto& [box, column] : kTextBoxes) EXPECT_EQ(rs.text(column), QString("%1 O'Neil").arg(column)) << box;
  EXPECT_EQ(rs.number("cdamt"), 50000);
  EXPECT_EQ(rs.number("CdTime"), 30);
  EXPECT_EQ(rs.number("Rint"), 1.5);
  EXPECT_EQ(rs.text("cityid"), "P0001");
  EXPECT_EQ(rs.text("CAT"), "B");
  EXPECT_EQ(rs.text("grpid"), "BA025");
  EXPECT_TRUE(CustomersList().find({{"accid", "#00001"}}));
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtacc(12)")->text(), "");
  leave(screen.get());
}

// A supplier takes the supplier group; empty figures are 0 and an empty code one blank; one
// key sequence runs across accounts, customers and suppliers.
TEST_F(PartiesTest, SupplierAndSharedKeys) {
  auto supplier = open<frmcustomer>("BL023");
  EXPECT_EQ(supplier->windowTitle(), "Supplier");
  Type(supplier.get(), "txtacc(12)", "Bharat Steel");
  supplier->toolbarButton("Save");
  auto accounts = open<frmAccounts>();
  Type(accounts.get(), "txtacc(12)", "Rent Deposit");
  accounts->toolbarButton("Save");
  Type(supplier.get(), "txtacc(12)", "Chetan Metals");
  supplier->toolbarButton("Save");
  Recordset rs = gDb->openrset("select accid, acname, grpid, acode, cdamt, CdTime, Rint from accmst "
                               "where accid like '#%' order by accid");
  ASSERT_EQ(rs.recordCount(), 3);
  EXPECT_EQ(rs.at(0, "acname").toString(), "Bharat Steel");
  EXPECT_EQ(rs.at(1, "acname").toString(), "Rent Deposit");
  EXPECT_EQ(rs.at(2, "acname").toString(), "Chetan Metals");
  EXPECT_EQ(rs.at(2, "accid").toString(), "#00003");
  EXPECT_EQ(rs.at(0, "grpid").toString(), "BL023");
  EXPECT_EQ(rs.at(0, "acode").toString(), " ");
  for (const char* figure : {"cdamt", "CdTime", "Rint"}) EXPECT_EQ(rs.at(0, figure).toDouble(), 0) << figure;
  EXPECT_TRUE(SuppliersList().find({{"accid", "#00003"}}));
  leave(accounts.get());
  leave(supplier.get());
}

// A change keeps the key and group and every column the screen does not show; excise values
// stay in their hidden boxes and are saved back; the screen shows "Standard" after a save.
TEST_F(PartiesTest, ModifyKeepsWhatTheScreenDoesNotShow) {
  auto screen = open<frmcustomer>("BA025");
  Type(screen.get(), "txtacc(12)", "Anand Traders");
  Ctl<QRadioButton>(screen.get(), "Option1(1)")->setChecked(true);
  EXPECT_TRUE(screen->exciseShown());
  Type(screen.get(), "txtacc(39)", "REG-77");
  Ctl<QRadioButton>(screen.get(), "Option1(0)")->setChecked(true);
  EXPECT_FALSE(screen->exciseShown());
  screen->toolbarButton("Save");
  EXPECT_TRUE(Ctl<QRadioButton>(screen.get(), "Option1(0)")->isChecked());
  EXPECT_EQ(Scalar("select regno from accmst where accid = '#00001'").toString(), "REG-77");
  gDb->exsql("update accmst set areaid = 'D01', StateId = 'MH', stcd = 'VAT001', st = 4, ro = -1, cdamt = null "
             "where accid = '#00001'");

  screen->toolbarButton("Modify");
  pick(*screen, "#00001");
  EXPECT_FALSE(screen->exciseShown());
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtacc(39)")->text(), "REG-77");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtacc(16)")->text(), "0");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtacc(17)")->text(), " ");
  Type(screen.get(), "txtacc(19)", "020-2345");
  screen->toolbarButton("Save");
  Recordset rs = gDb->openrset("select * from accmst where accid like '#%'");
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.text("TLNo"), "020-2345");
  EXPECT_EQ(rs.text("regno"), "REG-77");
  EXPECT_EQ(rs.text("grpid"), "BA025");
  EXPECT_EQ(rs.text("areaid"), "D01");
  EXPECT_EQ(rs.text("StateId"), "MH");
  EXPECT_EQ(rs.text("stcd"), "VAT001");
  EXPECT_EQ(rs.number("st"), 4);
  EXPECT_EQ(rs.number("ro"), -1);
  leave(screen.get());
}

// A party with an opening balance or a voucher is not deleted; without ledger lines it is.
TEST_F(PartiesTest, DeleteRefusedWhilePartyHasLedgerLines) {
  auto screen = open<frmcustomer>("BA025");
  Type(screen.get(), "txtacc(12)", "Kiran Stores");
  Type(screen.get(), "TxtOp", "800");
  screen->toolbarButton("Save");
  Type(screen.get(), "txtacc(12)", "Lata Agencies");
  screen->toolbarButton("Save");
  gDb->exsql("insert into masvoucher (vno, Vtype, BillNo, Accid) values (90, 'SALE', 'INV1', '#00002')");
  gDb->exsql("insert into ldgr (vno, srno, Accid, Damount) values (90, 1, '#00002', 100)");
  for (const char* party : {"#00001", "#00002"}) {
    screen->toolbarButton("Delete");
    messages().expect(QStringLiteral("Record Cannot be Deleted"));
    pick(*screen, party);
    EXPECT_EQ(messages().last(), "Record Cannot be Deleted") << party;
  }
  EXPECT_EQ(Scalar("select count(*) from accmst where accid like '#%'").toInt(), 2);
  gDb->exsql("delete from ldgr where vno = 90");
  screen->toolbarButton("Delete");
  pick(*screen, "#00002");
  EXPECT_EQ(messages().last(), "Record Deleted Succesfully");
  EXPECT_EQ(Scalar("select count(*) from accmst where accid = '#00002'").toInt(), 0);
  EXPECT_EQ(screen->entryMode(), "I");
}

// The supplier menu while the customer screen is open turns the screen to suppliers (caption,
// group and lookup), asking first when customer entries are unsaved.
TEST_F(PartiesTest, FurtherOpenerTurnsTheKind) {
  registerAccountScreens();
  auto* screen = qobject_cast<frmcustomer*>(Screens().show("frmcustomer", {{"AccType", "BA025"}}));
  ASSERT_NE(screen, nullptr);
  Type(screen, "txtacc(12)", "Half Typed Customer");
  QTest::keyClick(Ctl(screen, "txtacc(12)"), Qt::Key_End);  // a key: unsaved work
  messages().answer(MsgAnswer::No);
  Screens().show("frmcustomer", {{"AccType", "BL023"}});
  EXPECT_EQ(messages().last(), "Do You Want To Exit Without Save ?");
  EXPECT_EQ(screen->AccType(), "BA025");
  EXPECT_EQ(Ctl<QLineEdit>(screen, "txtacc(12)")->text(), "Half Typed Customer");

  Screens().show("frmcustomer", {{"AccType", "BL023"}});
  EXPECT_EQ(screen->windowTitle(), "Supplier");
  EXPECT_EQ(Ctl<QLineEdit>(screen, "txtacc(12)")->text(), "");
  Type(screen, "txtacc(12)", "Deepak Alloys");
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select grpid from accmst where acname = 'Deepak Alloys'").toString(), "BL023");
  ShowAccountLookup(*screen, "SUPP");
  QTest::keyClicks(CustHelp().list()->edit(), "Deepak");
  EXPECT_EQ(CustHelp().list()->selectedKey(), "#00001");
}

// Keyboard only: Enter walks every field to the city list, which opens on arrival; leaving
// it with the excise frame hidden asks to save, and No returns to "Name".
TEST_F(PartiesTest, KeyboardOnly) {
  auto screen = open<frmcustomer>("BA025");
  activate(screen.get());
  Ctl(screen.get(), "txtacc(12)")->setFocus();
  QTest::keyClicks(QApplication::focusWidget(), "Mehta & Co");
  auto* city = Ctl<DataCombo>(screen.get(), "DBCOMBO");
  QStringList visited;
  for (int i = 0; i < 30 && !city->view()->isVisible(); ++i) {
    key(Qt::Key_Return);
    QCoreApplication::processEvents();  // the list opens once the focus has arrived
    visited << focusName();
  }
  visited.removeLast();  // the city list's own drop-down
  EXPECT_EQ(visited, (QStringList{"txtacc(13)", "txtacc(6)", "txtacc(0)", "txtacc(19)", "txtacc(26)", "txtacc(22)",
                                  "txtacc(5)", "txtacc(15)", "txtacc(14)", "txtacc(16)", "txtacc(9)", "txtacc(8)",
                                  "txtacc(10)", "txtacc(2)", "txtacc(3)", "txtacc(4)", "txtacc(41)", "txtacc(7)",
                                  "txtacc(17)", "TxtOp", "cbovou", "Option1(0)"}));
  ASSERT_TRUE(city->view()->isVisible());
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  EXPECT_FALSE(city->view()->isVisible());
  EXPECT_EQ(focusName(), "DBCOMBO");
  EXPECT_EQ(city->BoundText(), "P0001");
  messages().answer(MsgAnswer::No);
  key(Qt::Key_Return);
  EXPECT_EQ(messages().last(), "Do You Want To Save ?");
  EXPECT_EQ(focusName(), "txtacc(12)");
  key(Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  EXPECT_EQ(Scalar("select cityid from accmst where acname = 'Mehta & Co'").toString(), "P0001");
  leave(screen.get());
}

}  // namespace
