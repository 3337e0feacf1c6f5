// The export invoice keyed on the real screen, saved, printed as invoice and packing list
// (the PDF read back), and reopened.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "../invoicing/invoicefixture.h"
#include "../masters/screentest.h"
#include "export/frmexport.h"
#include "testenv.h"
#include "ui/datacombo.h"

namespace {
class ExportScreen : public CompanyTest, public ScreenDriver<frmExport> {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    fixture::Party("BUY001", "Overseas Buyer", 100000);
    fixture::SalesAccount("SALEX1", "Export Sales", "CST001", 4);
    fixture::Product("P001", "Steel Rod", 100);
    fixture::Product("P002", "Copper Wire", 40);
    fixture::Series("E1", "EXP0001", "EXPORT");
  }
  void TearDown() override {
    closeScreen();
    CompanyTest::TearDown();
  }
  void open(const QString& mode = QStringLiteral("I"), long long vno = 0) {
    closeScreen();
    gMode = mode;
    gSelVno = vno;
    show(new frmExport);
    QCoreApplication::processEvents();
  }
  QString text(const QString& name) { return ctl<QLineEdit>(name)->text(); }
  void keyLine(const QString& id, const QString& qty, const QString& rate, int per, const QString& disc,
               const QString& marks, const QString& netWt, const QString& grossWt) {
    screen->setLookupLabel(QStringLiteral("lblProd"), id, id);
    screen->PRDHLP();
    ctl<QComboBox>(QStringLiteral("cmbRate"))->setCurrentIndex(per);
    Type(screen, QStringLiteral("txtprd(0)"), qty);
    Type(screen, QStringLiteral("txtprd(1)"), rate);
    Type(screen, QStringLiteral("txtprd(2)"), disc);
    Type(screen, QStringLiteral("txtprd(4)"), marks);
    Type(screen, QStringLiteral("txtprd(6)"), QStringLiteral("2 cartons"));
    Type(screen, QStringLiteral("txtprd(7)"), netWt);
    Type(screen, QStringLiteral("txtprd(8)"), grossWt);
    ctl(QStringLiteral("cmdprd(0)"))->setFocus();
    QTest::keyClick(ctl(QStringLiteral("cmdprd(0)")), Qt::Key_Return);
  }
  // 40 at 100 per 40 (100.00) and 200 at 50 per 100 less 10 % (90.00); 4 % tax: bill 197.60.
  void keyInvoice() {
    screen->setLookupLabel(QStringLiteral("lblAcc"), QStringLiteral("BUY001"), QStringLiteral("Overseas Buyer"));
    screen->HLP();
    auto* sales = ctl<DataCombo>(QStringLiteral("dbcsales(0)"));
    sales->setBoundText(QStringLiteral("SALEX1"));
    emit sales->activated(sales->currentIndex());
    Type(screen, QStringLiteral("txtSale(8)"), QStringLiteral("USD"));
    keyLine("P001", "40", "100", 1, "", "AB/1-2", "38", "40");
    keyLine("P002", "200", "50", 2, "10", "AB/3", "195", "201");
    Type(screen, QStringLiteral("TxtExp(2)"), QStringLiteral("Acme GmbH"));
    Type(screen, QStringLiteral("TxtExp(11)"), QStringLiteral("Nhava Sheva"));
  }
  QString printed(const QString& name) {
    const QString path = qEnvironmentVariable("ORVESSA_REPORT_DIR") + QLatin1Char('/') + name + QStringLiteral(".pdf");
    return QFile::exists(path) ? testenv::pdfText(path).simplified() : QString();
  }
};
}  // namespace

// A wrong rate-per divisor or a lost packing-list field shows on the totals, the stored
// lines and both printed documents.
TEST_F(ExportScreen, KeyedInvoiceSavesAndPrintsAsInvoiceAndPackingList) {
  open();
  keyInvoice();
  EXPECT_EQ(text("txtprd(9)"), "3");  // the next line's place on the packing list
  EXPECT_DOUBLE_EQ(screen->totals().netSales, 190);
  EXPECT_DOUBLE_EQ(screen->totals().bill, 197.6);
  EXPECT_EQ(text("txtprd(7)"), "195");  // the weights stay for the next line

  screen->onToolbar(QStringLiteral("EXP"));
  const long long vno = screen->SavedVno;
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(gDb->scalar("select group_concat(Seq || ':' || NetWt || ':' || GrosWt || ':' || JobNO, ',') from "
                        "(select * from invstk where vno = ? order by srno)", {vno}).toString(),
            "1:38.0:40.0:2 cartons,2:195.0:201.0:2 cartons");
  const QString invoice = printed("InvoiceEXPO");
  for (const char* expected : {"EXPORT INVOICE", "Overseas Buyer", "EXP0001", "USD", "Acme GmbH", "Nhava Sheva",
                               "100.00", "90.00", "197.60", "AB/1-2"})
    EXPECT_TRUE(invoice.contains(QLatin1String(expected))) << expected << "\n" << invoice.toStdString();

  // Reopened for modification, everything keyed comes back, and the packing list prints it.
  open(QStringLiteral("M"), vno);
  EXPECT_EQ(text("txtSale(8)"), "USD");
  EXPECT_EQ(text("TxtExp(2)"), "Acme GmbH");
  EXPECT_DOUBLE_EQ(screen->totals().bill, 197.6);
  screen->onToolbar(QStringLiteral("PACK"));
  const long long again = screen->SavedVno;
  ASSERT_NE(again, 0);
  EXPECT_NE(again, vno);
  EXPECT_EQ(fixture::Count("Export"), 1);
  EXPECT_EQ(gDb->scalar("select group_concat(Seq || ':' || NetWt, ',') from (select * from invstk where vno = ? "
                        "order by srno)", {again}).toString(),
            "1:38.0,2:195.0");
  const QString packing = printed("InvoicePACKING");
  for (const char* expected : {"PACKING LIST", "AB/3", "2 cartons", "195.00", "201.00"})
    EXPECT_TRUE(packing.contains(QLatin1String(expected))) << expected << "\n" << packing.toStdString();
}

// The bill's description used to follow its number ("Bill No. EXP0001"), so the bill and every
// ledger line carried particulars nobody typed: a new invoice stores a blank, one with a
// description stores it, and a reopened invoice keeps its own when saved again.
TEST_F(ExportScreen, DescriptionIsOnlyWhatWasTyped) {
  auto stored = [](long long vno) {
    QStringList texts{gDb->scalar("select trim(particulars) from salepur where vno = ?", {vno}).toString()};
    const Recordset ledger = gDb->openrset("select trim(ifnull(Particulars, '')) as p from ldgr where vno = ?", {vno});
    for (int r = 0; r < ledger.recordCount(); ++r) texts << ledger.at(r, "p").toString();
    texts.removeDuplicates();
    return texts;
  };
  open();
  keyInvoice();
  EXPECT_EQ(text("txtSale(9)"), "") << "the number wrote no description";
  QTest::keyClick(ctl(QStringLiteral("txtSale(0)")), Qt::Key_F5);
  const long long blank = screen->SavedVno;
  ASSERT_NE(blank, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(stored(blank), QStringList({""}));

  open();
  keyInvoice();
  ctl<QLineEdit>(QStringLiteral("txtSale(9)"))->setText(QStringLiteral("Shipped per LC 42"));
  QTest::keyClick(ctl(QStringLiteral("txtSale(0)")), Qt::Key_F5);
  const long long described = screen->SavedVno;
  ASSERT_NE(described, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(stored(described), QStringList({"Shipped per LC 42"}));

  open(QStringLiteral("M"), described);
  EXPECT_EQ(text("txtSale(9)"), "Shipped per LC 42");
  QTest::keyClick(ctl(QStringLiteral("txtSale(0)")), Qt::Key_F5);
  ASSERT_NE(screen->SavedVno, described);
  EXPECT_EQ(stored(screen->SavedVno), QStringList({"Shipped per LC 42"}));
}

// The screen refuses a bill without currency, naming the field, and saves nothing.
TEST_F(ExportScreen, RefusesASaveWithoutCurrency) {
  open();
  keyInvoice();
  ctl<QLineEdit>(QStringLiteral("txtSale(8)"))->clear();
  messages().expect("Currency Type Not Entered ");
  QTest::keyClick(ctl(QStringLiteral("txtSale(0)")), Qt::Key_F5);
  EXPECT_TRUE(messages().saw("Currency Type Not Entered "));
  EXPECT_TRUE(ctl(QStringLiteral("txtSale(8)"))->hasFocus()) << "the focus goes to the missing currency";
  EXPECT_EQ(screen->SavedVno, 0);
  EXPECT_EQ(fixture::Count("Export"), 0);
}

// Guards the export invoice's status line: it named an F6 key the screen does not have, with a
// blank at either end, and F6 dropped the print list down; three blanks stayed after closing.
TEST_F(ExportScreen, StatusLineNamesOnlyTheScreensKeys) {
  open();
  EXPECT_EQ(screen->property("KeyHints").toString(),
            "F1 - Help   F2 - New   F3 - Modify   F4 - Delete   F5 - Save   Esc - Exit");
  KeyOn(screen, QStringLiteral("txtSale(8)"), Qt::Key_F6);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "F6 dropped the print list down";
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  screen->close();
  EXPECT_EQ(screen->property("KeyHints").toString(), " ");
}
