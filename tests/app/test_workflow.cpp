// End-to-end runs of the real program: the main window with every screen registered, the
// company opened through selection and login, and the screens driven from the menus with the
// keyboard, as a user works through a day.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QAction>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "app/appscreens.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "data/rates.h"
#include "data/vouchers.h"
#include "invoicing/core/invoicereopen.h"
#include "programtest.h"
#include "shell/companyopen.h"
#include "shell/core/compaction.h"
#include "shell/frmlogin.h"
#include "shell/mdiform1.h"
#include "shell/menutable.h"
#include "shell/startup.h"
#include "testenv.h"
#include "ui/lookupdialogs.h"
#include "ui/reportview.h"
#include "ui/screenregistry.h"
#include "ui/voucherlist.h"

namespace {

// The figures a day of trade leaves in the company file.
QVariant Scalar(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params); }
long long Count(const QString& sql, const SqlParams& params = {}) { return Scalar(sql, params).toLongLong(); }
// Vouchers whose ledger lines do not balance (debits against credits, to the paisa).
QStringList UnbalancedVouchers() {
  const Recordset rs = gDb->openrset(QStringLiteral(
      "select vno, round(sum(ifnull(Damount, 0)) - sum(ifnull(Camount, 0)), 2) as diff from ldgr "
      "group by vno having abs(diff) >= 0.005"));
  QStringList out;
  for (int r = 0; r < rs.recordCount(); ++r) out << rs.at(r, "vno").toString() + "=" + rs.at(r, "diff").toString();
  return out;
}
double Debit(long long vno, const QString& accid) {
  return Scalar("select round(sum(ifnull(Damount, 0)) - sum(ifnull(Camount, 0)), 2) from ldgr where vno = ? and Accid = ?",
                {vno, accid}).toDouble();
}
// A voucher's ledger lines as account and amounts, in a stable order.
QStringList LedgerLines(long long vno) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select Accid, round(ifnull(Damount, 0), 2) as d, round(ifnull(Camount, 0), 2) as c from ldgr "
                     "where vno = ? order by Accid, d, c"), {vno});
  QStringList out;
  for (int r = 0; r < rs.recordCount(); ++r)
    out << rs.at(r, "Accid").toString() + " " + rs.at(r, "d").toString() + " " + rs.at(r, "c").toString();
  return out;
}
long long LastVoucher(const QString& vtype) {
  return Count("select ifnull(max(vno), 0) from masvoucher where Vtype = ?", {vtype});
}

class Workflow : public ProgramTest {
 protected:
  // Masters > Customers, > Supplier and > Product, each typed and saved with F5.
  void createMasters() {
    menu({Qt::Key_M, Qt::Key_C});
    type(QStringLiteral("Ravi Traders"));
    key(Qt::Key_Return);
    type(QStringLiteral("Main Road"));
    key(Qt::Key_F5);
    menu({Qt::Key_M, Qt::Key_S});
    type(QStringLiteral("Kiran Steels"));
    key(Qt::Key_F5);
    key(Qt::Key_Escape);
    ASSERT_TRUE(settle());
    menu({Qt::Key_M, Qt::Key_P});
    for (const char* field : {"Steel Rod", "SR-10", "Nos", "80"}) {
      type(QLatin1String(field));
      key(Qt::Key_Return);
    }
    type(QStringLiteral("100"));
    key(Qt::Key_F5);
    key(Qt::Key_Escape);
    ASSERT_TRUE(settle());
  }
  // Vouchers > Purchase Voucher > Purchase Invoice: 50 Steel Rods at 80 from Kiran Steels on
  // their bill KS/101, 4 % VAT.
  void keyPurchase() {
    menu({Qt::Key_V, Qt::Key_P, Qt::Key_I});
    ASSERT_EQ(activeScreen()->objectName(), "frmPurchase");
    key(Qt::Key_Return);  // Supplier...
    lookup(CustHelp(), QStringLiteral("Kir"));
    type(QStringLiteral("KS/101"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);  // the date stays
    type(QStringLiteral("Purchases VAT 4"));
    key(Qt::Key_Return);
    keyLine(QStringLiteral("50"), QStringLiteral("80"));
    key(Qt::Key_F5);
    key(Qt::Key_Escape);
    ASSERT_TRUE(settle());
  }
  // Vouchers > Sales Voucher > Sales Invoice.
  void openSale() {
    menu({Qt::Key_V, Qt::Key_S, Qt::Key_I});
    ASSERT_EQ(activeScreen()->objectName(), "frmSale");
  }
  // Ravi Traders, Sales VAT 12.5 %, `qty` Steel Rods at the product's price of 100.
  void keySale(const QString& qty) {
    click(QStringLiteral("CmdCust"));
    lookup(CustHelp(), QStringLiteral("Ravi"));
    key(Qt::Key_Return);  // the invoice number stays
    key(Qt::Key_Return);  // the date stays
    type(QStringLiteral("Sales VAT 12.5"));
    key(Qt::Key_Return);
    keyLine(qty, {});
  }
  // Product... through the lookup, the quantity, the rate (kept when empty), and Enter on to
  // Add, which takes the line.
  void keyLine(const QString& qty, const QString& rate) {
    click(QStringLiteral("CmdProd"));
    lookup(ProdHelp(), QStringLiteral("Steel"));
    type(qty);
    key(Qt::Key_Return);
    if (!rate.isEmpty()) type(rate);
    // Enter on through the line's boxes to Add, and Enter on Add.
    for (int i = 0; i < 8 && QApplication::focusWidget()->objectName() != u"cmdprd(0)"; ++i) key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdprd(0)");
    key(Qt::Key_Return);
  }

  // F4 on the active voucher screen: the voucher list of its kind; OK on today's first
  // voucher brings the screen `form` back with it for deletion, and the question is answered
  // Yes. Another program has the keys as OK is clicked: the screen must ask all the same,
  // whenever the window system hands the main window its activation back.
  void deleteThroughList(const QString& form) {
    key(Qt::Key_F4);
    ASSERT_TRUE(settle());
    QWidget* list = activeScreen();
    ASSERT_EQ(list->objectName(), "frmEditDisplay");
    messages().answer(MsgAnswer::Yes);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(becomesActive(&elsewhere));
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("Cmd(2)")), Qt::LeftButton);
    ASSERT_TRUE(waitFor([this] { return messages().saw(QStringLiteral("Are You Sure To Delete  ? ")); }))
        << messages().texts().join('|').toStdString();
    elsewhere.close();
    ASSERT_TRUE(settle());
    ASSERT_EQ(activeScreen()->objectName(), form);
  }

};

// Guards the road of a sale: masters made from the menus must be what the invoice's lookups
// offer, the keyed invoice must store balanced ledger lines and its stock, Modify through the
// voucher list must reopen exactly that invoice and replace it, and Print must save and print.
TEST_F(Workflow, SaleKeyedModifiedAndPrintedFromTheMenus) {
  startAndLogin();
  createMasters();
  EXPECT_EQ(messages().texts(), QStringList(3, QStringLiteral("Data Saved Successfully")));
  const QString customer = Scalar("select accid from accmst where AcName = 'Ravi Traders'").toString();
  const QString product = Scalar("select prodid from Products where ProdName = 'Steel Rod'").toString();
  EXPECT_EQ(Scalar("select grpid || '|' || Adr1 from accmst where accid = ?", {customer}).toString(), "BA025|Main Road");
  EXPECT_EQ(Scalar("select grpid from accmst where AcName = 'Kiran Steels'").toString(), "BL023");
  EXPECT_DOUBLE_EQ(Scalar("select Price from Products where prodid = ?", {product}).toDouble(), 100);

  keyPurchase();
  const long long purchase = LastVoucher("PURC");
  ASSERT_NE(purchase, 0) << messages().texts().join('|').toStdString();
  EXPECT_DOUBLE_EQ(ProductStock(product), 50);

  messages().clear();
  openSale();
  keySale("10");
  key(Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  const long long sale = LastVoucher("SALE");
  ASSERT_NE(sale, 0);
  EXPECT_EQ(Scalar("select BillNo || '|' || Accid from masvoucher where vno = ?", {sale}).toString(),
            "INV0001|" + customer);
  EXPECT_DOUBLE_EQ(Scalar("select billamt from salepur where vno = ?", {sale}).toDouble(), 1125);
  EXPECT_DOUBLE_EQ(Debit(sale, customer), 1125);
  EXPECT_DOUBLE_EQ(Debit(sale, "SAL001"), -1000);
  EXPECT_DOUBLE_EQ(Debit(sale, "VAT001"), -125);
  EXPECT_TRUE(UnbalancedVouchers().isEmpty()) << UnbalancedVouchers().join(' ').toStdString();
  EXPECT_DOUBLE_EQ(ProductStock(product), 40);
  // The screen is a new invoice again, with the next number.
  EXPECT_EQ(activeScreen()->objectName(), "frmSale");
  EXPECT_EQ(box("txtSale(0)"), "INV0002");

  // F3: the voucher list of today's sales in the workspace; Enter reopens the invoice.
  key(Qt::Key_F3);
  ASSERT_TRUE(settle());
  ASSERT_NE(activeScreen(), nullptr);
  ASSERT_EQ(activeScreen()->objectName(), "frmEditDisplay");
  key(Qt::Key_Return);
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen()->objectName(), "frmSale");
  EXPECT_EQ(box("txtSale(0)"), "INV0001");
  EXPECT_EQ(label("lblAcc"), "Ravi Traders");
  EXPECT_EQ(label("lblGtot(6)"), "1125.00 ");
  // The line is picked from the grid, its quantity changed and put back.
  auto* lines = activeScreen()->findChild<QTableWidget*>("dbgrdsale");
  ASSERT_EQ(lines->rowCount(), 1);
  lines->setFocus();
  lines->selectRow(0);
  click("txtprd(0)");
  type("12");
  key(Qt::Key_Return);
  key(Qt::Key_Return);
  key(Qt::Key_Return);
  key(Qt::Key_Return);
  key(Qt::Key_Return);
  EXPECT_EQ(lines->rowCount(), 1);
  EXPECT_EQ(label("lblGtot(6)"), "1350.00 ");
  messages().clear();
  key(Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  const long long modified = LastVoucher("SALE");
  EXPECT_NE(modified, sale);
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {sale}), 0);
  EXPECT_EQ(Count("select count(*) from ldgr where vno = ?", {sale}), 0);
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'SALE'"), 1);
  EXPECT_EQ(Scalar("select BillNo from masvoucher where vno = ?", {modified}).toString(), "INV0001");
  EXPECT_DOUBLE_EQ(Debit(modified, customer), 1350);
  EXPECT_TRUE(UnbalancedVouchers().isEmpty()) << UnbalancedVouchers().join(' ').toStdString();
  EXPECT_DOUBLE_EQ(ProductStock(product), 38);
  EXPECT_EQ(box("txtSale(0)"), "INV0002");

  // F6 on a new invoice saves it and prints it from the stored rows.
  const QString pdf = qEnvironmentVariable("ORVESSA_REPORT_DIR") + QStringLiteral("/Invoice.pdf");
  QFile::remove(pdf);
  keySale("3");
  key(Qt::Key_F6);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  const long long printed = LastVoucher("SALE");
  EXPECT_NE(printed, modified);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = testenv::pdfText(pdf).simplified();
  for (const char* expected : {"Ravi Traders", "INV0002", "15/03/2024", "Steel Rod", "300.00", "337.50"})
    EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("INV0001")) << text.toStdString();
  EXPECT_DOUBLE_EQ(ProductStock(product), 35);

  // The sales entry chosen again while another screen is in front brings the open invoice
  // forward with the keys, and the main window keeps filling the screen.
  menu({Qt::Key_M, Qt::Key_C});
  ASSERT_EQ(activeScreen()->objectName(), "frmcustomer");
  openSale();
  EXPECT_TRUE(activeScreen()->isAncestorOf(QApplication::focusWidget()));
  EXPECT_EQ(box("txtSale(0)"), "INV0003");
  EXPECT_TRUE(window->isMaximized());
}

// Guards a note against an invoice: the credit note screen from the menu must offer the
// invoice for adjustment and settle it, the invoice must then refuse deletion, and deleting
// through the voucher list (the note first, then the invoice) must give back stock, ledger
// lines and the settlement.
TEST_F(Workflow, CreditNoteAdjustedThenBothDeletedThroughTheList) {
  startAndLogin();
  createMasters();
  keyPurchase();
  openSale();
  keySale("10");
  key(Qt::Key_F5);
  key(Qt::Key_Escape);
  ASSERT_TRUE(settle());
  const long long sale = LastVoucher("SALE");
  ASSERT_NE(sale, 0);
  const QString customer = Scalar("select accid from accmst where AcName = 'Ravi Traders'").toString();
  const QString product = Scalar("select prodid from Products where ProdName = 'Steel Rod'").toString();

  messages().clear();
  menu({Qt::Key_V, Qt::Key_S, Qt::Key_N});
  ASSERT_EQ(activeScreen()->objectName(), "frmCrNote");
  key(Qt::Key_Return);  // Customer...
  lookup(CustHelp(), QStringLiteral("Ravi"));
  EXPECT_EQ(box("txtSale(0)"), "CN0001");
  key(Qt::Key_Return);
  key(Qt::Key_Return);
  type(QStringLiteral("Sales VAT 12.5"));
  key(Qt::Key_Return);
  keyLine(QStringLiteral("2"), {});
  EXPECT_EQ(label("lblGtot(6)"), "225.00 ");
  click(QStringLiteral("cmdAdjust"));
  auto* bills = activeScreen()->findChild<QTreeWidget*>("lstview");
  ASSERT_NE(bills, nullptr);
  ASSERT_EQ(bills->topLevelItemCount(), 1);
  EXPECT_EQ(bills->topLevelItem(0)->text(0), "INV0001");
  key(Qt::Key_Space);  // ticks the invoice: the whole note is set off against it
  EXPECT_EQ(bills->topLevelItem(0)->text(4), "225.00");
  key(Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  const long long note = LastVoucher("CREDIT");
  ASSERT_NE(note, 0);
  EXPECT_DOUBLE_EQ(Debit(note, customer), -225);
  EXPECT_DOUBLE_EQ(AdjAmt(sale), 225);
  EXPECT_DOUBLE_EQ(ProductStock(product), 42);
  EXPECT_TRUE(UnbalancedVouchers().isEmpty()) << UnbalancedVouchers().join(' ').toStdString();

  // Delete through the voucher list: the screen reopened inside the main window must ask its
  // question when it comes forward, not only when the whole window is activated.
  // The settled invoice cannot go: Delete through the list reopens it and refuses.
  openSale();
  messages().expect(kSettledInvoice);
  deleteThroughList("frmSale");
  EXPECT_TRUE(messages().saw(kSettledInvoice)) << messages().texts().join('|').toStdString();
  EXPECT_EQ(Count("select count(*) from masvoucher where vno = ?", {sale}), 1);
  EXPECT_DOUBLE_EQ(AdjAmt(sale), 225);

  // The note goes first, with its settlement and its goods.
  messages().clear();
  menu({Qt::Key_V, Qt::Key_S, Qt::Key_N});
  deleteThroughList("frmCrNote");
  EXPECT_TRUE(messages().saw("Deleted")) << messages().texts().join('|').toStdString();
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'CREDIT'"), 0);
  EXPECT_EQ(Count("select count(*) from ldgr where vno = ?", {note}), 0);
  EXPECT_DOUBLE_EQ(AdjAmt(sale), 0);
  EXPECT_DOUBLE_EQ(ProductStock(product), 40);

  // Then the invoice.
  messages().clear();
  openSale();
  deleteThroughList("frmSale");
  EXPECT_TRUE(messages().saw("Deleted")) << messages().texts().join('|').toStdString();
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'SALE'"), 0);
  EXPECT_EQ(Count("select count(*) from ldgr where vno = ?", {sale}), 0);
  EXPECT_EQ(Count("select count(*) from invstk where vno = ?", {sale}), 0);
  EXPECT_DOUBLE_EQ(ProductStock(product), 50);
  EXPECT_TRUE(UnbalancedVouchers().isEmpty()) << UnbalancedVouchers().join(' ').toStdString();
  // The screen stays open as a new, empty invoice.
  EXPECT_EQ(activeScreen()->objectName(), "frmSale");
}

// Guards a company closed and opened again: nothing saved may be lost or doubled, this
// workstation's unsaved lines must be gone, the series must go on, and the reopened invoice
// saved again unchanged must store the same figures.
TEST_F(Workflow, CompanyOpenedAgainKeepsTheDaysWork) {
  startAndLogin();
  createMasters();
  keyPurchase();
  openSale();
  keySale("10");
  key(Qt::Key_F5);
  const long long sale = LastVoucher("SALE");
  ASSERT_NE(sale, 0);
  keySale("4");  // keyed, never saved
  ASSERT_GT(Count("select count(*) from tempprod where partname = 'TESTPC'"), 0);
  const QStringList tables = {"accmst", "Products", "masvoucher", "salepur", "invstk", "ldgr", "accrp"};
  QStringList before;
  for (const QString& t : tables) before << t + "=" + QString::number(Count("select count(*) from " + t));

  // The program ends (the unsaved invoice is left as it is) and starts again.
  messages().answer(MsgAnswer::Yes);
  window->close();
  EXPECT_EQ(testenv::endRequests(), std::vector<int>{0});
  startAgain();

  QStringList after;
  for (const QString& t : tables) after << t + "=" + QString::number(Count("select count(*) from " + t));
  EXPECT_EQ(after, before);
  EXPECT_EQ(Count("select count(*) from tempprod where partname = 'TESTPC'"), 0);
  EXPECT_DOUBLE_EQ(ProductStock(Scalar("select prodid from Products where ProdName = 'Steel Rod'").toString()), 40);

  openSale();
  EXPECT_EQ(box("txtSale(0)"), "INV0002");
  auto* lines = activeScreen()->findChild<QTableWidget*>("dbgrdsale");
  EXPECT_EQ(lines->rowCount(), 0);
  // The customer is offered once.
  click(QStringLiteral("CmdCust"));
  ASSERT_TRUE(becomesActive(&CustHelp()));
  type(QStringLiteral("Ravi"));
  EXPECT_EQ(CustHelp().list()->model().rowCount(), 1);
  key(Qt::Key_Escape);
  backToMainWindow();

  // The invoice is listed once and reopens with its figures; saved again unchanged, it
  // stores the same amounts under a new number.
  const QStringList ledgerBefore = LedgerLines(sale);
  key(Qt::Key_F3);
  ASSERT_TRUE(settle());
  auto* list = qobject_cast<frmEditDisplay*>(activeScreen());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->grid()->dataRowCount(), 1);
  key(Qt::Key_Return);
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen()->objectName(), "frmSale");
  EXPECT_EQ(box("txtSale(0)"), "INV0001");
  EXPECT_EQ(label("lblGtot(6)"), "1125.00 ");
  messages().clear();
  key(Qt::Key_F5);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  const long long saved = LastVoucher("SALE");
  EXPECT_NE(saved, sale);
  EXPECT_EQ(Count("select count(*) from masvoucher where Vtype = 'SALE'"), 1);
  EXPECT_EQ(LedgerLines(saved), ledgerBefore);
  EXPECT_TRUE(UnbalancedVouchers().isEmpty()) << UnbalancedVouchers().join(' ').toStdString();
}

// Guards the stock slips from the menus: a material issue keyed with the keyboard keeps the
// number the user typed when another screen was used in between, moves the stock out, and
// gives its series the next number; a job entry opened while another screen left gMode in
// modify mode still starts a new slip, proposes the number after the issue's (one series for
// both) and stores the party's job issue.
TEST_F(Workflow, StockSlipsKeyedFromTheMenus) {
  startAndLogin();
  createMasters();
  menu({Qt::Key_V, Qt::Key_I});
  QWidget* slip = activeScreen();
  ASSERT_EQ(slip->objectName(), "frmisrec");
  EXPECT_EQ(slip->windowTitle(), "Issue Entry Screen");
  auto* number = slip->findChild<QLineEdit*>(QStringLiteral("txtrect(3)"));
  number->setFocus();
  number->selectAll();
  type(QStringLiteral("MY-7"));
  menu({Qt::Key_M, Qt::Key_P});  // another screen, and back
  key(Qt::Key_Escape);
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen(), slip);
  EXPECT_EQ(number->text(), "MY-7");
  click(QStringLiteral("CmdProd"));
  lookup(ProdHelp(), QStringLiteral("Steel"));
  for (int i = 0; i < 10 && QApplication::focusWidget()->objectName() != u"txtrect(0)"; ++i) key(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "txtrect(0)");
  type(QStringLiteral("12"));
  for (int i = 0; i < 10 && QApplication::focusWidget()->objectName() != u"cmdiss(0)"; ++i) key(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdiss(0)");
  key(Qt::Key_Return);
  key(Qt::Key_F5);
  const long long issue = LastVoucher("ISSUE");
  ASSERT_NE(issue, 0) << messages().texts().join('|').toStdString();
  EXPECT_EQ(Scalar("select BillNo from masvoucher where vno = ?", {issue}).toString(), "MY-7");
  EXPECT_EQ(Scalar("select qty || IssRec from invstk where vno = ?", {issue}).toString(), "12.0I");
  EXPECT_EQ(number->text(), "MY-8");
  key(Qt::Key_Escape);
  ASSERT_TRUE(settle());

  gMode = "M";  // as a voucher list left without a choice leaves it
  menu({Qt::Key_V, Qt::Key_J, Qt::Key_I});
  QWidget* job = activeScreen();
  ASSERT_EQ(job->objectName(), "frmJOB");
  EXPECT_EQ(job->windowTitle(), "Job Work - Issue Entry Screen");
  EXPECT_EQ(gMode, "I");
  EXPECT_EQ(job->findChild<QLineEdit*>(QStringLiteral("txtrect(3)"))->text(), "MY-8");
  click(QStringLiteral("dbcsales"));
  type(QStringLiteral("Kiran"));
  key(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "DBCboIss(0)");
  type(QStringLiteral("Steel"));
  key(Qt::Key_Return);
  for (int i = 0; i < 10 && QApplication::focusWidget()->objectName() != u"txtrect(0)"; ++i) key(Qt::Key_Return);
  type(QStringLiteral("20"));
  for (int i = 0; i < 10 && QApplication::focusWidget()->objectName() != u"cmdiss(0)"; ++i) key(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdiss(0)");
  key(Qt::Key_Return);
  key(Qt::Key_F5);
  const long long jobIssue = LastVoucher("IISSUE");
  ASSERT_NE(jobIssue, 0) << messages().texts().join('|').toStdString();
  EXPECT_EQ(Scalar("select m.BillNo || '|' || a.AcName || '|' || i.qty || i.IssRec || '|' || i.rate "
                   "from masvoucher m join accmst a on a.accid = m.Accid join invstk i on i.vno = m.vno "
                   "where m.vno = ?", {jobIssue}).toString(),
            "MY-8|Kiran Steels|20.0I|100.0");
}

// Guards the menus against the real screens: every entry whose screen is built must open
// that screen, with its opener's kind, inside the workspace (or as a dialog above it), and
// leave with Esc.
TEST_F(Workflow, EveryBuiltEntryOpensItsScreen) {
  // Entries that share a screen, told apart by what they open it for.
  const QHash<QString, QString> kTitles = {
      {"mnumas(2)", "Customers"}, {"mnumas(3)", "Supplier"}, {"mnumisc(1)", "City"}, {"mnumisc(2)", "State"},
      {"mnumisc(9)", "Packing"}, {"mnusale(2)", "Service Charge Invoice"}, {"mnusale(4)", "Credit Note"},
      {"mnusale(5)", "Credit Note Without Inventory"}, {"mnupur(2)", "Service Charge Purchase"},
      {"mnupur(4)", "Debit Note"}, {"mnupur(5)", "Debit Note Without Inventory"},
      {"mnuvou(7)", "Issue Entry Screen"}, {"mnuvou(8)", "Receive Entry Screen"},
      {"mnujobentry(0)", "Job Work - Receive Entry Screen"}, {"mnujobentry(1)", "Job Work - Issue Entry Screen"}};
  startAndLogin();
  int opened = 0;
  for (const MenuItem& item : MenuItems()) {
    const auto target = MenuTarget(item.menu, item.index);
    if (!target || !Screens().has(target->screen)) continue;
    const QString name = EntryName(item.menu, item.index);
    QAction* entry = window->Entry(name);
    ASSERT_NE(entry, nullptr) << name.toStdString();
    if (!entry->isVisible() || !entry->isEnabled()) continue;
    SCOPED_TRACE(name.toStdString() + " " + target->screen.toStdString());
    messages().clear();
    entry->trigger();
    ASSERT_TRUE(settle() || QApplication::activeModalWidget());
    QWidget* screen = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : activeScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->objectName().compare(target->screen, Qt::CaseInsensitive), 0) << screen->objectName().toStdString();
    if (kTitles.contains(name)) EXPECT_EQ(screen->windowTitle().trimmed(), kTitles.value(name));
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    ++opened;
    if (auto* sub = window->Workspace()->activeSubWindow()) sub->close();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    settle();
  }
  EXPECT_GE(opened, 30);  // the walk reached the built screens
}

}  // namespace
