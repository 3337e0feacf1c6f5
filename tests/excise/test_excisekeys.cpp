// The excise purchase and the excise sale keyed as a user keys them, in the real program:
// from the menu, the party through its lookup, Enter from field to field into the "Item" page
// and on to Add, a line written without a message.
#include <QTabWidget>
#include <QTableWidget>

#include "../app/programtest.h"

namespace {

class ExciseKeys : public ProgramTest {
 protected:
  // A supplier, a customer and a product; the company keeps excise, and 200 of the product
  // lie in a duty-paid stack entry (A. Rate 95 at 16 %: 15.20 a unit).
  void SetUp() override {
    ProgramTest::SetUp();
    QString reason;
    auto db = Dclass::open(testenv::home() + QStringLiteral("/Ledger1.db"), &reason);
    ASSERT_TRUE(db) << reason.toStdString();
    db->exsql(QStringLiteral("update company set texcapp = -1"));
    db->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid, Adr1) values ('#90001', 'Ravi Traders', "
                             "'BA025', '5 Market Yard')"));
    db->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid) values ('#90002', 'Kiran Steels', 'BL023')"));
    db->exsql(QStringLiteral("insert into Products (prodid, ProdName, Price, Pr) values ('#P0001', 'Steel Rod', 100, 80)"));
    db->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid) values ('PURC', 'KS/1', "
                             "'2024-03-01', '#90002')"));
    entry = db->lastInsertId();
    db->exsql(QStringLiteral("insert into salepur (vno, Accid, billno, trndate, ebill) values (?, '#90002', 'KS/1', "
                             "'2024-03-01', 1)"),
              {entry});
    db->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, IssRec, tduty, cessval, HECess) "
                             "values (?, 1, '#P0001', 200, 'R', 3040, 60.8, 30.4)"),
              {entry});
    db->exsql(QStringLiteral("insert into stacked (vno, srno, qty, tduty, cessval, arate, eduty, dutyunit, cessper, "
                             "Cvd, rg23pgno, rg23entry) values (?, 1, 200, 3040, 60.8, 95, 16, 15.2, 2, 5, '7', '41')"),
              {entry});
  }

  // The screen opened from its menu entry and its header keyed as a user keys it: the party
  // through its lookup, the bill number, Enter to the date and on to the account, typed.
  void keyHeader(std::initializer_list<Qt::Key> menuKeys, const char* screen, const char* party, const char* number,
                 const char* account) {
    startAndLogin();
    menu(menuKeys);
    ASSERT_EQ(activeScreen()->objectName(), screen);
    ASSERT_EQ(focusName(), "CmdCust");
    key(Qt::Key_Return);
    lookup(CustHelp(), QString::fromLatin1(party));
    EXPECT_EQ(focusName(), "txtSale(0)");
    type(QString::fromLatin1(number));
    enterTo("DTPicker(0)");
    enterTo("dbcsales(0)");
    type(QString::fromLatin1(account));
  }
  // Enter, expecting the focus to land on `name`.
  void enterTo(const QString& name) {
    key(Qt::Key_Return);
    EXPECT_EQ(focusName(), name);
  }
  // Enter until the focus lands on `name`: where each Enter landed on the way.
  QStringList walkTo(const QString& name) {
    QStringList landed;
    for (int i = 0; i < 40 && focusName() != name; ++i) {
      key(Qt::Key_Return);
      landed << focusName();
    }
    return landed;
  }
  QTabWidget* pages() { return activeScreen()->findChild<QTabWidget*>(QStringLiteral("SSTab1")); }
  // This workstation's scratch lines, as "product/qty/stack entry/duty".
  static QStringList ScratchLines() {
    const Recordset rs = gDb->openrset(
        QStringLiteral("select prodid || '/' || qty || '/' || ifnull(vnoex, 0) || '/' || ifnull(tduty, 0) as line "
                       "from tempprod where partname = ? order by rowid"),
        {gMachine});
    QStringList lines;
    for (int r = 0; r < rs.recordCount(); ++r) lines << rs.at(r, "line").toString();
    return lines;
  }

  long long entry = 0;
};

}  // namespace

// Guards an excise purchase line that was added with "cannot commit - no transaction is
// active" and "Data Error, Please Save Again", and Enter that never reached the lines: from
// the supplier, Enter walks the header into the "Item" page, the line, its excise and its
// manufacturer's particulars on their pages, and back to Add, which writes the line once with
// the duty of the quantity typed after the product brought its rate.
TEST_F(ExciseKeys, PurchaseLineKeyedFromTheHeaderToAdd) {
  ASSERT_NO_FATAL_FAILURE(keyHeader({Qt::Key_V, Qt::Key_P, Qt::Key_X}, "frmPurchaseEx", "Kiran", "KS/101",
                                    "Purchases VAT 4%"));
  EXPECT_EQ(walkTo("CmdProd"), (QStringList{"DTPicker1(1)", "DTPicker1(2)", "chkIncl", "chkRound", "CmdProd"}));
  EXPECT_EQ(pages()->currentIndex(), 1) << "Enter opens the lines";
  key(Qt::Key_Return);
  lookup(ProdHelp(), QStringLiteral("Steel"));
  EXPECT_EQ(focusName(), "txtprd(0)");
  type(QStringLiteral("100"));
  EXPECT_EQ(walkTo("cmdprd(0)"),
            (QStringList{"txtprd(1)",  "txtprd(2)",   "txtprd(4)",    "txtExc(0)",    "txtExc(1)",  "txtExc(2)",
                         "txtExc(3)",  "txtExc(4)",   "txtExc(8)",    "txtExc(14)",   "txtExc(13)", "txtExc(5)",
                         "txtExc(6)",  "txtExc(7)",   "cmbDetail",    "dbcombo(5)",   "txtExc(9)",  "txtExc(10)",
                         "txtExc(11)", "txtExc(12)",  "DTPicker1(4)", "DTPicker1(3)", "cmdprd(0)"}));
  EXPECT_EQ(pages()->currentIndex(), 1) << "Add is on the lines";
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  key(Qt::Key_Return);  // Add
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  EXPECT_EQ(ScratchLines(), QStringList{"#P0001/100.0/0/1280.0"}) << "100 at 80, duty 16 % of 80 a unit";
  EXPECT_EQ(activeScreen()->findChild<QTableWidget*>("dbgrdsale")->rowCount(), 1);
  EXPECT_EQ(focusName(), "CmdProd");
}

// Guards Enter opening the lines of an excise purchase that has no supplier yet: the page is
// refused with "Please Select Supplier" and the focus goes back to the supplier button, never
// onto a field of a page not shown.
TEST_F(ExciseKeys, PurchaseLinesWaitForTheSupplier) {
  startAndLogin();
  menu({Qt::Key_V, Qt::Key_P, Qt::Key_X});
  ASSERT_EQ(activeScreen()->objectName(), "frmPurchaseEx");
  click(QStringLiteral("chkRound"));
  key(Qt::Key_Return);
  EXPECT_EQ(messages().texts(), QStringList{"Please Select Supplier"});
  EXPECT_EQ(pages()->currentIndex(), 0);
  EXPECT_EQ(focusName(), "CmdCust");
}

// Guards an excise sale line that was added with "cannot commit - no transaction is active"
// and "Data Error, Please Save Again", and Enter that never reached the lines: from the
// customer, Enter walks the header into the "Item" page; the product leads to its stack
// entries, a ticked entry to the quantity taken and on to OK; OK hands the quantity to the
// line, and Enter goes on to Add, which writes the line once, drawn on the entry.
TEST_F(ExciseKeys, SaleLineKeyedFromTheHeaderToAdd) {
  ASSERT_NO_FATAL_FAILURE(
      keyHeader({Qt::Key_V, Qt::Key_S, Qt::Key_E}, "frmSaleEx", "Ravi", "EX/1", "Sales VAT 4%"));
  EXPECT_EQ(walkTo("CmdProd"),
            (QStringList{"CmbInvType", "DTPicker1(1)", "DTPicker1(2)", "chkRound", "CmdProd"}));
  EXPECT_EQ(pages()->currentIndex(), 1) << "Enter opens the lines";
  key(Qt::Key_Return);
  lookup(ProdHelp(), QStringLiteral("Steel"));
  EXPECT_EQ(focusName(), "lstview") << "the product's stack entries";
  key(Qt::Key_Down);
  key(Qt::Key_Space);  // ticks the entry
  enterTo("txtexc(0)");
  type(QStringLiteral("100"));
  EXPECT_EQ(walkTo("CmdEx(0)"), (QStringList{"txtexc(1)", "txtexc(3)", "txtexc(4)", "CmdEx(0)"}));
  key(Qt::Key_Return);  // OK
  EXPECT_EQ(focusName(), "txtprd(1)");
  EXPECT_EQ(box("txtprd(0)"), "100");
  EXPECT_EQ(walkTo("cmdprd(0)"),
            (QStringList{"txtprd(2)", "txtprd(4)", "txtprd(5)", "txtprd(6)", "txtprd(7)", "cmdprd(0)"}));
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  key(Qt::Key_Return);  // Add
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  EXPECT_EQ(ScratchLines(), QStringList{QStringLiteral("#P0001/100.0/%1/1520.0").arg(entry)});
  EXPECT_EQ(activeScreen()->findChild<QTableWidget*>("dbgrdsale")->rowCount(), 1);
  EXPECT_EQ(focusName(), "CmdProd");
}
