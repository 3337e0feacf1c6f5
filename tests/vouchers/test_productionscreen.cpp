// The production entry driven as a user drives it, offscreen, on a real company file: a
// production keyed with its ticks and an added component, saved and printed with F6; a
// refused save; a production reopened to view, modify and delete.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "productionfixture.h"
#include "reporttest.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "ui/screenregistry.h"
#include "ui/screentools.h"
#include "ui/voucherlist.h"
#include "vouchers/frmproduction.h"
#include "vouchers/slipscreens.h"

using namespace productionfixture;
using slipfixture::Count;

namespace {

class ProductionScreen : public ReportTest, public ScreenDriver<frmproduction> {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    gMode = "I";
    gSelVno = 0;
    Screens().reset();
    registerSlipScreens();
    BillsOfMaterials();
  }
  void TearDown() override {
    closeScreen();
    Screens().reset();
    ReportTest::TearDown();
  }
  frmproduction* open() {
    if (screen) {
      screen->Dirty = false;
      delete screen.data();
    }
    screen = qobject_cast<frmproduction*>(Screens().show("frmproduction"));
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    return screen;
  }
  QString text(const QString& box) { return ctl<QLineEdit>(box)->text(); }
  void key(const QString& field, Qt::Key k) {
    ctl(field)->setFocus();
    QTest::keyClick(ctl(field), k);
    QApplication::processEvents();
  }
  // The list as "name|qty|act|req" per item, a "+" ending a ticked one.
  QStringList list() {
    auto* view = ctl<QTreeWidget>("lstview");
    QStringList rows;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = view->topLevelItem(i);
      rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join('|') +
                  (item->checkState(0) == Qt::Checked ? "+" : "");
    }
    return rows;
  }
  QAction* button(const QString& k) { return ToolbarButton(ctl<QToolBar>("tlbmaster"), k); }
  // A production stored through a first screen, as keyed.
  long long keyed(const QString& docNo, const QString& quantity) {
    open();
    Type(screen, "txtrect(2)", docNo);
    Choose(ctl<DataCombo>("dbcboprd(0)"), "Gear Box");
    Type(screen, "txtrect(1)", quantity);
    key("txtrect(1)", Qt::Key_F5);
    return Count("select ifnull(max(vno), 0) from masvoucher where Vtype = 'PROD'");
  }
};

// The whole entry with the keyboard: the product lists its bill of materials, each key of the
// quantity scales it (10 x 2.5 = 25.000), a ticked component takes its actual quantity, the
// panel adds a component, F6 stores and prints, and the next production keeps the date.
TEST_F(ProductionScreen, KeyedTickedAddedSavedAndPrintedWithF6) {
  ASSERT_TRUE(open());
  EXPECT_EQ(screen->windowTitle(), "Production Entry Screen");
  ctl<DateEdit>("Dtpprd")->setDate(QDate(2024, 3, 15));
  Type(screen, "txtrect(2)", "P/1");
  Choose(ctl<DataCombo>("dbcboprd(0)"), "Gear Box");
  EXPECT_EQ(list(), QStringList({"Gear Wheel|2.5||", "Shaft|0.75||"}));
  Type(screen, "txtrect(1)", "10");
  EXPECT_EQ(list(), QStringList({"Gear Wheel|2.5|25.000|25.000", "Shaft|0.75|7.500|7.500"}));

  auto* view = ctl<QTreeWidget>("lstview");
  EXPECT_FALSE(ctl<QLineEdit>("txtrect(3)")->isEnabled());
  view->setFocus();
  view->setCurrentItem(view->topLevelItem(1));
  QTest::keyClick(view, Qt::Key_Space);
  EXPECT_TRUE(ctl<QLineEdit>("txtrect(3)")->isEnabled()) << "a ticked component takes an actual quantity";
  Type(screen, "txtrect(3)", "8");
  EXPECT_EQ(list(), QStringList({"Gear Wheel|2.5|25.000|25.000", "Shaft|0.75|7.500|8+"}));

  ctl<QPushButton>("cmdnprd")->click();
  EXPECT_TRUE(ctl<QGroupBox>("Framenprd")->isVisible());
  auto* add = ctl<DataCombo>("dbcboprd(1)");
  EXPECT_EQ(add->findText("Gear Wheel"), -1) << "a listed component is not offered again";
  EXPECT_EQ(add->findText("Gear Box"), -1) << "nor the product made";
  Choose(add, "Washer");
  Type(screen, "txtqty", "12");
  ctl<QPushButton>("cmdok")->click();
  EXPECT_FALSE(ctl<QGroupBox>("Framenprd")->isVisible());
  EXPECT_EQ(list().last(), "Washer|1.200|12|12");

  key("txtrect(1)", Qt::Key_F6);
  const long long vno = Count("select ifnull(max(vno), 0) from masvoucher where Vtype = 'PROD'");
  EXPECT_EQ(StockLines(vno), "1:FG1:10.0:R,2:C01:25.0:I,3:C02:8.0:I,4:C04:12.0:I");
  const QString printed = Printed("Production");
  for (const char* t : {"Production Report Of Gear Box For 10 Nos", "P/1", "15/03/2024", "Gear Wheel 25.000",
                        "Shaft 8.000", "Washer 12.000"})
    EXPECT_TRUE(printed.contains(t)) << t << "\n" << printed.toStdString();
  EXPECT_TRUE(text("txtrect(2)").isEmpty()) << "the next production starts empty";
  EXPECT_TRUE(list().isEmpty());
  EXPECT_EQ(ctl<DateEdit>("Dtpprd")->date(), QDate(2024, 3, 15)) << "and keeps the date";
  EXPECT_FALSE(screen->Dirty);
}

// A refused save must keep everything keyed and print nothing.
TEST_F(ProductionScreen, RefusedSaveKeepsTheEntryAndPrintsNothing) {
  gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, partname) values ('SALE', 'S/7', '2024-03-01', 'PC')");
  ASSERT_TRUE(open());
  Type(screen, "txtrect(2)", "S/7");
  Choose(ctl<DataCombo>("dbcboprd(0)"), "Pump");
  Type(screen, "txtrect(1)", "3");
  messages().clear();
  key("txtrect(1)", Qt::Key_F6);
  EXPECT_EQ(messages().texts(), QStringList({"Duplicate Billno entered"}));
  EXPECT_EQ(QApplication::focusWidget(), ctl("txtrect(2)"));
  EXPECT_TRUE(Printed("Production").isEmpty());
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'PROD'"), 0);
  EXPECT_EQ(text("txtrect(2)"), "S/7");
  EXPECT_EQ(list(), QStringList({"Bolt|4|12.000|12.000"}));
  EXPECT_TRUE(screen->Dirty);
}

// Reopened from the voucher list: a viewed production cannot be stored again, a modified one
// replaces the old, a deletion asks and removes every line, a declined one keeps it.
TEST_F(ProductionScreen, ReopenedToViewModifyAndDelete) {
  const long long first = keyed("P/1", "10");
  ASSERT_NE(first, 0);

  // F3 leaves for the list of productions in modify mode; the list opens the chosen one here.
  Screens().clearRequests();
  key("txtrect(2)", Qt::Key_F3);
  ASSERT_FALSE(Screens().requests().empty());
  EXPECT_EQ(Screens().requests().back().name, "frmEditDisplay");
  EXPECT_EQ(Screens().requests().back().members.value("Vtype").toString(), "PROD");
  EXPECT_EQ(Screens().requests().back().mode, "M");
  QTRY_VERIFY(!screen);
  gMode = "V";
  gSelVno = first;
  ShowVoucher("PROD");
  screen = qobject_cast<frmproduction*>(Screens().instance("frmproduction"));
  ASSERT_TRUE(screen);
  EXPECT_EQ(text("txtrect(2)"), "P/1");
  EXPECT_EQ(ctl<DataCombo>("dbcboprd(0)")->currentText(), "Gear Box");
  EXPECT_EQ(text("txtrect(1)"), "10");
  EXPECT_EQ(list(), QStringList({"Gear Wheel|2.50|25.00|25.00", "Shaft|0.75|7.50|7.50"}));
  EXPECT_FALSE(button("Save")->isEnabled());
  key("txtrect(1)", Qt::Key_F5);
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'PROD'"), 1);

  gMode = "M";
  ASSERT_TRUE(open());
  Type(screen, "txtrect(1)", "4");
  key("txtrect(1)", Qt::Key_F5);
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'PROD'"), 1);
  const long long modified = Count("select vno from masvoucher where Vtype = 'PROD'");
  EXPECT_NE(modified, first);
  EXPECT_EQ(StockLines(modified), "1:FG1:4.0:R,2:C01:10.0:I,3:C02:3.0:I");
  EXPECT_EQ(gMode, "I");

  gMode = "D";
  gSelVno = modified;
  messages().clear();
  messages().answer(MsgAnswer::No);
  ASSERT_TRUE(open());
  QTRY_VERIFY(messages().saw("Are You Sure To Delete  ? "));
  EXPECT_EQ(Count("select count(*) from invstk where vno = ?", {modified}), 3);
  EXPECT_TRUE(text("txtrect(2)").isEmpty()) << "declined: a new production";
  EXPECT_TRUE(button("Save")->isEnabled());

  gMode = "D";
  messages().clear();
  messages().answer(MsgAnswer::Yes);
  ASSERT_TRUE(open());
  QTRY_VERIFY(messages().saw("Deleted"));
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {modified}), 0);
  EXPECT_EQ(Count("select count(*) from invstk where vno = ?", {modified}), 0);
  EXPECT_EQ(gMode, "I");
  EXPECT_FALSE(screen->Dirty);
}

}  // namespace
