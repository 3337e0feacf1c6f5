// The VAT registers reached through the real program: the VAT book from the menu, and the CST
// book chosen from the menu while the VAT book is open.
#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "programtest.h"
#include "registers/frmvatbook.h"
#include "ui/reportview.h"

namespace {

class TaxRegisters : public ProgramTest {
 protected:
  // A sales bill of the delivered cash-sales customer, booked to one of the delivered sales accounts.
  static void SaleBill(const QString& billNo, const QString& account) {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('SALE', ?, '2024-03-14', "
               "'CSALES', 'TESTPC')",
               {billNo});
    gDb->exsql("insert into salepur (vno, accid, salesid, trndate, billno, salesamt, salestax, billamt) "
               "values (?, 'CSALES', ?, '2024-03-14', ?, 100, 4, 104)",
               {gDb->lastInsertId(), account, billNo});
  }
  static QStringList Bills(const frmVatBook& book) {
    QStringList bills;
    for (int r = 1; r <= book.grid()->dataRowCount(); ++r) bills << book.grid()->TextMatrix(r, kVatBillNo);
    return bills;
  }
};

// Guards the book chosen again from the menu while it is open: the one screen takes the CST
// class at once and lists the CST bills only, under the CST title.
TEST_F(TaxRegisters, CstBookChosenWhileTheVatBookIsOpen) {
  startAndLogin();
  SaleBill("S-VAT", "SAL002");  // VAT001
  SaleBill("S-CST", "SAL004");  // CST001
  menu({Qt::Key_R, Qt::Key_V, Qt::Key_B});
  auto* book = qobject_cast<frmVatBook*>(activeScreen());
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Bills(*book), QStringList{"S-VAT"});

  auto* cstEntry = window->findChild<QAction*>("vatrep(5)");
  ASSERT_NE(cstEntry, nullptr);
  cstEntry->trigger();
  ASSERT_TRUE(settle());
  EXPECT_EQ(activeScreen(), book);
  EXPECT_EQ(book->book(), TaxBook::Cst);
  EXPECT_EQ(Bills(*book), QStringList{"S-CST"});
  EXPECT_TRUE(book->windowTitle().endsWith(" CST Book    (Sales) ")) << book->windowTitle().toStdString();
}

}  // namespace
