// The purchase invoice screen driven with the keyboard, offscreen, on a real company file.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "data/rates.h"
#include "data/values.h"
#include "invoicefixture.h"
#include "invoicing/frmpurchase.h"
#include "purchasefixture.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"

namespace {
class PurchaseScreen : public CompanyTest, public ScreenDriver<frmPurchase> {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    gSelVno = 0;
    fixture::Supplier("SUP01", "Kiran Steels");
    fixture::PurchaseAccount("PURVAT", "VAT001", 4);
    fixture::ChargeAccount("FRT001", "Freight");
    fixture::Product("P001", "Steel Rod", 100, 0);
    fixture::Product("P002", "Copper Wire", 40, 0);
    fixture::Series("PS", "KS/101", "PURC");
    open();
  }
  void TearDown() override {
    closeScreen();
    CompanyTest::TearDown();
  }
  void open() {
    show(new frmPurchase);
  }

  void pickSupplier() {
    screen->setLookupLabel("lblAcc", "SUP01", "Kiran Steels");  // what the account lookup writes
    screen->HLP();
  }
  void keyLine(const QString& id, const QString& name, const QString& qty, const QString& rate) {
    screen->setLookupLabel("lblProd", id, name);
    screen->PRDHLP();
    Type(screen, "txtprd(0)", qty);
    Type(screen, "txtprd(1)", rate);
    ctl("cmdprd(0)")->setFocus();
    press("cmdprd(0)", Qt::Key_Return);
  }
  // Net 1000 (5 x 100, 12.5 x 40), "Add" 50 after tax, 4 % local VAT: bill 1090.00, dated
  // 10/03/2024 and received 12/03/2024.
  void keyPurchase() {
    pickSupplier();
    auto* account = ctl<DataCombo>("dbcsales(0)");
    account->setBoundText("PURVAT");
    emit account->activated(account->currentIndex());
    ctl<DateEdit>("DTPicker(0)")->setDate(QDate(2024, 3, 10));
    ctl<DateEdit>("DTPicker(5)")->setDate(QDate(2024, 3, 12));
    keyLine("P001", "Steel Rod", "5", "100");
    keyLine("P002", "Copper Wire", "12.5", "40");
    ctl<DataCombo>("DbCboOchrg(0)")->setBoundText("FRT001");
    ctl<QComboBox>("combo(1)")->setCurrentIndex(1);
    ctl<QComboBox>("combo(0)")->setCurrentIndex(0);
    Type(screen, "txtSale(33)", "50");
    ctl("cmdochrg(0)")->setFocus();
    press("cmdochrg(0)", Qt::Key_Return);
  }
  long long savedPurchase() { return Scalar("select max(vno) from masvoucher where Vtype = 'PURC'").toLongLong(); }

};
}  // namespace

// The whole road: a purchase keyed on the screen stores its rows with stock on the receive
// date; the screen comes back empty without proposing the next number; F6 prints nothing.
TEST_F(PurchaseScreen, KeyedPurchaseWritesItsRows) {
  EXPECT_EQ(screen->windowTitle(), "Purchase  Voucher");
  EXPECT_EQ(text("txtSale(0)"), "KS/101");
  keyPurchase();
  EXPECT_EQ(text("lblGtot(0)"), "1000.00 ");
  EXPECT_EQ(text("txtSale(3)"), "40.00");
  EXPECT_EQ(text("lblGtot(6)"), "1090.00 ");
  EXPECT_EQ(ctl<DateEdit>("DTPicker(5)")->date(), QDate(2024, 3, 12));

  messages().clear();
  press("txtSale(0)", Qt::Key_F6);
  EXPECT_EQ(savedPurchase(), 0);
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long vno = savedPurchase();
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Scalar("select billno || '/' || accid || '/' || recdate || '/' || billamt from salepur where vno = ?", {vno})
                .toString(),
            "KS/101/SUP01/2024-03-12/1090.0");
  EXPECT_EQ(Scalar("select group_concat(srno || ':' || prodid || ':' || qty || ':' || IssRec || ':' || trndate, ',') "
                   "from (select * from invstk where vno = ? order by srno)", {vno}).toString(),
            "1:P001:5.0:R:2024-03-12,2:P002:12.5:R:2024-03-12");
  EXPECT_EQ(Scalar("select group_concat(srno || ':' || Accid || ':' || Damount || ':' || Camount, ',') "
                   "from (select * from ldgr where vno = ? order by srno)", {vno}).toString(),
            "1:SUP01:0.0:1090.0,2:PURVAT:1000.0:0.0,3:VAT001:40.0:0.0,4:FRT001:50.0:0.0");
  EXPECT_DOUBLE_EQ(ProductStock("P002"), 12.5);
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'PS'").toString(), "KS/102");

  EXPECT_EQ(text("txtSale(0)"), "") << "the next number waits for New or the next activation";
  EXPECT_EQ(text("lblAcc"), "");
  EXPECT_EQ(text("lblGtot(6)"), "");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 0);
  EXPECT_FALSE(screen->Dirty);
  screen->onToolbar("Insert");
  EXPECT_EQ(text("txtSale(0)"), "KS/102");
}

// The description follows the supplier's bill number into the bill and every ledger line; a
// description the user emptied is stored in the bill as a single blank (ledger lines keep
// their narration without blanks).
TEST_F(PurchaseScreen, DescriptionNamesTheBill) {
  keyPurchase();
  Type(screen, "txtSale(0)", "S-4512");
  EXPECT_EQ(text("txtSale(9)"), "Bill No. S-4512");
  press("txtSale(0)", Qt::Key_F5);
  long long vno = savedPurchase();
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(Scalar("select particulars from salepur where vno = ?", {vno}).toString(), "Bill No. S-4512");
  EXPECT_EQ(Scalar("select group_concat(distinct Particulars) from ldgr where vno = ?", {vno}).toString(),
            "Bill No. S-4512");

  keyPurchase();
  Type(screen, "txtSale(0)", "S-4513");
  ctl<QLineEdit>("txtSale(9)")->clear();
  press("txtSale(0)", Qt::Key_F5);
  vno = savedPurchase();
  EXPECT_EQ(Scalar("select '[' || particulars || ']' from salepur where vno = ?", {vno}).toString(), "[ ]");
  EXPECT_EQ(Scalar("select '[' || group_concat(distinct Particulars) || ']' from ldgr where vno = ?", {vno}).toString(),
            "[]");
}

// A picked line's figures go back into the boxes as stored, so a purchase line of 12345.75
// saved unchanged stays 12345.75.
TEST_F(PurchaseScreen, PickedLineSavedUnchangedKeepsItsFigures) {
  pickSupplier();
  auto* account = ctl<DataCombo>("dbcsales(0)");
  account->setBoundText("PURVAT");
  emit account->activated(account->currentIndex());
  keyLine("P001", "Steel Rod", "12345.75", "1.234567");
  PickRow(ctl<QTableWidget>("dbgrdsale"), 0);
  EXPECT_EQ(text("txtprd(0)"), "12345.75");
  EXPECT_EQ(text("txtprd(1)"), "1.234567");
  ctl("cmdprd(0)")->setFocus();
  press("cmdprd(0)", Qt::Key_Return);
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_EQ(Scalar("select qty || '|' || rate from invstk where vno = ?", {savedPurchase()}).toString(),
            "12345.75|1.234567");
}

// The purchase checks name the supplier and refuse a repeated bill of the same supplier.
TEST_F(PurchaseScreen, ChecksNameTheSupplierAndItsBill) {
  messages().clear();
  messages().expect(QStringLiteral("Supplier Not Entered "));
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Supplier Not Entered ");
  keyPurchase();
  press("txtSale(0)", Qt::Key_F5);
  ASSERT_NE(savedPurchase(), 0);
  keyPurchase();
  Type(screen, "txtSale(0)", "KS/101");
  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_EQ(messages().last(), "Duplicate Billno Entered");
  EXPECT_EQ(Scalar("select count(*) from masvoucher where Vtype = 'PURC'").toInt(), 1);
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 2) << "a refused save keeps the lines";
}

// Modifying reloads the stored purchase; saving it unchanged stores the same figures under a
// new number and removes the old voucher.
TEST_F(PurchaseScreen, ModifyReloadsAndReplaces) {
  keyPurchase();
  press("txtSale(0)", Qt::Key_F5);
  const long long first = savedPurchase();
  ASSERT_NE(first, 0);
  closeScreen();
  gMode = "M";
  gSelVno = first;
  open();
  EXPECT_EQ(text("txtSale(0)"), "KS/101");
  EXPECT_EQ(text("lblAcc"), "Kiran Steels");
  EXPECT_EQ(ctl<DateEdit>("DTPicker(0)")->date(), QDate(2024, 3, 10));
  EXPECT_EQ(ctl<DateEdit>("DTPicker(5)")->date(), QDate(2024, 3, 12));
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 2);
  EXPECT_EQ(ctl<QTableWidget>("dbgrdOth")->rowCount(), 1);
  EXPECT_EQ(text("lblGtot(6)"), "1090.00 ");

  messages().clear();
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join("|").toStdString();
  const long long second = savedPurchase();
  EXPECT_NE(second, first);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {first}).toInt(), 0);
  EXPECT_EQ(Scalar("select group_concat(Accid || ':' || Damount || ':' || Camount, ',') "
                   "from (select * from ldgr where vno = ? order by srno)", {second}).toString(),
            "SUP01:0.0:1090.0,PURVAT:1000.0:0.0,VAT001:40.0:0.0,FRT001:50.0:0.0");
  EXPECT_DOUBLE_EQ(ProductStock("P001"), 5);
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'PS'").toString(), "KS/102") << "no second step";
}

// Deleting asks first; Yes removes the purchase and its stock, No keeps it; both leave an
// empty new purchase.
TEST_F(PurchaseScreen, DeleteAsksAndRemoves) {
  keyPurchase();
  press("txtSale(0)", Qt::Key_F5);
  const long long vno = savedPurchase();
  closeScreen();
  gMode = "D";
  gSelVno = vno;
  messages().answer(MsgAnswer::No);
  open();
  // The question comes as soon as the screen is up.
  ASSERT_TRUE(QTest::qWaitFor([this] { return screen->EntryMode == "I"; }));
  EXPECT_EQ(Scalar("select count(*) from salepur where vno = ?", {vno}).toInt(), 1);
  EXPECT_EQ(screen->EntryMode, "I");
  EXPECT_EQ(text("lblAcc"), "");

  closeScreen();
  gMode = "D";
  gSelVno = vno;
  messages().clear();
  messages().answer(MsgAnswer::Yes);
  open();
  ASSERT_TRUE(QTest::qWaitFor([this] { return screen->EntryMode == "I"; }));
  EXPECT_TRUE(messages().saw("Are You Sure To Delete  ? "));
  EXPECT_EQ(messages().last(), "Deleted");
  EXPECT_EQ(Scalar("select count(*) from salepur where vno = ?", {vno}).toInt(), 0);
  EXPECT_DOUBLE_EQ(ProductStock("P001"), 0);
  EXPECT_EQ(gMode, "I");
}

// The challan button needs a supplier; the list shows its open challans; OK takes the ticked
// one over with the challan's lines.
TEST_F(PurchaseScreen, ChallanImport) {
  messages().clear();
  press("cmdChallan", Qt::Key_Space);
  EXPECT_EQ(messages().last(), "Please Select Party First");
  pickSupplier();
  press("cmdChallan", Qt::Key_Space);
  EXPECT_EQ(messages().last(), "Challan does not exist for this Customer");

  fixture::Challan("SUP01", "DC/5", QDate(2024, 3, 5), {{"P001", 2, 95}, {"P002", 3, 41}});
  press("cmdChallan", Qt::Key_Space);
  auto* list = ctl<QTreeWidget>("listview");
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "DC/5");
  EXPECT_EQ(list->topLevelItem(0)->text(1), "05/03/2024");
  messages().clear();
  press("CmdOK", Qt::Key_Space);
  EXPECT_EQ(messages().last(), "Please Select Challan");
  press("CmdSelectAll", Qt::Key_Space);
  press("CmdOK", Qt::Key_Space);
  EXPECT_FALSE(ctl("FrameChallan")->isVisible());
  EXPECT_EQ(GridColumn(ctl<QTableWidget>("dbgrdsale"), 6), QStringList({"190.00", "123.00"}));
  EXPECT_EQ(text("lblGtot(0)"), "313.00 ");
}

// A save that rolls back must keep every entry, so the user can save again.
TEST_F(PurchaseScreen, FailedSaveKeepsTheScreen) {
  keyPurchase();
  messages().clear();
  BreakWrites("invstk");
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_TRUE(messages().saw("Data Error, Please Save Again"));
  EXPECT_EQ(savedPurchase(), 0);
  EXPECT_EQ(text("lblAcc"), "Kiran Steels");
  EXPECT_EQ(text("txtSale(0)"), "KS/101");
  EXPECT_EQ(text("lblGtot(6)"), "1090.00 ");
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 2);
  EXPECT_EQ(Scalar("select vchrno from series where ser_id = 'PS'").toString(), "KS/101");

  gDb->exsql("drop trigger break_invstk_insert");
  press("txtSale(0)", Qt::Key_F5);
  EXPECT_NE(savedPurchase(), 0);
}
