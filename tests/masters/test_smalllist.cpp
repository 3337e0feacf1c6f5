// The small code lists: keys, duplicate names, in-use refusals and the list screen.
#include <QTest>
#include <memory>

#include "masters/smalllist.h"
#include "screentest.h"
#include "testenv.h"

namespace {

class SmallListTest : public CompanyTest {
 protected:
  std::unique_ptr<SmallListScreen> open(const QString& formType) {
    auto screen = std::make_unique<SmallListScreen>(formType);
    screen->show();
    return screen;
  }
  void add(SmallListScreen* screen, const QString& name, const QString& state = {},
           const QString& number = {}) {
    screen->toolbarButton("Insert");
    Type(screen, "Text(0)", name);
    if (!number.isEmpty()) Type(screen, "txtPack", number);
    if (!state.isEmpty()) Choose(Ctl<QComboBox>(screen, "DBCombo1"), state);
    QTest::keyClick(Ctl(screen, "Text(0)"), Qt::Key_F5);
  }
};

// A new key must continue the highest key of its letter, zero-filled to the column's width.
TEST_F(SmallListTest, NewKeysContinueTheirLetter) {
  gDb->exsql("insert into city (areaid, areaname) values ('A0001', 'Ajmer'), ('A0007', 'Aligarh')");
  const SmallList& city = *SmallListFor("CITY");
  gDb->exsql("insert into state (stateid, statename) values ('M0001', 'Maharashtra')");
  EXPECT_EQ(*SaveListEntry(city, {{}, "Agra", "M0001", 0}), "A0008");
  EXPECT_EQ(*SaveListEntry(*SmallListFor("BRAND"), {{}, "zinc", {}, 0}), "Z0001");
  EXPECT_EQ(Scalar("select brandname from brand where brandid = 'Z0001'").toString(), "zinc");
}

// Names compare without regard to case: "pune" after "Pune" must be refused, nothing written.
TEST_F(SmallListTest, DuplicateNameRefusedWhateverTheCase) {
  gDb->exsql("insert into state (stateid, statename) values ('M0001', 'Maharashtra')");
  auto screen = open("CITY");
  add(screen.get(), "Pune", "Maharashtra");
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  EXPECT_EQ(Scalar("select stateid from city where areaname = 'Pune'").toString(), "M0001");
  add(screen.get(), "pune", "Maharashtra");
  EXPECT_EQ(messages().last(), "Duplicate Entry not allowed");
  EXPECT_EQ(Scalar("select count(*) from city").toInt(), 1);
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "Text(0)")->text(), "pune");
}

// The save's own checks: an empty name, and a city without its state.
TEST_F(SmallListTest, EmptyNameAndMissingStateWriteNothing) {
  auto screen = open("CITY");
  add(screen.get(), "");
  EXPECT_EQ(messages().last(), "Enter Value First");
  add(screen.get(), "Nashik");
  EXPECT_EQ(messages().last(), "Select State First.");
  EXPECT_EQ(Scalar("select count(*) from city").toInt(), 0);
}

// Renaming keeps the key (references stay valid) and may take another entry's name.
TEST_F(SmallListTest, ModifyRenamesUnderTheSameKey) {
  gDb->exsql("insert into state (stateid, statename) values ('M0001', 'Maharashtra'), ('G0001', 'Gujarat')");
  gDb->exsql("insert into city (areaid, areaname, stateid) values ('P0001', 'Pune', 'M0001'), "
             "('S0001', 'Surat', 'G0001')");
  auto screen = open("CITY");
  QTest::keyClick(Ctl(screen.get(), "Text(0)"), Qt::Key_F3);
  EXPECT_EQ(screen->mode(), "M");
  Choose(Ctl<QComboBox>(screen.get(), "DBCombo"), "Surat");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "Text(0)")->text(), "Surat");
  EXPECT_EQ(Ctl<QComboBox>(screen.get(), "DBCombo1")->currentText(), "Gujarat");
  Type(screen.get(), "Text(0)", "Pune");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  EXPECT_EQ(Scalar("select areaname from city where areaid = 'S0001'").toString(), "Pune");
  EXPECT_EQ(screen->mode(), "A");
}

// A save in modify or delete mode with no entry chosen wrote nothing (or a stray new
// entry) yet said it was saved.
TEST_F(SmallListTest, SaveWithoutChosenEntryIsNotReportedAsSaved) {
  auto screen = open("BRAND");
  for (const char* mode : {"Modify", "Delete"}) {
    SCOPED_TRACE(mode);
    screen->toolbarButton(mode);
    Type(screen.get(), "Text(0)", "Acme");
    screen->toolbarButton("Save");
    EXPECT_FALSE(messages().saw("Data Saved Successfully"));
    EXPECT_EQ(Scalar("select count(*) from brand").toInt(), 0);
  }
}

// Each list's references keep an entry from being deleted; a free entry goes after Yes.
TEST_F(SmallListTest, DeletionRefusedWhileReferred) {
  gDb->exsql("insert into state (stateid, statename) values ('M0001', 'Maharashtra')");
  gDb->exsql("insert into city (areaid, areaname, stateid) values ('P0001', 'Pune', 'M0001')");
  gDb->exsql("insert into Narrations (narid, particulars) values ('C0001', 'Cash paid'), ('B0001', 'By cheque')");
  gDb->exsql("insert into ldgr (vno, srno, accid, particulars) values (1, 1, 'CASHAC', 'cash paid')");
  gDb->exsql("insert into GroupRate (Rateid, Groupname, Rate) values ('R00001', 'Retail', 5)");
  gDb->exsql("insert into Products (prodid, prodname, TaxCode) values ('#00001', 'Soap', 'R00001')");
  struct Case {
    QString formType, entry;
  };
  for (const Case& c : {Case{"STATE", "Maharashtra"}, Case{"NARR", "Cash paid"}, Case{"RATEG", "Retail"}}) {
    SCOPED_TRACE(c.formType.toStdString());
    auto screen = open(c.formType);
    QTest::keyClick(Ctl(screen.get(), "Text(0)"), Qt::Key_F4);
    Choose(Ctl<QComboBox>(screen.get(), "DBCombo"), c.entry);
    EXPECT_EQ(messages().last(), "Cannot Delete Because Transactions Exist");
  }
  EXPECT_EQ(Scalar("select count(*) from state").toInt(), 1);
  EXPECT_EQ(Scalar("select count(*) from Narrations").toInt(), 2);
  EXPECT_EQ(Scalar("select count(*) from GroupRate").toInt(), 1);

  // Once the city moves to another state the deletion is offered; No keeps, Yes deletes.
  gDb->exsql("update city set stateid = 'X0001'");
  auto screen = open("STATE");
  screen->toolbarButton("Delete");
  messages().answer(MsgAnswer::No);
  Choose(Ctl<QComboBox>(screen.get(), "DBCombo"), "Maharashtra");
  EXPECT_EQ(messages().last(), "Are You Sure To Delete \nMaharashtra");
  EXPECT_EQ(Scalar("select count(*) from state").toInt(), 1);
  Choose(Ctl<QComboBox>(screen.get(), "DBCombo"), "Maharashtra");
  EXPECT_EQ(Scalar("select count(*) from state").toInt(), 0);
  EXPECT_EQ(Ctl<QComboBox>(screen.get(), "DBCombo")->count(), 0);
}

// The number of packings and rate groups: text that is no number stores 0; modify shows it.
TEST_F(SmallListTest, PackNumberStoredAndShown) {
  auto screen = open("PACK");
  EXPECT_TRUE(Ctl(screen.get(), "txtPack")->isVisibleTo(screen.get()));
  EXPECT_FALSE(Ctl(screen.get(), "DBCombo1")->isVisibleTo(screen.get()));
  add(screen.get(), "Box", {}, "abc");
  EXPECT_EQ(Scalar("select QPerPack from packing where packname = 'Box'").toDouble(), 0.0);
  add(screen.get(), "Carton", {}, "12.5");
  screen->toolbarButton("Modify");
  Choose(Ctl<QComboBox>(screen.get(), "DBCombo"), "Carton");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtPack")->text(), "12.5");
}

// A save that rolls back must keep what was typed and say nothing of success.
TEST_F(SmallListTest, FailedSaveKeepsTheEntries) {
  BreakWrites("packing", "update");
  auto screen = open("PACK");
  add(screen.get(), "Bag", {}, "10");
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_FALSE(messages().saw("Data Saved Successfully"));
  EXPECT_EQ(Scalar("select count(*) from packing").toInt(), 0);
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "Text(0)")->text(), "Bag");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtPack")->text(), "10");
}

// Two instances of the screen keep their own list and mode.
TEST_F(SmallListTest, InstancesWorkSideBySide) {
  auto cities = open("CITY");
  auto brands = open("BRAND");
  EXPECT_EQ(cities->windowTitle(), "City");
  EXPECT_EQ(brands->windowTitle(), "Brand");
  cities->toolbarButton("Modify");
  add(brands.get(), "Acme");
  EXPECT_EQ(cities->mode(), "M");
  EXPECT_EQ(brands->mode(), "A");
  EXPECT_EQ(Scalar("select brandid from brand where brandname = 'Acme'").toString(), "A0001");
}

}  // namespace

#include "masters/listscreens.h"
#include "ui/screenregistry.h"

namespace {

// The menus open these screens by form name only; a missing or misspelt name leaves the
// menu entry dead, and each list entry must get its own instance of the list screen.
TEST_F(SmallListTest, MenusOpenTheScreensByName) {
  Screens().reset();
  registerListScreens();
  for (const char* name : {"frmNewSeries", "frmSalesPerson", "frmBranch", "frmTrmsAndConds", "frmOther"}) {
    SCOPED_TRACE(name);
    QWidget* screen = Screens().show(name);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->objectName(), name);
  }
  auto* cities = qobject_cast<SmallListScreen*>(Screens().show("frmMisc", {{"FormType", "CITY"}}, true));
  auto* packs = qobject_cast<SmallListScreen*>(Screens().show("frmMisc", {{"FormType", "PACK"}}, true));
  ASSERT_TRUE(cities && packs);
  EXPECT_NE(cities, packs);
  EXPECT_EQ(packs->FormType(), "PACK");
  QWidget* letters = Screens().show("frmUDFText", {{"TypeOfText", "PREM"}});
  ASSERT_NE(letters, nullptr);
  EXPECT_EQ(letters->windowTitle(), "Payment Reminder Language");
  Screens().reset();
}

}  // namespace
