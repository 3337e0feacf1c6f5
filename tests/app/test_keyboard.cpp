// The screens entered with the keyboard alone, as a user keys them all day: Enter walks the
// fields in the order the document is keyed, and every field can be reached without a mouse.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "everyscreen.h"
#include "ui/buffergrid.h"

namespace {

QVariant Scalar(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params); }

// A customer, a supplier and a product in the company, read into the pick lists as it opens;
// the company lets invoices go below stock, so a sale needs no purchase first.
class Keyboard : public EveryScreenTest {
 protected:
  void SetUp() override {
    EveryScreenTest::SetUp();
    QString reason;
    auto db = Dclass::open(testenv::home() + QStringLiteral("/Ledger1.db"), &reason);
    ASSERT_TRUE(db) << reason.toStdString();
    db->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid, Adr1) values ('#90001', 'Ravi Traders', "
                             "'BA025', '5 Market Yard')"));
    db->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid) values ('#90002', 'Kiran Steels', 'BL023')"));
    db->exsql(QStringLiteral("insert into Products (prodid, ProdName, Price, Pr) values ('#P0001', 'Steel Rod', 100, 80)"));
    db->exsql(QStringLiteral("update company set Invstk = -1"));
  }

  // Enter, expecting the focus to land on `name`.
  void enterTo(const QString& name) {
    key(Qt::Key_Return);
    EXPECT_EQ(focusName(), name);
  }
  // The sales invoice opened by its menu entry and its header keyed for Ravi Traders at VAT
  // 12.5 %, up to the product button.
  void saleUpToItsLines() {
    menu({Qt::Key_V, Qt::Key_S, Qt::Key_I});
    key(Qt::Key_Return);
    lookup(CustHelp(), QStringLiteral("Ravi"));
    enterTo("DTPicker(0)");
    enterTo("dbcsales(0)");
    type(QStringLiteral("Sales VAT 12.5%"));
    for (int i = 0; i < 6 && focusName() != u"CmdProd"; ++i) key(Qt::Key_Return);
    EXPECT_EQ(focusName(), "CmdProd");
  }
  // F5 on the sales invoice, which must save without a box: the voucher saved (0 for none).
  long long saveSale() {
    key(Qt::Key_F5);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    return Scalar(QStringLiteral("select ifnull(max(vno), 0) from masvoucher where Vtype = 'SALE'")).toLongLong();
  }
  // An access key presses its button as a click does, a moment later: the press has come once
  // no button of the screen is held down.
  void awaitPressedButtons() {
    QWidget* screen = activeScreen();
    if (!screen) return;
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) buttons.emplace_back(button);
    ASSERT_TRUE(waitFor([&buttons] {
      return std::none_of(buttons.begin(), buttons.end(), [](const auto& b) { return b && b->isDown(); });
    }));
  }
  // Tab until `name` has the focus.
  void tabTo(const QString& name) {
    for (int i = 0; i < 60 && focusName() != name; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), name);
  }
  // Whether row `row` of the grid shows whole in its view.
  static bool inView(QTableWidget* grid, int row) {
    return grid->viewport()->rect().contains(grid->visualItemRect(grid->item(row, 0)));
  }
};

// Guards a sales invoice that cannot be keyed without the mouse: from the customer through
// "Invoice Type" and "Round Off", a line, and an other charge reached with its access key,
// to F6, which must save and print what was keyed.
TEST_F(Keyboard, SalesInvoiceKeyedThroughTypeRoundOffAndAChargeToPrint) {
  startAndLogin();
  menu({Qt::Key_V, Qt::Key_S, Qt::Key_I});
  ASSERT_EQ(activeScreen()->objectName(), "frmSale");
  ASSERT_EQ(focusName(), "CmdCust");
  key(Qt::Key_Return);
  lookup(CustHelp(), QStringLiteral("Ravi"));
  EXPECT_EQ(focusName(), "txtSale(0)");  // the number the series proposed
  enterTo("DTPicker(0)");
  enterTo("dbcsales(0)");
  type(QStringLiteral("Sales VAT 12.5%"));
  enterTo("CmbInvType");
  key(Qt::Key_Down);  // "Retail"
  enterTo("chkRound");
  key(Qt::Key_Space);
  enterTo("CmdProd");
  key(Qt::Key_Return);
  lookup(ProdHelp(), QStringLiteral("Steel"));
  EXPECT_EQ(focusName(), "txtprd(0)");
  type(QStringLiteral("10"));
  enterTo("txtprd(1)");  // the product's price stands
  enterTo("txtprd(2)");
  enterTo("txtprd(4)");
  enterTo("cmdprd(0)");
  key(Qt::Key_Return);  // Add
  EXPECT_EQ(activeScreen()->findChild<QTableWidget*>("dbgrdsale")->rowCount(), 1);
  EXPECT_EQ(focusName(), "CmdProd");

  key(Qt::Key_O, Qt::AltModifier);  // "&Other Charges"
  EXPECT_EQ(focusName(), "DbCboOchrg(0)");
  type(QStringLiteral("Freight Outward"));
  enterTo("txtSale(14)");
  enterTo("combo(1)");
  key(Qt::Key_Down);
  key(Qt::Key_Down);  // "After Tax"
  enterTo("combo(0)");
  key(Qt::Key_Down);  // "Add"
  enterTo("txtSale(33)");
  type(QStringLiteral("20.30"));
  enterTo("cmdochrg(0)");
  key(Qt::Key_Return);  // Add
  EXPECT_EQ(activeScreen()->findChild<QTableWidget*>("dbgrdOth")->rowCount(), 1);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();

  const QString pdf = qEnvironmentVariable("ORVESSA_REPORT_DIR") + QStringLiteral("/Invoice.pdf");
  QFile::remove(pdf);
  key(Qt::Key_F6);
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
  const long long vno = Scalar(QStringLiteral("select ifnull(max(vno), 0) from masvoucher where Vtype = 'SALE'")).toLongLong();
  ASSERT_NE(vno, 0);
  // 1000 of goods, 125 of tax and 20.30 of freight after tax: 1145.30, rounded to 1145.
  EXPECT_EQ(Scalar(QStringLiteral("select Accid || '|' || invtype || '|' || roundoff || '|' || billamt from salepur "
                                  "where vno = ?"), {vno}).toString(),
            "#90001|1|1|1145.0");
  EXPECT_EQ(Scalar(QStringLiteral("select accid || '|' || amt || '|' || amttype || '|' || atbt from purotchrg "
                                  "where vno = ?"), {vno}).toString(),
            "FRTOUT|20.3|Add|After Tax");
  EXPECT_TRUE(QFile::exists(pdf));
}

// Guards Tab into the line grid loading a line back into the entry boxes, and the grid
// keeping Tab to itself: passing through the grid picks nothing and goes on.
TEST_F(Keyboard, TabThroughTheLineGridPicksNoLine) {
  startAndLogin();
  menu({Qt::Key_V, Qt::Key_S, Qt::Key_I});
  click(QStringLiteral("CmdProd"));
  lookup(ProdHelp(), QStringLiteral("Steel"));
  type(QStringLiteral("2"));
  for (int i = 0; i < 6 && focusName() != u"cmdprd(0)"; ++i) key(Qt::Key_Return);
  key(Qt::Key_Return);
  auto* grid = activeScreen()->findChild<QTableWidget*>("dbgrdsale");
  ASSERT_EQ(grid->rowCount(), 1);
  activeScreen()->findChild<QWidget*>("cmdprd(1)")->setFocus();  // the field before the grid
  key(Qt::Key_Tab);
  EXPECT_EQ(focusName(), "dbgrdsale");
  key(Qt::Key_Tab);
  EXPECT_EQ(focusName(), "DbCboOchrg(0)");
  EXPECT_EQ(label("lblProd"), "");
  EXPECT_EQ(box("txtprd(0)"), "");
  EXPECT_TRUE(grid->selectionModel()->selectedRows().isEmpty());
}

// Guards the other charges of a bill, whose grid took a charge into the charge's boxes on
// every arrow key, and whose charge taken back left its Add/Less blank: with more charges than
// the grid shows (each the one in view as it is added), the last is reached with Down, taken
// with Enter whole, its amount changed in place and the bill saved with it.
TEST_F(Keyboard, ChargeBelowTheGridsFirstRowsIsReachedChangedAndSavedByKeys) {
  const auto charge = [](int i) { return QStringLiteral("Handling Charge %1").arg(i, 2, 10, QLatin1Char('0')); };
  const auto chargeId = [](int i) { return QStringLiteral("#CH%1").arg(i, 3, 10, QLatin1Char('0')); };
  std::vector<QString> statements;
  std::vector<SqlParams> values;
  for (int i = 1; i <= 12; ++i) {
    statements.push_back(QStringLiteral("insert into accmst (accid, AcName, grpid) values (?, ?, 'PE01')"));
    values.push_back({chargeId(i), charge(i)});
  }
  beforeOpening(statements, values);
  startAndLogin();
  saleUpToItsLines();
  key(Qt::Key_Return);
  lookup(ProdHelp(), QStringLiteral("Steel"));
  type(QStringLiteral("10"));
  for (int i = 0; i < 6 && focusName() != u"cmdprd(0)"; ++i) key(Qt::Key_Return);
  key(Qt::Key_Return);

  // A new charge of `account` (reached with Alt+O), or the charge in the boxes (no account):
  // percent, before or after tax, add or less, `amount`, Add. The lists keep their choice from
  // one charge to the next.
  const auto keyCharge = [&](const QString& account, const QString& amount) {
    SCOPED_TRACE(account.toStdString());
    if (!account.isEmpty()) {
      key(Qt::Key_O, Qt::AltModifier);
      ASSERT_EQ(focusName(), "DbCboOchrg(0)");
      type(account);
    }
    enterTo("txtSale(14)");
    enterTo("combo(1)");
    if (activeScreen()->findChild<QComboBox*>("combo(1)")->currentIndex() < 0) {
      key(Qt::Key_Down);
      key(Qt::Key_Down);  // "After Tax"
    }
    enterTo("combo(0)");
    if (activeScreen()->findChild<QComboBox*>("combo(0)")->currentIndex() < 0) key(Qt::Key_Down);  // "Add"
    enterTo("txtSale(33)");
    ASSERT_TRUE(settle());  // the box has selected what it shows
    type(amount);
    enterTo("cmdochrg(0)");
    key(Qt::Key_Return);
  };
  auto* grid = activeScreen()->findChild<QTableWidget*>("dbgrdOth");
  int charges = 0;
  while (charges < 12 && (charges < 2 || inView(grid, 0))) {
    ++charges;
    keyCharge(charge(charges), QString::number(charges * 10));
    ASSERT_EQ(grid->rowCount(), charges);
    EXPECT_TRUE(inView(grid, charges - 1)) << "the charge just added is out of sight";
  }
  ASSERT_FALSE(inView(grid, 0)) << "twelve charges all in sight";

  tabTo("dbgrdOth");
  key(Qt::Key_Home);
  for (int i = 1; i < charges; ++i) key(Qt::Key_Down);
  EXPECT_EQ(SelectedGridRow(grid), charges - 1);
  EXPECT_TRUE(inView(grid, charges - 1));
  EXPECT_EQ(box("txtSale(33)"), "") << "moving through the charges took one into the boxes";
  EXPECT_EQ(focusName(), "dbgrdOth");
  key(Qt::Key_Return);
  EXPECT_EQ(activeScreen()->findChild<QComboBox*>("DbCboOchrg(0)")->currentText(), charge(charges));
  EXPECT_EQ(box("txtSale(33)"), QString::number(charges * 10) + QStringLiteral(".00"));
  EXPECT_EQ(activeScreen()->findChild<QComboBox*>("combo(1)")->currentText(), "After Tax");
  EXPECT_EQ(activeScreen()->findChild<QComboBox*>("combo(0)")->currentText(), "Add") << "the charge's Add/Less stayed blank";
  ASSERT_EQ(focusName(), "DbCboOchrg(0)");
  keyCharge({}, QStringLiteral("99.50"));
  ASSERT_EQ(grid->rowCount(), charges) << "the charge was added again instead of changed";
  EXPECT_EQ(grid->item(charges - 1, 1)->text(), "99.50");
  EXPECT_TRUE(inView(grid, charges - 1)) << "the charge just changed is out of sight";

  const long long vno = saveSale();
  ASSERT_NE(vno, 0);
  EXPECT_EQ(Scalar(QStringLiteral("select count(*) || '|' || (select amt from purotchrg where vno = ? and accid = ?) "
                                  "from purotchrg where vno = ?"),
                   {vno, chargeId(charges), vno}).toString(),
            QStringLiteral("%1|99.5").arg(charges));
}

// Guards the line grid of a long bill: the first arrow key took a line into the entry, so that a
// line below the grid's first rows could not be picked without the mouse, and the grid stayed
// on its first rows as lines were added (the quotation's grid Tab did not reach at all: it went
// on from Delete to the next page). On the sales invoice, the delivery note, the sales order,
// the quotation and the material slip, by keys alone: the lines are keyed until the first no
// longer shows (the one just added in view), the last is reached with Down and taken with
// Enter, its quantity changed and the voucher saved with it.
TEST_F(Keyboard, LineBelowTheGridsFirstRowsIsReachedChangedAndSavedByKeys) {
  struct Screen {
    std::initializer_list<Qt::Key> menuKeys;
    const char* screen;
    const char* party;  // the party's button (a lookup) or list (typed into), none for a slip
    std::initializer_list<std::pair<const char*, const char*>> header;  // typed after the party
    Qt::Key linesPage;  // with Alt, the page of the lines (0: they are on the screen)
    const char* grid;
    const char* qty;
    const char* add;
    QStringList saved;      // the boxes the save shows
    const char* storedQty;  // the saved quantity of a product on the newest voucher of the kind
  };
  const Screen screens[] = {
      {{Qt::Key_V, Qt::Key_S, Qt::Key_I}, "frmSale", "CmdCust", {{"dbcsales(0)", "Sales VAT 12.5%"}}, Qt::Key(0),
       "dbgrdsale", "txtprd(0)", "cmdprd(0)", {},
       "select qty from invstk where prodid = ? and vno = (select max(vno) from masvoucher where Vtype = 'SALE')"},
      {{Qt::Key_V, Qt::Key_S, Qt::Key_D}, "frmChallanEntry", "CmdCust", {}, Qt::Key(0), "DBGridIss", "txtrect(0)",
       "cmdiss(0)", {},
       "select qty from invstk where prodid = ? and vno = (select max(vno) from masvoucher where Vtype = 'CHALLAN')"},
      {{Qt::Key_V, Qt::Key_O, Qt::Key_S}, "frmOrder", "CmdCust", {}, Qt::Key(0), "DataGrid1", "txtprd(0)", "cmdIns",
       {"Data Saved Successfully"},
       "select qty from Order_Detail where prodid = ? and vno = (select max(vno) from Orders)"},
      {{Qt::Key_V, Qt::Key_Q}, "frmQuotation", "dbcParty", {}, Qt::Key_R, "DataGrid1", "txtprd(0)", "cmdIns", {},
       "select qty from QuotDet where prodid = ? and vno = (select max(vno) from quot)"},
      {{Qt::Key_V, Qt::Key_I}, "frmisrec", nullptr, {}, Qt::Key(0), "DBGridIss", "txtrect(0)", "cmdiss(0)", {},
       "select qty from invstk where prodid = ? and vno = (select max(vno) from masvoucher where Vtype = 'ISSUE')"},
  };
  productsForLines(20);
  startAndLogin();
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.screen);
    menu(s.menuKeys);
    ASSERT_EQ(activeScreen()->objectName(), s.screen);
    if (s.party) tabTo(s.party);
    if (s.party == QLatin1String("CmdCust")) {
      key(Qt::Key_Return);
      lookup(CustHelp(), QStringLiteral("Ravi"));
    } else if (s.party) {
      type(QStringLiteral("Ravi Traders"));
      key(Qt::Key_Return);
    }
    for (const auto& [field, text] : s.header) {
      tabTo(field);
      type(QString::fromLatin1(text));
    }
    if (s.linesPage) key(s.linesPage, Qt::AltModifier);
    tabTo("CmdProd");
    auto* grid = activeScreen()->findChild<QTableWidget*>(s.grid);
    ASSERT_NE(grid, nullptr);
    int lines = 0;
    while (lines < 20 && (lines < 2 || inView(grid, 0))) {
      keyProductLine(++lines, s.add);
      ASSERT_EQ(grid->rowCount(), lines);
      EXPECT_TRUE(inView(grid, lines - 1)) << "the line just added is out of sight";
    }
    ASSERT_FALSE(inView(grid, 0)) << "twenty lines all in sight";

    tabTo(s.grid);
    key(Qt::Key_Home);
    EXPECT_TRUE(inView(grid, 0));
    for (int i = 1; i < lines; ++i) key(Qt::Key_Down);
    EXPECT_EQ(SelectedGridRow(grid), lines - 1);
    EXPECT_TRUE(inView(grid, lines - 1));
    EXPECT_EQ(label("lblProd"), "") << "moving through the lines took one into the entry";
    EXPECT_EQ(focusName(), s.grid);
    key(Qt::Key_Return);
    EXPECT_EQ(label("lblProd"), LineProduct(lines));
    EXPECT_EQ(box(s.qty), QString::number(lines));
    ASSERT_EQ(focusName(), "CmdProd");
    tabTo(s.qty);
    ASSERT_TRUE(settle());  // the box has selected what it shows
    type(QStringLiteral("35"));
    for (int i = 0; i < 8 && focusName() != s.add; ++i) key(Qt::Key_Return);
    ASSERT_EQ(focusName(), s.add);
    key(Qt::Key_Return);
    ASSERT_EQ(grid->rowCount(), lines) << "the line was added again instead of changed";
    EXPECT_TRUE(inView(grid, lines - 1)) << "the line just changed is out of sight";

    key(Qt::Key_F5);
    EXPECT_EQ(messages().texts(), s.saved);
    const QString product = QStringLiteral("P%1").arg(lines, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(Scalar(QString::fromLatin1(s.storedQty), {product}).toDouble(), 35);
    closeEverything();
  }
}

// Guards the line grid of the bills twenty Tab stops away from the line: Tab from Remove went
// through the other charges, the details, the profiles and the imports before it reached the
// grid, and Shift+Tab from the charges went back past it. On every screen that keys goods
// lines, Tab from the line's Add reaches the grid within three stops, and Shift+Tab from the
// field after the grid comes back to it.
TEST_F(Keyboard, TabFromTheLinesAddReachesTheGrid) {
  struct LineKind {
    const char* add;
    const char* grid;
    Qt::Key page;              // with Alt, the page of the lines (0: they are on the screen)
    const char* party = nullptr;  // the party's list, typed into first where the lines need a party
  };
  const LineKind bill{"cmdprd(0)", "dbgrdsale", Qt::Key(0)};
  const LineKind slip{"cmdiss(0)", "DBGridIss", Qt::Key(0)};
  const QMap<QString, LineKind> screens = {
      {"frmSale", bill},           {"frmPurchase", bill},        {"frmCrNote", bill},
      {"frmCrNoteEx", bill},       {"frmSaleEx", bill},          {"frmSaleExQav", bill},
      {"frmPurchaseEx", bill},     {"frmSalePHARMA", bill},      {"frmDrPHARMA", bill},
      {"frmPurchasePHARMA", bill}, {"frmcrnotepharma", bill},    {"frmExport", bill},
      {"frmSaleMirvel", bill},     {"frmSaleCaldern", bill},     {"frmChallanEntry", slip},
      {"frmisrec", slip},          {"frmJOB", slip},             {"frmIRpharma", slip},
      {"frmOrder", {"cmdIns", "DataGrid1", Qt::Key(0)}},
      {"frmQuotation", {"cmdIns", "DataGrid1", Qt::Key_R, "dbcParty"}},
  };
  startAndLogin();
  QStringList seen;
  QStringList faults;
  for (const Opening& opening : EveryOpening()) {
    auto kind = screens.cbegin();
    while (kind != screens.cend() && kind.key().compare(opening.screen, Qt::CaseInsensitive) != 0) ++kind;
    if (kind == screens.cend()) continue;
    const LineKind& line = kind.value();
    SCOPED_TRACE(Named(opening));
    QWidget* screen = openScreen(opening);
    ASSERT_NE(screen, nullptr);
    seen << kind.key();
    if (line.party) {
      tabTo(line.party);
      type(QStringLiteral("Ravi Traders"));
      key(Qt::Key_Return);
    }
    if (line.page) key(line.page, Qt::AltModifier);
    auto* add = screen->findChild<QWidget*>(QLatin1String(line.add));
    auto* grid = screen->findChild<QWidget*>(QLatin1String(line.grid));
    ASSERT_NE(add, nullptr);
    ASSERT_NE(grid, nullptr);
    add->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focusName(), line.add);
    QStringList stops;
    for (int i = 0; i < 3 && QApplication::focusWidget() != grid; ++i) {
      key(Qt::Key_Tab);
      stops << focusName();
    }
    if (QApplication::focusWidget() != grid) {
      faults << QString::fromStdString(Named(opening)) + ": Tab from Add went to " + stops.join(", ");
    } else {
      key(Qt::Key_Tab);
      const QString after = focusName();
      // Where Tab opens another page (the quotation's charges), the grid is out of sight.
      if (grid->isVisible()) {
        key(Qt::Key_Backtab);
        if (QApplication::focusWidget() != grid)
          faults << QString::fromStdString(Named(opening)) + ": Shift+Tab from " + after + " went to " + focusName();
      }
    }
    closeEverything();
  }
  EXPECT_EQ(faults, QStringList());
  seen.removeDuplicates();
  EXPECT_EQ(seen.size(), screens.size()) << seen.join(", ").toStdString();
}

// Guards the invoice's keys after a report opened beside it: with the sales tax register opened
// from the menu over a sales invoice and closed with Esc, the keys went to the field before the
// one the user had left ("Round Off" from the product button) or after it, once Tab or
// Shift+Tab had once gone round the invoice. Each field is reached going round the invoice by
// Tab or Shift+Tab, the register opened and closed, and the invoice has that field again.
TEST_F(Keyboard, InvoiceKeepsItsFieldAcrossAReportOpenedBesideIt) {
  startAndLogin();
  saleUpToItsLines();
  key(Qt::Key_Return);
  lookup(ProdHelp(), QStringLiteral("Steel"));
  type(QStringLiteral("10"));
  QWidget* invoice = activeScreen();
  const struct {
    const char* field;
    Qt::Key step;
  } walks[] = {{"CmdProd", Qt::Key_Backtab}, {"txtprd(1)", Qt::Key_Tab}, {"DbCboOchrg(0)", Qt::Key_Tab}};
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.field);
    // Round the invoice, past its first field, to the field.
    bool round = false;
    for (int i = 0; i < 80 && !(round && focusName() == walk.field); ++i) {
      key(walk.step);
      round = round || focusName() == u"CmdCust";
    }
    ASSERT_EQ(focusName(), walk.field);
    // The menu's entry, as the keys reach it from the menu bar (Alt+R is the invoice's Remove).
    window->findChild<QAction*>(QStringLiteral("mnuSalAnaLy(3)"))->trigger();
    ASSERT_TRUE(settle());
    ASSERT_EQ(activeScreen()->objectName(), "frmSaleTax");
    key(Qt::Key_Escape);
    ASSERT_TRUE(settle());
    ASSERT_EQ(activeScreen(), invoice);
    EXPECT_EQ(focusName(), walk.field);
  }
}

// Guards the other charges' lists dropped down with Alt+Down with nothing highlighted while
// nothing was chosen, so that Enter took nothing, and Esc in a dropped-down list asking to
// leave the whole invoice: "B/A Tax" and "Add/Less" open on their first entry, Down and Enter
// take the second, opened again they highlight the entry chosen, and Esc closes the list alone.
TEST_F(Keyboard, ChargeListsDropDownOnAnEntry) {
  startAndLogin();
  saleUpToItsLines();
  key(Qt::Key_O, Qt::AltModifier);
  type(QStringLiteral("Freight Outward"));
  enterTo("txtSale(14)");
  for (const char* name : {"combo(1)", "combo(0)"}) {
    SCOPED_TRACE(name);
    enterTo(name);
    auto* list = activeScreen()->findChild<QComboBox*>(name);
    ASSERT_EQ(list->currentIndex(), -1);
    // The entry shown highlighted: the list's selected entry.
    const auto highlighted = [list] {
      const QModelIndexList rows = list->view()->selectionModel()->selectedRows();
      return rows.size() == 1 ? rows.front().row() : -1;
    };
    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list did not drop down";
    EXPECT_EQ(highlighted(), 0);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(list->currentIndex(), 1) << "Down and Enter did not take the second entry";
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    key(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(highlighted(), 1);
    key(Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join('|').toStdString();
    EXPECT_EQ(focusName(), name);
  }
}

// Guards the Enter order of the invoice screens after the party is picked: each field in
// the order the bill is keyed, none passed over, none taken twice, no stop on a field's own
// parts (an editable list's editor). The purchase must go on from "Purc. A/c", after the
// supplier's bill number. The optical sales invoice could not be keyed by Enter alone: Enter on
// "Product Details" opened the lens details, where Enter did nothing and Esc led back to the
// button, so Add was never reached; and the details of a product without lens pairs gave the
// line 0 for its typed quantity. A lens with pairs goes through the details (each pair's
// quantity typed, Back by Enter) to Add; a product without pairs passes them to Add; the bill
// saves each line with its quantities. The sale details went through their boxes in the order
// they were made: Enter went from "Due Date" to "Sales Man" and BACK, Shift+Tab from BACK to
// "Sales Man", so remarks meant for the description landed in the salesman, and the boxes an
// edition adds below the description were never reached by Enter. Every screen with the panel
// walks it as it reads, the description and the edition's boxes before BACK, and the bill
// stores the description typed. An optical product refused as already on the invoice kept its
// name in the product box with none chosen, and a saved invoice or a new one (F2) still showed
// a product picked for a line never added. The ledger's "Account..." opens its picker by Enter.
TEST_F(Keyboard, InvoiceScreensWalkInTheOrderTheyAreKeyed) {
  struct Walk {
    std::initializer_list<Qt::Key> menuKeys;
    const char* screen;
    const char* party;  // picked through the lookup "Customer..." opens by Enter (nullptr: none)
    // Where each Enter after the party lands, or the keys before ":" ("Alt+D:txtSale(1)"); after
    // "=" what is typed there (on the product button, what the product lookup its Enter opens
    // is answered with).
    QStringList order;
    QStringList options = {};           // the program's start options: its trade or edition
    const char* refusal = nullptr;      // a box the walk meets on purpose
    const char* product = nullptr;      // what the product box shows as the walk ends
    Qt::Key ending = Qt::Key_unknown;   // F5 saves the bill, F2 starts a new one
    const char* saved = nullptr;        // the bill's line as F5 saves it, with its pairs' quantities
    const char* description = nullptr;  // the particulars the bill stores
  };
  const QStringList keyedHeader = {"txtSale(0)", "DTPicker(0)", "dbcsales(0)=Sales VAT 12.5%", "CmbInvType",
                                   "chkRound"};
  // The sale details (the purchase's alike) as they read, down to the due date.
  const QStringList details = {"txtSale(1)", "DTPicker(1)", "txtSale(2)", "DTPicker(2)", "txtSale(4)", "DTPicker(3)",
                               "txtSale(5)",  "txtSale(6)",  "txtSale(7)", "dbcsales(4)", "DTPicker(4)"};
  const auto saleDetails = [&details](const QStringList& after) {
    return QStringList{"Alt+D:" + details.front()} + details.mid(1) + after;
  };
  const QStringList backToTheLine = {"txtSale(9)", "cmdback", "Shift+Tab:txtSale(9)", "cmdback", "CmdProd"};
  const std::initializer_list<Qt::Key> sales = {Qt::Key_V, Qt::Key_S, Qt::Key_I};
  const Walk walks[] = {
      {sales, "frmSale", "Ravi", {"txtSale(0)", "DTPicker(0)", "dbcsales(0)", "CmbInvType", "chkRound", "CmdProd"}},
      {{Qt::Key_V, Qt::Key_P, Qt::Key_I}, "frmPurchase", "Kiran",
       {"txtSale(0)", "DTPicker(0)", "dbcsales(0)", "chkRound", "CmdProd"}},
      {{Qt::Key_V, Qt::Key_S, Qt::Key_N}, "frmCrNote", "Ravi",
       {"txtSale(0)", "DTPicker(0)", "dbcsales(0)", "chkRound", "CmdProd"}},
      {{Qt::Key_V, Qt::Key_S, Qt::Key_C}, "frmSaleWI", "Ravi",
       {"txtSale(0)", "DTPicker(0)", "dbcsales(0)", "txtAmt", "chkRound", "txtSale(20)", "txtSale(21)",
        "txtSale(22)", "txtSale(23)", "DbCboOchrg(0)"}},
      {.menuKeys = sales,
       .screen = "frmSale",
       .party = "Ravi",
       .order = keyedHeader + saleDetails({"txtSale(9)=Sent by rail to Pune", "cmdback", "Shift+Tab:txtSale(9)",
                                           "cmdback", "CmdProd=Steel", "txtprd(0)=2", "txtprd(1)", "txtprd(2)",
                                           "txtprd(4)", "cmdprd(0)", "CmdProd=Steel", "txtprd(0)"}),
       .product = "Steel Rod",
       .ending = Qt::Key_F5,
       .saved = "2.0",
       .description = "Sent by rail to Pune"},
      {{Qt::Key_V, Qt::Key_S, Qt::Key_E}, "frmSaleEx", "Ravi", saleDetails(backToTheLine)},
      {{Qt::Key_V, Qt::Key_P, Qt::Key_I}, "frmPurchase", "Kiran",
       QStringList{"Alt+P:" + details.front()} + details.mid(1) + QStringList{"DTPicker(5)"} + backToTheLine},
      {{Qt::Key_R, Qt::Key_R, Qt::Key_L}, "frmledger", "Ravi", {"Check1", "ChkDetails"}},
      {.menuKeys = sales,
       .screen = "frmSale",
       .party = "Ravi",
       .order = keyedHeader + QStringList{"CmdProd=Lens Crizal", "txtprd(0)=2", "txtprd(1)", "txtprd(2)", "txtprd(4)",
                                          "txtprd(6)", "cmdetail", "dbgridspr=3", "dbgridspr=4", "CmdBack",
                                          "cmdprd(0)", "CmdProd"},
       .options = {"--optical"},
       .ending = Qt::Key_F5,
       .saved = "7.0 of 3.0 + 4.0"},
      // Picked again once its line is added, the product is refused and leaves the box empty.
      {.menuKeys = sales,
       .screen = "frmSale",
       .party = "Ravi",
       .order = keyedHeader + QStringList{"CmdProd=Lens Cleaner", "txtprd(0)=5", "txtprd(1)", "txtprd(2)", "txtprd(4)",
                                          "txtprd(6)", "cmdprd(0)", "CmdProd=Lens Cleaner", "txtprd(0)"},
       .options = {"--optical"},
       .refusal = "Same Product Cannot be selected",
       .product = "",
       .ending = Qt::Key_F5,
       .saved = "5.0"},
      {.menuKeys = sales,
       .screen = "frmSale",
       .party = "Ravi",
       .order = keyedHeader + QStringList{"CmdProd=Lens Crizal", "txtprd(0)"},
       .options = {"--optical"},
       .product = "Lens Crizal",
       .ending = Qt::Key_F2},
      {sales, "frmSale", "Ravi",
       saleDetails({"txtSale(9)", "txtSale(8)", "txtSale(10)", "txtSale(11)", "cmdback", "Shift+Tab:txtSale(11)"}),
       {"--edition", "YQ"}},
      {sales, "frmSale", "Ravi",
       saleDetails({"txtSale(9)", "txtSale(12)", "txtSale(13)", "txtSale(15)", "txtSale(16)", "txtSale(17)",
                    "cmdback", "Shift+Tab:txtSale(17)"}),
       {"--edition", "SILVET"}},
      // Alt+D points at "Sale Details" first, "Product Details" sharing the key.
      {sales, "frmSaleMirvel", "Ravi", QStringList{"Alt+D:CmdSale"} + details + backToTheLine,
       {"--edition", "MIRVEL"}},
      // The customer is a list of the header: the details are keyed from where the screen starts.
      {sales, "frmSaleCaldern", nullptr, saleDetails({"txtSale(9)", "cmdback", "Shift+Tab:txtSale(9)"}),
       {"--edition", "CALDERN"}},
      {sales, "frmSalePHARMA", "Ravi", saleDetails(backToTheLine), {"--pharmacy"}},
      // The note's and the service voucher's details read across their rows.
      {{Qt::Key_V, Qt::Key_S, Qt::Key_N}, "frmCrNote", "Ravi",
       {"Alt+S:txtSale(1)", "DTPicker(1)", "txtSale(5)", "txtSale(2)", "DTPicker(2)", "txtSale(6)", "txtSale(4)",
        "DTPicker(3)", "txtSale(7)", "dbcsales(4)", "DTPicker(4)", "txtSale(9)", "cmdback", "Shift+Tab:txtSale(9)"}},
      {{Qt::Key_V, Qt::Key_S, Qt::Key_C}, "frmSaleWI", "Ravi",
       {"txtSale(0)", "DTPicker(0)", "dbcsales(0)", "txtAmt", "chkRound", "txtSale(20)", "txtSale(21)", "txtSale(22)",
        "txtSale(23)", "DbCboOchrg(0)", "Tab:txtSale(14)", "Tab:combo(1)", "Tab:combo(0)", "Tab:txtSale(33)",
        "Tab:cmdochrg(0)", "Tab:cmdochrg(1)", "Tab:CmdSale", "txtSale(1)", "DTPicker(1)", "txtSale(2)", "DTPicker(2)", "txtSale(4)", "DTPicker(3)", "txtSale(5)",
        "txtSale(6)", "txtSale(7)", "dbcsales(4)", "DTPicker(4)", "txtSale(9)", "cmdback", "Shift+Tab:txtSale(9)"}},
  };
  // A lens stocked in two powers, and a product of the trade without powers; the company keys
  // excise, so that the excise sale is on the menu.
  beforeOpening({"update company set texcapp = -1",
                 "insert into ProductGroup (GroupId, GroupName) values ('S1', '-1.00'), ('S2', '-2.00')",
                 "insert into ProductCategory (CatId, CategoryName) values ('C1', '-0.50')",
                 "insert into Products (prodid, ProdName, Price) values ('#L0001', 'Lens Crizal', 500), "
                 "('#L0002', 'Lens Cleaner', 50)",
                 "insert into proddets (prodid, prodidS, prodidC) values ('#L0001', 'S1', 'C1'), "
                 "('#L0001', 'S2', 'C1')"});
  const QString lastSale = QStringLiteral("(select max(vno) from masvoucher where Vtype = 'SALE')");
  const QString savedLine = QStringLiteral(
      "select i.qty || ifnull(' of ' || (select group_concat(qty, ' + ') from (select qty from ProdOptical o "
      "where o.Vno = i.vno and o.prodid = i.prodid order by qty)), '') from invstk i where i.vno = ") + lastSale;
  const QString savedDescription = QStringLiteral("select particulars from salepur where vno = ") + lastSale;
  // The product box as it shows and as it holds its key.
  const auto productBox = [this] {
    const auto* box = activeScreen()->findChild<QLabel*>(QStringLiteral("lblProd"));
    return box ? box->text() + "|" + box->property("Tag").toString() : QStringLiteral("<no product box>");
  };
  std::optional<QStringList> started;
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.screen + (" " + walk.options.join(u' ') + " " + walk.order.join(u' ')).toStdString());
    if (started != walk.options) {
      if (started) startAgain(walk.options);
      else startAndLogin(walk.options);
      started = walk.options;
    }
    menu(walk.menuKeys);
    ASSERT_EQ(activeScreen()->objectName(), walk.screen);
    if (walk.party) {
      ASSERT_EQ(focusName(), "CmdCust");
      key(Qt::Key_Return);
      lookup(CustHelp(), QString::fromLatin1(walk.party));
    }
    if (walk.refusal) messages().expect(QString::fromLatin1(walk.refusal));
    QStringList landed;
    QStringList expected;
    QString answer;  // for the lookup the next Enter opens
    for (const QString& stop : walk.order) {
      const QString field = stop.section(u'=', 0, 0);
      const QString keys = field.contains(u':') ? field.section(u':', 0, 0) : QString();
      expected << field.section(u':', -1);
      if (!landed.isEmpty() || !keys.isEmpty()) {
        const QWidget* dialog = QApplication::activeModalWidget();
        const QKeyCombination pressed = QKeySequence::fromString(keys.isEmpty() ? QStringLiteral("Return") : keys)[0];
        key(pressed.key(), pressed.keyboardModifiers());
        awaitPressedButtons();
        if (ProdHelp().isVisible()) lookup(ProdHelp(), answer);
        // A dialog Enter opened has the keys, or the invoice once Enter closed it.
        else if (QApplication::activeModalWidget() != dialog) ASSERT_TRUE(settle());
      }
      landed << focusName();
      const QString typed = stop.section(u'=', 1);
      answer.clear();
      if (qobject_cast<QPushButton*>(QApplication::focusWidget())) {
        answer = typed;
      } else if (!typed.isEmpty()) {
        QCoreApplication::processEvents();  // what the field does as it is entered (its text selected)
        type(typed);
      }
    }
    EXPECT_EQ(landed, expected);
    if (walk.product) EXPECT_TRUE(productBox().startsWith(QString::fromLatin1(walk.product) + "|")) << productBox().toStdString();
    if (walk.refusal) messages().clear();  // the box came, as the walk meant it to
    if (walk.ending == Qt::Key_F5) {
      ASSERT_NE(saveSale(), 0);
      if (walk.saved) EXPECT_EQ(Scalar(savedLine).toString(), walk.saved);
      if (walk.description) EXPECT_EQ(Scalar(savedDescription).toString(), walk.description);
    } else if (walk.ending != Qt::Key_unknown) {
      key(walk.ending);
    }
    // Saved, or started afresh: no product stands in the entry of the next invoice.
    if (walk.ending != Qt::Key_unknown) EXPECT_EQ(productBox(), "|");
    closeEverything();
  }
}

// Guards Esc on a half-filled invoice closing it without the exit question: the customer
// picked (which alone marks a sales invoice changed), or a bill number typed, Esc must ask,
// No must keep the invoice as it was, and Yes close it.
TEST_F(Keyboard, EscOnAHalfFilledInvoiceAsksFirst) {
  struct Case {
    std::initializer_list<Qt::Key> menuKeys;
    const char* screen;
    const char* party;
    bool typeNumber;
  };
  const Case cases[] = {
      {{Qt::Key_V, Qt::Key_S, Qt::Key_I}, "frmSale", "Ravi", false},
      {{Qt::Key_V, Qt::Key_S, Qt::Key_I}, "frmSale", "Ravi", true},
      {{Qt::Key_V, Qt::Key_P, Qt::Key_I}, "frmPurchase", "Kiran", true},
      {{Qt::Key_V, Qt::Key_S, Qt::Key_N}, "frmCrNote", "Ravi", true},
      {{Qt::Key_V, Qt::Key_S, Qt::Key_C}, "frmSaleWI", "Ravi", true},
  };
  startAndLogin();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + (c.typeNumber ? " with a bill number typed" : " with its party"));
    menu(c.menuKeys);
    QPointer<QWidget> screen = activeScreen();
    ASSERT_EQ(screen->objectName(), c.screen);
    key(Qt::Key_Return);
    lookup(CustHelp(), QString::fromLatin1(c.party));
    if (c.typeNumber) type(QStringLiteral("B/77"));
    messages().clear();
    messages().answer(MsgAnswer::No);
    key(Qt::Key_Escape);
    settle();
    EXPECT_EQ(messages().texts(), QStringList{"Do You Want To Exit Without Save ?"});
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(label("lblAcc"), QString::fromLatin1(c.party) == "Ravi" ? "Ravi Traders" : "Kiran Steels");
    messages().answer(MsgAnswer::Yes);
    key(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
    EXPECT_TRUE(window->Workspace()->subWindowList().isEmpty());
    closeEverything();
  }
}

// Guards masters that never save from the keyboard: the product master's Enter went past its
// Save into the composition tab, and the small lists, sales persons and branches (Save on the
// toolbar only) went round their fields for ever. Typing the entry and pressing Enter through
// its fields must save it, as Enter landing on a master's Save does.
TEST_F(Keyboard, MastersSaveAsEnterLeavesTheirLastField) {
  struct Case {
    std::initializer_list<Qt::Key> menuKeys;
    const char* screen;
    QStringList typed;  // typed into each field Enter stops at, from the first
    const char* stored;  // counts the saved entry
  };
  const Case cases[] = {
      {{Qt::Key_M, Qt::Key_P}, "frmProductnew", {"Copper Wire", "CW-10", "Coil", "40", "55"},
       "select count(*) from Products where ProdName = 'Copper Wire' and partno = 'CW-10' and UM = 'Coil' "
       "and Pr = 40 and Price = 55"},
      {{Qt::Key_M, Qt::Key_M, Qt::Key_S}, "frmMisc", {"Goa"}, "select count(*) from state where statename = 'Goa'"},
      {{Qt::Key_M, Qt::Key_M, Qt::Key_G}, "frmMisc", {"Fasteners"}, "select count(*) from make where makename = 'Fasteners'"},
      {{Qt::Key_M, Qt::Key_M, Qt::Key_B}, "frmMisc", {"Tata"}, "select count(*) from brand where brandname = 'Tata'"},
      {{Qt::Key_M, Qt::Key_M, Qt::Key_N}, "frmMisc", {"Being cash sales"},
       "select count(*) from Narrations where particulars = 'Being cash sales'"},
      {{Qt::Key_M, Qt::Key_M, Qt::Key_P}, "frmMisc", {"Carton", "24"},
       "select count(*) from packing where packname = 'Carton' and QPerPack = 24"},
      {{Qt::Key_M, Qt::Key_M, Qt::Key_A}, "frmSalesPerson", {"Anil Rao", "", "", "", "9820012345"},
       "select count(*) from Salesman where name = 'Anil Rao'"},
      {{Qt::Key_M, Qt::Key_M, Qt::Key_R}, "frmBranch", {"Pune Depot", "12 Station Road"},
       "select count(*) from Branch where brname = 'Pune Depot'"},
  };
  startAndLogin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen + (" " + c.typed.front()).toStdString());
    menu(c.menuKeys);
    QWidget* screen = activeScreen();
    ASSERT_EQ(screen->objectName(), c.screen);
    const QString first = focusName();
    messages().clear();
    for (const QString& text : c.typed) {
      type(text);
      key(Qt::Key_Return);
    }
    // Enter on to the end of the fields, never more often than the screen has fields.
    for (int stops = 0; stops < 30 && messages().texts().isEmpty(); ++stops) key(Qt::Key_Return);
    EXPECT_EQ(messages().texts(), QStringList{QString::fromLatin1(c.screen) == u"frmBranch"
                                                  ? "Data Saved Successfully "
                                                  : "Data Saved Successfully"});
    EXPECT_EQ(Scalar(QString::fromLatin1(c.stored)).toInt(), 1);
    // Ready for the next entry, in the first field again.
    EXPECT_EQ(activeScreen(), screen);
    EXPECT_EQ(focusName(), first);
    closeEverything();
  }
}

// Guards the product master's Tab from "Tarrif", which leaves the description for the next
// tab, while Enter there goes to Save.
TEST_F(Keyboard, TabFromTheProductsTariffOpensItsLines) {
  startAndLogin();
  menu({Qt::Key_M, Qt::Key_P});
  auto* tabs = activeScreen()->findChild<QTabWidget*>("SSTab1");
  activeScreen()->findChild<QWidget*>("txtacc(2)")->setFocus();
  key(Qt::Key_Tab);
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Composition");  // packings are off
  EXPECT_EQ(focusName(), "DbCboPrd(0)");
}

// Guards a screen's own access key opening the main window's menu instead: Alt+R on an
// invoice whose line entry shows "&Remove" opened Reports. The screen that has the keys
// answers its own access keys first; a key it does not show still opens the menu, and a
// screen behind it does not take it.
TEST_F(Keyboard, AScreensAccessKeyWinsOverTheMenuBar) {
  startAndLogin();
  menu({Qt::Key_V, Qt::Key_S, Qt::Key_I});
  QWidget* invoice = activeScreen();
  ASSERT_EQ(invoice->objectName(), "frmSale");
  click(QStringLiteral("CmdProd"));
  lookup(ProdHelp(), QStringLiteral("Steel"));
  type(QStringLiteral("2"));
  for (int i = 0; i < 6 && focusName() != u"cmdprd(0)"; ++i) key(Qt::Key_Return);
  key(Qt::Key_Return);  // Add
  auto* lines = invoice->findChild<QTableWidget*>("dbgrdsale");
  ASSERT_EQ(lines->rowCount(), 1);
  lines->setFocus();
  lines->selectRow(0);  // the line is picked back into the entry
  click(QStringLiteral("txtprd(0)"));

  // In front of the invoice, the product master shows no R: Alt+R opens Reports.
  menu({Qt::Key_M, Qt::Key_P});
  ASSERT_EQ(activeScreen()->objectName(), "frmProductnew");
  key(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), static_cast<QWidget*>(window->Menu("mnurep")));
  QWidget* product = activeScreen();
  // Esc closes the menu, and leaves the menu bar for the screen.
  for (int i = 0; i < 2 && !product->isAncestorOf(QApplication::focusWidget()); ++i) key(Qt::Key_Escape);
  ASSERT_TRUE(settle());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  ASSERT_TRUE(product->isAncestorOf(QApplication::focusWidget())) << focusName().toStdString();
  key(Qt::Key_Escape);  // the product master closes
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen(), invoice);
  ASSERT_TRUE(invoice->isAncestorOf(QApplication::focusWidget()));

  key(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
  EXPECT_TRUE(waitFor([lines] { return lines->rowCount() == 0; })) << "the picked line was not removed";
}

// Guards a group of options entered off the option chosen: the toolkit takes the keys into a
// group where the focus last was, else at its first option for Tab and its last for Shift+Tab,
// so the keys went in off a choice the screen made itself (a default as it opens, one read
// back with a record, a reset after the user had moved to another option). Each screen
// opened and brought to its choice as a user does; Tab round the screen into the group, then
// Shift+Tab round into it from the other side, must each land on the option chosen.
TEST_F(Keyboard, TabIntoAChoiceLandsOnTheOptionChosen) {
  struct Row {
    const char* screen;
    std::function<void()> reach;  // from the menus to the screen showing the choice it made
    const char* chosen;
    QStringList options = {};     // the program's start options: its trade
    const char* setting = nullptr;  // a company setting the screen's choice needs
  };
  // A voucher of today reopened for changing: F3 on the screen, Enter on it in the voucher list.
  const auto reopenFromTheList = [this] {
    key(Qt::Key_F3);
    ASSERT_TRUE(settle());
    ASSERT_EQ(activeScreen()->objectName(), "frmEditDisplay");
    key(Qt::Key_Return);
    ASSERT_TRUE(settle());
  };
  // A menu entry that has no letter of its own, chosen as its click does.
  const auto entry = [this](const char* name) {
    QAction* action = window->Entry(QString::fromLatin1(name));
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
    ASSERT_TRUE(settle());
  };
  // The summary ticked, "Graph" chosen, the summary unticked (which goes back to "Grid") and
  // ticked again.
  const auto graphThenSummaryAgain = [this] {
    click(QStringLiteral("chkSummary"));
    click(QStringLiteral("optGraph"));
    click(QStringLiteral("chkSummary"));
    click(QStringLiteral("chkSummary"));
  };
  int parties = 0;  // the parties saved, each under a name of its own
  const Row rows[] = {
      {"frmcollect", [this] { menu({Qt::Key_R, Qt::Key_B, Qt::Key_C}); }, "Option1(2)"},
      {"frmcomp", [this] { menu({Qt::Key_C, Qt::Key_I}); }, "optBudget(2)"},
      {"frmAccounts",
       [this] {
         menu({Qt::Key_M, Qt::Key_A});
         key(Qt::Key_F3);
         key(Qt::Key_Return);
         lookup(CustHelp(), QStringLiteral("Rent"));  // a profit and loss account
       },
       "OptCat(2)"},
      {"frmrect",
       [this, reopenFromTheList] {
         menu({Qt::Key_V, Qt::Key_C, Qt::Key_P});
         reopenFromTheList();
       },
       "optBank"},
      {"frmQuotation",
       [this, reopenFromTheList] {
         menu({Qt::Key_V, Qt::Key_Q});
         reopenFromTheList();
       },
       "optConfirmation"},
      // The first option chosen as the screen opens, entered backwards.
      {"frmAdjustment", [entry] { entry("mnuvou(15)"); }, "optReceipts"},
      {"frmVatBook", [this] { menu({Qt::Key_R, Qt::Key_V, Qt::Key_B}); }, "optAll"},
      {"frmItemParty", [this] { menu({Qt::Key_R, Qt::Key_S, Qt::Key_W}); }, "optOrder(0)"},
      {"frmItemParty", [this] { menu({Qt::Key_R, Qt::Key_S, Qt::Key_W}); }, "optView(0)"},
      {"frmMasterRep", [this] { menu({Qt::Key_R, Qt::Key_M}); }, "optAccount(0)"},
      {"frmPendingChBook", [this] { menu({Qt::Key_R, Qt::Key_C}); }, "OptCh(0)"},
      {"frmRecSmry", [this] { menu({Qt::Key_R, Qt::Key_R, Qt::Key_M}); }, "optType(0)"},
      {"frmcustomer", [this] { menu({Qt::Key_M, Qt::Key_C}); }, "Option1(0)"},
      // The user moves to another option, and the screen goes back to its first.
      {"frmcustomer",
       [this, &parties] {
         menu({Qt::Key_M, Qt::Key_C});
         type(QStringLiteral("Sunil Agencies %1").arg(++parties));
         click(QStringLiteral("Option1(1)"));  // "Excise"
         key(Qt::Key_F5);  // saved: ready for the next party, a standard one
         EXPECT_EQ(messages().texts(), QStringList{"Data Saved Successfully"});
       },
       "Option1(0)"},
      {"frmVatBook",
       [this] {
         menu({Qt::Key_R, Qt::Key_V, Qt::Key_B});
         click(QStringLiteral("optSelective"));
         menu({Qt::Key_R, Qt::Key_V, Qt::Key_B});  // opened again: all bills
       },
       "optAll"},
      {"frmitemwise",
       [this, graphThenSummaryAgain] {
         menu({Qt::Key_R, Qt::Key_S, Qt::Key_P});
         graphThenSummaryAgain();
       },
       "optGrid"},
      {"frmPartywise",
       [this, graphThenSummaryAgain] {
         menu({Qt::Key_R, Qt::Key_S, Qt::Key_R});
         graphThenSummaryAgain();
       },
       "optGrid"},
      {"frmMasterRep",
       [this] {
         menu({Qt::Key_R, Qt::Key_M});
         click(QStringLiteral("optAccount(2)"));  // "Balance Sheet"
         activeScreen()->findChild<QAction*>("ACC")->trigger();  // the toolbar's Option menu: all accounts
       },
       "optAccount(0)"},
      {"frmNewSeries",
       [this] {
         menu({Qt::Key_M, Qt::Key_M, Qt::Key_D});
         activeScreen()->findChild<QAction*>("SALE")->trigger();  // the toolbar's Option menu
         auto* series = activeScreen()->findChild<QTableWidget*>("DBGrid");
         ASSERT_NE(series, nullptr);
         const auto current = [series] {
           const QTableWidgetItem* item = series->item(series->currentRow(), 0);
           return item ? item->text() : QString();
         };
         series->setFocus();
         for (int i = 0; i <= series->rowCount() && current() != u"Retail Counter"; ++i) key(Qt::Key_Down);
         ASSERT_EQ(current(), "Retail Counter");
       },
       "optTax(1)", {"--pharmacy"}},
      {"frmProductPHARMA",
       [this] {
         menu({Qt::Key_M, Qt::Key_P});
         key(Qt::Key_F3);
         key(Qt::Key_Return);
         lookup(ProdHelp(), QStringLiteral("Cough Syrup"));
         auto* tabs = activeScreen()->findChild<QTabWidget*>("SSTab1");
         ASSERT_NE(tabs, nullptr);
         tabs->setCurrentIndex(tabs->count() - 2);  // "Rates", clicked
         ASSERT_EQ(tabs->tabText(tabs->currentIndex()), "Rates");
       },
       "OptType(1)", {"--pharmacy"}},
      {"frmNearExp", [entry] { entry("mnurepph(4)"); }, "OptAll(0)", {"--pharmacy"}},
      {"frmPriceList", [entry] { entry("mnurepph(3)"); }, "OptAll(0)", {"--pharmacy"}},
      {"frmVatBookPHARMA", [entry] { entry("vatrep(1)"); }, "optAll", {"--pharmacy"}},
      {"frmVatBookPHARMA",
       [this, entry] {
         entry("vatrep(1)");
         QWidget* book = activeScreen();
         click(QStringLiteral("optSelective"));
         // Another screen, and back to the book with a click on its party's "All": all bills.
         entry("mnurepph(4)");
         QTest::mouseClick(book->findChild<QWidget*>("cmdPartyAll"), Qt::LeftButton);
         ASSERT_TRUE(settle());
       },
       "optAll", {"--pharmacy"}},
      {"frmCompStk",
       [this, entry] {
         entry("mnurepph(6)");  // "Batch Wise Price"
         click(QStringLiteral("OptAll(1)"));
         entry("mnurepph(6)");  // opened again: every company and product
       },
       "OptAll(0)", {"--pharmacy"}},
      {"frmStkLdgr", [this] { menu({Qt::Key_R, Qt::Key_T, Qt::Key_L}); }, "optUnit(1)", {},
       "update company set MultiUnitYn = -1"},
      {"frmStkSumP", [this] { menu({Qt::Key_R, Qt::Key_T, Qt::Key_S}); }, "optUnit(1)", {},
       "update company set MultiUnitYn = -1"},
  };
  // A receipt into the bank, a quotation at the rate on confirmation, a retail series and a
  // paid pharmacy product.
  beforeOpening({"insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) values "
                 "('RECEIPT', '1', '2024-03-15', 'BANK01', 'TESTPC'), "
                 "('QUOT', 'QT0001', '2024-03-15', '#90001', 'TESTPC')",
                 "insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount) "
                 "select vno, 1, '#90001', TrnDate, 0, 500 from masvoucher where Vtype = 'RECEIPT' union all "
                 "select vno, 2, 'BANK01', TrnDate, 500, 0 from masvoucher where Vtype = 'RECEIPT'",
                 "insert into quot (vno, Accid, TrnDate, billno, todaysrate) select vno, Accid, TrnDate, BillNo, 0 "
                 "from masvoucher where Vtype = 'QUOT'",
                 "insert into series (sername, vchrno, ser_id, sertype, tax_rtl) values "
                 "('Retail Counter', 'R0001', 'R00001', 'SALE', 2)",
                 "insert into Products (prodid, ProdName, Price, prodtype, batchsch) values "
                 "('#P0002', 'Cough Syrup', 60, 'P', 'Y')"});
  std::optional<std::pair<QStringList, QString>> started;
  for (const Row& row : rows) {
    const std::pair<QStringList, QString> start{row.options, QString::fromLatin1(row.setting)};
    if (started != start) {
      if (row.setting) beforeOpening({QString::fromLatin1(row.setting)});
      if (started) startAgain(row.options);
      else startAndLogin(row.options);
      started = start;
    }
    // Each way round from the screen as its row leaves it: one way into the group first
    // gives the toolkit the option to go in at the other way, whichever that was.
    for (const Qt::Key way : {Qt::Key_Tab, Qt::Key_Backtab}) {
      const char* keyName = way == Qt::Key_Tab ? "Tab" : "Shift+Tab";
      SCOPED_TRACE(QStringLiteral("row %1: %2 %3, %4")
                       .arg(&row - rows)
                       .arg(row.screen, row.chosen, keyName)
                       .toStdString());
      row.reach();
      if (HasFatalFailure()) return;
      QWidget* screen = activeScreen();
      ASSERT_NE(screen, nullptr);
      ASSERT_EQ(screen->objectName(), row.screen);
      auto* chosen = screen->findChild<QRadioButton*>(QString::fromLatin1(row.chosen));
      ASSERT_NE(chosen, nullptr);
      ASSERT_TRUE(chosen->isChecked());
      const auto inGroup = [chosen] {
        auto* at = qobject_cast<QRadioButton*>(QApplication::focusWidget());
        return at && at->parentWidget() == chosen->parentWidget();
      };
      for (int presses = 0; presses < 60 && inGroup(); ++presses) key(way);
      for (int presses = 0; presses < 60 && !inGroup(); ++presses) key(way);
      EXPECT_EQ(focusName(), QString::fromLatin1(row.chosen))
          << keyName << " went into the choice off the option chosen";
      closeEverything();
    }
  }
}

// What a user keys into or presses; a group of option buttons counts once (the arrows move
// within it), and the parts of a list or a date picker belong to it.
bool IsInput(const QWidget* w) {
  if (auto* edit = qobject_cast<const QLineEdit*>(w))
    return !edit->isReadOnly() && !qobject_cast<QComboBox*>(w->parentWidget()) &&
           !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
  return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QCheckBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
         qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         (qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QRadioButton*>(w));
}

// Guards fields no key reaches: from the field a screen starts in, Enter (and Tab, which
// goes the same way) must reach every field and button the screen shows, or Shift+Tab where
// a screen sends Tab elsewhere on purpose (leaving the party rates' Remove offers to save).
TEST_F(Keyboard, EveryScreenReachesEachFieldWithoutTheMouse) {
  startAndLogin();
  for (const Opening& opening : EveryOpening()) {
    SCOPED_TRACE(Named(opening));
    // Enter that lands on a master's Save saves at once: the empty account and party masters
    // refuse it, once each time they open.
    if (opening.screen == u"frmAccounts") messages().expect(QStringLiteral("Please Enter Account Name"));
    if (opening.screen == u"frmcustomer") messages().expect(QStringLiteral("Please Enter Party Name"));
    QWidget* screen = openScreen(opening);
    ASSERT_NE(screen, nullptr);
    QWidget* start = screen->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    ASSERT_NE(start, nullptr) << "the screen starts in no field";
    // The stops Enter makes, field by field, until it comes round again.
    QSet<const QWidget*> reached{start};
    QWidget* field = start;
    for (int stops = 0; stops < 500; ++stops) {
      NextCtl(field, screen);
      field = QApplication::focusWidget();
      if (!field || reached.contains(field)) break;
      reached.insert(field);
    }
    start->setFocus(Qt::OtherFocusReason);
    QSet<const QWidget*> back{start};
    for (int stops = 0; stops < 500; ++stops) {
      key(Qt::Key_Backtab);
      field = QApplication::focusWidget();
      if (!field || !screen->isAncestorOf(field) || back.contains(field)) break;
      back.insert(field);
    }
    reached.unite(back);
    QStringList missed;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled() || !IsInput(w) || w->focusPolicy() == Qt::NoFocus) continue;
      if (qobject_cast<QToolButton*>(w)) continue;  // the toolbar's buttons have their keys
      const QWidget* stop = w->focusProxy() ? w->focusProxy() : w;
      if (!reached.contains(stop)) missed << w->objectName() + " (" + w->metaObject()->className() + ")";
    }
    EXPECT_EQ(missed, QStringList());
    closeEverything();
  }
}

}  // namespace
