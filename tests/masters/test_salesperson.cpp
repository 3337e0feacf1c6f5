// Sales persons and branches: keys, in-use refusals, deletion, and what the screens keep.
#include <QDateEdit>
#include <QTest>
#include <memory>

#include "masters/frmsalesperson.h"
#include "screentest.h"
#include "testenv.h"

namespace {

class PersonTest : public CompanyTest {
 protected:
  std::unique_ptr<PersonMasterScreen> open(const PersonMaster& master) {
    auto screen = std::make_unique<PersonMasterScreen>(master);
    screen->show();
    return screen;
  }
};

// New keys come from the first non-blank letter; equal names get keys of their own.
TEST_F(PersonTest, SalesPersonKeysAndFields) {
  auto screen = open(SalesPersonMaster());
  Type(screen.get(), "txtper(0)", " ravi");
  Type(screen.get(), "txtper(1)", "98200 11111");
  Type(screen.get(), "txtper(3)", "ravi@example.com");
  Type(screen.get(), "txtper(4)", "12 M.G. Road, D'Souza Colony");
  Ctl<QDateEdit>(screen.get(), "DTPicker")->setDate(QDate(1980, 5, 17));
  QTest::keyClick(Ctl(screen.get(), "txtper(4)"), Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Data Saved Successfully");
  Recordset rs = gDb->openrset("select * from SalesMan where empid = 'R00001'");
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.text("Mobile"), "98200 11111");
  EXPECT_EQ(rs.text("address"), "12 M.G. Road, D'Souza Colony");
  EXPECT_EQ(rs.text("Dateofbirth"), "1980-05-17");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(0)")->text(), "");

  Type(screen.get(), "txtper(0)", "Ravi");
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select count(*) from SalesMan where empid = 'R00002'").toInt(), 1);

  // Modify shows the stored record and updates it under its key.
  screen->toolbarButton("Modify");
  Choose(Ctl<QComboBox>(screen.get(), "DBCombo(0)"), " ravi");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(3)")->text(), "ravi@example.com");
  EXPECT_EQ(Ctl<QDateEdit>(screen.get(), "DTPicker")->date(), QDate(1980, 5, 17));
  Type(screen.get(), "txtper(2)", "P-42");
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select Pager from SalesMan where empid = 'R00001'").toString(), "P-42");
  EXPECT_EQ(Scalar("select count(*) from SalesMan").toInt(), 2);
}

// A name of blanks is refused and nothing typed is lost; a modify with nothing chosen is
// not reported as saved.
TEST_F(PersonTest, EmptyNameAndUnchosenModify) {
  messages().expect(QStringLiteral("Please Enter Branch Name"));
  messages().expect(QStringLiteral("Select the record to modify first."));
  auto screen = open(BranchMaster());
  Type(screen.get(), "txtper(0)", "   ");
  Type(screen.get(), "txtper(4)", "Station Road");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Please Enter Branch Name");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(4)")->text(), "Station Road");
  screen->toolbarButton("Modify");
  Type(screen.get(), "txtper(0)", "Nagpur");
  screen->toolbarButton("Save");
  EXPECT_FALSE(messages().saw("Data Saved Successfully "));
  EXPECT_EQ(Scalar("select count(*) from Branch").toInt(), 0);
}

// A branch on any voucher cannot be deleted; a free one goes after OK, Cancel keeps it.
TEST_F(PersonTest, BranchDeletion) {
  messages().expect(QStringLiteral("Record is Deleted"));
  gDb->exsql("insert into Branch (Brid, BrName, bradd1) values ('N00001', 'Nagpur', 'Station Road'), "
             "('P00001', 'Pune', 'FC Road')");
  gDb->exsql("insert into masvoucher (Vtype, BillNo, Brid) values ('SALE', 'INV1', 'N00001')");
  auto screen = open(BranchMaster());
  QTest::keyClick(Ctl(screen.get(), "txtper(0)"), Qt::Key_F4);
  Choose(Ctl<QComboBox>(screen.get(), "DBCombo(0)"), "Nagpur");
  EXPECT_EQ(messages().last(), "Cannot delete because Transactions Exist");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(4)")->text(), "Station Road");

  screen->toolbarButton("Delete");
  messages().answer(MsgAnswer::Cancel);
  Choose(Ctl<QComboBox>(screen.get(), "DBCombo(0)"), "Pune");
  EXPECT_EQ(messages().last(), "Are You Sure To Delete Record ?");
  EXPECT_EQ(screen->mode(), "I");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(0)")->text(), "");
  EXPECT_EQ(Scalar("select count(*) from Branch").toInt(), 2);

  screen->toolbarButton("Delete");
  Choose(Ctl<QComboBox>(screen.get(), "DBCombo(0)"), "Pune");
  EXPECT_EQ(messages().last(), "Record is Deleted");
  EXPECT_EQ(Scalar("select count(*) from Branch").toInt(), 1);
}

// A sales person on an invoice stays; one free of invoices can be deleted.
TEST_F(PersonTest, SalesPersonInUse) {
  gDb->exsql("insert into SalesMan (empid, Name) values ('A00001', 'Anil'), ('B00001', 'Bela')");
  gDb->exsql("insert into salepur (vno, empid) values (1, 'A00001')");
  EXPECT_FALSE(CanWeDelete("salepur", "empid", "A00001"));
  EXPECT_TRUE(CanWeDelete("salepur", "empid", "B00001"));
}

// Esc with unsaved typing asks on the sales-person screen; the branch screen just closes.
TEST_F(PersonTest, ExitQuestionOnlyOnSalesPersons) {
  auto people = open(SalesPersonMaster());
  QTest::keyClick(Ctl(people.get(), "txtper(0)"), Qt::Key_A);
  messages().answer(MsgAnswer::No);
  QTest::keyClick(Ctl(people.get(), "txtper(0)"), Qt::Key_Escape);
  EXPECT_EQ(messages().last(), "Do You Want To Exit Without Save ?");
  EXPECT_TRUE(people->isVisible());
  QTest::keyClick(Ctl(people.get(), "txtper(0)"), Qt::Key_Escape);
  EXPECT_FALSE(people->isVisible());

  auto branches = open(BranchMaster());
  QTest::keyClick(Ctl(branches.get(), "txtper(0)"), Qt::Key_A);
  const auto shown = messages().shown().size();
  QTest::keyClick(Ctl(branches.get(), "txtper(0)"), Qt::Key_Escape);
  EXPECT_EQ(messages().shown().size(), shown);
  EXPECT_FALSE(branches->isVisible());
}

// A save that rolls back keeps the entries and says nothing of success.
TEST_F(PersonTest, FailedSaveKeepsEntries) {
  BreakWrites("SalesMan");
  auto screen = open(SalesPersonMaster());
  Type(screen.get(), "txtper(0)", "Meera");
  Type(screen.get(), "txtper(1)", "99999");
  screen->toolbarButton("Save");
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_FALSE(messages().saw("Data Saved Successfully"));
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(0)")->text(), "Meera");
  EXPECT_EQ(Ctl<QLineEdit>(screen.get(), "txtper(1)")->text(), "99999");
}

// Coming back from another screen of the main window empties the screen into new mode.
TEST_F(PersonTest, ReturningFromAnotherScreenEmptiesIt) {
  QWidget mainWindow;
  auto* other = new QLineEdit(&mainWindow);
  auto* screen = new PersonMasterScreen(BranchMaster(), &mainWindow);
  mainWindow.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
  screen->toolbarButton("Modify");
  Type(screen, "txtper(0)", "Typed");
  Ctl(screen, "txtper(0)")->setFocus();
  other->setFocus();
  Ctl(screen, "txtper(0)")->setFocus();
  EXPECT_EQ(screen->mode(), "I");
  EXPECT_EQ(Ctl<QLineEdit>(screen, "txtper(0)")->text(), "");
}

}  // namespace
