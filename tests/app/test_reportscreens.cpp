// The report screens as a first-day book-keeper meets them, keyboard only, on a 1366x768
// display: what each screen opens on, what it says when there is nothing, and the keys it
// names in the line under the workspace.
#include <QAction>
#include <QHeaderView>
#include <QMap>
#include <QSet>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include "everyscreen.h"
#include "ui/reportscreen.h"
#include "ui/reportview.h"

namespace {

// A company in the financial year 2023-24 (today is 15/03/2024) with a customer who paid
// into the bank on 13/12/2023, well before the ten days a ledger opens on, and on 12/03/2024.
class ReportScreens : public EveryScreenTest {
 protected:
  void SetUp() override {
    EveryScreenTest::SetUp();
    QString reason;
    db = Dclass::open(testenv::home() + QStringLiteral("/Ledger1.db"), &reason);
    ASSERT_TRUE(db) << reason.toStdString();
    db->exsql(QStringLiteral("update company set ffryr = '2023-04-01', ftoyr = '2024-03-31'"));
    db->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid) values ('#90001', 'Ravi Traders', 'BA025')"));
    receipt(QDate(2023, 12, 13), 5000);
    receipt(QDate(2024, 3, 12), 700);
  }
  void TearDown() override {
    db.reset();
    EveryScreenTest::TearDown();
  }

  void receipt(const QDate& date, double amount) {
    db->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) "
                             "values ('RECEIPT', '', ?, 'BANK01', 'TESTPC')"),
              {date});
    const long long vno = db->lastInsertId();
    const QString line = QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount, Particulars) "
                                        "values (?, ?, ?, ?, ?, ?, 'Received')");
    db->exsql(line, {vno, 1, QStringLiteral("#90001"), date, 0.0, amount});
    db->exsql(line, {vno, 3, QStringLiteral("BANK01"), date, amount, 0.0});
  }

  // A sale and a purchase of goods on 14/03/2024, with their bills, stock and ledger lines.
  void saleAndPurchaseOfGoods() {
    db->exsql(QStringLiteral(
        "insert into products (prodid, prodname, um, price) values ('P001', 'Steel Rod 12 mm', 'Nos', 50)"));
    const struct {
      const char *vtype, *bill, *party, *account, *issRec;
    } bills[] = {{"SALE", "S-1", "#90001", "SAL001", "I"}, {"PURC", "P-1", "CASHAC", "PUR001", "R"}};
    for (const auto& b : bills) {
      db->exsql(QStringLiteral("insert into masvoucher (Vtype, BillNo, TrnDate, Accid, partname) "
                               "values (?, ?, '2024-03-14', ?, 'TESTPC')"),
                {b.vtype, b.bill, b.party});
      const long long vno = db->lastInsertId();
      db->exsql(QStringLiteral("insert into salepur (vno, accid, salesid, trndate, billno, netsale, salesamt, salestax, "
                               "billamt) values (?, ?, ?, '2024-03-14', ?, 500, 500, 20, 520)"),
                {vno, b.party, b.account, b.bill});
      db->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, rate, trndate, IssRec, TaxCode) "
                               "values (?, 1, 'P001', 10, 50, '2024-03-14', ?, 'VAT001')"),
                {vno, b.issRec});
      const bool sale = QLatin1String(b.vtype) == QLatin1String("SALE");
      db->exsql(QStringLiteral("insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount, Particulars) values "
                               "(?, 1, ?, '2024-03-14', ?, ?, ?), (?, 2, ?, '2024-03-14', ?, ?, ?), "
                               "(?, 3, 'VAT001', '2024-03-14', ?, ?, ?)"),
                {vno, b.party, sale ? 520 : 0, sale ? 0 : 520, b.bill, vno, b.account, sale ? 0 : 500, sale ? 500 : 0,
                 b.bill, vno, sale ? 0 : 20, sale ? 20 : 0, b.bill});
    }
  }

  // The line under the workspace that names the active screen's keys.
  QLabel* keyLine() const {
    auto* strip = window->findChild<QWidget*>(QStringLiteral("Picture2"));
    return strip ? strip->findChild<QLabel*>(QStringLiteral("Label1")) : nullptr;
  }
  ReportView* reportGrid(const char* name = "ReportView") const {
    return activeScreen() ? activeScreen()->findChild<ReportView*>(QLatin1String(name)) : nullptr;
  }
  // Tab until the report grid has the keys, as a user reaches it.
  void tabToGrid() {
    for (int presses = 0; presses < 12 && focusName() != u"MSFG"; ++presses) key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "MSFG");
  }

  std::unique_ptr<Dclass> db;
};

// The cells of a grid column, top to bottom.
QStringList Column(const ReportView& grid, int column) {
  QStringList cells;
  for (int r = 1; r <= grid.dataRowCount(); ++r) cells << grid.TextMatrix(r, column);
  return cells;
}

// The width a grid cell needs to show its text whole.
int WholeWidth(const QTableView& grid, const QString& text) {
  const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
  return grid.fontMetrics().horizontalAdvance(text) + 2 * margin;
}

// The report screens whose key line is a fixed text that does not name Esc (Esc closes them
// all the same): their line must read exactly so.
const QMap<QString, QString>& FixedKeyLines() {
  static const QMap<QString, QString> lines = {
      {QStringLiteral("frmledger"), QStringLiteral("F1 - Help   F3 - All   F4 - Date   F5 - Branch   F6 - Print  "
                                                   "F9 - Sum   PageDown - Previous   PageUp - Next")},
      {QStringLiteral("frmtrial"), QStringLiteral(" F1 - Help  ALL [ F2 - Selective   F3 - GroupWise   F4 - Detailed ]"
                                                  "   F5 - Date    F6 - Branch    F7 - Print ")},
      {QStringLiteral("frmTradePL"), QStringLiteral("F1 - Help   F2 - Date   F3 - Previous   F4 - Branch   PRINT [ F5 - "
                                                    "Trading    F6 - Profit & Loss    F7 - Combined ]")},
      {QStringLiteral("frmExpAnalysis"), QStringLiteral("F1 - Help   F4 - Date   F5 - Branch   F6 - Print   F7 - Graph"
                                                        "   F8 - Grid   F9 - Summary")},
  };
  return lines;
}

// Guards report screens that leave the line under the workspace blank or hidden, or leave Esc
// out of it: every registered report screen names its keys there as it opens, Esc among them
// (or its fixed line word for word), whether or not it hid the backdrop, and whether or not its
// keys were ever written down for it.
TEST_F(ReportScreens, EveryReportScreenNamesItsKeys) {
  startAndLogin();
  int reports = 0;
  QStringList silent;
  QStringList fixedSeen;
  for (const Opening& opening : EveryOpening()) {
    QWidget* screen = openScreen(opening);
    if (qobject_cast<ReportScreen*>(screen)) {
      ++reports;
      const QLabel* line = keyLine();
      const QString className = QString::fromLatin1(screen->metaObject()->className());
      const bool fixed = FixedKeyLines().contains(className);
      if (fixed) fixedSeen << className;
      const bool named = line && (fixed ? line->text() == FixedKeyLines().value(className)
                                        : line->text().contains(QLatin1String("Esc")));
      if (!line || !line->isVisible() || !named)
        silent << QString::fromStdString(Named(opening)) + ": \"" + (line ? line->text() : QString()) + "\"" +
                      (line && !line->isVisible() ? " (hidden)" : "");
    }
    closeEverything();
  }
  EXPECT_GT(reports, 40);
  EXPECT_EQ(silent, QStringList());
  fixedSeen.removeDuplicates();
  fixedSeen.sort();
  QStringList fixedAll = FixedKeyLines().keys();
  fixedAll.sort();
  EXPECT_EQ(fixedSeen, fixedAll);
}

// A heading as a reader reads it: it begins with a capital, and no capital follows a small
// letter within a word ("Particulars", "TIN" and "Bill No" are headings; "acname" and "BillNo"
// are names in a query).
bool WrittenAsHeading(const QString& heading) {
  if (heading.isEmpty() || !heading.front().isUpper()) return false;
  for (qsizetype i = 1; i < heading.size(); ++i)
    if (heading[i].isUpper() && heading[i - 1].isLower()) return false;
  return !heading.contains(QLatin1Char('_'));
}

// Guards report grids headed with the SQL of their query ("acname", "sum(case when ..."), as a
// query rewritten for speed leaves a column it does not name: every column a report screen
// shows as it opens, on a company with a sale and a purchase of goods in its ten days, is
// headed with a name, never with a column name of the company's tables and views as a query
// writes it.
TEST_F(ReportScreens, EveryShownColumnIsHeadedWithAName) {
  saleAndPurchaseOfGoods();
  QSet<QString> columnNames;  // every stored column's name, in small letters
  const Recordset tables = db->openrset(QStringLiteral("select name from sqlite_master where type in ('table', 'view')"));
  for (const QVariantList& table : tables.rows()) {
    const Recordset columns = db->openrset(QStringLiteral("select name from pragma_table_info(?)"), {table.value(0)});
    for (const QVariantList& column : columns.rows()) columnNames.insert(column.value(0).toString().toLower());
  }
  ASSERT_TRUE(columnNames.contains(QStringLiteral("acname")));
  const auto queryName = [&columnNames](const QString& heading) {
    return columnNames.contains(heading.trimmed().toLower()) && !WrittenAsHeading(heading.trimmed());
  };
  startAndLogin();
  static const QRegularExpression sql(
      QStringLiteral("\\b(sum|total|count|max|min|avg|ifnull|coalesce|fmt|round|abs|substr|cast|printf|iif|strftime)"
                     "\\s*\\(|\\bcase\\s+when\\b|\\bselect\\b|\\|\\||^\\s*\\w+\\.\\w+\\s*$"),
      QRegularExpression::CaseInsensitiveOption);
  int grids = 0;
  QStringList unnamed;
  for (const Opening& opening : EveryOpening()) {
    QWidget* screen = openScreen(opening);
    for (const ReportView* grid : screen ? screen->findChildren<ReportView*>() : QList<ReportView*>()) {
      if (!grid->gridShown() || grid->dataRowCount() == 0) continue;
      ++grids;
      for (int c = 1; c < grid->COLS(); ++c)
        if (grid->ColWidth(c) > 0 && (sql.match(grid->TextMatrix(0, c)).hasMatch() || queryName(grid->TextMatrix(0, c))))
          unnamed << QString::fromStdString(Named(opening)) + ": \"" + grid->TextMatrix(0, c) + "\"";
    }
    closeEverything();
  }
  EXPECT_GT(grids, 10);
  EXPECT_EQ(unnamed, QStringList());
}

// Guards the kit's own key list for a screen whose keys were never written down: the bound
// keys by the names of their buttons, then Esc.
TEST_F(ReportScreens, ARegisterWithoutAWrittenKeyListNamesItsBoundKeys) {
  startAndLogin();
  Screens().show(QStringLiteral("frmRg23D"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(keyLine()->text(), "F2 - Date   F3 - Print   Esc - Exit");
}

// Guards the trial balance's drill-down opening a ledger of the ten days up to today, in
// which the balance drilled into cannot be found: the statement shows the trial balance's
// period, the December receipt among its lines and the balance the trial balance showed.
TEST_F(ReportScreens, TrialBalanceDrillDownShowsTheTrialBalancesPeriod) {
  startAndLogin();
  menu({Qt::Key_R, Qt::Key_A, Qt::Key_T});
  ASSERT_EQ(activeScreen()->objectName(), "frmtrial");
  key(Qt::Key_F4);  // Detailed: one row per account, by name
  ReportView* trial = reportGrid();
  ASSERT_NE(trial, nullptr);
  ASSERT_TRUE(trial->Visible());
  ASSERT_EQ(trial->TextMatrix(1, 2), "Bank Current Account");
  EXPECT_EQ(trial->TextMatrix(1, 3), "5700.00");
  tabToGrid();
  key(Qt::Key_Return);
  ASSERT_TRUE(settle());

  ASSERT_EQ(activeScreen()->objectName(), "frmledger");
  EXPECT_TRUE(activeScreen()->windowTitle().endsWith(QLatin1String("01/04/2023 To 31/03/2024")))
      << activeScreen()->windowTitle().toStdString();
  EXPECT_EQ(label(QStringLiteral("lblAccount")), "Bank Current Account");
  ReportView* ledger = reportGrid("Flexdbook");
  ASSERT_NE(ledger, nullptr);
  ASSERT_TRUE(ledger->Visible());
  EXPECT_EQ(Column(*ledger, 1), QStringList({"13/12/2023", "12/03/2024"}));
  EXPECT_EQ(label(QStringLiteral("Label3")), "Balance:5700.00 Dr");
  EXPECT_EQ(gFromDate, QDate(2023, 4, 1));
  EXPECT_EQ(gToDate, QDate(2024, 3, 31));

  // The dates stand whole in their column on the display a user has.
  const QTableView& cells = *ledger->grid();
  EXPECT_GE(cells.columnWidth(1), WholeWidth(cells, QStringLiteral("13/12/2023")));
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(u'|').toStdString();
}

// Guards the trial balance's drill-down by Enter, which opened nothing once a refill had taken
// the keys from the grid: Enter on a group's row lists its accounts with the keys still in the
// grid, Enter on an account's row opens its statement on the trial balance's period, and after
// F4 the keys stay in the grid, where Enter on the second account opens that one.
TEST_F(ReportScreens, TrialBalanceDrillsDownByEnterAlone) {
  startAndLogin();
  menu({Qt::Key_R, Qt::Key_A, Qt::Key_T});
  ASSERT_EQ(activeScreen()->objectName(), "frmtrial");
  ReportView* trial = reportGrid();
  ASSERT_NE(trial, nullptr);
  tabToGrid();
  ASSERT_EQ(trial->TextMatrix(trial->Row(), 2), "Cash and Bank Balances");
  key(Qt::Key_Return);  // the group's accounts
  EXPECT_EQ(focusName(), "MSFG");
  ASSERT_EQ(trial->TextMatrix(trial->Row(), 2), "Bank Current Account");
  key(Qt::Key_Return);
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen()->objectName(), "frmledger");
  EXPECT_EQ(label(QStringLiteral("lblAccount")), "Bank Current Account");
  EXPECT_TRUE(activeScreen()->windowTitle().endsWith(QLatin1String("01/04/2023 To 31/03/2024")))
      << activeScreen()->windowTitle().toStdString();

  key(Qt::Key_Escape);
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen()->objectName(), "frmtrial");
  tabToGrid();
  key(Qt::Key_F4);  // detailed: one row per account, by name
  EXPECT_EQ(focusName(), "MSFG");
  key(Qt::Key_Down);
  ASSERT_EQ(trial->TextMatrix(trial->Row(), 2), "Ravi Traders");
  key(Qt::Key_Return);
  ASSERT_TRUE(settle());
  ASSERT_EQ(activeScreen()->objectName(), "frmledger");
  EXPECT_EQ(label(QStringLiteral("lblAccount")), "Ravi Traders");
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(u'|').toStdString();
}

// Guards the bank book opening blank and captioned "Bank Book()" until a bank is picked from a
// toolbar menu: from the menu it opens on the menu's first bank, from a drill-down on the bank
// drilled into, each with its lines and its name in the caption.
TEST_F(ReportScreens, BankBookOpensOnABank) {
  db->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid) values ('BANK02', 'State Bank', 'BA021')"));
  startAndLogin();
  menu({Qt::Key_R, Qt::Key_A, Qt::Key_B});
  ASSERT_EQ(activeScreen()->objectName(), "frmbankbook");
  const auto* book = qobject_cast<ReportScreen*>(activeScreen());
  const QAction* first = book->tool(QStringLiteral("OPTION"))->menu()->actions().value(0);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->objectName(), "BANK01");  // "Bank Current Account" comes before "State Bank"
  EXPECT_TRUE(activeScreen()->windowTitle().startsWith("Bank Book(" + first->text() + ") "))
      << activeScreen()->windowTitle().toStdString();
  ReportView* grid = reportGrid();
  ASSERT_TRUE(grid->Visible());
  EXPECT_EQ(Column(*grid, 2), QStringList({"OPENING BALANCE", "Ravi Traders"}));
  closeEverything();

  Screens().show(QStringLiteral("frmbankbook"), {{QStringLiteral("pAccid"), QStringLiteral("BANK02")}});
  ASSERT_TRUE(settle());
  EXPECT_TRUE(activeScreen()->windowTitle().startsWith(QLatin1String("Bank Book(State Bank) ")))
      << activeScreen()->windowTitle().toStdString();
  EXPECT_TRUE(reportGrid()->noRowsNoteShown());
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(u'|').toStdString();
}

// Guards report screens that open blank with no word that the period holds nothing: the grid's
// place says "No Record Found", and no message box interrupts the opening.
TEST_F(ReportScreens, AnEmptyPeriodSaysSoWithoutAMessageBox) {
  struct Case {
    const char* screen;
    std::initializer_list<Qt::Key> menuKeys;
  };
  const Case cases[] = {
      {"frmcashbook", {Qt::Key_R, Qt::Key_A, Qt::Key_C}},
      {"frmDVAT30", {Qt::Key_R, Qt::Key_V, Qt::Key_F}},
  };
  startAndLogin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    menu(c.menuKeys);
    ASSERT_EQ(activeScreen()->objectName(), c.screen);
    ReportView* grid = reportGrid();
    EXPECT_FALSE(grid->Visible());
    ASSERT_TRUE(grid->noRowsNoteShown());
    const auto* note = grid->findChild<QLabel*>(QStringLiteral("lblNoRows"));
    EXPECT_EQ(note->text(), "No Record Found");
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(u'|').toStdString();
    closeEverything();
  }
  // A period with lines shows them, and the word goes.
  db->exsql(QStringLiteral("update ldgr set Accid = 'CASHAC' where Accid = 'BANK01'"));
  menu({Qt::Key_R, Qt::Key_A, Qt::Key_C});
  EXPECT_TRUE(reportGrid()->Visible());
  EXPECT_FALSE(reportGrid()->noRowsNoteShown());
}

// A report screen's button of `key` in any letter case ("DATE", "Date"); nullptr when it has none.
QAction* ToolOf(const ReportScreen& screen, const QString& key) {
  for (QAction* button : screen.toolbar() ? screen.toolbar()->actions() : QList<QAction*>())
    if (ToolKey(button).compare(key, Qt::CaseInsensitive) == 0) return button;
  return nullptr;
}

// Guards a report refilled to a period without anything in it taking the keys away with its
// grid: "No Record Found" stood in the grid's place, no control had the keys, and Esc and the
// function keys did nothing until Tab. Every report screen with a period button, its keys in
// its grid wherever the grid shows rows, is given a period without vouchers by keys (its
// period key, or Tab to the button and Space where no key stands for it), and Esc closes it.
TEST_F(ReportScreens, EscClosesAReportRefilledToAnEmptyPeriod) {
  saleAndPurchaseOfGoods();
  startAndLogin();
  int refilled = 0;
  int fromGrid = 0;
  QStringList kept;
  for (const Opening& opening : EveryOpening()) {
    QPointer<QWidget> opened = openScreen(opening);
    auto* screen = qobject_cast<ReportScreen*>(opened.data());
    QAction* date = screen ? ToolOf(*screen, QStringLiteral("DATE")) : nullptr;
    if (!date || !date->isEnabled()) {
      closeEverything();
      continue;
    }
    SCOPED_TRACE(Named(opening));
    // The keys in a grid that shows rows, as a user reading the report has them.
    const auto inShownGrid = [screen] {
      for (const ReportView* grid : screen->findChildren<ReportView*>())
        if (grid->gridShown() && grid->dataRowCount() > 0 && grid->isAncestorOf(QApplication::focusWidget())) return true;
      return false;
    };
    // A list that drops down as Tab enters it is closed again: the keys go on from it.
    const auto tab = [] {
      key(Qt::Key_Tab);
      QCoreApplication::processEvents();  // the list drops down once the entry is over
      if (QApplication::activePopupWidget()) key(Qt::Key_Escape);
    };
    for (int presses = 0; presses < 40 && !inShownGrid(); ++presses) tab();
    const bool wasInGrid = inShownGrid();
    if (wasInGrid) ++fromGrid;
    const int dateKey = screen->keyFor(ToolKey(date));
    if (!dateKey) {
      QWidget* button = screen->toolbar()->widgetForAction(date);
      for (int presses = 0; presses < 40 && QApplication::focusWidget() != button; ++presses) tab();
      ASSERT_EQ(QApplication::focusWidget(), button) << "Tab does not reach the period button";
    }

    bool answered = false;
    QTimer::singleShot(0, [&answered] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog && dialog->objectName() != u"frmdate") {
        ADD_FAILURE() << "the period key opened " << dialog->objectName().toStdString();
        dialog->close();
      }
      if (!dialog) return;
      dialog->activateWindow();
      if (!becomesActive(dialog)) return;
      type(QStringLiteral("01042010"));
      key(Qt::Key_Return);
      type(QStringLiteral("30042010"));
      key(Qt::Key_Return);
      key(Qt::Key_Return);  // OK
      answered = true;
    });
    key(dateKey ? dateKey : Qt::Key_Space);
    ASSERT_TRUE(answered) << "the period dialog did not come up";
    ASSERT_TRUE(settle());
    EXPECT_EQ(gFromDate, QDate(2010, 4, 1));
    ++refilled;
    key(Qt::Key_Escape);
    settle();
    if (!opened.isNull() && opened->isVisible())
      kept << QString::fromStdString(Named(opening)) + (wasInGrid ? " (from its grid)" : "");
    closeEverything();
  }
  EXPECT_GT(refilled, 50);
  EXPECT_GT(fromGrid, 20);
  EXPECT_EQ(kept, QStringList());
}

// Guards the mailing list cutting its names: every account of the chart is listed, each
// name whole however long, with the address beside it.
TEST_F(ReportScreens, MailingListShowsNamesWhole) {
  const QString longName = QStringLiteral("Shree Venkateshwara Agro Industries Private Limited");
  db->exsql(QStringLiteral("insert into accmst (accid, AcName, grpid, Adr1) values ('#90002', ?, 'BA025', "
                           "'Plot 14, Industrial Area Phase II')"),
            {longName});
  startAndLogin();
  menu({Qt::Key_U, Qt::Key_M});
  ASSERT_EQ(activeScreen()->objectName(), "frmMailRep");
  auto* list = activeScreen()->findChild<QTreeWidget*>(QStringLiteral("ListView"));
  ASSERT_NE(list, nullptr);
  const auto listed = list->findItems(longName, Qt::MatchExactly);
  ASSERT_EQ(listed.size(), 1);
  EXPECT_FALSE(list->findItems(QStringLiteral("Bank Current Account"), Qt::MatchExactly).isEmpty());
  const QRect cell = list->visualItemRect(listed.front());
  EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(longName) + cell.height());
  EXPECT_GE(list->columnWidth(1), list->fontMetrics().horizontalAdvance(QStringLiteral("Plot 14, Industrial Area Phase II")));
}

}  // namespace
