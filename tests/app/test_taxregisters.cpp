// The VAT registers reached through the real program: the VAT book from the menu, and the CST
// book chosen from the menu while the VAT book is open.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "programtest.h"
#include "registers/frmvatbook.h"
#include "ui/reportscreen.h"
#include "ui/reportview.h"
#include "ui/screentools.h"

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

// Guards the sales tax register's summary headed with the SQL of its query, each column as wide
// as that text and the figures reached only by scrolling right: the grid is headed "Party",
// "Sales Amount" and "Sales Tax", and every figure stands in view, the grid unscrolled.
TEST_F(TaxRegisters, SalesTaxSummaryIsHeadedWithItsFiguresInView) {
  startAndLogin();
  SaleBill("S-1", "SAL002");
  SaleBill("S-2", "SAL002");
  SaleBill("S-3", "SAL001");
  menu({Qt::Key_R, Qt::Key_S, Qt::Key_T});
  ASSERT_EQ(activeScreen()->objectName(), "frmSaleTax");
  auto* grid = activeScreen()->findChild<ReportView*>("ReportView");
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(grid->Visible());
  QStringList headings;
  for (int c = 1; c < grid->COLS(); ++c) headings << grid->TextMatrix(0, c);
  EXPECT_EQ(headings, (QStringList{"Party", "Sales Amount", "Sales Tax"}));
  QStringList figures;
  for (int r = 1; r <= grid->dataRowCount(); ++r) figures << grid->TextMatrix(r, 2) + " " + grid->TextMatrix(r, 3);
  EXPECT_EQ(figures.size(), 2);
  EXPECT_TRUE(figures.contains("200.00 8.00")) << figures.join(u'|').toStdString();

  // Every column ends inside the grid's visible part, and the visible part inside the window.
  const QTableView& cells = *grid->grid();
  EXPECT_EQ(cells.horizontalScrollBar()->value(), 0);
  const int right = cells.viewport()->mapTo(window.get(), QPoint(cells.viewport()->width(), 0)).x();
  EXPECT_LE(right, window->width());
  for (int c = 1; c <= 3; ++c)
    EXPECT_LE(cells.columnViewportPosition(c) + cells.columnWidth(c), cells.viewport()->width()) << c;
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(u'|').toStdString();
}

// Guards the sales tax register's toolbar, which no key reached: its key line is "Esc - Exit"
// alone, and its period, branch, print and mail buttons (with them the register that "Register"
// or "Central" prints) were out of the Tab order; and Tab into the report choice landing on
// "Register" while "Summary" was the one chosen. By keys alone: Tab round into the report
// choice lands on "Summary", "Register" of both classes is chosen, an address typed; Tab walks
// the choices and the grid, then the toolbar's buttons that no key stands for, after every
// other control and each showing the focus; Space on Print prints the register chosen.
TEST_F(TaxRegisters, SalesTaxRegisterIsChosenAndPrintedByKeysAlone) {
  startAndLogin();
  SaleBill("S-1", "SAL002");
  menu({Qt::Key_R, Qt::Key_S, Qt::Key_T});
  auto* screen = qobject_cast<ReportScreen*>(activeScreen());
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->objectName(), "frmSaleTax");
  const auto tabTo = [](const QString& name) {
    for (int presses = 0; presses < 30 && focusName() != name; ++presses) key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), name);
  };
  QWidget* kinds = screen->findChild<QWidget*>("fraKind");
  ASSERT_NE(kinds, nullptr);
  const auto inKinds = [kinds] { return kinds->isAncestorOf(QApplication::focusWidget()); };
  for (int presses = 0; presses < 30 && inKinds(); ++presses) key(Qt::Key_Tab);
  for (int presses = 0; presses < 30 && !inKinds(); ++presses) key(Qt::Key_Tab);
  ASSERT_TRUE(screen->findChild<QRadioButton*>("optKind(3)")->isChecked());
  EXPECT_EQ(focusName(), "optKind(3)") << "Tab went into the report choice off the one chosen";
  key(Qt::Key_Left);
  key(Qt::Key_Left);  // "Register"
  ASSERT_TRUE(screen->findChild<QRadioButton*>("optKind(0)")->isChecked());
  tabTo(QStringLiteral("optClass(0)"));
  key(Qt::Key_Right);
  key(Qt::Key_Right);  // "Both"
  ASSERT_TRUE(screen->findChild<QRadioButton*>("optClass(2)")->isChecked());
  tabTo(QStringLiteral("txtMail"));
  type(QStringLiteral("accounts@ravi.example"));

  // Tab round the screen from its grid: every stop, named by its control or its button's key,
  // until the walk comes round to the grid.
  tabTo(QStringLiteral("MSFG"));
  QToolBar* toolbar = screen->toolbar();
  QStringList stops;
  for (int presses = 0; presses < 40; ++presses) {
    key(Qt::Key_Tab);
    const QWidget* at = QApplication::focusWidget();
    if (!at || !screen->isAncestorOf(at) || at->objectName() == u"MSFG") break;
    const auto* button = qobject_cast<const QToolButton*>(at);
    stops << (button && toolbar->isAncestorOf(button) ? ToolKey(button->defaultAction()) : at->objectName());
  }
  QStringList expected{"optKind(0)", "optClass(2)", "txtMail", "DATE"};
  if (screen->tool("BRANCH")->isEnabled()) expected << "BRANCH";
  expected << "PRINT" << "Mail";
  EXPECT_EQ(stops, expected);

  // The button with the keys looks otherwise than without them.
  QWidget* print = toolbar->widgetForAction(screen->tool("PRINT"));
  for (int presses = 0; presses < 40 && QApplication::focusWidget() != print; ++presses) key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), print);
  const QImage focused = print->grab().toImage();
  key(Qt::Key_Tab);
  ASSERT_NE(QApplication::focusWidget(), print);
  EXPECT_NE(print->grab().toImage(), focused) << "the print button does not show that it has the keys";
  key(Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), print);

  const QString pdf = qEnvironmentVariable("ORVESSA_REPORT_DIR") + QStringLiteral("/SalesTaxNew.pdf");
  QFile::remove(pdf);
  key(Qt::Key_Space);
  ASSERT_TRUE(QFile::exists(pdf)) << "Print by keys printed nothing";
  const QString printed = testenv::pdfText(pdf).simplified();
  EXPECT_TRUE(printed.contains(QLatin1String("Sales Tax Register"))) << printed.toStdString();
  EXPECT_TRUE(printed.contains(QLatin1String("S-1"))) << printed.toStdString();
  EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(u'|').toStdString();
}

}  // namespace
