// The account master: creating, changing and deleting accounts, the in-use refusal, the
// tax-code and group lists, what a change keeps, a failed save, and the keyboard.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "accounttest.h"
#include "data/picklists.h"
#include "masters/frmaccounts.h"
#include "ui/datacombo.h"

namespace {

class AccountsTest : public AccountScreenTest {
 protected:
  std::unique_ptr<frmAccounts> screen = nullptr;
  void SetUp() override {
    AccountScreenTest::SetUp();
    screen = open<frmAccounts>();
  }
  void TearDown() override {
    messages().answer(MsgAnswer::Yes);  // leave without the exit question mattering
    screen.reset();
    AccountScreenTest::TearDown();
  }
  DataCombo* group() { return Ctl<DataCombo>(screen.get(), "dbcGroup"); }
  DataCombo* tax() { return Ctl<DataCombo>(screen.get(), "DataTax"); }
  void typeAccount(const QString& name, const QString& grpid) {
    Type(screen.get(), "txtacc(12)", name);
    group()->setBoundText(grpid);
  }
};

// A new account is stored as typed (an apostrophe included), under the next "#" key, not
// built-in, and the screen is empty again in new mode.
TEST_F(AccountsTest, NewAccountStoredAsTyped) {
  typeAccount("D'Souza & Sons Bank", "BA021");
  Type(screen.get(), "txtacc(13)", "12, M.G. Road");
  Type(screen.get(), "txtacc(0)", "Pune");
  Type(screen.get(), "txtacc(4)", "DSB");
  Ctl<QRadioButton>(screen.get(), "OptCat(1)")->setChecked(true);
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Data Saved Suceesfully");
  Recordset rs = gDb->openrset("select * from accmst where accid = '#00001'");
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.text("AcName"), "D'Souza & Sons Bank");
  EXPECT_EQ(rs.text("Adr1"), "12, M.G. Road");
  EXPECT_EQ(rs.text("Adr2"), "");
  EXPECT_EQ(rs.text("Adr3"), "Pune");
  EXPECT_EQ(rs.text("CAT"), "B");
  EXPECT_EQ(rs.text("grpid"), "BA021");
  EXPECT_EQ(rs.text("acode"), "DSB");
  EXPECT_EQ(rs.number("ro"), 0);
  EXPECT_EQ(text(screen.get(), "txtacc(12)"), "");
  EXPECT_TRUE(Ctl<QRadioButton>(screen.get(), "OptCat(0)")->isChecked());
  EXPECT_EQ(gMode, "I");
  // The new account is in the pick lists at once.
  EXPECT_TRUE(OtherAccountsList().find({{"accid", "#00001"}}));

  // Reopened, it shows what was typed.
  screen->toolbarButton("Modify");
  pick(*screen, "#00001");
  EXPECT_EQ(text(screen.get(), "txtacc(12)"), "D'Souza & Sons Bank");
  EXPECT_EQ(group()->BoundText(), "BA021");
  EXPECT_TRUE(Ctl<QRadioButton>(screen.get(), "OptCat(1)")->isChecked());
}

// A blank name is refused and the typed values stay.
TEST_F(AccountsTest, BlankNameRefused) {
  messages().expect(QStringLiteral("Please Enter Account Name"));
  typeAccount("   ", "PE01");
  Type(screen.get(), "txtacc(13)", "Station Road");
  screen->toolbarButton("Save");
  EXPECT_EQ(messages().last(), "Please Enter Account Name");
  EXPECT_EQ(text(screen.get(), "txtacc(13)"), "Station Road");
  EXPECT_EQ(Scalar("select count(*) from accmst where accid like '#%'").toInt(), 0);
}

// A change keeps the key, the built-in mark and the columns no master writes, and stores the
// party columns empty; the sales/purchase values are saved whatever the group.
TEST_F(AccountsTest, ModifyKeepsKeyAndUnshownColumns) {
  typeAccount("Freight Outward", "TI01");
  EXPECT_TRUE(Ctl<QGroupBox>(screen.get(), "Frame(2)")->isEnabled());
  tax()->setBoundText("VAT001");
  Type(screen.get(), "txtacc(2)", "C");
  Type(screen.get(), "txtacc(3)", "12.5");
  group()->setBoundText("PE01");
  EXPECT_FALSE(Ctl<QGroupBox>(screen.get(), "Frame(2)")->isEnabled());
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select stcd || '/' || frm || '/' || st from accmst where accid = '#00001'").toString(),
            "VAT001/C/12.5");
  gDb->exsql("update accmst set areaid = 'D01', StateId = 'MH', ro = -1, cdamt = 500, TLNo = '2345' "
             "where accid = '#00001'");

  screen->toolbarButton("Modify");
  pick(*screen, "#00001");
  EXPECT_EQ(text(screen.get(), "txtacc(3)"), "12.5");
  EXPECT_EQ(tax()->BoundText(), "VAT001");
  Type(screen.get(), "txtacc(12)", "Freight Outward A/c");
  screen->toolbarButton("Save");
  Recordset rs = gDb->openrset("select * from accmst where accid like '#%'");
  ASSERT_EQ(rs.recordCount(), 1);
  EXPECT_EQ(rs.text("accid"), "#00001");
  EXPECT_EQ(rs.text("AcName"), "Freight Outward A/c");
  EXPECT_EQ(rs.text("areaid"), "D01");
  EXPECT_EQ(rs.text("StateId"), "MH");
  EXPECT_EQ(rs.number("ro"), -1);
  EXPECT_EQ(rs.number("cdamt"), 0);
  EXPECT_TRUE(rs.value("TLNo").isNull());
}

// New accounts are never built-in, so one made in the tax group is not a tax code.
TEST_F(AccountsTest, OnlyBuiltInTaxAccountsAreTaxCodes) {
  typeAccount("Service Tax", "BL051");
  screen->toolbarButton("Save");
  QStringList codes;
  for (int row = 0; row < tax()->rowCount(); ++row) codes << tax()->rowValue(row, "accid").toString();
  EXPECT_EQ(codes, (QStringList{"CST001", "VAT001"}));
  QStringList groups;
  for (int row = 0; row < group()->rowCount(); ++row) groups << group()->rowValue(row, "grpid").toString();
  EXPECT_FALSE(groups.contains("BA025"));
  EXPECT_FALSE(groups.contains("BL023"));
  EXPECT_TRUE(groups.contains("TI01"));
}

// An account with ledger lines (its opening balance) is not deleted; once the opening
// balance is saved as 0 it is.
TEST_F(AccountsTest, DeleteRefusedWhileLedgerLinesExist) {
  messages().expect(QStringLiteral("Record Cannot be Deleted"));
  typeAccount("Bank of Baroda", "BA021");
  Type(screen.get(), "TxtOp", "1500");
  screen->toolbarButton("Save");
  ASSERT_EQ(Scalar("select count(*) from ldgr where accid = '#00001'").toInt(), 1);

  QTest::keyClick(Ctl(screen.get(), "txtacc(12)"), Qt::Key_F4);
  pick(*screen, "#00001");
  EXPECT_EQ(messages().texts().mid(messages().texts().size() - 2),
            (QStringList{"Are you Sure to Delete?", "Record Cannot be Deleted"}));
  EXPECT_EQ(Scalar("select count(*) from accmst where accid = '#00001'").toInt(), 1);
  EXPECT_EQ(gMode, "I");
  EXPECT_EQ(text(screen.get(), "txtacc(12)"), "");

  screen->toolbarButton("Modify");
  pick(*screen, "#00001");
  EXPECT_EQ(text(screen.get(), "TxtOp"), "1500.00");
  Type(screen.get(), "TxtOp", "0");
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vtype = 'OPENING'").toInt(), 0);

  // "No" keeps the account; "Yes" deletes it.
  screen->toolbarButton("Delete");
  messages().answer(MsgAnswer::No);
  pick(*screen, "#00001");
  EXPECT_EQ(Scalar("select count(*) from accmst where accid = '#00001'").toInt(), 1);
  screen->toolbarButton("Delete");
  pick(*screen, "#00001");
  EXPECT_EQ(messages().last(), "Record Deleted Succesfully");
  EXPECT_EQ(Scalar("select count(*) from accmst where accid = '#00001'").toInt(), 0);
  EXPECT_FALSE(OtherAccountsList().find({{"accid", "#00001"}}));
}

// A deletion that fails is rolled back and never reported as done.
TEST_F(AccountsTest, FailedDeletionIsNotReportedAsDone) {
  typeAccount("Canara Bank", "BA021");
  screen->toolbarButton("Save");
  BreakWrites("accmst", "delete");
  screen->toolbarButton("Delete");
  pick(*screen, "#00001");
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_FALSE(messages().saw("Record Deleted Succesfully"));
  EXPECT_EQ(Scalar("select count(*) from accmst where accid = '#00001'").toInt(), 1);
  EXPECT_EQ(gMode, "I");
}

// Save with nothing picked in modify or delete mode writes nothing; the exit question still
// comes after F3.
TEST_F(AccountsTest, SaveWithNothingPickedDoesNothing) {
  for (const char* mode : {"Modify", "Delete"}) {
    screen->toolbarButton(mode);
    Type(screen.get(), "txtacc(12)", "Stray");
    messages().clear();
    screen->toolbarButton("Save");
    EXPECT_TRUE(messages().texts().isEmpty()) << mode;
    EXPECT_EQ(Scalar("select count(*) from accmst where acname = 'Stray'").toInt(), 0) << mode;
    EXPECT_EQ(text(screen.get(), "txtacc(12)"), "Stray");
  }
  messages().answer(MsgAnswer::No);
  screen->toolbarButton("Exit");
  EXPECT_EQ(messages().last(), "Do You Want To Exit Without Delete ?");
  EXPECT_TRUE(screen->isVisible());
}

// Another screen setting gMode while an account is loaded for a change does not turn its
// save into a second account.
TEST_F(AccountsTest, ModeIsKeptAgainstOtherScreens) {
  typeAccount("Bank of India", "BA021");
  screen->toolbarButton("Save");
  screen->toolbarButton("Modify");
  pick(*screen, "#00001");
  gMode = "I";  // a voucher screen opened meanwhile
  Type(screen.get(), "txtacc(0)", "Fort, Mumbai");
  screen->toolbarButton("Save");
  EXPECT_EQ(Scalar("select count(*) from accmst where accid like '#%'").toInt(), 1);
  EXPECT_EQ(Scalar("select Adr3 from accmst where accid = '#00001'").toString(), "Fort, Mumbai");
}

// A save that rolls back (here the opening voucher cannot be written) keeps no account row,
// shows no success, and leaves every entry and the mode on the screen.
TEST_F(AccountsTest, FailedSaveKeepsTheScreen) {
  typeAccount("Axis Bank", "BA021");
  Type(screen.get(), "TxtOp", "250");
  Ctl<QComboBox>(screen.get(), "cbovou")->setCurrentIndex(1);
  BreakWrites("ldgr");
  screen->toolbarButton("Save");
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_FALSE(messages().saw("Data Saved Suceesfully"));
  EXPECT_EQ(Scalar("select count(*) from accmst where accid like '#%'").toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from masvoucher").toInt(), 0);
  EXPECT_EQ(text(screen.get(), "txtacc(12)"), "Axis Bank");
  EXPECT_EQ(text(screen.get(), "TxtOp"), "250");
  EXPECT_EQ(Ctl<QComboBox>(screen.get(), "cbovou")->currentText(), "Credit");
  EXPECT_EQ(group()->BoundText(), "BA021");
  EXPECT_EQ(gMode, "I");
  EXPECT_TRUE(screen->isDirty());
}

// Keyboard only: Enter walks the fields in order, leaving "Code :" asks to save and Yes
// saves; F3 reaches the picker, Enter opens the lookup and its choice loads the account.
TEST_F(AccountsTest, KeyboardOnly) {
  activate(screen.get());
  Ctl(screen.get(), "txtacc(12)")->setFocus();
  QTest::keyClicks(QApplication::focusWidget(), "Petty Cash");
  QStringList visited;
  for (int i = 0; i < 14 && focusName() != "txtacc(4)"; ++i) {
    key(Qt::Key_Return);
    visited << focusName();
    // Typing into the group list picks the group; a sales group opens the tax frame.
    if (focusName() == "dbcGroup") QTest::keyClicks(QApplication::focusWidget(), "sales acc");
  }
  EXPECT_EQ(visited, (QStringList{"txtacc(13)", "txtacc(6)", "txtacc(0)", "dbcGroup", "OptCat(0)", "DataTax",
                                  "txtacc(2)", "txtacc(3)", "TxtOp", "cbovou", "txtacc(4)"}));
  EXPECT_EQ(group()->BoundText(), "TI01");
  QTest::keyClicks(QApplication::focusWidget(), "PC");
  key(Qt::Key_Return);
  EXPECT_TRUE(messages().saw("Do You Want To Save ?"));
  EXPECT_EQ(messages().last(), "Data Saved Suceesfully");
  EXPECT_EQ(Scalar("select acode || '/' || grpid from accmst where acname = 'Petty Cash'").toString(), "PC/TI01");
  EXPECT_EQ(focusName(), "txtacc(12)");

  key(Qt::Key_F3);
  EXPECT_EQ(focusName(), "CmdCust");
  key(Qt::Key_Return);
  ASSERT_TRUE(CustHelp().isVisible());
  QTest::keyClicks(CustHelp().list()->edit(), "Petty");
  QTest::keyClick(CustHelp().list()->edit(), Qt::Key_Return);
  EXPECT_EQ(text(screen.get(), "txtacc(12)"), "Petty Cash");
  EXPECT_EQ(text(screen.get(), "txtacc(1)"), "#00001");
  EXPECT_EQ(gMode, "M");

  messages().answer(MsgAnswer::No);
  key(Qt::Key_Escape);
  EXPECT_EQ(messages().last(), "Do You Want To Exit Without Save ?");
  EXPECT_TRUE(screen->isVisible());
}

}  // namespace
