// The voucher list: what it lists for each kind and period, which voucher OK and Exit hand
// to the owning screen, and how the owning screen is chosen.
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include "ui/reportview.h"
#include <QApplication>
#include <QDateEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"
#include "ui/datacombo.h"
#include "ui/screenregistry.h"
#include "ui/voucherlist.h"

namespace {

// The list must open on this date, so it has to be the day the test environment treats as today;
// kYesterday gives vouchers that fall just outside that default period.
const QDate kToday(2024, 3, 15);
const QDate kYesterday(2024, 3, 14);

// Writes only the masvoucher header and returns its new vno, which links detail rows; kinds whose
// lists read ldgr, invstk, orders or quot need their own rows added by the test.
long long AddVoucherRow(const QString& type, const QString& billNo, const QDate& date, const QString& accid) {
  gDb->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values (?, ?, ?, ?, 'TESTPC')"),
             {type, billNo, date, accid});
  return gDb->lastInsertId();
}

// A sale or purchase bill is a header plus a salepur row sharing one vno; ebill defaults to 0, and
// ExciseBills passes 1 to get the excise mark and excise screens.
long long AddBill(const QString& type, const QString& billNo, const QDate& date, const QString& accid, double amount,
                  int ebill = 0) {
  const long long vno = AddVoucherRow(type, billNo, date, accid);
  gDb->exsql(QStringLiteral("insert into salepur (vno, accid, trndate, billno, billamt, ebill) values (?, ?, ?, ?, ?, ?)"),
             {vno, accid, date, billNo, amount, ebill});
  return vno;
}

// Each test starts with a reset screen registry holding the voucher-list screens, three accounts
// and two products in the company file.
class VoucherList : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    // Resetting before registering keeps registrations and requests from an earlier test out of
    // this one.
    Screens().reset();
    registerVoucherListScreens();
    gDb->exsql(QStringLiteral("insert into accmst (accid, acname, grpid) values ('#00001', 'Anand Traders', 'BA025'), "
                              "('#00002', 'Bharat Steel', 'BL023'), ('#00003', 'Chetan Stores', 'BA025')"));
    gDb->exsql(QStringLiteral("insert into Products (prodid, prodname) values ('P1', 'Bolt'), ('P2', 'Nut')"));
  }
  void TearDown() override {
    // Resetting again on the way out drops whatever the test left in the registry, such as
    // recorded requests, before the company is torn down.
    Screens().reset();
    CompanyTest::TearDown();
  }
  // gMode is set before opening because the list hands the caller's mode on to the owning screen;
  // EXPECT rather than ASSERT is used since this helper returns a value.
  frmEditDisplay* open(const QString& vtype, const QString& mode = QStringLiteral("M")) {
    gMode = mode;
    OpenVoucherList(vtype);
    auto* list = qobject_cast<frmEditDisplay*>(Screens().instance(QStringLiteral("frmEditDisplay")));
    EXPECT_NE(list, nullptr);
    // Requests made while opening, or by an earlier list in the same test, are dropped so only()
    // sees just what the list does next.
    Screens().clearRequests();
    return list;
  }
  // Row 0 holds the headings and column 0 is skipped; hidden columns, such as the voucher number
  // in column 1, are left out, giving for SALE Invoice#, Date, Party Name, Invoice Amount.
  static QStringList visibleHeadings(frmEditDisplay* list) {
    QStringList headings;
    for (int c = 1; c < list->grid()->COLS(); ++c)
      if (!list->grid()->grid()->isColumnHidden(c)) headings << list->grid()->TextMatrix(0, c);
    return headings;
  }
  // The cells of a grid column (1 is the voucher number), top to bottom.
  static QStringList column(frmEditDisplay* list, int c) {
    QStringList cells;
    // Starts at row 1 to skip the heading row.
    for (int r = 1; r < list->grid()->Rows(); ++r) cells << list->grid()->TextMatrix(r, c);
    return cells;
  }
  static int rowCount(frmEditDisplay* list) { return list->grid()->dataRowCount(); }
  static void key(frmEditDisplay* list, Qt::Key k) { QTest::keyClick(list->grid()->grid(), k); }
  // Buttons are found by object name Cmd(n); the tests use 0 for Date, 1 for All, 2 for OK and 3
  // for Exit.
  static void press(frmEditDisplay* list, int button) {
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("Cmd(%1)").arg(button)), Qt::LeftButton);
  }
  // The one screen request the list made, or a failure.
  static ScreenRegistry::Request only() {
    // On no request a default Request is returned, so the caller's field checks fail instead of
    // reading past an empty list.
    EXPECT_EQ(Screens().requests().size(), 1u);
    return Screens().requests().empty() ? ScreenRegistry::Request{} : Screens().requests().front();
  }
};

// Guards: the list opens on today only, with the invoice columns and the period as caption,
// and takes the first listed voucher before the user moves.
TEST_F(VoucherList, OpensOnTodaysSalesWithTheirColumns) {
  // Yesterday's sale and today's SALEWI bill must both stay out, leaving INV0002 as the single
  // row.
  AddBill(QStringLiteral("SALE"), QStringLiteral("INV0001"), kYesterday, QStringLiteral("#00001"), 100);
  // The amount 2.675 must show as 2.68, two decimals with the half-way digit rounded up.
  const long long today = AddBill(QStringLiteral("SALE"), QStringLiteral("INV0002"), kToday, QStringLiteral("#00003"), 2.675);
  AddBill(QStringLiteral("SALEWI"), QStringLiteral("S0001"), kToday, QStringLiteral("#00001"), 50);
  // An old start date proves that opening resets the period to today instead of keeping the
  // previous one.
  gFromDate = QDate(2000, 1, 1);
  frmEditDisplay* list = open(QStringLiteral("SALE"));
  EXPECT_EQ(gFromDate, kToday);
  EXPECT_EQ(gToDate, kToday);
  EXPECT_EQ(list->windowTitle(), QStringLiteral("15/03/2024 To 15/03/2024"));
  ASSERT_EQ(rowCount(list), 1);
  EXPECT_TRUE(list->grid()->isVisible());
  EXPECT_EQ(visibleHeadings(list),
            (QStringList{QStringLiteral("Invoice#"), QStringLiteral("Date"), QStringLiteral("Party Name"),
                         QStringLiteral("Invoice Amount")}));
  EXPECT_EQ(column(list, 2), QStringList{QStringLiteral("INV0002")});
  EXPECT_EQ(column(list, 3), QStringList{QStringLiteral("15/03/2024")});
  EXPECT_EQ(column(list, 5), QStringList{QStringLiteral("2.68")});
  // Column 4 is the Party Name column, as the visible headings and columns 2, 3 and 5 show.
  EXPECT_EQ(list->grid()->ColWidth(4), 3800);
  // No key was pressed, so the first listed row must already be the selection.
  EXPECT_EQ(gSelVno, today);
  // The caption for SALE in mode M ends with a space.
  EXPECT_EQ(VoucherListCaption(QStringLiteral("SALE"), QStringLiteral("M")), QStringLiteral("Sales Modify "));

  // Date widens the period; the list follows it, and All keeps it.
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QDateEdit*>(QStringLiteral("dtpicker(0)"))->setDate(kYesterday);
    dialog->findChild<QPushButton*>(QStringLiteral("cmddate(0)"))->click();
  });
  press(list, 0);
  EXPECT_EQ(column(list, 2), (QStringList{QStringLiteral("INV0001"), QStringLiteral("INV0002")}));
  EXPECT_EQ(list->windowTitle(), QStringLiteral("14/03/2024 To 15/03/2024"));
  // All keeps the widened period, so both bills stay listed.
  press(list, 1);
  EXPECT_EQ(rowCount(list), 2);
}

// Guards: OK hands the row the cursor is on to the owning screen, in the caller's mode; Exit
// reopens that screen empty in new-entry mode.
TEST_F(VoucherList, OkAndExitReopenTheOwningScreen) {
  AddBill(QStringLiteral("SALE"), QStringLiteral("INV0001"), kToday, QStringLiteral("#00001"), 100);
  const long long second = AddBill(QStringLiteral("SALE"), QStringLiteral("INV0002"), kToday, QStringLiteral("#00003"), 200);
  AddBill(QStringLiteral("SALE"), QStringLiteral("INV0003"), kToday, QStringLiteral("#00003"), 300);
  frmEditDisplay* list = open(QStringLiteral("SALE"));
  // Down, Down, Up leaves the cursor on the second row, so OK must hand over the second bill.
  key(list, Qt::Key_Down);
  key(list, Qt::Key_Down);
  key(list, Qt::Key_Up);
  press(list, 2);
  auto request = only();
  EXPECT_EQ(request.name, QStringLiteral("frmSale"));
  EXPECT_EQ(request.selVno, second);
  EXPECT_EQ(request.mode, QStringLiteral("M"));
  // After OK the list hides itself.
  EXPECT_FALSE(list->isVisible());

  // Enter on a focused button presses it, as a keyboard user expects.
  list = open(QStringLiteral("SALE"));
  list->findChild<QPushButton*>(QStringLiteral("Cmd(2)"))->setFocus();
  // Return on the focused OK button must act like a click.
  QTest::keyClick(list->findChild<QPushButton*>(QStringLiteral("Cmd(2)")), Qt::Key_Return);
  EXPECT_EQ(only().name, QStringLiteral("frmSale"));

  // Delete mode, then Esc: Exit must ask for new-entry mode with no voucher even though a row is
  // selected, and gMode itself becomes I.
  list = open(QStringLiteral("SALE"), QStringLiteral("D"));
  key(list, Qt::Key_Down);
  key(list, Qt::Key_Escape);  // Esc is Exit
  request = only();
  EXPECT_EQ(request.name, QStringLiteral("frmSale"));
  EXPECT_EQ(request.mode, QStringLiteral("I"));
  EXPECT_EQ(request.selVno, 0);
  EXPECT_EQ(gMode, QStringLiteral("I"));
}

// Guards: inside the main window, leaving the list closes its sub-window too (no empty
// frame stays behind).
TEST_F(VoucherList, ClosesItsSubWindowInTheMainWindow) {
  QMdiArea area;
  // Each screen goes into a sub-window of the local area that deletes itself on close.
  Screens().setHost([&area](QWidget* screen) {
    QMdiSubWindow* sub = area.addSubWindow(screen);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
  });
  area.show();
  AddBill(QStringLiteral("SALE"), QStringLiteral("INV0001"), kToday, QStringLiteral("#00001"), 100);
  frmEditDisplay* list = open(QStringLiteral("SALE"));
  ASSERT_EQ(area.subWindowList().size(), 1);
  // The first row is preselected, yet Exit must still close the list's sub-window and request
  // frmSale.
  EXPECT_NE(gSelVno, 0);
  press(list, 3);
  // Closing a widget with WA_DeleteOnClose deletes it later, so deferred deletes are flushed
  // before the sub-window list is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(area.subWindowList().isEmpty());
  EXPECT_EQ(only().name, QStringLiteral("frmSale"));
}

// Guards: OK with nothing listed warns and opens nothing, even after a pick in an earlier
// list or before a party filter that leaves nothing.
TEST_F(VoucherList, OkWithNothingListedWarns) {
  // The warning is declared expected before anything can raise it.
  messages().expect(QStringLiteral("Please Select Voucher "));
  AddBill(QStringLiteral("SALE"), QStringLiteral("INV0001"), kYesterday, QStringLiteral("#00001"), 100);
  // A selection left from an earlier list; the only bill is yesterday's, so nothing is listed and
  // OK must not reuse it.
  gSelVno = 77;
  frmEditDisplay* list = open(QStringLiteral("SALE"));
  EXPECT_FALSE(list->grid()->isVisible());
  press(list, 2);
  EXPECT_EQ(messages().last(), QStringLiteral("Please Select Voucher "));
  EXPECT_TRUE(Screens().requests().empty());
  // After the warning the list stays open.
  EXPECT_TRUE(list->isVisible());

  AddBill(QStringLiteral("SALE"), QStringLiteral("INV0002"), kToday, QStringLiteral("#00001"), 100);
  // Activating relists, now with today's bill, and preselects it, so gSelVno is set when the party
  // filter empties the list.
  list->activate();
  ASSERT_NE(gSelVno, 0);
  auto* party = list->findChild<DataCombo*>(QStringLiteral("dbcombo(0)"));
  party->setBoundText(QStringLiteral("#00003"));
  // The filter is applied on the activated signal, emitted here by hand after setting the bound
  // value; #00003 has no bill today.
  emit party->activated(party->currentIndex());
  EXPECT_EQ(rowCount(list), 0);
  // Clearing and expecting again makes last() come from the second press.
  messages().clear();
  messages().expect(QStringLiteral("Please Select Voucher "));
  press(list, 2);
  EXPECT_EQ(messages().last(), QStringLiteral("Please Select Voucher "));
  EXPECT_TRUE(Screens().requests().empty());
}

// Guards: the party box narrows the list, All lifts only that, and a document number counts
// only when it is one of the listed vouchers.
TEST_F(VoucherList, PartyAndDocumentBoxes) {
  AddBill(QStringLiteral("SALE"), QStringLiteral("INV0001"), kToday, QStringLiteral("#00001"), 100);
  const long long chetan = AddBill(QStringLiteral("SALE"), QStringLiteral("INV0002"), kToday, QStringLiteral("#00003"), 200);
  // Chetan's bill from yesterday lies outside the period; the document box must not pick it.
  const long long hidden = AddBill(QStringLiteral("SALE"), QStringLiteral("INV0009"), kYesterday, QStringLiteral("#00003"), 5);
  frmEditDisplay* list = open(QStringLiteral("SALE"));
  auto* party = list->findChild<DataCombo*>(QStringLiteral("dbcombo(0)"));
  EXPECT_EQ(party->count(), 3);  // customers only: Anand, Cash Sales, Chetan
  party->setBoundText(QStringLiteral("#00003"));
  emit party->activated(party->currentIndex());
  EXPECT_EQ(column(list, 2), QStringList{QStringLiteral("INV0002")});
  // Coming back to the list from another window lists again without the party.
  QEvent away(QEvent::WindowDeactivate), back(QEvent::WindowActivate);
  QCoreApplication::sendEvent(list, &away);
  QCoreApplication::sendEvent(list, &back);
  EXPECT_EQ(rowCount(list), 2);
  party->setBoundText(QStringLiteral("#00003"));
  emit party->activated(party->currentIndex());
  ASSERT_EQ(rowCount(list), 1);
  // All lifts the party filter but the caption shows the period unchanged.
  press(list, 1);
  EXPECT_EQ(rowCount(list), 2);
  EXPECT_EQ(list->windowTitle(), QStringLiteral("15/03/2024 To 15/03/2024"));

  auto* document = list->findChild<DataCombo*>(QStringLiteral("dbcombo(1)"));
  QTest::keyClicks(document->lineEdit(), QStringLiteral("INV0009"));  // not listed: another day
  EXPECT_NE(gSelVno, hidden);
  document->lineEdit()->clear();
  // Typed in lower case it still finds INV0002, so matching ignores case; that bill is the second
  // data row, so cursor and highlight move to row 2.
  QTest::keyClicks(document->lineEdit(), QStringLiteral("inv0002"));
  EXPECT_EQ(gSelVno, chetan);
  EXPECT_EQ(list->grid()->Row(), 2);
  EXPECT_EQ(list->grid()->highlightedRow(), 2);
}

// Guards: excise bills reopen the excise screens (also on Exit after picking one), and an
// excise purchase whose stock a sale has drawn cannot be deleted, though it can be modified.
TEST_F(VoucherList, ExciseBills) {
  messages().expect(QStringLiteral("Deletion cannot be done, Sale invoice has been made agt this Bill"));
  const long long saleEx = AddBill(QStringLiteral("SALE"), QStringLiteral("EX1"), kToday, QStringLiteral("#00001"), 10, 1);
  // With an excise bill listed the list reports mark 1, and Exit after that pick requests
  // frmSaleEx.
  frmEditDisplay* list = open(QStringLiteral("SALE"));
  EXPECT_EQ(list->exciseMark(), 1);
  press(list, 3);
  EXPECT_EQ(only().name, QStringLiteral("frmSaleEx"));

  const long long purc = AddBill(QStringLiteral("PURC"), QStringLiteral("P1"), kToday, QStringLiteral("#00002"), 10, 1);
  // This stock row of the excise sale carries the purchase's vno in vnoex, which is what blocks
  // deleting the purchase.
  gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, issrec, vnoex) values (?, 1, 'P1', 1, 'I', ?)"),
             {saleEx, purc});
  // In delete mode OK warns, clears gSelVno and requests nothing; the list is unloaded before the
  // next open.
  list = open(QStringLiteral("PURC"), QStringLiteral("D"));
  press(list, 2);
  EXPECT_EQ(messages().last(), QStringLiteral("Deletion cannot be done, Sale invoice has been made agt this Bill"));
  EXPECT_EQ(gSelVno, 0);
  EXPECT_TRUE(Screens().requests().empty());
  list->unload();

  // The same purchase in modify mode opens frmPurchaseEx on it.
  list = open(QStringLiteral("PURC"), QStringLiteral("M"));
  press(list, 2);
  const auto request = only();
  EXPECT_EQ(request.name, QStringLiteral("frmPurchaseEx"));
  EXPECT_EQ(request.selVno, purc);
}

// Guards: ledger and stock kinds list a row per line; orders come latest first whatever the
// period; quotations (proforma invoices with them) follow the period but not the party.
TEST_F(VoucherList, RowsPerKind) {
  // Three ledger lines: CASHAC debited 30, then #00001 credited 15 twice, so the receipt lists 3
  // rows, or 2 when filtered on #00001.
  const long long receipt = AddVoucherRow(QStringLiteral("RECEIPT"), QString(), kToday, QStringLiteral("#00001"));
  for (int line = 1; line <= 3; ++line)
    gDb->exsql(QStringLiteral("insert into ldgr (vno, srno, accid, trndate, damount, camount) values (?, ?, ?, ?, ?, ?)"),
               {receipt, line, line == 1 ? QStringLiteral("CASHAC") : QStringLiteral("#00001"), kToday,
                line == 1 ? 30.0 : 0.0, line == 1 ? 0.0 : 15.0});
  const long long issue = AddVoucherRow(QStringLiteral("ISSUE"), QStringLiteral("FI0001"), kToday, QString());
  // Four stock lines with quantities 1 to 4 at rate 2 give four ISSUE rows.
  for (int line = 1; line <= 4; ++line)
    gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, rate, issrec) values (?, ?, 'P1', ?, 2, 'I')"),
               {issue, line, line});
  const long long oldOrder = AddVoucherRow(QStringLiteral("ORDER"), QStringLiteral("SO1"), QDate(2023, 1, 5), QStringLiteral("#00001"));
  const long long newOrder = AddVoucherRow(QStringLiteral("ORDER"), QStringLiteral("SO2"), QDate(2024, 2, 1), QStringLiteral("#00003"));
  // Both order rows carry #00001 and fall outside today, yet the ORDER case filtered on #00003
  // expects both.
  for (const auto& [vno, date, bill] : {std::tuple{oldOrder, QDate(2023, 1, 5), "SO1"}, std::tuple{newOrder, QDate(2024, 2, 1), "SO2"}})
    gDb->exsql(QStringLiteral("insert into orders (vno, accid, trndate, billno, billamt) values (?, '#00001', ?, ?, 10)"),
               {vno, date, QString::fromLatin1(bill)});
  const long long quot = AddVoucherRow(QStringLiteral("QUOT"), QStringLiteral("QT1"), kToday, QStringLiteral("#00001"));
  // The quotation and the proforma invoice share the quot table; the QUOT case on #00003 expects
  // both, so neither party nor the proforma flag narrows it.
  gDb->exsql(QStringLiteral("insert into quot (vno, accid, trndate, billno, billamt) values (?, '#00001', ?, 'QT1', 5)"),
             {quot, kToday});
  const long long proforma = AddVoucherRow(QStringLiteral("PINV"), QStringLiteral("PI1"), kToday, QStringLiteral("#00001"));
  gDb->exsql(QStringLiteral("insert into quot (vno, accid, trndate, billno, billamt, Proforma) "
                            "values (?, '#00001', ?, 'PI1', 7, 1)"),
             {proforma, kToday});

  // A case with no headings checks only the row count of the built query and opens no list.
  const struct { QString kind; QString party; int rows; QStringList headings; } cases[] = {
      {QStringLiteral("RECEIPT"), {}, 3,
       {QStringLiteral("Date"), QStringLiteral("Party Name"), QStringLiteral("Particulars"), QStringLiteral("Debit"),
        QStringLiteral("Credit")}},
      {QStringLiteral("RECEIPT"), QStringLiteral("#00001"), 2, {}},
      {QStringLiteral("ISSUE"), {}, 4,
       {QStringLiteral("Doc No"), QStringLiteral("Date"), QStringLiteral("Product"), QStringLiteral("Qty"), QStringLiteral("Rate")}},
      {QStringLiteral("ORDER"), QStringLiteral("#00003"), 2,
       {QStringLiteral("Date"), QStringLiteral("Document No"), QStringLiteral("Party"), QStringLiteral("Order Amt")}},
      {QStringLiteral("QUOT"), QStringLiteral("#00003"), 2,
       {QStringLiteral("Invoice#"), QStringLiteral("Date"), QStringLiteral("Party Name"), QStringLiteral("Amount")}},
  };
  for (const auto& c : cases) {
    // The built query is run directly with its bound parameters, apart from any screen.
    const VoucherListSql q = BuildVoucherListSql(c.kind, kToday, kToday, c.party);
    EXPECT_EQ(gDb->openrset(q.sql, q.params).recordCount(), c.rows) << c.kind.toStdString() << c.party.toStdString();
    if (c.headings.isEmpty()) continue;
    frmEditDisplay* list = open(c.kind);
    EXPECT_EQ(visibleHeadings(list), c.headings) << c.kind.toStdString();
    list->unload();
  }
  const VoucherListSql orders = BuildVoucherListSql(QStringLiteral("ORDER"), kToday, kToday, {});
  const Recordset listed = gDb->openrset(orders.sql, orders.params);
  // The first column of the first row is the vno, so the 2024 order must come before the 2023 one.
  EXPECT_EQ(listed.at(0, 0).toLongLong(), newOrder);
  // OPENING has no list, shown by an empty query.
  EXPECT_TRUE(BuildVoucherListSql(QStringLiteral("OPENING"), kToday, kToday, {}).sql.isEmpty());
}

// Guards: each kind reopens its own screen with the members it needs, by excise mark,
// edition and pharmacy switch.
TEST_F(VoucherList, DispatchesToTheOwningScreen) {
  // Each case gives kind, excise mark, edition, pharmacy switch, expected form, the members set on
  // it, and whether a new instance is opened.
  const struct {
    const char* kind; int excise; const char* edition; bool pharma;
    const char* form; QVariantMap members; bool fresh;
  } cases[] = {
      {"SALE", 0, "STD", false, "frmSale", {}, false},
      {"sale", 1, "STD", false, "frmSaleEx", {}, false},
      {"SALE", 1, "QAV", false, "frmSaleExQav", {}, false},
      {"SALE", 0, "CALDERN", true, "frmSaleCaldern", {}, false},
      {"SALE", 0, "MIRVEL", true, "frmSalePHARMA", {}, false},
      {"SALE", 0, "MIRVEL", false, "frmSaleMirvel", {}, false},
      {"CONTRA", 0, "STD", false, "frmJournal", {{"TYP", "CONTRA"}}, false},
      {"PURC", 1, "STD", true, "frmPurchaseEx", {}, false},
      {"PURC", 0, "STD", true, "frmPurchasePHARMA", {}, false},
      {"PURC", 0, "STD", false, "frmPurchase", {}, false},
      {"PAYMENTS", 0, "STD", false, "frmrect", {{"GblVType", "PAYMENTS"}}, false},
      {"RECEIPTM", 0, "STD", false, "frmReceivedNew", {{"Vtyp", "RECEIPTM"}}, false},
      {"issue", 0, "STD", true, "frmIRpharma", {{"GblVType", "ISSUE"}}, false},
      {"RECEIVE", 0, "STD", false, "frmisrec", {{"GblVType", "RECEIVE"}}, false},
      {"RISSUE", 0, "STD", false, "frmJOB", {{"Jtype", "R"}, {"GblVType", "RISSUE"}}, false},
      {"PURCWI", 0, "STD", false, "frmSaleWI", {{"GblVType", "PURCWI"}}, true},
      {"CREDIT", 1, "STD", true, "frmcrnotepharma", {}, false},
      {"DEBIT", 0, "STD", true, "frmDrPHARMA", {}, false},
      {"DEBIT", 1, "STD", false, "frmCrNoteEx", {{"GblVType", "DEBIT"}}, true},
      {"CREDIT", 0, "STD", false, "frmCrNote", {{"GblVType", "CREDIT"}}, true},
      {"PROD", 0, "STD", false, "frmproduction", {}, false},
      {"PURCHAL", 0, "STD", false, "frmChallanEntry", {{"GblVType", "PURCHAL"}}, false},
      {"EXPORT", 0, "STD", false, "frmExport", {}, false},
      {"PORDER", 0, "STD", false, "frmOrder", {{"TYP", "PORDER"}}, false},
      {"QUOT", 0, "STD", false, "frmQuotation", {}, false},
  };
  // Dispatch reads the global edition and pharmacy switch, and both persist between cases, so each
  // case sets both.
  for (const auto& c : cases) {
    gEdition = QString::fromLatin1(c.edition);
    gPharma = c.pharma;
    // Lower-case kinds such as sale and issue must dispatch like upper case; for PURC the excise
    // mark wins over pharmacy, while for CREDIT pharmacy wins over it.
    const auto screen = VoucherScreenFor(QString::fromLatin1(c.kind), c.excise);
    ASSERT_TRUE(screen) << c.kind;
    EXPECT_EQ(screen->form, QString::fromLatin1(c.form)) << c.kind << " " << c.edition;
    EXPECT_EQ(screen->members, c.members) << c.kind;
    EXPECT_EQ(screen->newInstance, c.fresh) << c.kind;
  }
  // OPENING has no owning screen, so nothing is returned.
  EXPECT_FALSE(VoucherScreenFor(QStringLiteral("OPENING"), 0));
}

}  // namespace
