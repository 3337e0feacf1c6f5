// Terms and conditions per document kind, and the standard other charges of sales invoices.
#include <QTest>
#include <memory>

#include "masters/frmothercharges.h"
#include "masters/frmterms.h"
#include "screentest.h"
#include "testenv.h"

namespace {

class TermsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    screen = std::make_unique<TermsScreen>();
    screen->show();
  }
  void TearDown() override {
    screen.reset();
    CompanyTest::TearDown();
  }
  QComboBox* kind() { return Ctl<QComboBox>(screen.get(), "CmbInvType"); }
  std::unique_ptr<TermsScreen> screen;
};

// Terms are stored as typed: seven lines, the empty ones empty, apostrophes intact.
TEST_F(TermsTest, SavedAsTyped) {
  Choose(kind(), "QUOT");
  Type(screen.get(), "txtper(1)", "Valid for 30 days; prices ex-godown, Buyer's risk");
  QTest::keyClick(Ctl(screen.get(), "txtper(1)"), Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Data Saved Successfully ");
  Recordset rs = gDb->openrset("select * from trmsconds where vtype = 'QUOT'");
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.text("stype"), "1");
  EXPECT_EQ(rs.text("trm1"), "Valid for 30 days; prices ex-godown, Buyer's risk");
  for (const char* column : {"trm2", "trm3", "trm4", "trm5", "trm6", "trm7"}) EXPECT_EQ(rs.text(column), "");
  EXPECT_EQ(kind()->currentText(), "");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(1)")->text(), "");
  EXPECT_FALSE(screen->changed());
}

// A kind without terms keeps the lines shown, so they can be stored for it; a stored kind
// shows its own lines and saving replaces them.
TEST_F(TermsTest, KindWithoutTermsKeepsLinesShown) {
  gDb->exsql("insert into trmsconds (vtype, stype, trm1, trm2) values ('SALE', '1', 'Goods once sold', 'E&OE')");
  Choose(kind(), "SALE");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(2)")->text(), "E&OE");
  Choose(kind(), "PURCHASE");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(1)")->text(), "Goods once sold");
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select trm2 from trmsconds where vtype = 'PURCHASE'").toString(), "E&OE");
  Choose(kind(), "SALE");
  Type(screen.get(), "txtper(2)", "Subject to Pune jurisdiction");
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select count(*) from trmsconds where vtype = 'SALE'").toInt(), 1);
  EXPECT_EQ(Scalar("select trm2 from trmsconds where vtype = 'SALE'").toString(), "Subject to Pune jurisdiction");
}

// Delete mode: Cancel keeps the terms, OK deletes them; either way the screen empties.
TEST_F(TermsTest, DeleteAsksFirst) {
  messages().expect(QStringLiteral("Record is Deleted"));
  gDb->exsql("insert into trmsconds (vtype, stype, trm1) values ('SALE', '1', 'Goods once sold')");
  QTest::keyClick(kind(), Qt::Key_F4);
  messages().answer(MsgAnswer::Cancel);
  Choose(kind(), "SALE");
  EXPECT_EQ(messages().last(), "Are You Sure To Delete Record ?");
  EXPECT_EQ(Scalar("select count(*) from trmsconds").toInt(), 1);
  EXPECT_EQ(screen->mode(), "I");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(1)")->text(), "");
  screen->toolbarButton("Delete");
  Choose(kind(), "SALE");
  EXPECT_EQ(messages().last(), "Record is Deleted");
  EXPECT_EQ(Scalar("select count(*) from trmsconds").toInt(), 0);
}

// No kind, no save; a rolled-back save keeps the kind and the lines.
TEST_F(TermsTest, SaveChecksAndFailure) {
  messages().expect(QStringLiteral("Please Select Invoice Type"));
  Type(screen.get(), "txtper(1)", "Line one");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Please Select Invoice Type");
  BreakWrites("trmsconds");
  Choose(kind(), "QUOT");
  screen->toolbarButton("Save");
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(kind()->currentText(), "QUOT");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(1)")->text(), "Line one");
  // Leaving with unsaved typing asks first; No stays.
  messages().answer(MsgAnswer::No);
  QTest::keyClick(Ctl(screen.get(), "txtper(1)"), Qt::Key_Escape);
  EXPECT_EQ(messages().last(), "Do You Want To Exit Without Save ?");
  EXPECT_TRUE(screen->isVisible());
}

class ChargesTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gDb->exsql("insert into accmst (accid, AcName, grpid) values ('FRT001', 'Freight', 'PE01'), "
               "('DIS001', 'Discount', 'PE01'), ('CUS001', 'A Customer', 'BA025')");
  }
  std::unique_ptr<OtherChargesScreen> open() {
    auto screen = std::make_unique<OtherChargesScreen>();
    screen->show();
    return screen;
  }
  void enter(OtherChargesScreen* screen, const QString& account, const QString& when, const QString& sign,
             const QString& percent) {
    Choose(Ctl<QComboBox>(screen, "DbCboOchrg(0)"), account);
    if (!when.isEmpty()) Choose(Ctl<QComboBox>(screen, "combo(1)"), when);
    if (!sign.isEmpty()) Choose(Ctl<QComboBox>(screen, "combo(0)"), sign);
    Type(screen, "txtSale(14)", percent);
    screen->addOrUpdate();
  }
  QStringList stored() {
    QStringList rows;
    Recordset rs = gDb->openrset("select accid, amttype, atbt, percnt, typ from OtherMaster order by rowid");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
      rows << QStringList{rs.text("accid"), rs.text("amttype"), rs.text("atbt"),
                          QString::number(rs.number("percnt")), rs.text("typ")}.join("|");
    return rows;
  }
};

// One row per account (the later entry wins), text that is no number stores 0, customers
// and suppliers are not offered, and Save replaces the stored list.
TEST_F(ChargesTest, SaveStoresTheEditedList) {
  gDb->exsql("insert into OtherMaster (accid, amttype, atbt, percnt, typ) values ('DIS001', 'Less', 'Before Tax', 2, 'SALE')");
  auto screen = open();
  auto* accounts = Ctl<QComboBox>(screen.get(), "DbCboOchrg(0)");
  EXPECT_LT(accounts->findText("A Customer"), 0);
  EXPECT_LT(accounts->findText("Cash Purchase"), 0);
  auto* grid = Ctl<QTableWidget>(screen.get(), "dbgrdOth");
  EXPECT_EQ(GridColumn(grid, 0), QStringList{"Discount"});

  enter(screen.get(), "Freight", "After Tax", "Add", "5");
  enter(screen.get(), "Freight", "After Tax", "Add", "7.5");
  enter(screen.get(), "Discount", "Before Tax", "Less", "abc");
  EXPECT_EQ(GridColumn(grid, 0), (QStringList{"Discount", "Freight"}));
  EXPECT_EQ(GridColumn(grid, 1), (QStringList{"0.00", "7.50"}));

  // Picking a row shows it for change.
  PickRow(grid, 1);
  EXPECT_EQ(Ctl<QComboBox>(screen.get(), "combo(1)")->currentText(), "After Tax");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtSale(14)")->text(), "7.50");
  QTest::keyClick(Ctl(screen.get(), "txtSale(14)"), Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Data Saved");
  EXPECT_EQ(stored(), (QStringList{"DIS001|Less|Before Tax|0|SALE", "FRT001|Add|After Tax|7.5|SALE"}));
  EXPECT_FALSE(screen->isVisible());
}

// The row checks, removal, and leaving without saving (the stored list stays).
TEST_F(ChargesTest, ChecksRemovalAndEscape) {
  gDb->exsql("insert into OtherMaster (accid, amttype, atbt, percnt, typ) values ('DIS001', 'Less', 'Before Tax', 2, 'SALE'), "
             "('GONE01', 'Add', 'After Tax', 1, 'SALE')");
  auto screen = open();
  screen->addOrUpdate();
  EXPECT_EQ(messages().last(), "Please Enter A/C Code");
  enter(screen.get(), "Freight", "", "", "5");
  EXPECT_EQ(messages().last(), "Select After/Before Tax");
  enter(screen.get(), "Freight", "After Tax", "", "5");
  EXPECT_EQ(messages().last(), "Select Add/Less");
  auto* grid = Ctl<QTableWidget>(screen.get(), "dbgrdOth");
  EXPECT_EQ(GridColumn(grid, 0), QStringList{"Discount"});  // a charge of a vanished account is dropped
  PickRow(grid, 0);
  screen->removeSelected();
  EXPECT_EQ(grid->rowCount(), 0);
  QTest::keyClick(Ctl(screen.get(), "txtSale(14)"), Qt::Key_Escape);
  EXPECT_FALSE(screen->isVisible());
  EXPECT_EQ(Scalar("select count(*) from OtherMaster").toInt(), 2);
}

// Two screens edit private copies; a rolled-back save leaves the stored list and the screen.
TEST_F(ChargesTest, PrivateCopiesAndFailedSave) {
  auto first = open();
  auto second = open();
  EXPECT_NE(first->buffer().trnno(), second->buffer().trnno());
  enter(first.get(), "Freight", "After Tax", "Add", "5");
  EXPECT_TRUE(second->buffer().rows().empty());
  BreakWrites("OtherMaster");
  first->save();
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->buffer().rows().size(), 1u);
  EXPECT_TRUE(stored().isEmpty());
}

}  // namespace

namespace {

// Entering the kind list from the keyboard must show its choices at once.
TEST_F(TermsTest, KindListDropsDownOnEntry) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
  Ctl(screen.get(), "txtper(1)")->setFocus();
  Ctl(screen.get(), "CmbInvType")->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(QTest::qWaitFor([&] { return kind()->view()->isVisible(); }, 2000));
  kind()->hidePopup();
}

}  // namespace
