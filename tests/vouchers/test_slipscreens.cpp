// The two slip screens driven as a user drives them, offscreen, on a real company file: a
// material slip keyed, edited, saved with F5 and printed with F6; a slip reopened for change
// and for deletion; the optical details of a line; a job slip answering its party's slip; the
// screen opened again on another kind.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "masters/frmproductprofile.h"
#include "masters/productscreens.h"
#include "reporttest.h"
#include "slipfixture.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screenregistry.h"
#include "voucherkit/frmoptical.h"
#include "vouchers/frmisrec.h"
#include "vouchers/frmjob.h"
#include "vouchers/slipscreens.h"

using namespace slipfixture;

namespace {

class SlipScreens : public ReportTest, public ScreenDriver<SlipScreen> {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gMode = "I";
    gSelVno = 0;
    Screens().reset();
    registerSlipScreens();
    registerOpticalScreens();
    Product("P001", "Steel Rod", 120, 100);
    Product("P002", "Copper Wire", 80, 60);
    Party("CUST01", "Ravi Traders");
    Party("SUPP01", "Mehta Works", "BL023");
    Series("FI1", "IS/0099", "FI");
    Series("FR1", "RC/0001", "FR");
  }
  void TearDown() override {
    closeScreen();
    Screens().reset();
    gOptical = false;
    ReportTest::TearDown();
  }

  SlipScreen* open(const QString& form, const QString& vtype) {
    if (screen) {
      screen->Dirty = false;
      delete screen.data();
    }
    screen = qobject_cast<SlipScreen*>(Screens().show(form, {{"GblVType", vtype}}));
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    return screen;
  }
  QString text(const QString& box) { return ctl<QLineEdit>(box)->text(); }
  // A key pressed in a field of the screen.
  void press(const QString& field, Qt::Key key) { KeyOn(screen, field, key); }
  // What the account and product lookups write before they call the screen back.
  void pickParty(const QString& id, const QString& name, const QString& address) {
    screen->setLookupLabel("lblAcc", id, name);
    ctl<QLabel>("lblAddr")->setText(address);
    screen->HLP();
  }
  void pickProduct(const QString& id, const QString& name) {
    screen->setLookupLabel("lblProd", id, name);
    screen->PRDHLP();
  }
  void typeLine(const QString& qty, const QString& desc = {}) {
    Type(screen, "txtrect(0)", qty);
    if (!desc.isEmpty()) Type(screen, "txtprd(4)", desc);
    press("cmdiss(0)", Qt::Key_Return);
  }
  QAction* button(const QString& key) {
    auto* toolbar = ctl<QToolBar>("toolbar");
    for (QAction* a : toolbar->actions())
      if (a->property("Key").toString() == key || a->objectName() == key) return a;
    return nullptr;
  }
  long long lastVno() { return Count("select ifnull(max(vno), 0) from masvoucher"); }
};

// A material issue keyed with the keyboard: the series proposes its number, the product its
// sale price, a picked line is edited in place, F5 stores the slip and the screen starts the
// next one with the next number and no party.
TEST_F(SlipScreens, IssueKeyedEditedAndSavedWithF5) {
  ASSERT_TRUE(open("frmisrec", "ISSUE"));
  EXPECT_EQ(screen->windowTitle(), "Issue Entry Screen");
  EXPECT_EQ(text("txtrect(3)"), "IS/0099");
  pickParty("CUST01", "Ravi Traders", "Plot 4 MIDC Pune");
  pickProduct("P001", "Steel Rod");
  EXPECT_EQ(text("txtrect(1)"), "120.00");
  typeLine("5", "D'Souza's cut");
  pickProduct("P002", "Copper Wire");
  typeLine("2");
  auto* grid = ctl<QTableWidget>("DBGridIss");
  EXPECT_EQ(GridColumn(grid, 0), QStringList({"Steel Rod", "Copper Wire"}));

  PickRow(grid, 0);
  EXPECT_EQ(screen->lookupTag("lblProd"), "P001");
  EXPECT_EQ(text("txtrect(0)"), "5");
  Type(screen, "txtrect(0)", "7");
  press("cmdiss(0)", Qt::Key_Return);
  EXPECT_EQ(GridColumn(grid, 2), QStringList({"7", "2"}));

  press("txtrect(0)", Qt::Key_F5);
  const long long vno = lastVno();
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ? and Vtype = 'ISSUE' and BillNo = 'IS/0099' "
                  "and Accid = 'CUST01'", {vno}), 1);
  EXPECT_EQ(gDb->scalar("select group_concat(srno || ':' || prodid || ':' || qty || ':' || IssRec || ':' || "
                        "ifnull(ProdDesc, ''), ',') from invstk where vno = ?", {vno}).toString(),
            "1:P001:7.0:I:D'Souza's cut,2:P002:2.0:I:");
  EXPECT_EQ(text("txtrect(3)"), "IS/0100");
  EXPECT_TRUE(screen->lookupTag("lblAcc").isEmpty()) << "the next slip starts without the party";
  EXPECT_TRUE(ctl<QLabel>("lblAddr")->text().isEmpty());
  EXPECT_EQ(grid->rowCount(), 0);
  EXPECT_FALSE(screen->Dirty);
}

// The line and slip checks stop at the field to mend.
TEST_F(SlipScreens, RefusalsPutTheFocusOnTheFieldToMend) {
  ASSERT_TRUE(open("frmisrec", "RECEIVE"));
  EXPECT_EQ(text("txtrect(3)"), "RC/0001");
  press("cmdiss(0)", Qt::Key_Return);
  EXPECT_EQ(messages().last(), "Enter Product ");
  pickProduct("P002", "Copper Wire");
  EXPECT_EQ(text("txtrect(1)"), "60.00") << "a receipt proposes the cost price";
  press("cmdiss(0)", Qt::Key_Return);
  EXPECT_EQ(messages().last(), "Enter Qty/Rate !");
  EXPECT_TRUE(ctl("txtrect(1)")->hasFocus());
  press("txtrect(0)", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Enter Product Detail ");
  EXPECT_TRUE(ctl("CmdProd")->hasFocus());
}

// With several series of its type the slip waits for a choice: the chosen series gives the
// number and moves on at the save, and the next slip starts with no series chosen, so a
// number typed by hand moves no series (not even the one the slip before used).
TEST_F(SlipScreens, SeveralSeriesWaitForAChoice) {
  gDb->exsql("insert into series (sername, vchrno, ser_id, sertype) values ('Works', 'WK/0007', 'FI2', 'FI')");
  ASSERT_TRUE(open("frmisrec", "ISSUE"));
  auto* series = ctl<DataCombo>("dbcoSale");
  EXPECT_TRUE(text("txtrect(3)").isEmpty());
  ASSERT_TRUE(series->isVisibleTo(screen));
  Choose(series, "WK/0007");
  EXPECT_EQ(text("txtrect(3)"), "WK/0007");
  EXPECT_FALSE(series->isVisibleTo(screen));
  pickProduct("P001", "Steel Rod");
  typeLine("2");
  press("txtrect(0)", Qt::Key_F5);
  EXPECT_EQ(SeriesNext("FI2"), "WK/0008");
  EXPECT_EQ(SeriesNext("FI1"), "IS/0099");

  EXPECT_TRUE(text("txtrect(3)").isEmpty());
  EXPECT_TRUE(series->isVisibleTo(screen));
  Type(screen, "txtrect(3)", "HAND-1");
  pickProduct("P001", "Steel Rod");
  typeLine("1");
  press("txtrect(0)", Qt::Key_F5);
  EXPECT_EQ(Count("select count(*) from masvoucher where BillNo = 'HAND-1' and Vtype = 'ISSUE'"), 1);
  EXPECT_EQ(SeriesNext("FI2"), "WK/0008");
  EXPECT_EQ(SeriesNext("FI1"), "IS/0099");
}

// The profile button shows the line's product as the slip's party buys it; without a product
// it says so instead of opening an empty profile.
TEST_F(SlipScreens, ProductProfileOfTheLinesProductForTheParty) {
  registerProductScreens();
  ASSERT_TRUE(open("frmisrec", "ISSUE"));
  ctl<QPushButton>("Command2")->click();
  EXPECT_EQ(messages().last(), "Please select Product...");
  EXPECT_FALSE(Screens().instance("frmProductprofile"));
  pickParty("CUST01", "Ravi Traders", "Plot 4");
  pickProduct("P002", "Copper Wire");
  ctl<QPushButton>("Command2")->click();
  auto* profile = qobject_cast<ProductProfileScreen*>(Screens().instance("frmProductprofile"));
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->ProductCode, "P002");
  EXPECT_EQ(profile->PartyCode, "CUST01");
  delete profile;
}

// F6 saves, then prints the slip and, in the optical trade with "Print Packing Detail"
// ticked, the packing details; the lens pairs typed in the details dialog become the line's
// quantity and are stored with the slip.
TEST_F(SlipScreens, OpticalLineSavedAndPrintedWithItsPacking) {
  gOptical = true;
  gDb->exsql("insert into ProductGroup (GroupId, GroupName) values ('S1', '-1.00'), ('S2', '-2.00')");
  gDb->exsql("insert into ProductCategory (CatId, CategoryName) values ('C1', '-0.50')");
  gDb->exsql("insert into proddets (prodid, prodidS, prodidC) values ('P001', 'S1', 'C1'), ('P001', 'S2', 'C1')");
  ASSERT_TRUE(open("frmisrec", "ISSUE"));
  EXPECT_TRUE(ctl("txtrect(4)")->isVisibleTo(screen));
  pickParty("CUST01", "Ravi Traders", "Plot 4");
  press("cmdetail", Qt::Key_Return);
  EXPECT_EQ(messages().last(), "Select Product");
  pickProduct("P001", "Steel Rod");
  ctl<QPushButton>("cmdetail")->click();
  auto* dialog = qobject_cast<frmoptical*>(Screens().instance("frmoptical"));
  ASSERT_TRUE(dialog);
  gDb->exsql("update tempoptical set qty = 3 where sprid = 'S1'");
  gDb->exsql("update tempoptical set qty = 4 where sprid = 'S2'");
  dialog->back();
  EXPECT_EQ(text("txtrect(0)"), "7");
  Type(screen, "txtrect(4)", "BX-1");
  press("cmdiss(0)", Qt::Key_Return);
  EXPECT_EQ(GridColumn(ctl<QTableWidget>("DBGridIss"), 5), QStringList({"BX-1"}));
  ctl<QCheckBox>("PrnPacking")->setChecked(true);
  press("txtrect(0)", Qt::Key_F6);
  const long long vno = lastVno();
  EXPECT_EQ(Count("select count(*) from ProdOptical where Vno = ?", {vno}), 2);
  EXPECT_TRUE(Printed("Issue_Rep").contains("MATERIAL ISSUE"));
  EXPECT_TRUE(Printed("Issue_Rep").contains("Steel Rod"));
  EXPECT_TRUE(Printed("Optical_Rep").contains("PACKING DETAILS"));
  EXPECT_TRUE(Printed("Optical_Rep").contains("BX-1"));
}

// A slip opened from the voucher list for change shows its number, party and lines; saved
// again it keeps its number under a new voucher, and the screen goes back to new slips.
TEST_F(SlipScreens, SlipReopenedForChangeKeepsItsNumber) {
  SlipEntry e = Entry("ISSUE");
  e.seriesId = "FI1";
  const long long vno = Save(e, Header("IS/0099", "CUST01"), {Item("P001", 5, 120), Item("P002", 1, 80)});
  ASSERT_NE(vno, 0);
  ASSERT_EQ(SeriesNext("FI1"), "IS/0100");
  gMode = "M";
  gSelVno = vno;
  ASSERT_TRUE(open("frmisrec", "ISSUE"));
  EXPECT_EQ(text("txtrect(3)"), "IS/0099");
  EXPECT_EQ(ctl<QLabel>("lblAcc")->text(), "Ravi Traders");
  EXPECT_EQ(ctl<QLabel>("lblAddr")->text(), "Plot 4 MIDC Pune");
  auto* grid = ctl<QTableWidget>("DBGridIss");
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_TRUE(button("Save")->isEnabled());
  PickRow(grid, 1);
  press("cmdiss(1)", Qt::Key_Return);
  EXPECT_EQ(grid->rowCount(), 1);
  press("txtrect(0)", Qt::Key_F5);
  const long long saved = lastVno();
  EXPECT_NE(saved, vno);
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {vno}), 0);
  EXPECT_EQ(gDb->scalar("select BillNo from masvoucher where vno = ?", {saved}).toString(), "IS/0099");
  EXPECT_EQ(Count("select count(*) from invstk where vno = ?", {saved}), 1);
  EXPECT_EQ(SeriesNext("FI1"), "IS/0100") << "a modified slip leaves its series";
  EXPECT_EQ(gMode, "I");
  EXPECT_EQ(text("txtrect(3)"), "IS/0100") << "the new slip is proposed the series' number";
}

// A slip shown for deletion asks at once; declined, it stays shown but can be neither saved
// nor printed again (that would store it a second time); accepted, it goes and the screen
// starts a new slip.
TEST_F(SlipScreens, DeletionDeclinedCannotStoreTheSlipAgain) {
  SlipEntry e = Entry("RECEIVE");
  const long long vno = Save(e, Header("RC/0500", "SUPP01"), {Item("P001", 5, 100)});
  ASSERT_NE(vno, 0);
  const long long vouchers = Count("select count(*) from masvoucher");
  gMode = "D";
  gSelVno = vno;
  messages().answer(MsgAnswer::No);
  ASSERT_TRUE(open("frmisrec", "RECEIVE"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages().saw("Are You Sure To Delete  ? "); }));
  EXPECT_FALSE(button("Save")->isEnabled());
  EXPECT_FALSE(button("Print")->isEnabled());
  EXPECT_TRUE(button("Delete")->isEnabled());
  press("txtrect(3)", Qt::Key_F5);
  press("txtrect(3)", Qt::Key_F6);
  screen->onToolbar("Save");
  EXPECT_EQ(Count("select count(*) from masvoucher"), vouchers);
  EXPECT_TRUE(Printed("Issue_Rep").isEmpty());

  messages().clear();
  messages().answer(MsgAnswer::Yes);
  ASSERT_TRUE(open("frmisrec", "RECEIVE"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages().saw("Deleted."); }));
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {vno}), 0);
  EXPECT_EQ(Count("select count(*) from invstk where vno = ?", {vno}), 0);
  EXPECT_TRUE(button("Save")->isEnabled());
  EXPECT_EQ(ctl<QTableWidget>("DBGridIss")->rowCount(), 0);
  EXPECT_EQ(gMode, "I");
}

// A job slip returning goods names, on each line, the party's slip it answers; without a party
// it cannot be saved, and a kind that answers nothing shows no such list.
TEST_F(SlipScreens, JobSlipAnswersItsPartysSlip) {
  SlipEntry received = Entry("RRECEIVE");
  ASSERT_NE(Save(received, Header("JR-1", "CUST01"), {Item("P001", 10, 100)}), 0);
  ASSERT_TRUE(open("frmJOB", "RRECEIVE"));
  EXPECT_FALSE(ctl("DbcJobWork")->isVisibleTo(screen));
  EXPECT_EQ(static_cast<frmJOB*>(screen.data())->Jtype(), "R");

  ASSERT_TRUE(open("frmJOB", "RISSUE"));
  EXPECT_EQ(screen->windowTitle(), "Job Work - Issue Entry Screen");
  EXPECT_TRUE(ctl("DbcJobWork")->isVisibleTo(screen));
  EXPECT_EQ(text("txtrect(3)"), "IS/0099");
  Choose(ctl<DataCombo>("DBCboIss(0)"), "Steel Rod");
  EXPECT_EQ(text("txtrect(1)"), "120.00");
  typeLine("4");
  EXPECT_EQ(messages().last(), "Please specify Job#");
  press("txtrect(0)", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Select Party First ");
  EXPECT_TRUE(ctl("dbcsales")->hasFocus());

  Choose(ctl<DataCombo>("dbcsales"), "Ravi Traders");
  EXPECT_EQ(text("txtSale(16)"), "Plot 4 MIDC Pune");
  auto* jobs = ctl<DataCombo>("DbcJobWork");
  ASSERT_EQ(jobs->count(), 1);
  Choose(jobs, "JR-1");
  press("cmdiss(0)", Qt::Key_Return);
  EXPECT_EQ(GridColumn(ctl<QTableWidget>("DBGridIss"), 4), QStringList({"JR-1"}));
  press("txtrect(0)", Qt::Key_F5);
  const long long vno = lastVno();
  EXPECT_EQ(gDb->scalar("select m.Vtype || '|' || m.Accid || '|' || i.IssRec || '|' || i.JobNO from masvoucher m "
                        "join invstk i on i.vno = m.vno where m.vno = ?", {vno}).toString(),
            "RISSUE|CUST01|I|JR-1");
  EXPECT_EQ(SeriesNext("FI1"), "IS/0100");
  EXPECT_TRUE(ctl("dbcsales")->hasFocus());
}

// The company's switches shape the line: reels ("Nugs" in the grocery trade) make the
// quantity from the product's weight and are stored beside it; with packings a line needs one
// and the packing's price replaces the rate, zero included; with branches the slip's branch
// is stored. The next slip keeps the date and branch of the one before.
TEST_F(SlipScreens, CompanySwitchesShapeTheLine) {
  gMultiUnit = true;
  gKirana = true;
  gPackOn = true;
  gBranchOn = true;
  gBrid = "B1";
  gDb->exsql("update Products set Weight = 2.5 where prodid = 'P001'");
  gDb->exsql("insert into packing (packid, packname) values ('PK1', 'Bundle'), ('PK2', 'Loose')");
  gDb->exsql("insert into ProdPack (prodid, packid, salepr, costpr) values ('P001', 'PK1', 1400, 1150), "
             "('P001', 'PK2', 0, 0)");
  gDb->exsql("insert into Branch (Brid, BrName) values ('B1', 'Main'), ('B2', 'Nashik')");
  ASSERT_TRUE(open("frmisrec", "ISSUE"));
  EXPECT_EQ(ctl<QLabel>("lblReel")->text(), "Nugs");
  auto* branch = ctl<DataCombo>("DbBranch");
  EXPECT_TRUE(branch->isVisibleTo(screen));
  EXPECT_EQ(branch->BoundText(), "B1");
  Choose(branch, "Nashik");
  ctl<DateEdit>("Dtpiss")->setDate(QDate(2024, 3, 10));

  pickProduct("P001", "Steel Rod");
  Type(screen, "txtrect(1)", "99");
  Type(screen, "txtReel", "4");
  EXPECT_EQ(text("txtrect(0)"), "10") << "4 reels of 2.5";
  press("cmdiss(0)", Qt::Key_Return);
  EXPECT_EQ(messages().last(), "Select Packing ");
  auto* packing = ctl<DataCombo>("DbcPack");
  // The packing combo took the focus: entering it drops its list down.
  EXPECT_TRUE(packing->hasFocus() || packing->view()->isVisible())
      << QApplication::focusWidget()->objectName().toStdString();
  packing->hidePopup();
  Choose(packing, "Bundle");
  EXPECT_EQ(text("txtrect(1)"), "1400.00");
  Choose(packing, "Loose");
  EXPECT_EQ(text("txtrect(1)"), "0.00") << "the packing's price replaces the rate even when it is zero";
  press("cmdiss(0)", Qt::Key_Return);
  EXPECT_EQ(messages().last(), "Enter Qty/Rate !");
  Type(screen, "txtrect(1)", "5");
  press("cmdiss(0)", Qt::Key_Return);
  EXPECT_EQ(GridColumn(ctl<QTableWidget>("DBGridIss"), 1), QStringList({"Loose"}));
  press("txtrect(0)", Qt::Key_F5);
  const long long vno = lastVno();
  EXPECT_EQ(gDb->scalar("select m.Brid || '|' || m.TrnDate || '|' || i.qty || '|' || i.qty_2 || '|' || i.packid || "
                        "'|' || i.rate from masvoucher m join invstk i on i.vno = m.vno where m.vno = ?", {vno})
                .toString(),
            "B2|2024-03-10|10.0|4.0|PK2|5.0");
  EXPECT_EQ(ctl<DateEdit>("Dtpiss")->date(), QDate(2024, 3, 10));
  EXPECT_EQ(branch->BoundText(), "B2");

  // A job slip's reels are always "Reel".
  ASSERT_TRUE(open("frmJOB", "IISSUE"));
  EXPECT_EQ(ctl<QLabel>("lblReel")->text(), "Reel");
}

// Edition HOLBRIN's "Other Info" panel opens over the line, its text goes with the line into
// the grid and the stored slip, and BACK (or Esc) closes it without leaving the screen; a job
// slip has no such panel.
TEST_F(SlipScreens, HolbrinOtherInfoPanel) {
  gEdition = "HOLBRIN";
  ASSERT_TRUE(open("frmisrec", "RECEIVE"));
  auto* other = ctl<QPushButton>("cmdOther");
  ASSERT_TRUE(other->isVisibleTo(screen));
  EXPECT_FALSE(ctl("Frame3")->isVisibleTo(screen));
  pickParty("SUPP01", "Mehta Works", "Plot 4");
  pickProduct("P002", "Copper Wire");
  Type(screen, "txtrect(0)", "3");
  other->click();
  EXPECT_TRUE(ctl("Frame3")->isVisibleTo(screen));
  EXPECT_FALSE(other->isVisibleTo(screen));
  EXPECT_TRUE(ctl("txtSale(9)")->hasFocus());
  Type(screen, "txtSale(9)", "Gate 2, before noon");
  press("txtSale(9)", Qt::Key_Escape);
  ASSERT_TRUE(screen && screen->isVisible()) << "Esc closes the panel, not the screen";
  EXPECT_FALSE(ctl("Frame3")->isVisibleTo(screen));
  other->click();
  ctl<QPushButton>("cmdback")->click();
  EXPECT_FALSE(ctl("Frame3")->isVisibleTo(screen));
  EXPECT_TRUE(other->isVisibleTo(screen));
  press("cmdiss(0)", Qt::Key_Return);
  EXPECT_EQ(GridColumn(ctl<QTableWidget>("DBGridIss"), 6), QStringList({"Gate 2, before noon"}));
  press("txtrect(0)", Qt::Key_F5);
  EXPECT_EQ(gDb->scalar("select OtherInfo from invstk where vno = ?", {lastVno()}).toString(), "Gate 2, before noon");

  ASSERT_TRUE(open("frmJOB", "RRECEIVE"));
  EXPECT_FALSE(ctl("cmdOther")->isVisibleTo(screen));
}

// Opened again on another kind while open, the screen turns to that kind; a changed slip is
// not dropped without the user's word.
TEST_F(SlipScreens, OpenedAgainOnAnotherKind) {
  ASSERT_TRUE(open("frmisrec", "ISSUE"));
  pickProduct("P001", "Steel Rod");
  typeLine("3");
  messages().answer(MsgAnswer::No);
  EXPECT_EQ(Screens().show("frmisrec", {{"GblVType", "RECEIVE"}}), screen.data());
  EXPECT_EQ(screen->windowTitle(), "Issue Entry Screen");
  EXPECT_EQ(messages().last(), "Do You Want To Exit Without Save ?");
  messages().answer(MsgAnswer::Yes);
  Screens().show("frmisrec", {{"GblVType", "RECEIVE"}});
  EXPECT_EQ(screen->windowTitle(), "Receive Entry Screen");
  EXPECT_EQ(screen->GblVType, "RECEIVE");
  EXPECT_EQ(text("txtrect(3)"), "RC/0001");
  EXPECT_EQ(ctl<QTableWidget>("DBGridIss")->rowCount(), 0);
  EXPECT_EQ(Count("select count(*) from tempprod where partname = 'TESTPC'"), 0) << "the left slip's lines go";

  // The job screen follows its menu entries from kind to kind, its Jtype and its list of
  // answered slips with it.
  ASSERT_TRUE(open("frmJOB", "RRECEIVE"));
  auto* job = static_cast<frmJOB*>(screen.data());
  Screens().show("frmJOB", {{"Jtype", "I"}, {"GblVType", "IRECEIVE"}});
  EXPECT_EQ(job->Jtype(), "I");
  EXPECT_EQ(job->windowTitle(), "Job Work - Receive Entry Screen");
  EXPECT_TRUE(ctl("DbcJobWork")->isVisibleTo(screen));
  Screens().show("frmJOB", {{"Jtype", "I"}, {"GblVType", "IISSUE"}});
  EXPECT_EQ(job->GblVType, "IISSUE");
  EXPECT_FALSE(ctl("DbcJobWork")->isVisibleTo(screen));
}

}  // namespace
