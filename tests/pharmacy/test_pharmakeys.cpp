// The pharmacy vouchers in the whole program, opened from the menus and keyed as a user keys
// them: what the user typed stays typed, and every opening proposes the bill's number.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

#include "../app/programtest.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "data/picklists.h"
#include "ui/lookupdialogs.h"

namespace {

QVariant Scalar(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params); }

class PharmaKeys : public ProgramTest {
 protected:
  // The pharmacy trade, chosen at start as a user does.
  void start() { startAndLogin({QStringLiteral("--pharmacy")}); }
  // The pharmacy masters: an unregistered customer, a supplier, sales and purchase accounts
  // with VAT, and a product with a batch of 100. The company keeps its one sales series, for
  // tax invoices; no retail series.
  void masters() {
    for (const char* sql : {
             "insert into accmst (accid, AcName, grpid, cdamt) values ('C002', 'Walkin Patient', 'BA025', 100000)",
             "insert into accmst (accid, AcName, grpid, cdamt) values ('SUP01', 'Medi Distributors', 'BL023', 100000)",
             "insert into accmst (accid, AcName, grpid, stcd, st) values ('SALVAT', 'Sales VAT 4', 'TI01', 'VAT', 4)",
             "insert into accmst (accid, AcName, grpid, stcd, st) values ('PURVAT', 'Purchase VAT 4', 'TE02', 'VAT', 4)",
             "insert into Products (prodid, ProdName, Price, Pr, stax, prodtype, um) values "
             "('P1', 'Amoxil 250', 12, 9, 4, 'T', 'Strip')",
             "insert into stackedPH (prodid, batchno, expdate, qty, qtybal, rate, mrp) values "
             "('P1', 'B1', '03-2027', 100, 0, 12, 15)",
         })
      ASSERT_TRUE(gDb->exsql(QLatin1String(sql))) << sql;
    ASSERT_TRUE(OpenAccountPickLists());
    ASSERT_TRUE(OpenProductPickList());
  }
  // Enter until the focus reaches the control named `name`.
  void enterTo(const QString& name) {
    for (int i = 0; i < 16 && focusName() != name; ++i) key(Qt::Key_Return);
    ASSERT_EQ(focusName(), name);
  }
  // A key for the list that has dropped down: its view has the keys.
  void listKey(int k) {
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "no list dropped down";
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key(k));
  }
  QString invoiceType() {
    auto* combo = activeScreen()->findChild<QComboBox*>(QStringLiteral("CmbInvType"));
    return combo ? combo->currentText() : QStringLiteral("<no CmbInvType>");
  }
};

// Guards the keyed sale: a customer without a tax number makes a retail bill that keeps a
// number (the company has no retail series, so its sales series numbers it) instead of a blank
// that the save refuses; choosing the sales account changes neither; Enter through "Batch#",
// confirming the line's own batch, keeps the quantity typed instead of the batch's 100.
TEST_F(PharmaKeys, KeyedSaleKeepsItsNumberAndTypedQuantity) {
  start();
  masters();
  menu({Qt::Key_V, Qt::Key_S, Qt::Key_I});
  ASSERT_EQ(activeScreen()->objectName(), "frmSalePHARMA");
  ASSERT_EQ(focusName(), "CmdCust");
  key(Qt::Key_Return);
  lookup(CustHelp(), QStringLiteral("Walk"));
  EXPECT_EQ(box(QStringLiteral("txtSale(0)")), "INV0001");
  EXPECT_EQ(invoiceType(), "Retail");
  enterTo(QStringLiteral("dbcsales(0)"));
  type(QStringLiteral("Sales VAT 4"));
  key(Qt::Key_Return);
  EXPECT_EQ(box(QStringLiteral("txtSale(0)")), "INV0001");
  EXPECT_EQ(invoiceType(), "Retail");

  enterTo(QStringLiteral("CmdProd"));
  key(Qt::Key_Return);
  lookup(ProdHelp(), QStringLiteral("Amox"));
  ASSERT_EQ(focusName(), "txtprd(0)");
  EXPECT_EQ(box(QStringLiteral("txtprd(0)")), "100") << "the batch's whole balance is proposed";
  ASSERT_TRUE(settle());  // the box has selected what it shows
  type(QStringLiteral("10"));
  enterTo(QStringLiteral("cmdBatch"));
  key(Qt::Key_Return);  // the picker drops its list down with the line's batch chosen
  auto* picker = activeScreen()->findChild<QDialog*>(QStringLiteral("frmBatch"));
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  listKey(Qt::Key_Return);
  ASSERT_TRUE(waitFor([picker] { return !picker->isVisible(); }));
  backToMainWindow();
  EXPECT_EQ(label(QStringLiteral("lblBatch")), "B1");
  EXPECT_EQ(box(QStringLiteral("txtprd(0)")), "10");
  enterTo(QStringLiteral("cmdprd(0)"));
  key(Qt::Key_Return);

  key(Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  const long long vno = Scalar("select ifnull(max(vno), 0) from masvoucher where Vtype = 'SALE'").toLongLong();
  ASSERT_GT(vno, 0);
  EXPECT_EQ(Scalar("select billno || '/' || invtype from salepur where vno = ?", {vno}).toString(), "INV0001/1");
  EXPECT_DOUBLE_EQ(Scalar("select qty from invstk where vno = ?", {vno}).toDouble(), 10);
  EXPECT_DOUBLE_EQ(Scalar("select qtybal from stackedPH where batchno = 'B1'").toDouble(), 10);
}

// Guards the debit note opened from the menu beside an open purchase: it must propose its
// number at once (an empty one is refused as "Bill No Not Entered "), and a number the user
// typed over it stays when the user goes to the purchase and comes back.
TEST_F(PharmaKeys, DebitNoteBesideAPurchaseProposesItsNumber) {
  start();
  masters();
  ASSERT_TRUE(gDb->exsql(QStringLiteral("insert into series (sername, vchrno, ser_id, sertype, tax_rtl) values "
                                        "('Debit Note', 'DR0001', 'DR', 'DEBIT', 1)")));
  menu({Qt::Key_V, Qt::Key_P, Qt::Key_I});
  ASSERT_EQ(activeScreen()->objectName(), "frmPurchasePHARMA");
  QMdiSubWindow* purchase = window->Workspace()->activeSubWindow();
  menu({Qt::Key_V, Qt::Key_P, Qt::Key_N});
  ASSERT_EQ(activeScreen()->objectName(), "frmDrPHARMA");
  QMdiSubWindow* note = window->Workspace()->activeSubWindow();
  EXPECT_EQ(box(QStringLiteral("txtSale(0)")), "DR0001");

  click(QStringLiteral("txtSale(0)"));
  ASSERT_TRUE(settle());
  type(QStringLiteral("MD-RET-7"));
  window->Workspace()->setActiveSubWindow(purchase);
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen()->objectName(), "frmPurchasePHARMA");
  // Back to the note with a click into its number, as a user goes back.
  QTest::mouseClick(note->widget()->findChild<QWidget*>(QStringLiteral("txtSale(0)")), Qt::LeftButton);
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen()->objectName(), "frmDrPHARMA");
  EXPECT_EQ(box(QStringLiteral("txtSale(0)")), "MD-RET-7");
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
}

}  // namespace
