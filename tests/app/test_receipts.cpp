// A receipt keyed through the real program: the main window, the company opened through
// selection and login, the receipt screen from the menu, a customer's line keyed and its bills
// ticked with the keyboard, saved with F5 and a second one saved and printed with F6.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "data/vouchers.h"
#include "programtest.h"
#include "ui/lookupdialogs.h"
#include "vouchers/frmrect.h"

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
QStringList Settled(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select a.srno, m.BillNo, a.aamt from accrp a join masvoucher m on m.vno = a.vno2"
                     " where a.vno1 = ? order by a.srno"),
      {vno});
  QStringList out;
  for (int r = 0; r < rs.recordCount(); ++r)
    out << rs.at(r, "srno").toString() + " " + rs.at(r, "BillNo").toString() + " " + Fmt2(Val(rs.at(r, "aamt")));
  return out;
}
long long LastReceipt() {
  return gDb->scalar(QStringLiteral("select ifnull(max(vno), 0) from masvoucher where Vtype = 'RECEIPT'"))
      .toLongLong();
}

class Receipts : public ProgramTest {
 protected:
  // Two sales bills of Ravi Traders, made in the company file.
  static void billsOfRavi() {
    gDb->exsql(QStringLiteral("insert into accmst (accid, acname, grpid) values ('CUST01', 'Ravi Traders', 'BA025')"));
    for (const auto& [no, amount] : {std::pair{"R/1", 200.0}, std::pair{"R/2", 400.0}}) {
      const long long vno = AddVoucher(QStringLiteral("SALE"), QLatin1String(no), QDate(2024, 3, 1),
                                       QStringLiteral("CUST01"), 1);
      PostLdgr(QStringLiteral("CUST01"), amount, false, false, 1, QDate(2024, 3, 1), vno);
    }
  }
  // A key that saves (F5, F6, F7): nothing to say, and the number of the receipt saved.
  long long saveWith(Qt::Key saving) {
    messages().clear();
    key(saving);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    return LastReceipt();
  }
  // From the account button: the customer through the lookup, the amount, Enter into the bill
  // list, Space on the bills to tick (Down between them), Enter on to Add.
  void keyLine(const QString& amount, int ticks) {
    ASSERT_EQ(focusName(), "cmdAcc");
    key(Qt::Key_Return);
    lookup(CustHelp(), QStringLiteral("Ravi"));
    ASSERT_EQ(focusName(), "txtAmount");
    type(amount);
    key(Qt::Key_Return);
    ASSERT_EQ(focusName(), "lstBills");
    for (int i = 0; i < ticks; ++i) {
      if (i > 0) key(Qt::Key_Down);
      key(Qt::Key_Space);
    }
    for (int i = 0; i < 6 && focusName() != u"cmdAdd"; ++i) key(Qt::Key_Return);
    ASSERT_EQ(focusName(), "cmdAdd");
    key(Qt::Key_Return);
  }
};

}  // namespace

// Guards the road of a receipt: the menu must open the screen, the keyboard alone must key a
// line, tick bills, save and print, and the company file must hold exactly the voucher keyed.
TEST_F(Receipts, KeyedTickedSavedAndPrintedFromTheMenu) {
  startAndLogin();
  billsOfRavi();
  menu({Qt::Key_V, Qt::Key_C, Qt::Key_P});
  ASSERT_EQ(activeScreen()->objectName(), "frmrect");
  key(Qt::Key_F2);
  keyLine(QStringLiteral("500"), 2);
  EXPECT_EQ(box("txtTotal"), "500.00");
  const long long first = saveWith(Qt::Key_F5);
  ASSERT_GT(first, 0);
  EXPECT_EQ(Ledger(first), (QStringList{"1 CUST01 0.00 500.00", "3 CASHAC 500.00 0.00"}));
  EXPECT_EQ(Settled(first), (QStringList{"1 R/1 200.00", "2 R/2 300.00"}));

  // The rest of R/2, saved and printed with F6.
  const QString pdf = qEnvironmentVariable("ORVESSA_REPORT_DIR") + QStringLiteral("/Voucher.pdf");
  QFile::remove(pdf);
  keyLine(QStringLiteral("150"), 1);
  key(Qt::Key_F6);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  const long long second = LastReceipt();
  ASSERT_GT(second, first);
  EXPECT_EQ(Settled(second), QStringList{"1 R/2 100.00"});
  EXPECT_EQ(Paise(OpenAmount(gDb->scalar("select vno from masvoucher where BillNo = 'R/2'").toLongLong(),
                             QStringLiteral("CUST01"))),
            0);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = testenv::pdfText(pdf).simplified();
  for (const char* expected : {"Cash Voucher", "Ravi Traders", "Cash", "15/03/2024", "150.00"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();

  // F3: the voucher list; OK brings a receipt back for change, F5 saves it unchanged.
  key(Qt::Key_F3);
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen()->objectName(), "frmEditDisplay");
  QTest::mouseClick(activeScreen()->findChild<QPushButton*>(QStringLiteral("Cmd(2)")), Qt::LeftButton);
  ASSERT_TRUE(settle());
  auto* screen = qobject_cast<frmrect*>(activeScreen());
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->EntryMode, "M");
  const long long reopened = screen->OpenVno;
  const QStringList reopenedSettled = Settled(reopened), reopenedLedger = Ledger(reopened);
  ASSERT_TRUE(reopened == first || reopened == second);
  messages().clear();
  key(Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  const long long saved = LastReceipt();
  EXPECT_GT(saved, second);
  EXPECT_EQ(Settled(saved), reopenedSettled);
  EXPECT_EQ(Ledger(saved), reopenedLedger);
  EXPECT_EQ(gDb->scalar("select count(*) from masvoucher where vno = ?", {reopened}).toLongLong(), 0);

  // F4: the list again; OK asks, Yes deletes, and its bills are open again.
  key(Qt::Key_F4);
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen()->objectName(), "frmEditDisplay");
  messages().answer(MsgAnswer::Yes);
  QTest::mouseClick(activeScreen()->findChild<QPushButton*>(QStringLiteral("Cmd(2)")), Qt::LeftButton);
  ASSERT_TRUE(waitFor([this] { return messages().saw(QStringLiteral("Deleted")); }))
      << messages().texts().join('|').toStdString();
  EXPECT_TRUE(messages().saw(QStringLiteral("Are You Sure to Delete")));
  EXPECT_EQ(gDb->scalar("select count(*) from masvoucher where Vtype = 'RECEIPT'").toLongLong(), 1);
  key(Qt::Key_Escape);
  ASSERT_TRUE(settle());
}

// Guards a receipt keyed by a new user: the bill list scrolled sideways; the arrow keys moved
// between Cash and Bank without choosing; after Add the focus stayed on Add, so a second
// Enter added the line again; no one said which number the voucher was saved under; and no
// receipt was printed for the party.
TEST_F(Receipts, BankChosenByArrowsLineAddedOnceNumberToldAndPrintedOnTheReceipt) {
  startAndLogin();
  billsOfRavi();
  menu({Qt::Key_V, Qt::Key_C, Qt::Key_P});
  auto* screen = qobject_cast<frmrect*>(activeScreen());
  ASSERT_NE(screen, nullptr);
  // The bill list shows its columns without scrolling sideways.
  auto* bills = screen->findChild<QTreeView*>(QStringLiteral("lstBills"));
  ASSERT_NE(bills, nullptr);
  EXPECT_LE(bills->header()->length(), bills->viewport()->width());
  auto* cash = screen->findChild<QRadioButton*>(QStringLiteral("optCash"));
  auto* bank = screen->findChild<QRadioButton*>(QStringLiteral("optBank"));
  ASSERT_TRUE(cash && bank);
  cash->setFocus();
  key(Qt::Key_Right);
  EXPECT_TRUE(bank->isChecked());
  EXPECT_FALSE(cash->isChecked());
  EXPECT_EQ(focusName(), "dbcBank");
  bank->setFocus();
  key(Qt::Key_Left);
  EXPECT_TRUE(cash->isChecked());
  EXPECT_FALSE(bank->isChecked());
  EXPECT_EQ(focusName(), "optCash");
  EXPECT_FALSE(screen->findChild<QWidget*>(QStringLiteral("txtChq"))->isEnabled());
  key(Qt::Key_Down);
  ASSERT_TRUE(bank->isChecked());
  ASSERT_EQ(focusName(), "dbcBank");
  type(QStringLiteral("Bank Current"));
  key(Qt::Key_Return);
  for (int i = 0; i < 4 && focusName() != u"cmdAcc"; ++i) key(Qt::Key_Return);

  // A line of 200 for Ravi Traders settling R/1, paid by cheque 778899.
  ASSERT_EQ(focusName(), "cmdAcc");
  key(Qt::Key_Return);
  lookup(CustHelp(), QStringLiteral("Ravi"));
  type(QStringLiteral("200"));
  key(Qt::Key_Return);
  ASSERT_EQ(focusName(), "lstBills");
  key(Qt::Key_Space);
  for (int i = 0; i < 6 && focusName() != u"txtChq"; ++i) key(Qt::Key_Return);
  ASSERT_EQ(focusName(), "txtChq");
  type(QStringLiteral("778899"));
  for (int i = 0; i < 4 && focusName() != u"cmdAdd"; ++i) key(Qt::Key_Return);
  ASSERT_EQ(focusName(), "cmdAdd");
  key(Qt::Key_Return);
  EXPECT_EQ(focusName(), "cmdAcc") << "the next line starts at its account";
  EXPECT_EQ(screen->findChild<QTableWidget*>(QStringLiteral("grdLines"))->rowCount(), 1);
  EXPECT_EQ(box("txtTotal"), "200.00");

  // F7: saved, the number told on the status line, and the receipt printed.
  const QString pdf = qEnvironmentVariable("ORVESSA_REPORT_DIR") + QStringLiteral("/Receipt.pdf");
  QFile::remove(pdf);
  const long long vno = saveWith(Qt::Key_F7);
  ASSERT_GT(vno, 0);
  EXPECT_EQ(Ledger(vno), (QStringList{"1 CUST01 0.00 200.00", "3 BANK01 200.00 0.00"}));
  auto* note = window->findChild<QLabel*>(QStringLiteral("SavedNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), QStringLiteral("Receipt No. %1 saved").arg(vno));
  EXPECT_TRUE(note->isVisible());
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = testenv::pdfText(pdf).simplified();
  for (const QString& expected : {QStringLiteral("RECEIPT"), QStringLiteral("Ravi Traders"), QStringLiteral("200.00")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();

  // Leaving the screen takes its note along.
  key(Qt::Key_Escape);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(note->text().isEmpty());
}

// Guards the bank box reached by Right from Cash: empty, it held the keys, Left moved nothing
// and Esc asked to leave the whole receipt. Left at its start and Esc while no bank is chosen
// go back to Cash; Tab leaves it for the date, as from any box.
TEST_F(Receipts, TheBankBoxIsLeftByLeftEscAndTab) {
  startAndLogin();
  menu({Qt::Key_V, Qt::Key_C, Qt::Key_P});
  QWidget* screen = activeScreen();
  ASSERT_NE(qobject_cast<frmrect*>(screen), nullptr);
  auto* cash = screen->findChild<QRadioButton*>(QStringLiteral("optCash"));
  auto* bank = screen->findChild<QRadioButton*>(QStringLiteral("optBank"));
  ASSERT_TRUE(cash && bank);
  cash->setFocus();
  for (const Qt::Key back : {Qt::Key_Left, Qt::Key_Escape}) {
    SCOPED_TRACE(back == Qt::Key_Left ? "Left" : "Esc");
    key(Qt::Key_Right);
    ASSERT_EQ(focusName(), "dbcBank");
    ASSERT_TRUE(bank->isChecked());
    key(back);
    EXPECT_EQ(focusName(), "optCash");
    EXPECT_TRUE(cash->isChecked());
    EXPECT_FALSE(bank->isChecked());
    EXPECT_FALSE(screen->findChild<QWidget*>(QStringLiteral("txtChq"))->isEnabled());
  }
  key(Qt::Key_Right);
  key(Qt::Key_Tab);
  EXPECT_EQ(focusName(), "dtpDate");
  key(Qt::Key_Backtab);  // back into the bank box, its list dropped down: Esc still goes back
  ASSERT_EQ(focusName(), "dbcBank");
  ASSERT_TRUE(waitFor([] { return QApplication::activePopupWidget() != nullptr; }));
  key(Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(focusName(), "optCash");
  EXPECT_TRUE(cash->isChecked());
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  ASSERT_TRUE(screen->isVisible());
}

