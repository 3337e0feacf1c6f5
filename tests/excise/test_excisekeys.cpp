// The excise purchase and the excise sale keyed as a user keys them, in the real program:
// from the menu, the party through its lookup, Enter from field to field into the "Item" page
// and on to Add, a line written without a message; their captions and figure boxes as a user
// reads them at 1366x768.
#include <QTabWidget>
#include <QTableWidget>
#include <set>

#include "../app/programtest.h"
#include "showntext.h"
#include "ui/lookuphost.h"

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
// active" and "Data Error, Please Save Again", Enter that never reached the lines and Enter
// held in the manufacturer's empty "Name" on each line: from
// the supplier, Enter walks the header into the "Item" page, the line, its excise and its
// manufacturer's particulars on their pages, and back to Add, which writes the line once with
// the duty of the quantity typed after the product brought its rate; so for every line.
TEST_F(ExciseKeys, PurchaseLineKeyedFromTheHeaderToAdd) {
  ASSERT_NO_FATAL_FAILURE(keyHeader({Qt::Key_V, Qt::Key_P, Qt::Key_X}, "frmPurchaseEx", "Kiran", "KS/101",
                                    "Purchases VAT 4%"));
  EXPECT_EQ(walkTo("CmdProd"), (QStringList{"DTPicker1(1)", "DTPicker1(2)", "chkIncl", "chkRound", "CmdProd"}));
  EXPECT_EQ(pages()->currentIndex(), 1) << "Enter opens the lines";
  // Each line from the product to Add by Enter alone, the manufacturer's page left empty: its
  // empty "Name" holds Enter no more than any other box.
  const struct {
    const char* qty;
    const char* line;
  } lines[] = {{"100", "#P0001/100.0/0/1280.0"}, {"50", "#P0001/50.0/0/640.0"}};
  QStringList keyed;
  for (const auto& l : lines) {
    SCOPED_TRACE(l.qty);
    key(Qt::Key_Return);
    lookup(ProdHelp(), QStringLiteral("Steel"));
    EXPECT_EQ(focusName(), "txtprd(0)");
    type(QString::fromLatin1(l.qty));
    EXPECT_EQ(walkTo("cmdprd(0)"),
              (QStringList{"txtprd(1)",  "txtprd(2)",  "txtprd(4)",    "txtExc(0)",    "txtExc(1)",  "txtExc(2)",
                           "txtExc(3)",  "txtExc(4)",  "txtExc(8)",    "txtExc(14)",   "txtExc(13)", "txtExc(5)",
                           "txtExc(6)",  "txtExc(7)",  "cmbDetail",    "dbcombo(5)",   "txtExc(9)",  "txtExc(10)",
                           "txtExc(11)", "txtExc(12)", "DTPicker1(4)", "DTPicker1(3)", "cmdprd(0)"}));
    EXPECT_EQ(pages()->currentIndex(), 1) << "Add is on the lines";
    key(Qt::Key_Return);  // Add
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    keyed << QString::fromLatin1(l.line);
    EXPECT_EQ(ScratchLines(), keyed) << "duty 16 % of 80 a unit";
    EXPECT_EQ(focusName(), "CmdProd");
  }
  EXPECT_EQ(activeScreen()->findChild<QTableWidget*>("dbgrdsale")->rowCount(), 2);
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
  type(QStringLiteral("16.5"));
  EXPECT_EQ(walkTo("CmdEx(0)"), (QStringList{"txtexc(1)", "txtexc(3)", "txtexc(4)", "CmdEx(0)"}));
  key(Qt::Key_Return);  // OK
  EXPECT_EQ(focusName(), "txtprd(1)");
  EXPECT_EQ(box("txtprd(0)"), "16.5");
  auto* amount = activeScreen()->findChild<QLineEdit*>(QStringLiteral("txtprd(3)"));
  EXPECT_EQ(amount->text(), "1650.00");
  EXPECT_TRUE(testenv::ShowsWhole(amount, amount->text())) << "the whole amount in sight at 1366x768";
  EXPECT_EQ(walkTo("cmdprd(0)"),
            (QStringList{"txtprd(2)", "txtprd(4)", "txtprd(5)", "txtprd(6)", "txtprd(7)", "cmdprd(0)"}));
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  key(Qt::Key_Return);  // Add
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  EXPECT_EQ(ScratchLines(), QStringList{QStringLiteral("#P0001/16.5/%1/250.8").arg(entry)});
  EXPECT_EQ(activeScreen()->findChild<QTableWidget*>("dbgrdsale")->rowCount(), 1);
  EXPECT_EQ(focusName(), "CmdProd");
}

// Guards figure boxes narrower than their figures (the excise sale's "Amount" showed "650.00"
// for 1650.00): at 1366x768, on each page of the excise screens, every figure box has the
// room for the widest figure it takes.
TEST_F(ExciseKeys, FigureBoxesHoldTheirWidestFigures) {
  const QString amount = "99999999.99", qty = "9999999.999", perUnit = "99999.9999", percent = "100.00";
  using Boxes = QList<std::pair<QString, QString>>;
  const Boxes line = {{"txtprd(0)", qty}, {"txtprd(1)", amount}, {"txtprd(2)", percent}, {"txtprd(3)", amount}};
  const Boxes charges = {{"txtSale(14)", percent}, {"txtSale(33)", amount}};
  const Boxes stack = {{"txtexc(0)", qty}, {"txtexc(1)", amount}, {"txtexc(2)", amount}, {"txtexc(3)", amount}};
  const std::vector<std::pair<QString, Boxes>> screens = {
      {"frmSaleEx", line + charges + stack + Boxes{{"txtexc(4)", amount}, {"txtprd(5)", perUnit},
                                                   {"txtSale(3)", amount + ' '}}},
      {"frmPurchaseEx",
       line + charges + Boxes{{"txtExc(0)", amount}, {"txtExc(1)", percent}, {"txtExc(2)", perUnit},
                              {"txtExc(3)", amount}, {"txtExc(4)", percent}, {"txtExc(8)", amount},
                              {"txtExc(13)", amount}, {"txtExc(14)", amount}, {"txtExc(11)", qty},
                              {"txtExc(12)", amount}, {"txtSale(3)", ' ' + amount}}},
      {"frmCrNoteEx", line + stack + Boxes{{"txtSale(3)", amount}}},
      {"frmModvat", {{"txtMod(1)", qty},     {"txtMod(2)", amount},   {"txtMod(3)", amount},  {"txtMod(4)", percent},
                     {"txtMod(6)", perUnit}, {"txtMod(8)", amount},   {"txtMod(10)", percent}, {"txtMod(17)", amount},
                     {"txtMod(20)", amount}, {"txtMod(21)", amount},  {"txtMod(12)", qty},    {"txtMod(13)", amount},
                     {"txtMod(15)", qty},    {"txtMod(18)", amount},  {"txtMod(19)", amount}, {"txtMod(16)", amount}}},
  };
  startAndLogin();
  for (const auto& [name, boxes] : screens) {
    SCOPED_TRACE(name.toStdString());
    QWidget* screen = Screens().show(name);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(settle());
    // The lines of a purchase wait for its supplier.
    if (auto* host = dynamic_cast<LookupHost*>(screen)) host->setLookupLabel("lblAcc", "#90002", "Kiran Steels");
    std::set<QString> seen;
    const auto check = [&] {
      for (const auto& [box, figure] : boxes) {
        auto* edit = screen->findChild<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr) << box.toStdString();
        if (!edit->isVisible()) continue;
        seen.insert(box);
        EXPECT_TRUE(testenv::ShowsWhole(edit, figure)) << box.toStdString() << " is " << edit->width() << " px";
      }
    };
    check();
    for (QTabWidget* tabs : screen->findChildren<QTabWidget*>())
      for (int page = 0; page < tabs->count(); ++page) {
        if (!tabs->isTabVisible(page)) continue;
        tabs->setCurrentIndex(page);
        ASSERT_TRUE(settle());
        check();
      }
    // The note's stack entries open over its lines only while an entry is chosen.
    for (const auto& [box, figure] : boxes)
      if (!seen.count(box) && !box.startsWith("txtexc")) ADD_FAILURE() << box.toStdString() << " never shown";
    window->Workspace()->closeAllSubWindows();
    ASSERT_TRUE(settle());
  }
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
}

// Guards the excise captions that showed "&&" where one "&" was meant (a label without a
// buddy shows its text as it stands): each reads with one ampersand.
TEST_F(ExciseKeys, CaptionsShowOneAmpersand) {
  const std::vector<std::pair<QString, QStringList>> screens = {
      {"frmPurchaseEx", {"Inv. Prep. Dt. & Time", "Rem. Dt. & Time", "ID. Mark &  No", " Prep. Dt. & Time"}},
      {"frmSaleEx", {"Inv. Prep. Dt. & Time", "Rem. Dt. & Time"}},
      {"frmModvat", {"ID. Mark &  No.", "Prep Dt.  & Time", "Rem. Dt.  & Time", " Prep. Dt. & Time"}},
  };
  startAndLogin();
  for (const auto& [name, captions] : screens) {
    SCOPED_TRACE(name.toStdString());
    QWidget* screen = Screens().show(name);
    ASSERT_NE(screen, nullptr);
    const QStringList shown = testenv::ShownCaptions(screen);
    for (const QString& caption : captions) EXPECT_TRUE(shown.contains(caption)) << caption.toStdString();
    window->Workspace()->closeAllSubWindows();
    ASSERT_TRUE(settle());
  }
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
}
