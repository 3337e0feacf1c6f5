// The CALDERN sales voucher keyed on the real screen: "MISC" lines and their narrations, the
// per-line stock check, delivery challans taken and given back, save, ledger, reopen, delete,
// and its print read back from the PDF.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "../invoicing/invoicefixture.h"
#include "../masters/screentest.h"
#include "data/values.h"
#include "export/caldernprint.h"
#include "export/core/caldernsale.h"
#include "export/frmsalecaldern.h"
#include "testenv.h"
#include "ui/datacombo.h"

namespace {
class CaldernSale : public CompanyTest, public ScreenDriver<frmSaleCaldern> {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    fixture::Party("CUST01", "Kiran Traders", 100000);
    fixture::Party("CUST02", "D'Souza & Sons", 100000);
    fixture::SalesAccount("SALV", "Sales VAT", "VAT001", 5);
    fixture::SalesAccount("SALC", "Sales CST", "CST", 2);
    fixture::ChargeAccount("FRT", "Freight");
    fixture::Product("P001", "Steel Rod", 100, 50);
    fixture::Product("P002", "Copper Wire", 40, 50);
    fixture::Product("P009", "MISC", 0, 1000);
    fixture::Series("S1", "CAL0001");
  }
  void TearDown() override {
    closeScreen();
    CompanyTest::TearDown();
  }
  void open(const QString& mode = QStringLiteral("I"), long long vno = 0) {
    closeScreen();
    gMode = mode;
    gSelVno = vno;
    show(new frmSaleCaldern);
    QCoreApplication::processEvents();
  }
  QString text(const QString& name) { return ctl<QLineEdit>(name)->text(); }
  void pick(const QString& combo, const QString& shown) { Choose(ctl<QComboBox>(combo), shown); }
  void click(const QString& button) { QTest::mouseClick(ctl<QPushButton>(button), Qt::LeftButton); }
  void keyLine(const QString& product, const QString& qty, const QString& rate, const QString& narration = {}) {
    pick(QStringLiteral("dbcsales(5)"), product);
    Type(screen, QStringLiteral("txtprd(0)"), qty);
    Type(screen, QStringLiteral("txtprd(1)"), rate);
    if (!narration.isNull()) Type(screen, QStringLiteral("txtprd(6)"), narration);
    click(QStringLiteral("cmdprd(0)"));
  }
  void header(const QString& customer, const QString& salesAccount) {
    pick(QStringLiteral("dbcsales(3)"), customer);
    pick(QStringLiteral("dbcsales(0)"), salesAccount);
  }
  long long saveVoucher(const QString& key = QStringLiteral("Save")) {
    screen->onToolbar(key);
    return screen->SavedVno;
  }
  // A delivery challan of `party` with lines (product, qty, rate), numbered from 1.
  long long challan(const QString& number, const QString& party, const std::vector<std::tuple<QString, double, double>>& lines) {
    gDb->exsql("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values ('CHALLAN', ?, '2024-03-02', ?, 'X')",
               {number, party});
    const long long vno = gDb->lastInsertId();
    int srno = 1;
    for (const auto& [prodid, qty, rate] : lines)
      gDb->exsql("insert into invstk (vno, srno, prodid, qty, rate, IssRec, trndate) values (?, ?, ?, ?, ?, 'I', '2024-03-02')",
                 {vno, srno++, prodid, qty, rate});
    return vno;
  }
  QString stockLines(long long vno, const QString& columns = QStringLiteral("prodid || ':' || qty")) {
    return Scalar(QStringLiteral("select group_concat(x, ',') from (select %1 as x from invstk where vno = ? "
                                 "order by srno)").arg(columns), {vno}).toString();
  }
  QString printed(const QString& name) {
    const QString path = qEnvironmentVariable("ORVESSA_REPORT_DIR") + QLatin1Char('/') + name + QStringLiteral(".pdf");
    return QFile::exists(path) ? testenv::pdfText(path).simplified() : QString();
  }
};
}  // namespace

// A narration lost, kept on a line of another product, or not printed shows on the stored
// stock lines and the printed invoice; the heading follows the invoice type and tax account.
TEST_F(CaldernSale, MiscNarrationIsStoredOnItsLineOnlyAndPrinted) {
  open();
  EXPECT_EQ(ctl<QComboBox>("CmbInvType")->currentText(), "Tax");
  header("Kiran Traders", "Sales VAT");
  keyLine("MISC", "1", "250", "  Loading charges ");
  // The box keeps its text for the next line, but a line of another product stores none.
  EXPECT_EQ(text("txtprd(6)"), "  Loading charges ");
  keyLine("Steel Rod", "2", "100");
  EXPECT_EQ(GridColumn(ctl<QTableWidget>("dbgrdsale"), 7), QStringList({"Loading charges ", " "}));
  EXPECT_DOUBLE_EQ(screen->totals().netSales, 450);
  EXPECT_DOUBLE_EQ(screen->totals().bill, 472.5);

  const long long vno = saveVoucher(QStringLiteral("Print"));
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(stockLines(vno, "prodid || ':' || narr"), "P009:Loading charges ,P001: ");
  EXPECT_EQ(Scalar("select invtype from salepur where vno = ?", {vno}).toInt(), 0);
  const QString invoice = printed("InvoiceCaldern");
  for (const char* expected : {"TAX INVOICE", "Kiran Traders", "CAL0001", "Loading charges", "Steel Rod", "250.00",
                               "472.50"})
    EXPECT_TRUE(invoice.contains(QLatin1String(expected))) << expected << "\n" << invoice.toStdString();
  // After the save the screen is a new voucher without an invoice type.
  EXPECT_EQ(ctl<QComboBox>("CmbInvType")->currentIndex(), -1);
  EXPECT_EQ(text("txtSale(0)"), "CAL0002");
}

// The narration box appears for the product "MISC" only (letter case counts) and takes the
// focus; any other product hides it.
TEST_F(CaldernSale, NarrationBoxOnlyForMisc) {
  gDb->exsql("insert into Products (prodid, ProdName, Price) values ('P010', 'Misc', 1)");
  open();
  QWidget* box = ctl("txtprd(6)");
  QWidget* label = ctl("Label13");
  pick("dbcsales(5)", "MISC");
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(label->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
  pick("dbcsales(5)", "Misc");
  EXPECT_FALSE(box->isVisible());
  EXPECT_FALSE(label->isVisible());
}

// Esc in the product list or the charge account must move on through the voucher, not leave
// the screen with the voucher unsaved.
TEST_F(CaldernSale, EscFromProductGoesToChargesThenTax) {
  open();
  header("Kiran Traders", "Sales VAT");
  QWidget* product = ctl("dbcsales(5)");
  product->setFocus();
  QTest::keyClick(product, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ctl("DbCboOchrg(0)")->hasFocus(); }));
  QTest::keyClick(ctl("DbCboOchrg(0)"), Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ctl("txtSale(3)")->hasFocus(); }));
  EXPECT_TRUE(screen->isVisible());
}

// The stock check counts the saved vouchers: a line beyond stock is refused, but a voucher
// being modified is not held against its own saved lines.
TEST_F(CaldernSale, StockCheckLeavesOutTheVoucherBeingModified) {
  gInvStk = false;
  open();
  header("Kiran Traders", "Sales VAT");
  keyLine("Steel Rod", "60", "100");
  EXPECT_TRUE(messages().saw(" Stock is only 50"));
  EXPECT_EQ(ctl<QTableWidget>("dbgrdsale")->rowCount(), 0);
  keyLine("Steel Rod", "40", "100");
  const long long vno = saveVoucher();
  ASSERT_NE(vno, 0);

  open(QStringLiteral("M"), vno);
  messages().clear();
  PickRow(ctl<QTableWidget>("dbgrdsale"), 0);
  Type(screen, QStringLiteral("txtprd(0)"), QStringLiteral("50"));
  click(QStringLiteral("cmdprd(0)"));
  EXPECT_FALSE(messages().saw(" Stock is only 10")) << messages().texts().join("|").toStdString();
  const long long again = saveVoucher();
  ASSERT_NE(again, 0);
  EXPECT_EQ(stockLines(again), "P001:50.0");
}

// Round-off, a typed tax and charges after tax must post a balanced voucher: the customer
// the rounded bill, the tax as typed, "RNDOFF" the difference.
TEST_F(CaldernSale, PostsTheRoundedBillTypedTaxAndCharges) {
  open();
  header("Kiran Traders", "Sales VAT");
  keyLine("Steel Rod", "3", "100");
  // Freight of 34.50 after tax.
  pick("DbCboOchrg(0)", "Freight");
  Type(screen, QStringLiteral("txtSale(33)"), QStringLiteral("34.50"));
  ctl<QComboBox>("combo(0)")->setCurrentIndex(0);
  ctl<QComboBox>("combo(1)")->setCurrentIndex(1);
  click(QStringLiteral("cmdochrg(0)"));
  EXPECT_DOUBLE_EQ(screen->totals().bill, 349.5);
  auto* tax = ctl<QLineEdit>("txtSale(3)");
  tax->clear();
  QTest::keyClicks(tax, "16");
  ctl<QCheckBox>("chkRound")->setChecked(true);
  EXPECT_DOUBLE_EQ(screen->totals().bill, 350.5);
  const long long vno = saveVoucher();
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  const Recordset bill = gDb->openrset("select billamt, salestax, roundoff from salepur where vno = ?", {vno});
  EXPECT_DOUBLE_EQ(bill.number("billamt"), 350);
  EXPECT_DOUBLE_EQ(bill.number("salestax"), 16);
  EXPECT_EQ(Scalar("select group_concat(x, ',') from (select accid || ':' || ifnull(damount, 0) || ':' || "
                   "ifnull(camount, 0) as x from ldgr where vno = ? order by srno)", {vno}).toString(),
            "CUST01:350.0:0.0,SALV:0.0:300.0,VAT001:0.0:16.0,FRT:0.0:34.5,RNDOFF:0.5:0.0");
}

// Lines taken from challans must leave their challans at the save, follow a modified voucher
// and go back to their own challans (and only they) when it is deleted.
TEST_F(CaldernSale, DeletedSaleGivesEachChallanItsLinesBack) {
  const long long ch1 = challan("CH1", "CUST01", {{"P001", 3, 100}, {"P002", 5, 40}});
  const long long ch2 = challan("CH2", "CUST01", {{"P002", 2, 40}});
  challan("CH1", "CUST02", {{"P001", 9, 100}});  // another customer's challan of the same number
  open();
  header("Kiran Traders", "Sales VAT");
  click(QStringLiteral("cmdChallan"));
  auto* list = ctl<QTreeWidget>("listview");
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(0)->text(2), QString::number(ch1));
  click(QStringLiteral("CmdSelectAll"));
  click(QStringLiteral("CmdOK"));
  keyLine("MISC", "1", "10", "Packing");
  EXPECT_DOUBLE_EQ(screen->totals().netSales, 590);
  const long long vno = saveVoucher();
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  EXPECT_EQ(stockLines(ch1), "");
  EXPECT_EQ(stockLines(ch2), "");

  // Modified, the lines keep their challans under the new voucher number.
  open(QStringLiteral("M"), vno);
  EXPECT_DOUBLE_EQ(screen->totals().netSales, 590);
  EXPECT_EQ(text("txtprd(6)"), "");
  const long long again = saveVoucher();
  ASSERT_NE(again, 0);
  EXPECT_EQ(stockLines(again, "prodid || ':' || VnoCh || ':' || ifnull(narr, '')"),
            QStringLiteral("P001:%1:,P002:%1:,P002:%2:,P009:0:Packing ").arg(ch1).arg(ch2));

  messages().answer(MsgAnswer::Yes);
  open(QStringLiteral("D"), again);
  EXPECT_TRUE(QTest::qWaitFor([&] { return messages().saw("Deleted"); }));
  EXPECT_EQ(stockLines(ch1), "P001:3.0,P002:5.0");
  EXPECT_EQ(stockLines(ch2), "P002:2.0");
  EXPECT_EQ(Scalar("select count(*) from invstk where vno = ? or vno = 0", {again}).toInt(), 0);
  EXPECT_EQ(Scalar("select count(*) from masvoucher where vno = ?", {again}).toInt(), 0);
}

// The printed heading: a wrong choice names a retail bill a tax invoice, or the reverse.
TEST_F(CaldernSale, HeadingByInvoiceTypeAndTaxAccount) {
  const struct {
    int invType;
    const char* taxAccount;
    const char* heading;
  } cases[] = {{0, "VAT", "TAX INVOICE"},  {0, "VAT001", "TAX INVOICE"}, {0, "CST", "INVOICE"},
               {1, "VAT", "RETAIL/CASH MEMO/BILL"}, {1, "", "RETAIL/CASH MEMO/BILL"}, {-1, "VAT", "INVOICE"}};
  for (const auto& c : cases)
    EXPECT_EQ(CaldernHeading(c.invType, QLatin1String(c.taxAccount)), QLatin1String(c.heading))
        << c.invType << " " << c.taxAccount;
}

// A retail bill on a central-tax account prints as such, with the customer's name as typed.
TEST_F(CaldernSale, RetailBillPrintsItsHeadingAndCustomer) {
  open();
  header("D'Souza & Sons", "Sales CST");
  ctl<QComboBox>("CmbInvType")->setCurrentIndex(1);
  keyLine("Copper Wire", "5", "40");
  const long long vno = saveVoucher(QStringLiteral("Print"));
  ASSERT_NE(vno, 0) << messages().texts().join("|").toStdString();
  const QString invoice = printed("InvoiceCaldern");
  for (const char* expected : {"RETAIL/CASH MEMO/BILL", "D'Souza & Sons", "Copper Wire", "204.00"})
    EXPECT_TRUE(invoice.contains(QLatin1String(expected))) << expected << "\n" << invoice.toStdString();
}
