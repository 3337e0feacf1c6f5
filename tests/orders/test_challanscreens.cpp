// The delivery note screen and the pending challan book driven as a user drives them,
// offscreen, on a real company file: a note keyed and saved with F5, a taken-over note refused
// for deletion from the voucher list, and the book's three views and its print.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "challanfixture.h"
#include "orders/frmchallanentry.h"
#include "orders/frmpendingchbook.h"
#include "orders/ordersscreens.h"
#include "reporttest.h"
#include "ui/datacombo.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"

using namespace challanfixture;

namespace {

class ChallanScreens : public ReportTest, public ScreenDriver<frmChallanEntry> {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gMode = "I";
    gSelVno = 0;
    Screens().reset();
    registerOrdersScreens();
    Product("P001", "Steel Rod", 120, 100);
    Product("P002", "Copper Wire", 80, 60);
    Party("CUST01", "Ravi Traders");
    Party("SUPP01", "Mehta Works", "BL023");
    Series("DO1", "DO0099", "DO");
  }
  void TearDown() override {
    closeScreen();
    delete book.data();
    Screens().reset();
    ReportTest::TearDown();
  }

  frmChallanEntry* open(const QString& vtype) {
    screen = qobject_cast<frmChallanEntry*>(Screens().show("frmChallanEntry", {{"GblVType", vtype}}));
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    return screen;
  }
  QString text(const QString& box) { return ctl<QLineEdit>(box)->text(); }
  void press(const QString& field, Qt::Key key) { KeyOn(screen, field, key); }
  void pickProduct(const QString& id, const QString& name) {
    screen->setLookupLabel("lblProd", id, name);
    screen->PRDHLP();
  }
  void typeLine(const QString& qty) {
    Type(screen, "txtrect(0)", qty);
    press("cmdiss(0)", Qt::Key_Return);
  }
  long long lastVno() { return Count("select ifnull(max(vno), 0) from masvoucher"); }

  QPointer<frmPendingChBook> book;
};

// A delivery note keyed with the keyboard: the "DO" series proposes its number, the product
// its sale price, F5 stores the note as an issue and the screen starts the next one with the
// series' next number; a line without quantity is refused first.
TEST_F(ChallanScreens, DeliveryNoteKeyedAndSavedWithF5) {
  ASSERT_TRUE(open("CHALLAN"));
  EXPECT_EQ(screen->windowTitle(), "Delivery Note");
  EXPECT_EQ(text("txtrect(3)"), "DO0099");
  pickParty("CUST01", "Ravi Traders");
  pickProduct("P001", "Steel Rod");
  EXPECT_EQ(text("txtrect(1)"), "120.00");
  press("cmdiss(0)", Qt::Key_Return);
  EXPECT_EQ(messages().last(), "Enter Qty !");
  typeLine("5");
  pickProduct("P002", "Copper Wire");
  typeLine("2");
  EXPECT_EQ(GridColumn(ctl<QTableWidget>("DBGridIss"), 1), QStringList({"Steel Rod", "Copper Wire"}));
  press("txtrect(0)", Qt::Key_F5);
  const long long vno = lastVno();
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ? and Vtype = 'CHALLAN' and BillNo = 'DO0099'", {vno}),
            1);
  EXPECT_EQ(Count("select count(*) from invstk where vno = ? and IssRec = 'I'", {vno}), 2);
  EXPECT_EQ(text("txtrect(3)"), "DO0100");
  EXPECT_FALSE(screen->Dirty);

  // A purchase challan proposes no number and takes the cost price.
  screen->reopen({{"GblVType", "PURCHAL"}});
  EXPECT_TRUE(text("txtrect(3)").isEmpty());
  pickParty("SUPP01", "Mehta Works");
  pickProduct("P001", "Steel Rod");
  EXPECT_EQ(text("txtrect(1)"), "100.00");
}

// Deleting from the voucher list: a note an invoice took over is refused and stays; a pending
// one goes after the question.
TEST_F(ChallanScreens, DeletionFromTheListRefusesATakenOverNote) {
  ChallanEntry e = Entry("CHALLAN");
  const long long taken = Save(e, Header("T-1", "CUST01"), {Item("P001", 2, 120)});
  e.NewChallan();
  const long long pending = Save(e, Header("T-2", "CUST01"), {Item("P002", 1, 80)});
  ASSERT_NE(TakeOver(taken, "CUST01"), 0);

  gMode = "D";
  gSelVno = taken;
  messages().answer(MsgAnswer::Yes);
  messages().expect(QStringLiteral("Record Cannot be Deleted"));
  ASSERT_TRUE(open("CHALLAN"));
  QTRY_VERIFY(messages().texts().contains("Record Cannot be Deleted"));
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {taken}), 1);
  screen->Dirty = false;
  delete screen.data();

  gMode = "D";
  gSelVno = pending;
  messages().answer(MsgAnswer::Yes);
  ASSERT_TRUE(open("CHALLAN"));
  QTRY_VERIFY(messages().texts().contains("Deleted."));
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {pending}), 0);
}

// The book's views: a taken-over note leaves the detailed and pending lists but stays in "All
// Challan Summary"; Show needs a party or product; the print holds what the grid shows, and an
// empty list prints nothing.
TEST_F(ChallanScreens, PendingBookViewsAndPrint) {
  ChallanEntry e = Entry("CHALLAN");
  const long long taken = Save(e, Header("T-1", "CUST01"), {Item("P001", 2, 120)});
  e.NewChallan();
  Save(e, Header("T-2", "CUST01"), {Item("P002", 1, 80), Item("P001", 4, 1)});
  ChallanEntry p = Entry("PURCHAL");
  Save(p, Header("PC-9", "SUPP01"), {Item("P002", 6, 60)});
  ASSERT_NE(TakeOver(taken, "CUST01"), 0);

  book = qobject_cast<frmPendingChBook*>(Screens().show("frmPendingChBook", {}));
  ASSERT_TRUE(book);
  QApplication::processEvents();
  ReportView& grid = *book->grid();
  EXPECT_EQ(Column(grid, 1), QStringList({"T-2", "T-2"}));
  EXPECT_EQ(Column(grid, 4), QStringList({"Copper Wire", "Steel Rod"}));
  Ctl<QRadioButton>(book, "OptCh(1)")->click();
  EXPECT_EQ(Column(grid, 1), QStringList({"T-1", "T-2"}));
  Ctl<QRadioButton>(book, "OptCh(2)")->click();
  EXPECT_EQ(Column(grid, 1), QStringList({"T-2"}));

  Ctl<QPushButton>(book, "cmdShowChallan")->click();
  EXPECT_EQ(messages().last(), "Please Select Party Or Product First");

  Ctl<QRadioButton>(book, "optChallan(1)")->click();
  Ctl<QRadioButton>(book, "OptCh(0)")->click();
  EXPECT_EQ(Column(grid, 3), QStringList({"Mehta Works"}));
  book->PrintBook();
  const QString printed = Printed("PendingChBook");
  ASSERT_FALSE(printed.isEmpty()) << messages().texts().join("|").toStdString();
  EXPECT_TRUE(printed.contains("Pending Challan Book")) << printed.toStdString();
  EXPECT_TRUE(printed.contains("PC-9 15/03/2024 Mehta Works Copper Wire 6")) << printed.toStdString();

  Choose(Ctl<DataCombo>(book, "dbcsales(3)"), "Mehta Works");
  gDb->exsql("delete from invstk where vno in (select vno from masvoucher where Vtype = 'PURCHAL')");
  Ctl<QPushButton>(book, "cmdShowChallan")->click();
  EXPECT_FALSE(grid.gridShown());
  book->PrintBook();
  EXPECT_EQ(messages().last(), "There Is No Data To Print");
}

}  // namespace
