// The invoice-wise receipt screen and the cheque return screen driven as a user drives them,
// offscreen, on a real company file: bills found by their number with every refusal, saved
// with F5, reopened for change and deletion; cheques ticked and returned, and the vouchers a
// return holds refused by the receipt screens.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../masters/screentest.h"
#include "moneyfixture.h"
#include "platform/environment.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"
#include "vouchers/core/moneyvoucher.h"
#include "vouchers/frmchkretn.h"
#include "vouchers/frmreceivednew.h"
#include "vouchers/frmrect.h"

namespace {

class InvoiceScreen : public MoneyTest, public ScreenDriver<QWidget> {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    gMode = "I";
    gSelVno = 0;
    Screens().reset();
    registerMoneyVoucherScreens();
    registerInvoiceReceiptScreens();
    b101 = bill(QStringLiteral("SALE"), QStringLiteral("101"), QStringLiteral("CUST01"), 1000);
    b205 = bill(QStringLiteral("SALE"), QStringLiteral("205"), QStringLiteral("CUST02"), 250);
  }
  void TearDown() override {
    if (screen) {
      if (auto* r = qobject_cast<frmReceivedNew*>(screen.data())) r->Dirty = false;
      if (auto* c = qobject_cast<frmChkRetn*>(screen.data())) c->Dirty = false;
      if (auto* p = qobject_cast<frmrect*>(screen.data())) p->Dirty = false;
      delete screen.data();
    }
    Screens().reset();
    MoneyTest::TearDown();
  }
  QWidget* show(const QString& name, const QVariantMap& members, const QString& mode = "I", long long vno = 0) {
    if (screen) {
      if (auto* r = qobject_cast<frmReceivedNew*>(screen.data())) r->Dirty = false;
      delete screen.data();
    }
    gMode = mode;
    gSelVno = vno;
    screen = Screens().show(name, members);
    EXPECT_TRUE(screen);
    QApplication::setActiveWindow(screen);
    QApplication::processEvents();
    return screen;
  }
  QString text(const QString& box) { return ctl<QLineEdit>(box)->text(); }
  void key(Qt::Key k, const QString& field) {
    ctl(field)->setFocus();
    QTest::keyClick(ctl(field), k);
    QApplication::processEvents();
  }
  void find(const QString& number) {
    Type(screen, "txtInvoice", number);
    key(Qt::Key_Return, "txtInvoice");
  }
  QStringList gridRows() {
    auto* grid = ctl<QTableWidget>("grdBills");
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
      out << grid->item(r, 0)->text() + " " + grid->item(r, 3)->text() + " " + grid->item(r, 5)->text();
    return out;
  }
  long long b101 = 0, b205 = 0;
};

}  // namespace

// Guards keying bills by their number: the balance net of what was received, a received
// amount above it refused and reset to 0, 0 refused on Insert, a bill already in the list
// refused by its own message, a fully received bill shown with its message and not added,
// the save refused without bills or without a bank, and F5 writing the voucher's rows.
TEST_F(InvoiceScreen, BillsKeyedByNumberAreSavedWithEveryRefusal) {
  const long long earlier = AddVoucher("RECEIPT", {}, QDate(2024, 3, 5), "CASHAC", 1);
  PostLdgr("CUST01", -300, false, false, 1, QDate(2024, 3, 5), earlier);
  PostLdgr("CASHAC", 300, false, false, 3, QDate(2024, 3, 5), earlier);
  gDb->exsql("insert into accrp (vno1, vno2, SrNo, aamt, accid) values (?, ?, 1, 300, 'CUST01')", {earlier, b101});

  show("frmReceivedNew", {{"Vtyp", "RECEIPTM"}});
  EXPECT_EQ(screen->windowTitle(), "Receipt Entry ");
  messages().clear();
  key(Qt::Key_F5, "txtInvoice");
  EXPECT_EQ(messages().last(), "No Records to Save");

  find("101");
  EXPECT_EQ(text("txtBalance"), "700.00");
  EXPECT_EQ(text("txtReceived"), "700.00");
  EXPECT_EQ(text("txtName"), "Ravi Traders");
  EXPECT_EQ(text("txtRemarks"), "Received against Invoice # 101");
  EXPECT_TRUE(ctl("txtReceived")->hasFocus());
  messages().clear();
  Type(screen, "txtReceived", "800");
  EXPECT_EQ(messages().texts(), QStringList{"Received Amount cannot be Greater Then Outstanding Amount"});
  EXPECT_EQ(text("txtReceived"), "0");
  ctl<QPushButton>("cmdInsert")->click();
  EXPECT_EQ(messages().last(), "Please Enter Received Amount");
  Type(screen, "txtReceived", "700");
  ctl<QPushButton>("cmdInsert")->click();
  EXPECT_EQ(gridRows(), QStringList{"101 700.00 700.00"});
  EXPECT_EQ(text("txtInvoice"), "");

  messages().clear();
  find("101");
  EXPECT_EQ(messages().last(), "Invoive# 101  Already Selected");
  EXPECT_EQ(text("txtInvoice"), "");
  find("205");
  ctl<QPushButton>("cmdInsert")->click();
  EXPECT_EQ(ctl<QLabel>("lblTotBalance")->text(), "950.00");
  EXPECT_EQ(ctl<QLabel>("lblTotReceived")->text(), "950.00");

  messages().clear();
  key(Qt::Key_F5, "txtInvoice");
  EXPECT_EQ(messages().last(), "Please select Bank");
  Choose(ctl<QComboBox>("dbcBank"), "Bank Current Account");
  key(Qt::Key_F5, "txtInvoice");
  const long long vno = lastVoucher("RECEIPTM");
  ASSERT_GT(vno, 0) << messages().texts().join('|').toStdString();
  EXPECT_EQ(ledger(vno), (QStringList{"1 CUST01 0.00 700.00 0 Received against Invoice # 101|",
                                      "2 CUST02 0.00 250.00 0 Received against Invoice # 205|",
                                      "4 BANK01 950.00 0.00 0 |"}));
  EXPECT_EQ(settlements(vno), (QStringList{"1 101 700.00 CUST01", "2 205 250.00 CUST02"}));
  EXPECT_TRUE(gridRows().isEmpty());
  EXPECT_EQ(gMode, "I");

  messages().clear();
  find("205");
  EXPECT_EQ(messages().last(), "Already Received...");
  EXPECT_EQ(text("txtBalance"), "0.00");
  ctl<QPushButton>("cmdInsert")->click();
  EXPECT_EQ(messages().last(), "Please Enter Received Amount");
  EXPECT_TRUE(gridRows().isEmpty());
}

// Guards reopening from the list: in modify mode each bill shows its balance before the
// voucher, a picked row edited and inserted again replaces its row, F5 saves under a new
// number; in delete mode Yes deletes with "Deleted", reopens the bills and closes the screen.
TEST_F(InvoiceScreen, ReopenedForChangeAndForDeletion) {
  show("frmReceivedNew", {{"Vtyp", "RECEIPTM"}});
  Choose(ctl<QComboBox>("dbcBank"), "Bank Current Account");
  find("101");
  Type(screen, "txtReceived", "600");
  ctl<QPushButton>("cmdInsert")->click();
  key(Qt::Key_F5, "txtInvoice");
  const long long first = lastVoucher("RECEIPTM");
  ASSERT_GT(first, 0);

  show("frmReceivedNew", {{"Vtyp", "RECEIPTM"}}, "M", first);
  EXPECT_EQ(ctl<DataCombo>("dbcBank")->BoundText(), "BANK01");
  EXPECT_EQ(gridRows(), QStringList{"101 1000.00 600.00"});
  auto* grid = ctl<QTableWidget>("grdBills");
  grid->setFocus();
  grid->selectRow(0);
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(text("txtInvoice"), "101");
  EXPECT_EQ(text("txtReceived"), "600.00");
  Type(screen, "txtReceived", "650");
  ctl<QPushButton>("cmdInsert")->click();
  EXPECT_EQ(gridRows(), QStringList{"101 1000.00 650.00"});
  key(Qt::Key_F5, "txtInvoice");
  const long long second = lastVoucher("RECEIPTM");
  ASSERT_GT(second, first);
  EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {first}), 0);
  EXPECT_EQ(settlements(second), QStringList{"1 101 650.00 CUST01"});
  EXPECT_EQ(open(b101, "CUST01"), 350);

  messages().answer(MsgAnswer::Yes);
  show("frmReceivedNew", {{"Vtyp", "RECEIPTM"}}, "D", second);
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages().saw("Deleted"); }));
  EXPECT_EQ(count("select count(*) from masvoucher where vno = ?", {second}), 0);
  EXPECT_EQ(open(b101, "CUST01"), 1000);
  EXPECT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }));
}

// Guards the cheque return screen: nothing ticked is refused; the customer's cheques through
// the bank are listed, a ticked one returned with F5 reopens its bill and leaves the list;
// the reversing voucher and the returned invoice-wise voucher are refused by the receipt and
// payment screens with their messages, which then start a new voucher.
TEST_F(InvoiceScreen, ChequeReturnedAndItsVouchersHeldAgainstChange) {
  show("frmReceivedNew", {{"Vtyp", "RECEIPTM"}});
  Choose(ctl<QComboBox>("dbcBank"), "Bank Current Account");
  find("101");
  ctl<QPushButton>("cmdInsert")->click();
  key(Qt::Key_F5, "txtInvoice");
  const long long paid = lastVoucher("RECEIPTM");
  ASSERT_GT(paid, 0);

  show("frmChkRetn", {{"GblVType", "RECEIPT"}});
  EXPECT_EQ(screen->windowTitle(), "Cheque Return  (Receipt)");
  messages().clear();
  key(Qt::Key_F5, "dbcAccount");
  EXPECT_EQ(messages().last(), "Please Select Cheque ");
  Choose(ctl<QComboBox>("dbcAccount"), "Ravi Traders");
  Choose(ctl<QComboBox>("dbcBank"), "Bank Current Account");
  auto* list = ctl<QTreeWidget>("lstCheques");
  ASSERT_EQ(list->topLevelItemCount(), 1);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "Received against Invoice # 101");
  EXPECT_EQ(list->topLevelItem(0)->text(1), ShowDate(Today()));
  list->topLevelItem(0)->setCheckState(0, Qt::Checked);
  key(Qt::Key_F5, "dbcAccount");
  const long long back = lastVoucher("PAYMENTS");
  ASSERT_GT(back, 0) << messages().texts().join('|').toStdString();
  EXPECT_EQ(open(b101, "CUST01"), 1000);
  EXPECT_EQ(list->topLevelItemCount(), 0);
  EXPECT_EQ(count("select count(*) from ldgr where vno = ? and ChqRet = 1", {back}), 2);

  messages().clear();
  show("frmrect", {{"GblVType", "PAYMENTS"}}, "M", back);
  ASSERT_TRUE(QTest::qWaitFor([&] { return messages().saw(MoneyVoucherLockMessage(MoneyVoucherLock::ChequeReturn)); }));
  EXPECT_EQ(qobject_cast<frmrect*>(screen.data())->EntryMode, "I");
  messages().clear();
  show("frmReceivedNew", {{"Vtyp", "RECEIPTM"}}, "M", paid);
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return messages().saw(MoneyVoucherLockMessage(MoneyVoucherLock::ReturnedCheque)); }));
  EXPECT_TRUE(gridRows().isEmpty());
  EXPECT_EQ(count("select count(*) from ldgr where vno in (?, ?)", {paid, back}), 4);
}
