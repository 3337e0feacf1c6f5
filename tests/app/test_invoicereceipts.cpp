// An invoice-wise receipt and its cheque's return keyed through the real program: both screens
// from the Vouchers menu, the bill found by its number and received in part with the keyboard,
// saved with F5, then the cheque ticked and returned so that the bill is open again.
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "programtest.h"

namespace {

QStringList Ledger(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select srno, Accid, Damount, Camount from ldgr where vno = ? order by srno"), {vno});
  QStringList out;
  for (int r = 0; r < rs.recordCount(); ++r)
    out << QStringLiteral("%1 %2 %3 %4")
               .arg(rs.at(r, "srno").toString(), rs.at(r, "Accid").toString(), Fmt2(Val(rs.at(r, "Damount"))),
                    Fmt2(Val(rs.at(r, "Camount"))));
  return out;
}
long long Last(const char* vtype) {
  return gDb->scalar(QStringLiteral("select ifnull(max(vno), 0) from masvoucher where Vtype = ?"),
                     {QLatin1String(vtype)})
      .toLongLong();
}
// The entry showing `text` chosen as a click in the list would.
void ChooseIn(QWidget* screen, const char* combo, const char* text) {
  auto* box = screen->findChild<QComboBox*>(QLatin1String(combo));
  ASSERT_NE(box, nullptr) << combo;
  const int index = box->findText(QLatin1String(text));
  ASSERT_GE(index, 0) << text;
  box->setCurrentIndex(index);
  emit box->activated(index);
}

class InvoiceReceipts : public ProgramTest {};

}  // namespace

// Guards the road of an invoice-wise receipt and its return: the menu entries must open their
// screens, the keyboard alone must find the bill and take part of it, F5 must save one party
// line and the bank line, and the return must write the reversing pair and open the bill again.
TEST_F(InvoiceReceipts, ReceivedByBillNumberThenTheChequeReturned) {
  startAndLogin();
  gDb->exsql(QStringLiteral("insert into accmst (accid, acname, grpid) values ('CUST01', 'Ravi Traders', 'BA025')"));
  const long long bill = AddVoucher(QStringLiteral("SALE"), QStringLiteral("101"), QDate(2024, 3, 1),
                                    QStringLiteral("CUST01"), 1);
  PostLdgr(QStringLiteral("CUST01"), 1000, false, false, 1, QDate(2024, 3, 1), bill);

  menu({Qt::Key_V, Qt::Key_C, Qt::Key_I});
  ASSERT_EQ(activeScreen()->objectName(), "frmReceivedNew");
  key(Qt::Key_F2);
  ASSERT_EQ(focusName(), "txtInvoice");
  type(QStringLiteral("101"));
  key(Qt::Key_Return);
  ASSERT_EQ(focusName(), "txtReceived");
  ASSERT_TRUE(waitFor([] { return QApplication::focusWidget()->property("selectedText").toString() == "1000.00"; }));
  type(QStringLiteral("600"));
  for (int i = 0; i < 4 && focusName() != u"cmdInsert"; ++i) key(Qt::Key_Return);
  ASSERT_EQ(focusName(), "cmdInsert");
  key(Qt::Key_Return);
  ASSERT_EQ(focusName(), "txtInvoice");
  ChooseIn(activeScreen(), "dbcBank", "Bank Current Account");
  messages().clear();
  key(Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  const long long receipt = Last("RECEIPTM");
  ASSERT_GT(receipt, 0);
  EXPECT_EQ(Ledger(receipt), (QStringList{"1 CUST01 0.00 600.00", "3 BANK01 600.00 0.00"}));
  EXPECT_EQ(Paise(OpenAmount(bill, QStringLiteral("CUST01"))), 40000);

  menu({Qt::Key_V, Qt::Key_C, Qt::Key_C});
  QWidget* ret = activeScreen();
  ASSERT_EQ(ret->objectName(), "frmChkRetn");
  ChooseIn(ret, "dbcAccount", "Ravi Traders");
  ChooseIn(ret, "dbcBank", "Bank Current Account");
  auto* cheques = ret->findChild<QTreeWidget*>(QStringLiteral("lstCheques"));
  ASSERT_EQ(cheques->topLevelItemCount(), 1);
  cheques->setFocus();
  cheques->setCurrentItem(cheques->topLevelItem(0));
  key(Qt::Key_Space);
  ASSERT_EQ(cheques->topLevelItem(0)->checkState(0), Qt::Checked);
  key(Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  const long long back = Last("PAYMENTS");
  ASSERT_GT(back, 0);
  EXPECT_EQ(Ledger(back), (QStringList{"1 CUST01 600.00 0.00", "2 BANK01 0.00 600.00"}));
  EXPECT_EQ(Paise(OpenAmount(bill, QStringLiteral("CUST01"))), 100000);
  EXPECT_EQ(cheques->topLevelItemCount(), 0);
  key(Qt::Key_Escape);
  ASSERT_TRUE(settle());
}
